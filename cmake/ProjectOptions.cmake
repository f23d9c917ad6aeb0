set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

option(CORVANE_BUILD_TESTS "Build the test suite" ON)
option(CORVANE_BUILD_BENCHMARKS "Build the benchmarks" OFF)
option(CORVANE_WERROR "Treat compiler warnings in the project's own code as errors" OFF)
# The fuzzing build (clang only): libFuzzer's coverage and the address and undefined-behaviour
# sanitizers on every target; the fuzz targets are built only here.
option(CORVANE_FUZZ "Build the fuzz targets with libFuzzer and the sanitizers (clang)" OFF)
if(CORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# The test programs carry full debug info: compressed, a build folder takes about half the disk.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" CORVANE_LINK_COMPRESS_DEBUG)
if(CORVANE_LINK_COMPRESS_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(CORVANE_WERROR)
  add_compile_options(-Werror)
endif()
add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
