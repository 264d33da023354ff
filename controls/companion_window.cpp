#include "controls/companion_window.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace controls {

CompanionWindow::CompanionWindow(Qt::WindowFlags flags, Feedback& feedback,
                                 clsFormManipulation& forms, CustomPointers pointers,
                                 QWidget* parent)
    : QDialog(parent, flags), feedback_(feedback), forms_(forms), pointers_(std::move(pointers)) {}

FormBinder& CompanionWindow::BindForm(FormModelBase& model, CompanionSetUp setUp,
                                      std::function<void()> calculation) {
    binder_ = new FormBinder(*this, model, feedback_);
    if (setUp.showWindowState) {
        binder_->SetWindowRefresh(std::move(setUp.showWindowState));
    }
    if (setUp.calculate != nullptr && setUp.enter == EnterKey::PressesCalculate) {
        binder_->SetDefaultButton(setUp.calculate);
    }
    if (setUp.boxSizes == NumberBoxSizes::Standard) {
        binder_->FitNumberBoxesAndSpins();
    }
    drag_ = setUp.drag;
    if (drag_ == WindowDrag::ByBackgroundAndLabels) {
        // The labels pass mouse moves on to the window, so they drag it too.
        for (QLabel* label : findChildren<QLabel*>()) {
            if (std::ranges::find(setUp.clickableLabels, label) == setUp.clickableLabels.end()) {
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
    }
    if (drag_ != WindowDrag::None) {
        setMouseTracking(true);
    }
    if (setUp.calculate != nullptr) {
        Q_ASSERT_X(calculation, "CompanionWindow", "Calculate without a model calculation");
        connect(setUp.calculate, &QPushButton::clicked, this,
                [this, calculation = std::move(calculation)] { Apply(calculation); });
    }
    if (setUp.exit != nullptr) {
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
        unload_(PlacementOf(*this));
    }
    QDialog::done(result);
}

void CompanionWindow::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == WindowDrag::None) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    DragBy(*event);
}

}  // namespace controls
