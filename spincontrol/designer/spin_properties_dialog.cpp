/*
 * Shows SpinProperties in a dialog where every page write goes through WriteThroughForm. Apply
 * stays enabled only while the page reports unapplied changes. Apply writes and keeps the dialog
 * open, OK writes and closes only on success, and Cancel closes without writing.
 */
#include "spin_properties_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

#include "spincontrol/spin_properties.h"

namespace spincontrol {

// A non-widget, or a widget with no form window, gets the property set directly. A null control
// does nothing.
void WriteThroughForm(QObject* control, const char* name, const QVariant& value) {
    auto* widget = qobject_cast<QWidget*>(control);
    QDesignerFormWindowInterface* form =
        widget ? QDesignerFormWindowInterface::findFormWindow(widget) : nullptr;
    if (form) {
        form->cursor()->setWidgetProperty(widget, QString::fromLatin1(name), value);
    } else if (control) {
        control->setProperty(name, value);
    }
}

SpinPropertiesDialog::SpinPropertiesDialog(const QList<QObject*>& selection, QWidget* parent)
    : QDialog(parent),
      propertyPage(new SpinProperties),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                   QDialogButtonBox::Apply)) {
    setWindowTitle(propertyPage->windowTitle());
    propertyPage->setPropertyWriter(&WriteThroughForm);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(propertyPage);
    layout->addWidget(buttons);

    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    // ChangedMarked keeps the Apply button in step with the page's changed state from here on.
    connect(propertyPage, &SpinProperties::ChangedMarked, apply, &QPushButton::setEnabled);
    connect(apply, &QPushButton::clicked, this, &SpinPropertiesDialog::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, &SpinPropertiesDialog::ApplyAndClose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    propertyPage->SelectionChanged(selection);
    // The signal reports only later changes, so the button's start state is read once after the
    // selection is loaded.
    apply->setEnabled(propertyPage->Changed());
}

void SpinPropertiesDialog::Apply() {
    // The result is ignored, because the dialog stays open after Apply either way.
    propertyPage->ApplyChanges();
}

void SpinPropertiesDialog::ApplyAndClose() {
    // A text kept back leaves the dialog open, with the reason on the box.
    if (propertyPage->ApplyChanges()) {
        accept();
    }
}

}  // namespace spincontrol
