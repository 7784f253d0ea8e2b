// SPDX-License-Identifier: GPL-3.0-or-later
// Guards what each outcome does, on the game model alone: the message, the
// cue, the look of the shelves, the clock and game time, the round's count
// of games, the best results per level and the "Koniec rundy" box; also the
// Polish ordinal of the success message and how times are written.

#include "game/time_format.h"
#include "model_fixture.h"

#include <QtTest>

using Kind = GameEffect::Kind;

namespace {

const QString kEndOfRound = QStringLiteral("Aby rozpocząć nową rundę wybierz poziom gry 1, 2, 3, 4.");

}  // namespace

class TestOutcomes : public QObject {
    Q_OBJECT

private slots:
    void timesAreWrittenWithOneDecimal_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Polish") << 12.3 << polish << QStringLiteral("12,3");
        QTest::newRow("English") << 12.3 << english << QStringLiteral("12.3");
        QTest::newRow("zero") << 0.0 << polish << QStringLiteral("0,0");
        QTest::newRow("whole") << 121.0 << polish << QStringLiteral("121,0");
        QTest::newRow("rounded") << 7.96 << polish << QStringLiteral("8,0");
        QTest::newRow("no group separator") << 1234.56 << english << QStringLiteral("1234.6");
    }
    void timesAreWrittenWithOneDecimal()
    {
        QFETCH(double, seconds);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(formatSeconds(seconds, locale), text);
        // The default locale stands for the user's regional settings.
        QLocale::setDefault(locale);
        QCOMPARE(formatSeconds(seconds), text);
    }

    void wonInARound()
    {
        ModelFixture f;
        f.startRound(1);
        f.tick(123);
        const GameChange change = f.winByPointing();
        QCOMPARE(f.ps().Game.State, 1);
        QCOMPARE(f.message(), QStringLiteral("Dobrze! W czasie 12,3 s ukończona pierwsza gra tej rundy."));
        QCOMPARE(f.lastCue, 1);
        QCOMPARE(f.cues, 1);
        QCOMPARE(f.ps().Cnt_Sedno, 1);
        QCOMPARE(f.ps().TGame[1], 1);
        QVERIFY(qAbs(f.ps().TBest[1] - 12.3L) < 1e-6L);
        QCOMPARE(f.ps().TBest[0], 121.0L);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QVERIFY(f.ps().Pause);
        QVERIFY(!f.ps().B_Game);
        QVERIFY(f.ps().B_Round);
        QVERIFY(f.model.decided());
        QCOMPARE(f.model.look(f.ps().Correct_S), ShelfLook::Won);
        // The front end is told of the new bests at once, and shows no box.
        QVERIFY(change.has(Kind::ResultsChanged));
        QVERIFY(f.told.isEmpty());
        // Between games the clock stands.
        f.tick(40);
        QCOMPARE(f.clockPosition(), 123);
    }

    void wonInWarmUp()
    {
        ModelFixture f;
        f.pressLevel(0);
        f.tick(50);
        f.winByPointing();
        QCOMPARE(f.message(), QStringLiteral("Brawo! Gra zakończona"));
        QCOMPARE(f.lastCue, 1);
        QCOMPARE(f.ps().Cnt_Sedno, 0);
        QCOMPARE(f.ps().TGame[0], 0);
        QCOMPARE(f.ps().TBest[0], 121.0L);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QCOMPARE(f.clockPosition(), 0);
        QVERIFY(f.told.isEmpty());
    }

    void bestTimes_data()
    {
        QTest::addColumn<double>("previousBest");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("expectedBest");
        QTest::newRow("first time") << 121.0 << 84 << 8.4;
        QTest::newRow("faster") << 20.0 << 150 << 15.0;
        QTest::newRow("slower") << 10.0 << 150 << 10.0;
        QTest::newRow("no time at all") << 121.0 << 0 << 121.0;
    }
    void bestTimes()
    {
        QFETCH(double, previousBest);
        QFETCH(int, ticks);
        QFETCH(double, expectedBest);
        ModelFixture f;
        f.ps().TBest[3] = previousBest;
        f.startRound(3);
        f.tick(ticks);
        f.winByPointing();
        QVERIFY2(qAbs(f.ps().TBest[3] - expectedBest) < 1e-6L, qPrintable(QString::number(double(f.ps().TBest[3]))));
    }

    void mostGamesOfARound()
    {
        ModelFixture f;
        f.ps().TGame[2] = 3;
        f.startRound(2);
        for (int game = 1; game <= 4; ++game) {
            if (game > 1)
                f.pressLevel(2);
            f.tick(10);
            QVERIFY(f.winByPointing().has(Kind::ResultsChanged));
            QCOMPARE(f.ps().TGame[2], qMax(3, game));
        }
    }

    void theOrdinalCountsTheGamesOfTheRound()
    {
        const QStringList words = {
            u"pierwsza"_qs, u"druga"_qs, u"trzecia"_qs, u"czwarta"_qs, u"piąta"_qs, u"szósta"_qs,
            u"siódma"_qs, u"ósma"_qs, u"dziewiąta"_qs, u"dziesiąta"_qs, u"jedenasta"_qs, u"dwunasta"_qs,
            u"trzynasta"_qs, u"czternasta"_qs, u"piętnasta"_qs, u"szesnasta"_qs, u"siedemnasta"_qs,
            u"osiemnasta"_qs, u"dziewiętnasta"_qs, u"dwudziesta"_qs, u"następna"_qs, u"następna"_qs};
        ModelFixture f;
        f.startRound(0);
        for (int game = 1; game <= words.size(); ++game) {
            if (game > 1)
                f.pressLevel(0);
            f.tick(2);
            f.winByPointing();
            QCOMPARE(f.message(),
                     QStringLiteral("Dobrze! W czasie 0,2 s ukończona %1 gra tej rundy.").arg(words[game - 1]));
        }
        QCOMPARE(f.ps().Cnt_Sedno, 22);
        QCOMPARE(f.ps().TGame[0], 22);
    }

    void lost()
    {
        ModelFixture f;
        f.startRound(1);
        f.tick(70);
        f.ps().Cnt_Sedno = 2;
        f.clickShelf(f.ps().Correct_S);  // removing: the matching shelf chosen for removal
        QCOMPARE(f.ps().Game.State, -2);
        QCOMPARE(f.lastCue, 0);
        QCOMPARE(f.message(), QStringLiteral("Pomyłka! Koniec gry"));
        QCOMPARE(f.model.look(f.ps().Correct_S), ShelfLook::Lost);
        QVERIFY(f.model.decided());
        QVERIFY(!f.ps().B_Game);
        QVERIFY(f.ps().B_Round);  // the round goes on
        QVERIFY(f.ps().Pause);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QCOMPARE(f.ps().Cnt_Sedno, 2);
        QCOMPARE(f.ps().TGame[1], 0);
        f.tick(30);
        QCOMPARE(f.clockPosition(), 70);
    }

    void mistakeInARound()
    {
        ModelFixture f;
        f.startRound(2);
        f.tick(20);
        f.chooseMode(GameModel::PointMode);
        const int wrong = f.wrongShelf(6);
        f.clickShelf(wrong);
        QCOMPARE(f.ps().Game.State, -1);
        QCOMPARE(f.lastCue, 0);
        QCOMPARE(f.message(), QStringLiteral("Pomyłka! Graj dalej"));
        QCOMPARE(f.model.look(wrong), ShelfLook::Mistaken);
        // The charge's figure is pinned by test_game_model's timed mistake.
        QCOMPARE(f.clockPosition(), 20 + Charge.mistakeTicks);
        QVERIFY(qAbs(f.ps().TCurT - 32.0L) < 1e-6L);
        QVERIFY(f.ps().B_Game);
        QVERIFY(!f.ps().Pause);
        // The 30 seconds show in the success message; the clock moved by the charge only.
        f.clickShelf(f.ps().Correct_S);
        QCOMPARE(f.message(), QStringLiteral("Dobrze! W czasie 32,0 s ukończona pierwsza gra tej rundy."));
        // The next game gives the mistaken shelf back its neutral look.
        f.pressLevel(2);
        QCOMPARE(f.model.look(wrong), ShelfLook::Plain);
    }

    void mistakeInWarmUpCostsNothing()
    {
        ModelFixture f;
        f.pressLevel(1);
        f.chooseMode(GameModel::PointMode);
        f.tick(100);
        f.clickShelf(f.wrongShelf());
        QCOMPARE(f.message(), QStringLiteral("Pomyłka! Graj dalej"));
        QCOMPARE(f.lastCue, 0);
        QCOMPARE(f.clockPosition(), 0);
        QCOMPARE(f.ps().TCurT, 0.0L);
    }

    void abandonedGame()
    {
        ModelFixture f;
        f.startRound(3);
        f.tick(40);
        f.winByPointing();
        f.pressLevel(3);
        f.tick(15);
        const int cues = f.cues;
        f.pressLevel(3);  // Yes to "Czy chcesz zrezygnować z tej gry."
        QCOMPARE(f.ps().Game.State, 0);
        QCOMPARE(f.clockPosition(), 40 + 15 + 180);
        QCOMPARE(f.ps().Cnt_Sedno, 1);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QCOMPARE(f.cues, cues);  // no sound
        QVERIFY(f.ps().B_Game);
    }

    // Warm-up chosen, or timed play: the table is emptied and the clock
    // stilled, by the switch or by a round given up for another level.
    void aWayOfPlayingChosenClearsTheTable_data()
    {
        QTest::addColumn<bool>("inRound");  // a timed round at level 3 is on, else a warm-up game
        QTest::addColumn<bool>("byLevel");  // level 4 pressed, else the switch
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("round");    // B_Round and B_Game afterwards
        QTest::newRow("warm-up, a round given up") << true << false << "Rozgrzewka" << false;
        QTest::newRow("timed play, from a warm-up game") << false << false << "Gra na czas" << false;
        QTest::newRow("timed play, a round given up for another level") << true << true << "Gra na czas" << true;
    }
    void aWayOfPlayingChosenClearsTheTable()
    {
        QFETCH(bool, inRound);
        QFETCH(bool, byLevel);
        QFETCH(bool, round);
        ModelFixture f;
        if (inRound)
            f.startRound(2);
        else
            f.pressLevel(2);
        f.tick(90);
        f.chooseMode(GameModel::PointMode);
        const int wrong = f.wrongShelf();
        f.clickShelf(wrong);
        f.ps().Cnt_Sedno = 4;
        QVERIFY(!f.model.descriptionWords().isEmpty());
        const int cues = f.cues;
        GameChange change = byLevel ? f.pressLevel(3) : f.toggleWarmPlay();
        // What the front end is told before a new deal, if any: the table emptied.
        for (qsizetype at = 0; at < change.effects.size(); ++at)
            if (change.effects[at].kind == Kind::ShelvesPlayable) {
                change.effects.resize(at);
                break;
            }
        QTEST(textOf(change, Kind::Message), "text");
        QCOMPARE(valueOf(change, Kind::Clock), 0);
        QCOMPARE(valueOf(change, Kind::TableLaid), 0);
        QVERIFY(change.has(Kind::DescriptionCleared));
        QCOMPARE(f.cues, cues);
        QCOMPARE(f.ps().TCurT, 0.0L);
        QCOMPARE(f.ps().Cnt_Sedno, 0);
        // Warm-up ends the round; timed play leaves the flags to the level press.
        QCOMPARE(f.ps().B_Round, round);
        QCOMPARE(f.ps().B_Game, round);
        if (byLevel)
            return;
        QCOMPARE(f.ps().Correct_S, -1);
        QCOMPARE(f.model.CountVisibleShelves(), 0);
        QCOMPARE(f.model.look(wrong), ShelfLook::Plain);
        QVERIFY(f.model.descriptionWords().isEmpty() && f.model.descriptionPieces().isEmpty());
        QVERIFY(f.ps().Pause);
        f.tick(30);
        QCOMPARE(f.clockPosition(), 0);
    }

    // A number no level or shelf has changes nothing.
    void numbersOutsideTheirRangeDoNothing_data()
    {
        QTest::addColumn<int>("level");   // of the round being played
        QTest::addColumn<bool>("shelf");  // a shelf pointed at, else a level pressed
        QTest::addColumn<int>("number");
        QTest::newRow("level -1") << 1 << false << -1;
        QTest::newRow("level 4") << 1 << false << 4;
        QTest::newRow("shelf -1") << 1 << true << -1;
        QTest::newRow("shelf 12 of twelve") << 1 << true << 12;
        QTest::newRow("shelf 6 of six") << 0 << true << 6;
    }
    void numbersOutsideTheirRangeDoNothing()
    {
        QFETCH(int, level);
        QFETCH(bool, shelf);
        QFETCH(int, number);
        ModelFixture f;
        f.startRound(level);
        f.tick(10);
        f.chooseMode(GameModel::PointMode);
        const QString message = f.message();
        QVERIFY((shelf ? f.clickShelf(number) : f.pressLevel(number)).isEmpty());
        QVERIFY(f.asked.isEmpty());
        QCOMPARE(f.message(), message);
        QCOMPARE(f.lastCue, -1);
        QCOMPARE(f.clockPosition(), 10);
        QVERIFY(f.ps().B_Game);
        QVERIFY(!f.ps().Pause);
        QCOMPARE(f.model.look(0), ShelfLook::Plain);
    }

    void finishingAGameAfterTheRoundRanOut()
    {
        ModelFixture f;
        f.startRound(1);
        f.tick(200);
        f.winByPointing();
        f.pressLevel(1);
        f.tick(1000);
        QCOMPARE(f.message(), QStringLiteral("Upłynął czas! Koniec rundy"));
        QCOMPARE(f.lastCue, 2);
        QVERIFY(f.model.takesClicks());
        const auto best = f.ps().TBest;
        const auto most = f.ps().TGame;
        // The interrupted game goes on without a clock; a mistake costs nothing now.
        f.chooseMode(GameModel::PointMode);
        f.clickShelf(f.wrongShelf());
        QCOMPARE(f.clockPosition(), 0);
        f.tick(20);
        QCOMPARE(f.ps().TCurT, 0.0L);
        f.clickShelf(f.ps().Correct_S);
        QCOMPARE(f.message(), QStringLiteral("Brawo! Gra zakończona"));
        QCOMPARE(f.lastCue, 1);
        QCOMPARE(f.told, (QList<QStringList>{{kEndOfRound, QStringLiteral("Koniec rundy")}}));
        QCOMPARE(f.ps().Cnt_Sedno, 0);
        QCOMPARE(f.ps().TBest, best);
        QCOMPARE(f.ps().TGame, most);
    }
};

QTEST_GUILESS_MAIN(TestOutcomes)
#include "test_outcomes.moc"
