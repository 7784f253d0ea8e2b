// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "app/bundled_fonts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

// Every suite draws with the fonts the game draws with (on Windows those the
// build lays beside the programs).
namespace {
void loadBundledFonts() { BundledFonts::load(); }
}  // namespace
// Registers the font loading to run when the QCoreApplication is built, before any test draws.
Q_COREAPP_STARTUP_FUNCTION(loadBundledFonts)

BoxRecorder::BoxRecorder(bool a) : answer(a)
{
    // Each box is recorded before `whileOpen` runs, so the callback already sees it in `boxes`;
    // the box is then answered with the current `answer`.
    Dialogs::setResponder([this](const Dialogs::Box& box) {
        boxes.append(box);
        if (whileOpen)
            whileOpen(box);
        return answer;
    });
}

BoxRecorder::~BoxRecorder()
{
    // Clears the responder so that no box shown after this recorder is gone calls into it.
    Dialogs::setResponder({});
}

// Each listed file is created empty under Base/ unless `missing` names it.
StartupEnvironment programIn(const QTemporaryDir& dir, const QStringList& missing, int dpi, QSize screen)
{
    QDir(dir.path()).mkdir(QStringLiteral("Base"));
    for (const char* file : {"A.wv", "B.wv", "C.wv", "D.bb", "E.bt", "F.tx", "G.tx", "H.tx"}) {
        if (missing.contains(QLatin1String(file)))
            continue;
        QFile f(dir.filePath(QStringLiteral("Base/") + QLatin1String(file)));
        f.open(QIODevice::WriteOnly);
    }
    StartupEnvironment env;
    env.programDir = dir.path();
    env.screenDpi = dpi;
    env.screenSize = screen;
    return env;
}

QString renderingFingerprint()
{
    // Taken once, before the suite draws anything: Qt's glyph cache keeps a
    // glyph as first drawn, so later drawings depend on what came before.
    static const QString fingerprint = [] {
        static const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='64'>"
            "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
            "<stop offset='0' stop-color='#1E5A0A'/><stop offset='1' stop-color='#9BC53D'/></linearGradient></defs>"
            "<rect x='0.5' y='0.5' width='239' height='63' rx='9' fill='url(#g)' stroke='#FFFFFF'/>"
            "<circle cx='205' cy='32' r='17.3' fill='#E3E61B' fill-opacity='0.7'/>"
            "<text x='8' y='28' font-family='DejaVu Sans' font-size='22' font-weight='bold' fill='#FFFFFF'>Trefolia</text>"
            "<text x='9' y='52' font-family='DejaVu Sans' font-size='11' fill='#000000'>Zażółć gęślą jaźń</text></svg>";
        // Drawn on a transparent premultiplied image, then hashed as RGB32, whose unpadded rows
        // make the bytes the pixels end to end.
        QImage image(240, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        QSvgRenderer(svg).render(&painter);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        painter.setFont(font);
        painter.drawText(QPointF(120, 20), QStringLiteral("Półka 3"));
        painter.end();
        const QImage rows = image.convertToFormat(QImage::Format_RGB32);
        // Keeps the first 16 hex digits of the SHA-1, the same shape that `withoutPictureDigests`
        // blanks out.
        return QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayView(rows.constBits(), rows.sizeInBytes()), QCryptographicHash::Sha1)
                .toHex()
                .left(16));
    }();
    return fingerprint;
}

bool drawsAsRecorded()
{
    QFile file(QStringLiteral(TREFOLIA_GOLDEN_DIR "/rendering.txt"));
    // A missing or unreadable rendering.txt counts as a different machine. The stored text is
    // trimmed so that a trailing line break still matches.
    const bool same = file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == renderingFingerprint().toLatin1();
    if (!same)
        qInfo("This machine draws text and gradients unlike the one the picture digests were taken on "
              "(fingerprint %s, stored in %s): the digests are not compared here.",
              qPrintable(renderingFingerprint()), TREFOLIA_GOLDEN_DIR "/rendering.txt");
    return same;
}

QString withoutPictureDigests(const QString& line)
{
    // Matches exactly 16 lowercase hex digits standing as a whole word; for example "logo
    // 0123456789abcdef" becomes "logo *", while a 40-digit SHA-1 is left alone.
    static const QRegularExpression digest(QStringLiteral("\\b[0-9a-f]{16}\\b"));
    return QString(line).replace(digest, QStringLiteral("*"));
}
