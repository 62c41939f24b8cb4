# One program for each tests/fuzz/*Fuzzer.cpp, in the builds that have AddressSanitizer.
if(NOT GLOOMERS_SANITIZE MATCHES "address")
    return()
endif()

# Coverage guides the fuzzers through the code that reads outside data, and slows nothing else down.
gloomers_glob(readers src/engine/storage src/match/data src/ads/remote src/engine/navigation src/engine/render/bake)
file(GLOB_RECURSE more_readers src/engine/core/JsonNode.cpp src/services/*Remote*.cpp src/engine/ui/text/Font.cpp
     src/engine/render/Texture.cpp src/engine/render/PreparedTexture.cpp)
set_source_files_properties(${readers} ${more_readers} PROPERTIES
    COMPILE_OPTIONS -fsanitize=fuzzer-no-link SKIP_PRECOMPILE_HEADERS ON)

file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
foreach(source IN LISTS fuzzers)
    cmake_path(GET source STEM name)
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE test-support content)
    add_dependencies(${name} assets)
endforeach()
