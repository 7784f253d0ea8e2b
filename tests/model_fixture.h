// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game model with the start values of a new run, playing on a small
// content directory, with no window: the moves a pupil makes, in the words
// of the window's fixture, and what a front end would have been told.

#include "game/game_model.h"
#include "support/test_content.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

// The value and the text of a change's last effect of `kind`; -1 and a
// null text when it has none.
inline int valueOf(const GameChange& change, GameEffect::Kind kind)
{
    const GameEffect* effect = change.last(kind);
    return effect ? effect->value : -1;
}
inline QString textOf(const GameChange& change, GameEffect::Kind kind)
{
    const GameEffect* effect = change.last(kind);
    return effect ? effect->text : QString();
}

class ModelFixture {
public:
    explicit ModelFixture(std::uint32_t seed = 7)
    {
        // Times read as on a Polish system, whatever the test machine's settings.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QDir(dir.path()).mkpath(QStringLiteral("Base"));
        TestContent::writeContentDir(dir.filePath(QStringLiteral("Base")), 8);
        PlayState& state = model.state();
        state.Base_B = dir.filePath(QStringLiteral("Base/"));
        model.seedRandom(seed);
        model.setAsk([this](const QString& text, const QString& caption) {
            asked << QStringList{text, caption};
            if (whileAsked)
                whileAsked();
            return answer;
        });
    }

    PlayState& ps() { return model.state(); }
    int clockPosition() const { return model.clock(); }
    const QString& message() const { return model.message(); }

    // Makes a move and keeps what it changed: its cues, its boxes.
    GameChange make(const GameChange& change)
    {
        for (const GameEffect& effect : change.effects) {
            if (effect.kind == GameEffect::PlayCue) {
                lastCue = effect.value;
                ++cues;
            }
            if (effect.kind == GameEffect::Notice)
                told << QStringList{effect.text, effect.caption};
        }
        return change;
    }
    GameChange pressLevel(int level) { return make(model.pressLevel(level)); }
    GameChange toggleWarmPlay() { return make(model.switchWarmTimed()); }
    GameChange chooseMode(int mode) { return make(model.chooseMode(mode)); }
    GameChange clickShelf(int shelf) { return make(model.clickShelf(shelf)); }
    GameChange pressDelete() { return make(model.deleteMarked()); }
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            make(model.tick());
    }
    // Timed play from the start: the switch, then a level.
    void startRound(int level)
    {
        toggleWarmPlay();
        pressLevel(level);
    }
    GameChange winByPointing()
    {
        chooseMode(GameModel::PointMode);
        return clickShelf(ps().Correct_S);
    }
    // The n-th shelf (from 0) that is not the matching one.
    int wrongShelf(int n = 0)
    {
        for (int i = 0; i < ps().N_Self; ++i)
            if (i != ps().Correct_S && n-- == 0)
                return i;
        return -1;
    }

    QTemporaryDir dir;
    GameModel model;
    QList<QStringList> asked;  // the questions asked, each its text and caption
    QList<QStringList> told;   // the boxes shown, each its text and caption
    bool answer = true;
    std::function<void()> whileAsked;  // runs while a question waits; the clock goes on meanwhile
    int lastCue = -1;
    int cues = 0;  // cues played
};
