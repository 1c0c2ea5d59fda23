# Project-wide compiler settings travel through one INTERFACE target that every
# target of ours links; global flags stay untouched.
add_library(brevanto_flags INTERFACE)
target_compile_options(brevanto_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wnull-dereference
    -Wdouble-promotion -Wimplicit-fallthrough)
# The error-free sums and products of the arithmetic (complex/ErrorFreeSteps.h,
# complex/DoubleDouble.h) need every product rounded on its own: never fuse a
# multiplication and an addition, whatever instruction set a build targets.
target_compile_options(brevanto_flags INTERFACE -ffp-contract=off)
if(BREVANTO_WERROR)
    target_compile_options(brevanto_flags INTERFACE -Werror)
endif()

if(BREVANTO_SANITIZE)
    target_compile_options(brevanto_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(brevanto_flags INTERFACE -fsanitize=address,undefined)
endif()

if(BREVANTO_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++")
    endif()
    target_compile_options(brevanto_flags INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(brevanto_flags INTERFACE -fsanitize=address,undefined)
endif()
