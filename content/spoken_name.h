// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an item is named when it is spoken rather than shown.

#include <QString>
#include <QStringList>

// An item by its picture code: the first name form of its line in the item
// list, else the picture's own name in the archive of `contentDir`, else
// "obrazek nr N". A damaged archive only costs the name, never an error.
QString spokenItemName(const QStringList& listLines, const QString& contentDir, const QString& pictureCode);
