#pragma once

// The program's help: the help file, the collection it is registered in, and the help
// window. Nothing of Qt Help is loaded until the user first asks for help; a help file
// that cannot be opened is reported through Feedback, and the program goes on without it.
//
// The collection (and the search index beside it) is written to the given place, normally
// the settings folder; when that cannot be used, a temporary one serves the run, so help
// works from a program folder that cannot be written.

#include <QString>
#include <memory>
#include <string_view>

#include "controls/feedback.h"

class QHelpEngine;
class QTemporaryDir;
class QWidget;

namespace help {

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
    HelpWindow* Window() const { return window_.get(); }
    QHelpEngine* Engine() const { return engine_.get(); }

private:
    // Sets up the engine and the window at the first use; false after a reported failure.
    bool Open();
    // The engine on that collection with the help file registered afresh, or the reason
    // it cannot be.
    std::unique_ptr<QHelpEngine> Register(const QString& collectionFile, QString& error) const;
    void ShowWindow();
    void Report(const QString& description);

    controls::Feedback& feedback_;
    QWidget& owner_;
    QString helpFile_;
    QString collectionFile_;
    std::unique_ptr<QTemporaryDir> temporaryFolder_;
    std::unique_ptr<QHelpEngine> engine_;
    // Destroyed before the engine whose widgets it shows.
    std::unique_ptr<HelpWindow> window_;
};

}  // namespace help
