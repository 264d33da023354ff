#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "spincontrol/tolvspin_export.h"

namespace spincontrol {

// The container's store of a control's named values. A value equal to its default is not
// stored, and a missing value reads as its default, so a bag holds only what differs.
// Names keep the order of their first writing.
class TOLVSPIN_EXPORT PropertyBag {
public:
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;

    bool contains(const QString& name) const;
    QStringList names() const;
    bool isEmpty() const { return entries_.empty(); }

    // Puts a value in as it stands, the way a stored form brings it back.
    void insert(const QString& name, const QVariant& value);

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace spincontrol
