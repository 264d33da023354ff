/*
 * Loads the spin control's Qt Designer plugin from the path set at build time and checks what it
 * reports about itself, that it builds the control under the parent it is given, and that its one
 * task menu entry edits the control's Delay. Both tests share one static loader, so the plugin is
 * loaded once and its instance reused. The second test first gives the plugin a bare form editor
 * through initialize, and afterwards finds the task menu for the created control through that
 * editor's extension manager.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "spincontrol/ctl_tolv_spin.h"
#include "spincontrol/spin_properties.h"

using spincontrol::ctlTolv_spin;

namespace {

QDesignerCustomWidgetInterface* LoadPlugin() {
    // Static, so the loader and the instance it hands out outlive each test; on failure the
    // loader's error text is reported and the cast of the null instance returns null, which the
    // callers assert against.
    static QPluginLoader loader(QStringLiteral(TOLVSPIN_DESIGNER_PLUGIN));
    QObject* instance = loader.instance();
    EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
    return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}

// The smallest form editor: just an extension manager for the plugin to register with.
struct BareFormEditor : QDesignerFormEditorInterface {
    // The manager is a child of the editor, so it goes away with the stack-held editor at the end
    // of the test.
    BareFormEditor() { setExtensionManager(new QExtensionManager(this)); }
};

}  // namespace

TEST(DesignerPlugin, LoadsAndCreatesTheControl) {
    QDesignerCustomWidgetInterface* plugin = LoadPlugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "spincontrol::ctlTolv_spin");
    EXPECT_EQ(plugin->group(), "Tolvspin");
    EXPECT_EQ(plugin->includeFile(), "spincontrol/ctl_tolv_spin.h");
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains("class=\"spincontrol::ctlTolv_spin\""));
    EXPECT_FALSE(plugin->icon().isNull());

    QWidget form;
    QWidget* created = plugin->createWidget(&form);
    auto* spin = qobject_cast<ctlTolv_spin*>(created);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->parentWidget(), &form);
    // 200 is the control's default delay, the same value the property page is expected to show in
    // the second test.
    EXPECT_EQ(spin->Delay(), 200);
}

TEST(DesignerPlugin, TaskMenuOpensThePageForTheControlAndApplies) {
    QDesignerCustomWidgetInterface* plugin = LoadPlugin();
    ASSERT_NE(plugin, nullptr);
    BareFormEditor core;
    plugin->initialize(&core);
    ASSERT_TRUE(plugin->isInitialized());

    QWidget form;
    auto* spin = qobject_cast<ctlTolv_spin*>(plugin->createWidget(&form));
    // Null here means initialize registered no task menu for this control with the manager.
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core.extensionManager(), spin);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->taskActions().size(), 1);
    EXPECT_EQ(menu->preferredEditAction(), menu->taskActions().first());

    // The entry opens a modal dialog; answer it once it is up.
    bool answered = false;
    // Triggering the entry blocks in the dialog's own event loop, so this zero timer fires inside
    // it; an ASSERT failing in the lambda only leaves the lambda, which leaves answered false and
    // fails the check after the trigger.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* page = dialog->findChild<spincontrol::SpinProperties*>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QLineEdit*>("txtDelay")->text(), "200");
        page->findChild<QLineEdit*>("txtDelay")->setText("120");
        // Accepting the dialog is what applies the page's text, so the control's Delay reads 120
        // once trigger returns.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        answered = true;
    });
    menu->preferredEditAction()->trigger();
    EXPECT_TRUE(answered);
    EXPECT_EQ(spin->Delay(), 120);
}
