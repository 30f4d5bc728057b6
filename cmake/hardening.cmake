# SPDX-License-Identifier: GPL-3.0-or-later

# The optimised builds, which the package is made from, carry the hardening that
# Debian builds its own packages with (dpkg-buildflags): position-independent
# executables, a stack protector for functions with arrays or addresses of
# locals, fortified C library calls (which need optimisation), format-string
# checks, and relocations made read-only and bound at start-up. The fuzz
# build brings its own instrumentation instead.
set(hardened_types Release RelWithDebInfo MinSizeRel)
if(CMAKE_BUILD_TYPE IN_LIST hardened_types AND NOT KAVMELO_FUZZ)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_compile_definitions(_FORTIFY_SOURCE=2)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
