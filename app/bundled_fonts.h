// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the artwork and the window are drawn with (DejaVu Sans and Sans
// Mono) come with the system on Linux; on Windows they travel with the game
// in fonts/ beside the program and are made known to Qt at start-up.

namespace BundledFonts {
// Registers every font file in fonts/ beside the program (or one folder up,
// for the test programs of a build); nothing where there is no such folder.
void load();
}
