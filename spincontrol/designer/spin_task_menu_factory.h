#pragma once

#include <QtDesigner/QExtensionFactory>

class QExtensionManager;

namespace spincontrol {

// Hands Designer a task menu for every spin control on a form.
class SpinTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT
public:
    explicit SpinTaskMenuFactory(QExtensionManager* parent = nullptr);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

}  // namespace spincontrol
