/*
 * Carries out the set-up that every companion window shares. BindForm builds the form binder,
 * picks the button Enter presses, sizes the number boxes, lets labels pass mouse moves on for
 * dragging, and connects Calculate, OK and Exit to the model through Apply. Bind must run before
 * Binder() or Apply, which both use binder_. While dragging is on, mouse moves go to
 * clsFormManipulation; done hands the window's place to the model at every close; F1 climbs the
 * owner chain to a WindowHelp.
 */
#include "controls/companion_window.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "controls/window_help.h"

namespace controls {

// feedback and forms are kept as references, so both must outlive the window; pointers is moved
// in.
CompanionWindow::CompanionWindow(Qt::WindowFlags flags, Feedback& feedback,
                                 clsFormManipulation& forms, CustomPointers pointers,
                                 QWidget* parent)
    : QDialog(parent, flags), feedback_(feedback), forms_(forms), pointers_(std::move(pointers)) {}

FormBinder& CompanionWindow::BindForm(FormModelBase& model, CompanionSetUp setUp,
                                      ButtonOperations operations) {
    binder_ = new FormBinder(*this, model, feedback_);
    if (setUp.showWindowState) {
        binder_->SetWindowRefresh(std::move(setUp.showWindowState));
    }
    // With no Calculate button, OK takes Enter; with neither, no default button is set.
    QPushButton* enterButton = setUp.calculate != nullptr ? setUp.calculate : setUp.ok;
    if (enterButton != nullptr && setUp.enter == EnterKey::PressesCalculate) {
        binder_->SetDefaultButton(enterButton);
    }
    if (setUp.boxSizes == NumberBoxSizes::Standard) {
        binder_->FitNumberBoxesAndSpins();
    }
    drag_ = setUp.drag;
    if (drag_ == WindowDrag::ByBackgroundAndLabels) {
        // The labels pass mouse moves on to the window, so they drag it too.
        for (QLabel* label : findChildren<QLabel*>()) {
            // Labels listed in clickableLabels keep their own mouse events, so a picture still
            // gets its clicks.
            if (std::ranges::find(setUp.clickableLabels, label) == setUp.clickableLabels.end()) {
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
    }
    if (drag_ != WindowDrag::None) {
        // Tracking sends moves even with no button held, so every move reaches mouseMoveEvent with
        // its button state.
        setMouseTracking(true);
    }
    if (setUp.calculate != nullptr) {
        // Bind fills operations.calculate only when the model has cmd_calc_Click.
        Q_ASSERT_X(operations.calculate, "CompanionWindow",
                   "Calculate without a model calculation");
        connect(setUp.calculate, &QPushButton::clicked, this,
                [this, calculation = std::move(operations.calculate)] { Apply(calculation); });
    }
    if (setUp.ok != nullptr) {
        Q_ASSERT_X(operations.ok, "CompanionWindow", "OK without a model cmd_ok_Click");
        connect(setUp.ok, &QPushButton::clicked, this, [this, ok = std::move(operations.ok)] {
            // The model's work and its shown outcome come before the close.
            Apply(ok);
            accept();
        });
    }
    if (setUp.exit != nullptr) {
        // Exit rejects, as Esc does, so it also ends in done and stores the place.
        connect(setUp.exit, &QPushButton::clicked, this, &QDialog::reject);
    }
    return *binder_;
}

void CompanionWindow::ShowPointers() {
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void CompanionWindow::ShowHandPointer(QWidget& control) const {
    if (!pointers_.normal.isNull()) {
        control.setCursor(QCursor(pointers_.normal));
    }
}

void CompanionWindow::DragBy(const QMouseEvent& move) {
    forms_.FormDrag(*this, static_cast<qint16>(move.buttons().toInt()));
}

void CompanionWindow::done(int result) {
    if (unload_) {
        // accept, reject and the close button all end here, so every close stores the place while
        // the window still stands there.
        unload_(PlacementOf(*this));
    }
    QDialog::done(result);
}

void CompanionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // The help belongs to the window this one was opened from, or to one of its owners.
        for (QWidget* owner = parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
            // The nearest owner that is a WindowHelp answers; with none, F1 goes on to QDialog
            // like any other key.
            if (auto* help = dynamic_cast<WindowHelp*>(owner)) {
                help->ShowWindowHelp(objectName().toStdString());
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void CompanionWindow::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == WindowDrag::None) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    // While dragging is on, moves are not passed on to QDialog.
    DragBy(*event);
}

}  // namespace controls
