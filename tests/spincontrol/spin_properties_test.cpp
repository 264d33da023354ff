/*
 * Tests the spin control's property page, finding its widgets by object name. The tests cover the
 * lists and captions filled at construction, loading from the first selected control, applying
 * through a replaceable writer in a fixed order, and text that is not a whole number. They also
 * cover the changed flag, the 16-bit number parser and the text box length limits. PageFixture
 * moves the first of two controls off its defaults and selects both, so a loaded value can be told
 * apart from a default and from the second control.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "spincontrol/ctl_tolv_spin.h"
#include "spincontrol/spin_properties.h"

using spincontrol::ctlTolv_spin;
using spincontrol::SpinProperties;

namespace {

// Collects the combo box texts in order, so a whole list can be compared in one EXPECT_EQ.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

struct PageFixture : ::testing::Test {
    SpinProperties page;
    ctlTolv_spin first;
    ctlTolv_spin second;

    // ASSERT macros need a void function, so a missing child is recorded as a failure naming it,
    // and nullptr is returned.
    template <typename T>
    T* Child(const char* name) {
        T* child = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Each setter moves the first control off its default; Delay 350 against the default 200, for
    // example, shows the page loaded this control rather than default values.
    void SetUp() override {
        first.setDelay(350);
        first.setTDThickness(3);
        first.setSpinOrientation(ctlTolv_spin::Horiz);
        first.setOLEDropMode(1);
        first.setBorderStyle(1);
        first.setMousePointer(99);
        first.setEnabled(false);
        // Selecting loads the page from the first control and marks the page changed, as the next
        // test checks.
        page.SelectionChanged({&first, &second});
    }
};

}  // namespace

TEST(SpinPropertiesPage, CreationFillsItsListsAndCaptions) {
    SpinProperties page;
    EXPECT_EQ(page.windowTitle(), "SpinProperties");
    // The values run 0 to 15 and then 99, so an entry's index equals its value except for the last
    // one, where index 16 means 99.
    EXPECT_EQ(Items(page.findChild<QComboBox*>("cmbMousePointer")),
              QStringList({"0-Default", "1-Arrow", "2-Cross", "3-I-Beam", "4-Icon", "5-Size",
                           "6-SizeNESW", "7-SizeNS", "8-SizeNWSE", "9-SizeWE", "10-UpArrow",
                           "11-HourGlass", "12-NoDrop", "13-ArrowAndHourGlass",
                           "14-ArrowAndQuestion", "15-SizeAll", "99-Custom"}));
    EXPECT_EQ(Items(page.findChild<QComboBox*>("cmbSpinOrientation")),
              QStringList({"0 = Vertical", "1 = Horizontal"}));
    EXPECT_EQ(Items(page.findChild<QComboBox*>("cmbOLEDropMode")),
              QStringList({"0 = None", "1 = Manual"}));
    EXPECT_EQ(Items(page.findChild<QComboBox*>("cmbBorderStyle")),
              QStringList({"0 = None", "1 = Fixed Single"}));
    const std::pair<const char*, const char*> captions[] = {
        {"lblMousePointer", "MousePointer:"}, {"lblTDThickness", "3DThickness:"},
        {"lblPixels", "Pixels"},              {"lblAlignment", "Alignment"},
        {"lblDelay", "Delay:"},               {"Label1", "Milliseconds"},
        {"lblOLEDropMode", "OLEDropMode:"},   {"lblBorderStyle", "BorderStyle:"},
    };
    for (auto [name, caption] : captions) {
        const QLabel* label = page.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), caption);
    }
    EXPECT_EQ(page.findChild<QCheckBox*>("chkEnabled")->text(), "Enabled");
    // These lengths limit what can be typed, not what is loaded; see
    // LongValuesLoadWholeAndApplyUnchanged.
    EXPECT_EQ(page.findChild<QLineEdit*>("txtDelay")->maxLength(), 4);
    EXPECT_EQ(page.findChild<QLineEdit*>("txtTDThickness")->maxLength(), 3);
    // A new page with nothing selected reports no pending changes.
    EXPECT_FALSE(page.Changed());
}

TEST_F(PageFixture, SelectionLoadsTheFirstControlAndMarksThePageChanged) {
    EXPECT_EQ(Child<QLineEdit>("txtDelay")->text(), "350");
    EXPECT_EQ(Child<QLineEdit>("txtTDThickness")->text(), "3");
    EXPECT_EQ(Child<QComboBox>("cmbSpinOrientation")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("cmbOLEDropMode")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("cmbBorderStyle")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("cmbMousePointer")->currentText(), "99-Custom");
    EXPECT_FALSE(Child<QCheckBox>("chkEnabled")->isChecked());
    EXPECT_TRUE(page.Changed());
}

// The writer hook receives every write that ApplyChanges makes. This one records the names and
// forwards each write, so the control's values can be checked afterwards.
TEST_F(PageFixture, ApplyWritesTheFirstControlInItsOrder) {
    std::vector<std::string> written;
    page.setPropertyWriter([&](QObject* control, const char* name, const QVariant& value) {
        EXPECT_EQ(control, &first);
        written.push_back(name);
        control->setProperty(name, value);
    });
    // Spaces around the number are accepted, so " 75 " applies as 75.
    Child<QLineEdit>("txtDelay")->setText(" 75 ");
    Child<QComboBox>("cmbMousePointer")->setCurrentIndex(15);
    Child<QComboBox>("cmbSpinOrientation")->setCurrentIndex(0);
    Child<QCheckBox>("chkEnabled")->setChecked(true);
    EXPECT_TRUE(page.ApplyChanges());
    // All seven properties are written in this fixed order, including those the user left
    // unchanged.
    EXPECT_EQ(written, (std::vector<std::string>{"Delay", "TDThickness", "SpinOrientation",
                                                 "OLEDropMode", "BorderStyle", "MousePointer",
                                                 "Enabled"}));
    EXPECT_EQ(first.Delay(), 75);
    EXPECT_EQ(first.MousePointer(), 15);
    EXPECT_EQ(first.SpinOrientation(), ctlTolv_spin::Vert);
    EXPECT_TRUE(first.Enabled());
    // Only the first control receives writes, so the second keeps its default Delay of 200.
    EXPECT_EQ(second.Delay(), 200);
    EXPECT_FALSE(page.Changed());

    // Index 16 is the last entry, 99-Custom, which shows that the applied value comes from the
    // entry and not from its index.
    Child<QComboBox>("cmbMousePointer")->setCurrentIndex(16);
    page.ApplyChanges();
    EXPECT_EQ(first.MousePointer(), 99);
}

// A Delay text that is not a whole number leaves Delay at 350 and makes ApplyChanges return false.
// It sets a tooltip naming the property and the kept value, and keeps the page marked changed. The
// other fields are still applied. The loop restores BorderStyle and TDThickness at the end so each
// pass starts from the fixture's values.
TEST_F(PageFixture, TextThatIsNotAWholeNumberKeepsTheOldValueAndSaysWhy) {
    // Each text fails in its own way: a decimal point, letters, empty text, an exponent, two signs
    // and a lone sign.
    for (const char* text : {"12.5", "abc", "", "1e2", "+-3", "-"}) {
        Child<QLineEdit>("txtDelay")->setText(text);
        Child<QLineEdit>("txtTDThickness")->setText("999");
        Child<QComboBox>("cmbBorderStyle")->setCurrentIndex(0);
        EXPECT_FALSE(page.ApplyChanges()) << text;
        EXPECT_EQ(first.Delay(), 350) << text;
        EXPECT_EQ(first.TDThickness(), 999) << text;  // the rest is applied
        EXPECT_EQ(first.BorderStyle(), 0) << text;
        const QString tip = Child<QLineEdit>("txtDelay")->toolTip();
        EXPECT_TRUE(tip.contains("350")) << tip.toStdString();
        EXPECT_TRUE(tip.contains("Delay")) << tip.toStdString();
        // The text stays as typed so it can be corrected.
        EXPECT_EQ(Child<QLineEdit>("txtDelay")->text(), text);  // left for correcting
        EXPECT_TRUE(page.Changed());
        first.setBorderStyle(1);
        first.setTDThickness(3);
    }
    // A valid negative value is accepted, and a successful apply clears the earlier tooltip.
    Child<QLineEdit>("txtDelay")->setText("-40");
    EXPECT_TRUE(page.ApplyChanges());
    EXPECT_EQ(first.Delay(), -40);
    EXPECT_TRUE(Child<QLineEdit>("txtDelay")->toolTip().isEmpty());
}

// Typing, clicking the check box and a combo box activation each mark the page changed. Applying
// before each edit clears the flag, so each kind of edit is seen on its own.
TEST_F(PageFixture, EditsMarkThePageChanged) {
    page.ApplyChanges();
    ASSERT_FALSE(page.Changed());
    QTest::keyClicks(Child<QLineEdit>("txtTDThickness"), "4");
    EXPECT_TRUE(page.Changed());

    page.ApplyChanges();
    ASSERT_FALSE(page.Changed());
    Child<QCheckBox>("chkEnabled")->click();
    EXPECT_TRUE(page.Changed());

    page.ApplyChanges();
    ASSERT_FALSE(page.Changed());
    // Emitting activated directly stands in for a user's pick, since setting currentIndex from
    // code does not raise activated.
    Child<QComboBox>("cmbOLEDropMode")->activated(1);
    EXPECT_TRUE(page.Changed());
}

// WholeNumber16 takes an optional leading space and sign and a value within -32768..32767. It
// returns nullopt for values out of range, hexadecimal text and digits outside ASCII.
TEST(SpinPropertiesPage, WholeNumbersAreThoseOfSixteenBits) {
    EXPECT_EQ(SpinProperties::WholeNumber16("32767"), 32767);
    EXPECT_EQ(SpinProperties::WholeNumber16(" -32768"), -32768);
    EXPECT_EQ(SpinProperties::WholeNumber16("+7"), 7);
    EXPECT_EQ(SpinProperties::WholeNumber16("32768"), std::nullopt);
    EXPECT_EQ(SpinProperties::WholeNumber16("0x10"), std::nullopt);
    EXPECT_EQ(SpinProperties::WholeNumber16("٣"), std::nullopt);
}

// An empty selection disables the page, and applying has nothing to write, so it reports success.
TEST(SpinPropertiesPage, NoSelectionLeavesThePageIdle) {
    SpinProperties page;
    page.SelectionChanged({});
    EXPECT_FALSE(page.isEnabled());
    EXPECT_TRUE(page.ApplyChanges());
}

// Values longer than the box limits, such as 10000 with five digits in a four-character box or
// -32768 with six characters in a three-character box, load in full and apply back unchanged.
TEST(SpinPropertiesPage, LongValuesLoadWholeAndApplyUnchanged) {
    struct Case {
        int delay;
        int thickness;
    };
    for (const Case& c :
         {Case{10000, 1}, Case{32767, 1000}, Case{-1000, -100}, Case{-32768, -32768}}) {
        ctlTolv_spin spin;
        spin.setDelay(c.delay);
        spin.setTDThickness(c.thickness);
        SpinProperties page;
        page.SelectionChanged({&spin});
        EXPECT_EQ(page.findChild<QLineEdit*>("txtDelay")->text().toStdString(),
                  std::to_string(c.delay));
        EXPECT_EQ(page.findChild<QLineEdit*>("txtTDThickness")->text().toStdString(),
                  std::to_string(c.thickness));
        EXPECT_TRUE(page.ApplyChanges()) << c.delay;
        EXPECT_EQ(spin.Delay(), c.delay);
        EXPECT_EQ(spin.TDThickness(), c.thickness);
    }
}

// Traces the limits. The loaded "10000" refuses another digit. Two backspaces leave "100", and
// typing "789" then adds only "7", giving "1007" at the limit of four. Replacing all the text
// keeps "1234" of "123456", and the thickness box keeps "987" of "98765".
TEST(SpinPropertiesPage, TypingStaysWithinTheBoxLengths) {
    ctlTolv_spin spin;
    spin.setDelay(10000);
    SpinProperties page;
    page.SelectionChanged({&spin});
    auto* delay = page.findChild<QLineEdit*>("txtDelay");
    auto* thickness = page.findChild<QLineEdit*>("txtTDThickness");
    QTest::keyClick(delay, Qt::Key_End);
    QTest::keyClicks(delay, "5");
    EXPECT_EQ(delay->text(), "10000");  // a loaded long value takes no more digits
    QTest::keyClick(delay, Qt::Key_Backspace);
    QTest::keyClick(delay, Qt::Key_Backspace);
    QTest::keyClicks(delay, "789");  // edited down, the box's own limit is back
    EXPECT_EQ(delay->text(), "1007");
    delay->selectAll();
    QTest::keyClicks(delay, "123456");
    EXPECT_EQ(delay->text(), "1234");
    thickness->selectAll();
    QTest::keyClicks(thickness, "98765");
    EXPECT_EQ(thickness->text(), "987");
}
