// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/program_state.h"

ProgramState &programState()
{
    static ProgramState state;
    return state;
}
