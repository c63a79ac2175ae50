# The two kinds of target in this project. Both take every source file below their folder.

find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

# Owns the precompiled header that the other targets reuse.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
target_link_libraries(precompiled PUBLIC fmt::fmt)

function(tq_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PUBLIC fmt::fmt)
endfunction()

# tq_library(<name> <folder>): a static library of the folder's sources, less its main.cpp.
function(tq_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    tq_use_precompiled_header(${name})
endfunction()

# tq_program(<name> <source> <library>...): a program in bin/.
function(tq_program name source)
    add_executable(${name} ${source})
    tq_use_precompiled_header(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tq_runs_program(<target> <program>): the target runs the program, so a build of it builds the
# program as well. Only its link waits for the program: a target-level dependency would hold back
# the compiling of all its sources until the program is linked.
function(tq_runs_program target program)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
endfunction()

# tq_embed(<target> <file> <symbol>): the file's bytes inside the target, reached through the
# function `std::string_view embedded::<symbol>()`. The bytes are read when the build is
# configured, and a change of the file configures it again.
function(tq_embed target file symbol)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    set(generated ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
    file(CONFIGURE OUTPUT ${generated} CONTENT
"// Generated from ${file}.
#include <string_view>

namespace embedded {
std::string_view ${symbol}();
std::string_view ${symbol}() {
    static const unsigned char bytes[] = {${bytes}0};
    return {reinterpret_cast<const char*>(bytes), ${size}};
}
} // namespace embedded
")
    target_sources(${target} PRIVATE ${generated})
endfunction()

# tq_embed_built(<target> <file> <symbol>): as tq_embed, for a file that the build makes; the
# source is written again whenever the file changes.
function(tq_embed_built target file symbol)
    set(generated ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
    add_custom_command(OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${generated} -DSYMBOL=${symbol}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        COMMENT "Embedding ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE ${generated})
endfunction()
