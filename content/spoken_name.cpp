// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/spoken_name.h"

#include "content/item_list.h"
#include "content/picture_archive.h"

namespace {
constexpr int kCodeLength = 5;  // a list line starts with its picture code
}

QString spokenItemName(const QStringList& listLines, const QString& contentDir, const QString& pictureCode)
{
    for (const QString& line : listLines) {
        if (line.left(kCodeLength) != pictureCode)
            continue;
        if (const QString name = nameForm(line, 0); !name.isEmpty())
            return name;
        break;
    }
    bool isNumber = false;
    const int number = pictureCode.toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("obrazek nr %1").arg(pictureCode.trimmed());
    try {
        QString name;
        LoadArchivePicture(contentDir, number, name);
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    } catch (...) {
        // Nobody must hear an error in place of a name.
    }
    return QStringLiteral("obrazek nr %1").arg(number);
}
