#pragma once

#include <QObject>
#include <QtDesigner/QDesignerTaskMenuExtension>

class QAction;

namespace spincontrol {

class ctlTolv_spin;

// The "Spin Properties..." entry of a spin control's context menu in Designer.
class SpinTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    SpinTaskMenu(ctlTolv_spin* spin, QObject* parent);

    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    void OpenProperties();

    ctlTolv_spin* spin;
    QAction* editAction;
};

}  // namespace spincontrol
