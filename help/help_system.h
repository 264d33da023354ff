#pragma once

// The program's help: the help file, the collection it is registered in, and the help
// window. Nothing of Qt Help is loaded until the user first asks for help: the help
// module (help_module.h) is loaded then. A help file that cannot be opened, or a module
// that cannot be loaded, is reported through Feedback, and the program goes on without it.
//
// The collection (and the search index beside it) is written to the given place, normally
// the settings folder; when that cannot be used, a temporary one serves the run, so help
// works from a program folder that cannot be written.

#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "controls/feedback.h"

class QHelpEngine;
class QWidget;

namespace help {

class HelpViewer;
class HelpWindow;

class HelpSystem {
public:
    // owner is the window the help window first opens centred over.
    HelpSystem(controls::Feedback& feedback, QWidget& owner);
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    // The compiled help file and the collection file to register it in. Until this is
    // called, the help file beside the program and a temporary collection are used.
    void SetHelpFile(const QString& helpFile, const QString& collectionFile);

    // "&Contents": the contents page, with the contents in view.
    void ShowHelpContents();
    // "&Search For Help On...": the keyword index, with an empty keyword box to type in.
    void ShowHelpSearch();
    // The page of a window, by the window's object name (the contents page when the window
    // has none).
    void ShowWindowHelp(std::string_view windowName);
    // A page of the help file, with an optional "#part".
    void ShowPage(std::string_view page);
    // Closes the help window, as the program ends.
    void Close();

    // The help window once it has been opened, and the engine behind it; null before.
    HelpWindow* Window() const;
    QHelpEngine* Engine() const;

private:
    // The help from the module, loaded at the first request; null after a reported failure.
    HelpViewer* Viewer();

    controls::Feedback& feedback_;
    QWidget& owner_;
    // The help file and collection given before the module was loaded.
    std::optional<std::pair<QString, QString>> files_;
    std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace help
