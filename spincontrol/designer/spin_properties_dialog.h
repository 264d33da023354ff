#pragma once

#include <QDialog>

class QDialogButtonBox;

namespace spincontrol {

class SpinProperties;

// SpinProperties in a dialog with OK, Cancel and Apply. Writes go through the form's
// cursor, so Designer records them for undo and marks the form as changed.
class SpinPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    SpinPropertiesDialog(const QList<QObject*>& selection, QWidget* parent = nullptr);

    SpinProperties* page() const { return propertyPage; }

private:
    void Apply();
    void ApplyAndClose();

    SpinProperties* propertyPage;
    QDialogButtonBox* buttons;
};

// Writes a property of a widget on a Designer form through the form's cursor, or straight
// to the object when it is not on a form.
void WriteThroughForm(QObject* control, const char* name, const QVariant& value);

}  // namespace spincontrol
