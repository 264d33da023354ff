/*
 * Puts a fixed companion dialog on the screen and ties it to a form model. The header's Bind calls
 * BindForm and stores the model's load and unload; BindForm must therefore run before Form_Load or
 * done, since it creates binder_, and load_ and unload_ are set beside it. Form_Load runs the load
 * through the binder and moves the window from twips to pixels. The done override hands the
 * current place to unload on every close, whether through Exit, Esc or accept.
 */
#include "calculators/common/placed_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <utility>

namespace calculators::common {

PlacedWindow::PlacedWindow(Qt::WindowFlags flags, controls::Feedback& feedback,
                           controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                           QWidget* parent)
    : QDialog(parent, flags), feedback_(feedback), forms_(forms), pointers_(std::move(pointers)) {}

void PlacedWindow::BindForm(controls::FormModelBase& model, QPushButton* calculate,
                            QPushButton* exit, std::function<void()> calculation) {
    // binder_ stays null until this line, so Binder(), Form_Load and the Calculate handler all
    // depend on BindForm having run.
    binder_ = new controls::FormBinder(*this, model, feedback_);
    binder_->SetDefaultButton(calculate);
    binder_->FitNumberBoxesAndSpins();
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    // The calculation is moved into the lambda, so it lives as long as the connection and runs
    // through the binder like any other model operation.
    connect(calculate, &QPushButton::clicked, this,
            [this, calculation = std::move(calculation)] { binder_->Apply(calculation); });
    // Exit rejects, which ends in done, so the place is stored as it is for any other close.
    connect(exit, &QPushButton::clicked, this, &PlacedWindow::reject);
    binder_->Refresh();
}

void PlacedWindow::Form_Load() {
    storage::FormPlacement placement;
    // The load runs inside Apply, and the lambda writes the model's stored place into placement by
    // reference.
    binder_->Apply([this, &placement] { placement = load_(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void PlacedWindow::done(int result) {
    const QPoint topLeft = pos();
    // The place is built with y before x: top first, then left, both in twips.
    unload_({storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

void PlacedWindow::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves arrive even with no button held; the button state is passed
    // as a 16-bit value for FormDrag to judge.
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::common
