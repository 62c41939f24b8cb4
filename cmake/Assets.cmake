# Lays out the "assets" folder beside the programs: each SVG as a PNG and as a prepared texture, the fonts with their
# glyphs, and everything else as it is.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(source_root ${PROJECT_SOURCE_DIR}/assets)
set(built_root ${PROJECT_BINARY_DIR}/assets)
set(built_assets "")

macro(gloomers_asset source built)
    cmake_path(SET folder ${built})
    cmake_path(REMOVE_FILENAME folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${built} COMMAND ${ARGN} DEPENDS ${source} VERBATIM)
    list(APPEND built_assets ${built})
endmacro()

# The files that an SVG draws in with <xi:include>, and those that they draw in.
function(gloomers_svg_includes result source)
    cmake_path(GET source PARENT_PATH folder)
    file(STRINGS ${source} lines REGEX "<xi:include ")
    list(TRANSFORM lines REPLACE ".*<xi:include href=\"([^\"]+)\".*" "${folder}/\\1" OUTPUT_VARIABLE direct)
    set(all ${direct})
    foreach(included IN LISTS direct)
        gloomers_svg_includes(deeper ${included})
        list(APPEND all ${deeper})
    endforeach()
    set(${result} ${all} PARENT_SCOPE)
endfunction()

# The build's own tools run as they are built, with the sanitizers too; what they hold at exit is no leak to report.
set(run_tool ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

# Prepares a PNG for the GPU (src/engine/render/PreparedTexture.h), so that the game loads it without decoding.
add_executable(gloomers-texture tools/texture/main.cpp src/engine/render/PreparedTexture.cpp)
target_include_directories(gloomers-texture PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gloomers-texture PRIVATE PkgConfig::Stb)

macro(gloomers_prepared png)
    set(prepared ${png})
    cmake_path(REPLACE_EXTENSION prepared .tex)
    gloomers_asset("${png};gloomers-texture" ${prepared} ${run_tool} $<TARGET_FILE:gloomers-texture> ${png} ${prepared})
endmacro()

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${source_root} ${source_root}/*)
foreach(file IN LISTS asset_files)
    set(source ${source_root}/${file})
    if(file MATCHES "^(.*)\\.svg$")
        set(built ${built_root}/${CMAKE_MATCH_1}.png)
        gloomers_svg_includes(included ${source})
        gloomers_asset("${source};${included}" ${built} ${RSVG_CONVERT} --output ${built} ${source})
        gloomers_prepared(${built})
        # A flip-book sheet is large, and mostly seen from afar: it gets a small copy, which SpriteRenderer picks.
        if(file MATCHES "^(.*-frames)\\.svg$")
            set(small ${built_root}/${CMAKE_MATCH_1}-small.png)
            gloomers_asset("${source};${included}" ${small} ${RSVG_CONVERT} --zoom 0.3333 --output ${small} ${source})
            gloomers_prepared(${small})
        endif()
    elseif(NOT file MATCHES "\\.xml$")
        gloomers_asset(${source} ${built_root}/${file} cp ${source} ${built_root}/${file})
    endif()
endforeach()

foreach(font Play-Regular.ttf Play-Bold.ttf BebasNeue-Bold.otf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/play opentype/bebas-neue REQUIRED)
    gloomers_asset(${FONT_${font}} ${built_root}/fonts/${font} cp ${FONT_${font}} ${built_root}/fonts/${font})
    # Its glyphs, rasterised as the game would, so that it need not (Font::TakeGlyphs).
    gloomers_asset("${FONT_${font}};gloomers-glyphs" ${built_root}/fonts/${font}.glyphs
                   ${run_tool} $<TARGET_FILE:gloomers-glyphs> ${FONT_${font}} ${built_root}/fonts/${font}.glyphs)
endforeach()

# An asset that was deleted or renamed must not live on in the build.
file(GLOB_RECURSE stale_assets ${built_root}/*)
list(REMOVE_ITEM stale_assets ${built_assets})
if(stale_assets)
    file(REMOVE ${stale_assets})
endif()

add_custom_target(assets DEPENDS ${built_assets})
