// The main window's load and unload in a program folder of the test's own: what a first
// start shows, what the end of a run writes, and what the next start restores; and the
// file commands behind the dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/cls_form_manipulation.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/single_instance.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace mainwindow {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so CR LF line ends stay; a missing file gives an empty
// text.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode lets the CR LF in the test texts reach the file unchanged.
void WriteWhole(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// One run of the program: a model and its window, given its pictures and loaded from the
// test's program folder.
struct ProgramRun : testsupport::MainWindowParts {
    // Pictures load before Form_Load, and then the window shows. Every message from those steps
    // stays in feedback for the tests to count.
    ProgramRun(const ProgramPaths& paths, char separator) : MainWindowParts(separator) {
        BuildWindow();
        window->LoadPictures(QString::fromStdString(paths.folders.resources.string()));
        window->Form_Load(paths, core::DecimalSeparatorChoice{separator, {}});
        window->show();
    }
    QLineEdit* Box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    // Selects all and types over it. Unlike the slope fixture's helper, this one types the text as
    // given, so callers pass numbers through N themselves.
    void Type(const char* name, const QString& text) const {
        QLineEdit* box = Box(name);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

class StartUp : public ::testing::TestWithParam<char> {
protected:
    // The bin folder inside the temporary folder serves as the program folder, and it is the only
    // folder created.
    StartUp() {
        const fs::path root = folder_.path().toStdString();
        fs::create_directories(root / "bin");
        // The shipped pointer pictures and animation frames, so that only missing data
        // files speak up.
        paths.folders = {root / "bin", VANTRIX_RESOURCES_FOLDER, root / "bin"};
    }
    // A number as the user writes it.
    QString N(std::string text) const {
        // Swaps every full stop for the test's separator, so "56.33" becomes "56,33" under a
        // comma.
        std::replace(text.begin(), text.end(), '.', GetParam());
        return QString::fromStdString(text);
    }
    std::string Ini(const char* section, const char* key) const {
        // "<absent>" tells a missing key apart from one stored empty, such as the empty graph
        // title.
        return storage::ReadIniString(section, key, "<absent>", paths.MainIni());
    }

    QTemporaryDir folder_;
    ProgramPaths paths;
};

TEST_P(StartUp, AFirstStartWithNoFilesShowsTheDefaultsAndSaysTheRideFileIsMissing) {
    ProgramRun run(paths, GetParam());
    // A first start places the window at the origin.
    EXPECT_EQ(run.window->pos(), QPoint(0, 0));
    const std::pair<const char*, std::string> boxes[] = {
        {"txt_baro", "760"},        {"txt_temp", "20"},      {"txt_humid", "50"},
        {"txt_mph", "35"},          {"txt_kmh", "56.33"},    {"txt_air_density", "1.225"},
        {"txt_hrs", "1"},           {"txt_min", "0"},        {"txt_sec", "0"},
        {"txt_chainring", "52"},    {"txt_freewheel", "14"}, {"txt_CD", "1"},
        {"txt_area", "0.5"},        {"txt_dynamo", "0.55"},  {"txt_tyre_circ", "211.5"},
        {"txt_crank_length", "170"}};
    // Each default must show in the user's notation. For example, 35 mph times 1.609344 is 56.327
    // km/h, shown as 56.33.
    for (const auto& [name, text] : boxes) {
        EXPECT_EQ(run.Box(name)->text(), N(text)) << name;
    }
    EXPECT_TRUE(run.window->findChild<QRadioButton*>("opt_method_1")->isChecked());
    EXPECT_TRUE(run.window->findChild<QRadioButton*>("opt_calorie_0")->isChecked());
    const graph::GraphSettings& graph = run.app.Graph;
    EXPECT_EQ(graph.xMinimum, 0);
    EXPECT_EQ(graph.xMaximum, 40);
    EXPECT_EQ(graph.xIncrement, 5);
    EXPECT_EQ(graph.xUnit, core::SpeedUnit::Mph);
    EXPECT_EQ(graph.yUnit, graph::PowerUnit::Watts);
    // With no default calibration, the built-in table is in use.
    EXPECT_EQ(run.app.TurboCalibration.powerTable, core::KingcycleCalibration().powerTable);

    const std::string ridePath = paths.DefaultRideFile().string();
    // No ride file exists in the new folder, so the only message says it cannot be opened, and the
    // label still names it.
    ASSERT_EQ(run.feedback.messages.size(), 1u);
    EXPECT_EQ(run.feedback.messages[0].text, "Error opening " + ridePath);
    EXPECT_EQ(run.model.lbl_file.caption, ridePath);
    // The first calculation has run.
    EXPECT_FALSE(run.model.lbl_pedals_watts.caption.empty());
}

TEST_P(StartUp, WithoutTheResourcesFolderOneMessageNamesEveryMissingPicture) {
    // Copying the shipped ride file first leaves the missing pictures as the only thing to report.
    fs::copy_file(fs::path(VANTRIX_RESOURCES_FOLDER) / "default.wnd", paths.DefaultRideFile());
    // Points the resources at a sibling of bin that was never created.
    paths.folders.resources = paths.folders.program.parent_path() / "resources";
    ASSERT_FALSE(fs::exists(paths.folders.resources));
    ProgramRun run(paths, GetParam());

    ASSERT_EQ(run.feedback.messages.size(), 1u);
    const std::string& text = run.feedback.messages[0].text;
    EXPECT_EQ(run.feedback.messages[0].icon, controls::FeedbackIcon::Warning);
    // 6 pointers, 9 animation frames and 32 menu pictures.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 47) << text;
    std::vector<std::string> files = {"HAND.cur",     "finger.cur",  "spinup.cur",
                                      "spindown.cur", "spinup2.cur", "spindown2.cur"};
    for (int i = 0; i < 9; ++i) {
        files.push_back("AniBike/bikeani" + std::to_string(i) + ".GIF");
    }
    for (const char* picture : {"imgOpen", "imgBanana", "picBike", "imgDelete"}) {
        files.push_back("menus/" + std::string(picture) + ".svg");
    }
    for (const std::string& file : files) {
        // Each missing file is reported on its own line with its full path in quotes.
        const std::string line =
            "\nFile not found: \"" + (paths.folders.resources / file).string() + "\"";
        EXPECT_NE(text.find(line), std::string::npos) << file << " in\n" << text;
    }
    // The window loads as it would with them.
    EXPECT_EQ(run.model.lbl_file.caption, paths.DefaultRideFile().string());
    EXPECT_FALSE(run.model.lbl_pedals_watts.caption.empty());
}

TEST_P(StartUp, TheEndOfARunWritesEveryMainAndGraphKeyInOrder) {
    {
        ProgramRun run(paths, GetParam());
        run.window->close();
    }
    const std::string written = ReadWhole(paths.MainIni());
    const char* mainKeys[] = {"Top",   "left",        "Temp",       "mph",         "hrs",
                              "min",   "sec",         "Air Method", "Kcal Method", "Baro",
                              "humid", "Air Density", "CR",         "FW"};
    // Each key is searched for from where the previous one was found, so a key written out of
    // order is not found.
    std::size_t at = written.find("[Main]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key : mainKeys) {
        const std::size_t next = written.find(std::string(key) + " = ", at);
        // Accepts both "key = value" and "key=value". The earlier match wins, and a form that is
        // absent gives npos, which never wins.
        const std::size_t nextTight = written.find(std::string(key) + "=", at);
        const std::size_t found = std::min(next, nextTight);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_EQ(Ini("Main", "Top"), "0");
    EXPECT_EQ(Ini("Main", "left"), "0");
    EXPECT_EQ(Ini("Main", "Air Density"), "1.225");
    // Booleans in [Main] are written as the words True and False.
    EXPECT_EQ(Ini("Main", "Air Method"), "False");
    EXPECT_EQ(Ini("Main", "Kcal Method"), "True");
    EXPECT_EQ(Ini("Main", "CR"), "52");
    EXPECT_EQ(Ini("Graph", "max"), "40");
    // In [Graph] a false option is written as 0; the next test shows true written as -1.
    EXPECT_EQ(Ini("Graph", "Separate"), "0");
    EXPECT_EQ(Ini("Graph", "Plot Turbo"), "0");
    // An empty title is stored as an empty value rather than left out, which "<absent>" would
    // show.
    EXPECT_EQ(Ini("Graph", "title"), "");
}

TEST_P(StartUp, TheNextStartRestoresWhatTheLastRunLeft) {
    {
        ProgramRun first(paths, GetParam());
        // Typed in the user's notation; the INI must still hold "20.5" with a full stop.
        first.Type("txt_mph", N("20.5"));
        first.Type("txt_temp", N("12.5"));
        first.Type("txt_hrs", "2");
        first.Type("txt_chainring", "53");
        first.window->findChild<QRadioButton*>("opt_method_0")->click();
        first.window->findChild<QRadioButton*>("opt_calorie_1")->click();
        // Graph settings are changed on the app state directly, since no graph window is open.
        first.app.Graph.plotSeparately = true;
        // A 60-character title, to see how much of it comes back.
        first.app.Graph.title = std::string(60, 'T');
        first.window->move(30, 40);
        // Closing the window is what writes the settings.
        first.window->close();
    }
    EXPECT_EQ(Ini("Main", "mph"), "20.5");
    EXPECT_EQ(Ini("Main", "Temp"), "12.5");
    EXPECT_EQ(Ini("Graph", "Separate"), "-1");

    ProgramRun second(paths, GetParam());
    EXPECT_EQ(second.Box("txt_mph")->text(), N("20.5"));
    // km/h is worked out from the restored mph: 20.5 times 1.609344 is 32.99.
    EXPECT_EQ(second.Box("txt_kmh")->text(), N("32.99"));
    EXPECT_EQ(second.Box("txt_temp")->text(), N("12.5"));
    EXPECT_EQ(second.Box("txt_hrs")->text(), "2");
    EXPECT_EQ(second.Box("txt_chainring")->text(), "53");
    EXPECT_TRUE(second.window->findChild<QRadioButton*>("opt_method_0")->isChecked());
    EXPECT_TRUE(second.window->findChild<QRadioButton*>("opt_calorie_1")->isChecked());
    EXPECT_TRUE(second.app.Graph.plotSeparately);
    // The title comes back 49 characters long.
    EXPECT_EQ(second.app.Graph.title, std::string(49, 'T'));
    EXPECT_EQ(second.window->pos(), QPoint(30, 40));
}

TEST_P(StartUp, StoredValuesAreReadAsTheWindowHasAlwaysReadThem) {
    // The file mixes letter case in its section and key names, holds a top that is not a number,
    // padded and fractional numbers, and -1 for a true graph option.
    WriteWhole(paths.MainIni(),
               "[main]\r\ntop=abc\r\nLEFT=150\r\nCR= 52.6 \r\nFW=13.5\r\n"
               "Air Method=True\r\nKcal Method=False\r\n[Graph]\r\nmax=45.5\r\ninc=2.5\r\n"
               "x unit=1\r\nPlot Turbo=-1\r\n");
    {
        ProgramRun run(paths, GetParam());
        EXPECT_EQ(run.window->pos(), QPoint(10, 0));  // a top that is no number falls back
        // 52.6 rounds to 53.
        EXPECT_EQ(run.Box("txt_chainring")->text(), "53");
        EXPECT_EQ(run.Box("txt_freewheel")->text(), "14");  // a half goes to the even one
        EXPECT_TRUE(run.window->findChild<QRadioButton*>("opt_method_0")->isChecked());
        EXPECT_TRUE(run.window->findChild<QRadioButton*>("opt_calorie_1")->isChecked());
        // The graph follows the same rounding as the freewheel: 45.5 goes to 46 and 2.5 to 2.
        EXPECT_EQ(run.app.Graph.xMaximum, 46);
        EXPECT_EQ(run.app.Graph.xIncrement, 2);
        // An x unit of 1 reads as km/h.
        EXPECT_EQ(run.app.Graph.xUnit, core::SpeedUnit::Kmh);
        EXPECT_TRUE(run.app.Graph.plotTurbo);
        run.window->close();
    }
    // The rounded chainring and the fallback top are written back on close.
    EXPECT_EQ(Ini("Main", "CR"), "53");
    EXPECT_EQ(Ini("Main", "Top"), "0");
    // One key, whatever the letter case it was read and written with.
    std::string written = ReadWhole(paths.MainIni());
    // Folds the file to lower case so every spelling of top counts alike. A second "\ntop" would
    // mean the key was added beside the one read instead of replacing it.
    std::transform(written.begin(), written.end(), written.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t first = written.find("\ntop");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(written.find("\ntop", first + 1), std::string::npos);
}

TEST_P(StartUp, AUserFolderWithoutSettingsStartsFromThoseBesideTheProgram) {
    const fs::path userFolder = paths.folders.program.parent_path() / "user";
    fs::create_directories(userFolder);
    // Settings now live in a user folder that has no vantrx.ini yet.
    paths.folders.settings = userFolder;
    const std::string shipped = "[Main]\r\nmph=20\r\n";
    WriteWhole(paths.folders.program / "vantrx.ini", shipped);
    {
        ProgramRun run(paths, GetParam());
        EXPECT_EQ(run.Box("txt_mph")->text(), "20");
        run.Type("txt_mph", "25");
        run.window->close();
    }
    // The copy beside the program stays as shipped, while the run's changes reach the file MainIni
    // names.
    EXPECT_EQ(ReadWhole(paths.folders.program / "vantrx.ini"), shipped);
    EXPECT_EQ(Ini("Main", "mph"), "25");
    // A later start reads the user's file, not the shipped one.
    ProgramRun next(paths, GetParam());
    EXPECT_EQ(next.Box("txt_mph")->text(), "25");
}

TEST_P(StartUp, TheExchangeWindowServesFromTheLoadUntilTheWindowCloses) {
    // The window is built but not loaded, so the exchange topic is not serving yet.
    testsupport::MainWindowParts parts(GetParam());
    parts.BuildWindow();
    gearlink::TopicSource& exchange = parts.window->ExchangeTopic();
    // Before Form_Load a request gets no answer.
    EXPECT_EQ(exchange.Request("dde_trigger"), std::nullopt);
    parts.window->Form_Load(paths, core::DecimalSeparatorChoice{GetParam(), {}});
    EXPECT_EQ(exchange.Request("dde_trigger"), "0");
    // After the load, a poke to a known item is accepted.
    EXPECT_TRUE(exchange.Poke("dde_kmh", "30"));
    parts.window->show();
    parts.window->close();
    // After close, the topic answers nothing and refuses pokes.
    EXPECT_EQ(exchange.Request("dde_kmh"), std::nullopt);
    EXPECT_FALSE(exchange.Poke("dde_trigger", "1"));
}

TEST_P(StartUp, TheDefaultCalibrationLoadsSilentlyAndABadOneLeavesTheBuiltInTable) {
    const fs::path calibration = paths.folders.program / "small.trb";
    // An unlabelled calibration. Its first line becomes the trainer frame's caption, and the table
    // ends up with three entries.
    WriteWhole(calibration, "Small roller\r\n10\r\n0\r\n20\r\n1\r\n0\r\n100\r\n250\r\n");
    // turbo.ini names this file as the default calibration.
    WriteWhole(paths.TurboIni(), calibration.string() + "\r\n");
    {
        ProgramRun run(paths, GetParam());
        EXPECT_EQ(run.model.fra_turbo.caption, "Small roller");
        EXPECT_EQ(run.app.TurboCalibration.powerTable.size(), 3u);
    }
    // The same file cut down to six lines is refused, and the built-in table stays.
    WriteWhole(calibration, "Broken roller\r\n10\r\n0\r\n20\r\n1\r\n0\r\n");
    ProgramRun run(paths, GetParam());
    EXPECT_EQ(run.model.fra_turbo.caption, core::KingcycleCalibration().name);
    // The refusal is silent: no beep and no message beyond the missing ride file.
    EXPECT_EQ(run.feedback.beeps, 0);
    EXPECT_EQ(run.feedback.messages.size(), 1u);  // only the missing ride file
}

TEST_P(StartUp, ARideSavedAndLoadedComesBackInTheUsersNotation) {
    ProgramRun run(paths, GetParam());
    run.feedback.Clear();
    run.Type("txt_area", N("0.45"));
    run.Type("txt_crank_length", N("172.5"));
    const fs::path ride = paths.folders.program / "my ride.wnd";
    // Queues the save dialog's answer.
    run.dialogs.Choose(ride.string());
    run.window->cmd_save_Click();

    ASSERT_EQ(run.dialogs.saved.size(), 1u);
    const controls::FileDialogRequest& request = run.dialogs.saved[0];
    EXPECT_EQ(request.title, "Save File");
    EXPECT_EQ(request.filter, "(*.wnd)|*.wnd");
    EXPECT_EQ(request.defaultExtension, "wnd");
    EXPECT_EQ(request.initialFile, paths.DefaultRideFile().string());
    EXPECT_EQ(request.mustExist, controls::FileMustExist::No);
    EXPECT_EQ(request.confirmReplace, controls::ConfirmReplace::Yes);
    // After saving, the label names the new file.
    EXPECT_EQ(run.model.lbl_file.caption, ride.string());
    const std::string written = ReadWhole(ride);
    // The file begins with its version line and stores numbers with a full stop whatever the
    // separator, so 0,45 typed under a comma is written as 0.45.
    EXPECT_EQ(written.substr(0, 22), "Vantrix 1.1\r\n1\r\n0.45\r\n");

    // Changed after saving, so the load has something to undo.
    run.Type("txt_area", N("0.6"));
    run.dialogs.Choose(ride.string());
    run.window->cmd_load_Click();
    ASSERT_EQ(run.dialogs.opened.size(), 1u);
    EXPECT_EQ(run.dialogs.opened[0].title, "Open File");
    EXPECT_EQ(run.dialogs.opened[0].mustExist, controls::FileMustExist::Yes);
    EXPECT_EQ(run.Box("txt_area")->text(), N("0.45"));
    // The crank length comes back exactly as the file holds it.
    EXPECT_EQ(run.Box("txt_crank_length")->text(), "172.5");
    EXPECT_TRUE(run.feedback.messages.empty());
}

TEST_P(StartUp, ALoadThatCannotReadTheWholeFileChangesNothing) {
    ProgramRun run(paths, GetParam());
    run.Type("txt_area", N("0.45"));
    run.window->Calculate();
    run.feedback.Clear();
    // Collects everything a load could change: the tyre name, the file label, the power caption,
    // and each field's model text beside its box text.
    const auto shown = [&run] {
        std::vector<std::string> texts{run.app.CurrentTyreName, run.model.lbl_file.caption,
                                       run.model.lbl_pedals_watts.caption};
        for (Field field : MainWindowModel::AllFields()) {
            const std::string name(MainWindowModel::FieldName(field));
            texts.push_back(run.model.Text(field) + "|" +
                            run.Box(name.c_str())->text().toStdString());
        }
        return texts;
    };
    const std::vector<std::string> before = shown();
    // Not a ride file at all, and a ride file cut after its tenth line.
    const fs::path notes = paths.folders.program / "notes.wnd";
    WriteWhole(notes, "shopping list\r\nbread, milk\r\n");
    const fs::path cut = paths.folders.program / "cut.wnd";
    // Only ten lines, some of them blank, where a full ride file has more.
    WriteWhole(cut, "Vantrix 1.1\r\n0.7\r\n0.4\r\n \r\n0.005\r\n82\r\n97\r\n1.3\r\n25\r\n \r\n");
    for (const fs::path& file : {notes, cut}) {
        run.dialogs.Choose(file.string());
        run.window->cmd_load_Click();
        // Each refused load reports once and leaves every collected value as it was.
        ASSERT_EQ(run.feedback.messages.size(), 1u);
        EXPECT_EQ(run.feedback.messages[0].text, "Error opening " + file.string());
        EXPECT_EQ(shown(), before) << file;
        run.feedback.Clear();
    }
}

TEST_P(StartUp, CancelledDialogsChangeNothingAndAFailedSaveIsReported) {
    ProgramRun run(paths, GetParam());
    run.feedback.Clear();
    // Neither dialog has a queued answer, so both count as cancelled.
    run.window->cmd_load_Click();
    run.window->cmd_save_Click();
    EXPECT_EQ(run.model.lbl_file.caption, paths.DefaultRideFile().string());
    EXPECT_TRUE(run.feedback.messages.empty());

    // A path inside a folder that does not exist, so the write fails.
    const fs::path nowhere = paths.folders.program / "no such folder" / "ride.wnd";
    run.dialogs.Choose(nowhere.string());
    run.window->cmd_save_Click();
    ASSERT_EQ(run.feedback.messages.size(), 1u);
    EXPECT_EQ(run.feedback.messages[0].text.rfind("Could not save " + nowhere.string(), 0), 0u)
        << run.feedback.messages[0].text;
    EXPECT_FALSE(fs::exists(nowhere));
    // The ride file on the label is still the one the set-up was last read from or saved to.
    EXPECT_EQ(run.model.lbl_file.caption, paths.DefaultRideFile().string());
}

TEST_P(StartUp, SaveIsRefusedWhileAnInputIsInvalid) {
    ProgramRun run(paths, GetParam());
    run.feedback.Clear();
    // A drag coefficient of 0 is invalid, so Save reports it and opens no dialog.
    run.Type("txt_CD", "0");
    run.window->cmd_save_Click();
    EXPECT_TRUE(run.dialogs.saved.empty());
    EXPECT_EQ(run.feedback.messages.size(), 1u);
}

TEST_P(StartUp, TheToolsCalibrationReplacesTheTableOrSaysWhyNot) {
    ProgramRun run(paths, GetParam());
    run.feedback.Clear();
    const fs::path good = paths.folders.program / "good.trb";
    // The labelled form of a calibration; its Name becomes the trainer frame's caption.
    WriteWhole(good,
               "Name = Fan trainer\r\nStep = 5\r\nMin = 0\r\nMax = 10\r\nUnit = 0\r\n"
               "P0 = 0\r\nP1 = 40\r\nP2 = 95\r\n");
    run.dialogs.Choose(good.string());
    run.window->mnu_load_turbo_Click();
    ASSERT_EQ(run.dialogs.opened.size(), 1u);
    EXPECT_EQ(run.dialogs.opened[0].title, "Open Turbo File");
    EXPECT_EQ(run.dialogs.opened[0].filter, "(*.trb)|*.trb");
    // The first dialog starts at the Kingcycle calibration file.
    EXPECT_EQ(run.dialogs.opened[0].initialFile, paths.KingcycleCalibrationFile().string());
    EXPECT_EQ(run.model.fra_turbo.caption, "Fan trainer");

    const fs::path bad = paths.folders.program / "bad.trb";
    // A step of 0 makes the file unusable.
    WriteWhole(bad, "Name = Bad\r\nStep = 0\r\n");
    run.dialogs.Choose(bad.string());
    run.window->mnu_load_turbo_Click();
    // The second dialog starts at the file last loaded successfully.
    EXPECT_EQ(run.dialogs.opened[1].initialFile, good.string());
    // The refused file leaves the good table and caption in place, with one beep and one message
    // naming it.
    EXPECT_EQ(run.model.fra_turbo.caption, "Fan trainer");
    EXPECT_EQ(run.feedback.beeps, 1);
    ASSERT_EQ(run.feedback.messages.size(), 1u);
    EXPECT_EQ(run.feedback.messages[0].text, "Problem loading static bike data " + bad.string());
}

TEST_P(StartUp, TheOptionsWindowMakesANewDefaultCalibrationAndLoadsIt) {
    ProgramRun run(paths, GetParam());
    run.feedback.Clear();
    const fs::path calibration = paths.folders.program / "fan.trb";
    WriteWhole(calibration, "Fan\r\n5\r\n0\r\n10\r\n0\r\n0\r\n40\r\n95\r\n");
    bool shown = false;
    // Runs once the options dialog's modal loop has started. It checks that the active dialog is
    // the options window, sets the path and clicks OK, which closes the dialog and lets
    // mnu_options_Click return.
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        shown = options->objectName() == "frm_start_options";
        options->findChild<QLineEdit*>("txt_filename")
            ->setText(QString::fromStdString(calibration.string()));
        options->findChild<QPushButton*>("cmd_ok")->click();
    });
    run.window->mnu_options_Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(ReadWhole(paths.TurboIni()), calibration.string() + "\r\n");
    ASSERT_EQ(run.feedback.messages.size(), 1u);
    EXPECT_EQ(run.feedback.messages[0].text,
              calibration.string() + " Saved as new default calibration");
    // The options window's load replaced the calibration, as the caption shows.
    EXPECT_EQ(run.model.fra_turbo.caption, "Fan");
}

TEST(SingleInstance, ASecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir folder;
    const QString lockFile = folder.filePath("vantrx.lock");
    {
        // Both objects claim the same lock file while both exist.
        const SingleInstance first(lockFile);
        EXPECT_TRUE(first.isFirst());
        const SingleInstance second(lockFile);
        EXPECT_FALSE(second.isFirst());
    }
    // Once both have gone out of scope, the lock is free again.
    const SingleInstance next(lockFile);
    EXPECT_TRUE(next.isFirst());
}

INSTANTIATE_TEST_SUITE_P(Separators, StartUp, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // two separators get spelled-out names.
                             return info.param == '.' ? std::string("FullStop")
                                                      : std::string("Comma");
                         });

}  // namespace
}  // namespace mainwindow
