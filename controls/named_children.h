#pragma once

// The named objects under a window, gathered in one walk, for code that looks up many of a
// window's controls by name: QObject::findChild walks the whole tree at every call, and a
// window of a few hundred controls bound by name pays that walk a few hundred times.
// Find returns what findChild would: the first object of the name and type in the same
// order (each level's children before their own children). An object made after the walk
// is found by findChild; one destroyed since is skipped.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace controls {

class NamedChildren {
public:
    explicit NamedChildren(const QObject& root);

    template <class T>
    T* Find(const QString& name) const {
        const auto held = index_.constFind(name);
        if (held != index_.cend()) {
            for (const QPointer<QObject>& object : *held) {
                if (auto* found = qobject_cast<T*>(object.data())) {
                    return found;
                }
            }
        }
        return root_.findChild<T*>(name);
    }

private:
    void Gather(const QObject& parent);

    const QObject& root_;
    QHash<QString, QList<QPointer<QObject>>> index_;
};

}  // namespace controls
