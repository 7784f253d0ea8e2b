// SPDX-License-Identifier: GPL-3.0-or-later
// Guards marking, on the game model alone: a click in the marking mode puts
// a mark on a shelf or takes it off and decides nothing; the delete button
// removes the marked shelves, winning when one is left and losing, with
// nothing removed, when the matching shelf is among them; the marks stay
// through a change of mode.

#include "model_fixture.h"

#include <QtTest>

using Kind = GameEffect::Kind;

class TestMarking : public QObject {
    Q_OBJECT

private slots:
    void aClickTogglesTheMarkAndDecidesNothing()
    {
        ModelFixture g;
        g.pressLevel(0);
        g.chooseMode(GameModel::MarkMode);
        const int wrong = g.wrongShelf(1);
        QCOMPARE(valueOf(g.clickShelf(wrong), Kind::ShelfMarked), 1);
        QVERIFY(g.model.marked(wrong));
        QCOMPARE(valueOf(g.clickShelf(wrong), Kind::ShelfMarked), 0);
        QVERIFY(!g.model.marked(wrong));
        g.clickShelf(g.ps().Correct_S);
        QVERIFY(g.model.marked(g.ps().Correct_S));
        QVERIFY(!g.model.decided());
        QCOMPARE(g.ps().Game.State, 0);
        QCOMPARE(g.model.CountVisibleShelves(), 6);
        QCOMPARE(g.model.message(), QString());
    }

    void deleteMarked_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("marks");  // 0 = the matching shelf, n = the n-th wrong one
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("message");
        const QString won = QStringLiteral("Brawo! Gra zakończona");
        QTest::newRow("level 1, nothing marked") << 0 << QList<int>{} << 6 << QString();
        QTest::newRow("level 4, nothing marked") << 3 << QList<int>{} << 12 << QString();
        QTest::newRow("level 1, two wrong ones") << 0 << QList<int>{1, 2} << 4 << QString();
        QTest::newRow("level 4, two wrong ones") << 3 << QList<int>{1, 2} << 10 << QString();
        QTest::newRow("level 4, the matching one among them") << 3 << QList<int>{1, 0} << 12 << "Pomyłka! Koniec gry";
        QTest::newRow("level 1, every wrong one") << 0 << QList<int>{1, 2, 3, 4, 5} << 1 << won;
        QTest::newRow("level 3, every wrong one") << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1 << won;
        QTest::newRow("level 4, every wrong one") << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1 << won;
    }
    void deleteMarked()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, marks);
        QFETCH(QString, message);
        ModelFixture g;
        g.pressLevel(level);
        g.chooseMode(GameModel::MarkMode);
        QList<int> shelves;
        for (int m : marks)
            shelves << (m == 0 ? g.ps().Correct_S : g.wrongShelf(m - 1));
        for (int shelf : shelves)
            g.clickShelf(shelf);
        g.pressDelete();
        QTEST(g.model.CountVisibleShelves(), "left");
        QCOMPARE(g.model.message(), message);
        QCOMPARE(g.model.decided(), !message.isEmpty());
        QVERIFY(g.model.onTable(g.ps().Correct_S));
        // The marks stay; the marked shelves are gone unless the game was lost.
        for (int shelf : shelves) {
            QVERIFY(g.model.marked(shelf));
            QCOMPARE(g.model.onTable(shelf), marks.contains(0));
        }
    }

    void marksSurviveAModeChange()
    {
        ModelFixture g;
        g.pressLevel(1);
        g.chooseMode(GameModel::MarkMode);
        g.clickShelf(g.wrongShelf(2));
        g.clickShelf(g.wrongShelf(4));
        g.chooseMode(GameModel::RemoveMode);
        QVERIFY(g.model.marked(g.wrongShelf(2)));
        g.pressDelete();
        QVERIFY(!g.model.onTable(g.wrongShelf(2)));
        QVERIFY(!g.model.onTable(g.wrongShelf(4)));
        QCOMPARE(g.model.CountVisibleShelves(), 10);
        // Removing still goes by click, and the last wrong shelf wins.
        for (int n = 0; n < 11; ++n)
            if (n != 2 && n != 4)
                g.clickShelf(g.wrongShelf(n));
        QCOMPARE(g.ps().Game.State, 1);
    }
};

QTEST_GUILESS_MAIN(TestMarking)
#include "test_marking.moc"
