# Fails if a source includes a header of a layer above its own, or a library outside the folder that wraps it.
# Run as a script, with ROOT set to the src folder.

set(layers "engine/" "services/" "ads/(bridge|units|native|remote|tracking)/" "(ads/game|ads/util|match|shooter|screens)/"
           "content/" "app/")
set(wrapped_headers "SDL" "GLES3/" "bt[A-Z]|Bullet" "Detour|Recast" "AL/" "curl/")
set(wrapping_folders "engine/platform/" "engine/(render|ui)/" "engine/physics/" "engine/navigation/" "engine/audio/"
                     "services/")

function(rank_of path result)
    set(rank 0)
    foreach(layer IN LISTS layers)
        if(path MATCHES "^${layer}")
            break()
        endif()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
foreach(file IN LISTS files)
    rank_of(${file} own_rank)
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"(.+)\"")
            rank_of(${CMAKE_MATCH_1} included_rank)
            if(included_rank GREATER own_rank)
                message(SEND_ERROR "${file} reaches up: ${line}")
            endif()
            continue()
        endif()
        foreach(header folder IN ZIP_LISTS wrapped_headers wrapping_folders)
            if(line MATCHES "<(.*/)?(${header})" AND NOT file MATCHES "^${folder}")
                message(SEND_ERROR "${file} goes round the engine: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
