// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/program_state.h"

namespace Kavmelo {

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace Kavmelo
