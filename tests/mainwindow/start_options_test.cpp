// The start options window on real widgets: the default calibration path read from and
// written to turbo.ini, the search dialog, the confirmation and the calibration load.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "controls/cls_form_manipulation.h"
#include "mainwindow/start_options_model.h"
#include "mainwindow/start_options_window.h"
#include "storage/turbo_file.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_forms.h"

namespace mainwindow {
namespace {

namespace fs = std::filesystem;
using controls::FileDialogOutcome;

using testsupport::RecordingForms;

// A call of the calibration loader, and how many messages had been shown by then.
struct LoadCall {
    // The path the loader was called with.
    std::string path;
    // Lets a test check that the confirmation was already shown when the load ran.
    std::size_t messagesShownBefore;
};

// Reads the file byte for byte, so CR LF line ends survive; a missing file gives an empty text.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes in binary mode, so CR LF stays as given; an existing file is replaced.
void WriteWhole(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// The window of a program whose folder is a fresh temporary folder, with no turbo.ini
// unless a test writes one.
class StartOptions : public ::testing::Test {
protected:
    // folder is declared before programFolder, so the temporary folder exists when its path is
    // read. lastChosen names a file in it that is never created and serves only as the search
    // dialog's starting file.
    StartOptions()
        : programFolder(fs::path(folder.path().toStdString())),
          turboIni(programFolder / "turbo.ini"),
          lastChosen((programFolder / "king.trb").string()) {}

    // Builds the window (as the program does each time it opens it) and runs its load.
    StartOptionsWindow& Open(controls::CustomPointers pointers = {}) {
        // Each call builds a new model and window. Instead of loading a calibration, the load
        // callback records the path and how many messages had been shown at that moment.
        model = std::make_unique<StartOptionsModel>(
            app, turboIni, lastChosen, [this](const std::string& path) {
                loads.push_back({path, feedback.messages.size()});
            });
        window = std::make_unique<StartOptionsWindow>(*model, feedback, dialogs, forms,
                                                      std::move(pointers));
        // Form_Load runs before show, so the box already holds turbo.ini's path when the window
        // appears.
        window->Form_Load();
        window->show();
        return *window;
    }

    QLineEdit* Box() const { return window->findChild<QLineEdit*>("txt_filename"); }
    std::string BoxText() const { return Box()->text().toStdString(); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // Selecting all first makes the typed text replace the box's content.
    void TypeOver(const std::string& text) {
        Box()->selectAll();
        QTest::keyClicks(Box(), QString::fromStdString(text));
    }

    QTemporaryDir folder;
    fs::path programFolder;
    fs::path turboIni;
    std::string lastChosen;
    // Records messages and beeps instead of showing them.
    testsupport::RecordingFeedback feedback;
    // Answers file dialogs from queued choices; with none queued, a dialog counts as cancelled.
    testsupport::RecordingFileDialogs dialogs;
    // Records window moves and forms shown modally.
    RecordingForms forms;
    core::AppState app;
    // One entry per call of the calibration loader, in call order.
    std::vector<LoadCall> loads;
    std::unique_ptr<StartOptionsModel> model;
    std::unique_ptr<StartOptionsWindow> window;
};

TEST_F(StartOptions, IsAFixedOptionsDialogWithoutControlBox) {
    Open();
    EXPECT_EQ(window->objectName(), "frm_start_options");
    EXPECT_EQ(window->windowTitle(), "Options");
    const Qt::WindowFlags flags = window->windowFlags();
    // The window has a title bar but no close button, and its size is fixed because its minimum
    // equals its maximum.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Default turbo trainer calibration");
    EXPECT_EQ(Button("cmd_search")->text(), "Search");
    EXPECT_EQ(Button("cmd_ok")->text(), "&OK");
    EXPECT_EQ(Button("cmd_cancel")->text(), "Cancel");
    EXPECT_TRUE(Button("cmd_help")->isHidden());
}

TEST_F(StartOptions, LoadShowsTheDefaultCalibrationPathOrNothing) {
    struct Case {
        const char* turboIniContent;  // null: no turbo.ini
        const char* shown;
    };
    // There are three cases: no turbo.ini, an empty one, and one holding a path with spaces ended
    // by CR LF. The last must show without its line end.
    for (const Case& c :
         {Case{nullptr, ""}, Case{"", ""},
          Case{"/home/rider/trainers/fluid one.trb\r\n", "/home/rider/trainers/fluid one.trb"}}) {
        // Removed at the top of each case, so a file from an earlier case cannot leak into a later
        // one.
        fs::remove(turboIni);
        if (c.turboIniContent != nullptr) {
            WriteWhole(turboIni, c.turboIniContent);
        }
        Open();
        EXPECT_EQ(BoxText(), c.shown) << (c.turboIniContent ? c.turboIniContent : "(absent)");
    }
    // None of the three cases reports anything.
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(StartOptions, SearchAsksForAnExistingTurboFileStartingAtTheLastChosenOne) {
    Open();
    Click("cmd_search");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    const controls::FileDialogRequest& request = dialogs.opened.front();
    EXPECT_EQ(request.title, "Open Turbo File");
    // The filter is written as a description, a bar and a pattern, the form the dialog request
    // takes.
    EXPECT_EQ(request.filter, "(*.trb)|*.trb");
    EXPECT_EQ(request.defaultExtension, "trb");
    // The dialog starts at the last chosen calibration, not at the path in the box.
    EXPECT_EQ(request.initialFile, lastChosen);
    EXPECT_EQ(request.mustExist, controls::FileMustExist::Yes);
    EXPECT_EQ(request.confirmReplace, controls::ConfirmReplace::No);
    EXPECT_TRUE(dialogs.saved.empty());
}

TEST_F(StartOptions, SearchPutsTheChosenFileInTheBoxWithoutSavingIt) {
    Open();
    // Queues the answer the next dialog opened returns.
    dialogs.Choose("/data/calibrations/magnetic.trb");
    Click("cmd_search");
    EXPECT_EQ(BoxText(), "/data/calibrations/magnetic.trb");
    EXPECT_TRUE(feedback.messages.empty());
    // Search alone writes nothing and loads nothing: turbo.ini is still absent and the loader was
    // not called.
    EXPECT_FALSE(fs::exists(turboIni));
    EXPECT_TRUE(loads.empty());
}

TEST_F(StartOptions, ACancelledSearchKeepsWhatWasTypedAndShowsNothing) {
    Open();
    TypeOver("/typed/by hand.trb");
    Click("cmd_search");  // no answer queued: the dialog is cancelled
    EXPECT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(BoxText(), "/typed/by hand.trb");
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_F(StartOptions, AFailedSearchShowsItsDescriptionAndKeepsTheBox) {
    WriteWhole(turboIni, "/old/default.trb\r\n");
    Open();
    // Queues a failed outcome with its description. The window shows that description as given and
    // leaves the box as loaded.
    dialogs.answers.push_back({FileDialogOutcome::Failed, {}, "The folder cannot be read"});
    Click("cmd_search");
    EXPECT_EQ(BoxText(), "/old/default.trb");
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, "The folder cannot be read");
    EXPECT_EQ(feedback.messages[0].title, "Vantrix");
    EXPECT_EQ(feedback.messages[0].buttons, controls::FeedbackButtons::Ok);
}

TEST_F(StartOptions, OkSavesTheTypedPathReportsItThenLoadsItAndCloses) {
    WriteWhole(turboIni, "/old/default.trb\r\n");
    Open();
    TypeOver("/home/rider/My Trainer.trb");
    Click("cmd_ok");

    // The typed path replaces the old one and is ended with CR LF.
    EXPECT_EQ(ReadWhole(turboIni), "/home/rider/My Trainer.trb\r\n");
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text,
              "/home/rider/My Trainer.trb Saved as new default calibration");
    EXPECT_EQ(feedback.messages[0].title, "Vantrix");
    EXPECT_EQ(feedback.messages[0].buttons, controls::FeedbackButtons::Ok);
    // The load comes after the confirmation, so that its own report follows it.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].path, "/home/rider/My Trainer.trb");
    // One message, the confirmation, had been shown when the loader ran.
    EXPECT_EQ(loads[0].messagesShownBefore, 1u);
    EXPECT_TRUE(window->isHidden());
    // OK accepts the dialog and hides it.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(StartOptions, OkWithAnEmptyPathClearsTheDefault) {
    WriteWhole(turboIni, "/old/default.trb\r\n");
    Open();
    // Selecting all and pressing Backspace leaves the box empty.
    Box()->selectAll();
    QTest::keyClick(Box(), Qt::Key_Backspace);
    Click("cmd_ok");
    // The file stays, but it now holds an empty path.
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(turboIni), "");
    EXPECT_TRUE(fs::exists(turboIni));
    ASSERT_EQ(feedback.messages.size(), 1u);
    // The message is the empty path followed by the fixed text, hence its leading space.
    EXPECT_EQ(feedback.messages[0].text, " Saved as new default calibration");
    ASSERT_EQ(loads.size(), 1u);
    // The loader still runs, with the empty path.
    EXPECT_EQ(loads[0].path, "");
}

TEST_F(StartOptions, OkThatCannotWriteTurboIniSaysSoAndStillLoadsForThisRun) {
    // Points turbo.ini into a folder that does not exist, so writing it fails.
    turboIni = programFolder / "no such folder" / "turbo.ini";
    Open();
    TypeOver("/home/rider/fluid.trb");
    Click("cmd_ok");
    EXPECT_FALSE(fs::exists(turboIni));
    ASSERT_EQ(feedback.messages.size(), 1u);
    // rfind at position 0 checks that the text starts with this prefix; the rest of the message is
    // left open.
    EXPECT_EQ(feedback.messages[0].text.rfind("Could not save /home/rider/fluid.trb", 0), 0u)
        << feedback.messages[0].text;
    EXPECT_EQ(feedback.messages[0].icon, controls::FeedbackIcon::Warning);
    // The load still happens with the typed path, even though saving it as the default failed.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].path, "/home/rider/fluid.trb");
    EXPECT_TRUE(window->isHidden());
}

TEST_F(StartOptions, CancelAndEscapeCloseWithoutSavingOrLoading) {
    for (const bool byEscape : {false, true}) {
        // Rewritten each round, so the check below compares against known content after each way
        // of closing.
        WriteWhole(turboIni, "/old/default.trb\r\n");
        Open();
        TypeOver("/never/saved.trb");
        if (byEscape) {
            QTest::keyClick(Box(), Qt::Key_Escape);
        } else {
            Click("cmd_cancel");
        }
        EXPECT_TRUE(window->isHidden()) << "escape " << byEscape;
        EXPECT_EQ(window->result(), QDialog::Rejected);
        // The model counts as done after Escape as well as after Cancel.
        EXPECT_TRUE(model->isDone());
        EXPECT_EQ(ReadWhole(turboIni), "/old/default.trb\r\n");
    }
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_TRUE(loads.empty());
}

TEST_F(StartOptions, EnterInTheBoxIsOk) {
    Open();
    TypeOver("/home/rider/enter.trb");
    // Return in the box acts as OK: the path is saved and loaded.
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(ReadWhole(turboIni), "/home/rider/enter.trb\r\n");
    ASSERT_EQ(loads.size(), 1u);
}

TEST_F(StartOptions, ButtonsTakeTheProgramsPointerWhenGivenOne) {
    QPixmap hand(16, 16), up(16, 16), down(16, 16);
    hand.fill(Qt::red);
    up.fill(Qt::green);
    down.fill(Qt::blue);
    // The pointers come from three solid pictures, and all three buttons take the first one as a
    // bitmap pointer.
    Open({hand, up, down});
    for (const char* name : {"cmd_search", "cmd_ok", "cmd_cancel"}) {
        EXPECT_EQ(Button(name)->cursor().shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(Button(name)->cursor().pixmap().toImage(), hand.toImage()) << name;
    }
    // The text box keeps its I-beam pointer.
    EXPECT_EQ(Box()->cursor().shape(), Qt::IBeamCursor);

    // A second Open builds a new window without pictures, whose buttons keep the arrow.
    Open();  // no pictures: the standard pointers stay
    EXPECT_EQ(Button("cmd_ok")->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StartOptions, TheLeftButtonAloneDragsTheWindowByItsBackgroundAndLabel) {
    Open();
    QWidget* label = window->findChild<QLabel*>("Label1");
    struct Case {
        QWidget* over;
        Qt::MouseButtons held;
        bool moves;
    };
    // Holding the left button alone over the window or its label moves it. The right button alone,
    // or left and right together, does not.
    for (const Case& c :
         {Case{window.get(), Qt::LeftButton, true}, Case{label, Qt::LeftButton, true},
          Case{window.get(), Qt::RightButton, false},
          Case{window.get(), Qt::LeftButton | Qt::RightButton, false}}) {
        forms.moved.clear();
        const QPointF at(2, 2);
        // A move event carrying the held buttons is sent straight to the widget, with no real
        // mouse involved.
        QMouseEvent move(QEvent::MouseMove, at, c.over->mapToGlobal(at), Qt::NoButton, c.held,
                         Qt::NoModifier);
        QApplication::sendEvent(c.over, &move);
        EXPECT_EQ(forms.moved,
                  c.moves ? std::vector<QWidget*>{window.get()} : std::vector<QWidget*>{})
            << c.over->objectName().toStdString() << " " << c.held.toInt();
    }
}

TEST_F(StartOptions, ShownModallyLoadedFirstItRunsUntilOk) {
    WriteWhole(turboIni, "/old/default.trb\r\n");
    model = std::make_unique<StartOptionsModel>(app, turboIni, lastChosen,
                                                [this](const std::string& path) {
                                                    // This test does not check the message count, so 0
                                                    // is recorded.
                                                    loads.push_back({path, 0});
                                                });
    window = std::make_unique<StartOptionsWindow>(*model, feedback, dialogs, forms,
                                                  controls::CustomPointers{});
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    std::string shownWhileOpen;
    // A zero-delay single shot fires once the modal loop is running. It reads the box while the
    // window is open and clicks OK, which ends the loop so that the call below returns.
    QTimer::singleShot(0, [&] {
        shownWhileOpen = BoxText();
        Click("cmd_ok");
    });
    // LoadFirst::Yes runs Form_Load before the window shows, which is why the box already holds
    // turbo.ini's path when the timer fires.
    forms.ShowFormCentredOnForm(parent, *window, controls::ShowMode::Modal,
                                controls::LoadFirst::Yes);
    EXPECT_EQ(shownWhileOpen, "/old/default.trb");
    EXPECT_TRUE(window->isHidden());
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].path, "/old/default.trb");
}

}  // namespace
}  // namespace mainwindow
