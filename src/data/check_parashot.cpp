// SPDX-License-Identifier: GPL-3.0-or-later
// Run when the program is built: the build fails when the weekly portions
// leave a verse of the Torah out, hold one twice, or pair two parashot that
// are not one after the other.
#include "data/parashot.h"

#include <cstdio>

int main()
{
    const std::vector<std::string> faults = Kavmelo::parashotFaults(Kavmelo::parashot());
    for (const std::string &fault : faults)
        std::fprintf(stderr, "parashot: %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
