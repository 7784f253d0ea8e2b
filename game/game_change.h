// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a move of the game changed, for a front end to show: an ordered list
// of effects, each one thing that happened in the game (a shelf taken off
// the table, a shelf marked, the game decided, the message, the clock, a
// cue …), in the game's own words. The order is
// the order in which the game made them, so a front end that shows them one
// by one shows every intermediate step as the game went through it.

#include <QList>
#include <QString>

// How a shelf looks on the table: its colour follows the game.
enum class ShelfLook {
    Plain,     // as dealt
    Mistaken,  // pointed at wrongly
    Revealed,  // the presenter shows the matching shelf
    Lost,      // the matching shelf of a lost game
    Won,       // the matching shelf of a won game
};

// The sound cues of the game.
enum class Cue { Mistake = 0, Won = 1, TimeUp = 2 };

// Each effect says what happened in the game; how it shows is the front
// end's. Shelves are counted on the table of `level`, 0 .. its shelves - 1.
struct GameEffect {
    enum Kind {
        ShelvesPlayable,      // flag: the shelves on the table take moves (not while a deal lays them)
        GameDecided,          // the game is won or lost (`value`: the Outcome); its shelves take no more moves
        TableForLevel,        // the table takes the shape of `level`: its six or twelve places
        TableLaid,            // flag: every shelf of `level` put on the table (true), or the table emptied
        ShelfDealt,           // `shelf` got its items in a deal
        ShelfLeft,            // `shelf` taken off the table
        ShelfMarked,          // `shelf` marked for deletion (`value` 1) or unmarked (0)
        ShelfLookChanged,     // `shelf` looks as `value` (a ShelfLook) now
        ModeInForce,          // moves on shelves are made in mode `value`
        ItemsRead,            // the game's item list was read anew
        DescriptionComposed,  // the description of the matching shelf was composed
        DescriptionCleared,   // no description
        Message,              // `text` is the game's message now
        Clock,                // the round clock stands at `value` ticks
        RoundLength,          // a round lasts `value` ticks
        WayOfPlaying,         // warm-up (`value` 0) or timed play (1) is the way of playing, chosen or kept
        LevelKept,            // a press of another level refused: the round goes on at `level`
        ResultsChanged,       // the best results changed
        PlayCue,              // sound cue `value` (a Cue)
        Notice,               // `text` under `caption` for the player, told after everything before it
    };
    Kind kind;
    int value = 0;   // flag, ticks, mode, look, outcome or cue
    int level = -1;  // the level whose table the effect concerns
    int shelf = -1;
    QString text{};
    QString caption{};
    bool operator==(const GameEffect&) const = default;
};

struct GameChange {
    QList<GameEffect> effects;

    bool isEmpty() const { return effects.isEmpty(); }
    bool has(GameEffect::Kind kind) const
    {
        for (const GameEffect& effect : effects)
            if (effect.kind == kind)
                return true;
        return false;
    }
    // The last effect of that kind; nullptr when there is none.
    const GameEffect* last(GameEffect::Kind kind) const
    {
        for (auto it = effects.crbegin(); it != effects.crend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }
};
