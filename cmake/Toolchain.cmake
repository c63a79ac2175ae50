# How everything is compiled and linked.

option(TQ_SANITIZE "Build with the address, undefined-behaviour and leak sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-add would make a seeded battle end differently from one processor to the next.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -Werror)
# Options structs are filled by designated initialisers that name only what differs.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps inside std::string concatenation that cannot happen.
    add_compile_options(-Wno-restrict)
    # GCC 12 also reports a reference moved inside std::variant as maybe uninitialised.
    add_compile_options(-Wno-maybe-uninitialized)
endif()

if(TQ_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # The undefined-behaviour checks leave millions of pointers to their source locations in the
    # programs' data. A position-independent program has each of them moved at every start, which
    # costs each test, a program start of its own, about a fifth of a second; a program at a fixed
    # address starts without that.
    add_compile_options(-fno-pie)
    add_link_options(-no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Settings go through the environment: the ccache of Debian 12 takes none on its command line.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

# Never turn on identical-code folding: callbacks are told apart by the address of their method.
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A unity build compiles each target's sources in batches, which parses the shared headers once a
# batch instead of once a file. Names local to one source must therefore be unique in its target.
option(TQ_UNITY_BUILD "Compile each target's sources in batches" ON)
set(TQ_UNITY_BATCH_SIZE 16 CACHE STRING "Sources compiled together in a unity build")
set(CMAKE_UNITY_BUILD ${TQ_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TQ_UNITY_BATCH_SIZE})
if(TQ_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a batch every source but the first reads as an included file, and GCC takes a class of
    # one source that holds a type local to that source for a class of a header.
    add_compile_options(-Wno-subobject-linkage)
endif()

find_package(PkgConfig REQUIRED)
