#pragma once

// What every companion window of the main window shares on the screen. A view sets up its
// .ui, then Bind() ties the widgets to the model by name (a form binder), makes Calculate
// the button Enter presses, gives the number boxes and spin controls their standard sizes,
// connects Calculate and Exit, and lets the window be dragged by the mouse. A window whose
// model keeps its place (Form_Unload(place)) has it stored at every close, however it
// closes; LoadAtPlace() runs the model's load and moves the window to the place it gives.
// F1 shows the help page of the window's object name, through the WindowHelp of the window
// it was opened from. What only one window has (menus, grids, timers, cubes, pictures)
// stays in its own view.

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <utility>
#include <vector>

#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/pointer_picture.h"
#include "controls/window_placement.h"
#include "storage/form_placement.h"

class QKeyEvent;
class QLabel;
class QMouseEvent;

namespace controls {

// The frames companion windows open in. A fixed frame has a border of fixed size with a
// title and no window buttons: the window's own buttons and Esc close it. A tool frame is a
// small window of its own, not in the task bar, with a close button and no minimise or
// maximise button.
inline constexpr Qt::WindowFlags kFixedFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags kFixedFrameWithClose = kFixedFrame | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kToolFrame =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// What a press and drag of the left button moves the window by, as the window manager
// moves it: nothing, its background, or its background and its labels.
enum class WindowDrag { None, ByBackground, ByBackgroundAndLabels };
// Whether Enter in a box presses Calculate (OK in a window without Calculate), or is left to
// the box and the window.
enum class EnterKey { PressesCalculate, LeftToTheBox };
// Whether the number boxes and spin controls get the standard sizes, or keep the .ui's.
enum class NumberBoxSizes { Standard, AsDesigned };

// The controls and choices Bind() ties to the model besides its boxes and labels.
struct CompanionSetUp {
    QPushButton* calculate = nullptr;  // runs the model's cmd_calc_Click
    QPushButton* ok = nullptr;         // runs the model's cmd_ok_Click, then closes the window
    QPushButton* exit = nullptr;       // closes the window, as Esc does
    // The window's own part of showing the model (options, colours, pictures).
    std::function<void()> showWindowState = {};
    EnterKey enter = EnterKey::PressesCalculate;
    NumberBoxSizes boxSizes = NumberBoxSizes::Standard;
    WindowDrag drag = WindowDrag::ByBackgroundAndLabels;
    // Labels that take clicks of their own (pictures), and so keep the mouse.
    std::vector<const QLabel*> clickableLabels = {};
};

class CompanionWindow : public QDialog {
    Q_OBJECT

public:
    // Every close gives a model that keeps its place the place the window stands at.
    void done(int result) override;

protected:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers the window's controls take.
    CompanionWindow(Qt::WindowFlags flags, Feedback& feedback, clsFormManipulation& forms,
                    CustomPointers pointers, QWidget* parent);

    // Binds the window, once its .ui is set up, to its model. The view ends its own set-up
    // with Binder().Refresh(), so the first showing of the model sees all of it.
    template <class Model>
    FormBinder& Bind(Model& model, CompanionSetUp setUp) {
        ButtonOperations operations;
        if constexpr (requires { model.cmd_calc_Click(); }) {
            operations.calculate = [&model] { model.cmd_calc_Click(); };
        }
        if constexpr (requires { model.cmd_ok_Click(); }) {
            operations.ok = [&model] { model.cmd_ok_Click(); };
        }
        if constexpr (requires(const storage::FormPlacement& place) { model.Form_Unload(place); }) {
            unload_ = [&model](const storage::FormPlacement& place) { model.Form_Unload(place); };
        }
        return BindForm(model, std::move(setUp), std::move(operations));
    }

    // Runs a model operation, then shows the outcome.
    template <class Operation>
    void Apply(Operation&& operation) {
        binder_->Apply(std::forward<Operation>(operation));
    }

    // Runs the model's load, which gives the window's stored place, moves the window
    // there and gives its controls the program's pointers.
    template <class Load>
    void LoadAtPlace(Load&& load) {
        storage::FormPlacement placement;
        Apply([&load, &placement] { placement = load(); });
        PlaceWindow(*this, placement);
        ShowPointers();
    }

    // Gives the window's push buttons, options and spin controls the program's pointers.
    void ShowPointers();
    // Gives a control of the window's own the hand pointer, when the program has one.
    void ShowHandPointer(QWidget& control) const;
    // Moves the window by the mouse while the left button alone is held.
    void DragBy(const QMouseEvent& move);

    FormBinder& Binder() { return *binder_; }
    Feedback& UserFeedback() { return feedback_; }
    clsFormManipulation& Forms() { return forms_; }
    const CustomPointers& Pointers() const { return pointers_; }

    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The model's operations that Calculate and OK run, where the model has them.
    struct ButtonOperations {
        std::function<void()> calculate;
        std::function<void()> ok;
    };

    FormBinder& BindForm(FormModelBase& model, CompanionSetUp setUp, ButtonOperations operations);

    Feedback& feedback_;
    clsFormManipulation& forms_;
    CustomPointers pointers_;
    FormBinder* binder_ = nullptr;
    WindowDrag drag_ = WindowDrag::None;
    std::function<void(const storage::FormPlacement&)> unload_;
};

}  // namespace controls
