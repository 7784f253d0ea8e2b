// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the reading of the item lists: the same list gives the same lines
// in every encoding a Polish author may save it in, lines break where the
// author broke them, the name rule picks the forms from their columns, and
// a list a level cannot be dealt from is refused with a clear message.
#include "content/game_error.h"
#include "content/item_list.h"
#include "content/windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

namespace {

const QStringList polishLines = {
    QStringLiteral("00003    Źdźbło                        Źdźbła                        Źdźbłem"),
    QStringLiteral("00012    Gęś                           Gęsi                          Gęsią"),
    QStringLiteral("00007    Żółć                          Żółci                         Żółcią"),
    QStringLiteral("00001    Łąka                          Łąki                          Łąką"),
};

// Runs the action and returns the message of the GameError it throws, or the marker "(no error)"
// when it returns normally, so one QCOMPARE checks both that an error came and what it says;
// exceptions of other types are not caught here.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GameError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

// Each slot ending in _data fills a table whose rows are run, one at a time, by the slot of the
// same name without the suffix.
class ItemLists : public QObject {
    Q_OBJECT
private slots:
    void encodingsGiveTheSameLines_data();
    void encodingsGiveTheSameLines();
    void windows1250MatchesTheSystemTable();
    void lineBreaks_data();
    void lineBreaks();
    void nameRule_data();
    void nameRule();
    void pictureNumbers_data();
    void pictureNumbers();
    void levelCheck_data();
    void levelCheck();
    void loadFromFile();
    void openErrorNamesThePath();
    void writtenListReadsBack();
};

void ItemLists::encodingsGiveTheSameLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // CRLF follows every line, the last one too, so each row also checks that a closing break adds
    // no empty line.
    const QString text = polishLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The BOMs are prepended by hand: a QStringEncoder made without the WriteBom flag writes none.
    // The Windows-1250 row has no BOM, so it passes only if decodeItemList reads BOM-less bytes
    // that are not valid UTF-8 as Windows-1250.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("Windows-1250 without BOM") << Windows1250::encode(text);
    QStringEncoder le(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + QByteArray(le.encode(text));
    QStringEncoder be(QStringConverter::Utf16BE);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + QByteArray(be.encode(text));
}

void ItemLists::encodingsGiveTheSameLines()
{
    QFETCH(QByteArray, bytes);
    // The whole list is compared, so a lost letter, a wrong encoding guess or an extra empty line
    // at the end all fail the row.
    QCOMPARE(decodeItemList(bytes), polishLines);
}

void ItemLists::windows1250MatchesTheSystemTable()
{
    // Our own table against ICU's, where this Qt has it.
    QStringDecoder system("windows-1250");
    // QSKIP reports the test as skipped, not failed, when this Qt build has no codec under that
    // name.
    if (!system.isValid())
        QSKIP("this Qt has no Windows-1250 codec to compare with");
    QByteArray all;
    // Every byte from 0x80 to 0xFF except the five listed goes into one buffer. The range below
    // 0x80 is not compared here.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (byte != 0x81 && byte != 0x83 && byte != 0x88 && byte != 0x90 && byte != 0x98)
            all.append(char(byte));
    QCOMPARE(Windows1250::decode(all), QString(system.decode(all)));
    // Encoding the decoded text must give back the very same bytes, so each kept byte survives the
    // round trip.
    QCOMPARE(Windows1250::encode(Windows1250::decode(all)), all);
    // A character with no Windows-1250 byte becomes '?': four characters give four bytes, and only
    // the last of them is the '?'.
    QCOMPARE(Windows1250::encode(QStringLiteral("ąę€中")), QByteArray("\xB9\xEA\x80?"));
}

void ItemLists::lineBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // CRLF, lone LF and lone CR each end one line, while LF followed by CR counts as two breaks
    // with an empty line between. Empty lines in the middle and before the end are kept, and
    // blanks and tabs inside a line stay as written.
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("break at the end adds nothing") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines count") << QByteArray("a\r\n\r\n\r\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("empty lines at the end") << QByteArray("a\r\n\r\n\r\n") << QStringList{"a", "", ""};
    QTest::newRow("blanks kept") << QByteArray("  a  \r\n\t") << QStringList{"  a  ", "\t"};
    // The explicit length 9 is needed because QByteArray built from a char pointer alone stops at
    // the first NUL; with it, the NUL ends the text and "c" and "d" are dropped.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << QStringList{"a", "b"};
    // Read as UTF-16 LE after the BOM, these bytes are 'a', LF, a NUL character and 'b', so only
    // "a" remains.
    QTest::newRow("NUL in UTF-16") << QByteArray("\xFF\xFE" "a\0\n\0\0\0b\0", 10) << QStringList{"a"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::newRow("single break") << QByteArray("\r\n") << QStringList{""};
}

void ItemLists::lineBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(decodeItemList(bytes), lines);
}

void ItemLists::nameRule_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("expected");
    // The code and four blanks take 9 characters, so form f starts at column 9 + 30·f: form 1 of
    // the fifth row below starts at 39.
    const QString nine = QStringLiteral("00001    ");
    const QString f29 = QString(29, QChar(u'ż'));
    const QString f30 = QString(30, QChar(u'ż'));
    QTest::newRow("form 0") << polishLines.at(1) << 0 << QStringLiteral("Gęś");
    QTest::newRow("form 1") << polishLines.at(1) << 1 << QStringLiteral("Gęsi");
    QTest::newRow("form 2 ends the line") << polishLines.at(1) << 2 << QStringLiteral("Gęsią");
    // A form whose column starts past the end of the line, or a negative form, gives an empty
    // string rather than an error.
    QTest::newRow("form 3 beyond the line") << polishLines.at(1) << 3 << QString();
    QTest::newRow("negative form") << polishLines.at(1) << -1 << QString();
    QTest::newRow("only a picture code") << QStringLiteral("00001") << 0 << QString();
    QTest::newRow("only a code, form 2") << QStringLiteral("00001") << 2 << QString();
    QTest::newRow("29 characters then a blank") << nine + f29 + QStringLiteral(" x") << 0 << f29;
    QTest::newRow("29 characters then the end") << nine + f29 << 0 << f29;
    // A word that fills its whole 30-character column reads as empty, while one of 29 reads whole,
    // whether a blank or the end of the line follows it.
    QTest::newRow("30 characters read as empty") << nine + f30 << 0 << QString();
    QTest::newRow("30 characters then more") << nine + f30 + QStringLiteral("Gruszki") << 1 << QStringLiteral("Gruszki");
    QTest::newRow("field starting with a blank") << nine + QStringLiteral(" Gruszka") << 0 << QString();
    // The field is cut at its first space, so only the first word counts; a tab is not a space, so
    // "a\tb" stays whole.
    QTest::newRow("two words keep the first") << nine + QStringLiteral("Czarna porzeczka") << 0 << QStringLiteral("Czarna");
    QTest::newRow("capital kept as stored") << nine + QStringLiteral("ŚLIWKA") << 0 << QStringLiteral("ŚLIWKA");
    QTest::newRow("tab is not a blank") << nine + QStringLiteral("a\tb c") << 0 << QStringLiteral("a\tb");
    // This line is 8 characters long, so column 9, where form 0 starts, lies beyond its end.
    QTest::newRow("short line, form starts late") << QStringLiteral("00001   ") << 0 << QString();
}

void ItemLists::nameRule()
{
    QFETCH(QString, line);
    QFETCH(int, form);
    QFETCH(QString, expected);
    QCOMPARE(nameForm(line, form), expected);
}

// The rows accept one optional sign followed by ASCII digits that fit in an int. Blanks, letters,
// hex, two signs, a sign alone, an empty code and non-ASCII digits are refused.
void ItemLists::pictureNumbers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("zero-padded") << "00012" << 12 << true;
    QTest::newRow("zero") << "00000" << 0 << true;
    QTest::newRow("all nines") << "99999" << 99999 << true;
    QTest::newRow("plus sign") << "+0012" << 12 << true;
    QTest::newRow("minus sign") << "-0012" << -12 << true;
    QTest::newRow("largest int") << "2147483647" << 2147483647 << true;
    // The value is written as a long long and cast, since -2147483648 in C++ is the minus sign
    // applied to 2147483648, which does not fit in an int.
    QTest::newRow("smallest int") << "-2147483648" << int(-2147483648LL) << true;
    QTest::newRow("past int") << "2147483648" << 0 << false;
    QTest::newRow("leading blank") << " 0012" << 0 << false;
    QTest::newRow("trailing blank") << "0012 " << 0 << false;
    QTest::newRow("letter") << "00l12" << 0 << false;
    QTest::newRow("hex") << "0x0C" << 0 << false;
    QTest::newRow("sign only") << "+" << 0 << false;
    QTest::newRow("two signs") << "+-001" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٠٠٠١٢") << 0 << false;
}

void ItemLists::pictureNumbers()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(bool, valid);
    if (valid) {
        QCOMPARE(pictureNumberOf(code), number);
    } else {
        // For refused codes the exact message is compared, so it must quote the code as given,
        // blanks included.
        QCOMPARE(errorOf([&] { pictureNumberOf(code); }),
                 QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(code));
    }
}

void ItemLists::levelCheck_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("perShelf");
    QTest::addColumn<QString>("error");
    // Four codes fill a shelf of four exactly.
    const QStringList four = {"00001", "00002", "00003", "00004"};
    QTest::newRow("exactly enough") << four << 4 << QString();
    // Empty lines at the end are not counted and raise no error: the next row, with three codes
    // and two empty lines, reports 3 lines.
    QTest::newRow("empty lines at the end are harmless") << four + QStringList{"", ""} << 4 << QString();
    QTest::newRow("three lines for a shelf of four")
        << QStringList{"00001", "00002", "00003", "", ""} << 4
        << QStringLiteral("Lista przedmiotów \"/x/F.tx\" ma za mało wierszy: 3, a półka potrzebuje co najmniej 4");
    QTest::newRow("three lines are enough for level 1") << QStringList{"00001", "00002", "00003"} << 3 << QString();
    // An empty line followed by more lines is a line without a code, reported by its 1-based
    // number, here 2; a four-character code in row 3 is reported the same way.
    QTest::newRow("empty line in the middle")
        << QStringList{"00001", "", "00003", "00004", "00005"} << 4
        << QStringLiteral("Wiersz 2 listy przedmiotów \"/x/F.tx\" nie zaczyna się pięcioznakowym kodem obrazka");
    QTest::newRow("short line")
        << QStringList{"00001", "00002", "0003", "00004"} << 4
        << QStringLiteral("Wiersz 3 listy przedmiotów \"/x/F.tx\" nie zaczyna się pięcioznakowym kodem obrazka");
    QTest::newRow("empty list") << QStringList{} << 3
                                << QStringLiteral("Lista przedmiotów \"/x/F.tx\" ma za mało wierszy: 0, a półka potrzebuje co najmniej 3");
}

void ItemLists::levelCheck()
{
    QFETCH(QStringList, lines);
    QFETCH(int, perShelf);
    QFETCH(QString, error);
    // The path only has to equal the one quoted in the expected messages.
    const QString got = errorOf([&] { checkItemListForLevel(lines, perShelf, QStringLiteral("/x/F.tx")); });
    QCOMPARE(got, error.isEmpty() ? QStringLiteral("(no error)") : error);
}

void ItemLists::loadFromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("G.tx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written in Windows-1250, without a BOM and without a final break, and must read
    // back equal to the lines above.
    file.write(Windows1250::encode(polishLines.join(QStringLiteral("\r\n"))));
    file.close();
    QCOMPARE(loadItemList(path), polishLines);
}

void ItemLists::openErrorNamesThePath()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("H.tx"));
    QCOMPARE(errorOf([&] { loadItemList(missing); }),
             QStringLiteral("Nie można otworzyć pliku \"%1\". Nie można odnaleźć określonego pliku.").arg(missing));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("F.tx")));
    const QString folder = dir.filePath(QStringLiteral("F.tx"));
    QCOMPARE(errorOf([&] { loadItemList(folder); }),
             QStringLiteral("Nie można otworzyć pliku \"%1\". Odmowa dostępu.").arg(folder));

    // A file far larger than any list is refused rather than read whole.
    const QString huge = dir.filePath(QStringLiteral("G.tx"));
    QFile big(huge);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Resizing past the end fills the file with zero bytes up to one byte over the limit. Only the
    // start of the message is checked.
    QVERIFY(big.resize(ItemList::maxFileSize + 1));
    big.close();
    QVERIFY(errorOf([&] { loadItemList(huge); }).startsWith(QStringLiteral("Plik „%1” jest za duży").arg(huge)));
}

void ItemLists::writtenListReadsBack()
{
    const QStringList forms = {QStringLiteral("Brzoskwinia"), QStringLiteral("Brzoskwini"), QStringLiteral("Brzoskwinią")};
    const QString line = formatItemLine(42, forms);
    // Each form is padded to a 30-character column after the 9 characters of code and blanks, so
    // three forms give 9 + 3·30 = 99 characters.
    QCOMPARE(line.left(9), QStringLiteral("00042    "));
    QCOMPARE(line.size(), 9 + 3 * 30);
    const QStringList lines = decodeItemList(encodeItemList({line, formatItemLine(7, {})}));
    QCOMPARE(lines.size(), 2);
    // A line written with no forms reads back as the code alone.
    QCOMPARE(lines.at(1), QStringLiteral("00007"));
    for (int f = 0; f < 3; ++f)
        QCOMPARE(nameForm(lines.at(0), f), forms.at(f));
    // The first five characters are the code, so "00042" gives 42.
    QCOMPARE(pictureNumberOf(lines.at(0).left(5)), 42);
}

QTEST_MAIN(ItemLists)
#include "test_item_lists.moc"
