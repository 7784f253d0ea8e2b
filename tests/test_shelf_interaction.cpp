// SPDX-License-Identifier: GPL-3.0-or-later
// Guards how the mouse reaches the game through the shelves: a left click
// on a shelf or on one of its items makes the mode's move on that shelf,
// no other button makes any, and the shelves of a finished game, greyed,
// keep every click away. The rules of the moves are the model's suites'.

#include "play_fixture.h"

#include <QtTest>

using Kind = GameEffect::Kind;

class TestShelfInteraction : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLeftButtonMakesAMove_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onItem");
        const std::pair<const char*, Qt::MouseButton> buttons[] = {
            {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
        for (int level : {0, 2})
            for (int mode = 0; mode < 3; ++mode)
                for (const auto& [name, button] : buttons)
                    for (bool onItem : {false, true})
                        QTest::addRow("level %d, mode %d, %s on %s", level + 1, mode, name, onItem ? "item" : "shelf")
                            << level << mode << int(button) << onItem;
    }
    void onlyTheLeftButtonMakesAMove()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(int, button);
        QFETCH(bool, onItem);
        PlayFixture f;
        f.pressLevel(level);
        f.chooseMode(mode);
        QList<GameEffect> shown;
        QObject::connect(f.form.get(), &T_Form::changeShown,
                         [&shown](const GameChange& change) { shown += change.effects; });
        const auto click = [&](int shelf) {
            if (onItem)
                f.clickItem(shelf, 1, Qt::MouseButton(button));
            else
                f.clickShelf(shelf, Qt::MouseButton(button));
        };
        const int wrong = f.wrongShelf();
        click(wrong);
        if (button != Qt::LeftButton) {
            // Not on the matching shelf either.
            click(f.ps().Correct_S);
            QVERIFY(shown.isEmpty());
            return;
        }
        // The mode's move on the shelf clicked: removed, pointed at or marked.
        const Kind made[] = {Kind::ShelfLeft, Kind::ShelfLookChanged, Kind::ShelfMarked};
        QVERIFY(!shown.isEmpty());
        bool onThatShelf = false;
        for (const GameEffect& effect : shown)
            onThatShelf |= effect.kind == made[mode] && effect.shelf == wrong;
        QVERIFY(onThatShelf);
    }

    void aFinishedGameTakesNoClicks_data()
    {
        QTest::addColumn<bool>("won");
        QTest::newRow("won") << true;
        QTest::newRow("lost") << false;
    }
    void aFinishedGameTakesNoClicks()
    {
        QFETCH(bool, won);
        PlayFixture f;
        f.pressLevel(0);
        f.chooseMode(won ? 1 : 0);
        f.clickShelf(f.ps().Correct_S);
        QVERIFY(!f.panel(QStringLiteral("p_Fr_06"))->isEnabled());
        int changes = 0;
        QObject::connect(f.form.get(), &T_Form::changeShown, [&changes](const GameChange&) { ++changes; });
        // Every mode, shelves and items, and the delete button: nothing changes.
        for (int mode = 0; mode < 3; ++mode) {
            f.chooseMode(mode);
            changes = 0;
            for (int i = 0; i < 6; ++i) {
                f.clickShelf(i);
                f.clickItem(i, 1);
            }
            f.pressDelete();
            // Called directly, the handlers keep the same rule.
            f.form->p_Nr_MouseDown(f.shelf(f.wrongShelf()), Qt::LeftButton, {}, 1, 1);
            f.form->sb_DeleteClick();
            QCOMPARE(changes, 0);
        }
        QCOMPARE(f.shownShelves(), 6);
    }
};

QTEST_MAIN(TestShelfInteraction)
#include "test_shelf_interaction.moc"
