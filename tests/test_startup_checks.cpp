// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up checks: the content directory, its eight files, the screen
// density and the screen size are tested in that order, the first failure
// alone is reported in one box, and a refused window closes itself. The
// set to play is chosen on the command line, by its name among the sets
// installed in the XDG data directories or by its folder, before any window.
#include "app/artwork.h"
#include "app/command_line.h"
#include "app/cursors.h"
#include "app/display_scale.h"
#include "app/exit_status.h"
#include "app/hints.h"
#include "app/startup_messages.h"
#include "app/t_form.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>

namespace {

// The eight content files in the order the start-up checks test them; firstMissingFileOnly relies
// on it: with F.tx and C.wv both missing, C.wv is reported because it comes first here, whatever
// order the missing list gives.
const QStringList kFiles{"A.wv", "B.wv", "C.wv", "D.bb", "E.bt", "F.tx", "G.tx", "H.tx"};
// Caption every content refusal carries, whether the Base directory or one of its files is
// missing; the screen refusals have captions of their own.
const QString kRefused = QStringLiteral("Program nie może być uruchomiony");

// Checks that a recorded box is a plain Tell box with exactly this text and caption; a failed
// QCOMPARE returns from this helper only, and the test function is still marked failed.
void compareBox(const Dialogs::Box& box, const QString& text, const QString& caption)
{
    QCOMPARE(box.kind, Dialogs::Box::Tell);
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, caption);
}

// A content directory of empty files but `missing`, with nazwa.txt holding
// `word` unless it is null.
void makeContent(const QString& folder, const QByteArray& word = {}, const QStringList& missing = {})
{
    // mkpath also makes the parents, so a set under @HOME@ gets its trefolia/zestawy folders on
    // the way.
    QVERIFY(QDir().mkpath(folder));
    // nazwa.txt is written beside the eight files and holds the set's word.
    for (const QString& name : kFiles + QStringList{"nazwa.txt"}) {
        QFile file(folder + '/' + name);
        const bool isWord = name == "nazwa.txt";
        // A file named in `missing` is skipped; nazwa.txt is also skipped when `word` is a
        // default-constructed, null QByteArray, so callers passing {} get a set with no word file
        // at all.
        if (!missing.contains(name) && (!isWord || !word.isNull()))
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(isWord ? word : QByteArray()) >= 0);
    }
}

}  // namespace

// The three temporary directories are members, so the sets made once in initTestCase stay on disk
// for every test function and are removed with the object.
class TestStartupChecks : public QObject {
    Q_OBJECT

    // The sets installed for these tests: the user's own, those of the
    // shared data directories, and folders given by their path.
    QTemporaryDir home, shared, loose;

    // Turns the rows' markers into real paths; for example "@LOOSE@/ryby" becomes the loose
    // directory's path plus "/ryby". The text is taken by value, so the chained replace works on a
    // copy.
    QString placed(QString text) const
    {
        return text.replace("@HOME@", home.path() + "/trefolia/zestawy")
            .replace("@SHARED@", shared.path() + "/trefolia/zestawy")
            .replace("@LOOSE@", loose.path());
    }

private slots:
    // Runs once before the other slots; the variables must be set before any set is looked up,
    // since chosenSet expects installed sets to be found under these two directories.
    void initTestCase()
    {
        // The user's own sets come from XDG_DATA_HOME and the shared ones from XDG_DATA_DIRS; the
        // rows expect the user's copy of a name to win.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", shared.path().toLocal8Bit());
        // The trailing newline is not part of the word: the row expects the word "zwierzęta"
        // alone.
        makeContent(placed("@HOME@/zwierzeta"), "zwierzęta\n");
        // Shadowed by the user's set of the same name.
        makeContent(placed("@SHARED@/zwierzeta"), "ptaki\n");
        makeContent(placed("@SHARED@/owoce"), "owoce\n");
        // No archive: not an installed set.
        makeContent(placed("@SHARED@/pusty"), {}, {"D.bb", "E.bt"});
        // Written with a UTF-8 byte-order mark and a CRLF ending; the "by folder" row still
        // expects the plain word "pojazdy", so both are dropped.
        makeContent(placed("@LOOSE@/pojazdy"), "\xEF\xBB\xBFpojazdy\r\n");
        // Two lines: no word the game can show.
        makeContent(placed("@LOOSE@/ryby"), "ptaki\nryby\n");
        // Missing G.tx is not caught when the set is chosen: its row still plays, and the window's
        // own start-up check reports the file.
        makeContent(placed("@LOOSE@/niepelny"), {}, {"G.tx"});
        // The folder name contains a space so the quoting in the expected install command can be
        // checked.
        QVERIFY(QDir().mkpath(placed("@LOOSE@/od kolegi")));
        // Two set files, one whose name without the extension contains a space; the rows expect
        // different install advice for each.
        for (const char* file : {"@LOOSE@/od kolegi/klasa3.zestaw", "@LOOSE@/od kolegi/klasa 3.zestaw"}) {
            QFile shared(placed(file));
            QVERIFY(shared.open(QIODevice::WriteOnly));
        }
        // A folder holding only pictures.txt, which the refusal text calls a set before building.
        QFile source(placed("@LOOSE@/zrodlo/pictures.txt"));
        QVERIFY(QDir().mkpath(placed("@LOOSE@/zrodlo")) && source.open(QIODevice::WriteOnly));
    }

    // Each row gives the command-line arguments and what chooseLaunch must decide; for Play rows
    // the window is then built on the chosen folder.
    void chosenSet_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("folderOrText");  // Play: the content directory; else what is written
        QTest::addColumn<QString>("word");          // the logo's word, Play only
        QTest::addColumn<QString>("box");           // a start-up box, Play only
        // Actions are stored as plain ints in the data columns and compared through
        // int(choice.action) in chosenSet.
        const int play = int(LaunchChoice::Action::Play), print = int(LaunchChoice::Action::Print),
                  refuse = int(LaunchChoice::Action::Refuse);
        // The list of installed sets as the refusal text gives it: pusty is absent for lacking its
        // archive, and zwierzeta appears once although it lies in both directories.
        const QString sets = "Zainstalowane zestawy: owoce, zwierzeta.";
        // No choice leaves contentDir empty; chosenSet then expects the window to play the Base
        // folder beside the program.
        QTest::newRow("no choice: Base beside the program") << QStringList{} << play << "" << "" << "";
        QTest::newRow("by name: the user's own first")
            << QStringList{"--set", "zwierzeta"} << play << "@HOME@/zwierzeta" << "zwierzęta" << "";
        // The fruit set's word column is empty; chosenSet then expects "owoców" in the description
        // read to a screen reader.
        QTest::newRow("by name: shared, the fruit word")
            << QStringList{"--set=owoce"} << play << "@SHARED@/owoce" << "" << "";
        // The trailing slash of the given folder is not kept in the content directory the row
        // expects.
        QTest::newRow("by folder, Qt's options left to Qt")
            << QStringList{"-platform", "offscreen", "--set", "@LOOSE@/pojazdy/"} << play << "@LOOSE@/pojazdy"
            << "pojazdy" << "";
        QTest::newRow("by folder, its word unusable")
            << QStringList{"--set", "@LOOSE@/ryby"} << play << "@LOOSE@/ryby" << "" << "";
        // The launch choice still plays the set; only the window's check reports the missing file,
        // with the set's own path in the box.
        QTest::newRow("folder missing a file: the start-up box")
            << QStringList{"--set", "@LOOSE@/niepelny"} << play << "@LOOSE@/niepelny" << ""
            << "Brak @LOOSE@/niepelny/G.tx";
        // One line per installed set, its name, a tab and its folder; the shadowed shared
        // zwierzeta is not listed.
        QTest::newRow("list") << QStringList{"--list-sets"} << print
                              << "owoce\t@SHARED@/owoce\nzwierzeta\t@HOME@/zwierzeta\n" << "" << "";
        QTest::newRow("unknown name")
            << QStringList{"--set", "kotki"} << refuse << "trefolia: Nie ma zestawu „kotki”. " + sets + "\n" << ""
            << "";
        // pusty lacks D.bb and E.bt, so it is refused by name as if it did not exist.
        QTest::newRow("a set folder without content is no set")
            << QStringList{"--set", "pusty"} << refuse << "trefolia: Nie ma zestawu „pusty”. " + sets + "\n" << ""
            << "";
        QTest::newRow("not built") << QStringList{"--set", "@LOOSE@/zrodlo"} << refuse
                                   << "trefolia: Folder „@LOOSE@/zrodlo” to zestaw przed zbudowaniem (ma "
                                      "pictures.txt). Zbuduj go poleceniem: trefolia-content build @LOOSE@/zrodlo "
                                      "FOLDER_GOTOWY, a potem graj zestawem z folderu FOLDER_GOTOWY.\n"
                                   << "" << "";
        QTest::newRow("no such folder") << QStringList{"--set", "@LOOSE@/nic"} << refuse
                                        << "trefolia: Nie ma folderu „@LOOSE@/nic”.\n" << "" << "";
        QTest::newRow("no value")
            << QStringList{"--set"} << refuse
            << "trefolia: Po --set podaj nazwę zestawu albo jego folder (zob. trefolia --list-sets).\n" << "" << "";
        QTest::newRow("a set file, not installed")
            << QStringList{"--set", "@LOOSE@/od kolegi/klasa3.zestaw"} << refuse
            << "trefolia: „@LOOSE@/od kolegi/klasa3.zestaw” to plik do przekazania zestawu, a gra czyta tylko zestawy "
               "zainstalowane. Najpierw go zainstaluj: trefolia-content install \"@LOOSE@/od kolegi/klasa3.zestaw\", "
               "a potem uruchom grę: trefolia --set klasa3.\n" << "" << "";
        // The name "klasa 3" holds a space, so the expected advice installs under a chosen --name
        // NAZWA and plays that name, unlike the row above, which uses klasa3.
        QTest::newRow("a set file named unlike a set")
            << QStringList{"--set", "@LOOSE@/od kolegi/klasa 3.zestaw"} << refuse
            << "trefolia: „@LOOSE@/od kolegi/klasa 3.zestaw” to plik do przekazania zestawu, a gra czyta tylko zestawy "
               "zainstalowane. Najpierw go zainstaluj: trefolia-content install --name NAZWA \"@LOOSE@/od kolegi/klasa "
               "3.zestaw\", a potem uruchom grę: trefolia --set NAZWA.\n" << "" << "";
        // TREFOLIA_VERSION is a string literal spliced into the expected text at compile time.
        QTest::newRow("version") << QStringList{"--version"} << print << "trefolia " TREFOLIA_VERSION "\n" << "" << "";
        QTest::newRow("mistyped option")
            << QStringList{"--zestaw=owoce"} << refuse
            << "trefolia: Nieznana opcja „--zestaw”. Dostępne opcje pokazuje: trefolia --help.\n" << "" << "";
    }
    // Replays each row through chooseLaunch and, for a Play choice, through a whole window built
    // on the chosen folder.
    void chosenSet()
    {
#ifdef Q_OS_WIN
        QSKIP("The rows place sets through XDG_DATA_HOME and XDG_DATA_DIRS: Windows finds them in its known "
              "folders, which a test cannot move");
#endif
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, folderOrText);
        QFETCH(QString, word);
        QFETCH(QString, box);
        // Markers are replaced in the arguments too, so folders given by path point into the
        // temporary directories.
        for (QString& argument : arguments)
            argument = placed(argument);
        // The program's name goes first, as in argv, so chooseLaunch sees only the rest as
        // options.
        const LaunchChoice choice = chooseLaunch(QStringList{"trefolia"} + arguments);
        QCOMPARE(int(choice.action), action);
        if (choice.action != LaunchChoice::Action::Play) {
            QCOMPARE(choice.text, placed(folderOrText));
            // A Print choice exits with zero and a Refuse choice with a non-zero code; this line
            // checks both cases at once.
            QCOMPARE(choice.exitCode == 0, choice.action == LaunchChoice::Action::Print);
            return;
        }
        QCOMPARE(choice.contentDir, placed(folderOrText));
        // The window plays the chosen folder; the work directory stays beside the program.
        QTemporaryDir program;
        // The window gets a fresh program directory, so the Work directory the row checks lies
        // there whatever set is played.
        StartupEnvironment env = programIn(program);
        env.contentDir = choice.contentDir;
        BoxRecorder recorder;
        T_Form form(env);
        // A start-up box is expected only in rows that name one; every other row must start
        // without any.
        QCOMPARE(recorder.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            compareBox(recorder.boxes[0], placed(box), kRefused);
        // An empty content directory means the Base folder beside the program, matching the first
        // row.
        const QString played = choice.contentDir.isEmpty() ? program.path() + "/Base" : choice.contentDir;
        QCOMPARE(form.playState().Base_B, played + "/");
        QCOMPARE(form.playState().Base_W, program.path() + "/Work/");
        // The logo and the rules picture are both drawn with the set's word, or with an empty word
        // when the set has none the game can show.
        QCOMPARE(form.control<ImageControl>("i_Logo")->picture(), Artwork::picture("logo", word));
        QCOMPARE(form.control<ImageControl>("i_Help")->picture(), Artwork::picture("rules", word));
        // A screen reader says what the description tells of in the set's own word.
        const QString about =
            QAccessible::queryAccessibleInterface(form.control("rve_Text"))->text(QAccessible::Description);
        QVERIFY2(about.contains(word.isEmpty() ? QStringLiteral("owoców") : word), qPrintable(about));
    }

    // The built program refuses an unknown set at once, on its standard
    // error, with no platform to make a window on (making the application
    // would abort the program).
    void programRefusesWithoutWindow()
    {
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A platform name no plugin answers to: the program must refuse and exit before it ever
        // needs a platform.
        env.insert("QT_QPA_PLATFORM", "nowhere");
        game.setProcessEnvironment(env);
        game.start(qEnvironmentVariable("TREFOLIA_BUILD_DIR") + "/trefolia", {"--set", "kotki"});
        // Up to a minute for the process; a crash or a timeout fails this check instead of hanging
        // the test.
        QVERIFY(game.waitForFinished(60000) && game.exitStatus() == QProcess::NormalExit);
        // Exit code 2 is what the built program gives for a refused set; nothing goes to standard
        // output.
        QCOMPARE(game.exitCode(), 2);
        QVERIFY(game.readAllStandardOutput().isEmpty());
        QVERIFY(QString::fromUtf8(game.readAllStandardError()).startsWith("trefolia: Nie ma zestawu „kotki”."));
    }

    // With no Base directory at all, only the first check fails; the box names the directory with
    // a trailing slash and space.
    void missingDirectory()
    {
        QTemporaryDir dir;
        StartupEnvironment env;
        env.programDir = dir.path();
        env.screenDpi = 120;  // would be refused too, but is never tested
        BoxRecorder recorder;
        T_Form form(env);
        QCOMPARE(recorder.boxes.size(), 1);
        // The other two Miss flags stay false below because the later checks never ran.
        compareBox(recorder.boxes[0], "Brak " + dir.path() + "/Base/ ", kRefused);
        const PlayState& ps = form.playState();
        QVERIFY(ps.Miss_Base);
        QVERIFY(!ps.Miss_Resolution);
        QVERIFY(!ps.Miss_LCD);
        QCOMPARE(ps.Base_B, dir.path() + "/Base/");
        QCOMPARE(ps.Base_W, dir.path() + "/Work/");
        // Later steps were not done.
        QVERIFY(!ps.B_Sound);
    }

    // A regular file called Base is reported exactly like a missing directory.
    void aFileNamedBaseIsNoDirectory()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("Base"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        StartupEnvironment env;
        env.programDir = dir.path();
        BoxRecorder recorder;
        T_Form form(env);
        QCOMPARE(recorder.boxes.size(), 1);
        compareBox(recorder.boxes[0], "Brak " + dir.path() + "/Base/ ", kRefused);
        QVERIFY(form.playState().Miss_Base);
    }

    // As installed, Base beside the program is a relative link to the content
    // elsewhere, followed from where the link lies.
    void contentThroughRelativeLink()
    {
#ifdef Q_OS_WIN
        QSKIP("A Debian package's relative link to its content; Windows has none");
#endif
        QTemporaryDir share, program;
        StartupEnvironment env = programIn(share);
        // The link's target is relative to the program directory, so it resolves only when
        // followed from where the link lies.
        const QString target = QDir(program.path()).relativeFilePath(share.filePath("Base"));
        QVERIFY(QDir::isRelativePath(target));
        std::filesystem::create_directory_symlink(target.toStdString(), program.filePath("Base").toStdString());
        env.programDir = program.path();
        BoxRecorder recorder;
        T_Form form(env);
        QVERIFY(recorder.boxes.isEmpty());
        QVERIFY(!form.playState().Miss_Base);
    }

    // One row per file alone, then combinations that show the first missing file in kFiles order
    // wins.
    void firstMissingFileOnly_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("reported");
        for (const QString& file : kFiles)
            QTest::newRow(qPrintable(file)) << QStringList{file} << file;
        QTest::newRow("C.wv and F.tx") << QStringList{"F.tx", "C.wv"} << "C.wv";
        QTest::newRow("all") << kFiles << "A.wv";
        // The archive pair: D.bb comes before E.bt in kFiles, so only D.bb is named.
        QTest::newRow("the archive pair") << QStringList{"E.bt", "D.bb"} << "D.bb";
    }
    void firstMissingFileOnly()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, reported);
        QTemporaryDir dir;
        BoxRecorder recorder;
        // The density 120 would be refused too, but the file check comes first, so the box reports
        // the missing file instead.
        T_Form form(programIn(dir, missing, 120));
        QCOMPARE(recorder.boxes.size(), 1);
        compareBox(recorder.boxes[0], "Brak " + dir.path() + "/Base/" + reported, kRefused);
        QVERIFY(form.playState().Miss_Base);
        QCOMPARE(form.startupStatus(), ExitStatus::MissingContent);
        QVERIFY(!form.playState().Miss_Resolution);
    }

    // A program directory ending in a separator must not produce a doubled slash in the paths the
    // window builds.
    void programDirectoryWithTrailingSeparator()
    {
        QTemporaryDir dir;
        StartupEnvironment env = programIn(dir);
        env.programDir += '/';
        BoxRecorder recorder;
        T_Form form(env);
        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(form.playState().Base_S, dir.path() + "/");
        QCOMPARE(form.playState().Base_B, dir.path() + "/Base/");
    }

    void missingFileReport()
    {
        QTemporaryDir dir;
        const QString present = dir.filePath("A.wv");
        QFile f(present);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        BoxRecorder recorder;
        // ReportMissingFile returns true only when it reports; a present file gives false and
        // leaves no box.
        QVERIFY(!ReportMissingFile(present));
        QVERIFY(recorder.boxes.isEmpty());

#ifndef Q_OS_WIN  // QFile::link makes a shortcut there, a file of its own
        // Links are followed: a link to a file is the file, a dangling one is nothing.
        QVERIFY(QFile::link(present, dir.filePath("link.wv")));
        QVERIFY(!ReportMissingFile(dir.filePath("link.wv")));
        QVERIFY(QFile::link(dir.filePath("gone.wv"), dir.filePath("dangling.wv")));
        // A link whose target does not exist counts as missing and is reported under the link's
        // own path.
        QVERIFY(ReportMissingFile(dir.filePath("dangling.wv")));
        QCOMPARE(recorder.boxes.size(), 1);
        compareBox(recorder.boxes[0], "Brak " + dir.filePath("dangling.wv"), kRefused);
#endif
        // A directory in a content file's place cannot be read as one.
        QVERIFY(QDir(dir.path()).mkdir("B.wv"));
        QVERIFY(ReportMissingFile(dir.filePath("B.wv")));
        compareBox(recorder.boxes.last(), "Brak " + dir.filePath("B.wv"), kRefused);
    }

    // The screen is too small as well as too dense, yet only the density box appears because
    // density is checked first.
    void densityRefusedBeforeSize()
    {
        QTemporaryDir dir;
        BoxRecorder recorder;
        T_Form form(programIn(dir, {}, 120, QSize(640, 480)));
        QCOMPARE(recorder.boxes.size(), 1);
        compareBox(recorder.boxes[0],
                   "Rozdzielczość monitora jest ustawiona niestandardowo na 120 ppi - program nie może być uruchomiony",
                   "Rozdzielczość monitora w ppi");
        QVERIFY(form.playState().Miss_Resolution);
        QVERIFY(!form.playState().Miss_Base);
        QVERIFY(!form.playState().Miss_LCD);
    }

    void screenSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("accepted");
        // 800 x 600 exactly is accepted; 1024 x 576 is refused because 576 rows are fewer than the
        // 600 the program needs, however wide the screen.
        QTest::newRow("exactly 800 x 600") << QSize(800, 600) << true;
        QTest::newRow("1024 x 576") << QSize(1024, 576) << false;
        QTest::newRow("799 wide") << QSize(799, 1200) << false;
        QTest::newRow("599 high") << QSize(1920, 599) << false;
        QTest::newRow("large") << QSize(1920, 1080) << true;
    }
    void screenSize()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        BoxRecorder recorder;
        T_Form form(programIn(dir, {}, 96, screen));
        QCOMPARE(form.playState().Miss_LCD, !accepted);
        QCOMPARE(recorder.boxes.isEmpty(), accepted);
        if (!accepted) {
            QCOMPARE(recorder.boxes.size(), 1);
            compareBox(recorder.boxes[0],
                       QStringLiteral("Wielkość monitora wynosi %1 x%2. Wielkość programu to 800 x 600. Program nie "
                                      "mieści się na ekranie monitora i nie zostanie uruchomiony.")
                           .arg(screen.width())
                           .arg(screen.height()),
                       "Własności MONITORA");
            // A refused start stops before the sound step, so B_Sound stays false.
            QVERIFY(!form.playState().B_Sound);
        }
    }

    // The scale the window is drawn at, from what the desktop reports and
    // what was asked for (0: nothing, -1: auto, else per cent), and the
    // start-up checks made at it: the factor chosen, then the box of a
    // refusal (none: the game starts) and the exit status.
    void scaleChoice_data()
    {
        QTest::addColumn<double>("logicalDpi");  // as Qt reports it with its platform scaling off
        QTest::addColumn<double>("pixelRatio");
        QTest::addColumn<double>("globalFactor");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("status");
        const QSize small(1366, 768), full(1920, 1080), large(2560, 1440);
        const QString density = "Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - program nie może "
                                "być uruchomiony";
        const QString size = "Wielkość monitora wynosi %1 x%2. Wielkość programu to %3 x %4. Program nie mieści "
                             "się na ekranie monitora i nie zostanie uruchomiony.";
        const int played = ExitStatus::Played, refusedDensity = ExitStatus::ScreenDensity,
                  tooSmall = ExitStatus::ScreenTooSmall;
        // Desktop scales 1, 1.25 (Xft.dpi 120), 1.5 and 2 (QT_SCREEN_SCALE_FACTORS) with --skala auto.
        const struct { const char* name; double dpi, ratio; } desktops[] = {
            {"1", 96, 1}, {"1.25", 120, 1}, {"1.5", 64, 1.5}, {"2", 48, 2}};
        // The automatic factor is the desktop's scale lowered until 800 x 600 fits: on 1920 x 1080
        // a desktop of 2 gets 1.75, since 1600 x 1200 is too tall and 1400 x 1050 fits.
        const struct { QSize screen; double factors[4]; } screens[] = {
            {small, {1, 1.25, 1.25, 1.25}}, {full, {1, 1.25, 1.5, 1.75}}, {large, {1, 1.25, 1.5, 2}}};
        for (const auto& screen : screens)
            for (int d = 0; d < 4; ++d)
                QTest::addRow("auto, desktop %s, %dx%d", desktops[d].name, screen.screen.width(), screen.screen.height())
                    << desktops[d].dpi << desktops[d].ratio << 1.0 << screen.screen << -1 << screen.factors[d] << ""
                    << played;
        QTest::newRow("auto, desktop 2 by Xft.dpi 192") << 192.0 << 1.0 << 1.0 << full << -1 << 1.75 << "" << played;
        QTest::newRow("auto, desktop 2 by QT_SCALE_FACTOR") << 96.0 << 2.0 << 2.0 << large << -1 << 2.0 << "" << played;
        // With a panel taking 40 rows, 1.75 would need 1050 rows of 1040, so the rows expect 1.5
        // (1200 x 900).
        QTest::newRow("auto, a panel takes 40 rows") << 96.0 << 1.75 << 1.75 << QSize(1920, 1040) << -1 << 1.5 << ""
                                                    << played;
        // Even at 1.0 the 600 rows exceed 576, so the automatic choice stays at 1.0 and the start
        // is refused as too small.
        QTest::newRow("auto, not even 100 % fits")
            << 120.0 << 1.0 << 1.0 << QSize(1024, 576) << -1 << 1.0 << size.arg(1024).arg(576).arg(800).arg(600)
            << tooSmall;
        QTest::newRow("asked 150 %") << 120.0 << 1.0 << 1.0 << full << 150 << 1.5 << "" << played;
        QTest::newRow("asked 100 % on large text") << 120.0 << 1.0 << 1.0 << small << 100 << 1.0 << "" << played;
        // An asked factor is not lowered to fit: 200 % makes the program 1600 x 1200, which a 1366
        // x 768 screen refuses.
        QTest::newRow("asked 200 %, too large")
            << 96.0 << 1.0 << 1.0 << small << 200 << 2.0 << size.arg(1366).arg(768).arg(1600).arg(1200) << tooSmall;
        QTest::newRow("asked 300 %, too large")
            << 96.0 << 1.0 << 1.0 << large << 300 << 3.0 << size.arg(2560).arg(1440).arg(2400).arg(1800) << tooSmall;
        // Nothing asked for: the checks at 100 %, with the desktop's real density.
        QTest::newRow("bare, 96 ppi") << 96.0 << 1.0 << 1.0 << small << 0 << 1.0 << "" << played;
        QTest::newRow("bare, large text") << 120.0 << 1.0 << 1.0 << full << 0 << 1.0 << density.arg(120)
                                          << refusedDensity;
        QTest::newRow("bare, screen scaled by 2") << 48.0 << 2.0 << 1.0 << QSize(1920, 1200) << 0 << 2.0
                                                  << density.arg(192) << refusedDensity;
        QTest::newRow("bare, screen scaled by 1.5") << 64.0 << 1.5 << 1.0 << full << 0 << 1.5 << density.arg(144)
                                                    << refusedDensity;
        // The global factor keeps the density at 96, so this start fails on size instead: 1600 x
        // 1200 against 1920 x 1080.
        QTest::newRow("bare, QT_SCALE_FACTOR 2") << 96.0 << 2.0 << 2.0 << full << 0 << 2.0
                                                 << size.arg(1920).arg(1080).arg(1600).arg(1200) << tooSmall;
    }
    // Chooses the factor and density the way the rows describe, then checks a window started with
    // them gives the expected box and exit status.
    void scaleChoice()
    {
        QFETCH(double, logicalDpi);
        QFETCH(double, pixelRatio);
        QFETCH(double, globalFactor);
        QFETCH(QSize, screen);
        QFETCH(int, asked);
        QFETCH(double, factor);
        QFETCH(QString, box);
        QFETCH(int, status);
        const DisplayScale::Desktop desktop{logicalDpi, pixelRatio, globalFactor};
        // A scale asked for replaces the desktop's factors by its own and
        // lays out point sizes at 96 ppi; nothing asked for, Qt draws at the
        // desktop's ratio and the density is the desktop's.
        double chosen = pixelRatio;
        int dpi = DisplayScale::desktopDensity(desktop);
        if (asked != 0) {
            chosen = asked > 0 ? asked / 100.0 : DisplayScale::automaticFactor(DisplayScale::desktopScale(desktop), screen);
            // An asked scale is checked at 96 ppi with the chosen factor as both ratio and global
            // factor, so only the screen size can refuse it.
            dpi = DisplayScale::desktopDensity({96, chosen, chosen});
        }
        QCOMPARE(chosen, factor);
        QTemporaryDir dir;
        StartupEnvironment env = programIn(dir, {}, dpi, screen);
        env.scale = chosen;
        BoxRecorder recorder;
        T_Form form(env);
        QCOMPARE(recorder.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(recorder.boxes[0].text, box);
        QCOMPARE(form.startupStatus(), status);
    }

    void stateAfterSuccessfulStart()
    {
        QTemporaryDir dir;
        // Set to 1 first, so the later check for 5000 shows the start itself sets the hint pause.
        setHintHidePause(1);
        BoxRecorder recorder;
        T_Form form(programIn(dir));
        QVERIFY(recorder.boxes.isEmpty());
        const PlayState& ps = form.playState();
        QCOMPARE(ps.Base_S, dir.path() + "/");
        QVERIFY(!ps.Miss_Base && !ps.Miss_Resolution && !ps.Miss_LCD);
        QCOMPARE(ps.N_Level, -1);
        QCOMPARE(form.T_Level, 0);
        QCOMPARE(ps.N_Self, 0);
        QCOMPARE(ps.Correct_S, -1);
        QCOMPARE(ps.Game.State, 0);
        QCOMPARE(ps.N_Mode, 0);
        QVERIFY(ps.Pause);
        QVERIFY(ps.Rozgrzewka);
        QVERIFY(!ps.B_Game && !ps.B_Round);
        QVERIFY(ps.B_Sound);
        QCOMPARE(ps.S_Fru_Weg, QStringLiteral("00120"));
        QCOMPARE(ps.I_Limit, 32);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(ps.TBest[k], 121.0L);
            QCOMPARE(ps.TGame[k], 0);
            // Each level's round length is 1200 ticks of the round clock, the same maximum the
            // clock bar is given.
            QCOMPARE(ps.Time_Runda[k], 1200);
        }
        QCOMPARE(hintHidePause(), 5000);

        // The window's furniture.
        QVERIFY(!form.control<FlatButton>("tb_Sound_1")->isChecked());
        QVERIFY(!form.control<FlatButton>("tb_Sound_2")->isChecked());
        QVERIFY(!form.control<FlatButton>("tb_Warm_Play")->isChecked());
        QVERIFY(form.control<FlatButton>("sb_Mode_0")->isChecked());
        QVERIFY(!form.control<FlatButton>("sb_Mode_1")->isChecked());
        QVERIFY(!form.control<FlatButton>("sb_Mode_2")->isChecked());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!form.control<FlatButton>(QStringLiteral("sb_Level_%1").arg(i))->isChecked());
        QVERIFY(form.control("p_Result_2")->isHidden());
        QVERIFY(!form.control("_Help")->isHidden());
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(form.control<Panel>(QStringLiteral("p_%1_G").arg(n))->caption(), QStringLiteral("0"));
            QCOMPARE(form.control<Panel>(QStringLiteral("p_%1_T").arg(n))->caption(), QStringLiteral("?"));
        }
        QCOMPARE(form.control("i_Projekt_0")->toolTip(), Artwork::badgeHint());
        QCOMPARE(form.control("i_Projekt_1")->toolTip(), Artwork::badgeHint());
        // Cursors 150 to 152 are the three mode cursors the shelves show; each must be a 32 x 32
        // bitmap with its hot spot at the top-left corner.
        for (int id : {150, 151, 152}) {
            const QCursor cursor = registeredCursor(id);
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
            QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        }
    }

    void refusedWindowClosesWhenShown()
    {
        QTemporaryDir dir;
        BoxRecorder recorder;
        // H.tx missing makes the start refused; the window closes itself once events are processed
        // after it is shown.
        T_Form form(programIn(dir, {"H.tx"}));
        form.show();
        QVERIFY(form.isVisible());
        QCoreApplication::processEvents();
        QVERIFY(!form.isVisible());
    }

    void acceptedWindowStaysOpen()
    {
        QTemporaryDir dir;
        BoxRecorder recorder;
        T_Form form(programIn(dir));
        form.show();
        QCoreApplication::processEvents();
        // An accepted window stays visible even after the activation handler runs.
        form.FormActivate();
        QVERIFY(form.isVisible());
    }
};

// QTEST_MAIN makes the application object and runs every private slot of the class in order,
// initTestCase first.
QTEST_MAIN(TestStartupChecks)
#include "test_startup_checks.moc"
