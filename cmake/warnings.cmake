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
)
