/*
 * Checks the spin control's published interface through Qt's meta-object system. It covers each
 * property's name, type, default and writability in declaration order, the order of the first
 * events, setters that refuse out-of-range values with a beep, and the PropertyChanged signal
 * every setter raises. Further tests cover the custom pointer pictures, the cursor shape chosen by
 * MousePointer, how a border moves the client picture and mouse coordinates, and when Enabled is
 * reported. RecordingSpin stands in wherever a test needs the beep count, the event log or a
 * controlled pointer position.
 */
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include "spin_recorder.h"

using spincontrol::ctlTolv_spin;

// Row i is compared with property propertyOffset() + i, so the table order must match the
// declaration order, and adding or moving a property means editing the table at the same place.
TEST(Properties, EveryPropertyHasItsNameTypeAndDefault) {
    struct Row {
        const char* name;
        const char* type;
        // An invalid QVariant marks a picture property, whose default is checked as a null QPixmap
        // instead of as a number.
        QVariant defaultValue;
    };
    const Row rows[] = {
        {"BackColor", "uint", 0x8000000Fu},
        {"Enabled", "bool", true},
        {"MousePointer", "int", 0},
        {"OLEDropMode", "int", 0},
        {"BorderStyle", "int", 0},
        {"SpinOrientation", "spincontrol::ctlTolv_spin::SpinOrientationConstants", 0},
        {"LightColor", "uint", 0x80000014u},
        {"ShadeColor", "uint", 0x80000010u},
        {"ArrowColor", "uint", 0x80000006u},
        {"ArrowFlashColor", "uint", 0x80000014u},
        {"MouseIconUP", "QPixmap", QVariant()},
        {"MouseIconDOWN", "QPixmap", QVariant()},
        {"MouseIcon", "QPixmap", QVariant()},
        {"TDThickness", "int", 1},
        {"Delay", "int", 200},
    };
    const ctlTolv_spin spin;
    const QMetaObject* meta = spin.metaObject();
    // Counting from propertyOffset() leaves out the properties inherited from QWidget, and the
    // exact count makes an extra or missing property fail here instead of being skipped.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        const Row& row = rows[i];
        EXPECT_STREQ(property.name(), row.name);
        EXPECT_STREQ(property.typeName(), row.type) << row.name;
        EXPECT_TRUE(property.isWritable()) << row.name;
        const QVariant value = property.read(&spin);
        if (row.defaultValue.isValid()) {
            // Going through toLongLong lets uint colours, ints, bool and the enum share one
            // comparison; for example true becomes 1, and 0x8000000Fu stays positive because it is
            // widened from an unsigned value.
            EXPECT_EQ(value.toLongLong(), row.defaultValue.toLongLong()) << row.name;
        } else {
            EXPECT_TRUE(value.value<QPixmap>().isNull()) << row.name;
        }
    }
    // A matching type name does not show that the enum is registered with the meta-object, but
    // isEnumType does.
    EXPECT_TRUE(QMetaProperty(meta->property(meta->indexOfProperty("SpinOrientation"))).isEnumType());
}

// Only the first 14 signals are pinned by mid(0, 14), so signals declared after them, such as
// PropertyChanged, may come in any order.
TEST(Properties, EventsAreDeclaredInTheirInterfaceOrder) {
    const QMetaObject* meta = &ctlTolv_spin::staticMetaObject;
    QStringList signalNames;
    // Starting at methodOffset() skips the signals QWidget already declares.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal) {
            signalNames << QString::fromLatin1(meta->method(i).name());
        }
    }
    EXPECT_EQ(signalNames.mid(0, 14),
              QStringList({"MouseDown", "MouseMove", "MouseUp", "OLECompleteDrag", "OLEDragDrop",
                           "OLEDragOver", "OLEGiveFeedback", "OLESetData", "OLEStartDrag",
                           "Resize", "SpinUP", "UpClick", "SpinDOWN", "DownClick"}));
}

// Each case gets a fresh control, so the beep count and the spy start at zero. A refused value
// must leave the previous value, beep exactly once and raise no PropertyChanged. Most values lie
// just past an accepted range, such as Delay -32769, one below the smallest 16-bit number, and
// MousePointer 98, which lies between 15 and 99.
TEST(Properties, OutOfRangeValuesAreRefusedWithABeep) {
    struct Case {
        const char* name;
        QVariant value;
    };
    const Case cases[] = {
        {"BorderStyle", 2},      {"BorderStyle", -1},      {"OLEDropMode", 2},
        {"MousePointer", 16},    {"MousePointer", 98},     {"MousePointer", -1},
        {"TDThickness", 32768},  {"TDThickness", 100000},  {"Delay", -32769},
        {"Delay", 1000000},      {"SpinOrientation", 2},
    };
    for (const Case& c : cases) {
        RecordingSpin spin;
        QSignalSpy changes(&spin, &ctlTolv_spin::PropertyChanged);
        const QVariant before = spin.property(c.name);
        spin.setProperty(c.name, c.value);
        // The expectation is the value read before the write, not a fixed default, so the check
        // holds whatever the default is.
        EXPECT_EQ(spin.property(c.name), before) << c.name << " " << c.value.toInt();
        EXPECT_EQ(spin.beeps, 1) << c.name << " " << c.value.toInt();
        EXPECT_EQ(changes.count(), 0) << c.name;
    }
}

// Each value differs from that property's default, such as TDThickness -4 against 1, so a setter
// that only reported real changes would still be tested.
TEST(Properties, EverySetterReportsTheChange) {
    const std::pair<const char*, QVariant> cases[] = {
        {"BackColor", 1u},     {"Enabled", false},      {"MousePointer", 99},
        {"OLEDropMode", 1},    {"BorderStyle", 1},      {"SpinOrientation", 1},
        {"LightColor", 1u},    {"ShadeColor", 1u},      {"ArrowColor", 1u},
        {"ArrowFlashColor", 1u}, {"MouseIconUP", QPixmap(2, 2)}, {"MouseIconDOWN", QPixmap(2, 2)},
        {"MouseIcon", QPixmap(2, 2)}, {"TDThickness", -4}, {"Delay", 32767},
    };
    for (const auto& [name, value] : cases) {
        RecordingSpin spin;
        QSignalSpy changes(&spin, &ctlTolv_spin::PropertyChanged);
        // A false result means the name or the value's type did not fit the property, which would
        // make the signal checks below meaningless.
        ASSERT_TRUE(spin.setProperty(name, value)) << name;
        ASSERT_EQ(changes.count(), 1) << name;
        // The signal's first argument carries the name of the property that was written.
        EXPECT_EQ(changes.at(0).at(0).toString(), QString::fromLatin1(name));
        // A QPixmap has no numeric form to compare, so picture properties are checked only through
        // the signal.
        if (value.metaType().id() != QMetaType::QPixmap) {
            EXPECT_EQ(spin.property(name).toLongLong(), value.toLongLong()) << name;
        }
    }
}

// SetupMouseIcons replaces all three pictures without raising PropertyChanged and without changing
// the pointer already shown. The shown picture changes only at the next mouse move.
TEST(Properties, SetupMouseIconsSharesThePicturesAndLeavesThePointerAlone) {
    RecordingSpin spin;
    // Only the custom pointer setting makes the control show the pictures as its cursor at all.
    spin.setMousePointer(ctlTolv_spin::kCustomPointer);
    const QPixmap first(3, 3);
    spin.SetupMouseIcons(first, first, first);
    // A move with no button held shows the normal picture, so first is on display before the swap.
    spin.MoveTo({7, 5}, Qt::NoButton);
    ASSERT_EQ(spin.pointerPicture().cacheKey(), first.cacheKey());

    QSignalSpy changes(&spin, &ctlTolv_spin::PropertyChanged);
    const QPixmap normal(4, 4), up(5, 5), down(6, 6);
    spin.SetupMouseIcons(normal, up, down);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(spin.MouseIcon().cacheKey(), normal.cacheKey());
    EXPECT_EQ(spin.MouseIconUP().cacheKey(), up.cacheKey());
    EXPECT_EQ(spin.MouseIconDOWN().cacheKey(), down.cacheKey());
    // The shown picture is still first although MouseIcon is now normal, because nothing has moved
    // since the swap.
    EXPECT_EQ(spin.pointerPicture().cacheKey(), first.cacheKey());
    EXPECT_EQ(spin.cursor().pixmap().cacheKey(), first.cacheKey());

    // This move is what picks up the new normal picture, for both the control's record and its
    // QWidget cursor.
    spin.MoveTo({7, 6}, Qt::NoButton);
    EXPECT_EQ(spin.pointerPicture().cacheKey(), normal.cacheKey());
    EXPECT_EQ(spin.cursor().pixmap().cacheKey(), normal.cacheKey());
}

// MousePointer selects a Qt cursor shape. 0 follows the parent's cursor, and 99 with no picture
// set falls back to the arrow.
TEST(Properties, PointerShapesFollowMousePointer) {
    QWidget form;
    form.setCursor(Qt::PointingHandCursor);
    ctlTolv_spin spin(&form);
    EXPECT_EQ(spin.cursor().shape(), Qt::PointingHandCursor);  // 0: the container's
    spin.setMousePointer(2);
    EXPECT_EQ(spin.cursor().shape(), Qt::CrossCursor);
    spin.setMousePointer(11);
    EXPECT_EQ(spin.cursor().shape(), Qt::WaitCursor);
    spin.setMousePointer(99);  // no picture yet: the arrow
    EXPECT_EQ(spin.cursor().shape(), Qt::ArrowCursor);
    spin.setMousePointer(0);
    EXPECT_EQ(spin.cursor().shape(), Qt::PointingHandCursor);
}

// The control is 17 x 21 with a one-pixel frame, and TDThickness 2 is set before the border.
TEST(Properties, BorderTakesAPixelFromEverySideOfTheClientArea) {
    RecordingSpin spin(17, 21);
    spin.setTDThickness(2);
    UseTestColours(spin);
    // The log is cleared after the colours are set, so it holds only what the border change
    // raises, which is a single Resize.
    spin.log.clear();
    spin.setBorderStyle(1);
    EXPECT_EQ(spin.log, std::vector<std::string>{"Resize"});
    const QImage picture = spin.Picture();
    // The 15 x 19 client picture sits inside the frame: its light corner at (1, 1).
    EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    // Picture pixel (8, 5) is client pixel (7, 4), expected in the arrow colour. kArrow is written
    // as 0x00FF0000 but reads back from the grab as 0x0000FF, the same blue.
    EXPECT_EQ(picture.pixel(1 + 7, 1 + 4) & 0xFFFFFF, 0x0000FFu);
    // Client coordinates: the frame's inner pixel is the client's column 0, outside.
    spin.Press({1, 6}, Qt::LeftButton, Qt::LeftButton);
    // Widget pixel (1, 6) is reported as (0, 5), one less on each axis, because event positions
    // are measured from the inside of the frame.
    EXPECT_EQ(spin.log.back(), "MouseDown(1,0,0,5)");
}

// Every write of Enabled raises PropertyChanged exactly once. This holds for a write of the same
// value and for a write hidden by a disabled container. Changing only the container's state raises
// nothing and leaves Enabled() true.
TEST(Properties, EnabledIsReportedAtEverySettingAndOnlyThen) {
    struct Case {
        bool containerEnabled;
        bool before;
        bool value;
    };
    const Case cases[] = {
        {true, true, true},    // the same value
        {true, true, false},   // a change
        {false, true, false},  // a change that a disabled container hides
        {false, false, false},
    };
    for (const Case& c : cases) {
        QWidget container;
        container.setEnabled(c.containerEnabled);
        ctlTolv_spin spin(&container);
        spin.setEnabled(c.before);
        QSignalSpy changes(&spin, &ctlTolv_spin::PropertyChanged);
        ASSERT_TRUE(spin.setProperty("Enabled", c.value));
        EXPECT_EQ(changes.count(), 1) << c.containerEnabled << c.before << c.value;
        // Enabled() returns the value just written, whatever state the container is in.
        EXPECT_EQ(spin.Enabled(), c.value);
    }
    QWidget container;
    ctlTolv_spin spin(&container);
    QSignalSpy changes(&spin, &ctlTolv_spin::PropertyChanged);
    container.setEnabled(false);  // the control's own setting stays True
    container.setEnabled(true);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(spin.Enabled());
}
