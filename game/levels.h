// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of each level and what timed play charges, as data: every rule
// that depends on the level reads this table, so a level is changed (or
// added) here and nowhere else.

#include <array>

struct LevelRules {
    int itemsPerShelf;  // items on each shelf and in the description
    int shelves;        // shelves dealt, the whole frame of the level
    int itemList;       // the item list it deals from: 0 F.tx, 1 G.tx, 2 H.tx
    bool pictures;      // the description in pictures (else in words)
    int roundTicks;     // a timed round's length, in 100 ms ticks of the round clock
};

inline constexpr std::array<LevelRules, 4> Levels{{
    {3, 6, 0, true, 1200},
    {4, 12, 0, true, 1200},
    {4, 12, 1, false, 1200},
    {4, 12, 2, false, 1200},
}};
inline constexpr int LevelCount = int(Levels.size());

// What timed play charges.
struct Charges {
    int mistakeTicks;             // round clock taken by a mistake
    int abandonTicks;             // round clock taken by an abandoned game
    long double mistakeSeconds;   // added to the game's own time by a mistake
};
inline constexpr Charges Charge{180, 180, 30};

inline bool isLevel(int level) { return level >= 0 && level < LevelCount; }
// The rules of a level; for any other number (-1 before the first level)
// those of the last, whose frame of twelve shelves stands empty until then.
inline const LevelRules& rulesOf(int level) { return Levels[isLevel(level) ? level : LevelCount - 1]; }
inline bool isPictureLevel(int level) { return isLevel(level) && Levels[level].pictures; }
