/*
 * Checks clsFormManipulation on real widgets. A left-button drag on a control moves the window
 * that holds it. ShowFormCentredOnForm centres a window over its parent at the size it is shown
 * at, with or without running its load handler, in modeless and modal modes.
 * SetDefaultCustomCursors sets the normal pointer on clickable controls and all three pictures on
 * spin controls. CloseAllFormsExceptMe asks every other top-level window, shown or hidden, to
 * close, skipping popups and any window named like the kept one. The drag tests use
 * RecordingForms, which lists in moved the windows it would move; the rest use the real class.
 */
#include "controls/cls_form_manipulation.h"
#include "support/recording_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <vector>

#include "controls/loadable_form.h"
#include "spincontrol/ctl_tolv_spin.h"

using controls::clsFormManipulation;
using controls::LoadFirst;
using controls::ShowMode;

namespace {

using testsupport::RecordingForms;

// Each case gets a new RecordingForms, so moved holds only that case's moves. Only button value 1
// expects a move, and what moves is the label's window, not the label.
TEST(FormDrag, OnlyTheLeftButtonAloneMovesTheWholeWindow) {
    QWidget window;
    auto* label = new QLabel("drag me", &window);
    struct Case {
        qint16 button;
        bool moves;
    };
    // 1 left, 2 right, 3 left and right, 4 middle, 5 left and middle.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{3, false},
                          Case{4, false}, Case{5, false}}) {
        RecordingForms forms;
        // The drag starts on the child label, yet the expected entry in moved is window, the
        // widget the label sits in.
        forms.FormDrag(*label, c.button);
        EXPECT_EQ(forms.moved, c.moves ? std::vector<QWidget*>{&window} : std::vector<QWidget*>{})
            << "button " << c.button;
    }
}

// This calls the real class on a shown window. Per the test's name, with no window manager to take
// the move, the window must stay exactly where it was.
TEST(FormDrag, WithoutAWindowManagerNothingHappens) {
    QWidget window;
    window.show();
    clsFormManipulation forms;
    const QPoint before = window.pos();
    forms.FormDrag(window, 1);
    EXPECT_EQ(window.pos(), before);
}

// A window whose load handler restores a stored place and size.
class RestoringForm : public QWidget, public controls::LoadableForm {
public:
    // Runs from ShowFormCentredOnForm only with LoadFirst::Yes. It puts the window far from any
    // parent, at 900,700, so a test can tell that centring came after it.
    void Form_Load() override {
        ++loads;
        setGeometry(900, 700, 200, 100);
    }
    // How many times the load handler ran: 1 is expected with LoadFirst::Yes and 0 with
    // LoadFirst::No.
    int loads = 0;
};

// Where the child's outer frame stands centred over the parent's: halves rounded down, at
// the size of the child's frame as shown.
QPoint CentredOver(const QWidget& parent, const QWidget& child) {
    // With an undecorated parent at 100,100 of 400 by 300 and a child frame of 200 by 100, this
    // gives 100 + 200 - 100 = 200 and 100 + 150 - 50 = 200.
    const QRect outer = parent.frameGeometry();
    const QSize own = child.frameGeometry().size();
    return {outer.x() + outer.width() / 2 - own.width() / 2,
            outer.y() + outer.height() / 2 - own.height() / 2};
}

class CentredShow : public ::testing::Test {
protected:
    // Only the parent's place and size are set here; tests that need the parent on screen show it
    // themselves.
    void SetUp() override { parent.setGeometry(100, 100, 400, 300); }
    // Modeless tests return with the child still visible, so it is hidden before the fixture's
    // widgets go.
    void TearDown() override { child.hide(); }

    clsFormManipulation forms;
    QWidget parent;
    RestoringForm child;
};

TEST_F(CentredShow, CentringOverridesThePlaceTheLoadHandlerRestored) {
    // Form_Load runs once and sets 900,700 at 200 by 100. The size it gave is kept, but the place
    // is replaced by the centred one.
    forms.ShowFormCentredOnForm(parent, child, ShowMode::Modeless, LoadFirst::Yes);
    EXPECT_EQ(child.loads, 1);
    EXPECT_TRUE(child.isVisible());  // modeless: back at once, the child still shown
    EXPECT_EQ(child.size(), QSize(200, 100));
    // 100 + 400/2 - 200/2 and 100 + 300/2 - 100/2, less half the frame the window manager
    // adds, which is known once shown and is centred with the rest.
    EXPECT_EQ(child.frameGeometry().topLeft(), CentredOver(parent, child));
}

TEST_F(CentredShow, WithoutLoadingFirstTheLoadHandlerDoesNotRun) {
    // An odd size, 51 by 31, makes both halves round down. Because Form_Load does not run, this
    // size is the one that must remain.
    child.resize(51, 31);
    forms.ShowFormCentredOnForm(parent, child, ShowMode::Modeless, LoadFirst::No);
    EXPECT_EQ(child.loads, 0);
    EXPECT_EQ(child.size(), QSize(51, 31));
    // Centred with the frame the window manager adds, known once shown.
    EXPECT_EQ(child.frameGeometry().topLeft(), CentredOver(parent, child));
}

TEST_F(CentredShow, AChildWiderThanItsParentStartsLeftOfIt) {
    parent.setGeometry(100, 100, 200, 100);
    child.resize(600, 40);
    // Before any frame, the left edge is 100 + 200/2 - 600/2 = -100. Decorations only widen the
    // child's frame, so it lands at -100 or further left.
    forms.ShowFormCentredOnForm(parent, child, ShowMode::Modeless, LoadFirst::No);
    // Centred with the frame the window manager adds, known once shown: left of -100.
    EXPECT_EQ(child.frameGeometry().topLeft(), CentredOver(parent, child));
    EXPECT_LE(child.frameGeometry().left(), -100);
}

// A dialog that nobody sized: it takes its layout's size only when shown.
class LaidOutDialog : public QDialog {
public:
    // Nothing here resizes the dialog, so only showing it lets the layout widen it to the line
    // edit's 420-pixel minimum.
    explicit LaidOutDialog(QWidget* parent) : QDialog(parent) {
        auto* layout = new QVBoxLayout(this);
        auto* box = new QLineEdit(this);
        box->setMinimumWidth(420);
        layout->addWidget(new QLabel(QStringLiteral("Default turbo trainer calibration"), this));
        layout->addWidget(box);
        layout->addWidget(new QPushButton(QStringLiteral("OK"), this));
    }
};

TEST_F(CentredShow, AWindowIsCentredAtTheSizeItIsShownAtNotBeforeItsLayout) {
    parent.show();
    // For Modal, the zero-delay timer fires inside the dialog's own loop, notes its frame and
    // accepts it, so the call can return.
    for (const ShowMode mode : {ShowMode::Modeless, ShowMode::Modal}) {
        LaidOutDialog dialog(&parent);
        QRect shown;
        QTimer::singleShot(0, [&] {
            shown = dialog.frameGeometry();
            dialog.accept();
        });
        forms.ShowFormCentredOnForm(parent, dialog, mode, LoadFirst::Yes);
        // In modeless mode the frame is read straight after the call, and the dialog is hidden by
        // hand.
        if (mode == ShowMode::Modeless) {
            shown = dialog.frameGeometry();
            dialog.hide();
        }
        // A width of at least 420 shows the layout had sized the dialog before its centre was
        // measured.
        EXPECT_GE(shown.width(), 420);
        const QPoint offCentre = shown.center() - parent.frameGeometry().center();
        // Centres may differ by one pixel, since each half is rounded down.
        EXPECT_LE(std::abs(offCentre.x()), 1) << offCentre.x();
        EXPECT_LE(std::abs(offCentre.y()), 1) << offCentre.y();
    }
    parent.hide();
}

// Shows the window modally over the parent; from inside its loop, notes whether it is the
// application's modal window and then ends it with `finish`. True when it was.
bool WasModalUntil(QWidget& parent, QWidget& window, const std::function<void()>& finish) {
    bool shownModal = false;
    // The zero-delay timer fires only once an event loop runs, here the one the modal show runs.
    // finish must end that loop, or the call never returns.
    QTimer::singleShot(0, [&] {
        // Modal means both visible and the application's active modal widget at the moment the
        // loop is running.
        shownModal = window.isVisible() && QApplication::activeModalWidget() == &window;
        finish();
    });
    clsFormManipulation forms;
    forms.ShowFormCentredOnForm(parent, window, ShowMode::Modal, LoadFirst::No);
    return shownModal;
}

TEST_F(CentredShow, AModalWindowReturnsWhenItIsHidden) {
    child.resize(200, 100);
    // A plain QWidget has no exec loop of its own, so hiding it is what has to end the modal wait.
    EXPECT_TRUE(WasModalUntil(parent, child, [&] { child.hide(); }));
    EXPECT_TRUE(child.isHidden());
    // Centred with the frame the window manager adds, known once shown.
    EXPECT_EQ(child.frameGeometry().topLeft(), CentredOver(parent, child));
    // Shown again without the helper, it is an ordinary window.
    EXPECT_EQ(child.windowModality(), Qt::NonModal);
}

TEST_F(CentredShow, AModalDialogRunsUntilItIsAnswered) {
    QDialog dialog;
    dialog.resize(100, 100);
    // A QDialog ends its modal run through accept, which is also why result() reads Accepted
    // afterwards.
    EXPECT_TRUE(WasModalUntil(parent, dialog, [&] { dialog.accept(); }));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CentredShow, AModalWindowReturnsWhenItIsDestroyed) {
    QPointer<QWidget> window = new QWidget;
    window->resize(100, 100);
    // Deleting the window from inside the loop must end the wait. The QPointer going null confirms
    // that the delete happened.
    WasModalUntil(parent, *window, [&] { delete window.data(); });
    EXPECT_TRUE(window.isNull());
}

TEST(DefaultCustomCursors, ClickableControlsTakeTheNormalPointerAndSpinsAllThree) {
    // Three different solid colours keep the pictures apart when the normal one is compared by
    // image.
    QPixmap normal(16, 16), up(16, 16), down(16, 16);
    normal.fill(Qt::red);
    up.fill(Qt::green);
    down.fill(Qt::blue);

    QWidget window;
    // Each of these controls is expected to get a bitmap cursor made from the normal picture.
    std::vector<QWidget*> clickable = {
        new QPushButton("OK", &window),  new QRadioButton("mph", &window),
        new QCheckBox("Turbo", &window), new QScrollBar(Qt::Vertical, &window),
        new QListWidget(&window),        new QTreeView(&window),
    };
    auto* box = new QLineEdit(&window);
    auto* label = new QLabel("watts", &window);
    auto* frame = new QFrame(&window);
    auto* text = new QTextEdit(&window);
    auto* spin = new spincontrol::ctlTolv_spin(&window);
    auto* dialog = new QDialog(&window);  // another window, not one of this one's controls
    auto* dialogButton = new QPushButton("Cancel", dialog);

    clsFormManipulation forms;
    forms.SetDefaultCustomCursors(window, normal, up, down);

    for (QWidget* widget : clickable) {
        EXPECT_TRUE(widget->testAttribute(Qt::WA_SetCursor)) << widget->metaObject()->className();
        EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(widget->cursor().pixmap().toImage(), normal.toImage());
    }
    // A line edit keeps its text-entry I-beam cursor.
    EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
    // A label, a frame, a text edit's own scroll bar and a button in another window must get no
    // cursor of their own.
    for (QWidget* kept :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(frame),
          static_cast<QWidget*>(text->verticalScrollBar()), static_cast<QWidget*>(dialogButton)}) {
        EXPECT_FALSE(kept->testAttribute(Qt::WA_SetCursor)) << kept->metaObject()->className();
    }
    // The spin control gets its custom-pointer mode and all three pictures, compared by cacheKey.
    EXPECT_EQ(spin->MousePointer(), spincontrol::ctlTolv_spin::kCustomPointer);
    // The pictures are shared, not copied.
    EXPECT_EQ(spin->MouseIcon().cacheKey(), normal.cacheKey());
    EXPECT_EQ(spin->MouseIconUP().cacheKey(), up.cacheKey());
    EXPECT_EQ(spin->MouseIconDOWN().cacheKey(), down.cacheKey());
}

TEST(DefaultCustomCursors, ANullPictureChangesNothing) {
    QWidget window;
    auto* button = new QPushButton("OK", &window);
    auto* spin = new spincontrol::ctlTolv_spin(&window);
    clsFormManipulation forms;
    // With null pictures, no control gets a cursor, and the spin's MousePointer stays 0.
    forms.SetDefaultCustomCursors(window, QPixmap(), QPixmap(), QPixmap());
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(spin->MousePointer(), 0);
}

// A window that counts its close handling and may refuse to close.
class CountingWindow : public QWidget {
public:
    enum class Answer { Accept, Refuse };
    explicit CountingWindow(const QString& name, Answer answer = Answer::Accept) : answer(answer) {
        setObjectName(name);
    }
    int closes = 0;

protected:
    // Counts each close request; accepting or ignoring the event decides whether the window really
    // closes.
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->setAccepted(answer == Answer::Accept);
    }

private:
    Answer answer;
};

class CountingMenu : public QMenu {
public:
    int closes = 0;

protected:
    // Counts closes while keeping QMenu's own handling; the tests expect zero, since popups are
    // passed over.
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QMenu::closeEvent(event);
    }
};

TEST(CloseAllForms, ClosesEveryOtherWindowShownOrHiddenAndSkipsOneThatRefuses) {
    CountingWindow main("frm_windcalc");
    CountingWindow hidden("frm_dde_buffer");  // never shown
    CountingWindow tyre("frm_tyre");
    CountingWindow refusing("frm_refusing", CountingWindow::Answer::Refuse);
    CountingWindow bmi("frm_bmi");
    QPointer<CountingWindow> chill = new CountingWindow("frm_chill");
    // Deleted on close, so once deferred deletes are sent the QPointer shows the window was both
    // closed and destroyed.
    chill->setAttribute(Qt::WA_DeleteOnClose);
    CountingMenu menu;  // a popup is no window to close
    for (QWidget* shown : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&tyre),
                           static_cast<QWidget*>(&refusing), static_cast<QWidget*>(&bmi),
                           static_cast<QWidget*>(chill.data())}) {
        shown->show();
    }

    clsFormManipulation forms;
    forms.CloseAllFormsExceptMe(main);
    // WA_DeleteOnClose only posts a deferred delete; sending those now lets chill's QPointer turn
    // null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(main.closes, 0);
    EXPECT_TRUE(main.isVisible());
    // A window never shown still gets exactly one close request.
    EXPECT_EQ(hidden.closes, 1);
    EXPECT_EQ(tyre.closes, 1);
    EXPECT_FALSE(tyre.isVisible());
    EXPECT_EQ(bmi.closes, 1);
    // The refusing window is asked once, ignores the event and stays visible.
    EXPECT_EQ(refusing.closes, 1);
    EXPECT_TRUE(refusing.isVisible());
    EXPECT_TRUE(chill.isNull());
    EXPECT_EQ(menu.closes, 0);
}

TEST(CloseAllForms, AWindowOfTheSameNameCountsAsTheSameWindow) {
    CountingWindow main("frm_windcalc");
    // Another window with main's object name, frm_windcalc, is neither asked to close nor hidden.
    CountingWindow twin("frm_windcalc");
    twin.show();
    clsFormManipulation forms;
    forms.CloseAllFormsExceptMe(main);
    EXPECT_EQ(twin.closes, 0);
    EXPECT_TRUE(twin.isVisible());
}

}  // namespace
