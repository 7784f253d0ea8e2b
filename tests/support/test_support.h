// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the test suites: temporary content directories and a
// recorder that answers the game's message boxes.

#include "app/dialogs.h"
#include "app/t_form.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Records every box shown while it lives and answers questions with `answer`.
class BoxRecorder {
public:
    explicit BoxRecorder(bool answer = true);
    ~BoxRecorder();
    QList<Dialogs::Box> boxes;
    bool answer;
    // Runs while a box is open, before it is answered (the timer keeps
    // ticking under a real modal box; a test can tick it here).
    std::function<void(const Dialogs::Box&)> whileOpen;
};

// A program directory in `dir` whose Base/ holds every content file, empty,
// except those named in `missing`, on a screen of `dpi` and `screen` size:
// enough for the window to start (no level can be dealt from it).
StartupEnvironment programIn(const QTemporaryDir& dir, const QStringList& missing = {}, int dpi = 96,
                             QSize screen = QSize(1280, 1024));

// Pictures are compared by digest only where they are drawn as they were
// when the digests were taken: the same text, gradients and edges can come
// out a shade apart on another machine (its fonts' rendering, its Qt). The
// fingerprint is the digest of a small drawing of each, independent of the
// game, taken before a suite draws anything (its initTestCase);
// tests/golden/rendering.txt holds the one the stored digests were taken with.
QString renderingFingerprint();
bool drawsAsRecorded();
// The record's line with its picture digests (16 hex digits) left out.
QString withoutPictureDigests(const QString& line);
