/*
 * Checks saving and loading the spin control's properties through a PropertyBag. WriteProperties
 * stores only values that differ from their defaults, in one fixed order and with fixed value
 * kinds; ReadProperties sets every property, taking the default for a value that is missing, of
 * the wrong kind or out of range, without emitting PropertyChanged or redrawing. Controls are
 * compared by listing each property the class itself declares as name=text, with pictures
 * identified by their cache key.
 */
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>

#include "spin_recorder.h"
#include "spincontrol/property_bag.h"

using spincontrol::ctlTolv_spin;
using spincontrol::PropertyBag;

namespace {

// Every property set away from its default.
void SetAllAway(ctlTolv_spin& spin, const QPixmap& normal, const QPixmap& up,
                const QPixmap& down) {
    // Each of these differs from a fresh control's value, so every property shows up in the saved
    // bag.
    spin.setBackColor(0x00112233);
    spin.setEnabled(false);
    spin.setMouseIcon(normal);
    spin.setMousePointer(99);
    spin.setOLEDropMode(1);
    spin.setSpinOrientation(ctlTolv_spin::Horiz);
    spin.setLightColor(0x00445566);
    spin.setShadeColor(0x00778899);
    spin.setArrowColor(0x00AABBCC);
    spin.setArrowFlashColor(255);
    spin.setMouseIconUP(up);
    spin.setMouseIconDOWN(down);
    spin.setBorderStyle(1);
    spin.setTDThickness(2);
    spin.setDelay(350);
}

// The values of all declared properties, pictures by their shared data.
std::vector<std::string> Values(const ctlTolv_spin& spin) {
    std::vector<std::string> values;
    const QMetaObject* meta = spin.metaObject();
    // Starting at propertyOffset skips the properties inherited from QWidget and its bases.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QVariant value = meta->property(i).read(&spin);
        // A pixmap has no useful string form, so its cache key stands in; equal keys mean the same
        // shared picture.
        const QString text = value.metaType().id() == QMetaType::QPixmap
                                 ? QString::number(value.value<QPixmap>().cacheKey())
                                 : value.toString();
        values.push_back(std::string(meta->property(i).name()) + "=" + text.toStdString());
    }
    return values;
}

}  // namespace

TEST(Persistence, ADefaultControlStoresNothing) {
    ctlTolv_spin spin;
    PropertyBag bag;
    spin.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
}

TEST(Persistence, AllValuesRoundTripInTheirOrder) {
    const QPixmap normal(4, 4), up(5, 5), down(6, 6);
    ctlTolv_spin saved;
    SetAllAway(saved, normal, up, down);
    PropertyBag bag;
    saved.WriteProperties(bag);
    // The names come out in the store order, not sorted.
    EXPECT_EQ(bag.names(),
              QStringList({"BackColor", "Enabled", "MouseIcon", "MousePointer", "OLEDropMode",
                           "SpinOrientation", "LightColor", "ShadeColor", "ArrowColor",
                           "ArrowFlashColor", "MouseIconUP", "MouseIconDOWN", "BorderStyle",
                           "TDThickness", "Delay"}));
    // 32-bit colours and orientation, 16-bit integers, a Boolean.
    EXPECT_EQ(bag.ReadProperty("BackColor", {}).metaType(), QMetaType::fromType<quint32>());
    // Orientation is stored as a signed 32-bit integer, unlike the unsigned colours.
    EXPECT_EQ(bag.ReadProperty("SpinOrientation", {}).metaType(), QMetaType::fromType<qint32>());
    EXPECT_EQ(bag.ReadProperty("Delay", {}).metaType(), QMetaType::fromType<qint16>());
    EXPECT_EQ(bag.ReadProperty("Enabled", {}).metaType(), QMetaType::fromType<bool>());

    ctlTolv_spin loaded;
    QSignalSpy changes(&loaded, &ctlTolv_spin::PropertyChanged);
    loaded.ReadProperties(bag);
    EXPECT_EQ(Values(loaded), Values(saved));
    // Loading sets the values without emitting a single PropertyChanged.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(loaded.MouseIcon().cacheKey(), normal.cacheKey());
}

TEST(Persistence, OnlyValuesAwayFromTheirDefaultsAreStored) {
    ctlTolv_spin spin;
    spin.setDelay(350);
    spin.setTDThickness(2);
    spin.setArrowFlashColor(255);
    spin.setMousePointer(99);
    spin.setBackColor(0x8000000F);  // set, but to its default
    PropertyBag bag;
    spin.WriteProperties(bag);
    EXPECT_EQ(bag.names(),
              QStringList({"MousePointer", "ArrowFlashColor", "TDThickness", "Delay"}));
}

TEST(Persistence, MissingValuesLoadTheirDefaults) {
    const QPixmap normal(4, 4), up(5, 5), down(6, 6);
    ctlTolv_spin spin;
    SetAllAway(spin, normal, up, down);
    PropertyBag bag;
    // Only Delay is stored, so every other property is put back to its default even though
    // SetAllAway had changed it; loading does not keep values the bag lacks.
    bag.insert("Delay", QVariant::fromValue<qint16>(50));
    spin.ReadProperties(bag);

    const ctlTolv_spin fresh;
    std::vector<std::string> expected = Values(fresh);
    for (std::string& value : expected) {
        // rfind at position 0 is a starts-with test.
        if (value.rfind("Delay=", 0) == 0) value = "Delay=50";
    }
    EXPECT_EQ(Values(spin), expected);
    EXPECT_TRUE(spin.MouseIcon().isNull());
}

TEST(Persistence, StoredValuesOfTheWrongKindOrRangeLoadTheirDefaults) {
    PropertyBag bag;
    bag.insert("BackColor", QStringLiteral("red"));
    bag.insert("Enabled", QPixmap(2, 2));
    // Each of these is of the wrong kind or beyond its property's range, and each loads as the
    // default checked below, for example 70000 for TDThickness gives 1 and text for Delay gives
    // 200.
    bag.insert("MousePointer", 50);
    bag.insert("OLEDropMode", 7);
    bag.insert("SpinOrientation", 9);
    bag.insert("BorderStyle", 2);
    bag.insert("TDThickness", 70000);
    bag.insert("Delay", QStringLiteral("soon"));
    bag.insert("MouseIcon", QStringLiteral("not a picture"));
    bag.insert("ArrowColor", -2147483633);  // a signed 32-bit store of &H8000000F
    RecordingSpin spin;
    spin.ReadProperties(bag);
    EXPECT_EQ(spin.BackColor(), 0x8000000Fu);
    EXPECT_TRUE(spin.Enabled());
    EXPECT_EQ(spin.MousePointer(), 0);
    EXPECT_EQ(spin.OLEDropMode(), 0);
    EXPECT_EQ(spin.SpinOrientation(), ctlTolv_spin::Vert);
    EXPECT_EQ(spin.BorderStyle(), 0);
    EXPECT_EQ(spin.TDThickness(), 1);
    EXPECT_EQ(spin.Delay(), 200);
    EXPECT_TRUE(spin.MouseIcon().isNull());
    // The signed store is read back by its bit pattern, so it is kept as the unsigned value.
    EXPECT_EQ(spin.ArrowColor(), 0x8000000Fu);
    // Bad stored values are taken without a beep.
    EXPECT_EQ(spin.beeps, 0);
}

TEST(Persistence, LoadingDoesNotRedraw) {
    RecordingSpin spin;
    UseTestColours(spin);
    const QImage before = spin.Picture();
    PropertyBag bag;
    bag.insert("BackColor", QVariant::fromValue<quint32>(0x00000000));
    spin.ReadProperties(bag);
    // The loaded black background is not drawn yet; the picture only changes at the next redraw.
    EXPECT_EQ(spin.Picture(), before);
    spin.resize(16, 19);
    // The resize redraws, so the background pixel between the arrows now shows the loaded colour.
    EXPECT_EQ(QColor(spin.Picture().pixel(7, 9)), QColor(Qt::black));
}
