# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz build instruments everything it compiles, the logic libraries and
# programs included, so that coverage guidance and the sanitizers see our
# code; Debian's Qt is not instrumented. Included before src/.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KAVMELO_FUZZ needs clang (the fuzz preset uses clang++-14)")
endif()

# A 16-bit value that silently wraps is a fault here, although the language
# allows it: every count and position is a 16-bit number.
set(KAVMELO_SANITIZERS -fsanitize=address,undefined,implicit-integer-truncation -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${KAVMELO_SANITIZERS})
add_link_options(${KAVMELO_SANITIZERS})
