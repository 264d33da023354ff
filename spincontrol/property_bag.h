#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <utility>
#include <vector>

#include "spincontrol/ole_colour.h"
#include "spincontrol/tolvspin_export.h"

namespace spincontrol {

// The container's store of a control's named values. A value equal to its default is not
// stored, and a missing value reads as its default, so a bag holds only what differs.
// Names keep the order of their first writing.
class TOLVSPIN_EXPORT PropertyBag {
public:
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;

    // Typed writes for saving a control: colours as unsigned 32-bit values, 16-bit integers
    // as such, and an empty picture as no value.
    void WriteShort(const QString& name, std::int16_t value, std::int16_t defaultValue);
    void WriteColour(const QString& name, OleColour value, OleColour defaultValue);
    // A picture's default is always the empty picture.
    void WritePicture(const QString& name, const QPixmap& picture);

    // Typed reads for loading a control. A bag may hold anything: a value of the wrong kind
    // or out of range reads as the fallback.
    std::int16_t ReadShort(const QString& name, std::int16_t fallback) const;
    OleColour ReadColour(const QString& name, OleColour fallback) const;
    bool ReadBool(const QString& name, bool fallback) const;
    QString ReadText(const QString& name, const QString& fallback) const;
    // No picture, or anything that is not one, reads as the empty picture.
    QPixmap ReadPicture(const QString& name) const;

    bool contains(const QString& name) const;
    QStringList names() const;
    bool isEmpty() const { return entries_.empty(); }

    // Puts a value in as it stands, the way a stored form brings it back.
    void insert(const QString& name, const QVariant& value);

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace spincontrol
