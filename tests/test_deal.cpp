// SPDX-License-Identifier: GPL-3.0-or-later
// The deal's draws: phrase, items, matching shelf and the other shelves'
// orders, replayed from seeds, from scripted random numbers and from the game
// model's own deals.
#include "content/game_error.h"
#include "model_fixture.h"
#include "puzzle/arrangements.h"
#include "puzzle/deal.h"
#include "puzzle/phrase_meaning.h"
#include "puzzle/phrase_tables.h"
#include "support/test_units.h"

#include <QSet>
#include <algorithm>
#include <QTest>
#include <random>

namespace {

struct LevelDeal {
    int itemCount;
    int shelfCount;
};
LevelDeal dealOf(int level) { return level == 0 ? LevelDeal{3, 6} : LevelDeal{4, 12}; }

QString codes(int count, int first = 0)
{
    QString fruct;
    for (int i = 0; i < count; ++i)
        fruct += QStringLiteral("%1").arg(first + i * 7, 5, 10, QLatin1Char('0'));
    return fruct;
}

// An order written as the items' numbers, slot 0 first: "4312".
QString order(const char* numbers)
{
    QString written;
    for (const char* c = numbers; *c; ++c)
        written += QChar(char16_t(*c - '0'));
    return written;
}

// The one other order a phrase fits, worked out from its words, where
// "pomiędzy" may be read as anywhere between; no phrase fits another order
// where it means right between, and none through "na prawo/lewo od" read
// either way. Level 3 (items A B C D):
//   "A leży obok B. C leży pomiędzy B i D. B leży na prawo od A." (and its
//   "A leży na lewo od B" sibling) fits D C A B: C stands between D and B.
//   "C leży obok D. B leży pomiędzy A i C. D leży na prawo od C." (and its
//   "C leży na lewo od D" sibling) fits C D B A: B stands between C and A.
QString secondOrder(int level, int phrase)
{
    if (level != 2 || phrase > 3)
        return {};
    return order(phrase < 2 ? "4312" : "3421");
}

// The deal the game model makes on a press of the level, read back from
// the play state as the orders of the matching shelf's items.
DealPlan modelDeal(ModelFixture& game, int level)
{
    game.pressLevel(level);
    const PlayState& ps = game.ps();
    DealPlan plan;
    plan.phrase = ps.Nr_Frazy;
    plan.correctShelf = ps.Correct_S;
    plan.items = ps.T_Pic_Self[size_t(ps.Correct_S)].Pict;
    const QStringList items = unitsOf(plan.items, 5);
    for (int i = 0; i < ps.N_Self; ++i) {
        QString shelf;
        for (const QString& code : unitsOf(ps.T_Pic_Self[size_t(i)].Pict, 5))
            shelf += QChar(char16_t(items.indexOf(code) + 1));
        plan.shelves << shelf;
    }
    return plan;
}

// Answers with the scripted values in turn (0 once they run out) and
// records every n it was asked for.
struct ScriptedRandom {
    QList<int> answers;
    QList<int> asked;
    RandomSource source()
    {
        return [this](int n) {
            asked.append(n);
            return answers.isEmpty() ? 0 : answers.takeFirst();
        };
    }
};

}  // namespace

class TestDeal : public QObject {
    Q_OBJECT
private slots:
    void seededDeals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("byModel");  // the game model's own deal, on its own content
        for (int level = 0; level < 4; ++level)
            QTest::addRow("level %d", level + 1) << level << false;
        QTest::newRow("level 3, dealt by the game model") << 2 << true;
    }
    void seededDeals()
    {
        QFETCH(int, level);
        QFETCH(bool, byModel);
        const auto [items, shelves] = dealOf(level);
        ModelFixture game;
        const QString fruct = byModel ? (game.pressLevel(level), game.ps().S_Fruct) : codes(16);
        const QString pool = arrangementPool(items);
        const QString identity = identityArrangement(items);
        std::mt19937 engine(4711u + unsigned(level));
        const RandomSource random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); };
        QSet<int> correctSeen;
        QSet<int> phrasesSeen;
        const auto fits = [level](int phrase, const QString& order) {
            return PhraseMeaning::fitsAnyReading(level, phrase, order);
        };
        for (int deal = 0; deal < 1000; ++deal) {
            const DealPlan plan = byModel ? modelDeal(game, level)
                                          : planDeal(PhraseTables::phraseCount(level), items, shelves, fruct, pool,
                                                     random, fits);
            QVERIFY(plan.phrase >= 0 && plan.phrase < PhraseTables::phraseCount(level));
            phrasesSeen.insert(plan.phrase);
            correctSeen.insert(plan.correctShelf);

            // Items: distinct lines of the list.
            const QStringList chosen = unitsOf(plan.items, 5);
            QCOMPARE(chosen.size(), items);
            QCOMPARE(QSet<QString>(chosen.begin(), chosen.end()).size(), items);
            for (const QString& code : chosen)
                QVERIFY(firstLineOfCode(fruct, code) >= 0);

            // Shelves: distinct orders, the identity once and at the matching shelf.
            QCOMPARE(plan.shelves.size(), shelves);
            QCOMPARE(QSet<QString>(plan.shelves.begin(), plan.shelves.end()).size(), shelves);
            QCOMPARE(plan.shelves.indexOf(identity), plan.correctShelf);
            QCOMPARE(plan.shelves.lastIndexOf(identity), plan.correctShelf);
            for (const QString& order : plan.shelves)
                QVERIFY(order == identity || unitsOf(pool, items).contains(order));
            // A fair puzzle: no other shelf fits the description, however
            // "pomiędzy" and "na prawo od" are read.
            for (const QString& order : plan.shelves)
                QCOMPARE(fits(plan.phrase, order), order == identity);
            const QString second = secondOrder(level, plan.phrase);
            QVERIFY2(second.isEmpty() || !plan.shelves.contains(second), "a shelf fits the description too");

            // The matching shelf's slots name the chosen items in drawing order,
            // and TElement finds their lines.
            QCOMPARE(shelfPictures(plan.items, plan.shelves[plan.correctShelf]), plan.items);
            std::array<std::int32_t, 5> element{-7, -7, -7, -7, -7};
            assignElements(element, plan.items, plan.shelves[plan.correctShelf], fruct);
            for (int k = 0; k < items; ++k)
                QCOMPARE(fruct.mid(element[size_t(k)] * 5, 5), chosen[k]);
            for (int k = items; k < 5; ++k)
                QCOMPARE(element[size_t(k)], -7);
        }
        // Every place of the matching shelf and every phrase comes up.
        QCOMPARE(correctSeen.size(), shelves);
        QCOMPARE(phrasesSeen.size(), PhraseTables::phraseCount(level));
    }

    // How many phrases of a level some other order also fits, per reading.
    // The matching shelf fits every phrase in every reading, and every
    // other order fits exactly when it is the phrase's second order. A deal
    // of each phrase that draws every order it may leaves out that one.
    void phrasesWithASecondOrder_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("perReading");  // between × side: beside/beside, beside/anywhere, anywhere/…
        QTest::newRow("level 1") << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("level 2") << 1 << QList<int>{0, 0, 0, 0};
        QTest::newRow("level 3: 'pomiędzy' as anywhere between") << 2 << QList<int>{0, 0, 4, 4};
        QTest::newRow("level 4") << 3 << QList<int>{0, 0, 0, 0};
    }
    void phrasesWithASecondOrder()
    {
        using namespace PhraseMeaning;
        QFETCH(int, level);
        QFETCH(QList<int>, perReading);
        const int items = dealOf(level).itemCount;
        const QStringList others = unitsOf(arrangementPool(items), items);
        QList<int> counted;
        for (const Reach between : {Reach::Beside, Reach::Anywhere}) {
            for (const Reach side : {Reach::Beside, Reach::Anywhere}) {
                int phrases = 0;
                for (int phrase = 0; phrase < PhraseTables::phraseCount(level); ++phrase) {
                    QVERIFY(fits(level, phrase, identityArrangement(items), {between, side}));
                    phrases += std::any_of(others.begin(), others.end(), [&](const QString& order) {
                        return fits(level, phrase, order, {between, side});
                    });
                }
                counted.append(phrases);
            }
        }
        QCOMPARE(counted, perReading);

        for (int phrase = 0; phrase < PhraseTables::phraseCount(level); ++phrase) {
            const QString second = secondOrder(level, phrase);
            for (const QString& order : others)
                QCOMPARE(fitsAnyReading(level, phrase, order), order == second);
            // The deal's draws: the phrase, the first items, the first
            // shelf, then from the pool's n-th order on (the last one once
            // fewer are left); n runs over the whole pool.
            QSet<QString> dealt;
            for (int from = 0; from < others.size(); ++from) {
                int draw = 0;
                const DealPlan plan = planDeal(
                    PhraseTables::phraseCount(level), items, dealOf(level).shelfCount, codes(16),
                    arrangementPool(items),
                    [&](int n) { return draw++ == 0 ? phrase : draw <= items + 2 ? 0 : std::min(from, n - 1); },
                    [level](int p, const QString& order) { return fitsAnyReading(level, p, order); });
                QCOMPARE(plan.phrase, phrase);
                dealt.unite(QSet<QString>(plan.shelves.begin() + 1, plan.shelves.end()));
            }
            QSet<QString> fair(others.begin(), others.end());
            fair.remove(second);
            QCOMPARE(dealt, fair);
        }
    }

    void drawOrder()
    {
        // phrase, three items from a shrinking list, the matching shelf,
        // then five orders from a shrinking pool.
        ScriptedRandom script;
        planDeal(12, 3, 6, codes(16), arrangementPool(3), script.source());
        QCOMPARE(script.asked, (QList<int>{12, 16, 15, 14, 6, 5, 4, 3, 2, 1}));

        ScriptedRandom four;
        planDeal(8, 4, 12, codes(9), arrangementPool(4), four.source());
        QCOMPARE(four.asked, (QList<int>{8, 9, 8, 7, 6, 12, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13}));
    }

    void placeOfTheMatchingShelf_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QList<int>>("shelves");   // pool unit per shelf, -1 the identity
        // Every order is drawn as unit 0 of what is left, so the draws come
        // in pool order: the first ones follow the identity, the rest precede
        // it in reverse.
        QTest::newRow("first") << 0 << QList<int>{-1, 0, 1, 2, 3, 4};
        QTest::newRow("middle") << 2 << QList<int>{4, 3, -1, 0, 1, 2};
        QTest::newRow("last") << 5 << QList<int>{4, 3, 2, 1, 0, -1};
    }
    void placeOfTheMatchingShelf()
    {
        QFETCH(int, correct);
        QFETCH(QList<int>, shelves);
        ScriptedRandom script{{0, 0, 0, 0, correct}, {}};
        const DealPlan plan = planDeal(12, 3, 6, codes(6), arrangementPool(3), script.source());
        QCOMPARE(plan.correctShelf, correct);
        const QStringList pool = unitsOf(arrangementPool(3), 3);
        QStringList expected;
        for (const int unit : shelves)
            expected.append(unit < 0 ? identityArrangement(3) : pool[unit]);
        QCOMPARE(plan.shelves, expected);
    }

    void repeatedCodeResolvesToItsFirstLine()
    {
        // Lines 1 and 3 carry the same picture: both items find line 1.
        const QString fruct = QStringLiteral("00005000070000900007");
        std::array<std::int32_t, 5> element{};
        assignElements(element, QStringLiteral("0000700007"), identityArrangement(2), fruct);
        QCOMPARE(element[0], 1);
        QCOMPARE(element[1], 1);
        QCOMPARE(firstLineOfCode(fruct, QStringLiteral("00009")), 2);
        QCOMPARE(firstLineOfCode(fruct, QStringLiteral("00008")), -1);
        // Matched on whole units only, never across a unit boundary.
        QCOMPARE(firstLineOfCode(fruct, QStringLiteral("50000")), -1);
    }

    void tooShortListIsRejected_data()
    {
        QTest::addColumn<int>("listItems");
        QTest::addColumn<int>("poolOrders");
        QTest::newRow("two items for a shelf of three") << 2 << 5;
        QTest::newRow("no items") << 0 << 5;
        QTest::newRow("pool missing") << 6 << 0;
    }
    void tooShortListIsRejected()
    {
        QFETCH(int, listItems);
        QFETCH(int, poolOrders);
        const QString pool = arrangementPool(3).left(poolOrders * 3);
        int draws = 0;
        QVERIFY_THROWS_EXCEPTION(GameError, planDeal(12, 3, 6, codes(listItems), pool, [&](int) { return ++draws, 0; }));
        QCOMPARE(draws, 0);
    }
};

QTEST_MAIN(TestDeal)
#include "test_deal.moc"
