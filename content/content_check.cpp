// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/content_check.h"

#include "content/game_error.h"
#include "content/item_list.h"
#include "content/picture_archive.h"
#include "content/plural_word.h"
#include "content/set_text.h"
#include "content/wav_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace ContentCheck {

namespace {
// The fewest item lines a list may have. A list of three lines gets the fault "za mało przedmiotów
// (3, potrzeba co najmniej 4)".
constexpr int minimumItems = 4;
}

QStringList contentFiles()
{
    return {QStringLiteral("A.wv"), QStringLiteral("B.wv"), QStringLiteral("C.wv"), QStringLiteral("D.bb"),
            QStringLiteral("E.bt"), QStringLiteral("F.tx"), QStringLiteral("G.tx"), QStringLiteral("H.tx")};
}

QStringList optionalFiles()
{
    return {PluralWord::fileName};
}

// Only the first itemLineCount(lines) lines are treated as items. Faults are collected, not
// thrown, so one call reports every wrong line. Each line needs a code of ItemList::codeLength
// characters that parses as a number found in `pictures` and is not repeated in the list. With
// `withForms`, it also needs each of its name forms.
QStringList checkList(const QString& fileName, const QStringList& lines, const QList<int>& pictures, bool withForms,
                      const QList<int>& lineNumbers)
{
    QStringList faults;
    const QSet<int> known(pictures.begin(), pictures.end());
    // Codes seen so far. A repeated code is reported on its second and every later line, never on
    // the first.
    QSet<QString> codes;
    const int count = itemLineCount(lines);
    for (int i = 0; i < count; ++i) {
        const QString& line = lines.at(i);
        // Without `lineNumbers`, item i is named by i + 1, so the first item reads "F.tx, wiersz
        // 1".
        const QString where = QStringLiteral("%1, wiersz %2").arg(fileName).arg(lineNumbers.value(i, i + 1));
        // A line too short to hold a code gets only this fault; its code and forms are not read.
        if (line.size() < ItemList::codeLength) {
            faults << QStringLiteral("%1: brak pięciocyfrowego kodu obrazka").arg(where);
            continue;
        }
        const QString code = line.left(ItemList::codeLength);
        try {
            // pictureNumberOf throws GameError for a malformed code. That becomes a fault of this
            // line and the check goes on.
            const int number = pictureNumberOf(code);
            if (!known.contains(number))
                faults << QStringLiteral("%1: nie ma obrazka o numerze %2").arg(where, code);
        } catch (const GameError&) {
            faults << QStringLiteral("%1: „%2” nie jest pięciocyfrowym kodem obrazka").arg(where, code);
        }
        // The repeat check also runs for a code that failed to parse, so the same bad code on two
        // lines gives both faults.
        if (codes.contains(code))
            faults << QStringLiteral("%1: kod obrazka %2 powtarza się na liście").arg(where, code);
        codes.insert(code);
        if (!withForms)
            continue;
        // Indexed by the form number f: nominative, genitive, instrumental.
        static const char* const formNames[] = {"mianownik", "dopełniacz", "narzędnik"};
        for (int f = 0; f < ItemList::formCount; ++f) {
            const QString form = nameForm(line, f);
            // The raw fixed-width column for form f, minus its trailing blanks, is compared with
            // what nameForm returned. An empty form is reported as missing or overlong; any other
            // difference is reported as more than one word.
            QString field = line.mid(ItemList::formStart + ItemList::formWidth * f, ItemList::formWidth);
            while (field.endsWith(QLatin1Char(' ')))
                field.chop(1);
            const QString kind = QString::fromUtf8(formNames[f]);
            if (form.isEmpty())
                faults << QStringLiteral("%1: brak formy %2 (%3) albo jest dłuższa niż 29 znaków")
                              .arg(where).arg(f).arg(kind);
            else if (field != form)
                faults << QStringLiteral("%1: forma %2 (%3) „%4” nie jest jednym słowem")
                              .arg(where).arg(f).arg(kind, field);
        }
    }
    // Checked after the loop, so the per-line faults come first and this one comes last.
    if (count < minimumItems)
        faults << QStringLiteral("%1: za mało przedmiotów (%2, potrzeba co najmniej %3)")
                      .arg(fileName)
                      .arg(count)
                      .arg(minimumItems);
    return faults;
}

QStringList lineWarnings(const QString& fileName, int line, const QStringList& forms, const QStringList& note)
{
    QStringList warnings;
    const QString where = QStringLiteral("%1, wiersz %2: ").arg(fileName).arg(line);
    const QLocale polish(QLocale::Polish);
    const auto quoted = [](const QStringList& words) {
        QStringList shown;
        for (const QString& word : words)
            shown << QStringLiteral("„%1”").arg(word);
        return shown.join(QStringLiteral(", "));
    };
    // The Polish-locale spelling of a common noun, first letter upper and the rest lower: "jabłko"
    // and "JABŁKO" both become "Jabłko".
    const auto asCommonNoun = [&](const QString& word) {
        return polish.toUpper(word.left(1)) + polish.toLower(word.mid(1));
    };
    QStringList small, capitalsInside, mended;
    // Each non-empty form lands in at most one group. Either its first letter is lower case, or it
    // starts with a capital and has another capital later (so all capitals land here). Only forms
    // in a group get a mended spelling.
    for (const QString& form : forms) {
        if (form.isEmpty())
            continue;
        if (form.at(0).isLower())
            small << form;
        else if (std::any_of(form.begin() + 1, form.end(), [](QChar c) { return c.isUpper(); }))
            capitalsInside << form;
        else
            continue;
        mended << asCommonNoun(form);
    }
    // The first warning shows the first small.size() mended spellings; the second shows the rest.
    if (!small.isEmpty())
        warnings << where + QStringLiteral("nie od wielkiej litery: %1. Pisz formy od wielkiej litery (%2), jak "
                                           "w przykładach; w środku zdania gra sama pisze je małymi literami.")
                                .arg(quoted(small), mended.mid(0, small.size()).join(QStringLiteral(", ")));
    if (!capitalsInside.isEmpty())
        warnings << where + QStringLiteral("wielkie litery w środku słowa: %1. Na początku zdania gra pokaże nazwę tak, "
                                           "jak ją wpisano, a w środku zdania małymi literami; pisz ją jak zwykłe "
                                           "słowo (%2).")
                                .arg(quoted(capitalsInside), mended.mid(small.size()).join(QStringLiteral(", ")));
    // Only the first form, lowered, is compared, so "Nożyczki" and "NOŻYCZKI" both match
    // "nożyczki".
    static const QStringList pluralOnly = {QStringLiteral("nożyczki"), QStringLiteral("okulary"),
                                           QStringLiteral("spodnie"),  QStringLiteral("drzwi"),
                                           QStringLiteral("sanki"),    QStringLiteral("skrzypce")};
    if (!forms.isEmpty() && pluralOnly.contains(polish.toLower(forms.first())))
        warnings << where + QStringLiteral("„%1” ma tylko liczbę mnogą, a gra mówi o każdym przedmiocie „leży”: "
                                           "„%1 leży obok…”. Wybierz inny przedmiot albo inną nazwę.")
                                .arg(forms.first());
    // Two words, or two words in each of three forms: a name the game cannot use.
    if (note.size() == 2 || note.size() == 2 * ItemList::formCount)
        warnings << where + QStringLiteral("„%1” to nazwa z dwóch słów, a formy nazwy to trzy pojedyncze słowa "
                                           "(mianownik, dopełniacz, narzędnik). Gra weźmie ten wiersz za notatkę, "
                                           "a czytnik ekranu powie nazwę obrazka z pictures.txt; wybierz nazwę "
                                           "z jednego słowa.")
                                .arg(note.mid(0, 2).join(QLatin1Char(' ')));
    return warnings;
}

// Each part adds its faults and the next part still runs. Only a missing directory ends the check
// at once, with a single fault. Later parts skip files that are absent, because those were already
// reported as missing.
QStringList checkDirectory(const QString& directory)
{
    QStringList faults;
    const QDir dir(directory);
    if (!dir.exists())
        return {QStringLiteral("Nie ma folderu %1").arg(QDir::toNativeSeparators(directory))};
    const QString base = dir.absolutePath() + QLatin1Char('/');

    for (const QString& file : contentFiles())
        if (!QFileInfo(base + file).isFile())
            faults << QStringLiteral("Brak pliku %1").arg(file);

    for (const QString& cue : {QStringLiteral("A.wv"), QStringLiteral("B.wv"), QStringLiteral("C.wv")}) {
        QFile file(base + cue);
        // A cue that cannot be opened is passed over here; a missing one was reported above.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const Wav::Info info = Wav::inspect(file.readAll());
        if (!info.valid)
            faults << QStringLiteral("%1: %2").arg(cue, info.problem);
    }

    QList<int> pictures;
    const QFileInfo index(base + QStringLiteral("E.bt"));
    // Pictures are read only when both the index and the archive are files. Otherwise `pictures`
    // stays empty, and every line of every list is reported as naming no picture.
    if (index.isFile() && QFileInfo(base + QStringLiteral("D.bb")).isFile()) {
        if (index.size() % PictureArchive::indexRecordSize != 0)
            faults << QStringLiteral("E.bt: plik nie kończy się na granicy rekordu (%1 bajtów)").arg(index.size());
        // Whole records only: a trailing partial record was reported above and is not read.
        const qint64 count = index.size() / PictureArchive::indexRecordSize;
        if (count == 0)
            faults << QStringLiteral("E.bt: zestaw nie ma żadnego obrazka");
        // A damaged archive (a copy cut short) spoils every picture from
        // the damage on: it is said once, with the first picture, and the
        // list lines naming the spoilt ones are not said again.
        int damaged = 0;
        QString first;
        for (qint32 number = 0; number < count; ++number) {
            QString name;
            try {
                // When `name` is non-empty after the throw, the fault shows it in quotes after the
                // number.
                LoadArchivePicture(base, number, name);
            } catch (const GameError& error) {
                if (damaged++ == 0)
                    first = QStringLiteral("nr %1%2: %3")
                                .arg(number)
                                .arg(name.isEmpty() ? QString() : QStringLiteral(" („%1”)").arg(name), error.message());
            }
            // Appended whether or not it loaded, so list lines naming a damaged picture get no
            // fault of their own.
            pictures.append(number);
        }
        const QString rebuild = QStringLiteral("Zestaw trzeba zbudować jeszcze raz (trefolia-content build) i "
                                               "zainstalować na nowo.");
        if (damaged == 1)
            faults << QStringLiteral("Obraz %1. %2").arg(first, rebuild);
        else if (damaged > 1)
            faults << QStringLiteral("Uszkodzonych obrazów: %1 z %2, pierwszy %3. %4")
                          .arg(damaged)
                          .arg(count)
                          .arg(first, rebuild);
    }

    for (const QString& list : {QStringLiteral("F.tx"), QStringLiteral("G.tx"), QStringLiteral("H.tx")}) {
        if (!QFileInfo(base + list).isFile())
            continue;
        try {
            // F.tx is checked without name forms; G.tx and H.tx with them. A list that
            // loadItemList cannot load gives its message as one fault, and the other lists are
            // still checked.
            faults << checkList(list, loadItemList(base + list), pictures, list != QLatin1String("F.tx"));
        } catch (const GameError& error) {
            faults << error.message();
        }
    }

    QFile word(base + PluralWord::fileName);
    if (word.exists()) {
        try {
            // A file over 4096 bytes is refused before reading, with the same unreadable-file
            // message as one that fails to open.
            if (word.size() > 4096 || !word.open(QIODevice::ReadOnly))
                throw GameError(QStringLiteral("%1: nie można odczytać pliku").arg(PluralWord::fileName));
            const QByteArray bytes = word.readAll();
            // A non-negative result marks bytes that are not UTF-8.
            if (SetText::firstNonUtf8(bytes) >= 0)
                throw GameError(QStringLiteral("%1: plik nie jest zapisany jako UTF-8").arg(PluralWord::fileName));
            // Called only for its GameError; a nazwa.txt that parses adds nothing.
            PluralWord::parse(QString::fromUtf8(bytes));
        } catch (const GameError& error) {
            faults << error.message();
        }
    }
    return faults;
}

}  // namespace ContentCheck
