// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/deal.h"

#include "content/game_error.h"
#include "puzzle/arrangements.h"

namespace {

QString unitAt(const QString& packed, int index, int width)
{
    return packed.mid(qsizetype(index) * width, width);
}

}  // namespace

// Throws GameError unless there is at least one phrase, item and shelf, the list holds itemCount
// whole codes and the pool holds shelfCount - 1 arrangements; the second check below repeats this
// after filtering.
DealPlan planDeal(int phraseCount, int itemCount, int shelfCount,
                  const QString& fruct, const QString& pool, const RandomSource& random,
                  const DescriptionFit& fits)
{
    // The game's set-up rejects short lists before a deal starts; this
    // keeps a deal without a game set-up from reading past its lists.
    if (phraseCount < 1 || itemCount < 1 || shelfCount < 1
        || fruct.size() / PictureCodeWidth < itemCount
        || pool.size() / itemCount < shelfCount - 1)
        throw GameError(QStringLiteral("Nie można rozdać półek: lista przedmiotów jest za krótka"));

    DealPlan plan;
    plan.phrase = random(phraseCount);

    // A trailing partial code is dropped, so every draw lands on a whole unit.
    QString left = fruct.left(fruct.size() / PictureCodeWidth * PictureCodeWidth);
    for (int drawn = 0; drawn < itemCount; ++drawn) {
        const int r = random(int(left.size() / PictureCodeWidth));
        plan.items += unitAt(left, r, PictureCodeWidth);
        // Each drawn unit is removed, so no list unit is drawn twice: ten units give choices from
        // 10, then 9, then 8.
        left.remove(qsizetype(r) * PictureCodeWidth, PictureCodeWidth);
    }

    plan.correctShelf = random(shelfCount);

    plan.shelves.append(identityArrangement(itemCount));
    QString orders;
    for (int unit = 0; unit < int(pool.size() / itemCount); ++unit) {
        const QString order = unitAt(pool, unit, itemCount);
        // Without a callback every order is kept; otherwise orders the callback says fit the
        // chosen phrase are dropped.
        if (!fits || !fits(plan.phrase, order))
            orders += order;
    }
    if (orders.size() / itemCount < shelfCount - 1)
        throw GameError(QStringLiteral("Nie można rozdać półek: za mało ułożeń niepasujących do opisu"));
    for (int k = shelfCount - 1; k >= 1; --k) {
        const int r = random(int(orders.size() / itemCount));
        const QString order = unitAt(orders, r, itemCount);
        // Counting down and appending above correctShelf, prepending at or below it, leaves the
        // identity at that index: six shelves with correctShelf 2 give [e,d,I,a,b,c].
        if (k > plan.correctShelf)
            plan.shelves.append(order);
        else
            plan.shelves.prepend(order);
        // Removing the drawn order keeps any pool unit from landing on two shelves.
        orders.remove(qsizetype(r) * itemCount, itemCount);
    }
    return plan;
}

QString shelfPictures(const QString& items, const QString& arrangement)
{
    QString pictures;
    // Each character's code value is a 1-based slot number, so value 3 picks the third drawn item.
    for (const QChar c : arrangement)
        pictures += unitAt(items, c.unicode() - 1, PictureCodeWidth);
    return pictures;
}

int firstLineOfCode(const QString& fruct, const QString& code)
{
    const int units = int(fruct.size() / PictureCodeWidth);
    for (int j = 0; j < units; ++j) {
        // With duplicate codes the earliest line wins; no match gives -1.
        if (QStringView(fruct).mid(qsizetype(j) * PictureCodeWidth, PictureCodeWidth) == code)
            return j;
    }
    return -1;
}

void assignElements(std::array<std::int32_t, 5>& element, const QString& items,
                    const QString& arrangement, const QString& fruct)
{
    for (const QChar c : arrangement) {
        const int d = c.unicode();
        // Slot numbers outside 1..5 are skipped.
        if (d >= 1 && d <= int(element.size()))
            element[size_t(d - 1)] = firstLineOfCode(fruct, unitAt(items, d - 1, PictureCodeWidth));
    }
}
