/*
 * Indexes a window's named objects by name once, at construction, for Find to look up.
 */
#include "controls/named_children.h"

namespace controls {

NamedChildren::NamedChildren(const QObject& root) : root_(root) {
    Gather(root);
}

void NamedChildren::Gather(const QObject& parent) {
    const QObjectList& children = parent.children();
    for (QObject* child : children) {
        const QString name = child->objectName();
        if (!name.isEmpty()) {
            index_[name].append(child);
        }
    }
    // Appending every child before recursing puts each level's names ahead of its descendants' in
    // every list.
    for (const QObject* child : children) {
        Gather(*child);
    }
}

}  // namespace controls
