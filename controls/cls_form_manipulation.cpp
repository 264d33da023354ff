#include "controls/cls_form_manipulation.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include "controls/loadable_form.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace controls {

namespace {

// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop(loop) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window minimised by the user is hidden too, but stays shown as far as the
        // program is concerned.
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) {
            loop.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop;
};

void ShowModal(QWidget& childForm) {
    if (auto* dialog = qobject_cast<QDialog*>(&childForm)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> child(&childForm);
    const Qt::WindowModality previous = childForm.windowModality();
    childForm.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(childForm, loop);
    childForm.show();
    if (child && child->isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    if (child && child->isHidden()) {
        child->setWindowModality(previous);
    }
}

// The controls a user clicks or drags: push, option and check buttons, free-standing
// scroll bars, and lists of folders and files. A scroll area's own scroll bars are part
// of the box they scroll.
bool TakesNormalPointer(const QWidget& widget, const QSet<const QWidget*>& partsOfBoxes) {
    if (qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QRadioButton*>(&widget) ||
        qobject_cast<const QCheckBox*>(&widget)) {
        return true;
    }
    if (qobject_cast<const QScrollBar*>(&widget)) {
        return !partsOfBoxes.contains(&widget);
    }
    return qobject_cast<const QListView*>(&widget) || qobject_cast<const QTreeView*>(&widget);
}

// The size the window will be shown at. A window that nobody sized takes its layout's
// size when first shown; until then it has a placeholder size that would put it off
// centre.
void TakeRealSize(QWidget& window) {
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
    }
}

// Outer frames, halves rounded down; the result may lie off the screen.
void CentreOn(const QWidget& parentForm, QWidget& childForm) {
    const QRect parent = parentForm.frameGeometry();
    const QRect own = childForm.frameGeometry();
    childForm.move(parent.x() + parent.width() / 2 - own.width() / 2,
                   parent.y() + parent.height() / 2 - own.height() / 2);
}

// Centres the child once more when it is shown, then goes.
class CentreWhenShown : public QObject {
public:
    CentreWhenShown(QWidget& parentForm, QWidget& childForm)
        : QObject(&childForm), parent(&parentForm), child(childForm) {
        childForm.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &child && event->type() == QEvent::Show) {
            if (parent && child.frameGeometry().size() != child.size()) {
                CentreOn(*parent, child);
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> parent;
    QWidget& child;
};

bool IsForm(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

void clsFormManipulation::FormDrag(QWidget& TheForm, qint16 Button) {
    if (Button != 1) {
        return;
    }
    // The press that started the move must not stay with a widget that grabbed the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    StartSystemMove(*TheForm.window());
}

bool clsFormManipulation::StartSystemMove(QWidget& form) {
    QWindow* handle = form.windowHandle();
    return handle != nullptr && handle->startSystemMove();
}

void clsFormManipulation::ShowFormCentredOnForm(QWidget& parentForm, QWidget& childForm,
                                                ShowMode mode, LoadFirst load) {
    QPointer<QWidget> child(&childForm);
    if (load == LoadFirst::Yes) {
        if (auto* loadable = dynamic_cast<LoadableForm*>(&childForm)) {
            loadable->Form_Load();
        }
        if (!child) {
            return;
        }
    }
    TakeRealSize(childForm);
    CentreOn(parentForm, childForm);
    // The window manager's frame is known only once the child is shown; centring again
    // then keeps the outer frames' centres together.
    if (!childForm.isVisible()) {
        new CentreWhenShown(parentForm, childForm);
    }
    if (mode == ShowMode::Modal) {
        ShowModal(childForm);
    } else {
        childForm.show();
    }
}

void clsFormManipulation::SetDefaultCustomCursors(QWidget& window, const QPixmap& curNormal,
                                                  const QPixmap& curUP, const QPixmap& curDOWN) {
    if (curNormal.isNull()) {
        return;
    }
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    QSet<const QWidget*> partsOfBoxes;
    for (const QWidget* widget : widgets) {
        if (const auto* box = qobject_cast<const QAbstractScrollArea*>(widget)) {
            partsOfBoxes.insert(box->horizontalScrollBar());
            partsOfBoxes.insert(box->verticalScrollBar());
        }
    }
    // One pointer shared by every control, not a copy of the picture for each.
    const QCursor normal(curNormal);
    for (QWidget* widget : widgets) {
        // Widgets of other windows (a child dialog, a combo box's popup) are not this
        // window's controls.
        if (widget->window() != window.window()) {
            continue;
        }
        if (auto* spin = qobject_cast<spincontrol::ctlTolv_spin*>(widget)) {
            spin->setMousePointer(spincontrol::ctlTolv_spin::kCustomPointer);
            spin->SetupMouseIcons(curNormal, curUP, curDOWN);
        } else if (TakesNormalPointer(*widget, partsOfBoxes)) {
            widget->setCursor(normal);
        }
    }
}

void clsFormManipulation::CloseAllFormsExceptMe(QWidget& meForm) {
    const QString myName = meForm.objectName();
    QList<QPointer<QWidget>> others;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsForm(*window) && window->objectName() != myName) {
            others.append(window);
        }
    }
    // A window's close handling may close or destroy others, so each is checked again.
    for (const QPointer<QWidget>& window : others) {
        if (window) {
            window->close();
        }
    }
}

}  // namespace controls
