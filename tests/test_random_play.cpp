// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil playing at random: thousands of presses, clicks, clock ticks and
// answers from one fixed seed, with the play state's invariants checked after
// every single action. Any Qt warning and any error box is a failure.
// TREFOLIA_RANDOM_PLAY_ACTIONS sets how many actions (sanitized builds run
// fewer), TREFOLIA_RANDOM_PLAY_SEED replays another seed.
#include "play_fixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <random>

namespace {

// Unset or unparsable variables fall back, and so do zero and negative values:
// TREFOLIA_RANDOM_PLAY_ACTIONS=0 still runs 20000 actions.
int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Every draw the pupil makes comes from this one generator, including the answers and ticks drawn
// while a box is open. So a seed replays the same walk only while the game opens the same boxes in
// the same order.
class RandomPupil {
public:
    // The box callback captures this, so the pupil must outlive every box the fixture opens while
    // the callback is set.
    RandomPupil(PlayFixture& game, std::uint32_t seed) : game(game), rng(seed)
    {
        // Questions are answered Yes or No at random; now and then the
        // clock ticks on while a box waits, as it does under a real one.
        game.boxes.whileOpen = [this](const Dialogs::Box&) {
            this->game.boxes.answer = chance(2);
            // One box in four lets 1 to 5 ticks pass before it is answered.
            if (chance(4))
                this->game.tick(pick(5) + 1);
        };
    }

    // One random action; returns what it did, for the failure message.
    QString act()
    {
        // The weights are out of 48 rolls: 4 level presses, 4 mode buttons, 3 deletes and 1 each
        // for warm/play, sound, help and results. Then 10 panel clicks, 10 item clicks, 12 short
        // tick runs and 1 long one.
        const int roll = pick(48);
        if (roll < 4) {
            const int level = pick(4);
            QTest::mouseClick(game.levelButton(level), Qt::LeftButton);
            return QStringLiteral("level %1").arg(level);
        }
        if (roll < 8) {
            const int mode = pick(3);
            QTest::mouseClick(game.button(QStringLiteral("sb_Mode_%1").arg(mode)), Qt::LeftButton);
            return QStringLiteral("mode %1").arg(mode);
        }
        if (roll < 11) {
            QTest::mouseClick(game.button(QStringLiteral("sb_Delete")), Qt::LeftButton);
            return QStringLiteral("delete");
        }
        if (roll < 12) {
            QTest::mouseClick(game.button(QStringLiteral("tb_Warm_Play")), Qt::LeftButton);
            return QStringLiteral("warm/play");
        }
        if (roll < 13) {
            const QString name = chance(2) ? QStringLiteral("tb_Sound_1") : QStringLiteral("tb_Sound_2");
            return clickIfShown(game.button(name), name);
        }
        if (roll < 14) {
            const QString name = QStringLiteral("tb_Help_%1").arg(pick(2));
            return clickIfShown(game.button(name), name);
        }
        if (roll < 15)
            return toggleResults();
        if (roll < 25)
            return clickShelf(false);
        if (roll < 35)
            return clickShelf(true);
        if (roll < 47) {
            const int ticks = pick(30) + 1;
            game.tick(ticks);
            return QStringLiteral("%1 ticks").arg(ticks);
        }
        // Only roll 47 reaches here, so a long run is about one action in 48.
        const int ticks = pick(1300) + 1;   // long enough to run a round out
        game.tick(ticks);
        return QStringLiteral("%1 ticks").arg(ticks);
    }

private:
    // pick returns 0 to n-1 uniformly and needs n of at least 1; chance(3) is true about one time
    // in three.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }

    // A pupil only reaches what is on screen: the help overlay covers the
    // rest, and a hidden control cannot be clicked.
    QString clickIfShown(QWidget* target, const QString& what, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers keys = {})
    {
        auto* help = game.panel(QStringLiteral("_Help"));
        // A visible help overlay swallows the click, as it does on screen. Anything outside it
        // gets a click on the overlay's corner instead of the target.
        if (help->isVisible() && target != help && !help->isAncestorOf(target)) {
            QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(5, 5));
            return QStringLiteral("help overlay instead of %1").arg(what);
        }
        if (!target->isVisible())
            return QStringLiteral("%1 (hidden, not clicked)").arg(what);
        // The click lands two pixels in from the bottom-right corner, not at the default centre.
        QTest::mouseClick(target, button, keys, QPoint(target->width() - 2, target->height() - 2));
        return what;
    }

    QString toggleResults()
    {
        // There are 14 names to pick from: p_Play, p_R1 to p_R5, and p_L11, p_L12 through p_L41,
        // p_L42.
        QStringList names{QStringLiteral("p_Play")};
        for (int n = 1; n <= 5; ++n)
            names << QStringLiteral("p_R%1").arg(n);
        for (int n = 1; n <= 4; ++n)
            names << QStringLiteral("p_L%1").arg(n) + u'1' << QStringLiteral("p_L%1").arg(n) + u'2';
        const QString name = names.at(pick(int(names.size())));
        return clickIfShown(game.panel(name), name);
    }

    QString clickShelf(bool onItem)
    {
        // N_Level of 0 or -1 uses the six-shelf layout with three slots; levels 1 to 3 use twelve
        // shelves with four slots.
        const bool small = game.ps().N_Level <= 0;
        const int shelf = pick(small ? 6 : 12);
        const int slot = pick(small ? 3 : 4);
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[pick(3)];
        // Right and middle buttons and Ctrl are mixed in, so clicks the game may not expect are
        // exercised too.
        const Qt::KeyboardModifiers keys = chance(3) ? Qt::ControlModifier : Qt::NoModifier;
        const QString what = QStringLiteral("%1 %2 of shelf %3 (button %4%5)")
                                 .arg(onItem ? QStringLiteral("item") : QStringLiteral("panel"))
                                 .arg(slot)
                                 .arg(shelf)
                                 .arg(int(button))
                                 .arg(keys ? QStringLiteral(", Ctrl") : QString());
        // The cast gives both arms of the conditional the same type.
        QWidget* target = onItem ? static_cast<QWidget*>(game.item(shelf, slot)) : game.shelf(shelf);
        return clickIfShown(target, what, button, keys);
    }

    PlayFixture& game;
    std::mt19937 rng;
};

// What must hold after every action; empty when all does.
class Invariants {
public:
    // Results are recorded at construction, so the first check compares against the starting bests
    // and counts.
    explicit Invariants(PlayFixture& game) : game(game), lastGames(game.ps().TGame), lastBest(game.ps().TBest) {}

    QString violation()
    {
        const PlayState& ps = game.ps();
        // The allowed range is -1 to 3, where -1 has no frame tag.
        if (ps.N_Level < -1 || ps.N_Level > 3)
            return QStringLiteral("N_Level %1").arg(ps.N_Level);
        // For example, N_Level -1 expects T_Level 0, level 0 expects 100, and level 2 expects 200.
        const int tagBase = ps.N_Level < 0 ? 0 : ps.N_Level == 0 ? 100 : 200;
        if (game.form->T_Level != tagBase)
            return QStringLiteral("T_Level %1 at N_Level %2").arg(game.form->T_Level).arg(ps.N_Level);
        // -1 is allowed when no shelf is the matching one; any other value must index a shelf
        // below N_Self.
        if (ps.Correct_S != -1 && (ps.Correct_S < 0 || ps.Correct_S >= ps.N_Self))
            return QStringLiteral("Correct_S %1 of %2 shelves").arg(ps.Correct_S).arg(ps.N_Self);
        // Results only move one way: a level's most games never falls and its best time never
        // rises. Only the first four slots are checked.
        for (size_t level = 0; level < 4; ++level) {
            if (ps.TGame[level] < lastGames[level])
                return QStringLiteral("TGame[%1] fell from %2 to %3").arg(level).arg(lastGames[level]).arg(ps.TGame[level]);
            if (ps.TBest[level] > lastBest[level])
                return QStringLiteral("TBest[%1] rose from %2 to %3")
                    .arg(level)
                    .arg(double(lastBest[level]))
                    .arg(double(ps.TBest[level]));
        }
        // Each call updates the baseline, so the checks compare against the previous call. They
        // catch a change in a single action only when violation runs after every action.
        lastGames = ps.TGame;
        lastBest = ps.TBest;

        // At most one frame shows. Level 0 needs the six-shelf frame and levels 1 to 3 the
        // twelve-shelf one; with no level, either or neither may show.
        const bool small = !game.panel(QStringLiteral("p_Fr_06"))->isHidden();
        const bool large = !game.panel(QStringLiteral("p_Fr_12"))->isHidden();
        if (small && large)
            return QStringLiteral("both shelf frames shown");
        if (ps.N_Level >= 0 && (ps.N_Level == 0 ? !small : !large))
            return QStringLiteral("the frame of level %1 is not shown").arg(ps.N_Level);

        const QProgressBar* clock = game.clock();
        if (clock->value() < clock->minimum() || clock->value() > clock->maximum())
            return QStringLiteral("pb_Note at %1 outside %2..%3").arg(clock->value()).arg(clock->minimum()).arg(clock->maximum());
        if (ps.B_Game && !ps.B_Round)
            return QStringLiteral("a timed game outside a round");
        if (ps.Rozgrzewka && (ps.B_Game || ps.B_Round))
            return QStringLiteral("a timed game or round during warm-up");
        // Both sound buttons must be pressed down together or both be up.
        if (game.button(QStringLiteral("tb_Sound_1"))->isDownState()
            != game.button(QStringLiteral("tb_Sound_2"))->isDownState())
            return QStringLiteral("the two sound buttons disagree");
        // Only boxes opened since the loop last cleared the list are seen here.
        for (const Dialogs::Box& box : game.boxes.boxes)
            if (box.kind == Dialogs::Box::Error)
                return QStringLiteral("error box: %1").arg(box.text);
        return {};
    }

private:
    PlayFixture& game;
    std::array<std::int32_t, 5> lastGames;
    std::array<long double, 5> lastBest;
};

}  // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT
private slots:
    void invariantsHoldThroughRandomPlay();
};

void TestRandomPlay::invariantsHoldThroughRandomPlay()
{
    // Every warning fails, except the sound backend's report that the
    // machine has no audio device: that is the test machine, not the game.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!PulseAudioService: pa_context_connect\\(\\) failed$|No audio device detected$)")));
    const int actions = fromEnvironment("TREFOLIA_RANDOM_PLAY_ACTIONS", 20000);
    // Since fromEnvironment rejects zero and negatives, the seed lies between 1 and INT_MAX.
    const auto seed = std::uint32_t(fromEnvironment("TREFOLIA_RANDOM_PLAY_SEED", 20250611));
    qInfo("random play: seed %u, %d actions", seed, actions);

    // The same seed drives both the fixture and the pupil.
    PlayFixture game(seed);
    RandomPupil pupil(game, seed);
    Invariants invariants(game);
    // The invariants must already hold before the first action.
    QCOMPARE(invariants.violation(), QString());

    QElapsedTimer clock;
    clock.start();
    int levelsDealt = 0;
    QSet<int> outcomes;
    for (int step = 1; step <= actions; ++step) {
        const QString action = pupil.act();
        const QString broken = invariants.violation();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after action %1 (%2): %3").arg(step).arg(action, broken)));
        // This counts level presses, not games actually dealt: a press answered No still counts.
        levelsDealt += action.startsWith(QLatin1String("level")) ? 1 : 0;
        // Per the outcome tests, 1 is a won game and -2 a lost one.
        outcomes.insert(game.ps().Game.State);
        // Clearing the list means an error box is blamed only on the action that opened it.
        game.boxes.boxes.clear();
    }
    // The walk reached real play: games were dealt, won and lost.
    QVERIFY(levelsDealt > 0);
    // Short runs such as sanitized builds may never win and lose a game, so this check needs at
    // least 1000 actions.
    if (actions >= 1000)
        QVERIFY2(outcomes.contains(1) && outcomes.contains(-2), "no game was both won and lost");
    qInfo("random play: %d actions in %lld ms", actions, clock.elapsed());
}

QTEST_MAIN(TestRandomPlay)
#include "test_random_play.moc"
