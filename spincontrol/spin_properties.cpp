/*
 * Property page for the spin control. SelectionChanged loads the first selected object's
 * properties into number boxes, lists and a check box. ApplyChanges validates the two number boxes
 * and writes every value back through the writer, which by default sets the Qt property. A changed
 * flag, raised on user edits and on filling and kept after a failed apply, is announced through
 * ChangedMarked.
 */
#include "spincontrol/spin_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace spincontrol {

namespace {

// The MousePointer value of the last list item, whose index is 16 rather than 99.
constexpr int kCustomPointerValue = 99;

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The box is sized for six digits whatever its length limit.
QLineEdit* NumberBox(const char* name, int maxLength) {
    auto* box = Named(new QLineEdit, name);
    box->setMaxLength(maxLength);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 12);
    // A loaded value may be longer than what can be typed (see ShowNumber). Typing never
    // lengthens it, and once it is edited down the box's own limit applies again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, maxLength] {
        // The limit follows max(typing limit, current length). A shown "10000" with limit 4 gives
        // 5, and deleting a digit brings it back to 4.
        box->setMaxLength(std::max<int>(maxLength, box->text().size()));
    });
    // Stored on the box so ShowNumber can restore the typing limit later.
    box->setProperty("typingLimit", maxLength);
    return box;
}

// Shows a control's value whole: the length limit is for typing only, so a value longer
// than the box allows (a delay of 10000, a thickness of -100) is neither cut short nor
// written back cut short by the next apply.
void ShowNumber(QLineEdit* box, int value) {
    const QString text = QString::number(value);
    // For example, a thickness of -100 is four characters, so the three-character limit is raised
    // to 4.
    box->setMaxLength(std::max<int>(box->property("typingLimit").toInt(), text.size()));
    box->setText(text);
}

QHBoxLayout* Row(QWidget* first, QWidget* second) {
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch();
    return row;
}

}  // namespace

SpinProperties::SpinProperties(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpinProperties"));
    setWindowTitle(QStringLiteral("SpinProperties"));

    chkEnabled = Named(new QCheckBox(QStringLiteral("Enabled")), "chkEnabled");
    lblMousePointer = Named(new QLabel(QStringLiteral("MousePointer:")), "lblMousePointer");
    cmbMousePointer = Named(new QComboBox, "cmbMousePointer");
    lblTDThickness = Named(new QLabel(QStringLiteral("3DThickness:")), "lblTDThickness");
    txtTDThickness = NumberBox("txtTDThickness", 3);
    lblPixels = Named(new QLabel(QStringLiteral("Pixels")), "lblPixels");
    lblAlignment = Named(new QLabel(QStringLiteral("Alignment")), "lblAlignment");
    cmbSpinOrientation = Named(new QComboBox, "cmbSpinOrientation");
    lblDelay = Named(new QLabel(QStringLiteral("Delay:")), "lblDelay");
    txtDelay = NumberBox("txtDelay", 4);
    Label1 = Named(new QLabel(QStringLiteral("Milliseconds")), "Label1");
    lblOLEDropMode = Named(new QLabel(QStringLiteral("OLEDropMode:")), "lblOLEDropMode");
    cmbOLEDropMode = Named(new QComboBox, "cmbOLEDropMode");
    lblBorderStyle = Named(new QLabel(QStringLiteral("BorderStyle:")), "lblBorderStyle");
    cmbBorderStyle = Named(new QComboBox, "cmbBorderStyle");

    // Creation: the four lists and their items.
    cmbMousePointer->addItems({"0-Default", "1-Arrow", "2-Cross", "3-I-Beam", "4-Icon", "5-Size",
                               "6-SizeNESW", "7-SizeNS", "8-SizeNWSE", "9-SizeWE", "10-UpArrow",
                               "11-HourGlass", "12-NoDrop", "13-ArrowAndHourGlass",
                               "14-ArrowAndQuestion", "15-SizeAll", "99-Custom"});
    // Each item's index equals the property value, since indices are read and written directly.
    cmbSpinOrientation->addItems({"0 = Vertical", "1 = Horizontal"});
    cmbOLEDropMode->addItems({"0 = None", "1 = Manual"});
    cmbBorderStyle->addItems({"0 = None", "1 = Fixed Single"});

    auto* left = new QVBoxLayout;
    left->addWidget(chkEnabled);
    left->addWidget(lblMousePointer);
    left->addWidget(cmbMousePointer);
    left->addWidget(lblTDThickness);
    left->addLayout(Row(txtTDThickness, lblPixels));
    left->addWidget(lblAlignment);
    left->addWidget(cmbSpinOrientation);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(lblDelay);
    right->addLayout(Row(txtDelay, Label1));
    right->addWidget(lblOLEDropMode);
    right->addWidget(cmbOLEDropMode);
    right->addWidget(lblBorderStyle);
    right->addWidget(cmbBorderStyle);
    right->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);
    columns->addStretch();
    // 5880 x 2595 twips at 15 twips a pixel.
    resize(392, 173);

    // textChanged also fires on programmatic setText, so filling marks the page changed too; the
    // lists and check box react only to the user.
    auto mark = [this] { setChanged(true); };
    for (QComboBox* list : {cmbMousePointer, cmbSpinOrientation, cmbOLEDropMode, cmbBorderStyle}) {
        connect(list, &QComboBox::activated, this, mark);
    }
    connect(chkEnabled, &QCheckBox::clicked, this, mark);
    connect(txtTDThickness, &QLineEdit::textChanged, this, mark);
    connect(txtDelay, &QLineEdit::textChanged, this, mark);

    // Sets the Qt property directly; setPropertyWriter can replace this.
    writer = [](QObject* target, const char* name, const QVariant& value) {
        target->setProperty(name, value);
    };
}

void SpinProperties::setPropertyWriter(PropertyWriter newWriter) {
    writer = std::move(newWriter);
}

// The signal fires only when the flag actually flips.
void SpinProperties::setChanged(bool isChanged) {
    if (changed != isChanged) {
        changed = isChanged;
        emit ChangedMarked(changed);
    }
}

std::optional<int> SpinProperties::WholeNumber16(const QString& text) {
    // Optional sign and surrounding spaces, digits only. " +12 " passes, while "1e3" and "12.0"
    // are refused.
    static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!kWhole.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // toInt also fails on digit strings too long for int, so those are refused here too.
    if (!ok || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return value;
}

void SpinProperties::SelectFirstWhenNone(QComboBox* list) {
    // An index of -1 (nothing selected) would otherwise be written as a property value.
    if (list->currentIndex() < 0) {
        list->setCurrentIndex(0);
    }
}

void SpinProperties::SelectionChanged(const QList<QObject*>& selectedControls) {
    // Only the first selected object is edited; an empty selection disables the page.
    control = selectedControls.isEmpty() ? nullptr : selectedControls.first();
    setEnabled(control != nullptr);
    if (!control) {
        return;
    }
    // A missing property reads as an invalid variant and shows 0.
    ShowNumber(txtDelay, control->property("Delay").toInt());
    ShowNumber(txtTDThickness, control->property("TDThickness").toInt());
    // Error tooltips from an earlier apply are cleared for the new control.
    txtDelay->setToolTip(QString());
    txtTDThickness->setToolTip(QString());

    auto select = [](QComboBox* list, int index) {
        SelectFirstWhenNone(list);
        // An out-of-range value, such as OLEDropMode 5, leaves the current or first item selected.
        if (index >= 0 && index < list->count()) {
            list->setCurrentIndex(index);
        }
    };
    select(cmbSpinOrientation, control->property("SpinOrientation").toInt());
    select(cmbOLEDropMode, control->property("OLEDropMode").toInt());
    select(cmbBorderStyle, control->property("BorderStyle").toInt());
    const int pointer = control->property("MousePointer").toInt();
    // 99 maps to the last item; other values select the item at their own index.
    select(cmbMousePointer, pointer == kCustomPointerValue ? cmbMousePointer->count() - 1 : pointer);
    chkEnabled->setChecked(control->property("Enabled").toBool());

    // Filling counts as an edit, so the designer offers to apply straight away.
    setChanged(true);
}

void SpinProperties::ApplyNumber(QLineEdit* box, const char* name, const QString& unit) {
    // A valid value is written and any error tooltip cleared. Otherwise the property keeps its old
    // value, and the tooltip explains why and also marks the failure for ApplyChanges.
    const std::optional<int> value = WholeNumber16(box->text());
    if (value) {
        writer(control, name, *value);
        box->setToolTip(QString());
        return;
    }
    const QString why = tr("\"%1\" is not a whole number from -32768 to 32767: %2 stays %3 %4.")
                            .arg(box->text(), QString::fromLatin1(name),
                                 QString::number(control->property(name).toInt()), unit);
    box->setToolTip(why);
    // A pop-up only makes sense on screen; the stored tooltip still records the failure.
    if (box->isVisible()) {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), why, box);
    }
}

bool SpinProperties::ApplyChanges() {
    if (!control) {
        // With no control there is nothing to write, which counts as success.
        return true;
    }
    // The writer may destroy the control; the remaining writes are then skipped.
    QPointer<QObject> target = control;
    ApplyNumber(txtDelay, "Delay", tr("milliseconds"));
    ApplyNumber(txtTDThickness, "TDThickness", tr("pixels"));
    // Empty tooltips on both boxes mean both numbers were written.
    const bool allWritten = txtDelay->toolTip().isEmpty() && txtTDThickness->toolTip().isEmpty();
    if (!target) {
        return allWritten;
    }

    for (QComboBox* list : {cmbSpinOrientation, cmbOLEDropMode, cmbBorderStyle, cmbMousePointer}) {
        SelectFirstWhenNone(list);
    }
    writer(control, "SpinOrientation", cmbSpinOrientation->currentIndex());
    writer(control, "OLEDropMode", cmbOLEDropMode->currentIndex());
    writer(control, "BorderStyle", cmbBorderStyle->currentIndex());
    // The last item is written as 99, not as its index.
    const bool custom = cmbMousePointer->currentIndex() == cmbMousePointer->count() - 1;
    writer(control, "MousePointer", custom ? kCustomPointerValue : cmbMousePointer->currentIndex());
    writer(control, "Enabled", chkEnabled->isChecked());

    // After a failed number the page stays marked changed, so it still offers to apply.
    setChanged(!allWritten);
    return allWritten;
}

}  // namespace spincontrol
