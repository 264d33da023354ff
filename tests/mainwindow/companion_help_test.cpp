// F1 in the companion windows the main window opens, offscreen, over the help file the build
// compiled: a modal and a modeless window each show the help window at their own page, and
// the help window takes the mouse while the modal one is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string_view>

#include "calculators/ramp_test/ramp_window.h"
#include "help/help_browser.h"
#include "help/help_system.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "support/main_window_parts.h"

namespace mainwindow {
namespace {

using help::HelpWindow;

const QString kBuiltHelpFile = QStringLiteral(VANTRIX_HELP_FILE);

QString Address(std::string_view page) {
    return QString::fromStdString(help::TopicAddress(page));
}

class CompanionHelp : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    CompanionHelp() : MainWindowParts('.') {
        // The ramp test looks for its pictures beside the current folder.
        QDir::setCurrent(folder_.path());
        BuildFirstStart();
        window->Help().SetHelpFile(kBuiltHelpFile, folder_.filePath("vantrx.qhc"));
        window->show();
    }
    ~CompanionHelp() override {
        window->close();
        QDir::setCurrent(startFolder_);
    }

    HelpWindow* Help() const { return window->Help().Window(); }
    QString Shown() const { return Help()->Browser().source().toString(); }

    // A click on a tab of the help window, delivered through the window system as the
    // user's is, so that a window blocked by a modal one never sees it.
    void ClickHelpTab(HelpWindow::Tab tab) {
        QTabBar* bar = Help()->findChild<QTabWidget*>("help_tabs")->tabBar();
        const QPoint at = bar->mapTo(Help(), bar->tabRect(static_cast<int>(tab)).center());
        QTest::mouseClick(Help()->windowHandle(), Qt::LeftButton, {}, at);
    }

    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(CompanionHelp, F1InAModalWindowShowsItsPageInAHelpWindowThatTakesTheMouse) {
    // The help window is already open, from the main window, when the modal one comes up.
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* chill = QApplication::activeModalWidget();
        if (chill == nullptr) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        seen = true;
        EXPECT_EQ(chill->objectName(), "frm_chill");
        auto* box = chill->findChild<QLineEdit*>("txt_mph");
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_F1);
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_EQ(Shown(), Address("chill.html"));
        EXPECT_TRUE(Help()->Browser().toPlainText().contains("Wind Chill"));
        EXPECT_EQ(box->text(), before);

        ClickHelpTab(HelpWindow::Tab::Index);
        EXPECT_EQ(Help()->CurrentTab(), HelpWindow::Tab::Index);
        chill->findChild<QPushButton*>("cmd_exit")->click();
    });
    Named<QAction>("mnu_chill")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The help window stays open, and usable, once the modal window has closed.
    EXPECT_TRUE(Help()->isVisible());
    ClickHelpTab(HelpWindow::Tab::Contents);
    EXPECT_EQ(Help()->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(feedback.beeps, 0);
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CompanionHelp, F1InTheModelessRampTestShowsItsPage) {
    Named<QAction>("mnu_ramp")->trigger();
    calculators::ramp_test::RampWindow* ramp = window->RampTestWindow();
    ASSERT_NE(ramp, nullptr);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(ramp, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(Shown(), Address("ramp.html"));
    ClickHelpTab(HelpWindow::Tab::Index);
    EXPECT_EQ(Help()->CurrentTab(), HelpWindow::Tab::Index);
    ramp->close();
}

}  // namespace
}  // namespace mainwindow
