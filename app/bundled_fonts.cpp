// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace BundledFonts {

// Reads the first of the two folders that exists and no other: the return after its loop ends the
// search, so fonts/ beside the program wins over ../fonts even when it holds no .ttf files.
void load()
{
    // Fonts are known to a graphical application only.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("fonts"), QStringLiteral("../fonts")}) {
        const QDir fonts(program.filePath(place));
        if (!fonts.exists())
            continue;
        // Only the *.ttf files directly in that folder are registered, in name order.
        for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return;
    }
}

}  // namespace BundledFonts
