# The two kinds of target in this project. Both take every source file below their folder.

find_package(fmt REQUIRED)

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
