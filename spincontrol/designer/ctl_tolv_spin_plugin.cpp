/*
 * Answers Qt Designer's queries with fixed strings and creates a new ctlTolv_spin for each
 * createWidget. Its icon is a picture the control draws of itself. initialize registers the task
 * menu factory with the form editor's extension manager, and the held editor pointer makes
 * isInitialized true.
 */
#include "ctl_tolv_spin_plugin.h"

#include <QPainter>
#include <QPixmap>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

#include "spin_task_menu_factory.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace spincontrol {

ctlTolv_spinPlugin::ctlTolv_spinPlugin(QObject* parent) : QObject(parent) {}

QString ctlTolv_spinPlugin::name() const {
    // This must match the class named in domXml, so that Designer ties the form snippet to this
    // plugin.
    return QStringLiteral("spincontrol::ctlTolv_spin");
}

QString ctlTolv_spinPlugin::group() const {
    return QStringLiteral("Tolvspin");
}

QString ctlTolv_spinPlugin::toolTip() const {
    return QStringLiteral("Tolvane Spin button control");
}

QString ctlTolv_spinPlugin::whatsThis() const {
    return QStringLiteral(
        "A pair of arrow buttons that raises SpinUP or SpinDOWN at a press and keeps "
        "stepping while the button is held.");
}

QString ctlTolv_spinPlugin::includeFile() const {
    return QStringLiteral("spincontrol/ctl_tolv_spin.h");
}

QIcon ctlTolv_spinPlugin::icon() const {
    // The control's own picture, drawn at the size the program places it.
    ctlTolv_spin sample;
    sample.resize(15, 19);
    sample.setTDThickness(2);
    // The attribute lets show() run the control's show and paint path without a visible window, so
    // grab() gets the plain picture.
    sample.setAttribute(Qt::WA_DontShowOnScreen);
    sample.show();
    return QIcon(sample.grab());
}

QWidget* ctlTolv_spinPlugin::createWidget(QWidget* parent) {
    return new ctlTolv_spin(parent);
}

void ctlTolv_spinPlugin::initialize(QDesignerFormEditorInterface* core) {
    // A repeat call for the same editor returns, so the factory is not registered twice. A
    // different editor, or a null pointer after the old editor is destroyed, registers again.
    if (registeredWith == core) {
        return;
    }
    QExtensionManager* manager = core->extensionManager();
    manager->registerExtensions(new SpinTaskMenuFactory(manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
    registeredWith = core;
}

QString ctlTolv_spinPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="spincontrol::ctlTolv_spin" name="spn">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>15</width><height>19</height></rect>
  </property>
 </widget>
</ui>
)");
}

}  // namespace spincontrol
