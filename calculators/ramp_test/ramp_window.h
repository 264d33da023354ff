#pragma once

// The ramp test window on the screen, modeless: binds ramp_window.ui to the ramp model.
// The setup boxes and labels go through the form binder; the buttons and option buttons
// run the model's operations; a 1 ms timer runs the test's tick while the model's timer
// runs; the display shows the model's digit slots and fills the window or goes back to
// its place at a click. F1 shows the help page of the window's current help topic.

#include <QStringList>
#include <functional>
#include <memory>
#include <string_view>

#include "calculators/ramp_test/ramp_model.h"
#include "controls/companion_window.h"

class QTimer;

namespace Ui {
class frm_ramp;
}

namespace calculators::ramp_test {

class RampDisplay;

// The seams the window's test runs on.
struct RampSeams {
    controls::Clock& clock;
    controls::SoundPlayer& sounds;
    controls::ScreenSaver& screenSaver;
};

// Shows a help page (with its part) of the program's help.
using ShowHelpPage = std::function<void(std::string_view page)>;

class RampWindow : public controls::CompanionWindow {
    Q_OBJECT

public:
    // calibration is the program's, which the main window may change while this window is
    // open; forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    RampWindow(const char& decimalSeparator, storage::SettingsFiles mainIni,
               const core::TurboCalibration& calibration, RampSeams seams,
               controls::Feedback& feedback, controls::clsFormManipulation& forms,
               controls::CustomPointers pointers, ShowHelpPage showHelp, QWidget* parent = nullptr);
    ~RampWindow() override;

    // Fills the window from the settings, places it at the top left corner of the screen,
    // loads the digit pictures of the font folder (a picture that cannot be loaded is
    // warned of, and the others load) and gives the controls the program's pointers.
    void Form_Load(const QString& fontFolder);

    RampModel& Model() { return *model_; }
    RampDisplay& Display() { return *display_; }
    bool isDisplayEnlarged() const { return displayEnlarged_; }
    // Moves the display between its place and the whole window, as a click on it does.
    void ToggleDisplaySize();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowWindowState();
    void PlaceDisplay();

    std::unique_ptr<Ui::frm_ramp> ui;
    std::unique_ptr<RampModel> model_;
    ShowHelpPage showHelp_;
    RampDisplay* display_ = nullptr;
    QTimer* Timer1 = nullptr;
    bool displayEnlarged_ = false;
    bool unloaded_ = false;
};

}  // namespace calculators::ramp_test
