// The main window's menu bar: its entries and pictures, what the entries of this window
// do (files, options, printing, the about box, exit, the maker's web pages), and where the
// windows they open stand.

#include <gtest/gtest.h>

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "mainwindow/about_box.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_paths.h"
#include "mainwindow/start_options_window.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"

namespace mainwindow {
namespace {

namespace fs = std::filesystem;

// The shipped resources folder comes from a build definition; the expected pictures are read from
// its menus folder.
const fs::path kShippedResources = VANTRIX_RESOURCES_FOLDER;

// The pictures of the shipped menu picture files, by picture name, as a menu shows them.
const std::map<std::string, QImage>& ShippedMenuPictures() {
    // Built once on first call and shared by all tests: each picture file is drawn at 16 × 16 and
    // filed under its name with the four characters of ".svg" cut off, so imgOpen.svg becomes
    // imgOpen.
    static const std::map<std::string, QImage> pictures = [] {
        std::map<std::string, QImage> read;
        const QDir folder(QString::fromStdString((kShippedResources / "menus").string()));
        for (const QString& file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
            read[file.chopped(4).toStdString()] =
                QIcon(folder.filePath(file)).pixmap(16, 16).toImage();
        }
        return read;
    }();
    return pictures;
}

// The picture an entry shows, by the name of the shipped picture it is; empty for none.
std::string PictureOf(const QAction& action) {
    // An entry without a picture gives the empty string, so Describe adds no bracket to its line.
    if (action.icon().isNull()) {
        return {};
    }
    const QImage shown = action.icon().pixmap(16, 16).toImage();
    // Pictures are compared pixel by pixel at the size the menus use; the map runs by name, so
    // identical drawings resolve to the alphabetically first name.
    for (const auto& [name, picture] : ShippedMenuPictures()) {
        if (picture == shown) {
            return name;
        }
    }
    // The fallback is not empty, so an unknown picture still shows in the entry's line and fails
    // the comparison.
    return "(a picture of no shipped file)";
}

// One line per menu, entry and separator, indented by depth: name, caption, [picture].
void Describe(const QList<QAction*>& actions, const std::string& indent,
              std::vector<std::string>& lines) {
    // Depth first: a submenu's entries follow its own line, indented two more spaces, and its
    // object name and title must match its entry's.
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            lines.push_back(indent + "-");
            continue;
        }
        std::string line = indent + action->objectName().toStdString() + " \"" +
                           action->text().toStdString() + "\"";
        if (const std::string picture = PictureOf(*action); !picture.empty()) {
            line += " [" + picture + "]";
        }
        lines.push_back(line);
        if (QMenu* menu = action->menu<QMenu*>()) {
            EXPECT_EQ(menu->objectName(), action->objectName());
            EXPECT_EQ(menu->title(), action->text());
            Describe(menu->actions(), indent + "  ", lines);
        }
    }
}

// The program has 30 seconds; a run that does not finish or exits non-zero fails the test, but
// whatever output it wrote is still returned.
std::string Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

std::string PdfText(const fs::path& pdf) {
    // The layout option keeps the text laid out as on the page, and "-" sends it to standard
    // output.
    return Run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
}

int PdfPages(const fs::path& pdf) {
    const std::string info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const std::size_t at = info.find("Pages:");
    if (at == std::string::npos) {
        ADD_FAILURE() << info;
        return 0;
    }
    // 6 is the length of "Pages:"; stoi skips the spaces after it, so "Pages:   2" gives 2.
    return std::stoi(info.substr(at + 6));
}

// A window of the test's own program folder, given the shipped pictures, loaded, shown.
class Menus : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    Menus() : MainWindowParts('.') {
        // A bin folder is made in the temporary folder, and the program's folders point at it and
        // at the shipped resources.
        const fs::path root = folder_.path().toStdString();
        fs::create_directories(root / "bin");
        paths.folders = {root / "bin", kShippedResources, root / "bin"};
    }
    // Tests that never build a window leave it empty, so the hide is guarded.
    ~Menus() override {
        if (window) {
            window->hide();
        }
    }

    void Start() {
        BuildWindow();
        // The pictures are loaded before Form_Load, and the feedback is cleared after the show, so
        // start-up messages do not count in tests that call Start.
        window->LoadPictures(QString::fromStdString(paths.folders.resources.string()));
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        feedback.Clear();
    }
    QAction* Entry(const char* name) const { return Named<QAction>(name); }
    // Opens the first menu as a click on it would, then closes it.
    void OpenFirstMenu() {
        QMenu* file = window->menuBar()->actions().front()->menu<QMenu*>();
        // Popping the menu up once is enough to fire the first-open drawing of the pictures; it is
        // hidden again at once.
        file->popup(window->mapToGlobal(QPoint(0, 0)));
        file->hide();
    }
    fs::path Root() const { return folder_.path().toStdString(); }

    QTemporaryDir folder_;
    ProgramPaths paths;
};

TEST_F(Menus, EveryMenuAndEntryStandsInOrderWithItsCaptionAndPicture) {
    Start();
    // The pictures are drawn from their files when a menu first opens, for all menus; the
    // wind chill button shows its entry's picture from the start.
    EXPECT_TRUE(Entry("mnu_load")->icon().isNull());
    const QPushButton* chill = Named<QPushButton>("cmdChill");
    EXPECT_TRUE(chill->text().isEmpty());
    // The wind chill button has no caption, only the drawing of the shipped ice picture.
    EXPECT_EQ(chill->icon().pixmap(16, 16).toImage(), ShippedMenuPictures().at("imgIce"));
    OpenFirstMenu();
    std::vector<std::string> lines;
    Describe(window->menuBar()->actions(), "", lines);
    const std::vector<std::string> expected = {
        "mnu_file \"&File\"",
        "  mnu_load \"&Load\" [imgOpen]",
        "  mnu_save \"&Save\" [imgSave]",
        "  mnu_print \"&Print\" [imgPrint]",
        "    mnu_print_form \"Current Form\" [imgForm]",
        "    mnu_print_graph \"Graph\" [imgGraph]",
        "  mnu_options \"Options\"",
        "  mnu_exit \"E&xit\" [imgExit]",
        "mnu_graph \"&Graph\"",
        "  mnu_hide_graph \"Show\" [imgGraph]",
        "  mnu_graph_options \"Options\"",
        "mnu_turbo \"&Tools\"",
        "  mnu_load_turbo \"Load turbo trainer calibration\" [imgOpen]",
        "  mnu_load_cogwise \"Load Cogwise Pro data\" [imgCogwise]",
        "  mnu_tyretable \"View Tyre Size Table\" [imgTyre]",
        "  mnu_ramp \"Ramp Test\" [imgRamp]",
        "  mnu_base_load \"Resting Energy Requirements\"",
        "  mnu_o2_required \"Estimate Oxygen Requirement\" [imgOxygen]",
        "  mnu_altitude \"Altitude Ajustments\" [imgCloud]",
        "  mnuDrag \"Estimate Drag Coefficient\"",
        "  mnuWeightWatchers \"Weight Watchers\" [imgScales]",
        "    mnu_bmi \"Body Mass Index\" [imgScales]",
        "    mnuBodyFatPercent \"Body Fat Percentage\" [imgPercent]",
        "    mnuIdealBodyWeight \"'Ideal' Body Weight\"",
        "    mnu_protein \"Protein Requirement\" [imgHam]",
        "    mnu_food_kcal \"Estimate kcal from food\" [imgBanana]",
        "  mnu_shoesize \"Shoe Size Equivalents\" [imgShoe]",
        "  mnuCrankLength \"Recommended Crank Length\" [imgCrank]",
        "  mnu_chill \"Wind Chill Calculator\" [imgIce]",
        "  mnuSpeedForPower \"Speed for Power\"",
        "mnu_help \"&Help (F1)\"",
        "  mnu_index \"&Contents\" [imgHelp]",
        "  mnuHelpSearch \"&Search For Help On...\" [imgBinoculars]",
        "  -",
        "  mnu_about \"&About\" [imgHelpAbout]",
        "  -",
        "  mnuTolvaneOnTheWeb \"Tolvane on the Web\" [imgWorld]",
        "    mnuWebHomePage \"Home Page\" [imgHome]",
        "    mnuWebBikeSoftware \"Bike Software\" [picBike]",
        "    mnuWebBugs \"Bugs\" [imgBug]",
        "    mnuWebComplaints \"Complaints\" [imgBin]",
        "    mnuWebDisclaimer \"Disclaimer\" [imgComplaints]",
    };
    EXPECT_EQ(lines, expected);
    // The shipped pictures read: the start names none missing.
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Menus, TheWindowHoldsTheTyreTablesEditPictures) {
    Start();
    for (const char* name : {"imgUndo", "imgCut", "imgCopy", "imgPaste", "imgDelete"}) {
        const QIcon picture = window->MenuPicture(QLatin1String(name));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.pixmap(16, 16).toImage(), ShippedMenuPictures().at(name)) << name;
    }
}

TEST_F(Menus, AMissingPictureLeavesItsEntriesBareAndIsNamedInTheOneStartMessage) {
    // The resources are copied so that two pictures can be removed without touching the shipped
    // files.
    const fs::path resources = Root() / "resources";
    fs::copy(kShippedResources, resources, fs::copy_options::recursive);
    fs::remove(resources / "menus" / "imgScales.svg");
    fs::remove(resources / "menus" / "imgHome.svg");
    paths.folders.resources = resources;
    BuildWindow();
    window->LoadPictures(QString::fromStdString(resources.string()));

    // Both missing files go into a single start message.
    ASSERT_EQ(feedback.messages.size(), 1u);
    const std::string& text = feedback.messages[0].text;
    for (const char* file : {"imgScales.svg", "imgHome.svg"}) {
        const std::string line =
            "\nFile not found: \"" + (resources / "menus" / file).string() + "\"";
        EXPECT_NE(text.find(line), std::string::npos) << file << " in\n" << text;
    }
    // Each missing file is on a line of its own that starts with a newline, so two files give
    // exactly two newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    OpenFirstMenu();
    // Both the Weight Watchers submenu and its body mass entry lose the removed scales picture,
    // while their neighbour keeps its own.
    for (const char* bare : {"mnuWeightWatchers", "mnu_bmi", "mnuWebHomePage"}) {
        EXPECT_TRUE(Entry(bare)->icon().isNull()) << bare;
    }
    EXPECT_EQ(PictureOf(*Entry("mnuBodyFatPercent")), "imgPercent");
}

TEST_F(Menus, APictureFileWithoutADrawingIsNamedAtTheStartAndItsEntryGoesBare) {
    const fs::path resources = Root() / "resources";
    fs::copy(kShippedResources, resources, fs::copy_options::recursive);
    const fs::path ham = resources / "menus" / "imgHam.svg";
    // The file keeps its picture name but holds bytes that are no drawing.
    std::ofstream(ham, std::ios::binary | std::ios::trunc) << "GIF89a not a drawing";
    paths.folders.resources = resources;
    BuildWindow();
    window->LoadPictures(QString::fromStdString(resources.string()));

    ASSERT_EQ(feedback.messages.size(), 1u);
    const std::string& text = feedback.messages[0].text;
    // One unreadable file gives one line in the start message, naming the file's full path in
    // quotes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("\"" + ham.string() + "\""), std::string::npos) << text;
    OpenFirstMenu();
    EXPECT_TRUE(Entry("mnu_protein")->icon().isNull());
    // The entry beside the bare one keeps its picture.
    EXPECT_EQ(PictureOf(*Entry("mnu_food_kcal")), "imgBanana");
}

TEST_F(Menus, FileEntriesRunTheirButtonsOperations) {
    Start();
    Entry("mnu_load")->trigger();
    Entry("mnu_save")->trigger();
    Entry("mnu_load_turbo")->trigger();
    // The recording dialogs cancel each request: two opens and one save, in the order triggered,
    // with their titles.
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].title, "Open File");
    EXPECT_EQ(dialogs.opened[1].title, "Open Turbo File");
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].title, "Save File");
    // Cancelled, every one, without a word.
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Menus, ExitEndsTheRunAndWritesTheSettings) {
    Start();
    Entry("mnu_exit")->trigger();
    EXPECT_FALSE(window->isVisible());
    // The exit writes the settings, so the first-start speed of 35 stands in the main settings
    // file.
    EXPECT_EQ(storage::ReadIniString("Main", "mph", "<absent>", paths.MainIni()), "35");
}

// ---- the maker's web pages ----------------------------------------------------------

TEST_F(Menus, EachWebEntryOpensItsPageOfTheSiteInTheSettings) {
    // The site in the settings has no closing slash.
    storage::WriteIniString("Web", "Site", "https://cycling.example.org/pages", paths.MainIni());
    Start();
    const std::pair<const char*, const char*> pages[] = {
        {"mnuWebHomePage", "index.html"},      {"mnuWebBikeSoftware", "cycling.html"},
        {"mnuWebBugs", "buglist.html"},        {"mnuWebComplaints", "complaints.html"},
        {"mnuWebDisclaimer", "disclaim.html"},
    };
    for (const auto& [entry, page] : pages) {
        // The record is cleared for each entry, so each must open exactly one page.
        desktop.opened.clear();
        Entry(entry)->trigger();
        // The site's closing slash is added where the settings left it out.
        EXPECT_EQ(
            desktop.opened,
            std::vector<std::string>{std::string("https://cycling.example.org/pages/") + page})
            << entry;
    }
    EXPECT_TRUE(feedback.messages.empty());
    // With a browser answering, no other program is started.
    EXPECT_TRUE(desktop.started.empty());
}

TEST_F(Menus, TheSiteIsWrittenBackSoThatTheUserCanChangeIt) {
    Start();
    Entry("mnuWebHomePage")->trigger();
    // With no site in the settings, the default site is used.
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"https://www.tolvane.example/index.html"});
    window->close();
    // Closing writes the site used back, so it stands in the file for the user to edit.
    EXPECT_EQ(storage::ReadIniString("Web", "Site", "<absent>", paths.MainIni()),
              "https://www.tolvane.example/");
}

TEST_F(Menus, WithoutABrowserTheUserChoosesWhetherATextEditorOpensThePage) {
    Start();
    // With no browser answering, the user is asked whether to open the page in a text editor; No
    // starts nothing.
    desktop.browserAnswers = false;
    feedback.answer = controls::FeedbackAnswer::No;
    Entry("mnuWebBugs")->trigger();
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].title, "Application Not Found");
    EXPECT_EQ(feedback.messages[0].buttons, controls::FeedbackButtons::YesNo);
    EXPECT_TRUE(desktop.started.empty());

    feedback.Clear();
    feedback.answer = controls::FeedbackAnswer::Yes;
    // With Yes, the editor named in the desktop record is started with the page's address as its
    // one argument.
    desktop.editor = {"mousepad", {}};
    Entry("mnuWebBugs")->trigger();
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, "mousepad");
    EXPECT_EQ(desktop.started[0].arguments,
              std::vector<std::string>{"https://www.tolvane.example/buglist.html"});
    EXPECT_EQ(feedback.messages.size(), 1u);  // the question alone
}

// ---- printing -----------------------------------------------------------------------

// A widget on the window that notes the pointer shown while it is drawn.
class PointerWitness : public QLabel {
public:
    explicit PointerWitness(QWidget* parent) : QLabel(QStringLiteral("witness"), parent) {
        resize(60, 20);
    }
    // Stays empty unless the widget is painted while an override pointer is set.
    std::optional<Qt::CursorShape> pointerWhileDrawn;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The shape of the override pointer at each paint is noted; the last paint's shape is
        // kept.
        if (const QCursor* pointer = QApplication::overrideCursor()) {
            pointerWhileDrawn = pointer->shape();
        }
        QLabel::paintEvent(event);
    }
};

TEST_F(Menus, PrintingTheWindowGivesAPdfOfItsTextOnePagePerCopy) {
    Start();
    auto* witness = new PointerWitness(window.get());
    witness->show();
    const fs::path pdf = Root() / "window.pdf";
    // Two copies printed to a file must give a PDF of two pages.
    dialogs.PrintToFile(pdf.string(), 2);
    Entry("mnu_print_form")->trigger();

    ASSERT_EQ(dialogs.printRequests.size(), 1u);
    EXPECT_EQ(dialogs.printRequests[0].title, "Print Form");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Power Required @"), std::string::npos) << text;
    // The caption must not be empty, or finding it in the text would prove nothing.
    ASSERT_FALSE(model.lbl_pedals_watts.caption.empty());
    EXPECT_NE(text.find(model.lbl_pedals_watts.caption), std::string::npos)
        << model.lbl_pedals_watts.caption << " in\n"
        << text;
    EXPECT_NE(text.find("Road Speed"), std::string::npos);
    EXPECT_TRUE(feedback.messages.empty());
    // The window was drawn under a wait pointer, and that pointer is gone once printing ends.
    EXPECT_EQ(witness->pointerWhileDrawn, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Menus, ThePrintButtonPrintsTheWindowOnce) {
    Start();
    const fs::path pdf = Root() / "button.pdf";
    // The button prints one copy, so the file has one page.
    dialogs.PrintToFile(pdf.string(), 1);
    QTest::mouseClick(Named<QPushButton>("cmd_print"), Qt::LeftButton);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_NE(PdfText(pdf).find("Power Required @"), std::string::npos);
}

TEST_F(Menus, ACancelledPrinterDialogPrintsAndShowsNothing) {
    Start();
    auto* witness = new PointerWitness(window.get());
    witness->show();
    // The recording dialog answers each with a cancel.
    Entry("mnu_print_form")->trigger();
    Entry("mnu_print_graph")->trigger();
    QTest::mouseClick(Named<QPushButton>("cmd_print"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printRequests.size(), 3u);
    // Nothing was drawn under an override pointer, so no wait pointer was set for a cancelled
    // print.
    EXPECT_FALSE(witness->pointerWhileDrawn.has_value());
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Menus, TheGraphPrintsItselfOncePerCopyShownOrNot) {
    Start();
    const fs::path pdf = Root() / "graph.pdf";
    dialogs.PrintToFile(pdf.string(), 2);
    Entry("mnu_print_graph")->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string text = PdfText(pdf);
    // The graph alone, drawn for the boxes as they stand: its legend and axis titles.
    EXPECT_NE(text.find("Bike"), std::string::npos) << text;
    EXPECT_NE(text.find("Watts"), std::string::npos) << text;
    // The window's own text is absent: the graph is printed alone.
    EXPECT_EQ(text.find("Power Required @"), std::string::npos) << text;
    // Printing does not show a hidden graph.
    EXPECT_FALSE(window->PrintableGraph()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Menus, AFailedPrintIsReportedWithItsNumberAndDescription) {
    Start();
    // The folder does not exist, so the print to file fails.
    const fs::path unwritable = Root() / "no such folder" / "window.pdf";
    dialogs.PrintToFile(unwritable.string(), 1);
    Entry("mnu_print_form")->trigger();
    ASSERT_EQ(feedback.messages.size(), 1u);
    const std::string& text = feedback.messages[0].text;
    // rfind from position 0 tests a prefix: the message starts with the error number line and
    // names the path.
    EXPECT_EQ(text.rfind("Error number = 482\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(unwritable.string()), std::string::npos) << text;
    EXPECT_EQ(feedback.messages[0].buttons, controls::FeedbackButtons::Ok);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    feedback.Clear();
    // A queued answer makes the next print fail with this description, which follows the number
    // line word for word.
    controls::PrintResult failed;
    failed.outcome = controls::FileDialogOutcome::Failed;
    failed.error = "The printer is out of paper";
    dialogs.printAnswers.push_back(failed);
    Entry("mnu_print_form")->trigger();
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, "Error number = 482\r\nThe printer is out of paper");
}

// ---- windows centred on the main window ---------------------------------------------

// How far the centre of a window's outer frame lies from the main window's.
QPoint OffCentre(const QWidget& child, const QWidget& parent) {
    // Both centres are taken from the outer frames, title bars included, so a centred window gives
    // (0, 0).
    return child.frameGeometry().center() - parent.frameGeometry().center();
}

TEST_F(Menus, TheStartOptionsWindowOpensModalInTheMiddleOfTheMainWindow) {
    Start();
    window->move(200, 100);
    QApplication::processEvents();
    bool seen = false;
    QPoint offCentre;
    // The options window is modal, so the trigger blocks in its loop; this zero timer runs inside
    // that loop, measures the window and rejects it so the trigger returns.
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<StartOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        seen = true;
        offCentre = OffCentre(*options, *window);
        options->reject();
    });
    Entry("mnu_options")->trigger();
    ASSERT_TRUE(seen);
    // One pixel is allowed either way, since halving an odd size cannot centre exactly.
    EXPECT_LE(std::abs(offCentre.x()), 1) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 1) << offCentre.y();
}

TEST_F(Menus, TheAboutBoxOpensModelessInTheMiddleOfTheMainWindow) {
    Start();
    window->move(200, 100);
    QApplication::processEvents();
    // The about box is modeless, so the trigger returns with it still shown.
    Entry("mnu_about")->trigger();
    auto* about = window->findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QPoint offCentre = OffCentre(*about, *window);
    EXPECT_LE(std::abs(offCentre.x()), 1) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 1) << offCentre.y();

    // OK hides it; About shows the same box again, centred again.
    QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(about->isHidden());
    window->move(260, 140);
    QApplication::processEvents();
    Entry("mnu_about")->trigger();
    // About shows the same box again, centred on the window's new place, rather than making a
    // second one.
    EXPECT_EQ(window->findChildren<AboutBox*>().size(), 1);
    EXPECT_TRUE(about->isVisible());
    EXPECT_LE(std::abs(OffCentre(*about, *window).x()), 1);
    about->hide();
}

}  // namespace
}  // namespace mainwindow
