// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play on the game model alone, with no window: what a click
// does in each mode, removing down to the matching shelf, a finished game
// refusing clicks, the presenter's press and a deal that fails. Each row
// checks what a front end is told (the effects) and what it can ask
// afterwards.

#include "model_fixture.h"

#include <QFile>
#include <QtTest>

using Kind = GameEffect::Kind;

class TestGameModel : public QObject {
    Q_OBJECT

private slots:
    void clickByMode_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("removedFirst");  // wrong shelves removed before the click
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("matching");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("clock");       // after the click
        QTest::addColumn<bool>("decided");
        QTest::addColumn<int>("shelvesLeft");
        QTest::addColumn<int>("look");        // the ShelfLook of the shelf clicked
        const QString lost = QStringLiteral("Pomyłka! Koniec gry");
        const QString mistake = QStringLiteral("Pomyłka! Graj dalej");
        const int plain = int(ShelfLook::Plain);
        QTest::newRow("remove a wrong shelf") << 2 << 0 << 0 << false << false << QString() << 0 << false << 11
                                              << plain;
        QTest::newRow("remove the matching one") << 2 << 0 << 0 << true << false << lost << 0 << true << 12
                                                 << int(ShelfLook::Lost);
        QTest::newRow("level 1, the matching one after a wrong one") << 0 << 1 << 0 << true << false << lost << 0
                                                                     << true << 5 << int(ShelfLook::Lost);
        QTest::newRow("level 2, the matching one after a wrong one") << 1 << 1 << 0 << true << false << lost << 0
                                                                     << true << 11 << int(ShelfLook::Lost);
        QTest::newRow("point at a wrong one") << 2 << 0 << 1 << false << false << mistake << 0 << false << 12
                                              << int(ShelfLook::Mistaken);
        QTest::newRow("point at a wrong one, timed") << 2 << 0 << 1 << false << true << mistake << 180 << false << 12
                                                     << int(ShelfLook::Mistaken);
        QTest::newRow("point at the matching one") << 2 << 0 << 1 << true << false << "Brawo! Gra zakończona" << 0
                                                   << true << 12 << int(ShelfLook::Won);
        QTest::newRow("mark a shelf") << 2 << 0 << 2 << true << false << QString() << 0 << false << 12 << plain;
    }
    // Each row deals a fresh game, removes `removedFirst` wrong shelves in the starting mode, then
    // clicks once in `mode`. The row names describe modes 0, 1 and 2 as remove, point and mark.
    // The expected shelf count follows from the level's deal. Level 3 has 12 shelves, so removing
    // one wrong shelf leaves 11. Level 1 has 6; after one wrong shelf goes, a click on the
    // matching one still leaves 5, because that shelf is never removed.
    void clickByMode()
    {
        QFETCH(int, level);
        QFETCH(int, removedFirst);
        QFETCH(int, mode);
        QFETCH(bool, matching);
        QFETCH(bool, timed);
        ModelFixture g;
        // The toggle comes before `pressLevel` so that the game is dealt under the timed setting
        // rather than the warm-up one.
        if (timed)
            g.toggleWarmPlay();
        g.pressLevel(level);
        for (int n = 0; n < removedFirst; ++n)
            g.clickShelf(g.wrongShelf(n));
        g.chooseMode(mode);
        // `wrongShelf(removedFirst)` is the next wrong shelf that has not yet been removed,
        // because `wrongShelf(0)` up to `wrongShelf(removedFirst - 1)` are already gone.
        const int shelf = matching ? g.ps().Correct_S : g.wrongShelf(removedFirst);
        const GameChange change = g.clickShelf(shelf);

        QTEST(g.model.message(), "message");
        QTEST(g.model.clock(), "clock");
        QTEST(g.model.decided(), "decided");
        QTEST(g.model.CountVisibleShelves(), "shelvesLeft");
        QTEST(int(g.model.look(shelf)), "look");
        // The matching shelf never leaves the table; a click on another leaves its look alone.
        QVERIFY(g.model.onTable(g.ps().Correct_S));
        if (!matching)
            QCOMPARE(g.model.look(g.ps().Correct_S), ShelfLook::Plain);
        // Only a click in `MarkMode` sets the shelf's mark and reports `ShelfMarked`; clicks in
        // the other two modes must leave both untouched.
        QCOMPARE(g.model.marked(shelf), mode == GameModel::MarkMode);
        QCOMPARE(change.has(Kind::ShelfMarked), mode == GameModel::MarkMode);
        // A decided game takes no more clicks, in any mode, nor the delete button.
        for (int m = 0; g.model.decided() && m < 3; ++m) {
            g.chooseMode(m);
            for (int i = 0; i < g.ps().N_Self; ++i)
                QVERIFY(g.clickShelf(i).isEmpty());
            QVERIFY(g.pressDelete().isEmpty());
        }
    }

    void removingDownToOneWins_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("message");
        QTest::newRow("level 1, timed") << 0 << true << "Dobrze! W czasie 0,1 s ukończona pierwsza gra tej rundy.";
        QTest::newRow("level 1, warm-up") << 0 << false << "Brawo! Gra zakończona";
        QTest::newRow("level 4, warm-up") << 3 << false << "Brawo! Gra zakończona";
    }
    // Removes every wrong shelf, one by one, and checks that the game is decided only by the last
    // removal.
    void removingDownToOneWins()
    {
        QFETCH(int, level);
        QFETCH(bool, timed);
        ModelFixture g;
        if (timed)
            g.toggleWarmPlay();
        g.pressLevel(level);
        // One tick passes before play. That single tick is the time the timed row's message
        // reports as "0,1 s".
        g.tick();
        const int shelves = g.ps().N_Self;
        GameChange change;
        // The loop makes N_Self - 1 removals, which takes out every wrong shelf. With level 1's 6
        // shelves, the visible count goes 5, 4, 3, 2, 1.
        for (int n = 0; n < shelves - 1; ++n) {
            QVERIFY(!g.model.decided());  // nothing decided before the last wrong shelf goes
            change = g.clickShelf(g.wrongShelf(n));
            QVERIFY(!g.model.onTable(g.wrongShelf(n)));
            QCOMPARE(g.model.CountVisibleShelves(), shelves - 1 - n);
        }
        QVERIFY(g.model.decided());
        QCOMPARE(g.ps().Game.State, 1);
        QVERIFY(g.model.onTable(g.ps().Correct_S));
        QCOMPARE(g.model.look(g.ps().Correct_S), ShelfLook::Won);
        QTEST(g.model.message(), "message");
        // `TGame` for the level counts 1 only in the timed row, so a warm-up win leaves it at 0.
        QCOMPARE(g.ps().TGame[size_t(level)], timed ? 1 : 0);
        QVERIFY(change.has(Kind::ResultsChanged));
        QCOMPARE(valueOf(change, Kind::PlayCue), int(Cue::Won));
    }

    // Pointing at wrong shelves never ends the game or removes anything; only pointing at the
    // matching shelf decides it.
    void pointingAtAWrongShelfIsAMistakeEveryTime()
    {
        ModelFixture g;
        g.pressLevel(2);
        g.chooseMode(GameModel::PointMode);
        // `wrongShelf(3)` appears twice, so pointing at the same wrong shelf again is still
        // reported as a fresh mistake.
        for (const int wrong : {g.wrongShelf(3), g.wrongShelf(3), g.wrongShelf(0)}) {
            const GameChange change = g.clickShelf(wrong);
            QCOMPARE(valueOf(change, Kind::PlayCue), int(Cue::Mistake));
            QCOMPARE(textOf(change, Kind::Message), QStringLiteral("Pomyłka! Graj dalej"));
            QCOMPARE(g.model.look(wrong), ShelfLook::Mistaken);
        }
        // After any number of mistakes, `Game.State` stays -1. It becomes 1 only once the matching
        // shelf is pointed at.
        QCOMPARE(g.ps().Game.State, -1);
        QCOMPARE(g.model.CountVisibleShelves(), 12);  // pointing removes nothing
        QVERIFY(g.model.takesClicks());
        g.clickShelf(g.ps().Correct_S);
        QCOMPARE(g.ps().Game.State, 1);
    }

    void presenter_data()
    {
        QTest::addColumn<bool>("game");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("ctrlLeft");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("warm-up, any press") << true << false << false << true;
        QTest::newRow("timed, plain press") << true << true << false << false;
        QTest::newRow("timed, Ctrl and left") << true << true << true << true;
        QTest::newRow("no game on the table") << false << false << true << false;
    }
    // A press reveals the matching shelf in warm-up play whatever the modifier. In timed play it
    // reveals only with Ctrl and the left button. With no game dealt, it reveals nothing. The
    // release always returns the shelf to Plain, and it reports effects only when a game is on the
    // table.
    void presenter()
    {
        QFETCH(bool, game);
        QFETCH(bool, timed);
        QFETCH(bool, ctrlLeft);
        QFETCH(bool, revealed);
        ModelFixture g;
        if (timed)
            g.toggleWarmPlay();
        if (game)
            g.pressLevel(1);
        const GameChange press = g.model.presenterPress(ctrlLeft);
        QCOMPARE(g.model.look(g.ps().Correct_S) == ShelfLook::Revealed, revealed);
        QCOMPARE(press.isEmpty(), !revealed);
        QCOMPARE(g.model.presenterRelease(true).isEmpty(), !game);
        QCOMPARE(g.model.look(g.ps().Correct_S), ShelfLook::Plain);
    }

    void failedDealLeavesNoGame_data()
    {
        QTest::addColumn<bool>("roundBefore");
        QTest::newRow("press that starts a round") << false;
        QTest::newRow("press within a round") << true;
    }
    // Deleting Base/F.tx makes the next `pressLevel` throw. `failedDeal` must then clear the table
    // and report that.
    void failedDealLeavesNoGame()
    {
        QFETCH(bool, roundBefore);
        ModelFixture g;
        if (true)
            g.toggleWarmPlay();
        // Pressing level 1 and pointing at the matching shelf wins a game, so the later failing
        // press happens inside a round that is already under way.
        if (roundBefore) {
            g.model.pressLevel(0);
            g.model.chooseMode(GameModel::PointMode);
            g.model.clickShelf(g.ps().Correct_S);
        }
        QVERIFY(QFile::remove(g.dir.filePath(QStringLiteral("Base/F.tx"))));
        // The row without an earlier round presses level 2, so the failing press is the one that
        // would start a round.
        QVERIFY_THROWS_EXCEPTION(std::exception, g.model.pressLevel(roundBefore ? 0 : 1));
        const GameChange tidy = g.model.failedDeal();
        // What the failed press had changed (the message emptied) is shown too.
        QVERIFY(tidy.last(Kind::Message));
        QCOMPARE(tidy.last(Kind::Message)->text, QString());
        // The `TableLaid` effect carries 0, meaning no shelves are laid.
        QCOMPARE(tidy.last(Kind::TableLaid)->value, 0);
        QVERIFY(!g.model.gameOnTable());
        QCOMPARE(g.model.CountVisibleShelves(), 0);
        // A failed press neither starts nor ends a round: `B_Round` is left as it was before the
        // press.
        QCOMPARE(g.ps().B_Round, roundBefore);
        // With no game left on the table, a tick has nothing to report.
        QVERIFY(g.model.tick().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "test_game_model.moc"
