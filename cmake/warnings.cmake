# SPDX-License-Identifier: GPL-3.0-or-later
# The project's one warning set. Every target links it, the programs, tests,
# fuzz targets and benchmarks alike; the `ci` preset makes the warnings errors.
add_library(kavmelo_warnings INTERFACE)
target_compile_options(kavmelo_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wsuggest-override
    -Wzero-as-null-pointer-constant
    -Wextra-semi
    # A local that hides another name, and a number that changes its value or
    # its sign on the way into a narrower or unsigned type.
    -Wshadow
    -Wconversion
    -Wsign-conversion
    # printf-like formats that are not literals, and pointers the optimiser
    # finds null where they are read; a cast that drops const.
    -Wformat=2
    -Wnull-dereference
    -Wcast-qual
    # A C cast, which may do what no C++ cast would; a macro undefined in an
    # #if; a declaration made twice; a cast to a stricter alignment; a
    # virtual function hidden by an overload; a float promoted unseen; a
    # class with virtual functions and a plain destructor; a case that falls
    # through unmarked; a function with external linkage and no declaration
    # before it, which belongs in an unnamed namespace or a header.
    -Wold-style-cast
    -Wundef
    -Wredundant-decls
    -Wcast-align
    -Woverloaded-virtual
    -Wdouble-promotion
    -Wnon-virtual-dtor
    -Wimplicit-fallthrough
    -Wmissing-declarations
)
# GCC's own: clang, which builds the fuzz targets and runs clang-tidy, knows
# none of these and would warn that each is unknown.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(kavmelo_warnings INTERFACE
        # Conditions that are always equal, or the same test twice in an
        # if-else chain; both branches alike; a cast to the type it already has.
        -Wlogical-op
        -Wduplicated-cond
        -Wduplicated-branches
        -Wuseless-cast
    )
endif()
# No Qt call that Qt 6.4 already marks deprecated.
target_compile_definitions(kavmelo_warnings INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060400)
