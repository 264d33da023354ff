#pragma once

#include <QObject>
#include <QPointer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What Qt Designer asks of a custom widget: its name, group, header and starting form
// snippet, and how to create one. Initialising also registers the task menu extension.

namespace spincontrol {

class ctlTolv_spinPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit ctlTolv_spinPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override { return !registeredWith.isNull(); }
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    // The form editor whose extension manager holds the task menu factory.
    QPointer<QDesignerFormEditorInterface> registeredWith;
};

}  // namespace spincontrol
