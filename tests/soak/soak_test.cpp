// The main window used for a long while, offscreen with the recording fakes: a spin control
// held for 2,000 repeats with the graph shown, every companion window opened and closed 50
// times, ride files saved and loaded 200 times, every mode switched to and fro. Afterwards
// the process holds no more than 5 MB more than before, and every file saved reads whole.
// (LeakSanitizer, in the sanitizer build, checks at the end that nothing leaked.)

#include <malloc.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <QTemporaryDir>
#include "spincontrol/ctl_tolv_spin.h"
#include "storage/ride_file.h"
#include "storage/tyre_table_file.h"

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "support/main_window_parts.h"

namespace {

// The shipped data files, read where they stand: pictures, digits, sounds, the default ride.
const std::filesystem::path kShipped = VANTRIX_RESOURCES_FOLDER;

// Every menu entry that opens a companion window.
constexpr std::array kCompanionEntries = {
    "mnu_altitude",  "mnu_chill",         "mnuIdealBodyWeight",
    "mnu_shoesize",  "mnuCrankLength",    "mnuBodyFatPercent",
    "mnuDrag",       "mnu_base_load",     "mnu_bmi",
    "mnu_food_kcal", "mnu_protein",       "mnu_o2_required",
    "mnu_tyretable", "mnu_graph_options", "mnu_options",
    "mnu_about",     "mnu_ramp",
};

// The memory the process holds, in kilobytes, after the allocator has handed back what it
// keeps free: the resident set, and the bytes allocated and not freed.
struct Memory {
    long residentKb = 0;
    long allocatedKb = 0;
};

Memory MemoryNow() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ::malloc_trim(0);
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            memory.residentKb = std::stol(line.substr(6));
        }
    }
    memory.allocatedKb = static_cast<long>(::mallinfo2().uordblks / 1024);
    return memory;
}

// A main window started as the installed program starts, with the shipped files, its
// settings and tables written to a folder of the test's own; shown offscreen.
class Soak : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    Soak() : MainWindowParts('.') {
        const std::filesystem::path root = folder.path().toStdString();
        paths.folders = {kShipped, kShipped, root, root};
        // The tyre table window reads the table the program saved before.
        const std::vector<storage::TyreFileRow> tyres = {{"700 x 25C", "211.5"},
                                                         {"700 x 28C", "213.6"}};
        EXPECT_FALSE(storage::SaveTyreTableFile(paths.TyreTable(), 3, tyres));
        BuildWindow();
        window->LoadPictures(QString::fromStdString(kShipped.string()));
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        feedback.Clear();
    }
    ~Soak() override { window->hide(); }

    template <class Widget = QWidget>
    Widget* Find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Presses a half of the spin control and lets its repeat timer fire so many times.
    void HoldSpin(const char* name, bool upper, int repeats) {
        auto* spin = Find<spincontrol::ctlTolv_spin>(name);
        auto* timer = spin->findChild<QTimer*>(QStringLiteral("Timer1"));
        ASSERT_NE(timer, nullptr);
        const QPoint at(spin->width() / 2, upper ? spin->height() / 4 : spin->height() * 3 / 4);
        QCursor::setPos(spin->mapToGlobal(at));  // every tick reads where the pointer is
        QTest::mousePress(spin, Qt::LeftButton, {}, at);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            ASSERT_TRUE(timer->isActive());
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
            if (repeat % 25 == 0) {
                QCoreApplication::processEvents();  // the graph and the boxes are drawn
            }
        }
        QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
    }

    void HoldSpins(int repeats) {
        constexpr int kHold = 100;
        for (int done = 0; done < repeats; done += kHold) {
            HoldSpin("spn_mph", (done / kHold) % 2 == 0, std::min(kHold, repeats - done));
        }
    }

    // Opens the window of the entry and closes it once it is shown; false when none opened.
    bool OpenAndClose(const char* entry) {
        bool closed = false;
        QTimer::singleShot(0, [&closed] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed = modal->close();
            }
        });
        Find<QAction>(entry)->trigger();
        // The ramp test window and the about box are not modal: they stay open beside the
        // main window.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown != window.get() && shown->isVisible()) {
                closed = shown->close() || closed;
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    void OpenEveryWindow(int times) {
        for (int time = 0; time < times; ++time) {
            for (const char* entry : kCompanionEntries) {
                ASSERT_TRUE(OpenAndClose(entry)) << entry << " did not open, time " << time;
            }
        }
    }

    // Saves the window's set-up with a drag coefficient of its own to one of three files,
    // then loads another of them.
    void SaveAndLoadRides(int times) {
        auto* drag = Find<QLineEdit>("txt_CD");
        for (int time = 0; time < times; ++time) {
            // A text the file keeps as it is: no trailing zero.
            const std::string dragText = "0." + std::to_string(100 + rideSaves_ % 800) + "7";
            drag->setText(QString::fromStdString(dragText));
            const std::filesystem::path saved = RideFile(rideSaves_ % 3);
            dialogs.Choose(saved.string());
            Find<QPushButton>("cmd_save")->click();
            savedDrag_[saved] = dragText;
            ++rideSaves_;
            dialogs.Choose(RideFile(rideSaves_ % 3).string());
            Find<QPushButton>("cmd_load")->click();
        }
    }

    // Road and trainer, both air-density methods, both energy methods, the dynamo on and
    // off, each quantity computed in turn, the panels swapped, the graph hidden and shown.
    void SwitchEveryMode(int times) {
        for (int time = 0; time < times; ++time) {
            for (const char* button : {"cmd_calorie_source", "cmd_calorie_source"}) {
                Find<QPushButton>(button)->click();
            }
            for (const char* option :
                 {"opt_method_1", "opt_method_0", "opt_calorie_1", "opt_calorie_0"}) {
                Find<QRadioButton>(option)->click();
            }
            Find<QCheckBox>("chk_dynamo")->click();
            Find<QCheckBox>("chk_dynamo")->click();
            for (const char* panel :
                 {"fra_speed", "fra_distance", "fra_time", "fra_dynamo", "fra_atmospherics"}) {
                QWidget* frame = Find(panel);
                QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(3, frame->height() - 3));
            }
            Find<QPushButton>("cmd_graph")->click();
            Find<QPushButton>("cmd_graph")->click();
            Find<QPushButton>("cmd_calc")->click();
        }
    }

    std::filesystem::path RideFile(int index) const {
        return std::filesystem::path(folder.path().toStdString()) /
               ("ride" + std::to_string(index) + ".wnd");
    }

    void Everything(int spinRepeats, int windowTimes, int rideTimes, int modeTimes) {
        HoldSpins(spinRepeats);
        OpenEveryWindow(windowTimes);
        SaveAndLoadRides(rideTimes);
        SwitchEveryMode(modeTimes);
    }

    QTemporaryDir folder;
    mainwindow::ProgramPaths paths;
    int rideSaves_ = 0;
    std::map<std::filesystem::path, std::string> savedDrag_;
};

TEST_F(Soak, LongUseHoldsNoMoreMemoryAndLeavesEveryFileWhole) {
    Find<QPushButton>("cmd_graph")->click();
    ASSERT_EQ(Find<QPushButton>("cmd_graph")->text(), "Hide Graph");
    for (int file = 0; file < 3; ++file) {
        dialogs.Choose(RideFile(file).string());
        Find<QPushButton>("cmd_save")->click();
    }
    const QString speedBefore = Find<QLineEdit>("txt_mph")->text();

    // One round of everything first, so that what is made once and kept (pictures, fonts,
    // the windows' settings files) is there before the count starts.
    Everything(100, 1, 3, 1);
    const Memory before = MemoryNow();
    Everything(2000, 50, 200, 50);
    const Memory after = MemoryNow();

    std::cout << "memory before: " << before.residentKb << " kB resident, " << before.allocatedKb
              << " kB allocated; after: " << after.residentKb << " kB resident, "
              << after.allocatedKb << " kB allocated\n";
    RecordProperty("resident_kb_before", static_cast<int>(before.residentKb));
    RecordProperty("resident_kb_after", static_cast<int>(after.residentKb));
    RecordProperty("allocated_kb_before", static_cast<int>(before.allocatedKb));
    RecordProperty("allocated_kb_after", static_cast<int>(after.allocatedKb));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so the figures say nothing here;
    // its LeakSanitizer checks for leaks at the end of the run instead.
#else
    EXPECT_LE(after.residentKb - before.residentKb, 5 * 1024);
    EXPECT_LE(after.allocatedKb - before.allocatedKb, 5 * 1024);
#endif

    // The spin control stepped the speed, and nothing went wrong on the way.
    EXPECT_NE(Find<QLineEdit>("txt_mph")->text(), speedBefore);
    EXPECT_EQ(dialogs.saved.size(), 3u + 203u);
    for (const auto& message : feedback.messages) {
        ADD_FAILURE() << "message: " << message.title << ": " << message.text;
    }
    for (const auto& [file, drag] : savedDrag_) {
        const storage::RideFileRead read = storage::ReadRideFile(file, '.');
        EXPECT_FALSE(read.error) << file;
        ASSERT_FALSE(read.assignments.empty());
        EXPECT_EQ(read.assignments.front().second, drag) << file;
    }
    // No save left a temporary file.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(std::count_if(
                  names.begin(), names.end(),
                  [](const std::string& name) { return name.find(".tmp-") != std::string::npos; }),
              0);
}

}  // namespace
