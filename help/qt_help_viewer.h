#pragma once

// The help over Qt Help: the help file, the collection it is registered in, and the help
// window, set up at the first request; a help file that cannot be opened is reported
// through Feedback, and the program goes on without it.
//
// The collection (and the search index beside it) is written to the given place, normally
// the settings folder; when that cannot be used, a temporary one serves the run, so help
// works from a program folder that cannot be written.

#include <QString>
#include <memory>
#include <string_view>

#include "controls/feedback.h"
#include "help/help_viewer.h"

class QHelpEngine;
class QTemporaryDir;
class QWidget;

namespace help {

class HelpWindow;

class QtHelpViewer final : public HelpViewer {
public:
    // owner is the window the help window first opens centred over.
    QtHelpViewer(controls::Feedback& feedback, QWidget& owner);
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    // The compiled help file and the collection file to register it in. Until this is
    // called, the help file beside the program and a temporary collection are used.
    void SetHelpFile(const QString& helpFile, const QString& collectionFile) override;

    // "&Contents": the contents page, with the contents in view.
    void ShowHelpContents() override;
    // "&Search For Help On...": the keyword index, with an empty keyword box to type in.
    void ShowHelpSearch() override;
    // The page of a window, by the window's object name (the contents page when the window
    // has none).
    void ShowWindowHelp(std::string_view windowName) override;
    // A page of the help file, with an optional "#part".
    void ShowPage(std::string_view page) override;
    // Closes the help window, as the program ends.
    void Close() override;

    // The help window once it has been opened, and the engine behind it; null before.
    HelpWindow* Window() const override { return window_.get(); }
    QHelpEngine* Engine() const override { return engine_.get(); }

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
