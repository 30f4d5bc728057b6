// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Direction of conversion. Any value but ModeSdrToPrk counts as ModePrkToSdr.
enum Direction : qint32 {
    ModePrkToSdr = 0, // chapter and verse into seder and verse-in-seder
    ModeSdrToPrk = 1, // seder and verse-in-seder into chapter and verse
};

// What the two main windows share for the life of the program. Nothing of it
// is saved between runs.
struct ProgramState
{
    Direction ConvMode = ModePrkToSdr;
    qint16 SelSdrBook = 0; // chosen seder-book, 1 to 24
    qint16 SelPrkBook = 0; // chosen chapter-book, 1 to 39
    // The unit or the verse was typed in Hebrew letters, so the result is
    // shown in letters too.
    bool UnitInLetters = false;
    bool PskInLetters = false;
    // Genesis 32:33 or Nehemiah 7:73, which only some editions have, was
    // accepted as the last verse of its chapter. Neither survives a press.
    bool Gen32Shifted = false;
    bool Neh7Has73 = false;

    // The book chosen for the current direction.
    qint16 book() const { return ConvMode == ModeSdrToPrk ? SelSdrBook : SelPrkBook; }
};

// The one program state of the windowed program.
ProgramState &programState();
