// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the content that ships and the tool that makes it: the generated
// Base/ passes the check and holds what the levels need, a damaged copy
// fails with the reason, the sound cues are soft and click-free, and the
// test content helper gives every suite a valid directory quickly.
#include "content/archive_writer.h"
#include "content/content_build.h"
#include "content/content_check.h"
#include "content/content_install.h"
#include "tools/content_proof.h"
#include "content/game_error.h"
#include "content/item_list.h"
#include "content/picture_archive.h"
#include "content/plural_word.h"
#include "content/set_archive.h"
#include "content/set_folder.h"
#include "content/set_locations.h"
#include "content/sound_cues.h"
#include "content/wav_writer.h"
#include "play_fixture.h"
#include "support/test_content.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>
#include <sys/stat.h>

namespace {

// Returns the shipped Base/ folder inside the build directory named by TREFOLIA_BUILD_DIR. The
// trailing slash lets callers append a file name directly. If the variable is unset the path
// starts at the root, so each caller checks that a file exists there before testing anything.
QString shippedDir()
{
    return qEnvironmentVariable("TREFOLIA_BUILD_DIR") + QStringLiteral("/Base/");
}

// A set folder of four emoji and picture 00004 given by `picture` as it
// stands in its line; the lists name all five. `extra` (a file name and its
// text) is written last; an `extraName` "G.txt>g.txt" renames G.txt instead.
void writeSetFolder(const QString& dir, const QString& picture, const QString& extraName, const QByteArray& extra)
{
    // mkpath also creates any missing parent folders, and every writeFile call below needs the
    // folder to exist.
    QDir().mkpath(dir);
    const QString pictures =
        QStringLiteral("00000 1F34E a\n00001 1F350 b\n00002 1F34C c\n00003 1F34B d\n00004 %1 e\n").arg(picture);
    QString f, words;
    // The single-digit "0000%1" keeps every code five digits only because i stays below 5. F.txt
    // gets bare codes, while G.txt and H.txt get each code followed by TestContent::itemForms(i)
    // joined by single spaces.
    for (int i = 0; i < 5; ++i) {
        f += QStringLiteral("0000%1\n").arg(i);
        words += QStringLiteral("0000%1 %2\n").arg(i).arg(TestContent::itemForms(i).join(QLatin1Char(' ')));
    }
    // G.txt and H.txt receive the same `words` text. All four files are written before the extra
    // file, so an `extraName` of "G.txt" or "pictures.txt" overwrites the default.
    for (const auto& [name, text] : {std::pair{QStringLiteral("pictures.txt"), pictures}, {QStringLiteral("F.txt"), f},
                                     {QStringLiteral("G.txt"), words}, {QStringLiteral("H.txt"), words}})
        ArchiveWriter::writeFile(dir + QLatin1Char('/') + name, text.toUtf8());
    // For "G.txt>g.txt", section 0 gives "G.txt" and section 1 gives "g.txt", so the default G.txt
    // is renamed; `extra` is ignored in this branch.
    if (extraName.contains(QLatin1Char('>'))) {
        QDir(dir).rename(extraName.section(QLatin1Char('>'), 0, 0), extraName.section(QLatin1Char('>'), 1));
    } else if (!extraName.isEmpty()) {
        // For "zdjęcia/mój kot.jpg" this creates the "zdjęcia" subfolder first. For a plain name
        // the path is ".", which is the folder itself.
        QDir(dir).mkpath(QFileInfo(extraName).path());
        ArchiveWriter::writeFile(dir + QLatin1Char('/') + extraName, extra);
    }
}

// Encodes the image into memory through a QBuffer in the given format ("PNG", "JPEG"). If saving
// fails, the returned bytes stay empty.
QByteArray imageFile(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture of `size` in the colour `around` but for a blue middle.
QImage blueMiddleOn(QSize size, QColor around)
{
    // ARGB32 keeps the alpha channel, so a fill with Qt::transparent stays transparent when saved
    // as PNG.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(around);
    // The margins are a quarter of each side. For 200 × 100 that gives w = 50 and h = 25, so the
    // blue rectangle covers x 50–149 and y 25–74: a centred block half the picture's size.
    const int w = size.width() / 4, h = size.height() / 4;
    // The temporary QPainter ends painting at the end of this statement, so the image is finished
    // before it is returned.
    QPainter(&image).fillRect(QRect(QPoint(), size).adjusted(w, h, -w, -h), Qt::blue);
    return image;
}

// Matches by substring, so a row's expected reason can be only the start or a distinctive middle
// of the full message.
bool anyFaultContains(const QStringList& faults, const QString& text)
{
    return std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.contains(text); });
}

// A ZIP file of `members` (name, bytes); a name ending in "->target" is a
// symbolic link to the target. Given a `password`, the members are
// encrypted with it (PKWARE's traditional encryption).
QByteArray zipOf(const QList<std::pair<QString, QByteArray>>& members, const char* password = nullptr)
{
    // libarchive pushes the archive through the write callback below into this array. The array is
    // complete only after archive_write_close.
    QByteArray zip;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    // With a password, zipcrypt encryption is selected before the archive is opened, so every
    // member written afterwards is encrypted.
    if (password) {
        archive_write_set_options(writer, "zip:encryption=zipcrypt");
        archive_write_set_passphrase(writer, password);
    }
    // The callback lambda captures nothing, so it converts to the plain function pointer
    // libarchive expects. It returns the full length, which tells libarchive every byte was taken.
    archive_write_open(
        writer, &zip, nullptr,
        [](archive*, void* out, const void* bytes, size_t length) {
            static_cast<QByteArray*>(out)->append(static_cast<const char*>(bytes), qsizetype(length));
            return la_ssize_t(length);
        },
        nullptr);
    // Each member gets a new entry that is written and freed in turn. Return codes are not
    // checked, so a member libarchive refuses simply leaves the ZIP short of it.
    for (const auto& [name, bytes] : members) {
        archive_entry* entry = archive_entry_new();
        // "nazwa.txt->/etc/shadow" becomes an entry named "nazwa.txt" of link type whose target is
        // "/etc/shadow". A name without "->" keeps section 0 as the whole name.
        const bool link = name.contains(QStringLiteral("->"));
        archive_entry_set_pathname_utf8(entry, name.section(QStringLiteral("->"), 0, 0).toUtf8().constData());
        archive_entry_set_filetype(entry, link ? AE_IFLNK : AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        if (link)
            archive_entry_set_symlink_utf8(entry, name.section(QStringLiteral("->"), 1).toUtf8().constData());
        // A link has no body, so its size is zero and its bytes are never written, even if the row
        // gives some.
        archive_entry_set_size(entry, link ? 0 : bytes.size());
        archive_write_header(writer, entry);
        if (!link)
            archive_write_data(writer, bytes.constData(), size_t(bytes.size()));
        archive_entry_free(entry);
    }
    // Closing writes the ZIP's central directory through the callback; freeing before closing
    // would leave the array without it.
    archive_write_close(writer);
    archive_write_free(writer);
    return zip;
}

// Zero crossings per second of a stretch: the pitch of a nearly pure tone.
double crossingRate(const std::vector<qint16>& samples, size_t from, size_t to)
{
    // Counts sign changes between neighbouring samples in [from, to), treating zero as positive.
    // Each cycle has two crossings, and the count is divided by the stretch's length in seconds.
    // Example: a 440 Hz tone over half a second has 220 cycles, which is 440 crossings, giving 440
    // / 2 / 0.5 = 440. `to` must be greater than `from`.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    return crossings / 2.0 / (double(to - from) / SoundCues::sampleRate);
}

}  // namespace

// Each private slot is a Qt Test function. A slot ending in _data fills a table whose rows run the
// slot of the same name, which reads the columns with QFETCH.
class ContentTool : public QObject {
    Q_OBJECT
private slots:
    void shippedContentPassesTheCheck();
    void shippedListsHoldWhatTheLevelsNeed();
    void shippedPicturesAreOpaqueRgb();
    void damagedCopyFails_data();
    void damagedCopyFails();
    void listRules_data();
    void listRules();
    void sourceParsersNameTheLine_data();
    void sourceParsersNameTheLine();
    void cuesAreSoftAndClickFree_data();
    void cuesAreSoftAndClickFree();
    void cuesHaveTheirShape();
    void wavInspection();
    void setFolderBuilds_data();
    void setFolderBuilds();
    void setFolderTextsAndFaults_data();
    void setFolderTextsAndFaults();
    void installKeepsThePreviousSet_data();
    void installKeepsThePreviousSet();
    void sharedSetFileIsCheckedWhole_data();
    void sharedSetFileIsCheckedWhole();
    void toolSpeaksPolishOnly_data();
    void toolSpeaksPolishOnly();
    void secondSetIsReadyForClass();
    void packFolderNumbersByFileName();
    void testContentHelperIsValidAndFast();
};

// Skips unless the build produced Base/E.bt. It then runs the full directory check and prints
// every fault on failure.
void ContentTool::shippedContentPassesTheCheck()
{
    if (!QFileInfo::exists(shippedDir() + QStringLiteral("E.bt")))
        QSKIP("Base/ has not been built in this build directory");
    const QStringList faults = ContentCheck::checkDirectory(shippedDir());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void ContentTool::shippedListsHoldWhatTheLevelsNeed()
{
    // F.tx's presence guards the reads of all three lists. The minimum line counts, 16 for F.tx
    // and 12 for G.tx and H.tx, are what the levels are checked against.
    if (!QFileInfo::exists(shippedDir() + QStringLiteral("F.tx")))
        QSKIP("Base/ has not been built in this build directory");
    const QStringList f = loadItemList(shippedDir() + QStringLiteral("F.tx"));
    const QStringList g = loadItemList(shippedDir() + QStringLiteral("G.tx"));
    const QStringList h = loadItemList(shippedDir() + QStringLiteral("H.tx"));
    QVERIFY(itemLineCount(f) >= 16);
    QVERIFY(itemLineCount(g) >= 12);
    QVERIFY(itemLineCount(h) >= 12);
    // Level 3 and 4 lines read back in the sentence forms.
    QCOMPARE(nameForm(g.at(0), 0), QStringLiteral("Jabłko"));
    // Forms are taken by index from the first line of G.tx: 0, 1 and 2 must read back exactly as
    // written.
    QCOMPARE(nameForm(g.at(0), 1), QStringLiteral("Jabłka"));
    QCOMPARE(nameForm(g.at(0), 2), QStringLiteral("Jabłkiem"));
    // G.tx is read raw here because only the raw bytes show whether the file starts with the UTF-8
    // byte-order mark EF BB BF.
    QFile raw(shippedDir() + QStringLiteral("G.tx"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(raw.readAll().startsWith("\xEF\xBB\xBF"));
}

void ContentTool::shippedPicturesAreOpaqueRgb()
{
    if (!QFileInfo::exists(shippedDir() + QStringLiteral("E.bt")))
        QSKIP("Base/ has not been built in this build directory");
    // Rendered the same way as the build does, one picture is enough here.
    const QByteArray png = ContentBuild::rgbPng(ContentBuild::renderPicture(QString::fromUcs4(U"\U0001F350")));
    // Byte 25 is IHDR's colour type: the 8-byte PNG signature, 4-byte chunk length, 4-byte "IHDR",
    // 4-byte width, 4-byte height and 1-byte bit depth come first (8+4+4+4+4+1 = 25). Type 2 means
    // truecolour without alpha.
    QCOMPARE(png.at(25), char(2));  // IHDR colour type: RGB, no alpha
    QString name;
    // Picture 0 from the shipped archive must be at least 128 square. Its corner pixel (1,1) must
    // equal the ground colour, and its name must be filled in.
    const QImage first = LoadArchivePicture(shippedDir(), 0, name);
    QVERIFY(first.width() >= 128 && first.height() >= 128);
    QCOMPARE(first.pixel(1, 1), ContentBuild::pictureGround.rgb());
    QVERIFY(!name.isEmpty());
    // The emoji really was drawn: the centre is not the ground.
    QVERIFY(first.pixel(64, 64) != ContentBuild::pictureGround.rgb());
}

// Each row names one damage as "verb file", applied by the test to a fresh valid copy. `reason` is
// a substring that exactly one fault must contain.
void ContentTool::damagedCopyFails_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing sound") << "remove B.wv" << "Brak pliku B.wv";
    QTest::newRow("missing list") << "remove H.tx" << "Brak pliku H.tx";
    QTest::newRow("sound that is not WAV") << "garble A.wv" << "A.wv: to nie jest plik WAV";
    QTest::newRow("data file cut short") << "truncate D.bb" << "Uszkodzonych obrazów: ";
    // This row repeats the same damage as the previous one but checks another phrase. The advice
    // to rebuild must appear in exactly one fault too, so it is not repeated for each damaged
    // picture.
    QTest::newRow("data file cut short: said once, with what to do")
        << "truncate D.bb" << "Zestaw trzeba zbudować jeszcze raz (trefolia-content build)";
    QTest::newRow("index cut inside a record") << "chop E.bt" << "E.bt: plik nie kończy się na granicy rekordu";
    // The appended line names picture 00999, which the helper's archive does not hold.
    QTest::newRow("list naming a missing picture") << "extra F.tx" << "F.tx, wiersz 17: nie ma obrazka o numerze 00999";
}

void ContentTool::damagedCopyFails()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QTemporaryDir temp;
    const QString dir = temp.path() + QStringLiteral("/Base/");
    // The copy is checked clean first, so every fault found afterwards comes from the one damage
    // applied below.
    TestContent::writeContentDir(dir);
    QVERIFY(ContentCheck::checkDirectory(dir).isEmpty());

    // "truncate D.bb" splits into the verb "truncate" and the file dir + "D.bb". section(' ', 1)
    // keeps everything after the first blank.
    const QString verb = damage.section(QLatin1Char(' '), 0, 0);
    const QString file = dir + damage.section(QLatin1Char(' '), 1);
    QFile target(file);
    if (verb == QLatin1String("remove")) {
        QVERIFY(target.remove());
    } else if (verb == QLatin1String("garble")) {
        ArchiveWriter::writeFile(file, "not a sound");
    } else if (verb == QLatin1String("truncate")) {
        // Halving D.bb cuts the picture data. Chopping one byte from E.bt leaves its size off a
        // whole number of index records.
        QVERIFY(target.resize(target.size() / 2));
    } else if (verb == QLatin1String("chop")) {
        QVERIFY(target.resize(target.size() - 1));
    } else if (verb == QLatin1String("extra")) {
        // The list is loaded, given a line for 999 with no forms, and written back in the list
        // encoding. An unknown verb changes nothing, and the fault check then fails.
        QStringList lines = loadItemList(file);
        lines << formatItemLine(999, {});
        ArchiveWriter::writeFile(file, encodeItemList(lines));
    }
    // The faults are collected once and used for three checks: the reason appears, it appears only
    // once, and no missing-picture fault names a picture that the index holds.
    const QStringList faults = ContentCheck::checkDirectory(dir);
    QVERIFY2(anyFaultContains(faults, reason), qPrintable(faults.join(QLatin1Char('\n'))));
    // Each fault is said once; a line naming a damaged picture is no fault of its own.
    QCOMPARE(std::count_if(faults.begin(), faults.end(), [&](const QString& f) { return f.contains(reason); }), 1);
    // `indexed` is the number of whole records in E.bt. A "nie ma obrazka o numerze N" fault
    // passes only if N is at or beyond it. With 48 records, 00999 passes but 00012 would fail,
    // because that picture is merely damaged.
    const qint64 indexed = QFileInfo(dir + QStringLiteral("E.bt")).size() / PictureArchive::indexRecordSize;
    static const QRegularExpression missing(QStringLiteral("nie ma obrazka o numerze (\\d+)"));
    for (const QString& fault : faults)
        if (const QRegularExpressionMatch m = missing.match(fault); m.hasMatch())
            QVERIFY2(m.captured(1).toInt() >= indexed, qPrintable(fault));
}

void ContentTool::listRules_data()
{
    // Each row gives list lines, whether the forms are required, and a fault substring; an empty
    // substring means no fault at all.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("withForms");
    QTest::addColumn<QString>("reason");
    // Four good lines, 00000 to 00003, all use the same three forms. A repeated form across lines
    // is therefore no fault, only a repeated code is.
    const QStringList forms = {"Jabłko", "Jabłka", "Jabłkiem"};
    QStringList good;
    for (int i = 0; i < 4; ++i)
        good << formatItemLine(i, forms);
    QTest::newRow("sound list") << good << true << QString();
    QTest::newRow("sound list with empty lines at the end") << good + QStringList{"", ""} << true << QString();
    // Three items fall below the minimum. The expected text stops at "(3" so the rest of the
    // message can vary.
    QTest::newRow("three items") << good.mid(0, 3) << true << "za mało przedmiotów (3";
    QTest::newRow("repeated code") << good + QStringList{good.at(1)} << true << "kod obrazka 00001 powtarza się";
    QTest::newRow("code not a number") << QStringList{"0x001"} + good << false
                                       << "wiersz 1: „0x001” nie jest pięciocyfrowym kodem obrazka";
    QTest::newRow("short line") << good + QStringList{"0004"} << false << "wiersz 5: brak pięciocyfrowego kodu";
    // The checker below is given the pictures 0 to 5, so 00009 is missing while 00004 and 00005
    // exist.
    QTest::newRow("missing picture") << good + QStringList{"00009"} << false << "nie ma obrazka o numerze 00009";
    QTest::newRow("missing form") << good + QStringList{formatItemLine(5, {"Kiwi", "Kiwi"})} << true
                                  << "wiersz 5: brak formy 2 (narzędnik)";
    QTest::newRow("two words") << good + QStringList{formatItemLine(5, {"Czarna porzeczka", "x", "y"})} << true
                               << "forma 0 (mianownik) „Czarna porzeczka” nie jest jednym słowem";
    // Four blanks follow the code, then a 30-letter form and "b c". The form exceeds 29
    // characters, so the line is read as having no form 0.
    QTest::newRow("30 characters")
        << good + QStringList{QStringLiteral("00005    ") + QString(30, QLatin1Char('a')) + QStringLiteral("b c")}
        << true << "wiersz 5: brak formy 0 (mianownik) albo jest dłuższa niż 29 znaków";
    // Without forms required, bare codes make a valid list.
    QTest::newRow("pictures only need no forms") << QStringList{"00000", "00001", "00002", "00003"} << false
                                                 << QString();
}

void ContentTool::listRules()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, withForms);
    QFETCH(QString, reason);
    // "G.tx" only labels the messages. The set {0, 1, 2, 3, 4, 5} is the picture numbers the
    // checker treats as existing.
    const QStringList faults = ContentCheck::checkList(QStringLiteral("G.tx"), lines, {0, 1, 2, 3, 4, 5}, withForms);
    // An empty reason demands no faults at all, not just the absence of one particular message.
    if (reason.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    else
        QVERIFY2(anyFaultContains(faults, reason), qPrintable(faults.join(QLatin1Char('\n'))));
}

void ContentTool::sourceParsersNameTheLine_data()
{
    // `pictures` selects the pictures parser or the list parser with forms required. `error` is a
    // substring of the thrown message, and empty means nothing may be thrown.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("error");
    // "p" is the file label, so messages start "p, wiersz N". Numbers must run consecutively from
    // 00000: here 00002 follows 00000.
    QTest::newRow("gap in picture numbers") << "00000 1F34E a\n00002 1F350 b\n" << true
                                            << "p, wiersz 2: obrazy muszą mieć kolejne numery od 00000, oczekiwano 00001";
    QTest::newRow("bad code point") << "# c\n00000 XYZ a\n" << true << "p, wiersz 2: „XYZ” nie jest kodem znaku";
    QTest::newRow("name missing") << "00000 1F34E\n" << true << "p, wiersz 1: potrzeba numeru";
    QTest::newRow("four-digit code") << "0001 Kiwi Kiwi Kiwi\n" << false << "p, wiersz 1: „0001” nie jest pięciocyfrowym";
    QTest::newRow("two forms") << "00001 Kiwi Kiwi\n" << false << "p, wiersz 1: potrzeba kodu i trzech form";
    QTest::newRow("form of 30") << "00001 " + QString(30, QLatin1Char('a')) + " b c\n" << false << "ma ponad 29 znaków";
    QTest::newRow("code as Unicode's tables write it")
        << "00000 U+1F392 plecak\n" << true << "p, wiersz 1: „U+1F392” nie jest kodem znaku: pomiń „U+” i wpisz samo 1F392";
    QTest::newRow("file name with blanks, unquoted")
        << "00000 1F34E a\n00001 zdjęcia szkolne/mój plecak.png plecak\n" << true
        << "p, wiersz 2: nazwa pliku „zdjęcia szkolne/mój plecak.png” ma spacje, więc musi stać w cudzysłowie";
    // The blank in this file name comes only after the folder part. The parser must still require
    // quotes.
    QTest::newRow("file name with a blank after its folder, unquoted")
        << "00000 zdjecia/mój plecak.PNG plecak\n" << true << "„zdjecia/mój plecak.PNG” ma spacje";
    QTest::newRow("tab between a list's columns") << "00001\tKot Kota Kotem\n" << false
                                                  << "p, wiersz 1: między kolumnami jest tabulator zamiast zwykłej spacji";
    QTest::newRow("tab before a picture's name") << "00000 1F34E\tjabłko\n" << true << "wiersz 1: między kolumnami jest tabulator";
    QTest::newRow("non-breaking space from a word processor")
        << QStringLiteral("00000\u00A01F34E jabłko\n") << true << "jest twarda spacja (niełamliwa, U+00A0)";
    // A non-breaking space inside a picture's name is part of the name and raises nothing, unlike
    // one between columns.
    QTest::newRow("non-breaking space in a picture's name is its own")
        << QStringLiteral("00000 1F34E zielone\u00A0jabłko\n") << true << "";
}

void ContentTool::sourceParsersNameTheLine()
{
    QFETCH(QString, text);
    QFETCH(bool, pictures);
    QFETCH(QString, error);
    QString got;
    // Only GameError is caught and turned into text. Any other exception leaves the test function.
    try {
        if (pictures)
            ContentBuild::parsePictures(text, QStringLiteral("p"));
        else
            ContentBuild::parseList(text, QStringLiteral("p"), ContentBuild::ListForms::Required);
    } catch (const GameError& e) {
        got = e.message();
    }
    // For an empty expected error, any message at all fails the row.
    QVERIFY2(error.isEmpty() ? got.isEmpty() : got.contains(error), qPrintable(got));
}

void ContentTool::cuesAreSoftAndClickFree_data()
{
    // Cue numbers 0, 1 and 2 are the three sounds passed to SoundCues::synthesize.
    QTest::addColumn<int>("cue");
    QTest::newRow("mistake") << 0;
    QTest::newRow("won") << 1;
    QTest::newRow("round over") << 2;
}

void ContentTool::cuesAreSoftAndClickFree()
{
    QFETCH(int, cue);
    const std::vector<qint16> s = SoundCues::synthesize(cue);
    // A cue must last longer than a tenth of a second at SoundCues::sampleRate.
    QVERIFY(s.size() > size_t(SoundCues::sampleRate / 10));
    // One pass over the samples finds the largest magnitude, the sum of squares and the largest
    // step between neighbours.
    int peak = 0, jump = 0;
    double energy = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(int(s[i])));
        energy += double(s[i]) * s[i];
        if (i > 0)
            jump = std::max(jump, std::abs(int(s[i]) - int(s[i - 1])));
    }
    // Full scale is 32767, so the peak must lie between about 9830 and 19660. For example, 15000
    // passes and 20000 fails.
    QVERIFY2(peak < 32767 * 0.6 && peak > 32767 * 0.3, qPrintable(QString::number(peak)));  // modest, not clipped
    // RMS level in dB relative to full scale is 20·log10(rms / 32767). The range −30 to −10 dB
    // means an RMS of roughly 1036 to 10362; an RMS of 3277 gives −20 dB.
    const double rmsDb = 20 * std::log10(std::sqrt(energy / s.size()) / 32767.0);
    QVERIFY2(rmsDb > -30 && rmsDb < -10, qPrintable(QString::number(rmsDb)));
    // A click is a jump of a large part of the range between two samples.
    QVERIFY2(jump < 32767 / 8, qPrintable(QString::number(jump)));
    // The start must be near zero and the final sample exactly zero, so playback neither begins
    // nor ends on a step.
    QVERIFY(std::abs(int(s.front())) < 200);
    QCOMPARE(int(s.back()), 0);
    // Faded: the first and last 2 ms are quiet.
    const size_t edge = SoundCues::sampleRate / 500;
    // `edge` is sampleRate / 500 samples with integer division; at a rate of 22050 that is 44.
    // Every sample in the first and last `edge` must stay under 3276.
    for (size_t i = 0; i < edge; ++i) {
        QVERIFY(std::abs(int(s[i])) < 32767 / 10);
        QVERIFY(std::abs(int(s[s.size() - 1 - i])) < 32767 / 10);
    }
    // The cue is written as a 16-bit mono WAV and inspected again. The samples must come back
    // identical, which checks the writer and reader together.
    const Wav::Info info = Wav::inspect(Wav::pcm16Mono(s, SoundCues::sampleRate));
    QVERIFY(info.valid);
    QCOMPARE(info.samples, s);
}

void ContentTool::cuesHaveTheirShape()
{
    // The three cues are synthesized once. A cue number past the last gives no samples.
    const auto mistake = SoundCues::synthesize(0), won = SoundCues::synthesize(1), over = SoundCues::synthesize(2);
    QVERIFY(SoundCues::synthesize(3).empty());
    // Lengths strictly increase: mistake, then won, then round over. Mistake stays under half a
    // second and round over exceeds one second.
    QVERIFY(mistake.size() < won.size() && won.size() < over.size());
    QVERIFY(mistake.size() < size_t(SoundCues::sampleRate / 2));  // short
    QVERIFY(over.size() > size_t(SoundCues::sampleRate));          // longer call
    // Over the whole mistake cue, the crossing rate stands for its pitch and must stay below 300
    // Hz.
    const double low = crossingRate(mistake, 0, mistake.size());
    QVERIFY2(low < 300, qPrintable(QString::number(low)));
    // Won rises: its last quarter is higher than its first; round over falls.
    const size_t w = won.size(), o = over.size();
    // The quarters use integer division of the sizes. The first quarter's rate is compared with
    // the last quarter's to tell a rising cue from a falling one.
    QVERIFY(crossingRate(won, 0, w / 4) < crossingRate(won, 3 * w / 4, w));
    QVERIFY(crossingRate(over, 0, o / 4) > crossingRate(over, 3 * o / 4, o));
    // The whole won cue must sound more than an octave above the mistake cue.
    QVERIFY(crossingRate(won, 0, w) > 2 * low);
}

void ContentTool::wavInspection()
{
    // The four bytes "RIFF" alone are too short to be a valid WAV.
    QVERIFY(!Wav::inspect("RIFF").valid);
    QByteArray file = Wav::pcm16Mono({1, 2, 3}, 22050);
    QVERIFY(Wav::inspect(file).valid);
    // Byte 20 is the low byte of the fmt chunk's format tag: the 12-byte RIFF header, the 4-byte
    // "fmt " and the 4-byte chunk size come first. Tag 1 is PCM and 3 is IEEE float. The check
    // relies on pcm16Mono writing fmt first.
    file[20] = 3;  // float samples
    QVERIFY(Wav::inspect(file).problem.contains(QStringLiteral("PCM")));
    QByteArray cut = Wav::pcm16Mono({1, 2, 3}, 22050);
    // Dropping the last 2 bytes removes one 16-bit sample, so the data chunk's declared size runs
    // past the end of the file.
    cut.chop(2);
    QVERIFY(Wav::inspect(cut).problem.contains(QStringLiteral("poza koniec")));
}

void ContentTool::setFolderBuilds_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("extraName");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QPoint>("groundAt");  // in the fitted picture: transparency or room
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QString>("error");
    // The picture is red, 200 × 100, with a blue middle, converted to RGB32 because JPEG keeps no
    // alpha. Being twice as wide as tall, it leaves room above and below once fitted to a square,
    // so a point near the top shows the ground.
    const QImage wide = blueMiddleOn({200, 100}, Qt::red).convertToFormat(QImage::Format_RGB32);
    QTest::newRow("JPEG with blanks in its name") << "\"zdjęcia/mój kot.jpg\"" << "zdjęcia/mój kot.jpg"
                                                   << imageFile(wide, "JPEG") << QPoint(64, 8) << QColor(Qt::blue) << "";
    // The 64 × 64 picture's border is fully transparent. The point left of the blue middle must
    // come out as the ground colour, not as black or the source's colour.
    QTest::newRow("transparent PNG") << "kot.png" << "kot.png" << imageFile(blueMiddleOn({64, 64}, Qt::transparent), "PNG")
                                     << QPoint(20, 64) << QColor(Qt::blue) << "";
    // At 3 : 2, the large picture leaves room at the top once fitted. It also tests that a picture
    // far larger than the tile is scaled down.
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QTest::newRow("3000 x 2000 PNG") << "duży.png" << "duży.png" << imageFile(big, "PNG") << QPoint(64, 10)
                                     << QColor(Qt::darkGreen) << "";
    // The SVG is 10 × 20 with a blue square from y 5 to 15; outside the square it is transparent.
    // Fitted by height, the point (64, 20) lies above the square.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 20'>"
                           "<rect x='0' y='5' width='10' height='10' fill='#0000ff'/></svg>";
    QTest::newRow("SVG") << "ryba.svg" << "ryba.svg" << svg << QPoint(64, 20) << QColor(Qt::blue) << "";
    QTest::newRow("broken picture file") << "zepsuty.png" << "zepsuty.png" << QByteArray("\x89PNG nie obraz") << QPoint()
                                         << QColor() << "pictures.txt, wiersz 5: Nie można wczytać obrazu";
    QTest::newRow("missing picture file") << "brak.gif" << "" << QByteArray() << QPoint() << QColor()
                                          << "pictures.txt, wiersz 5: Nie można wczytać obrazu";
    QTest::newRow("wrong line") << "1F347" << "G.txt" << QByteArray("# x\n00000 Kot Kota\n") << QPoint() << QColor()
                                << "G.txt, wiersz 2: potrzeba kodu i trzech form";
    // A four-byte "RIFF" is not a usable sound. Only the "B.wav: " prefix of the message is
    // checked.
    QTest::newRow("cue that is not PCM") << "1F347" << "B.wav" << QByteArray("RIFF") << QPoint() << QColor()
                                         << "B.wav: ";
    // Three codes pass the parser but fail the item-count check, so the error comes from the check
    // run during the build.
    QTest::newRow("list failing the check") << "1F347" << "F.txt" << QByteArray("00000\n00001\n00002\n")
                                            << QPoint() << QColor() << "F.txt: za mało przedmiotów";
}

void ContentTool::setFolderBuilds()
{
    QFETCH(QString, picture);
    QFETCH(QString, extraName);
    QFETCH(QByteArray, extra);
    QFETCH(QPoint, groundAt);
    QFETCH(QColor, centre);
    QFETCH(QString, error);
    // A teacher's folder name: Polish letters and spaces, which no narrow
    // (ANSI) file name on Windows is sure to carry.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Zestawy pani Łucji-XXXXXX"));
    // The set folder "zestaw" is written inside a temporary folder whose name has Polish letters
    // and a blank.
    writeSetFolder(temp.filePath(QStringLiteral("zestaw")), picture, extraName, extra);
    const QString out = temp.filePath(QStringLiteral("Base"));
    QString got;
    try {
        // The build's GameError message is captured. An empty `got` means the build succeeded.
        ContentBuild::buildDirectory(temp.filePath(QStringLiteral("zestaw")), out);
    } catch (const GameError& e) {
        got = e.message();
    }
    if (!error.isEmpty()) {
        // On an expected error the temporary folder must hold only "zestaw", hidden entries
        // included. That means neither Base nor any staging folder is left behind.
        QVERIFY2(got.contains(error), qPrintable(got));
        // Nothing where it was pointed, no staging folder left behind.
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("zestaw")});
        return;
    }
    QVERIFY2(got.isEmpty(), qPrintable(got));
    QString name;
    // Read as the game reads it, which composes any alpha onto black.
    const QImage fitted = LoadArchivePicture(out + QLatin1Char('/'), 4, name);
    // Picture 4 is the fifth line of pictures.txt, the one each row varies. It is checked for
    // size, for the ground colour at `groundAt`, and for the centre hue within 12 degrees.
    QCOMPARE(fitted.size(), QSize(ContentBuild::pictureSide, ContentBuild::pictureSide));
    QCOMPARE(fitted.pixel(groundAt), ContentBuild::pictureGround.rgb());
    QVERIFY2(qAbs(QColor(fitted.pixel(64, 64)).hue() - centre.hue()) < 12, qPrintable(QColor(fitted.pixel(64, 64)).name()));
    // The proof page of the folder shows the five pictures at three sizes and every list line.
    const QString html = temp.filePath(QStringLiteral("arkusz.html"));
    // ContentProof::write returns the folder's faults, and a valid folder must give none.
    QVERIFY(ContentProof::write(temp.filePath(QStringLiteral("zestaw")), html).isEmpty());
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // Five pictures at three sizes make 15 embedded PNGs. Three lists of five lines add one each,
    // 15 more, so 30 in all.
    QCOMPARE(QString::fromUtf8(page.readAll()).count(QStringLiteral("data:image/png;base64,")), 5 * 3 + 3 * 5);
}

void ContentTool::setFolderTextsAndFaults_data()
{
    // A set folder of writeSetFolder with picture 00004 `picture` and the
    // file `extraName` holding `extra`; what is read must hold `expected`
    // among `where`: "text" (picture names, list lines, plural word),
    // "warnings" or "faults".
    QTest::addColumn<QString>("picture");
    // Each row sets picture 00004, names the extra file and its bytes, and says which gathered
    // list to search. `expected` is a substring, and empty means that list must be empty.
    QTest::addColumn<QString>("extraName");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");
    QByteArray words;
    for (int i = 1; i < 5; ++i)
        words += QStringLiteral("0000%1 Kot%1 Kota%1 Kotem%1\n").arg(i).toLatin1();
    // The row pairs these raw bytes with the text the reader must produce, "Ołówek", and with the
    // warning naming the encoding.
    const QByteArray pencil = "00000 O\xb3\xf3wek O\xb3\xf3wka O\xb3\xf3wkiem\n";  // Windows-1250
    QTest::newRow("G.txt in Windows-1250 is read as such")
        << "1F347" << "G.txt" << pencil + words << "text" << "Ołówek";
    QTest::newRow("and the teacher is told") << "1F347" << "G.txt" << pencil + words << "warnings"
                                             << "G.txt jest zapisany w kodowaniu Windows-1250; odczytano go jako "
                                                "Windows-1250. Zapisz go jako UTF-8";
    QTest::newRow("Windows-1250 in capitals is still Windows-1250")
        << "1F347" << "G.txt" << "00000 P\xd3\xa3KA P\xd3\xa3KI P\xd3\xa3K\xb9\n" + words << "text" << "PÓŁKA";
    QTest::newRow("one Windows-1250 line in a UTF-8 file is refused")
        << "1F347" << "G.txt" << "00000 Kredka Kredki Kredk\xc4\x85\n" + words + "00005 Tablica Tablicy Tablic\xb9\n"
        << "faults" << "G.txt, wiersz 6: plik jest zapisany jako UTF-8, ale ten wiersz nie jest tekstem UTF-8";
    QTest::newRow("pictures.txt in Windows-1250")
        << "1F347" << "pictures.txt"
        << QByteArray("00000 1F34E a\n00001 1F350 b\n00002 1F34C c\n00003 1F34B d\n00004 1F347 no\xbfyczki\n") << "text"
        << "nożyczki";
    QTest::newRow("nazwa.txt in Windows-1250") << "1F347" << "nazwa.txt" << QByteArray("no\xbfyczki\r\n") << "text"
                                               << "nożyczki";
    QTest::newRow("UTF-8 with its mark") << "1F347" << "nazwa.txt" << QByteArray("\xEF\xBB\xBFzwierzęta") << "text"
                                         << "zwierzęta";
    // UTF-16 little-endian starts with the mark FF FE. The explicit length 20 is needed because
    // the bytes contain zeros, which would end a C string early.
    QTest::newRow("UTF-16 with its mark (Notepad's Unicode)")
        << "1F347" << "nazwa.txt" << QByteArray("\xff\xfe\x7a\x00\x77\x00\x69\x00\x65\x00\x72\x00\x7a\x00\x19\x01\x74\x00\x61\x00", 20) << "text" << "zwierzęta";
    // The third line of F.txt holds a byte that reads in neither encoding, so that line is the one
    // reported.
    QTest::newRow("neither UTF-8 nor Windows-1250")
        << "1F347" << "F.txt" << QByteArray("00000\n00001\n0000\x81\n00003\n") << "faults"
        << "F.txt, wiersz 3: tego pliku nie da się odczytać: nie jest zapisany jako tekst UTF-8 ani Windows-1250. "
           "Otwórz go w Notatniku, sprawdź polskie litery w tym wierszu i wybierz „Zapisz jako…”, Kodowanie: UTF-8.";
    QTest::newRow("Latin-2 is not guessed at") << "1F347" << "G.txt" << "# x\n00000 W\xb1\xbf W\xeb\xbf" "a W\xeb\xbf" "em\n" + words
                                               << "faults" << "G.txt, wiersz 2: tego pliku nie da się odczytać";
    QTest::newRow("the teacher's line, comments counted")
        << "1F347" << "H.txt" << "# a\n\n" + words + "# b\n00002 Xa Xb Xc\n" << "faults"
        << "H.txt, wiersz 8: kod obrazka 00002 powtarza się";
    QTest::newRow("a missing picture on the teacher's line")
        << "1F347" << "F.txt" << QByteArray("# obrazki\n00000\n00001\n00009\n00002\n") << "faults"
        << "F.txt, wiersz 4: nie ma obrazka o numerze 00009";
    QTest::newRow("every wrong line, not only the first")
        << "1F347" << "G.txt" << "0001 A B C\n" + words + "00005 A B\n" << "faults" << "G.txt, wiersz 6: potrzeba kodu";
    QTest::newRow("plural word of two lines") << "1F347" << "nazwa.txt" << QByteArray("owoce\nwarzywa\n") << "faults"
                                              << "nazwa.txt, wiersz 2: plik ma mieć jeden wiersz";
    // Forty-one letters is one over the limit of 40 for the plural word.
    QTest::newRow("plural word too long") << "1F347" << "nazwa.txt" << QByteArray(41, 'a') << "faults"
                                          << "nazwa.txt, wiersz 1: nazwa ma 41 znaków, może mieć najwyżej 40";
    QTest::newRow("missing picture file, by its own name")
        << "brak.png" << "" << QByteArray() << "faults" << "pictures.txt, wiersz 5: Nie można wczytać obrazu „brak.png”";
    QTest::newRow("two numbers, one picture") << "1F34E" << "" << QByteArray() << "warnings"
                                              << "pictures.txt, wiersze 1 i 5: numery 00000 i 00004 mają ten sam obrazek";
    // A 40 × 30 picture is smaller than the tile and draws a warning. The last row shows that 128
    // × 128 draws none.
    QTest::newRow("picture smaller than the tile")
        << "mały.png" << "mały.png" << TestContent::solidPng({40, 30}, Qt::red) << "warnings"
        << "pictures.txt, wiersz 5: obraz „mały.png” ma tylko 40 × 30 pikseli";
    QTest::newRow("g.txt beside a missing G.txt") << "1F347" << "G.txt>g.txt" << QByteArray() << "faults"
                                                  << "G.txt: nie ma takiego pliku, ale w folderze jest „g.txt”: zmień "
                                                     "jego nazwę na G.txt (wielkość liter ma znaczenie)";
    QTest::newRow("G.txt.txt, its extension doubled by a hidden one")
        << "1F347" << "G.txt>G.txt.txt" << QByteArray() << "faults"
        << "G.txt: nie ma takiego pliku, ale w folderze jest „G.txt.txt”: zmień jego nazwę na G.txt (Windows ukrywa";
    // pictures.txt names "kot.jpg" but the file written is "Kot.JPG", so only the letter case
    // differs.
    QTest::newRow("a picture file in other letter case") << "kot.jpg" << "Kot.JPG" << QByteArray("x") << "faults"
                                                         << "pictures.txt, wiersz 5: nie ma pliku obrazu „kot.jpg”, ale "
                                                            "w folderze jest „Kot.JPG”";
    // A sound file in the wrong letter case is only a warning, because the game falls back to its
    // own sound.
    QTest::newRow("a sound in other letter case") << "1F347" << "a.wav" << QByteArray("RIFF") << "warnings"
                                                  << "A.wav: nie ma takiego pliku, więc gra użyje własnego dźwięku, ale "
                                                     "w folderze jest „a.wav”";
    QTest::newRow("forms with a small first letter")
        << "1F347" << "G.txt" << "00000 kot kota kotem\n" + words << "warnings"
        << "G.txt, wiersz 1: nie od wielkiej litery: „kot”, „kota”, „kotem”. Pisz formy od wielkiej litery (Kot, Kota, "
           "Kotem)";
    QTest::newRow("a capital inside a form") << "1F347" << "H.txt" << "00000 KalKulator Kalkulatora Kalkulatorem\n" + words
                                             << "warnings" << "H.txt, wiersz 1: wielkie litery w środku słowa: „KalKulator”";
    QTest::newRow("forms in capitals") << "1F347" << "G.txt" << "# x\n00000 ŁÓDŹ ŁODZI ŁODZIĄ\n" + words << "warnings"
                                       << "wiersz 2: wielkie litery w środku słowa: „ŁÓDŹ”, „ŁODZI”, „ŁODZIĄ”. Na "
                                          "początku zdania gra pokaże nazwę tak, jak ją wpisano, a w środku zdania małymi "
                                          "literami; pisz ją jak zwykłe słowo (Łódź, Łodzi, Łodzią)";
    QTest::newRow("a noun that has only a plural")
        << "1F347" << "H.txt" << "00000 Nożyczki Nożyczek Nożyczkami\n" + words << "warnings"
        << "H.txt, wiersz 1: „Nożyczki” ma tylko liczbę mnogą, a gra mówi o każdym przedmiocie „leży”";
    QTest::newRow("a name of two words where F.txt takes three forms")
        << "1F347" << "F.txt" << QByteArray("00000 Czarna porzeczka\n00001\n00002\n00003\n00004\n") << "warnings"
        << "F.txt, wiersz 1: „Czarna porzeczka” to nazwa z dwóch słów";
    QTest::newRow("picture as large as the tile needs no warning")
        << "duży.png" << "duży.png" << TestContent::solidPng({128, 128}, Qt::red) << "warnings" << "";
}

void ContentTool::setFolderTextsAndFaults()
{
    QFETCH(QString, picture);
    QFETCH(QString, extraName);
    QFETCH(QByteArray, extra);
    QFETCH(QString, where);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    // Windows finds a file whatever its letter case, so the letter-case rows are skipped there.
    // The doubled-extension row is kept, since it is about a different name.
    if (expected.contains(QStringLiteral("w folderze jest")) && !extraName.contains(QStringLiteral(".txt.txt")))
        QSKIP("Windows opens a file by its name in any letter case");
#endif
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("zestaw"));
    writeSetFolder(folder, picture, extraName, extra);
    // SetFolder::readAll returns the decoded plural word, pictures and lists together with
    // separate warnings and faults. The build and the proof below are checked against these.
    const SetFolder::Contents contents = SetFolder::readAll(folder);
    // `text` gathers the plural word, every picture's name and every list line, so "text" rows can
    // find the decoded words.
    QStringList text{contents.pluralWord};
    for (const ArchiveWriter::Picture& item : contents.pictures)
        text << item.name;
    for (const QStringList& list : contents.lists)
        text << list;
    // `where` chooses the list to search; any value other than "text" or "warnings" means the
    // faults.
    const QStringList& found = where == QLatin1String("text") ? text
                               : where == QLatin1String("warnings") ? contents.warnings
                                                                    : contents.faults;
    // `all` is only for failure messages. It shows faults and warnings together, whichever list
    // the row searched.
    const QString all = QStringLiteral("faults: ") + contents.faults.join(QLatin1Char('\n')) +
                        QStringLiteral("\nwarnings: ") + contents.warnings.join(QLatin1Char('\n'));
    // An empty expectation demands that the chosen list is empty. For the last row, that means the
    // 128 × 128 picture raised no warning.
    if (expected.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(all));
    else
        QVERIFY2(anyFaultContains(found, expected), qPrintable(all + QStringLiteral("\ntext: ") + text.join(QLatin1Char('|'))));
    // No message says where the tool's own files are, or "archiwum".
    QVERIFY2(!all.contains(QStringLiteral("archiw")) && !all.contains(QStringLiteral(".tx,")), qPrintable(all));

    // A folder with faults is not built, and its proof page lists them.
    const QString html = temp.filePath(QStringLiteral("arkusz.html"));
    // The proof page is written even for a faulty folder, and the faults it returns must equal
    // those of readAll, in the same order.
    const QStringList proofFaults = ContentProof::write(folder, html);
    QCOMPARE(proofFaults, contents.faults);
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(page.readAll());
    // Every fault and warning must appear on the page HTML-escaped, since messages contain quotes
    // and other characters HTML escapes.
    for (const QString& message : contents.faults + contents.warnings)
        QVERIFY2(shown.contains(message.toHtmlEscaped()), qPrintable(message));
    QString refused;
    try {
        ContentBuild::buildDirectory(folder, temp.filePath(QStringLiteral("Base")));
    } catch (const GameError& e) {
        refused = e.message();
    }
    // The build must refuse exactly when readAll found faults. Base must exist exactly when it did
    // not.
    QCOMPARE(refused.isEmpty(), contents.faults.isEmpty());
    QCOMPARE(QFileInfo::exists(temp.filePath(QStringLiteral("Base"))), contents.faults.isEmpty());
    // The plural word is compared after the build only when the folder gave one.
    if (contents.faults.isEmpty() && !contents.pluralWord.isEmpty())
        QCOMPARE(PluralWord::read(temp.filePath(QStringLiteral("Base"))), contents.pluralWord);
}

void ContentTool::installKeepsThePreviousSet_data()
{
    // "new", "new without H.tx", "new, no game", or the game's previous set;
    // "user …" installs as the set "Base" among the user's sets instead,
    // "user restore" brings back its previous version, "user remove" takes
    // it out; "older kept" starts with an older version (7 items) too.
    QTest::addColumn<QString>("source");
    // The counts below are what each test set holds: 4 items in the starting Base, 6 in the
    // starting previous set, 5 in the new set and 7 in the "older kept" version.
    QTest::addColumn<int>("failingCopy");    // the copy that fails, from 1; 0 none
    QTest::addColumn<int>("baseAfter");      // items per list of the set in Base/ afterwards; 0 none
    QTest::addColumn<int>("previousAfter");  // and in Base.poprzedni
    QTest::addColumn<QList<int>>("olderAfter");  // and in Base.poprzedni.1, .2, …
    QTest::addColumn<QString>("error");
    const QList<int> none, six{6};
    // A plain install shifts every version by one. The new 5 goes into Base, the old Base's 4
    // becomes the previous set, and the old previous 6 becomes Base.poprzedni.1.
    QTest::newRow("install") << "new" << 0 << 5 << 4 << six << "";
    // Installing from Base.poprzedni puts 6 in Base and the old Base's 4 in previous. The 6 is
    // also kept as the older version .1.
    QTest::newRow("going back to the previous set") << "Base.poprzedni" << 0 << 6 << 4 << six << "";
    QTest::newRow("previous set reached through a link") << "new, previous linked" << 0 << 5 << 4 << six << "";
    // The fourth copy fails, and after a failure every folder keeps what it held: 4 in Base, 6 in
    // previous and no older version.
    QTest::newRow("copy fails part-way") << "new" << 4 << 4 << 6 << none << "Nie można skopiować pliku";
    QTest::newRow("no game program") << "new, no game" << 0 << 4 << 6 << none << "nie ma programu gry";
    QTest::newRow("set failing its check") << "new without H.tx" << 0 << 4 << 6 << none << "Brak pliku H.tx";
    QTest::newRow("game folder the package owns") << "new, packaged game" << 0 << 4 << 6 << none << "należy do pakietu";
    QTest::newRow("set folder not built") << "new, set folder" << 0 << 4 << 6 << none
                                          << "Najpierw zbuduj go: trefolia-content build";
    QTest::newRow("user: install") << "user new" << 0 << 5 << 4 << six << "";
    QTest::newRow("user: install from a source build in a folder with a blank")
        << "user new, source build" << 0 << 5 << 4 << six << "";
    QTest::newRow("every account: install under umask 077") << "user new, every account" << 0 << 5 << 4 << six << "";
    // The existing .1 with 7 items stays first, and the former previous set's 6 becomes .2. Older
    // versions are listed oldest first.
    QTest::newRow("user: a third install loses no version")
        << "user new, older kept" << 0 << 5 << 4 << QList<int>{7, 6} << "";
    // Restoring swaps Base and previous: 6 comes back into Base and 4 goes to previous, with no
    // older version.
    QTest::newRow("user: restore the previous set") << "user restore" << 0 << 6 << 4 << none << "";
    QTest::newRow("user: copy fails part-way") << "user new" << 4 << 4 << 6 << none << "Nie można skopiować pliku";
    QTest::newRow("user: set folder not built") << "user new, set folder" << 0 << 4 << 6 << none << "Najpierw zbuduj go";
    QTest::newRow("user: another name") << "user new, named Inny" << 0 << 4 << 6 << none << "";
    QTest::newRow("user: name that is not one word") << "user new, named a/b" << 0 << 4 << 6 << none << "nie może być nazwą";
    QTest::newRow("user: the name of a shipped set") << "user new, named owoce" << 0 << 4 << 6 << none
                                                     << "Zainstaluj go pod inną nazwą: dodaj --name";
    // Windows' file names ignore letter case: "Owoce" would hide "owoce" there.
    QTest::newRow("user: a shipped set's name in capitals") << "user new, named Owoce" << 0 << 4 << 6 << none
                                                            << "Zainstaluj go pod inną nazwą: dodaj --name";
    QTest::newRow("user: data folder reaching the package's")
        << "user new, data reaching /usr/share" << 0 << 4 << 6 << none << "należy do pakietu";
    // Removing leaves no Base. The removed 4 becomes the previous set, and the old previous 6
    // moves to .1.
    QTest::newRow("user: remove keeps the set aside") << "user remove" << 0 << 0 << 4 << six << "";
    // Removing and then restoring returns the 4 to Base and the 6 to previous, with no older
    // version left.
    QTest::newRow("user: a removed set comes back, its older one previous again")
        << "user remove, restore" << 0 << 4 << 6 << none << "";
    QTest::newRow("user: removing a set that is not there") << "user remove, named Brak" << 0 << 4 << 6 << none
                                                            << "Nie ma zestawu „Brak”";
}

void ContentTool::installKeepsThePreviousSet()
{
#ifdef Q_OS_WIN
    // Every row is skipped on Windows.
    QSKIP("The rows install into XDG data folders, stand in a shell script for the game and set a umask: "
          "Windows installs into its known folders, which a test cannot move");
#endif
    QFETCH(QString, source);
    QFETCH(int, failingCopy);
    QFETCH(int, baseAfter);
    QFETCH(int, previousAfter);
    QFETCH(QList<int>, olderAfter);
    QFETCH(QString, error);
    QTemporaryDir game, sets, data;
    // The user's sets: never the real home's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // XDG_DATA_HOME is pointed at the scratch folder before any install code runs. "user remove…"
    // rows take the remove branch below, and all "user…" rows put their sets in the user's data
    // folder.
    const bool user = source.startsWith(QStringLiteral("user"));
    const bool removing = source.startsWith(QStringLiteral("user remove"));
    // User rows keep their sets under data/trefolia/zestawy; the others use the game folder
    // itself.
    const QString parent = user ? data.filePath(QStringLiteral("trefolia/zestawy")) : game.path();
    // The set name is whatever follows "named ", so "user new, named a/b" gives "a/b". Other rows
    // use "Base".
    const QString name = source.contains(QStringLiteral("named "))
                             ? source.section(QStringLiteral("named "), 1)
                             : QStringLiteral("Base");
    QDir().mkpath(parent);
    // The starting Base with 4 items is written in the chosen parent folder.
    TestContent::writeContentDir(parent + QStringLiteral("/Base"), 4);
    // A packaged game reaches its shipped set through a link, which must
    // never cost the linked directory its files.
    const bool linked = source.contains(QStringLiteral("linked"));
    // The 6-item previous set is either a real folder beside Base or, for the "linked" row, a
    // folder elsewhere reached through a symbolic link.
    TestContent::writeContentDir(linked ? sets.filePath(QStringLiteral("shipped"))
                                        : parent + QStringLiteral("/Base.poprzedni"), 6);
    // The link target is relative, "../<sets folder name>/shipped". It resolves from the game
    // folder because both temporary folders are created in the same parent.
    if (linked)
        QVERIFY(QFile::link(QStringLiteral("../") + QFileInfo(sets.path()).fileName() + QStringLiteral("/shipped"),
                            game.filePath(QStringLiteral("Base.poprzedni"))));
    // Only the "older kept" row starts with a 7-item Base.poprzedni.1.
    if (source.contains(QStringLiteral("older kept")))
        TestContent::writeContentDir(parent + QStringLiteral("/Base.poprzedni.1"), 7);
    // The new set has 5 items and its own nazwa.txt, whose plural word later names the menu entry.
    TestContent::writeContentDir(sets.filePath(QStringLiteral("new")), 5);
    ArchiveWriter::writeFile(sets.filePath(QStringLiteral("new/nazwa.txt")), "zwierzęta\n");
    // Without H.tx the new set fails its check, and the install must refuse before touching
    // anything.
    if (source.contains(QStringLiteral("H.tx")))
        QFile::remove(sets.filePath(QStringLiteral("new/H.tx")));
    // Source files are written into the new folder, and the built content files are deleted
    // further down, so the folder holds a set that has not been built.
    if (source.contains(QStringLiteral("set folder")))
        writeSetFolder(sets.filePath(QStringLiteral("new")), QStringLiteral("1F347"), {}, {});
    // The game folder gets an executable file named trefolia holding a one-line shell script,
    // readable and runnable by its owner only. The "no game" row leaves it out.
    if (!source.contains(QStringLiteral("no game"))) {
        ArchiveWriter::writeFile(game.filePath(QStringLiteral("trefolia")), "#!/bin/sh\n");
        QFile::setPermissions(game.filePath(QStringLiteral("trefolia")), QFile::ReadOwner | QFile::ExeOwner);
    }
    if (source.contains(QStringLiteral("set folder")))
        for (const QString& file : ContentCheck::contentFiles())
            QFile::remove(sets.filePath(QStringLiteral("new/") + file));
    int copies = 0;
    // The copy function counts its calls. With failingCopy 4, calls 1 to 3 really copy, and the
    // fourth and every later call writes a partial file and returns false. A failingCopy of 0
    // never fails.
    const auto copy = [&](const QString& from, const QString& to) {
        if (++copies < failingCopy || failingCopy == 0)
            return QFile::copy(from, to);
        ArchiveWriter::writeFile(to, "połowa");  // a copy cut off part-way
        return false;
    };
    // Rows containing "new" install from sets/new. Others name a folder of the game, such as
    // "Base.poprzedni". Restore and remove rows never use `from`.
    const QString from = source.contains(QStringLiteral("new")) ? sets.filePath(QStringLiteral("new"))
                                                                  : game.filePath(source);
    QString dataDir = data.path();
    // For this row the data folder is a link to /usr/share, which the install must refuse to write
    // through.
    if (source.contains(QStringLiteral("/usr/share"))) {
        dataDir = sets.filePath(QStringLiteral("dane"));
        QVERIFY(QFile::link(QStringLiteral("/usr/share"), dataDir));
    }
    // The expected path of Base's menu entry in the user's applications folder.
    const QString menuEntry = data.filePath(QStringLiteral("applications/trefolia-Base.desktop"));
    QString got;
    ContentInstall::Installed installed;
    try {
        // The test creates two menu entries before removing Base. Only Base's entry may go, and
        // `removed.kept` must name the previous set. The other entry is then deleted, so only
        // Base's entry matters afterwards.
        if (removing) {
            const QString otherEntry = data.filePath(QStringLiteral("applications/trefolia-Inny.desktop"));
            QVERIFY(QDir().mkpath(QFileInfo(menuEntry).absolutePath()));
            ArchiveWriter::writeFile(menuEntry, "[Desktop Entry]\n");
            ArchiveWriter::writeFile(otherEntry, "[Desktop Entry]\n");
            const ContentInstall::Removed removed = ContentInstall::removeSet(dataDir, name, false);
            // The menu entry goes with the set; another set keeps its own.
            QVERIFY(!QFileInfo::exists(menuEntry) && QFileInfo::exists(otherEntry));
            QCOMPARE(removed.kept, parent + QStringLiteral("/Base.poprzedni"));
            QVERIFY(QFile::remove(otherEntry));
            if (source.contains(QStringLiteral("restore")))
                installed = ContentInstall::restoreSet(dataDir, name, false);
        } else if (source == QLatin1String("user restore"))
            installed = ContentInstall::restoreSet(dataDir, name, false);
        else if (user) {
            // An administrator's umask may keep new files from everyone else.
            const bool everyAccount = source.contains(QStringLiteral("every account"));
#ifdef Q_OS_UNIX
            // umask returns the mask it replaces, which is set back right after the install. Under
            // 077 the installer itself must make files readable by every account.
            const mode_t umaskBefore = everyAccount ? ::umask(077) : ::umask(022);
#endif
            installed = ContentInstall::installSet(from, dataDir, name, everyAccount, copy);
#ifdef Q_OS_UNIX
            ::umask(umaskBefore);
            // Every account reads the set and its menu entry.
            if (everyAccount)
                for (const QString& path : {installed.menuEntry, installed.folder, installed.folder + "/H.tx",
                                            parent, QFileInfo(parent).absolutePath()})
                    QVERIFY2(QFileInfo(path).permission(QFile::ReadOther), qPrintable(path));
#endif
        }
        else
            ContentInstall::install(from, source.contains(QStringLiteral("packaged")) ? QStringLiteral("/usr/lib/trefolia")
                                                                                     : game.path(), copy);
    } catch (const GameError& e) {
        got = e.message();
    }
    // Rows with no expected error must end without any message.
    QVERIFY2(error.isEmpty() ? got.isEmpty() : got.contains(error), qPrintable(got));
    // A baseAfter of 0 means the removal left no Base folder. Otherwise the number of H.tx lines
    // in Base shows which version is there.
    if (baseAfter == 0)
        QVERIFY(!QFileInfo::exists(parent + QStringLiteral("/Base")));
    else
        QCOMPARE(itemLineCount(loadItemList(parent + QStringLiteral("/Base/H.tx"))), baseAfter);
    QCOMPARE(itemLineCount(loadItemList(parent + QStringLiteral("/Base.poprzedni/H.tx"))), previousAfter);
    // Every older version is kept whole, oldest first.
    const QStringList older = ContentInstall::olderVersions(parent, QStringLiteral("Base"));
    // olderVersions must list exactly the expected folders, named .1, .2 and so on in that order.
    // Each must pass the check and hold the expected number of items.
    QCOMPARE(older.size(), olderAfter.size());
    for (qsizetype i = 0; i < older.size(); ++i) {
        QCOMPARE(older.at(i), parent + QStringLiteral("/Base.poprzedni.%1").arg(i + 1));
        QVERIFY(ContentCheck::checkDirectory(older.at(i)).isEmpty());
        QCOMPARE(itemLineCount(loadItemList(older.at(i) + QStringLiteral("/H.tx"))), olderAfter.at(i));
    }
    if (baseAfter > 0)
        QVERIFY(ContentCheck::checkDirectory(parent + QStringLiteral("/Base")).isEmpty());
    QVERIFY(ContentCheck::checkDirectory(parent + QStringLiteral("/Base.poprzedni")).isEmpty());
    // Another name is a set of its own beside them; nothing else is left.
    QStringList expected{QStringLiteral("Base.poprzedni")};
    // The expected listing is built from the counts, plus the new set's own folder when another
    // name installed without error. For example, "Inny" adds "Inny" while "Brak" adds nothing.
    // Anything else in the parent fails the comparison.
    if (baseAfter > 0)
        expected.append(QStringLiteral("Base"));
    for (qsizetype i = 0; i < older.size(); ++i)
        expected.append(QStringLiteral("Base.poprzedni.%1").arg(i + 1));
    if (name != QLatin1String("Base") && error.isEmpty())
        expected.append(name);
    expected.sort();
    QCOMPARE(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
    // After the linked row's install, the linked folder must still pass the check.
    if (linked)
        QVERIFY(ContentCheck::checkDirectory(sets.filePath(QStringLiteral("shipped"))).isEmpty());
    // A plain removal has no menu entry to inspect.
    if (removing && !source.contains(QStringLiteral("restore")))
        return;
    // Game installs and refused installs must create no applications folder. Removal rows are
    // excused, because the test created that folder itself.
    if (!user || !error.isEmpty()) {
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("applications"))) || removing);
        return;
    }
    // The set's menu entry starts the game on it under its plural word,
    // scaled to fit the desktop.
    QFile entry(installed.menuEntry);
    // The installed entry must sit in the applications folder under the scratch data folder.
    QCOMPARE(QFileInfo(entry).absolutePath(), data.filePath(QStringLiteral("applications")));
    // The "source build" row copies the program into "moja gra", a folder with a blank. It then
    // writes the entry again with the program gameProgram finds there, to see how a build's path
    // is quoted.
    if (source.contains(QStringLiteral("source build"))) {
        const QString build = game.filePath(QStringLiteral("moja gra"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(QFile::copy(game.filePath(QStringLiteral("trefolia")), build + QStringLiteral("/trefolia")));
        const QString written =
            ContentInstall::menuEntry(name, PluralWord::read(installed.folder), ContentInstall::gameProgram(build));
        ArchiveWriter::writeFile(installed.menuEntry, written.toUtf8());
    }
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // Restore rows bring back a set this test gave no nazwa.txt, and their entry is expected to
    // show "Base". Other rows show the new set's plural word, "zwierzęta".
    QVERIFY2(text.contains(source.contains(QStringLiteral("restore")) ? QStringLiteral("\nName=Trefolia — Base\n")
                                                                      : QStringLiteral("\nName=Trefolia — zwierzęta\n")),
             qPrintable(text));
    // A source build's menu entry starts that build's game, whose folder the
    // entry quotes; another starts the packaged one or the one on the PATH.
    const QString program = source.contains(QStringLiteral("source build"))
                                ? QLatin1Char('"') + game.filePath(QStringLiteral("moja gra/trefolia")) + QLatin1Char('"')
                                : QStringLiteral("trefolia");
    // The Exec line must end in the program, " --skala auto --set " and the set name. A source
    // build's program is quoted because its path holds a blank.
    QVERIFY2(text.contains(program + QStringLiteral(" --skala auto --set ") + name + QLatin1Char('\n')), qPrintable(text));
    // If desktop-file-validate is installed, the entry must pass it within 60 seconds. Its output
    // is shown on failure.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {installed.menuEntry});
        QVERIFY(check.waitForFinished(60000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
}

void ContentTool::sharedSetFileIsCheckedWhole_data()
{
    // The members of a .zestaw besides those of a sound set; what the
    // refusal says, or nothing when the file is taken.
    QTest::addColumn<QString>("member");
    // "(whole)" replaces the file with `bytes`. "(password)" writes an encrypted ZIP of the
    // content files only. Any other member is added beside the content files, and an empty member
    // keeps the archive SetArchive::write produced.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("a set shared and taken back") << "" << QByteArray() << "";
    // Each refusal is matched only by its distinctive phrase. The test also requires every refusal
    // to say that nothing was written.
    QTest::newRow("path leaving the set") << "../../.bashrc" << QByteArray("x") << "ścieżkę z „..”";
    QTest::newRow("absolute path") << "/etc/cron.d/x" << QByteArray("x") << "ścieżkę od korzenia dysku";
    QTest::newRow("file in a folder") << "podfolder/A.wv" << QByteArray("x") << "w folderze";
    QTest::newRow("symbolic link") << "nazwa.txt->/etc/shadow" << QByteArray() << "dowiązanie „nazwa.txt”";
    QTest::newRow("file no set has") << "autorun.inf" << QByteArray("x") << "„autorun.inf”, którego nie ma";
    QTest::newRow("a file twice") << "E.bt" << QByteArray("x") << "„E.bt” dwa razy";
    // One byte over SetArchive::maxMemberSize must be refused as too large.
    QTest::newRow("oversized member") << "nazwa.txt" << QByteArray(SetArchive::maxMemberSize + 1, ' ')
                                      << "„nazwa.txt” większy niż 64 MB";
    // The bytes start with a ZIP local header signature followed by text, so the file looks like a
    // ZIP but cannot be read.
    QTest::newRow("not a set file") << "(whole)" << QByteArray("PK\x03\x04 to nie jest zip") << "jest uszkodzony";
    QTest::newRow("a set under a password") << "(password)" << QByteArray() << "jest chroniony hasłem (zaszyfrowany), a nie "
                                                                              "uszkodzony";
}

void ContentTool::sharedSetFileIsCheckedWhole()
{
    QFETCH(QString, member);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // The folder name holds a Polish letter and a blank, which the paths must survive.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Udostępnione zestawy-XXXXXX"));
    const QString set = temp.filePath(QStringLiteral("zwierzaki"));
    TestContent::writeContentDir(set, 5);
    ArchiveWriter::writeFile(set + QStringLiteral("/nazwa.txt"), "zwierzęta\n");
    const QString file = temp.filePath(QStringLiteral("zwierzaki.zestaw"));
    // The set, with 5 items and the plural word "zwierzęta", is first written as a .zestaw. The
    // rows below may then rebuild or replace that file.
    SetArchive::write(set, file);
    if (member == QLatin1String("(whole)")) {
        ArchiveWriter::writeFile(file, bytes);
    } else if (!member.isEmpty()) {
        const bool locked = member == QLatin1String("(password)");
        QList<std::pair<QString, QByteArray>> members;
        // Every content file is read back from the set folder, so the rebuilt ZIP is a valid set
        // apart from the one extra member.
        for (const QString& name : ContentCheck::contentFiles()) {
            QFile part(set + QLatin1Char('/') + name);
            QVERIFY(part.open(QIODevice::ReadOnly));
            members.append({name, part.readAll()});
        }
        if (!locked)
            members.append({member, bytes});
        // A locked archive holds only the content files, encrypted with the password "hasło". Its
        // refusal must name encryption rather than damage.
        ArchiveWriter::writeFile(file, zipOf(members, locked ? "hasło" : nullptr));
    }
    const QString into = temp.filePath(QStringLiteral("rozpakowany"));
    QDir().mkpath(into);
    QString got;
    try {
        SetArchive::extract(file, into);
    } catch (const GameError& e) {
        got = e.message();
    }
    if (!error.isEmpty()) {
        // A refusal must also say that nothing was written. The target stays empty, hidden and
        // system entries included, and the temporary folder still holds only its three entries.
        QVERIFY2(got.contains(error) && got.contains(QStringLiteral("nic nie zapisano")), qPrintable(got));
        // Nothing of it is kept, and nothing was written outside.
        QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("rozpakowany"), QStringLiteral("zwierzaki"),
                              QStringLiteral("zwierzaki.zestaw")}));
        return;
    }
    // A taken file must extract into a set that passes the check and gives back its plural word.
    QVERIFY2(got.isEmpty(), qPrintable(got));
    QVERIFY(ContentCheck::checkDirectory(into).isEmpty());
    QCOMPARE(PluralWord::read(into), QStringLiteral("zwierzęta"));
    // Installed straight from the file, under the file's name, for a second account.
    QTemporaryDir data;
    // XDG_DATA_HOME is pointed at a fresh folder, so the install goes into an empty user data
    // folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const SetArchive::OpenedSet opened(file);
    // The set's name comes from the file name "zwierzaki.zestaw" without its extension.
    QCOMPARE(opened.name(), QStringLiteral("zwierzaki"));
    const ContentInstall::Installed installed =
        ContentInstall::installSet(opened.dir(), SetLocations::userDataDir(), opened.name(), false);
    // The set is installed from the opened file's folder with the default copy. It must land in
    // the user's root under the file's name, be found by name, and hold all 5 items.
    QCOMPARE(installed.folder, SetLocations::userRoot() + QStringLiteral("/zwierzaki"));
    QCOMPARE(SetLocations::findSet(QStringLiteral("zwierzaki")), installed.folder);
    QCOMPARE(itemLineCount(loadItemList(installed.folder + QStringLiteral("/H.tx"))), 5);
}

void ContentTool::toolSpeaksPolishOnly_data()
{
    // "@" in arguments and expected text stands for the scratch folder. `status` is the exit code
    // the tool must return.
    QTest::addColumn<QStringList>("arguments");  // "@" stands for a scratch folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    // This row needs an account that cannot write /usr/local/share; the test skips it otherwise.
    QTest::newRow("every account's sets need the administrator")
        << QStringList{"install", "--system", "@/zestaw"} << 1 << "wymaga uprawnień administratora (sudo)";
    QTest::newRow("folder without pictures.txt")
        << QStringList{"build", "@/zestaw", "@/Base"} << 1
        << "pictures.txt: nie można otworzyć pliku: nie ma takiego pliku ani folderu";
    // A half JPEG still builds, with exit code 0. The damage appears as a warning starting with
    // "Uwaga: ".
    QTest::newRow("JPEG cut short") << QStringList{"build", "@/jpeg", "@/Base"} << 0
                                    << "Uwaga: pictures.txt, wiersz 5: plik „kot.jpg” jest uszkodzony albo ucięty";
    QTest::newRow("unbuilt set shared") << QStringList{"share", "@/jpeg", "@/x.zestaw"} << 1 << "Najpierw zbuduj go";
    // With no command the usage is printed with exit code 0. The expected text checks that each
    // command's line is followed by an indented line for its meaning.
    QTest::newRow("no command: the usage, each command with its meaning below")
        << QStringList{} << 0 << "\n  remove [--user | --system] <nazwa zestawu>\n      ";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Użycie: trefolia-content POLECENIE";
    // A known command without its folders gives the usage with exit code 2.
    QTest::newRow("a command without its folders") << QStringList{"build"} << 2 << "Użycie: trefolia-content POLECENIE";
    // TREFOLIA_VERSION is pasted as a string literal, so the whole version line must match
    // exactly.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "trefolia-content " TREFOLIA_VERSION "\n";
    // część.zestaw holds only F.tx, so the message must list every other content file as missing.
    QTest::newRow("proof of a set file holding part of a set")
        << QStringList{"proof", "@/część.zestaw", "@/arkusz.html"} << 1
        << "Plik zestawu @/część.zestaw zawiera tylko część zestawu (brak plików A.wv, B.wv, C.wv, D.bb, E.bt, G.tx, H.tx)";
}

void ContentTool::toolSpeaksPolishOnly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    const QString tool = qEnvironmentVariable("TREFOLIA_BUILD_DIR") + QStringLiteral("/trefolia-content.exe");
#else
    const QString tool = qEnvironmentVariable("TREFOLIA_BUILD_DIR") + QStringLiteral("/trefolia-content");
#endif
    // Skips unless the tool has been built next to the tests.
    if (!QFileInfo(tool).isExecutable())
        QSKIP("trefolia-content has not been built in this build directory");
#ifdef Q_OS_WIN
    const bool root = false;
    if (arguments.contains(QStringLiteral("--system")))
        QSKIP("no account without the right to write %ProgramData% to try it with (wine gives every program it)");
    const QString runuser;
#else
    // Run as root, the test needs runuser to try the refusal as another account. Run as a user who
    // can write /usr/local/share, the refusal cannot happen, so the row is skipped.
    const bool root = ::geteuid() == 0;
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
    if (arguments.contains(QStringLiteral("--system")) && (root ? runuser.isEmpty() : ::access("/usr/local/share", W_OK) == 0))
        QSKIP("no account without the right to write /usr/local/share to try it with");
#endif
    QTemporaryDir temp;
    // The scratch folder is opened to other accounts for reading and entering, so the account
    // runuser switches to can reach the tool's copy and the set.
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther);
    TestContent::writeContentDir(temp.filePath(QStringLiteral("zestaw")), 5);
    // Every pixel differs, so the JPEG encoder produces a file of real size. Cutting it in half
    // then leaves a damaged image rather than an empty one.
    QImage photo(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x, y * 7 % 256, (x * y) % 256));
    const QByteArray jpeg = imageFile(photo, "JPEG");
    writeSetFolder(temp.filePath(QStringLiteral("jpeg")), QStringLiteral("kot.jpg"), QStringLiteral("kot.jpg"),
                   jpeg.left(jpeg.size() / 2));
    // A ZIP holding only an F.tx with one line ending in CR LF.
    ArchiveWriter::writeFile(temp.filePath(QStringLiteral("część.zestaw")), zipOf({{QStringLiteral("F.tx"), "00000\r\n"}}));
    // The tool names files as the system writes them (C:\… on Windows).
    expected.replace(QStringLiteral("@/"), QDir::toNativeSeparators(temp.path() + QLatin1Char('/')));
    // "@/" is replaced first, with the native separator after the folder. Doing "@" first would
    // leave "C:\…/" with a forward slash on Windows.
    expected.replace(QLatin1Char('@'), QDir::toNativeSeparators(temp.path()));
    QStringList args;
    for (const QString& argument : arguments)
        args << QString(argument).replace(QLatin1Char('@'), temp.path());
    QProcess process;
    // When root runs a --system row, the tool runs as the account "nobody" from the scratch
    // folder, and the installer must refuse because that account has no rights.
    if (arguments.contains(QStringLiteral("--system")) && root) {
        // The other account may not reach the build (a clone in /root is
        // private): it runs a copy in the scratch folder, which every
        // account reads. The program needs nothing of the build besides.
        const QString copy = temp.filePath(QStringLiteral("trefolia-content"));
        QVERIFY(QFile::copy(tool, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
        process.setWorkingDirectory(temp.path());
        process.start(runuser, QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), copy} + args);
    } else
        process.start(tool, args);
    // The process must finish within 60 seconds.
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // A Windows console ends its lines with CR LF.
    const QString said = QString(errors + QString::fromUtf8(process.readAllStandardOutput())).remove(QLatin1Char('\r'));
    // Standard error comes before standard output in `said`, with CR removed. The exit code must
    // match and the expected text must appear somewhere.
    QVERIFY2(process.exitCode() == status && said.contains(expected), qPrintable(said));
    // A run that did its work writes nothing but warnings on the standard error.
    if (status == 0)
        for (const QString& line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QStringLiteral("Uwaga: ")), qPrintable(errors));
    // Neither Qt's nor the system's English reaches the teacher.
    static const QRegularExpression english(QStringLiteral("\\b(the|file|such|of|warning|error|JPEG file|QImage|libpng)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The pattern matches whole words in any letter case. Any hit in the combined output fails the
    // row.
    QVERIFY2(!said.contains(english), qPrintable(said));
}

void ContentTool::secondSetIsReadyForClass()
{
    // Skips unless the second set under sets/zwierzeta has been built; otherwise it must pass the
    // check.
    const QString set = qEnvironmentVariable("TREFOLIA_BUILD_DIR") + QStringLiteral("/sets/zwierzeta/");
    if (!QFileInfo::exists(set + QStringLiteral("E.bt")))
        QSKIP("sets/zwierzeta has not been built in this build directory");
    QVERIFY(ContentCheck::checkDirectory(set).isEmpty());
    QTemporaryDir temp;
    // The proof page must be written with no faults. Its text, with the tags stripped, must say
    // "bez błędów".
    QVERIFY(ContentProof::write(set, temp.filePath(QStringLiteral("arkusz.html"))).isEmpty());
    QFile file(temp.filePath(QStringLiteral("arkusz.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll()), text = QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QVERIFY(text.contains(QStringLiteral("bez błędów")));
    // The picture count comes from E.bt's size divided by the index record size. It gives the
    // expected number of embedded PNGs at the end.
    const qint64 pictures = QFileInfo(set + QStringLiteral("E.bt")).size() / PictureArchive::indexRecordSize;
    int lines = 0;
    // Every line in each frame, in the form the frame needs: on the word
    // levels as shown, on the picture levels as a screen reader speaks it.
    for (const QString& list : {QStringLiteral("F.tx"), QStringLiteral("G.tx"), QStringLiteral("H.tx")}) {
        // F.tx needs at least 16 items, G.tx and H.tx at least 12. The item lines of all three are
        // counted for the embedded-PNG total.
        const QStringList items = loadItemList(set + list);
        const bool spoken = list == QLatin1String("F.tx");
        QVERIFY(itemLineCount(items) >= (spoken ? 16 : 12));
        lines += itemLineCount(items);
        const qsizetype from = text.indexOf(QStringLiteral("Lista ") + list);
        const QString section = text.mid(from, text.indexOf(QStringLiteral("Lista "), from + 1) - from);
        for (int i = 0; i < itemLineCount(items); ++i) {
            const QString line = items.at(i);
            // The expected sentence pieces put forms 0, 1 and 2 into each frame. A form is
            // lower-cased wherever it falls inside a sentence, and form 0 keeps its capital at a
            // sentence start.
            const QStringList frames =
                spoken ? QStringList{QStringLiteral("%1 leży pomiędzy ").arg(nameForm(line, 0)),
                                     QStringLiteral(" leży pomiędzy %1 i ").arg(nameForm(line, 2).toLower()),
                                     QStringLiteral(", na prawo od %1.").arg(nameForm(line, 1).toLower())}
                       : QStringList{QStringLiteral("Z brzegów leżą %1 i ").arg(nameForm(line, 0).toLower()),
                                     QStringLiteral(" leży obok %1.").arg(nameForm(line, 1).toLower()),
                                     QStringLiteral(" leży pomiędzy %1 i ").arg(nameForm(line, 2).toLower()),
                                     QStringLiteral("%1 leży na prawo od ").arg(nameForm(line, 0))};
            for (const QString& frame : frames)
                QVERIFY2(section.contains(frame), qPrintable(list + frame));
        }
    }
    // Each picture is shown at three sizes, and each list line adds one more embedded PNG.
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), int(pictures) * 3 + lines);
    // The game deals from it on every level, without an error.
    PlayFixture fixture;
    // The fixture's Base files are replaced one by one with this set's files. The old file is
    // removed first, because QFile::copy does not overwrite.
    for (const QString& name : ContentCheck::contentFiles()) {
        QFile::remove(fixture.dir.filePath(QStringLiteral("Base/") + name));
        QVERIFY(QFile::copy(set + name, fixture.dir.filePath(QStringLiteral("Base/") + name)));
    }
    // On each of the four levels the fixture must raise no message box, show 6 shelves on level 0
    // and 12 elsewhere, and give the first correct item a bitmap.
    for (int level = 0; level < 4; ++level) {
        fixture.pressLevel(level);
        QVERIFY(fixture.boxes.boxes.isEmpty());
        QCOMPARE(fixture.shownShelves(), level == 0 ? 6 : 12);
        QVERIFY(!fixture.item(fixture.ps().Correct_S, 0)->bitmap().isNull());
        const QString description = fixture.description()->plainText();
        // Levels 0 and 1 must describe with pictures. Levels 2 and 3 must give text ending in a
        // full stop, with no blank before it and no double blank.
        QVERIFY2(level < 2 ? fixture.description()->pictureCount() > 0
                           : description.endsWith(QLatin1Char('.')) && !description.contains(QStringLiteral(" .")) &&
                                 !description.contains(QStringLiteral("  ")),
                 qPrintable(description));
    }
}

void ContentTool::packFolderNumbersByFileName()
{
    // Two PNGs are written in reverse order of their names, beside a text file that is no picture.
    QTemporaryDir temp;
    const QString pngs = temp.filePath(QStringLiteral("obrazy"));
    QDir().mkpath(pngs);
    ArchiveWriter::writeFile(pngs + QStringLiteral("/02-śliwka.png"), TestContent::solidPng({9, 9}, Qt::blue));
    ArchiveWriter::writeFile(pngs + QStringLiteral("/01-gruszka.png"), TestContent::solidPng({7, 7}, Qt::green));
    ArchiveWriter::writeFile(pngs + QStringLiteral("/notatka.txt"), "nie obraz");
    const QString out = temp.filePath(QStringLiteral("Base")) + QLatin1Char('/');
    // Numbers follow the file names, not the order of writing, so 01-gruszka gets 00000.
    // notatka.txt gets no line.
    QCOMPARE(ContentBuild::packFolder(pngs, out),
             (QStringList{QStringLiteral("00000 01-gruszka.png"), QStringLiteral("00001 02-śliwka.png")}));
    QString name;
    // The 7 × 7 picture comes back at its own size. Its name is the file name without the
    // extension.
    QCOMPARE(LoadArchivePicture(out, 0, name).size(), QSize(7, 7));
    QCOMPARE(name, QStringLiteral("01-gruszka"));
    QCOMPARE(LoadArchivePicture(out, 1, name).pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(name, QStringLiteral("02-śliwka"));
}

void ContentTool::testContentHelperIsValidAndFast()
{
    QTemporaryDir temp;
    const QString dir = temp.path() + QStringLiteral("/Base/");
    // The whole 16-item directory must be written in under 100 ms of wall time and then pass the
    // check.
    QElapsedTimer timer;
    timer.start();
    TestContent::writeContentDir(dir, 16);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 100, qPrintable(QString::number(elapsed)));
    const QStringList faults = ContentCheck::checkDirectory(dir);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QString name;
    const QStringList h = loadItemList(dir + QStringLiteral("H.tx"));
    QCOMPARE(h.size(), 16);
    // The fourth H.tx line names picture 2·16 + 3 = 35. Its colour must match pictureColour(35),
    // and its form 2 must match itemForms(19), which is 16 + 3.
    const int number = pictureNumberOf(h.at(3).left(5));
    QCOMPARE(number, 2 * 16 + 3);
    QCOMPARE(LoadArchivePicture(dir, number, name).pixel(0, 0), TestContent::pictureColour(number).rgb());
    QCOMPARE(nameForm(h.at(3), 2), TestContent::itemForms(16 + 3).at(2));
}

QTEST_MAIN(ContentTool)
#include "test_content_tool.moc"
