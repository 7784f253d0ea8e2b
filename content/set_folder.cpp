// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/set_folder.h"

#include "content/content_build.h"
#include "content/content_check.h"
#include "content/game_error.h"
#include "content/io_error.h"
#include "content/item_list.h"
#include "content/picture_fit.h"
#include "content/plural_word.h"
#include "content/set_text.h"
#include "content/sound_cues.h"
#include "content/wav_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cerrno>

namespace SetFolder {

namespace {

// A file of the folder whose name comes close to `name`, the one the
// folder lacks, and what to do about it: the name in other letter case
// (g.txt), with an extension Windows hid doubled (G.txt.txt) or with none
// (G); empty when none is close.
QString nearMiss(const QDir& folder, const QString& name)
{
    // base is the name without its last extension, so "G.txt" gives "G"; the third test below
    // matches an extension-less file against it, and name.mid(base.size()) then shows the missing
    // ".txt".
    const QString base = QFileInfo(name).completeBaseName();
    // Hidden and system entries are searched too. Entries come sorted by name, so when several are
    // close, the first one in that order is the one reported.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QString why;
        // Trimming catches a name padded with spaces. " g.txt " equals "g.txt" exactly once
        // trimmed, so the reason given is the spaces; a match that holds only when case is ignored
        // gives letter case as the reason.
        if (entry.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            why = entry.trimmed() == name ? QStringLiteral(" (bez spacji na początku i na końcu)")
                                          : QStringLiteral(" (wielkość liter ma znaczenie)");
        else if (entry.startsWith(name + QLatin1Char('.'), Qt::CaseInsensitive))
            why = QStringLiteral(" (Windows ukrywa rozszerzenie, więc w Eksploratorze ten plik wygląda jak %1)").arg(name);
        else if (entry.compare(base, Qt::CaseInsensitive) == 0)
            why = QStringLiteral(" (z rozszerzeniem %1)").arg(name.mid(base.size()));
        else
            continue;
        // Gives the entry, the wanted name and the reason in one phrase, for the caller to append
        // to its own message.
        return QStringLiteral("w folderze jest „%1”: zmień jego nazwę na %2%3").arg(entry, name, why);
    }
    return {};
}

// Reads a whole file of the folder, with `limit` in bytes. The near-miss check only improves the
// message; when nothing is close, the code falls through to open, which fails and reports the
// system's reason.
QByteArray readBytes(const QDir& folder, const QString& name, qint64 limit)
{
    QFile file(folder.filePath(name));
    if (!QFileInfo::exists(file.fileName())) {
        const QString near = nearMiss(folder, name);
        if (!near.isEmpty())
            throw GameError(QStringLiteral("%1: nie ma takiego pliku, ale %2.").arg(name, near));
    }
    // errno is cleared so that a value left by an earlier call is not reported. If open fails and
    // leaves errno at zero, ENOENT is reported.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw GameError(QStringLiteral("%1: nie można otworzyć pliku: %2.")
                            .arg(name, IoError::systemReason(errno != 0 ? errno : ENOENT)));
    // The limit is shown in whole MB by integer division: a limit of 64 × 1024 × 1024 prints 64.
    if (file.size() > limit)
        throw GameError(QStringLiteral("%1: plik jest za duży (ponad %2 MB)").arg(name).arg(limit / (1024 * 1024)));
    return file.readAll();
}

// A decoding warning goes to contents.warnings rather than being thrown, so reading goes on with
// the decoded text.
QString readText(const QDir& folder, const QString& name, Contents& contents)
{
    SetText::Decoded decoded = SetText::decode(readBytes(folder, name, ItemList::maxFileSize), name);
    if (!decoded.warning.isEmpty())
        contents.warnings << decoded.warning;
    return decoded.text;
}

// A picture file smaller than the room it has on the largest tile is
// blown up there, and looks blurred.
QString smallPictureWarning(const ContentBuild::PictureSource& source, const QDir& folder)
{
    QImageReader reader(folder.filePath(source.file));
    // Vector files scale to any size without blurring, so their nominal size says nothing.
    if (reader.format() == "svg" || reader.format() == "svgz")
        return {};
    const QSize size = reader.size();
    const int room = PictureFit::roomFor(PictureFit::largestTileSide);
    // The warning comes only when both sides are below the room. A size the reader cannot tell
    // (invalid) gives no warning.
    if (!size.isValid() || size.width() >= room || size.height() >= room)
        return {};
    return QStringLiteral("pictures.txt, wiersz %1: obraz „%2” ma tylko %3 × %4 pikseli, mniej niż miejsce na "
                          "największym polu gry (%5 × %5); w grze będzie rozmazany. Lepiej użyć większego obrazu.")
        .arg(source.line)
        .arg(source.file)
        .arg(size.width())
        .arg(size.height())
        .arg(room);
}

// While it lives, the warnings Qt's image readers give (a JPEG cut short,
// a damaged PNG chunk) are counted instead of printed: they are English,
// and say nothing of which file.
class ReaderWarnings {
public:
    // s_count is static because a Qt message handler is a plain function. Constructing resets it,
    // so a second live instance would share and reset the same count. The destructor puts back
    // whichever handler was there before.
    ReaderWarnings() : m_previous(qInstallMessageHandler(count)) { s_count = 0; }
    ~ReaderWarnings() { qInstallMessageHandler(m_previous); }
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;
    int count() const { return s_count; }

private:
    // Debug and info messages are ignored; warnings, critical and fatal messages are counted, and
    // their text is dropped.
    static void count(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

QImage pictureOf(const ContentBuild::PictureSource& source, const QDir& folder, Contents& contents)
{
    try {
        // A source with no file is drawn from its emoji.
        if (source.file.isEmpty())
            return ContentBuild::renderPicture(source.emoji);
        const QFileInfo file(folder.filePath(source.file));
        if (!file.exists()) {
            // The search runs in the folder the file itself would be in, so "sub/a.png" is looked
            // up in sub.
            const QString near = nearMiss(QDir(file.absolutePath()), file.fileName());
            if (!near.isEmpty())
                throw GameError(QStringLiteral("nie ma pliku obrazu „%1”, ale %2.").arg(source.file, near));
        }
        // The handler is in force only for this scope and is restored when it ends, including
        // through a throw.
        const ReaderWarnings readerWarnings;
        const QImage picture = PictureFit::fittedFile(folder.filePath(source.file), ContentBuild::pictureSide,
                                                      ContentBuild::pictureGround);
        if (readerWarnings.count() > 0)
            contents.warnings << QStringLiteral("pictures.txt, wiersz %1: plik „%2” jest uszkodzony albo ucięty; "
                                                "odczytano z niego tyle, ile się dało. Obejrzyj obrazek na arkuszu "
                                                "(trefolia-content proof) i w razie potrzeby zapisz go jeszcze raz.")
                                     .arg(source.line)
                                     .arg(source.file);
        // smallPictureWarning opens its own reader after the count was taken, so anything its
        // header read prints is not counted.
        const QString small = smallPictureWarning(source, folder);
        if (!small.isEmpty())
            contents.warnings << small;
        return picture;
    } catch (const GameError& error) {
        QString reason = error.message();
        // The folder's path means nothing next to the file's own name.
        reason.replace(folder.filePath(source.file), source.file);
        throw GameError(QStringLiteral("pictures.txt, wiersz %1: %2").arg(source.line).arg(reason));
    }
}

// A cue of the folder must be a WAV the game can play; without one, the
// game's own cue is made.
QByteArray cueOf(const QDir& folder, int cue, Contents& contents)
{
    const QString name = QString::fromLatin1(cueSources[size_t(cue)]);
    // A directory of that name counts as absent. A missing cue is not a fault: the synthesized cue
    // is used, and a warning appears only when a close name exists.
    if (!QFileInfo(folder.filePath(name)).isFile()) {
        const QString near = nearMiss(folder, name);
        if (!near.isEmpty())
            contents.warnings << QStringLiteral("%1: nie ma takiego pliku, więc gra użyje własnego dźwięku, ale %2.")
                                     .arg(name, near);
        return Wav::pcm16Mono(SoundCues::synthesize(cue), SoundCues::sampleRate);
    }
    // The folder's own bytes are returned once Wav::inspect accepts them; nothing is re-encoded.
    const QByteArray bytes = readBytes(folder, name, 64 * 1024 * 1024);
    const Wav::Info info = Wav::inspect(bytes);
    if (!info.valid)
        throw GameError(QStringLiteral("%1: %2").arg(name, info.problem));
    return bytes;
}

// Runs `step`, recording its fault in `contents` rather than letting it out.
template <typename Step>
bool recorded(Contents& contents, Step step)
{
    // Only GameError is caught; any other exception leaves. The result tells whether `step`
    // finished.
    try {
        step();
        return true;
    } catch (const GameError& error) {
        contents.faults << error.message();
        return false;
    }
}

}  // namespace

bool isSetFolder(const QString& folder)
{
    // Whether pictures.txt is a regular file is the only test.
    return QFileInfo(QDir(folder).filePath(QStringLiteral("pictures.txt"))).isFile();
}

// Faults and warnings are gathered into Contents rather than thrown, except for a missing folder.
// Pictures come first because the list checks need their count; lists, cues and the plural word
// follow.
Contents readAll(const QString& folder)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        throw GameError(QStringLiteral("Nie ma folderu %1").arg(QDir::toNativeSeparators(folder)));
    Contents contents;

    QList<ContentBuild::PictureSource> sources;
    // An empty pictures.txt is a fault too, so picturesRead is false whenever there are no
    // sources.
    const bool picturesRead = recorded(contents, [&] {
        sources = ContentBuild::parsePictures(readText(dir, QStringLiteral("pictures.txt"), contents),
                                              QStringLiteral("pictures.txt"));
        if (sources.isEmpty())
            throw GameError(QStringLiteral("pictures.txt: plik nie ma żadnego obrazka"));
    });
    // Keyed by the fitted PNG bytes, so two different files that fit to the same pixels count as
    // the same picture. Numbers are shown with five zero-padded digits: 7 and 12 become 00007 and
    // 00012.
    QHash<QByteArray, qsizetype> firstWith;  // a picture's bytes, the first source drawn so
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const ContentBuild::PictureSource& source = sources.at(i);
        QByteArray png;
        if (recorded(contents, [&] { png = ContentBuild::rgbPng(pictureOf(source, dir, contents)); })) {
            // Two numbers with the same picture cannot be told apart on a shelf.
            const auto same = firstWith.constFind(png);
            if (same != firstWith.cend())
                contents.warnings << QStringLiteral("pictures.txt, wiersze %1 i %2: numery %3 i %4 mają ten sam "
                                                    "obrazek; w grze nie da się ich odróżnić.")
                                         .arg(sources.at(same.value()).line)
                                         .arg(source.line)
                                         .arg(sources.at(same.value()).number, 5, 10, QLatin1Char('0'))
                                         .arg(source.number, 5, 10, QLatin1Char('0'));
            else
                firstWith.insert(png, i);
        } else {
            // A failed picture still takes its slot, drawn by fitting an empty image, so
            // contents.pictures keeps one entry per source in source order. Failed pictures never
            // enter firstWith.
            png = ContentBuild::rgbPng(PictureFit::fitted({}, ContentBuild::pictureSide, ContentBuild::pictureGround));
        }
        contents.pictures.append({png, source.name});
    }
    // A picture that failed is already reported; the lines naming it are not
    // reported again. Without pictures.txt no line is checked against it.
    QList<int> known;
    // known holds each index 0 .. sources.size() − 1, failed pictures included; with three sources
    // it is 0, 1, 2.
    for (int number = 0; number < sources.size(); ++number)
        known << number;

    for (size_t list = 0; list < listSources.size(); ++list) {
        const QString sourceName = QString::fromLatin1(listSources[list]);
        recorded(contents, [&] {
            const QList<ContentBuild::ListSource> items = ContentBuild::parseList(
                readText(dir, sourceName, contents), sourceName,
                list == 0 ? ContentBuild::ListForms::Optional : ContentBuild::ListForms::Required, &contents.faults);
            QList<int> lineNumbers;
            // Each list starts from its own copy of known.
            QList<int> used = known;
            for (const ContentBuild::ListSource& item : items) {
                contents.warnings << ContentCheck::lineWarnings(sourceName, item.line, item.forms, item.note);
                contents.lists[list].append(formatItemLine(item.pictureNumber, item.forms));
                // lineNumbers runs parallel to lists[list]: entry i holds the source line of item
                // i.
                lineNumbers << item.line;
                if (!picturesRead)
                    used << item.pictureNumber;
            }
            contents.faults << ContentCheck::checkList(sourceName, contents.lists[list], used, list != 0, lineNumbers);
        });
    }
    for (int cue = 0; cue < int(cueSources.size()); ++cue)
        if (!recorded(contents, [&] { contents.cues[size_t(cue)] = cueOf(dir, cue, contents); }))
            contents.cues[size_t(cue)] = Wav::pcm16Mono(SoundCues::synthesize(cue), SoundCues::sampleRate);

    // The plural-word file is optional: when it is absent and no name is close, nothing is
    // reported.
    if (QFileInfo::exists(dir.filePath(PluralWord::fileName)))
        recorded(contents, [&] {
            contents.pluralWord = PluralWord::parse(readText(dir, PluralWord::fileName, contents));
        });
    else if (const QString near = nearMiss(dir, PluralWord::fileName); !near.isEmpty())
        contents.warnings << QStringLiteral("%1: nie ma takiego pliku, więc gra będzie nazywać przedmioty owocami, ale %2.")
                                 .arg(PluralWord::fileName, near);
    return contents;
}

Contents read(const QString& folder)
{
    Contents contents = readAll(folder);
    // Warnings alone never stop reading; one fault or more throws with their count and each fault
    // on its own line.
    if (!contents.faults.isEmpty())
        throw GameError(QStringLiteral("Zestaw ma błędy (%1); nic nie zapisano:\n%2")
                            .arg(contents.faults.size())
                            .arg(contents.faults.join(QLatin1Char('\n'))));
    return contents;
}

}  // namespace SetFolder
