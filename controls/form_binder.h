#pragma once

// Connects a window's widgets to its form model by object name: every box the model
// lists (its text and its background colour), the spin control of its row, and the labels
// and panels the model names. Typed keys go through the box's key rules (a refused key
// beeps), the arrow keys and the spin halves step the box, focus selects the whole text,
// and Enter presses the default button. After every operation the binder shows the model's texts,
// then plays its events: beeps, messages (a held spin button stops first, and no calculation starts
// behind the box), focus, selection and questions.

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/colours.h"
#include "controls/feedback.h"
#include "controls/form_model.h"

class QFocusEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace spincontrol {
class ctlTolv_spin;
}

namespace controls {

class NamedChildren;
class ctlFrameWrap;

class FormBinder : public QObject {
    Q_OBJECT

public:
    FormBinder(QWidget& window, FormModelBase& model, Feedback& feedback);
    // The same, finding the window's controls in names the window has gathered already.
    FormBinder(QWidget& window, FormModelBase& model, Feedback& feedback,
               const NamedChildren& children);

    // Runs a model operation, then shows the outcome.
    template <class Operation>
    void Apply(Operation&& operation) {
        operation();
        Refresh();
        PlayEvents();
    }
    // Shows every box, label and panel text of the model, then runs the window's own
    // part (options, colours).
    void Refresh();
    void SetWindowRefresh(std::function<void()> refresh) { windowRefresh_ = std::move(refresh); }
    void PlayEvents();
    // A message or question, shown as the model's own are.
    FeedbackAnswer ShowMessage(const UiEvent& event);
    void StopAllSpinning();

    QLineEdit* EditAt(std::size_t index) const { return boxes_[index].edit; }
    QLineEdit* EditOf(std::string_view name) const;
    const std::vector<spincontrol::ctlTolv_spin*>& SpinControls() const { return spins_; }

    // The button Enter presses, and one that stands in for it while a widget has the focus.
    void SetDefaultButton(QPushButton* button);
    void UseDefaultButtonWhileFocused(QWidget* widget, QPushButton* button);
    QPushButton* DefaultButton() const { return defaultButton_; }
    void PressDefaultButton();

    // Makes every number box wide enough for its own number of characters (never fewer
    // than three, at most six; five for a box without a limit) and gives every spin control
    // its standard size.
    void FitNumberBoxesAndSpins();

    // Sizes a label for the widest text it is likely to show, so no text is ever cut and
    // a new text needs no new layout; a rarer, longer text widens it for good.
    void FitLabelTo(QLabel* label, const QString& widestText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoxView {
        QLineEdit* edit = nullptr;
        std::string shown;
        int maxLength = -1;
        std::uint32_t backColour = colours::kWindowBackground;
    };
    struct LabelView {
        QWidget* widget = nullptr;
        const Label* source = nullptr;
        std::string shown;
        // The longest caption its width was made for; a longer one is measured.
        std::size_t sizedForBytes = 0;
    };
    struct PanelView {
        QWidget* widget = nullptr;
        ctlFrameWrap* frame = nullptr;  // none for a plain frame without a caption
        const Panel* source = nullptr;
        std::string shown;
    };

    void BindBoxes(const NamedChildren& children);
    void BindSpinControls(const NamedChildren& children);
    void BindLabels(const NamedChildren& children);
    void BindPanels(const NamedChildren& children);
    void ShowBoxes();
    void ShowBackColour(BoxView& view, std::uint32_t colour);
    void ShowLabels();
    void ShowPanels();
    bool BoxKeyPress(std::size_t index, QLineEdit* edit, QKeyEvent* event);
    void BoxKeyRelease(std::size_t index, QLineEdit* edit, QKeyEvent* event);
    void BoxFocusIn(QLineEdit* edit, QFocusEvent* event);
    void FocusMoved(QObject* watched, QEvent* event);

    QWidget& window_;
    FormModelBase& model_;
    Feedback& feedback_;
    std::vector<BoxView> boxes_;
    std::vector<LabelView> labels_;
    std::vector<PanelView> panels_;
    std::vector<spincontrol::ctlTolv_spin*> spins_;
    std::vector<std::pair<QWidget*, QPushButton*>> focusButtons_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> windowDefaultButton_;
    std::function<void()> windowRefresh_;
    bool syncing_ = false;
};

}  // namespace controls
