// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the level presses and the warm-up/timed switch through every
// situation of the play, on the game model alone: when a question is asked,
// what Yes and No do, which outcome a given-up game or round raises, what
// each level deals, and that a round ending while a question waits does not
// spill its charge onto the next round.

#include "model_fixture.h"

#include <QtTest>

using Kind = GameEffect::Kind;

namespace {

enum Situation { WarmUp, TimedNoRound, RoundGameRunning, RoundBetweenGames };
enum Action { SameLevel, OtherLevel, Toggle };

const QString kAbandonGame = QStringLiteral("Czy chcesz zrezygnować z tej gry.");
const QString kAbandonGameCaption = QStringLiteral("Rezygnacja z kontynuowania tej gry");
const QString kAbandonRound = QStringLiteral("Czy chcesz zrezygnować z gry na tym poziomie i rozpocząć nową rundę.");
const QString kAbandonRoundCaption = QStringLiteral("Rezygnacja z kontynuowania rundy");
const QString kLeaveTimed = QStringLiteral("Czy chcesz zrezygnować z gry na czas.");
const QString kLeaveTimedCaption = QStringLiteral("Gra na czas");

constexpr int kPlayedTicks = 50;

// Brings a fresh game into the situation, always at level index 1.
void enter(ModelFixture& f, Situation situation)
{
    f.pressLevel(1);
    if (situation == WarmUp)
        return;
    f.toggleWarmPlay();
    if (situation == TimedNoRound)
        return;
    f.pressLevel(1);
    f.tick(kPlayedTicks);
    if (situation == RoundBetweenGames)
        f.winByPointing();
}

}  // namespace

class TestLevelRules : public QObject {
    Q_OBJECT

private slots:
    void situationTable_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");   // empty: none asked
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("newGame");       // a fresh game is dealt
        QTest::addColumn<int>("level");          // N_Level afterwards
        QTest::addColumn<bool>("warmUp");        // Rozgrzewka afterwards
        QTest::addColumn<bool>("round");         // B_Round (and B_Game for a new game) afterwards
        QTest::addColumn<int>("state");          // Game.State afterwards
        QTest::addColumn<int>("clock");
        QTest::addColumn<int>("completed");      // Cnt_Sedno afterwards

        const QString none;
        QTest::newRow("warm-up, same level") << int(WarmUp) << int(SameLevel) << true << none << none
                                             << true << 1 << true << false << 0 << 0 << 0;
        QTest::newRow("warm-up, other level") << int(WarmUp) << int(OtherLevel) << true << none << none
                                              << true << 2 << true << false << 0 << 0 << 0;
        QTest::newRow("warm-up, toggle") << int(WarmUp) << int(Toggle) << true << none << none
                                         << false << 1 << false << false << 3 << 0 << 0;

        QTest::newRow("timed, no round, same level") << int(TimedNoRound) << int(SameLevel) << true << none
                                                     << none << true << 1 << false << true << 3 << 0 << 0;
        QTest::newRow("timed, no round, other level") << int(TimedNoRound) << int(OtherLevel) << true << none
                                                      << none << true << 2 << false << true << 3 << 0 << 0;
        QTest::newRow("timed, no round, toggle") << int(TimedNoRound) << int(Toggle) << true << none << none
                                                 << false << 1 << true << false << 2 << 0 << 0;

        QTest::newRow("game running, same level, Yes")
            << int(RoundGameRunning) << int(SameLevel) << true << kAbandonGame << kAbandonGameCaption << true << 1
            << false << true << 0 << kPlayedTicks + Charge.abandonTicks << 0;
        QTest::newRow("game running, same level, No")
            << int(RoundGameRunning) << int(SameLevel) << false << kAbandonGame << kAbandonGameCaption << false
            << 1 << false << true << 3 << kPlayedTicks << 0;
        QTest::newRow("game running, other level, Yes")
            << int(RoundGameRunning) << int(OtherLevel) << true << kAbandonRound << kAbandonRoundCaption << true
            << 2 << false << true << 3 << 0 << 0;
        QTest::newRow("game running, other level, No")
            << int(RoundGameRunning) << int(OtherLevel) << false << kAbandonRound << kAbandonRoundCaption << false
            << 1 << false << true << 3 << kPlayedTicks << 0;
        QTest::newRow("game running, toggle, Yes")
            << int(RoundGameRunning) << int(Toggle) << true << kLeaveTimed << kLeaveTimedCaption << false << 1
            << true << false << 2 << 0 << 0;
        QTest::newRow("game running, toggle, No")
            << int(RoundGameRunning) << int(Toggle) << false << kLeaveTimed << kLeaveTimedCaption << false << 1
            << false << true << 3 << kPlayedTicks << 0;

        QTest::newRow("between games, same level") << int(RoundBetweenGames) << int(SameLevel) << true << none
                                                   << none << true << 1 << false << true << 1 << kPlayedTicks << 1;
        QTest::newRow("between games, other level, Yes")
            << int(RoundBetweenGames) << int(OtherLevel) << true << kAbandonRound << kAbandonRoundCaption << true
            << 2 << false << true << 3 << 0 << 0;
        QTest::newRow("between games, other level, No")
            << int(RoundBetweenGames) << int(OtherLevel) << false << kAbandonRound << kAbandonRoundCaption
            << false << 1 << false << true << 1 << kPlayedTicks << 1;
        QTest::newRow("between games, toggle, Yes")
            << int(RoundBetweenGames) << int(Toggle) << true << kLeaveTimed << kLeaveTimedCaption << false << 1
            << true << false << 2 << 0 << 0;
        QTest::newRow("between games, toggle, No")
            << int(RoundBetweenGames) << int(Toggle) << false << kLeaveTimed << kLeaveTimedCaption << false << 1
            << false << true << 1 << kPlayedTicks << 1;
    }
    void situationTable()
    {
        QFETCH(int, situation);
        QFETCH(int, action);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(QString, caption);
        QFETCH(bool, newGame);
        QFETCH(int, level);
        QFETCH(bool, warmUp);
        QFETCH(bool, round);

        ModelFixture f(11);
        f.answer = answer;
        enter(f, Situation(situation));
        // Leave a trace on the table that only a fresh deal wipes out.
        const int traced = f.wrongShelf();
        f.ps().T_Pic_Self[traced].Mode = 1;
        const int matching = f.ps().Correct_S;
        const bool gameBefore = f.ps().B_Game;
        f.asked.clear();

        GameChange change;
        switch (Action(action)) {
        case SameLevel: change = f.pressLevel(1); break;
        case OtherLevel: change = f.pressLevel(2); break;
        case Toggle: change = f.toggleWarmPlay(); break;
        }

        const QList<QStringList> asked{{question, caption}};
        QCOMPARE(f.asked, question.isEmpty() ? QList<QStringList>() : asked);
        QCOMPARE(f.ps().N_Level, level);
        QCOMPARE(f.ps().Rozgrzewka, warmUp);
        QCOMPARE(f.ps().B_Round, round);
        QCOMPARE(f.ps().B_Game, newGame ? round : (round && gameBefore));
        QTEST(f.ps().Game.State, "state");
        QTEST(f.clockPosition(), "clock");
        QTEST(f.ps().Cnt_Sedno, "completed");
        // What the buttons are to show: a refused press keeps the round's
        // level, the switch the way of playing in force.
        QCOMPARE(change.has(Kind::LevelKept), action == OtherLevel && level == 1);
        if (action == Toggle)
            QCOMPARE(valueOf(change, Kind::WayOfPlaying), warmUp ? 0 : 1);

        if (newGame) {
            QVERIFY(f.model.gameOnTable());
            QCOMPARE(f.model.CountVisibleShelves(), f.ps().N_Self);
            QVERIFY(!f.model.marked(traced));
            QVERIFY(!f.ps().Pause);
        } else if (action == Toggle && answer) {
            QVERIFY(!f.model.gameOnTable());
            QCOMPARE(f.model.CountVisibleShelves(), 0);
            QVERIFY(f.ps().Pause);
        } else {
            // Nothing changed: the trace is still there.
            QCOMPARE(f.ps().Correct_S, matching);
            QCOMPARE(int(f.ps().T_Pic_Self[traced].Mode), 1);
        }
    }

    void eachLevelDealsItsShelves_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shelves");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("pictures");  // the description in pictures, else in words
        QTest::newRow("level 1") << 0 << 6 << 3 << true;
        QTest::newRow("level 2") << 1 << 12 << 4 << true;
        QTest::newRow("level 3") << 2 << 12 << 4 << false;
        QTest::newRow("level 4") << 3 << 12 << 4 << false;
    }
    void eachLevelDealsItsShelves()
    {
        QFETCH(int, level);
        QFETCH(int, shelves);
        QFETCH(bool, pictures);
        ModelFixture f;
        QCOMPARE(f.model.frameShelfCount(), 12);  // before the first level, the table of twelve
        f.pressLevel(level == 0 ? 3 : 0);         // start from the other table
        const GameChange change = f.pressLevel(level);
        QVERIFY(change.last(Kind::TableForLevel));
        QCOMPARE(change.last(Kind::TableForLevel)->level, level);
        QCOMPARE(f.ps().N_Self, shelves);
        QCOMPARE(f.model.frameShelfCount(), shelves);
        QCOMPARE(f.model.CountVisibleShelves(), shelves);
        for (int i = 0; i < shelves; ++i)
            QTEST(int(f.model.shelfCodes(i).size()), "items");
        QCOMPARE(!f.model.descriptionPieces().isEmpty(), pictures);
        QCOMPARE(!f.model.descriptionWords().isEmpty(), !pictures);
    }

    // The round runs out while "Czy chcesz zrezygnować z tej gry." waits; a
    // Yes must not charge the abandoned game to the next round.
    void aRoundEndingUnderTheQuestionStartsTheNextRoundWhole()
    {
        ModelFixture f;
        f.startRound(2);
        f.tick(1100);
        f.winByPointing();
        f.pressLevel(2);
        QCOMPARE(f.ps().Cnt_Sedno, 1);
        f.whileAsked = [&f] {
            while (f.ps().B_Round)
                f.tick();
        };
        f.pressLevel(2);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0][0], kAbandonGame);
        // A new round and game, with the whole 120 seconds.
        QVERIFY(f.ps().B_Round);
        QVERIFY(f.ps().B_Game);
        QCOMPARE(f.clockPosition(), 0);
        QCOMPARE(f.ps().Cnt_Sedno, 0);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QCOMPARE(f.model.CountVisibleShelves(), 12);
        f.tick(1199);
        QVERIFY(f.ps().B_Round);
        f.tick();
        QVERIFY(!f.ps().B_Round);
    }

    void aRoundEndingUnderTheLeaveQuestionAnsweredNoKeepsTimedPlay()
    {
        ModelFixture f;
        f.answer = false;
        f.startRound(1);
        f.whileAsked = [&f] {
            while (f.ps().B_Round)
                f.tick();
        };
        const GameChange change = f.toggleWarmPlay();
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(valueOf(change, Kind::WayOfPlaying), 1);  // timed play stays chosen
        QVERIFY(!f.ps().Rozgrzewka);
        QCOMPARE(f.message(), QStringLiteral("Upłynął czas! Koniec rundy"));
        // The interrupted game can still be finished, without a clock.
        f.whileAsked = {};
        f.winByPointing();
        QCOMPARE(f.message(), QStringLiteral("Brawo! Gra zakończona"));
    }
};

QTEST_GUILESS_MAIN(TestLevelRules)
#include "test_level_rules.moc"
