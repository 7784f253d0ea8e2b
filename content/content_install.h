// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting a content directory where the game finds it, without ever losing
// the set that was there: the new set is checked, copied into a new
// directory beside the set of its name and swapped in by renames, the set
// before kept as <name>.poprzedni. Nothing is ever deleted: the version
// that was <name>.poprzedni moves on to <name>.poprzedni.1, .2, … (the
// oldest has the smallest number). At every moment each version is whole
// under one of these names.
// Two places take a set: a game folder, whose Base/ is the set the game
// plays without a choice, and a data directory, whose sets folder
// (trefolia/zestawy/<name>/) holds sets chosen by name, each with a menu
// entry in its applications folder. Folders the package manager owns are
// never written.

#include <QString>
#include <QStringList>

#include <functional>

namespace ContentInstall {

// Copies one file; false when it failed. Replaceable so that a failing copy
// can be tried.
using CopyStep = std::function<bool(const QString& from, const QString& to)>;
bool copyFile(const QString& from, const QString& to);

inline const QString backupSuffix = QStringLiteral(".poprzedni");
inline const QString previousName = QStringLiteral("Base") + backupSuffix;

// The versions of the set `name` in `parent` older than its previous one,
// <name>.poprzedni.1, .2, …, oldest first.
QStringList olderVersions(const QString& parent, const QString& name);

// True when `path` (with every link resolved, as far as it exists) lies in
// a folder the package manager fills: /usr/bin, /usr/games, /usr/lib,
// /usr/share and their like; /usr/local is the administrator's own.
bool isSystemOwned(const QString& path);

// Installs `contentDir` into `gameFolder` as its Base/. Refuses, changing
// nothing, when the folder holds no game program or belongs to the package
// manager, when `contentDir` is a set folder that was not built, when the
// set fails its check or when a copy fails; throws GameError with the
// reason, in Polish. Returns where the version that was Base.poprzedni
// went (empty when there was none).
QString install(const QString& contentDir, const QString& gameFolder, const CopyStep& copy = copyFile);

// Installs `contentDir` as the set `name` in `parent` (created if needed):
// `parent`/<name>/, the set of that name before kept as <name>.poprzedni.
// Refuses as install() does, and returns as it does.
QString installAs(const QString& contentDir, const QString& parent, const QString& name,
                  const CopyStep& copy = copyFile);

// Swaps `parent`/<name> and its <name>.poprzedni (the previous set comes
// back, the one it replaced becomes the previous). Without a set of that
// name (one removed), the previous one comes back and the newest older
// version becomes the previous. Throws GameError when there is no previous
// set, changing nothing. Returns whether a set was replaced.
bool restoreAs(const QString& parent, const QString& name);

struct Installed {
    QString folder;     // where the set now is
    QString menuEntry;  // its desktop entry
    bool keptPrevious = false;
    QString older;      // where the version that was <name>.poprzedni went; empty when none
};

// Refuses (GameError) a name the game's own sets have, owoce and zwierzeta,
// or any set of the package's folders has: a set of the user or of every
// account under it would hide the shipped set in the game and its menu.
void refuseShippedName(const QString& name);

// Installs `contentDir` as the set `name` of the data directory `dataDir`
// ($XDG_DATA_HOME for one account, /usr/local/share for every account):
// into trefolia/zestawy/<name>/, with the menu entry
// applications/trefolia-<name>.desktop. `forEveryAccount` says which, for
// the message when the folder cannot be written.
Installed installSet(const QString& contentDir, const QString& dataDir, const QString& name, bool forEveryAccount,
                     const CopyStep& copy = copyFile);
// Brings back the previous set `name` of `dataDir` and rewrites its menu entry.
Installed restoreSet(const QString& dataDir, const QString& name, bool forEveryAccount);

struct Removed {
    QString kept;       // where the removed set is now: <name>.poprzedni
    QString older;      // where the version that was <name>.poprzedni went; empty when none
    QString menuEntry;  // the menu entry deleted; empty when it had none
};
// Takes the set `name` of `dataDir` out of the game's sets and its menu
// entry out of the menu. Nothing is deleted but the menu entry: the set
// becomes <name>.poprzedni, which restoreSet brings back. Throws GameError,
// changing nothing, when `dataDir` has no set of that name (saying where a
// set of that name is, if anywhere), or it cannot be written.
Removed removeSet(const QString& dataDir, const QString& name, bool forEveryAccount);

// The desktop entry of the installed set `name` whose items are
// `pluralWord` (the set's name when empty), started by `program`.
QString menuEntry(const QString& name, const QString& pluralWord, const QString& program);
// The program a menu entry starts, as the entry's Exec key writes it: the
// build's own trefolia when the running tool comes from a build (its folder,
// not one the package manager fills, holds a trefolia), /usr/games/trefolia
// where the package put it, else trefolia found on the PATH.
QString gameProgram();
// The same for a tool running from `toolDir`.
QString gameProgram(const QString& toolDir);

}  // namespace ContentInstall
