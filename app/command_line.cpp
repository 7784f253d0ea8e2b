// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/exit_status.h"
#include "content/set_archive.h"
#include "content/set_folder.h"
#include "content/set_locations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// A refusal has no folder, its text prefixed with the program name and ended with a newline, and
// the command-line exit status. For example, refuse("x") carries "trefolia: x\n".
LaunchChoice refuse(const QString& text)
{
    return {LaunchChoice::Action::Refuse, QString(), QStringLiteral("trefolia: ") + text + QLatin1Char('\n'),
            ExitStatus::CommandLine};
}

// Text shown as it stands, with status 0 and no folder.
LaunchChoice print(const QString& text) { return {LaunchChoice::Action::Print, QString(), text, 0}; }

LaunchChoice play(const QString& folder)
{
    // The folder is made absolute against the current directory and cleaned, so "Base", "./Base/"
    // and "Base/../Base" all give the same path.
    return {LaunchChoice::Action::Play, QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), QString(), 0};
}

// Each option becomes one line: its names, a one-letter name with one dash and the others with
// two, then its value name, padded to 26 characters. For example, "-h, --help" is followed by the
// padding and "wypisuje tę pomoc".
QString helpText(const QList<QCommandLineOption>& options)
{
    QString text = QStringLiteral("Użycie: trefolia [--set NAZWA | --set FOLDER] [--skala N | --skala auto] "
                                  "[--kontrast] [--list-sets] [--version]\n"
                                  "Trefolia – znajdź półkę, na której przedmioty leżą zgodnie z opisem.\n"
                                  "Bez opcji gra zestawem z folderu Base obok programu.\n\nOpcje:\n");
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += QLatin1Char(' ') + option.valueName();
        text += QStringLiteral("  ") + left.leftJustified(26) + QLatin1Char(' ') + option.description() +
                QLatin1Char('\n');
    }
    return text;
}

// One line per installed set: its name, a tab and its folder with the platform's separators. When
// no set is installed, a hint replaces the empty list.
QString setList()
{
    QString text;
    for (const SetLocations::InstalledSet& set : SetLocations::installedSets())
        text += set.name + QLatin1Char('\t') + QDir::toNativeSeparators(set.folder) + QLatin1Char('\n');
    if (text.isEmpty())
        text = QStringLiteral("Nie zainstalowano żadnego zestawu (instaluje je polecenie trefolia-content install). "
                              "Bez --set gra zestawem z folderu Base obok programu.\n");
    return text;
}

LaunchChoice unknownSet(const QString& name)
{
    // The reply lists the names of all installed sets, or says there are none, so a mistyped name
    // can be corrected from the message.
    QStringList names;
    for (const SetLocations::InstalledSet& set : SetLocations::installedSets())
        names << set.name;
    QString text = QStringLiteral("Nie ma zestawu „%1”. ").arg(name);
    if (names.isEmpty())
        text += QStringLiteral("Nie zainstalowano żadnego zestawu (instaluje je polecenie trefolia-content install).");
    else
        text += QStringLiteral("Zainstalowane zestawy: %1.").arg(names.join(QStringLiteral(", ")));
    return refuse(text);
}

// An installed set by its name first; then a folder, so that a name never
// depends on the folder the command is typed in.
LaunchChoice chooseSet(const QString& value)
{
    // A set shared as one file is played once it is installed.
    if (SetArchive::isSetFile(value) && !QFileInfo(value).isDir()) {
        // The value ends with the set-file suffix and is not a folder. If it is not a file either,
        // there is nothing to install.
        if (!QFileInfo(value).isFile())
            return refuse(QStringLiteral("Nie ma pliku „%1”.").arg(QDir::toNativeSeparators(value)));
        const QString file = QDir::toNativeSeparators(value);
        // A path with blanks is quoted, so the install command in the message can be pasted as it
        // is.
        const QString typed = file.contains(QLatin1Char(' ')) ? QLatin1Char('"') + file + QLatin1Char('"') : file;
        // The set's name is the file name without the suffix. For example, "zoo" plus the suffix
        // gives "zoo".
        QString name = QFileInfo(value).fileName().chopped(SetArchive::suffix.size());
        // The install takes the file's name for the set's, if it can be one.
        const QString naming = SetLocations::isValidSetName(name) ? QString() : QStringLiteral("--name NAZWA ");
        // When the file name cannot be a set name, both suggested commands use the placeholder
        // NAZWA, and the install command gets --name NAZWA.
        if (!naming.isEmpty())
            name = QStringLiteral("NAZWA");
        return refuse(QStringLiteral("„%1” to plik do przekazania zestawu, a gra czyta tylko zestawy zainstalowane. "
                                     "Najpierw go zainstaluj: trefolia-content install %2%3, a potem uruchom grę: "
                                     "trefolia --set %4.")
                          .arg(file, naming, typed, name));
    }
    // A value counts as a path when it holds a slash or the native separator, or is "." or "..". A
    // bare word never does.
    const bool path = value.contains(QLatin1Char('/')) || value.contains(QDir::separator()) ||
                      value == QLatin1String(".") || value == QLatin1String("..");
    // Only a bare word is looked up among installed sets, and a set found there wins over a folder
    // of the same name in the current directory.
    if (!path) {
        const QString folder = SetLocations::findSet(value);
        if (!folder.isEmpty())
            return play(folder);
    }
    const QFileInfo info(value);
    // When the value is not a folder, a bare word is reported as an unknown set name, and a path
    // as a missing folder.
    if (!info.isDir()) {
        if (!path)
            return unknownSet(value);
        return refuse(QStringLiteral("Nie ma folderu „%1”.").arg(QDir::toNativeSeparators(value)));
    }
    // A folder that holds no built content but has a set's source layout is refused with the build
    // command to run first.
    if (!SetLocations::holdsContent(value) && SetFolder::isSetFolder(value))
        return refuse(QStringLiteral("Folder „%1” to zestaw przed zbudowaniem (ma pictures.txt). Zbuduj go "
                                     "poleceniem: trefolia-content build %1 FOLDER_GOTOWY, a potem graj "
                                     "zestawem z folderu FOLDER_GOTOWY.")
                          .arg(QDir::toNativeSeparators(value)));
    return play(value);
}

}  // namespace

// Returns the first outcome that applies, in this order: an unknown double-dash option, help,
// version, the set list, a missing --set or --skala value, an invalid scale, and finally the --set
// choice. Without --set it returns a default LaunchChoice with only the scale and contrast filled
// in.
LaunchChoice chooseLaunch(const QStringList& arguments)
{
    const QCommandLineOption setOption(
        QStringLiteral("set"), QStringLiteral("gra zestawem NAZWA (zob. --list-sets) albo zestawem z FOLDERU"),
        QStringLiteral("NAZWA|FOLDER"));
    const QCommandLineOption listOption(QStringLiteral("list-sets"),
                                        QStringLiteral("wypisuje zainstalowane zestawy: nazwę, tabulator, folder"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("wypisuje tę pomoc"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("wypisuje wersję gry"));
    const QCommandLineOption scaleOption(
        QStringLiteral("skala"),
        QStringLiteral("powiększa całe okno do N procent (100–300) albo, z auto, do skali pulpitu, "
                       "na ile mieści się na ekranie"),
        QStringLiteral("N|auto"));
    const QCommandLineOption contrastOption(QStringLiteral("kontrast"),
                                            QStringLiteral("wysoki kontrast dla słabowidzących (klawisz K)"));
    const QList<QCommandLineOption> options{setOption, scaleOption, contrastOption, listOption, helpOption,
                                            versionOption};

    QCommandLineParser parser;
    // "-platform offscreen" is one option of Qt's, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    // Unknown one-dash options fail the parse; they are Qt's, see below.
    parser.parse(arguments);

    // Qt's own options are written with one dash; a double-dash option the
    // game does not know is a mistyped one of the game's.
    QStringList known;
    // Gathers every name of the game's options, one-letter names included, to check the typed
    // options against.
    for (const QCommandLineOption& option : options)
        known << option.names();
    // The program name is skipped, and everything after "--" is an argument, not an option.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        // Drops the two leading dashes and any "=value". For example, "--skala=150" gives "skala".
        const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
        if (argument.startsWith(QLatin1String("--")) && !known.contains(name))
            return refuse(QStringLiteral("Nieznana opcja „%1”. Dostępne opcje pokazuje: trefolia --help.")
                              .arg(argument.section(QLatin1Char('='), 0, 0)));
    }
    // When several of help, version and list-sets are given, only the first one checked here is
    // acted on.
    if (parser.isSet(helpOption))
        return print(helpText(options));
    if (parser.isSet(versionOption))
        return print(QStringLiteral("trefolia %1\n").arg(QStringLiteral(TREFOLIA_VERSION)));
    if (parser.isSet(listOption))
        return print(setList());
    // --set or --skala as the last word has no value to take.
    const auto valueMissing = [&](const QCommandLineOption& option, const QString& name) {
        // A trailing --set or -set is caught by looking at the last argument, because the parser
        // leaves no value to test there.
        const bool last = arguments.size() > 1 && (arguments.last() == QLatin1String("--") + name ||
                                                   arguments.last() == QLatin1String("-") + name);
        return last || (parser.isSet(option) && parser.value(option).isEmpty());
    };
    if (valueMissing(setOption, QStringLiteral("set")))
        return refuse(QStringLiteral("Po --set podaj nazwę zestawu albo jego folder (zob. trefolia --list-sets)."));
    int scalePercent = 0;
    bool scaleAuto = false;
    if (valueMissing(scaleOption, QStringLiteral("skala")))
        return refuse(QStringLiteral("Po --skala podaj liczbę procent od 100 do 300 albo auto."));
    if (parser.isSet(scaleOption)) {
        const QString value = parser.value(scaleOption).trimmed();
        bool number = false;
        // A percent sign is dropped, so "150%" reads as 150. "auto" sets the automatic scale with
        // 0 percent. Values such as "99", "301" or "abc" are refused.
        scalePercent = QString(value).remove(QLatin1Char('%')).toInt(&number);
        scaleAuto = value == QLatin1String("auto");
        if (scaleAuto)
            scalePercent = 0;
        else if (!number || scalePercent < 100 || scalePercent > 300)
            return refuse(QStringLiteral("Skala „%1” jest nieprawidłowa: podaj liczbę procent od 100 do 300 "
                                         "(na przykład --skala 150) albo --skala auto.")
                              .arg(value));
    }
    // Scale and contrast are copied into whatever chooseSet returned, a refusal included.
    LaunchChoice choice = parser.isSet(setOption) ? chooseSet(parser.value(setOption)) : LaunchChoice();
    choice.scalePercent = scalePercent;
    choice.scaleAuto = scaleAuto;
    choice.highContrast = parser.isSet(contrastOption);
    return choice;
}
