#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "spincontrol/tolvspin_export.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The property page of the spin control: Enabled, MousePointer, TDThickness,
// SpinOrientation, Delay, OLEDropMode and BorderStyle in one panel.
//
// A designer creates the page, tells it the selection (SelectionChanged) and asks it to
// apply (ApplyChanges). The page reads and writes the first selected control only, by
// property name, through a writer that the designer may replace (so that its undo stack
// and changed mark see the writes). A delay or thickness that is not a whole number in the
// 16-bit range is not written: the control keeps its value and the text box says why in
// its tooltip, with the typed text left for correcting.

namespace spincontrol {

class TOLVSPIN_EXPORT SpinProperties : public QWidget {
    Q_OBJECT
public:
    using PropertyWriter =
        std::function<void(QObject* control, const char* name, const QVariant& value)>;

    explicit SpinProperties(QWidget* parent = nullptr);

    // Replaces the default writer, QObject::setProperty on the control.
    void setPropertyWriter(PropertyWriter writer);

    // Loads the first of the selected controls; the others are left alone.
    void SelectionChanged(const QList<QObject*>& selectedControls);
    // Writes the page into the first selected control. Returns false when a text had to
    // be kept back; the page then stays marked as changed.
    bool ApplyChanges();

    bool Changed() const { return changed; }
    void setChanged(bool isChanged);

    // A whole number in the 16-bit range, surrounding blanks allowed.
    static std::optional<int> WholeNumber16(const QString& text);

signals:
    void ChangedMarked(bool changed);

private:
    void ApplyNumber(QLineEdit* box, const char* name, const QString& unit);
    static void SelectFirstWhenNone(QComboBox* list);

    QCheckBox* chkEnabled;
    QLabel* lblMousePointer;
    QComboBox* cmbMousePointer;
    QLabel* lblTDThickness;
    QLineEdit* txtTDThickness;
    QLabel* lblPixels;
    QLabel* lblAlignment;
    QComboBox* cmbSpinOrientation;
    QLabel* lblDelay;
    QLineEdit* txtDelay;
    QLabel* Label1;
    QLabel* lblOLEDropMode;
    QComboBox* cmbOLEDropMode;
    QLabel* lblBorderStyle;
    QComboBox* cmbBorderStyle;

    QPointer<QObject> control;
    PropertyWriter writer;
    bool changed = false;
};

}  // namespace spincontrol
