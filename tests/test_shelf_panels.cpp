// SPDX-License-Identifier: GPL-3.0-or-later
// Guards what the window shows of the game: each effect of a move on the
// control it changes, the neutral look a laid table gives back, which frame
// an emptied table hides, the mode's cursor on the shelves only, and
// counting the shelves on the table whatever their rows show.

#include "app/cursors.h"
#include "play_fixture.h"

#include <QButtonGroup>
#include <QtTest>

using Kind = GameEffect::Kind;

namespace {

const QColor kNeutral(0x80, 0x40, 0x40);

bool sameCursor(const QCursor& a, const QCursor& b)
{
    if (a.shape() != b.shape() || a.hotSpot() != b.hotSpot())
        return false;
    return a.shape() != Qt::BitmapCursor || a.pixmap().toImage() == b.pixmap().toImage();
}

QStringList shelfNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << (count == 6 ? QStringLiteral("p_No_%1").arg(i)
                             : QStringLiteral("P_Nr_%1").arg(QString::number(i, 16).toUpper()));
    return names;
}

// A row's control by its name; "matching" and "wrong" are shelves of the
// game on the table, no name the window itself.
QWidget* controlNamed(PlayFixture& f, const QString& name)
{
    if (name == u"matching")
        return f.shelf(f.ps().Correct_S);
    if (name == u"wrong")
        return f.shelf(f.wrongShelf());
    return name.isEmpty() ? f.form.get() : f.form->control(name);
}

// One step of a pupil's, by its word: "level1" … "level4" a level button,
// "mode0" … "mode2" a mode button, "remove", "point" and "mark" a click on
// the first wrong shelf in that mode, "win" and "lose" the matching shelf
// pointed at or removed, "switch" the warm-up/timed switch, "tick" a tick
// of the round clock, "timeup" ticks to the round's end, "reveal" and
// "hide" the presenter's press and release on the badge, "no" every
// question answered No from then on, "spoil" the control painting its
// parent's colours, or a button up.
void step(PlayFixture& f, const QString& word, QWidget* control)
{
    const int digit = word.back().digitValue();
    if (word.startsWith(u"level")) {
        f.pressLevel(digit - 1);
    } else if (word.startsWith(u"mode")) {
        f.chooseMode(digit);
    } else if (word == u"remove" || word == u"point" || word == u"mark") {
        f.chooseMode(word == u"remove" ? 0 : word == u"point" ? 1 : 2);
        f.clickShelf(f.wrongShelf());
    } else if (word == u"win") {
        f.winByPointing();
    } else if (word == u"lose") {
        f.chooseMode(0);
        f.clickShelf(f.ps().Correct_S);
    } else if (word == u"switch") {
        f.toggleWarmPlay();
    } else if (word == u"tick" || word == u"timeup") {
        do
            f.tick();
        while (word == u"timeup" && f.ps().B_Round);
    } else if (word == u"reveal" || word == u"hide") {
        QFile marker(f.dir.path() + QStringLiteral("/Work/A.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        QWidget* badge = f.form->control(QStringLiteral("i_Projekt_0"));
        if (word == u"reveal")
            QTest::mousePress(badge, Qt::LeftButton);
        else
            QTest::mouseRelease(badge, Qt::LeftButton, Qt::ControlModifier);
    } else if (word == u"no") {
        f.boxes.answer = false;
    } else if (word == u"spoil") {
        if (auto* button = qobject_cast<FlatButton*>(control)) {
            // Up, though its group keeps one button down.
            button->group()->setExclusive(false);
            button->setDownState(false);
            button->group()->setExclusive(true);
        } else {
            static_cast<Panel*>(control)->setParentColor(true);
            static_cast<Panel*>(control)->setParentBackground(true);
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("no step ") + word));
    }
}

// How a control shows what it shows, by the aspect's name: one of its Qt
// properties ("enabled", "checked", "value", "maximum"), or as below.
QVariant shown(PlayFixture& f, QWidget* control, const QString& aspect)
{
    const auto* panel = qobject_cast<Panel*>(control);
    if (aspect == u"shown")
        return !control->isHidden();
    if (aspect == u"colour")  // its own, none while it paints its parent's
        return panel->parentColor() || panel->parentBackground() ? QVariant() : QVariant(panel->color());
    if (aspect == u"caption")
        return panel->caption();
    if (aspect == u"cursor") {  // the mode whose cursor it shows
        for (int mode = 0; mode < 3; ++mode)
            if (sameCursor(control->cursor(), registeredCursor(150 + mode)))
                return mode;
        return -1;
    }
    if (aspect == u"plain tiles") {  // its tiles showing their item unwashed
        const int shelf = f.form->shelfOfPanel(control);
        const QStringList codes = f.form->model().shelfCodes(shelf);
        int plain = 0;
        for (int k = 0; k < codes.size(); ++k) {
            const QImage& tile = f.item(shelf, k)->picture();
            const QRgb centre = tile.isNull() ? 0 : tile.pixel(tile.width() / 2, tile.height() / 2) | 0xFF000000;
            plain += centre == TestContent::pictureColour(codes[k].toInt()).rgb() ? 1 : 0;
        }
        return plain;
    }
    if (aspect == u"lines")
        return int(static_cast<LineStore*>(control)->lines().size());
    if (aspect == u"words")
        return !static_cast<DescriptionView*>(control)->plainText().isEmpty();
    if (aspect == u"pictures")
        return static_cast<DescriptionView*>(control)->pictureCount() > 0;
    if (aspect == u"tag base")
        return f.form->T_Level;
    if (aspect == u"cue")
        return f.form->lastCue();
    if (aspect == u"box")
        return f.boxes.boxes.isEmpty() ? QString() : f.boxes.boxes.last().caption;
    return control->property(aspect.toLatin1().constData());
}

}  // namespace

class TestShelfPanels : public QObject {
    Q_OBJECT

private slots:
    // Each kind of effect the window shows, the control it changes and how.
    void effectShowsOnItsControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("steps");    // from a fresh window; the last step makes the effect
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QVariant>("shows");
        const auto row = [](const char* name, Kind kind, const char* steps, const char* control, const char* aspect,
                            const QVariant& shows) {
            QTest::newRow(name) << int(kind) << QString::fromLatin1(steps) << QString::fromLatin1(control)
                                << QString::fromLatin1(aspect) << shows;
        };
        const auto text = [](const char* utf8) { return QVariant(QString::fromUtf8(utf8)); };
        row("playable: the frame enabled", Kind::ShelvesPlayable, "level3 win level3", "p_Fr_12", "enabled", true);
        row("decided: the frame greyed", Kind::GameDecided, "level3 win", "p_Fr_12", "enabled", false);
        row("table of level 1: its frame shown", Kind::TableForLevel, "level3 level1", "p_Fr_06", "shown", true);
        row("table of level 1: the other hidden", Kind::TableForLevel, "level3 level1", "p_Fr_12", "shown", false);
        row("table of level 1: its tag base", Kind::TableForLevel, "level3 level1", "", "tag base", 100);
        row("table of level 4: its tag base", Kind::TableForLevel, "level1 level4", "", "tag base", 200);
        row("table laid: every shelf neutral", Kind::TableLaid, "level3 point level3", "wrong", "colour", kNeutral);
        row("table emptied: the shelves hidden", Kind::TableLaid, "level3 switch", "wrong", "shown", false);
        row("dealt: the shelf's tiles", Kind::ShelfDealt, "level3", "P_Nr_3", "plain tiles", 4);
        row("left: the shelf hidden", Kind::ShelfLeft, "level3 remove", "wrong", "shown", false);
        row("marked: the tiles washed", Kind::ShelfMarked, "level3 mark", "wrong", "plain tiles", 0);
        row("unmarked: the wash gone", Kind::ShelfMarked, "level3 mark mark", "wrong", "plain tiles", 4);
        row("look mistaken: pink, its own", Kind::ShelfLookChanged, "level3 spoil point", "wrong", "colour",
            QColor(0xFF, 0xC0, 0xCB));
        row("look won: green", Kind::ShelfLookChanged, "level3 win", "matching", "colour", QColor(0x00, 0xFF, 0x00));
        row("look lost: red", Kind::ShelfLookChanged, "level3 lose", "matching", "colour", QColor(0xFF, 0x00, 0x00));
        row("look revealed: yellow", Kind::ShelfLookChanged, "level3 reveal", "matching", "colour",
            QColor(0xFF, 0xFF, 0x00));
        row("look plain again: neutral", Kind::ShelfLookChanged, "level3 reveal hide", "matching", "colour", kNeutral);
        row("mode: its button down", Kind::ModeInForce, "level3 mode1 spoil level3", "sb_Mode_1", "checked", true);
        row("mode: its cursor on the shelves", Kind::ModeInForce, "level3 mode2", "wrong", "cursor", 2);
        row("items read: the list stored", Kind::ItemsRead, "level3", "lb_Base", "lines", 8);
        row("description in words", Kind::DescriptionComposed, "level3", "rve_Text", "words", true);
        row("description in pictures", Kind::DescriptionComposed, "level1", "rve_Text", "pictures", true);
        row("description cleared", Kind::DescriptionCleared, "level3 switch", "rve_Text", "words", false);
        row("message: on its bar", Kind::Message, "level3 point", "p_Komunikat", "caption",
            text("Pomyłka! Graj dalej"));
        row("clock: the bar's value", Kind::Clock, "switch level3 tick", "pb_Note", "value", 1);
        row("round length: the bar's end", Kind::RoundLength, "level3", "pb_Note", "maximum", 1200);
        row("timed play kept: the switch down", Kind::WayOfPlaying, "switch level3 no switch", "tb_Warm_Play", "checked",
            true);
        row("timed play: the warm-up panel hidden", Kind::WayOfPlaying, "switch", "p_Warm", "shown", false);
        row("warm-up: the timed-play panel hidden", Kind::WayOfPlaying, "switch switch", "p_Play", "shown", false);
        row("level kept: its button down", Kind::LevelKept, "switch level3 no level4", "sb_Level_2", "checked", true);
        row("results: the round's games", Kind::ResultsChanged, "switch level3 tick win", "p_3_G", "caption",
            text("1"));
        row("results: the best time", Kind::ResultsChanged, "switch level3 tick win", "p_3_T", "caption",
            text("0,1 s"));
        row("cue: the mistake's sound", Kind::PlayCue, "level3 point", "", "cue", 0);
        row("notice: its box", Kind::Notice, "switch level3 timeup win", "", "box", text("Koniec rundy"));
    }
    void effectShowsOnItsControl()
    {
        QFETCH(int, kind);
        QFETCH(QString, steps);
        QFETCH(QString, control);
        QFETCH(QString, aspect);
        PlayFixture f;
        bool made = false;
        const QStringList words = steps.split(QLatin1Char(' '));
        QWidget* target = nullptr;
        for (int i = 0; i < words.size(); ++i) {
            target = controlNamed(f, control);  // a shelf only once a game is on the table
            if (i == words.size() - 1) {
                QVERIFY2(target, qPrintable(control));
                QObject::connect(f.form.get(), &T_Form::changeShown,
                                 [&](const GameChange& change) { made |= change.has(Kind(kind)); });
            }
            step(f, words[i], target);
        }
        QVERIFY2(made, "the last step makes the effect");
        QTEST(shown(f, target, aspect), "shows");
    }

    void aLaidTableGivesBackTheNeutralLook_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shelves");
        QTest::addColumn<int>("width");
        QTest::newRow("level 1") << 0 << 6 << 250;
        QTest::newRow("level 2") << 1 << 12 << 200;
        QTest::newRow("level 4") << 3 << 12 << 200;
    }
    void aLaidTableGivesBackTheNeutralLook()
    {
        QFETCH(int, level);
        QFETCH(int, shelves);
        QFETCH(int, width);
        PlayFixture f;
        f.pressLevel(level);
        const QStringList names = shelfNames(shelves);
        // Spoil every shelf the ways the game and the presenter do.
        for (const QString& name : names) {
            Panel* shelf = f.panel(name);
            shelf->setColor(Qt::yellow);
            shelf->setParentColor(true);
            shelf->setParentBackground(true);
            shelf->setEnabled(false);
            shelf->resize(77, shelf->height());
            shelf->hide();
        }
        f.pressLevel(level);  // a new game, on a table laid anew
        for (const QString& name : names) {
            Panel* shelf = f.panel(name);
            QVERIFY2(!shelf->isHidden(), qPrintable(name));
            QVERIFY(shelf->isEnabled());
            QCOMPARE(shelf->color(), kNeutral);
            QVERIFY(!shelf->parentColor());
            QVERIFY(!shelf->parentBackground());
            QCOMPARE(shelf->width(), width);
        }
    }

    void anEmptiedTableHidesOnlyTheCurrentFrame()
    {
        PlayFixture f;
        f.pressLevel(1);  // twelve shelves shown
        f.pressLevel(0);  // warm-up: the six-shelf frame becomes current
        f.toggleWarmPlay();
        for (const QString& name : shelfNames(6))
            QVERIFY2(f.panel(name)->isHidden(), qPrintable(name));
        QVERIFY(f.panel(QStringLiteral("p_V1"))->isHidden());
        QVERIFY(f.panel(QStringLiteral("p_V2"))->isHidden());
        // The other frame's shelves keep their own visibility.
        for (const QString& name : shelfNames(12))
            QVERIFY2(!f.panel(name)->isHidden(), qPrintable(name));
        QVERIFY(!f.panel(QStringLiteral("p_W1"))->isHidden());
    }

    void beforeAnyLevelTheTwelveShelfFrameIsCurrent()
    {
        PlayFixture f;
        QCOMPARE(f.ps().N_Level, -1);
        Panel* large = f.panel(QStringLiteral("p_No_0"));
        large->show();
        large->resize(111, large->height());
        Panel* narrow = f.panel(QStringLiteral("P_Nr_B"));
        narrow->resize(77, narrow->height());
        f.toggleWarmPlay();  // timed play: the table emptied
        for (const QString& name : shelfNames(12))
            QVERIFY2(f.panel(name)->isHidden(), qPrintable(name));
        QCOMPARE(narrow->width(), 200);
        // The six-shelf frame is not touched.
        QVERIFY(!large->isHidden());
        QCOMPARE(large->width(), 111);
    }

    void countIgnoresTheRows()
    {
        PlayFixture f;
        f.pressLevel(0);
        for (int n = 0; n < 4; ++n)
            f.form->chooseShelf(f.wrongShelf(n));
        QCOMPARE(f.form->CountVisibleShelves(), 2);
        f.panel(QStringLiteral("p_V1"))->hide();
        f.panel(QStringLiteral("p_V2"))->hide();
        QCOMPARE(f.form->CountVisibleShelves(), 2);
    }

    void cursorFollowsTheMode_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::newRow("level 1, remove") << 0 << 0;
        QTest::newRow("level 1, point") << 0 << 1;
        QTest::newRow("level 3, mark") << 2 << 2;
        QTest::newRow("level 3, point") << 2 << 1;
    }
    void cursorFollowsTheMode()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        PlayFixture f;
        QVERIFY(!sameCursor(registeredCursor(150), registeredCursor(151 + (mode == 2 ? 1 : 0))));
        f.pressLevel(level);
        for (int i = 0; i < f.ps().N_Self; ++i)
            QVERIFY(sameCursor(f.shelf(i)->cursor(), registeredCursor(150)));
        // Changed in the middle of the game, the cursor changes at once.
        f.chooseMode(mode);
        for (int i = 0; i < f.ps().N_Self; ++i) {
            QVERIFY(sameCursor(f.shelf(i)->cursor(), registeredCursor(150 + mode)));
            QVERIFY2(!f.item(i, 0)->testAttribute(Qt::WA_SetCursor), "item images keep the default cursor");
        }
    }
};

QTEST_MAIN(TestShelfPanels)
#include "test_shelf_panels.moc"
