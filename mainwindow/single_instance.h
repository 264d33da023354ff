#pragma once

// The lock that tells a second copy of the program that one is already running: two
// copies would each write the settings at exit, and the last would win.

#include <QLockFile>
#include <QString>

namespace mainwindow {

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockFile);
    // True for the copy that holds the lock. A lock left by a copy that died is taken over.
    bool isFirst() const { return first_; }

    // The lock file in the user's runtime folder.
    static QString DefaultLockFile();

private:
    QLockFile lock_;
    bool first_ = false;
};

}  // namespace mainwindow
