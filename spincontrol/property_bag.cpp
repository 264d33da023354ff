#include "spincontrol/property_bag.h"

#include <QPixmap>
#include <algorithm>

namespace spincontrol {

namespace {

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
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (IsSameValue(value, defaultValue)) {
        if (found != entries_.end()) {
            entries_.erase(found);
        }
        return;
    }
    if (found != entries_.end()) {
        found->second = value;
    } else {
        entries_.emplace_back(name, value);
    }
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    return found != entries_.end() ? found->second : defaultValue;
}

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
