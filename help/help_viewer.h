#pragma once

// The help as the help module offers it (see help_module.h): the help file registered in
// its collection and shown in the help window, what HelpSystem hands on once the module is
// loaded.

#include <string_view>

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QHelpEngine;
class QString;
QT_END_NAMESPACE

namespace help {

class HelpWindow;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // As HelpSystem's functions of the same names.
    virtual void SetHelpFile(const QString& helpFile, const QString& collectionFile) = 0;
    virtual void ShowHelpContents() = 0;
    virtual void ShowHelpSearch() = 0;
    virtual void ShowWindowHelp(std::string_view windowName) = 0;
    virtual void ShowPage(std::string_view page) = 0;
    virtual void Close() = 0;
    virtual HelpWindow* Window() const = 0;
    virtual QHelpEngine* Engine() const = 0;
};

}  // namespace help
