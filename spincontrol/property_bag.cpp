/*
 * Keeps a control's named values as an ordered list of name and value pairs, searched linearly by
 * name. WriteProperty compares each value with its default through IsSameValue: a value equal to
 * its default removes the entry, anything else updates or appends it. Reads return the default
 * when a name is absent. The typed readers convert and range-check, falling back on failure.
 * insert stores a value without that comparison.
 */
#include "spincontrol/property_bag.h"

#include <QPixmap>
#include <algorithm>
#include <limits>

namespace spincontrol {

namespace {

// With no valid default, values are compared as pictures. Any value that does not convert to a
// non-null pixmap then counts as equal and is not stored.
bool IsSameValue(const QVariant& value, const QVariant& defaultValue) {
    // A picture equals its default only when both are empty.
    if (value.metaType().id() == QMetaType::QPixmap || !defaultValue.isValid()) {
        const bool valueIsNone = !value.isValid() || value.value<QPixmap>().isNull();
        const bool defaultIsNone =
            !defaultValue.isValid() || defaultValue.value<QPixmap>().isNull();
        return valueIsNone && defaultIsNone;
    }
    return value == defaultValue;
}

}  // namespace

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
    // Each name occurs at most once: every write updates a found entry in place.
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    // Writing the default erases the entry, so the bag shrinks back to what differs.
    if (IsSameValue(value, defaultValue)) {
        if (found != entries_.end()) {
            entries_.erase(found);
        }
        return;
    }
    if (found != entries_.end()) {
        found->second = value;
    } else {
        // New names go to the end; a name erased and written again moves to the end.
        entries_.emplace_back(name, value);
    }
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    return found != entries_.end() ? found->second : defaultValue;
}

void PropertyBag::WriteShort(const QString& name, std::int16_t value, std::int16_t defaultValue) {
    // Both are stored as qint16, so the saved kind is a 16-bit integer whatever the caller passed.
    WriteProperty(name, QVariant::fromValue<qint16>(value),
                  QVariant::fromValue<qint16>(defaultValue));
}

void PropertyBag::WriteColour(const QString& name, OleColour value, OleColour defaultValue) {
    WriteProperty(name, QVariant::fromValue<quint32>(value),
                  QVariant::fromValue<quint32>(defaultValue));
}

void PropertyBag::WritePicture(const QString& name, const QPixmap& picture) {
    // An empty picture becomes an invalid variant, which IsSameValue treats as the default and so
    // never stores.
    WriteProperty(name, picture.isNull() ? QVariant() : QVariant::fromValue(picture), QVariant());
}

std::int16_t PropertyBag::ReadShort(const QString& name, std::int16_t fallback) const {
    bool ok = false;
    // Anything convertible to an integer is accepted, text included. An absent name converts the
    // fallback itself, and 40000 is out of range and reads as the fallback.
    const qlonglong value = ReadProperty(name, fallback).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return fallback;
    }
    return static_cast<std::int16_t>(value);
}

OleColour PropertyBag::ReadColour(const QString& name, OleColour fallback) const {
    bool ok = false;
    const qlonglong value =
        ReadProperty(name, QVariant::fromValue<quint32>(fallback)).toLongLong(&ok);
    // Signed 32-bit values are accepted too. A button face stored as -2147483633 casts back to
    // 0x8000000F.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return fallback;
    }
    return static_cast<OleColour>(value);
}

bool PropertyBag::ReadBool(const QString& name, bool fallback) const {
    const QVariant value = ReadProperty(name, fallback);
    // A value that cannot become a bool reads as the fallback rather than false.
    return value.canConvert<bool>() ? value.toBool() : fallback;
}

QString PropertyBag::ReadText(const QString& name, const QString& fallback) const {
    const QVariant value = ReadProperty(name, fallback);
    return value.canConvert<QString>() ? value.toString() : fallback;
}

QPixmap PropertyBag::ReadPicture(const QString& name) const {
    const QVariant value = ReadProperty(name, QVariant());
    return value.canConvert<QPixmap>() ? value.value<QPixmap>() : QPixmap();
}

// Reports presence only: a value written at its default is absent.
bool PropertyBag::contains(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

QStringList PropertyBag::names() const {
    QStringList result;
    for (const auto& entry : entries_) {
        result << entry.first;
    }
    return result;
}

// Unlike WriteProperty, this keeps a value even if it equals some default.
void PropertyBag::insert(const QString& name, const QVariant& value) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (found != entries_.end()) {
        found->second = value;
    } else {
        entries_.emplace_back(name, value);
    }
}

}  // namespace spincontrol
