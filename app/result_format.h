// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the results panel writes its values.

#include "game/play_state.h"

#include <QLocale>
#include <QString>

// A count of games in plain decimal digits.
QString formatGameCount(int count);
// A best time with one decimal and the locale's decimal separator, then " s";
// "?" while there is none (NoBestTime).
QString formatBestTime(long double seconds, const QLocale& locale = QLocale());
