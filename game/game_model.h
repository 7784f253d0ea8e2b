// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game without its window: the play state, the facts of the table
// (which shelves are on it, how they look, whether the game is decided, the
// round clock, the loaded item list, the description), the random source,
// and the moves that change them. Every front end goes through the same
// moves: the window turns mouse presses and keys into them, the screen
// reader's actions too, and each move returns what it changed for the
// window to show. Questions to the player go through an injected callback.

#include "game/game_change.h"
#include "game/levels.h"
#include "game/outcome.h"
#include "game/play_state.h"
#include "puzzle/description_pieces.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

class GameModel {
public:
    // Asks the player a yes/no question under a caption; true for yes.
    // The clock goes on while it waits: ticks may arrive meanwhile.
    using Ask = std::function<bool(const QString& text, const QString& caption)>;

    static constexpr int MaxShelves = 12;
    enum Mode { RemoveMode = 0, PointMode = 1, MarkMode = 2 };

    explicit GameModel(Ask ask = {});
    void setAsk(Ask ask) { askPlayer = std::move(ask); }

    PlayState& state() { return ps; }
    const PlayState& state() const { return ps; }

    // The single pseudo-random source: a uniform integer in 0 .. n - 1.
    int random(int n);
    void seedRandom(std::uint32_t seed) { rng.seed(seed); }

    // ---- moves
    GameChange pressLevel(int level);          // a level button
    GameChange chooseMode(int mode);           // a mode button
    GameChange clickShelf(int shelf);          // the left button on a shelf or one of its items
    GameChange deleteMarked();                 // the delete button
    GameChange switchWarmTimed();              // the warm-up/timed switch
    GameChange tick();                         // 100 ms of the round clock
    GameChange presenterPress(bool ctrlLeftAlone);     // a press on a badge while presenting
    GameChange presenterRelease(bool ctrlLeftReleased);
    // After a deal that failed (an exception from a move or from showing
    // it): the effects the failed move had made so far, then a table with no
    // game on it. A round that the failed press began never started.
    GameChange failedDeal();
    // Effects of a move cut short by an exception, not yet shown.
    GameChange takeAbandoned();

    // ---- questions every front end asks
    bool gameOnTable() const { return ps.Correct_S >= 0; }
    // The shelves of the current level's frame (twelve before the first level).
    int frameShelfCount() const { return frameShelfCount(ps.N_Level); }
    static int frameShelfCount(int level) { return rulesOf(level).shelves; }
    bool onTable(int shelf) const;
    int CountVisibleShelves() const;
    bool marked(int shelf) const;
    bool matches(int shelf) const { return gameOnTable() && shelf == ps.Correct_S; }
    // The game on the table is won or lost: its shelves take no clicks.
    bool decided() const { return gameOnTable() && !table.framesEnabled; }
    bool takesClicks() const { return table.framesEnabled; }
    // The item list file a level deals from, in the set being played.
    QString listPathOf(int level) const;
    ShelfLook look(int shelf) const;
    // The picture codes of a shelf's items in slot order; empty with no game.
    QStringList shelfCodes(int shelf) const;
    const QStringList& itemLines() const { return table.lines; }
    // The description of the game on the table: pieces on the picture
    // levels, words on the others.
    const QList<DescriptionPiece>& descriptionPieces() const { return table.pieces; }
    const QString& descriptionWords() const { return table.words; }
    // The description on the table as it is spoken, every item named in the
    // form its sentence needs.
    QString spokenDescription() const;
    // An item of the game as it is spoken, by its picture code (see content/spoken_name.h).
    QString spokenName(const QString& pictureCode) const;
    const QString& message() const { return table.message; }
    int clock() const { return table.clock; }
    int clockMaximum() const { return table.clockMax; }
    // Whole seconds left of the round when the clock stands at `ticks` (100 ms
    // each; a part of a second counts as a whole one).
    int secondsLeft(int ticks) const { return (std::max(0, table.clockMax - ticks) + 9) / 10; }
    int secondsLeft() const { return secondsLeft(table.clock); }

private:
    struct Table {
        bool laid = false;                       // the rows of the current frame are shown
        std::array<bool, MaxShelves> onTable{};  // per shelf of the current frame
        std::array<ShelfLook, MaxShelves> looks{};
        bool framesEnabled = true;
        int clock = 0;
        int clockMax = 6;                        // until the first game sets a round's length
        QStringList lines;
        QList<DescriptionPiece> pieces;
        QString words;
        QString message;
    };

    class Move;

    void effect(GameEffect::Kind kind, int value = 0);
    void shelfEffect(GameEffect::Kind kind, int shelf, int value = 0);
    void setMessage(const QString& text);
    void setClock(int ticks);
    void playCue(Cue cue);
    void letShelvesPlay(bool on);
    void decide(Outcome outcome);
    void layShelves(bool value);
    void removeShelf(int shelf);
    void setLook(int shelf, ShelfLook look);
    void clearDescription();
    void composeDescription(int phrase);
    void prepareGame(int level);
    void dealShelves(int itemCount, int shelfCount);
    void applyOutcome(Outcome outcome, int shelf);
    void showMatching(ShelfLook look);

    // The named outcomes, one place each for their effects.
    void timeUp();
    void lose();
    void mistake(int shelf);
    void abandon();
    void win();
    void clearTable(const QString& message);
    void chooseWarmUp();
    void chooseTimed();

    PlayState ps;
    Table table;
    std::mt19937 rng;
    Ask askPlayer;
    QList<GameEffect> pending;    // the effects of the move being made
    QList<GameEffect> abandoned;  // of a move an exception cut short
    bool roundStartedByLastPress = false;
};
