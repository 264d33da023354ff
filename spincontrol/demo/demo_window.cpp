/*
 * Builds a window of number fields, each a line edit with a ctlTolv_spin beside it. The spin's
 * SpinUP and SpinDOWN signals step the edit's text by the field's step, within its bounds. All
 * spins share one set of pointer pictures, and two rows change orientation, size, thickness or
 * delay to show variants. A press on any spin records it in lastPressed, and the properties button
 * opens a SpinProperties page on that control in a modal dialog.
 */
#include "demo_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "spincontrol/ctl_tolv_spin.h"
#include "spincontrol/spin_properties.h"

namespace spincontrol {

namespace {

// A small pointer picture: an arrow head pointing up or down, or a plain arrow.
QPixmap PointerPicture(int direction) {
    // The background is transparent, so only the drawn polygon shows as the pointer.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(direction == 0 ? Qt::white : Qt::red);
    if (direction > 0) {
        // The tip is at the top (y 1) and the base at y 10, so this head points up; the next
        // polygon mirrors it to point down.
        painter.drawPolygon(QPolygon({QPoint(8, 1), QPoint(14, 10), QPoint(2, 10)}));
    } else if (direction < 0) {
        painter.drawPolygon(QPolygon({QPoint(8, 14), QPoint(14, 5), QPoint(2, 5)}));
    } else {
        painter.drawPolygon(QPolygon({QPoint(1, 1), QPoint(11, 8), QPoint(6, 9), QPoint(4, 14)}));
    }
    return picture;
}

}  // namespace

DemoWindow::DemoWindow(QWidget* parent) : QWidget(parent), status(new QLabel) {
    setWindowTitle(QStringLiteral("Tolvspin demo"));
    auto* form = new QFormLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    setLayout(layout);

    const QPixmap normal = PointerPicture(0);
    const QPixmap up = PointerPicture(1);
    const QPixmap down = PointerPicture(-1);

    // Creates the edit named "txt_" plus the name and hands it to AddField, which names the spin
    // "spn_" plus the name and wires the stepping. It then sets the custom pointer and the shared
    // pictures and puts edit and spin side by side with no gap. It returns the spin so that a row
    // can be changed further.
    auto addRow = [&](const QString& caption, const QString& name, double value, double step,
                      double low, double high, int decimals) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("txt_") + name);
        box->setFixedWidth(80);
        ctlTolv_spin* spin = AddField(caption, name, value, {box, step, low, high, decimals});
        spin->setMousePointer(ctlTolv_spin::kCustomPointer);
        spin->SetupMouseIcons(normal, up, down);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(box);
        row->addWidget(spin);
        row->addStretch();
        form->addRow(caption, row);
        return spin;
    };
    // For example, speed starts as "30.0", and one SpinUP gives 30.5, shown with one decimal.
    addRow(tr("Speed (km/h)"), "speed_kmh", 30.0, 0.5, 0, 120, 1);
    addRow(tr("Cadence (rpm)"), "cadence", 90, 1, 0, 200, 0);
    addRow(tr("Weight (kg)"), "weight_kg", 75.0, 0.1, 20, 200, 1);
    // These calls come after AddField, so they replace its 15x19 size and thickness of 2 for this
    // row only.
    ctlTolv_spin* across = addRow(tr("Gradient (%)"), "gradient", 2.0, 0.5, -25, 25, 1);
    across->setSpinOrientation(ctlTolv_spin::Horiz);
    across->setFixedSize(25, 15);
    // Shoe size starts as "42.0". Its repeat delay of 350 ms replaces the control's default.
    ctlTolv_spin* tall = addRow(tr("Shoe size"), "shoe", 42, 0.5, 30, 50, 1);
    tall->setTDThickness(3);
    tall->setFixedSize(33, 105);
    tall->setDelay(350);

    auto* properties = new QPushButton(tr("Spin Properties..."));
    connect(properties, &QPushButton::clicked, this, &DemoWindow::OpenProperties);
    layout->addWidget(properties, 0, Qt::AlignLeft);
    layout->addWidget(status);
    status->setText(tr("Press and hold an arrow."));
}

// The caption is not used here. The lambdas capture field by value, so each Step works on its own
// copy, which holds the same edit pointer.
ctlTolv_spin* DemoWindow::AddField(const QString&, const QString& objectName, double value,
                                   Field field) {
    auto* spin = new ctlTolv_spin;
    spin->setObjectName(QStringLiteral("spn_") + objectName);
    spin->setFixedSize(15, 19);
    spin->setTDThickness(2);
    spin->setArrowFlashColor(255);
    field.box->setText(QString::number(value, 'f', field.decimals));
    connect(spin, &ctlTolv_spin::SpinUP, this, [this, field] { Step(field, +1); });
    connect(spin, &ctlTolv_spin::SpinDOWN, this, [this, field] { Step(field, -1); });
    // Only MouseDown records the control, so a control that has never been pressed cannot be
    // opened by OpenProperties.
    connect(spin, &ctlTolv_spin::MouseDown, this, [this, spin] { lastPressed = spin; });
    return spin;
}

// Text that does not parse counts as the field's low bound. For example, an empty speed box gives
// 0 + 0.5 = 0.5 on SpinUP. Because each step re-reads the rounded text, rounding errors from steps
// like 0.1 never build up.
void DemoWindow::Step(const Field& field, double direction) {
    bool ok = false;
    const double value = field.box->text().toDouble(&ok);
    const double next = (ok ? value : field.low) + direction * field.step;
    // The bounds are inclusive. Weight at 200.0 with SpinUP gives 200.1, which is more than 200,
    // so it beeps and leaves the text unchanged.
    if (next < field.low || next > field.high) {
        QApplication::beep();
        return;
    }
    field.box->setText(QString::number(next, 'f', field.decimals));
    // Only accepted steps are counted.
    status->setText(tr("%1 steps").arg(++steps));
}

// The dialog lives on the stack and owns the page and buttons through its layout. OK closes only
// when ApplyChanges succeeds, and Cancel closes without applying.
void DemoWindow::OpenProperties() {
    if (!lastPressed) {
        status->setText(tr("Press a spin control first, then open its properties."));
        return;
    }
    QDialog dialog(this);
    auto* page = new SpinProperties;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    dialog.setWindowTitle(page->windowTitle());
    page->SelectionChanged({lastPressed});
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (page->ApplyChanges()) {
            dialog.accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

}  // namespace spincontrol
