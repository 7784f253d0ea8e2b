// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/item_list.h"

#include "content/game_error.h"
#include "content/io_error.h"
#include "content/windows1250.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <limits>

// Opens, checks the size, reads and decodes; any failure throws GameError with a Polish message
// naming the path. errno is cleared first so classifyOpenFailure sees only the error left by this
// open.
QStringList loadItemList(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int code = IoError::classifyOpenFailure(path, errno);
        throw GameError(QStringLiteral("Nie można otworzyć pliku \"%1\". %2")
                            .arg(path, IoError::systemText(code, file)));
    }
    if (file.size() > ItemList::maxFileSize)
        throw GameError(QStringLiteral("Plik „%1” jest za duży jak na listę przedmiotów (%2 bajtów)")
                            .arg(path)
                            .arg(file.size()));
    // The size was already checked against maxFileSize, and the read is capped at one byte more,
    // so a file that grows after the check is not read without limit.
    const QByteArray bytes = file.read(ItemList::maxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw GameError(QStringLiteral("Nie można odczytać pliku \"%1\". %2").arg(path, file.errorString()));
    return decodeItemList(bytes);
}

// A byte-order mark picks UTF-8, UTF-16LE or UTF-16BE and is dropped before decoding; bytes
// without a mark are read as Windows-1250.
QStringList decodeItemList(const QByteArray& bytes)
{
    QString text;
    auto decodeWith = [&](QStringConverter::Encoding encoding, int markLength) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        text = decoder.decode(bytes.sliced(markLength));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        decodeWith(QStringConverter::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        decodeWith(QStringConverter::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        decodeWith(QStringConverter::Utf16BE, 2);
    else
        text = Windows1250::decode(bytes);

    // Anything from the first NUL character on is discarded before the text is split.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    // CR, LF and CRLF each end one line. A trailing terminator adds no empty line, so "a\r\n"
    // gives ["a"] while "a\n\n" gives ["a", ""].
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

// The line is split into fields of formWidth characters starting at formStart, and form 0 is the
// first field. A form counts only up to the first blank in its field, and a field with no blank
// gives an empty string. The added space gives a short last field its closing blank.
QString nameForm(const QString& line, int form)
{
    if (form < 0)
        return {};
    const QString padded = line + QLatin1Char(' ');
    const qsizetype start = ItemList::formStart + qsizetype(ItemList::formWidth) * form;
    if (start >= padded.size())
        return {};
    const QString field = padded.mid(start, ItemList::formWidth);
    const qsizetype blank = field.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : field.left(blank);
}

int pictureNumberOf(const QString& code)
{
    // An optional sign and decimal digits, nothing else: no blanks, no hex.
    qint64 value = 0;
    qsizetype i = 0;
    bool negative = false;
    if (i < code.size() && (code.at(i) == QLatin1Char('+') || code.at(i) == QLatin1Char('-'))) {
        negative = code.at(i) == QLatin1Char('-');
        ++i;
    }
    bool ok = i < code.size();
    // The loop stops at the first non-digit. Each step also checks against int's maximum, or one
    // more for a negative sign, so "-2147483648" is accepted. Empty input or a lone sign fails.
    for (; ok && i < code.size(); ++i) {
        const char16_t unit = code.at(i).unicode();
        ok = unit >= u'0' && unit <= u'9';
        value = value * 10 + (unit - u'0');
        ok = ok && value <= qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    }
    if (!ok)
        throw GameError(QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(code));
    return int(negative ? -value : value);
}

int itemLineCount(const QStringList& lines)
{
    // Only trailing empty lines are dropped. Empty lines in the middle still count.
    int count = int(lines.size());
    while (count > 0 && lines.at(count - 1).isEmpty())
        --count;
    return count;
}

void checkItemListForLevel(const QStringList& lines, int itemsPerShelf, const QString& path)
{
    const int count = itemLineCount(lines);
    // Each counted line, an empty one inside the list included, must be at least codeLength long.
    // The row in the message counts from 1.
    for (int i = 0; i < count; ++i) {
        if (lines.at(i).size() < ItemList::codeLength)
            throw GameError(QStringLiteral("Wiersz %1 listy przedmiotów \"%2\" nie zaczyna się "
                                           "pięcioznakowym kodem obrazka")
                                .arg(i + 1)
                                .arg(path));
    }
    if (count < itemsPerShelf)
        throw GameError(QStringLiteral("Lista przedmiotów \"%1\" ma za mało wierszy: %2, a półka "
                                       "potrzebuje co najmniej %3")
                            .arg(path)
                            .arg(count)
                            .arg(itemsPerShelf));
}

QString formatItemLine(int pictureNumber, const QStringList& forms)
{
    // The code is zero-padded to codeLength, so with a codeLength of 5 the number 42 becomes
    // "00042". Blanks then fill the line up to formStart.
    QString line = QStringLiteral("%1").arg(pictureNumber, ItemList::codeLength, 10, QLatin1Char('0'));
    line += QString(ItemList::formStart - ItemList::codeLength, QLatin1Char(' '));
    for (const QString& form : forms)
        line += form.leftJustified(ItemList::formWidth, QLatin1Char(' '));
    return forms.isEmpty() ? line.left(ItemList::codeLength) : line;
}

QByteArray encodeItemList(const QStringList& lines)
{
    // A UTF-8 mark and a CRLF after every line, which decodeItemList reads back as the same lines.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}
