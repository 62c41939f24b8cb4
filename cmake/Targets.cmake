# A target is made of all sources below its FOLDERS, less the paths that match EXCEPT, plus those below ALSO.
# GTEST adds GoogleTest to its precompiled header.

include(GoogleTest)
enable_testing()

function(gloomers_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    set(files "")
    if(patterns)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(gloomers_sources target)
    cmake_parse_arguments(arg "GTEST" "EXCEPT" "FOLDERS;ALSO" ${ARGN})
    gloomers_glob(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    gloomers_glob(more ${arg_ALSO})
    target_sources(${target} PRIVATE ${sources} ${more})

    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
    if(arg_GTEST)
        target_precompile_headers(${target} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
    endif()
endfunction()

function(gloomers_library target)
    add_library(${target} STATIC)
    gloomers_sources(${target} ${ARGN})
endfunction()

function(gloomers_program target)
    add_executable(${target})
    gloomers_sources(${target} ${ARGN})
    add_dependencies(${target} assets)
endfunction()

function(gloomers_tests target)
    gloomers_program(${target} GTEST ${ARGN})
    target_link_libraries(${target} PRIVATE test-support test-main)
    # Assertions are slow to optimise and gain nothing from it.
    target_compile_options(${target} PRIVATE -O0)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${target})
endfunction()
