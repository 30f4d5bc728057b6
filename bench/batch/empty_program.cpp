// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the command line's start: a C++ program that does nothing
// but is linked with the libraries kavmelo-cli loads (libstdc++, libhdate,
// libzstd), so that the dynamic linker does the same work for it. One call
// into each keeps the linker from dropping it.
#include <hdate.h>
#include <string>
#include <zstd.h>

int main(int argc, char **)
{
    // Never true when the benchmark runs it: the calls are only there to be
    // linked.
    if (argc > 99) {
        hdate_struct *date = new_hdate();
        delete_hdate(date);
        return int(ZSTD_versionNumber() + std::to_string(argc).size());
    }
    return 0;
}
