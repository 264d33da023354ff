#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/file_dialogs.h"

namespace controls {

// File dialogs with QFileDialog and the printer dialog with QPrintDialog, over the window
// given as parent.
class QtFileDialogs : public FileDialogs {
public:
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    FileDialogResult Open(const FileDialogRequest& request) override;
    FileDialogResult Save(const FileDialogRequest& request) override;
    PrintResult Print(const PrintRequest& request) override;

private:
    FileDialogResult Run(const FileDialogRequest& request, bool saving);
    QPointer<QWidget> parent_;
};

}  // namespace controls
