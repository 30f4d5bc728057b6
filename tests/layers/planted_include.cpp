// SPDX-License-Identifier: GPL-3.0-or-later
// A file of one layer that includes a header of another, named by the build.
#include KAVMELO_PLANTED_INCLUDE
