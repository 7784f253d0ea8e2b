// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/content_install.h"

#include "content/content_check.h"
#include "content/game_error.h"
#include "content/io_error.h"
#include "content/plural_word.h"
#include "content/set_folder.h"
#include "content/set_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace ContentInstall {

namespace {

// A folder counts as the game's when it holds an executable file named trefolia or trefolia.exe.
// install refuses any other folder, so no Base is made next to something else.
bool holdsGame(const QDir& folder)
{
    for (const QString& program : {QStringLiteral("trefolia"), QStringLiteral("trefolia.exe")}) {
        const QFileInfo file(folder.filePath(program));
        if (file.isFile() && file.isExecutable())
            return true;
    }
    return false;
}

bool present(const QString& path)
{
    const QFileInfo info(path);
    // isSymLink also counts a link whose target is gone, which QFileInfo::exists, following the
    // link, reports as absent.
    return info.exists() || info.isSymLink();
}

// Removes what is not a kept version: a copy cut off part-way. A set
// reached through a link loses only the link: what it points at belongs
// to someone else.
void discard(const QString& path)
{
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// `path` with every link of the part that exists resolved.
QString resolved(const QString& path)
{
    // Walks up to the deepest part that exists, resolves that, then adds the rest back. For
    // "/usr/share/x/new" with "new" absent, rest is "/new" and existing is "/usr/share/x"; the
    // canonical form of the latter plus "/new" is returned.
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest = QLatin1Char('/') + QFileInfo(existing).fileName() + rest;
        existing = QFileInfo(existing).absolutePath();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // canonicalFilePath is empty when it cannot resolve; the cleaned path is then used as it
    // stands.
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

void refuseSystemOwned(const QString& path)
{
    if (isSystemOwned(path))
        throw GameError(QStringLiteral("Folder %1 należy do pakietu gry w systemie i zmienia go tylko instalator "
                                       "pakietów; nic nie zmieniono. Zainstaluj zestaw dla siebie: "
                                       "trefolia-content install --user <zestaw> (albo dla wszystkich kont: "
                                       "sudo trefolia-content install --system <zestaw>).")
                            .arg(shown(path)));
}

// The refusals that need nothing written: a folder that was not built, a
// set that fails its check.
void checkSource(const QString& contentDir)
{
    // Cheapest refusal first. The full content check runs only on a folder that exists and is not
    // an unbuilt set folder.
    if (!QFileInfo(contentDir).isDir())
        throw GameError(QStringLiteral("Nie ma folderu %1; nic nie zmieniono").arg(shown(contentDir)));
    // An unbuilt set folder gets one message pointing at the build command, instead of the
    // missing-file list checkDirectory would give.
    if (!SetLocations::holdsContent(contentDir) && SetFolder::isSetFolder(contentDir))
        throw GameError(QStringLiteral("%1 to folder zestawu, który nie został jeszcze zbudowany; nic nie zmieniono. "
                                       "Najpierw zbuduj go: trefolia-content build %1 <folder wynikowy>, a potem "
                                       "zainstaluj folder wynikowy.")
                            .arg(shown(contentDir)));
    const QStringList faults = ContentCheck::checkDirectory(contentDir);
    if (!faults.isEmpty())
        throw GameError(QStringLiteral("Zestaw nie przeszedł sprawdzenia; nic nie zmieniono:\n") +
                        faults.join(QLatin1Char('\n')));
}

// The name the version that is <name>.poprzedni takes when a newer one
// takes its place: <name>.poprzedni.N, one past the highest number in use.
QString nextOlderName(const QDir& parent, const QString& name)
{
    // Entries named stem plus a whole number count; others are ignored, as are "Base.poprzedni.x"
    // and names with other stems. With ".1" and ".3" present, the result is ".4", so a gap is
    // never refilled.
    int highest = 0;
    const QString stem = name + backupSuffix + QLatin1Char('.');
    for (const QString& entry : parent.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int n = entry.startsWith(stem) ? entry.mid(stem.size()).toInt(&number) : 0;
        if (number && n > highest)
            highest = n;
    }
    return parent.filePath(stem + QString::number(highest + 1));
}

// Steps the version of `name` now at `current` back by renames: the
// previous version moves on among the older ones, `current` becomes the
// previous. Returns where the previous went (empty when there was none);
// throws GameError, undoing the step, when a rename fails.
QString stepBack(const QDir& parent, const QString& name, const QString& current)
{
    // The order matters: the previous version must leave its name before `current` can take it. If
    // the second rename fails, the first is undone, so both names are as before.
    const QString previous = parent.filePath(name + backupSuffix);
    const bool hadPrevious = present(previous);
    const QString older = hadPrevious ? nextOlderName(parent, name) : QString();
    if (hadPrevious && !QDir().rename(previous, older))
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(previous)));
    if (!QDir().rename(current, previous)) {
        if (hadPrevious)
            QDir().rename(older, previous);
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(current)));
    }
    return older;
}

// Nothing outside "<name>.nowy" changes until every file is copied and the copy passes the check.
// Any failure before the renames discards the copy and throws. Returns where the earlier previous
// version went, empty when there was none.
QString swapIn(const QString& contentDir, const QDir& parent, const QString& name, const CopyStep& copy)
{
    const QString base = parent.filePath(name);
    const QString incoming = parent.filePath(name + QStringLiteral(".nowy"));
    // The leftover of an install that was cut off is a partial copy.
    discard(incoming);

    // errno is cleared so that a value left from an earlier call is not reported. EACCES stands in
    // when mkdir sets none.
    errno = 0;
    if (!QDir().mkdir(incoming))
        throw GameError(QStringLiteral("Nie można utworzyć folderu %1: %2; nic nie zmieniono.")
                            .arg(shown(incoming), IoError::systemReason(errno != 0 ? errno : EACCES)));
    const QDir source(contentDir);
    // The eight content files always, plus each optional file the source holds.
    QStringList files = ContentCheck::contentFiles();
    for (const QString& optional : ContentCheck::optionalFiles())
        if (QFileInfo(source.filePath(optional)).isFile())
            files << optional;
    for (const QString& file : files) {
        // `copy` is the caller's CopyStep. The target folder was just made empty, so no copied
        // file meets an existing one.
        if (!copy(source.filePath(file), incoming + QLatin1Char('/') + file)) {
            discard(incoming);
            throw GameError(QStringLiteral("Nie można skopiować pliku %1 do %2; nic nie zmieniono")
                                .arg(shown(source.filePath(file)), shown(incoming)));
        }
    }
    // The copy is checked too: what the game will read is what was checked.
    const QStringList copied = ContentCheck::checkDirectory(incoming);
    if (!copied.isEmpty()) {
        discard(incoming);
        throw GameError(QStringLiteral("Kopia zestawu jest niepełna; nic nie zmieniono:\n") +
                        copied.join(QLatin1Char('\n')));
    }

    // The swap: the previous set moves on among the older ones, the set of
    // this name becomes the previous one, the copy takes its name. Each step
    // is a rename; a failed one is undone.
    const bool hadBase = present(base);
    QString older;
    try {
        if (hadBase)
            older = stepBack(parent, name, base);
    } catch (const GameError&) {
        discard(incoming);
        throw;
    }
    // A failed final rename is undone in reverse: the previous version returns to `base`, then the
    // older one returns to the previous name.
    if (!QDir().rename(incoming, base)) {
        if (hadBase) {
            QDir().rename(parent.filePath(name + backupSuffix), base);
            if (!older.isEmpty())
                QDir().rename(older, parent.filePath(name + backupSuffix));
        }
        discard(incoming);
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(incoming)));
    }
    return older;
}

// Refuses, before anything is made, a data directory this account cannot
// write: the nearest folder of its path that exists must be writable.
void checkWritable(const QString& folder, bool forEveryAccount, bool removing = false)
{
    // Climbs to the nearest folder that exists. At the root its parent equals itself, which ends
    // the loop even when the root is not found.
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)  // the root ("/", or a drive on Windows)
            break;
        existing = parent;
    }
#ifdef Q_OS_WIN
    if (::_waccess(reinterpret_cast<const wchar_t*>(existing.utf16()), W_OK) == 0)
        return;
#else
    if (::access(QFile::encodeName(existing).constData(), W_OK) == 0)
        return;
#endif
    // Saved at once, before any later call can change errno.
    const int reason = errno;
    // Tested before the install message, so a remove for every account names the remove command.
    // Any other reason, or an install only for this account, gets the plain message with the
    // system's reason.
    if (forEveryAccount && (reason == EACCES || reason == EPERM) && removing)
        throw GameError(QStringLiteral("Usunięcie zestawu wszystkich kont wymaga uprawnień administratora (sudo): "
                                       "uruchom polecenie jeszcze raz jako sudo trefolia-content remove --system …. "
                                       "Nic nie zmieniono."));
    if (forEveryAccount && (reason == EACCES || reason == EPERM))
        throw GameError(QStringLiteral("Instalacja dla wszystkich kont wymaga uprawnień administratora (sudo): "
                                       "uruchom polecenie jeszcze raz jako sudo trefolia-content install --system …, "
                                       "albo zainstaluj zestaw tylko dla siebie (--user). Nic nie zmieniono."));
    throw GameError(QStringLiteral("Nie można zapisać w folderze %1: %2. Nic nie zmieniono.")
                        .arg(shown(existing), IoError::systemReason(reason)));
}

// For the name "owoce", this gives "<dataDir>/applications/trefolia-owoce.desktop".
QString menuEntryPath(const QString& dataDir, const QString& name)
{
    return QDir(dataDir).filePath(QStringLiteral("applications/trefolia-") + name + QStringLiteral(".desktop"));
}

// Runs after the set is already in place, so each fault says the set was installed and only the
// menu entry failed. The title comes from the installed folder's plural word, if it has one.
Installed withMenuEntry(const QString& dataDir, const QString& name, const QString& folder, bool keptPrevious)
{
    const QString applications = QDir(dataDir).filePath(QStringLiteral("applications"));
    const QString entry = menuEntryPath(dataDir, name);
    if (!QDir().mkpath(applications))
        throw GameError(QStringLiteral("Zestaw zainstalowano w %1, ale nie można utworzyć folderu %2 na jego "
                                       "pozycję w menu: %3.")
                            .arg(shown(folder), shown(applications), IoError::systemReason(errno)));
    QFile file(entry);
    // Cleared so that a failed write reports its own errno; EIO stands in when none is set.
    errno = 0;
    const QByteArray text = menuEntry(name, PluralWord::read(folder), gameProgram()).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw GameError(QStringLiteral("Zestaw zainstalowano w %1, ale nie można zapisać jego pozycji w menu %2: %3.")
                            .arg(shown(folder), shown(entry), IoError::systemReason(errno != 0 ? errno : EIO)));
    // `older` is left empty; installSet fills it in.
    return {folder, entry, keptPrevious, {}};
}

void checkName(const QString& name)
{
    if (!SetLocations::isValidSetName(name))
        throw GameError(QStringLiteral("„%1” nie może być nazwą zestawu: nazwa to jedno słowo z liter, cyfr, "
                                       "znaków - i _ (najwyżej 64 znaki). Podaj inną: --name NAZWA.")
                            .arg(name));
}

// Declared here because install and installAs call it, while its body follows them.
QString makeFolderAndSwapIn(const QString& contentDir, const QString& parent, const QString& name,
                            const CopyStep& copy);

// A set for every account is readable by every account, whatever the
// umask of the administrator who installed it: the folders the install
// made on the way, the set's folder and files, and its menu entry.
Installed openToEveryAccount(const Installed& installed, const QString& dataDir)
{
    // Files become read-write for the owner and read-only for everyone else. Folders also get
    // execute for everyone, so they can be entered.
    const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions folder = file | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QStringList folders{installed.folder};
    // Adds each folder between the set's folder and `dataDir`, leaving out `dataDir` itself. For a
    // set at "<dataDir>/<sets>/owoce", this adds "<dataDir>/<sets>".
    for (QString up = QFileInfo(installed.folder).absolutePath(); up.startsWith(QDir(dataDir).absolutePath() + u'/');
         up = QFileInfo(up).absolutePath())
        folders << up;
    folders << QFileInfo(installed.menuEntry).absolutePath();
    bool opened = true;
    for (const QString& path : folders)
        opened = QFile::setPermissions(path, folder) && opened;
    QDirIterator files(installed.folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        opened = QFile::setPermissions(path, files.fileInfo().isDir() ? folder : file) && opened;
    }
    opened = QFile::setPermissions(installed.menuEntry, file) && opened;
    if (!opened)
        throw GameError(QStringLiteral("Zestaw zainstalowano w %1, ale nie można go udostępnić wszystkim kontom "
                                       "(prawa odczytu). Uruchom polecenie jeszcze raz jako sudo trefolia-content "
                                       "install --system ….")
                            .arg(shown(installed.folder)));
    return installed;
}

}  // namespace

// QFile::copy does not overwrite an existing target; it returns false instead.
bool copyFile(const QString& from, const QString& to)
{
    return QFile::copy(from, to);
}

// The path is compared after resolved(), so a link into one of these folders counts as inside it.
// The match is by whole folder names: "/usr/share" matches "/usr/share/x" but not "/usr/shared".
bool isSystemOwned(const QString& path)
{
    static const QStringList owned = {
        QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"), QStringLiteral("/usr/games"),
        QStringLiteral("/usr/lib"), QStringLiteral("/usr/lib32"), QStringLiteral("/usr/lib64"),
        QStringLiteral("/usr/libx32"), QStringLiteral("/usr/libexec"), QStringLiteral("/usr/share"),
        QStringLiteral("/usr/include"), QStringLiteral("/bin"), QStringLiteral("/sbin"), QStringLiteral("/lib")};
    // The result depends only on `path` and not on whether it exists.
    const QString real = resolved(path);
    for (const QString& folder : owned)
        if (real == folder || real.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

QString install(const QString& contentDir, const QString& gameFolder, const CopyStep& copy)
{
    const QDir game(gameFolder);
    // The refusals run before anything is written. The set is always placed as "Base" inside the
    // game's folder.
    refuseSystemOwned(game.absolutePath());
    if (!holdsGame(game))
        throw GameError(QStringLiteral("W folderze %1 nie ma programu gry (trefolia); nic nie zmieniono")
                            .arg(shown(game.absolutePath())));
    checkSource(contentDir);
    return swapIn(contentDir, game, QStringLiteral("Base"), copy);
}

// Unlike install, this needs no game program in `parent`, and it makes `parent` when it is
// missing.
QString installAs(const QString& contentDir, const QString& parent, const QString& name, const CopyStep& copy)
{
    checkName(name);
    refuseSystemOwned(parent);
    checkSource(contentDir);
    return makeFolderAndSwapIn(contentDir, parent, name, copy);
}

namespace {
QString makeFolderAndSwapIn(const QString& contentDir, const QString& parent, const QString& name,
                            const CopyStep& copy)
{
    errno = 0;
    // mkpath also succeeds when `parent` already exists.
    if (!QDir().mkpath(parent))
        throw GameError(QStringLiteral("Nie można utworzyć folderu %1: %2; nic nie zmieniono.")
                            .arg(shown(parent), IoError::systemReason(errno != 0 ? errno : EACCES)));
    return swapIn(contentDir, QDir(parent), name, copy);
}
}  // namespace

// Sorted by number, so the last path is the newest older version. Entries without a positive
// whole-number suffix are left out.
QStringList olderVersions(const QString& parent, const QString& name)
{
    const QString stem = name + backupSuffix + QLatin1Char('.');
    QList<std::pair<int, QString>> numbered;
    const QDir dir(parent);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int n = entry.startsWith(stem) ? entry.mid(stem.size()).toInt(&number) : 0;
        if (number && n > 0)
            numbered.append({n, dir.filePath(entry)});
    }
    std::sort(numbered.begin(), numbered.end());
    QStringList paths;
    for (const auto& [n, path] : numbered)
        paths << path;
    return paths;
}

// Swaps the set of `name` with its previous version through a third name, "<name>.zamiana":
// current goes there, previous becomes current, and the swapped-out set becomes previous. Returns
// whether there was a current set.
bool restoreAs(const QString& parent, const QString& name)
{
    checkName(name);
    refuseSystemOwned(parent);
    const QDir dir(parent);
    const QString current = dir.filePath(name), previous = dir.filePath(name + backupSuffix);
    const QString swapping = dir.filePath(name + QStringLiteral(".zamiana"));
    if (!QFileInfo(previous).isDir())
        throw GameError(QStringLiteral("Zestaw „%1” nie ma poprzedniej wersji (%2); nic nie zmieniono.")
                            .arg(name, shown(previous)));
    // A swap cut off before its end left the set of this name there.
    if (present(swapping) && !present(current))
        QDir().rename(swapping, current);
    const bool hadCurrent = present(current);
    // When both names exist, it cannot tell which of them is the leftover, so it refuses rather
    // than overwrite either.
    if (hadCurrent && present(swapping))
        throw GameError(QStringLiteral("Folder %1 został po przerwanej zamianie wersji; przenieś go w inne miejsce "
                                       "i uruchom polecenie jeszcze raz. Nic nie zmieniono.")
                            .arg(shown(swapping)));
    if (hadCurrent && !QDir().rename(current, swapping))
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(current)));
    if (!QDir().rename(previous, current)) {
        if (hadCurrent)
            QDir().rename(swapping, current);
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(previous)));
    }
    // A failed last rename undoes the earlier two, in reverse order.
    if (hadCurrent && !QDir().rename(swapping, previous)) {
        QDir().rename(current, previous);
        QDir().rename(swapping, current);
        throw GameError(QStringLiteral("Nie można przenieść folderu %1; nic nie zmieniono").arg(shown(swapping)));
    }
    // The set came back from a removal: the newest older version is the
    // previous one again.
    const QStringList older = olderVersions(parent, name);
    // With no current set, the previous version became current. The highest-numbered older version
    // then takes the previous name: with ".1" and ".2" present, ".2" does.
    if (!hadCurrent && !older.isEmpty())
        QDir().rename(older.last(), previous);
    return hadCurrent;
}

// A name is refused when it is listed as shipped, or when a system-owned set root holds content
// under it.
void refuseShippedName(const QString& name)
{
    // In any letter case: Windows' file names ignore it, and a pupil would
    // find "Owoce" beside "owoce" in the list anywhere.
    bool shipped = SetLocations::shippedSetNames().contains(name, Qt::CaseInsensitive);
    for (const QString& root : SetLocations::setRoots())
        shipped = shipped || (isSystemOwned(root) && SetLocations::holdsContent(QDir(root).filePath(name)));
    if (shipped)
        throw GameError(QStringLiteral("„%1” to nazwa zestawu, który gra ma od siebie; zestaw zainstalowany pod tą "
                                       "nazwą zasłoniłby go w grze i w menu. Zainstaluj go pod inną nazwą: dodaj "
                                       "--name i nową nazwę (np. --name %1-klasa) albo zmień nazwę pliku lub "
                                       "folderu. Nic nie zmieniono.")
                            .arg(name));
}

// Every refusal comes before anything is written. `keeps` is read before the swap, which always
// leaves a set at the name.
Installed installSet(const QString& contentDir, const QString& dataDir, const QString& name, bool forEveryAccount,
                     const CopyStep& copy)
{
    const QString root = QDir(dataDir).filePath(SetLocations::setsSubfolder);
    checkName(name);
    refuseShippedName(name);
    refuseSystemOwned(root);
    checkSource(contentDir);
    checkWritable(root, forEveryAccount);
    const bool keeps = present(QDir(root).filePath(name));
    const QString older = makeFolderAndSwapIn(contentDir, root, name, copy);
    Installed installed = withMenuEntry(dataDir, name, QDir(root).filePath(name), keeps);
    installed.older = older;
    // For every account, the folders, files and menu entry are opened to all accounts after they
    // are written.
    return forEveryAccount ? openToEveryAccount(installed, dataDir) : installed;
}

// Needs no source check. The menu entry is written again from the restored folder, so its title
// follows that version's plural word.
Installed restoreSet(const QString& dataDir, const QString& name, bool forEveryAccount)
{
    const QString root = QDir(dataDir).filePath(SetLocations::setsSubfolder);
    checkName(name);
    refuseSystemOwned(root);
    checkWritable(root, forEveryAccount);
    const bool replaced = restoreAs(root, name);
    const Installed installed = withMenuEntry(dataDir, name, QDir(root).filePath(name), replaced);
    return forEveryAccount ? openToEveryAccount(installed, dataDir) : installed;
}

// Nothing is deleted: the set steps back to the previous name, as in an install, so restoreSet can
// bring it back.
Removed removeSet(const QString& dataDir, const QString& name, bool forEveryAccount)
{
    const QString root = QDir(dataDir).filePath(SetLocations::setsSubfolder);
    checkName(name);
    refuseSystemOwned(root);
    const QDir dir(root);
    // For an absent set, the message adds where findSet found one of that name. It names the
    // --system option when that set's parent folder is the system root.
    if (!present(dir.filePath(name))) {
        QString where = QStringLiteral("Nie ma zestawu „%1” w %2; nic nie zmieniono.").arg(name, shown(root));
        const QString found = SetLocations::findSet(name);
        if (!found.isEmpty() && isSystemOwned(found))
            where += QStringLiteral(" Zestaw „%1” w %2 należy do pakietu gry; usunąć go może tylko instalator "
                                    "pakietów.").arg(name, shown(found));
        else if (!found.isEmpty())
            where += QStringLiteral(" Zestaw o tej nazwie jest w %1: usuniesz go poleceniem trefolia-content remove "
                                    "%2%3.")
                         .arg(shown(found),
                              QFileInfo(found).absolutePath() == QDir(SetLocations::systemRoot()).absolutePath()
                                  ? QStringLiteral("--system ")
                                  : QString(),
                              name);
        throw GameError(where);
    }
    checkWritable(root, forEveryAccount, true);
    Removed removed;
    // Throws before the menu entry is touched when a rename fails.
    removed.older = stepBack(dir, name, dir.filePath(name));
    removed.kept = dir.filePath(name + backupSuffix);
    const QString entry = menuEntryPath(dataDir, name);
    // A missing menu entry is no fault; `removed.menuEntry` then stays empty.
    if (QFileInfo::exists(entry)) {
        if (!QFile::remove(entry))
            throw GameError(QStringLiteral("Zestaw usunięto z gry (jest teraz w %1), ale nie można usunąć jego "
                                           "pozycji w menu %2.")
                                .arg(shown(removed.kept), shown(entry)));
        removed.menuEntry = entry;
    }
    return removed;
}

// The title is the plural word, or the name when there is none. For name "owoce" and plural word
// "Owoce": "Name=Trefolia — Owoce" and "Exec=<program> --skala auto --set owoce". The name and
// program are inserted unescaped.
QString menuEntry(const QString& name, const QString& pluralWord, const QString& program)
{
    // A backslash is the one character a desktop entry's value escapes.
    const QString title = QString(pluralWord.isEmpty() ? name : pluralWord).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Trefolia — %1\n"
                          "Comment=Łamigłówka logiczna z zestawem „%2”\n"
                          "Exec=%3 --skala auto --set %2\n"
                          "Icon=trefolia\n"
                          "Terminal=false\n"
                          "Categories=Education;Game;LogicGame;\n")
        .arg(title, name, program);
}

namespace {

// A path as one argument of a desktop entry's Exec key: a path with a blank
// or another reserved character is quoted, with ", `, $ and \ escaped inside
// the quotes; % is doubled everywhere. The key's value is a string, whose
// own escaping then doubles every backslash again.
QString execArgument(const QString& path)
{
    // A path with none of these characters is left unquoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = path;
    // "/opt/a b/trefolia" holds a blank and becomes "\"/opt/a b/trefolia\"". A '$' inside would
    // get a backslash before it, which the last step then doubles.
    if (std::any_of(path.begin(), path.end(), [](QChar c) { return reserved.contains(c); })) {
        argument.clear();
        for (const QChar c : path) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument = u'"' + argument + u'"';
    }
    // The order is quoting escapes, then every % doubled ("50%" becomes "50%%"), then every
    // backslash doubled. The last step includes the backslashes added for quoting.
    return argument.replace(u'%', QStringLiteral("%%")).replace(u'\\', QStringLiteral("\\\\"));
}

}  // namespace

// A game beside the tools is used only when it is an executable file outside the system folders,
// and only that path is escaped. Next comes the packaged program; otherwise the bare name is left
// to the desktop's search path.
QString gameProgram(const QString& toolDir)
{
    // A build's tools sit beside its game, which is on no PATH.
    const QString beside = QDir(toolDir).absoluteFilePath(QStringLiteral("trefolia"));
    if (!toolDir.isEmpty() && !isSystemOwned(beside) && QFileInfo(beside).isFile() && QFileInfo(beside).isExecutable())
        return execArgument(beside);
    const QString packaged = QStringLiteral("/usr/games/trefolia");
    if (QFileInfo(packaged).isExecutable())
        return packaged;
    return QStringLiteral("trefolia");
}

QString gameProgram()
{
    // The running tool's own folder stands in for `toolDir`.
    return gameProgram(QCoreApplication::applicationDirPath());
}

}  // namespace ContentInstall
