// The companion windows' base on real widgets, offscreen: F1 asks the help of the window a
// companion window was opened from for the page of the window's own name, wherever the focus
// is and whoever opened it; other keys keep their work.

#include "controls/companion_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "support/recording_feedback.h"
#include "support/recording_forms.h"
#include "support/recording_window_help.h"

namespace controls {
namespace {

// A companion window with one box and nothing else, opened from parent.
class PlainCompanion : public CompanionWindow {
public:
    PlainCompanion(const char* name, Feedback& feedback, clsFormManipulation& forms,
                   QWidget* parent)
        : CompanionWindow(kFixedFrame, feedback, forms, {}, parent), box(new QLineEdit(this)) {
        setObjectName(QLatin1String(name));
        box->setText(QStringLiteral("12"));
    }

    QLineEdit* box;
};

class CompanionWindowHelp : public ::testing::Test {
protected:
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    testsupport::RecordingWindowHelp owner;
};

TEST_F(CompanionWindowHelp, F1AsksTheOwnersHelpForTheWindowsOwnPage) {
    PlainCompanion first("frm_first", feedback, forms, &owner);
    // A window opened from a companion window finds the help of the first one's owner.
    PlainCompanion second("frm_second", feedback, forms, &first);
    first.show();
    second.show();

    QTest::keyClick(first.box, Qt::Key_F1);
    QTest::keyClick(&second, Qt::Key_F1);
    QTest::keyClick(second.box, Qt::Key_F1);

    EXPECT_EQ(owner.asked, (std::vector<std::string>{"frm_first", "frm_second", "frm_second"}));
    EXPECT_EQ(first.box->text(), "12");
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST_F(CompanionWindowHelp, EscapeStillClosesAndAWindowWithoutOwnerIgnoresF1) {
    PlainCompanion owned("frm_owned", feedback, forms, &owner);
    PlainCompanion alone("frm_alone", feedback, forms, nullptr);
    for (PlainCompanion* window : {&owned, &alone}) {
        window->show();
        QTest::keyClick(window->box, Qt::Key_F1);
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window->box, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
    EXPECT_EQ(owner.asked, (std::vector<std::string>{"frm_owned"}));
}

}  // namespace
}  // namespace controls
