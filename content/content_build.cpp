// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/content_build.h"

#include "content/archive_writer.h"
#include "content/content_check.h"
#include "content/game_error.h"
#include "content/io_error.h"
#include "content/item_list.h"
#include "content/picture_fit.h"
#include "content/plural_word.h"
#include "content/set_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <filesystem>
#include <vector>

namespace ContentBuild {

namespace {

// Meaningful lines with their 1-based numbers: comments and blank lines skipped.
QList<std::pair<int, QStringList>> fieldsOf(const QString& text)
{
    QList<std::pair<int, QStringList>> lines;
    const QStringList all = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < all.size(); ++i) {
        const QString line = all.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only plain spaces separate fields and empty parts are dropped, so a run of spaces counts
        // as one; a tab or other blank stays inside a field, where refuseOddBlank finds it.
        lines.append({i + 1, line.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return lines;
}

[[noreturn]] void refuse(const QString& fileName, int line, const QString& why)
{
    // Never returns: the GameError names file and line, as "lista.txt, wiersz 7: …", so code after
    // a refuse call runs only when the check passed.
    throw GameError(QStringLiteral("%1, wiersz %2: %3").arg(fileName).arg(line).arg(why));
}

// What stands in `text` where a plain space belongs, named for a teacher:
// a tab (a list pasted from a spreadsheet) or a space of another kind (a
// non-breaking space from a word processor or a web page); empty when none.
QString oddBlank(const QString& text)
{
    // Only the first odd blank is reported; plain spaces and non-blank characters are passed over.
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            return QStringLiteral("tabulator");
        if (!c.isSpace() || c == QLatin1Char(' '))
            continue;
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        // The three no-break spaces get a name of their own; any other space character is given by
        // its code alone, in upper-case hex padded to four digits.
        if (c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007))
            return QStringLiteral("twarda spacja (niełamliwa, U+%1)").arg(code);
        return QStringLiteral("znak odstępu U+%1").arg(code);
    }
    return {};
}

void refuseOddBlank(const QString& text, const QString& fileName, int line)
{
    const QString blank = oddBlank(text);
    if (!blank.isEmpty())
        refuse(fileName, line, QStringLiteral("między kolumnami jest %1 zamiast zwykłej spacji. Kolumny oddziela się "
                                              "spacjami: zamień go w edytorze na spację.")
                                   .arg(blank));
}

// A picture file whose name has blanks, typed without its quotes: `field`
// and the words of `rest` after it up to the first one with a picture
// file's extension; empty when no word has one.
QString unquotedFileName(const QString& field, const QString& rest)
{
    // Compiled once and case-insensitive, so KOT.JPG also counts as a picture file.
    static const QRegularExpression picture(QStringLiteral("\\.(png|jpe?g|bmp|gif|svgz?|webp|tiff?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A field that already ends in an extension lost no blank, so nothing is returned; otherwise
    // words are added until one has an extension: field "mój", rest "kot.png Mruczek" gives "mój
    // kot.png".
    if (picture.match(field).hasMatch())
        return {};
    QString name = field;
    for (const QString& word : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        name += QLatin1Char(' ') + word;
        if (picture.match(word).hasMatch())
            return name;
    }
    return {};
}

[[noreturn]] void refuseUnquoted(const QString& name, const QString& fileName, int line)
{
    refuse(fileName, line, QStringLiteral("nazwa pliku „%1” ma spacje, więc musi stać w cudzysłowie: wpisz \"%1\".")
                               .arg(name));
}

int codeOf(const QString& field, const QString& fileName, int line)
{
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    // Exactly five ASCII digits: "00042" gives 42, while "42" or "000042" is refused, and toInt
    // cannot overflow.
    if (!fiveDigits.match(field).hasMatch())
        refuse(fileName, line, QStringLiteral("„%1” nie jest pięciocyfrowym kodem obrazka").arg(field));
    return field.toInt();
}

QString emojiFamily()
{
    // The font is registered once per process and its family kept; a failed registration throws
    // before anything is cached, so a later call tries again.
    static QString family;
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(emojiFontPath());
        if (id < 0)
            throw GameError(QStringLiteral("Nie można wczytać czcionki %1").arg(emojiFontPath()));
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

}  // namespace

QString emojiFontPath()
{
    // A fixed absolute path; when no font is there, emojiFamily throws and no emoji picture can be
    // rendered.
    return QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
}

QList<PictureSource> parsePictures(const QString& text, const QString& fileName)
{
    QList<PictureSource> pictures;
    // Each line holds a five-digit number, the picture (hex code points joined by '+', or a file
    // name, quoted when it has blanks) and a name; "00003 1F415 pies" gives picture 3, U+1F415,
    // "pies".
    const QStringList all = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < all.size(); ++i) {
        const int line = i + 1;
        QString rest = all.at(i).trimmed();
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('#')))
            continue;
        // The number, then the picture, then the name, which may hold blanks.
        const auto takeField = [&rest] {
            // Takes the word up to the first plain space and leaves the trimmed remainder in rest;
            // on the last word rest becomes empty.
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            const QString field = rest.left(blank < 0 ? rest.size() : blank);
            rest = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
            return field;
        };
        PictureSource picture;
        picture.line = line;
        const QString number = takeField();
        // Because takeField cuts only at plain spaces, a tab after the number stays in `number`
        // and is reported here.
        refuseOddBlank(number, fileName, line);
        // The picture field is checked the same way, unless it opens a quoted file name, which may
        // hold any blank.
        if (!rest.startsWith(QLatin1Char('"')))
            refuseOddBlank(rest.section(QLatin1Char(' '), 0, 0), fileName, line);
        // An unquoted picture needs a space after it for the name to follow; a quoted one is
        // checked after its closing quote.
        if (rest.isEmpty() || (!rest.startsWith(QLatin1Char('"')) && !rest.contains(QLatin1Char(' '))))
            refuse(fileName, line, QStringLiteral("potrzeba numeru, obrazka (znaku emoji albo pliku) i nazwy"));
        picture.number = codeOf(number, fileName, line);
        // Numbers must equal the count of pictures read so far, so a gap, a repeat or a wrong
        // order fails: the fourth picture must be 00003.
        if (picture.number != pictures.size())
            refuse(fileName, line, QStringLiteral("obrazy muszą mieć kolejne numery od 00000, oczekiwano %1")
                                       .arg(pictures.size(), 5, 10, QLatin1Char('0')));
        if (rest.startsWith(QLatin1Char('"'))) {
            // A file name with blanks stands in double quotes.
            const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
            if (close < 0)
                refuse(fileName, line, QStringLiteral("brak cudzysłowu zamykającego nazwę pliku"));
            picture.file = rest.mid(1, close - 1);
            rest = rest.mid(close + 1).trimmed();
            if (picture.file.isEmpty() || rest.isEmpty())
                refuse(fileName, line, QStringLiteral("potrzeba numeru, obrazka (znaku emoji albo pliku) i nazwy"));
        } else {
            const QString source = takeField();
            const QString unquoted = unquotedFileName(source, rest);
            // A dot or slash marks a file path. When its last part has no dot yet a later word has
            // an extension, a folder name was cut at a blank: unquoted "zdjęcia/moje koty/kot.png"
            // leaves "zdjęcia/moje" and is refused.
            if (source.contains(QLatin1Char('.')) || source.contains(QLatin1Char('/'))) {
                // A folder's name with a blank leaves a field with no extension.
                if (!unquoted.isEmpty() && !QFileInfo(source).fileName().contains(QLatin1Char('.')))
                    refuseUnquoted(unquoted, fileName, line);
                picture.file = source;
            } else if (source.contains(QStringLiteral("U+"), Qt::CaseInsensitive)) {
                // As Unicode's tables write it, "U+1F415".
                refuse(fileName, line, QStringLiteral("„%1” nie jest kodem znaku: pomiń „U+” i wpisz samo %2.")
                                           .arg(source, QString(source).remove(QStringLiteral("U+"), Qt::CaseInsensitive)));
            } else {
                // Each '+'-separated part is one hex code point, so "1F468+200D+1F469" makes one
                // joined sequence.
                for (const QString& hex : source.split(QLatin1Char('+'))) {
                    bool ok = false;
                    const char32_t point = char32_t(hex.toUInt(&ok, 16));
                    // Zero and values above 0x10FFFF count as invalid too. An invalid part is
                    // reported as an unquoted file name when a later word has an extension (field
                    // "mój", then "kot.png"); otherwise as neither a code nor a file name.
                    if ((!ok || point == 0 || point > 0x10FFFF) && !unquoted.isEmpty())
                        refuseUnquoted(unquoted, fileName, line);
                    if (!ok || point == 0 || point > 0x10FFFF)
                        refuse(fileName, line, QStringLiteral("„%1” nie jest kodem znaku ani nazwą pliku (pliki "
                                                              "mają rozszerzenie, np. kot.jpg)").arg(hex));
                    picture.emoji += QString::fromUcs4(&point, 1);
                }
            }
        }
        // simplified turns each inner run of blanks, tabs included, into one space; the length is
        // then counted in UTF-16 units, and a name over maxNameLength is refused here rather than
        // cut short by indexRecord.
        picture.name = rest.simplified();
        if (picture.name.size() > ArchiveWriter::maxNameLength)
            refuse(fileName, line, QStringLiteral("nazwa dłuższa niż %1 znaków").arg(ArchiveWriter::maxNameLength));
        pictures.append(picture);
    }
    return pictures;
}

QList<ListSource> parseList(const QString& text, const QString& fileName, ListForms forms, QStringList* faults)
{
    QList<ListSource> items;
    for (const auto& [line, fields] : fieldsOf(text)) {
        // With `faults` given, each bad line's message is collected and the line left out of the
        // result, so one pass reports every fault; without it the first GameError propagates
        // unchanged.
        try {
            ListSource item;
            item.line = line;
            // The fields are joined back with spaces so that a tab or odd blank inside any of them
            // is found.
            refuseOddBlank(fields.join(QLatin1Char(' ')), fileName, line);
            item.pictureNumber = codeOf(fields.at(0), fileName, line);
            // In the optional mode a line of exactly 1 + formCount words is still read as forms,
            // so a note of that many words goes through the form checks.
            if (forms == ListForms::Required || fields.size() == 1 + ItemList::formCount) {
                if (fields.size() != 1 + ItemList::formCount)
                    refuse(fileName, line, QStringLiteral("potrzeba kodu i trzech form nazwy, każda jednym słowem"));
                item.forms = fields.mid(1);
                // A form of formWidth or more UTF-16 units is refused.
                for (const QString& form : item.forms)
                    if (form.size() >= ItemList::formWidth)
                        refuse(fileName, line, QStringLiteral("forma „%1” ma ponad 29 znaków").arg(form));
            } else {
                item.note = fields.mid(1);
            }
            items.append(item);
        } catch (const GameError& error) {
            if (!faults)
                throw;
            faults->append(error.message());
        }
    }
    return items;
}

QImage renderPicture(const QString& emoji, int side)
{
    // The image is side by side, opaque, filled with pictureGround, with the emoji drawn centred
    // at the pixel size PictureFit::roomFor(side).
    QFont font(emojiFamily());
    font.setPixelSize(PictureFit::roomFor(side));  // the glyph fills the ground with a small margin
    const QFontMetrics metrics(font);
    // Every code point must be in the font except U+FE0F and U+200D, the variation selector and
    // zero-width joiner; a missing one throws with its code in lower-case hex, padded to four
    // digits.
    for (const char32_t point : emoji.toUcs4())
        if (point != 0xFE0F && point != 0x200D && !metrics.inFontUcs4(point))
            throw GameError(QStringLiteral("Czcionka %1 nie zawiera znaku U+%2")
                                .arg(emojiFamily())
                                .arg(quint32(point), 4, 16, QLatin1Char('0')));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(pictureGround);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    return image;
}

namespace {

void appendPngBytes(png_structp png, png_bytep data, size_t length)
{
    // The io pointer is the QByteArray given to png_set_write_fn; each block libpng emits is
    // appended to it.
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// Writes `rgb` (Format_RGB888) as an RGB PNG into `out`; false when libpng
// fails. No filtering: our pictures are flat ground with one emoji, which
// compress smaller unfiltered, and every tile the game draws decodes faster
// without a filter to undo. Nothing with a destructor lives in this frame
// (libpng leaves by longjmp).
bool writeRgbPng(const QImage& rgb, const png_bytep* rows, QByteArray* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // On any libpng error control lands here again with a non-zero value; both structs are freed
    // and false is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendPngBytes, flushNothing);
    // 8 bits per channel, RGB, no interlacing: `rows` must hold height pointers to scan lines
    // carrying width × 3 bytes, as Format_RGB888 lays them out.
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

QByteArray rgbPng(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    std::vector<png_bytep> rows(size_t(qMax(0, rgb.height())));
    for (int y = 0; y < rgb.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
    // A null image is refused before libpng is started.
    if (rgb.isNull() || !writeRgbPng(rgb, rows.data(), &bytes))
        throw GameError(QStringLiteral("Nie można zapisać obrazu PNG"));
    return bytes;
}

void writeContents(const SetFolder::Contents& contents, const QString& outDir)
{
    // The archive, every list file, every cue file and the optional plural-word file go into
    // outDir; lists and cues are matched to their file names by position in SetFolder::listFiles
    // and cueFiles.
    if (!QDir().mkpath(outDir))
        throw GameError(QStringLiteral("Nie można utworzyć folderu %1").arg(QDir::toNativeSeparators(outDir)));
    const QDir out(outDir);
    ArchiveWriter::write(outDir, contents.pictures);
    for (size_t list = 0; list < SetFolder::listFiles.size(); ++list)
        ArchiveWriter::writeFile(out.filePath(QString::fromLatin1(SetFolder::listFiles[list])),
                                 encodeItemList(contents.lists[list]));
    for (size_t cue = 0; cue < SetFolder::cueFiles.size(); ++cue)
        ArchiveWriter::writeFile(out.filePath(QString::fromLatin1(SetFolder::cueFiles[cue])), contents.cues[cue]);
    if (!contents.pluralWord.isEmpty())
        ArchiveWriter::writeFile(out.filePath(PluralWord::fileName), contents.pluralWord.toUtf8() + '\n');
}

QStringList buildDirectory(const QString& setFolder, const QString& outDir)
{
    // Every picture and list is read before anything is written.
    const SetFolder::Contents contents = SetFolder::read(setFolder);
    // outDir is made absolute and clean so that its parent and last name can be taken: "Base/" and
    // "./Base" give the same target.
    const QString target = QDir::cleanPath(QDir(outDir).absolutePath());
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isDir())
        throw GameError(QStringLiteral("%1 nie jest folderem").arg(QDir::toNativeSeparators(target)));
    const QString parent = targetInfo.absolutePath();
    if (!QDir().mkpath(parent))
        throw GameError(QStringLiteral("Nie można utworzyć folderu %1").arg(QDir::toNativeSeparators(parent)));
    // The hidden staging folder sits beside the target, as ".Base.budowa-XXXXXX" for Base;
    // QTemporaryDir deletes it on any throw or return that does not hand it over.
    QTemporaryDir staging(parent + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".budowa-XXXXXX"));
    if (!staging.isValid())
        throw GameError(QStringLiteral("Nie można utworzyć folderu roboczego w %1: %2.")
                            .arg(QDir::toNativeSeparators(parent), IoError::systemReason(errno)));
    writeContents(contents, staging.path());
    // The staged files are checked by ContentCheck before anything reaches the target; any fault
    // leaves the target untouched.
    const QStringList faults = ContentCheck::checkDirectory(staging.path());
    if (!faults.isEmpty())
        throw GameError(QStringLiteral("Zestaw nie przeszedł sprawdzenia, nic nie zapisano:\n") +
                        faults.join(QLatin1Char('\n')));

    // A new target is made by renaming the whole staged folder in one step, after setting its
    // permissions to rwxr-xr-x.
    if (!targetInfo.exists()) {
        // The staging folder is private; the content directory is not.
        QFile::setPermissions(staging.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (!QDir().rename(staging.path(), target))
            throw GameError(QStringLiteral("Nie można utworzyć folderu %1").arg(QDir::toNativeSeparators(target)));
        staging.setAutoRemove(false);
        return contents.warnings;
    }
    // A plural word of the set before stays only when the new set has one.
    if (contents.pluralWord.isEmpty())
        QFile::remove(target + QLatin1Char('/') + PluralWord::fileName);
    // An existing target has each content file replaced by its own rename, so other files there
    // stay; on a failed rename the files moved before it stay in place.
    QStringList files = ContentCheck::contentFiles();
    if (!contents.pluralWord.isEmpty())
        files << PluralWord::fileName;
    for (const QString& file : files) {
        std::error_code failure;
        // From UTF-16 the path reaches each system in its own encoding (UTF-8
        // here, UTF-16 on Windows, where a narrow string would be ANSI).
        std::filesystem::rename(std::filesystem::path(staging.filePath(file).toStdU16String()),
                                std::filesystem::path((target + QLatin1Char('/') + file).toStdU16String()), failure);
        if (failure)
            throw GameError(QStringLiteral("Nie można zapisać pliku %1")
                                .arg(QDir::toNativeSeparators(target + QLatin1Char('/') + file)));
    }
    return contents.warnings;
}

QStringList packFolder(const QString& folder, const QString& outDir)
{
    // Every PNG in the folder, in name order, becomes a picture numbered from 00000, named by its
    // file name without the last extension ("a.b.png" gives "a.b"); the bytes are stored as read,
    // not decoded.
    const QDir dir(folder);
    if (!dir.exists())
        throw GameError(QStringLiteral("Nie ma folderu %1").arg(QDir::toNativeSeparators(folder)));
    const QStringList files = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw GameError(QStringLiteral("Folder %1 nie zawiera plików PNG").arg(folder));
    QList<ArchiveWriter::Picture> pictures;
    QStringList report;
    for (const QString& file : files) {
        QFile png(dir.filePath(file));
        if (!png.open(QIODevice::ReadOnly))
            throw GameError(QStringLiteral("Nie można otworzyć pliku „%1”: %2.")
                                .arg(png.fileName(), IoError::systemReason(errno)));
        pictures.append({png.readAll(), QFileInfo(file).completeBaseName().left(ArchiveWriter::maxNameLength)});
        report << QStringLiteral("%1 %2").arg(pictures.size() - 1, 5, 10, QLatin1Char('0')).arg(file);
    }
    if (!QDir().mkpath(outDir))
        throw GameError(QStringLiteral("Nie można utworzyć folderu %1").arg(QDir::toNativeSeparators(outDir)));
    ArchiveWriter::write(outDir, pictures);
    return report;
}

}  // namespace ContentBuild
