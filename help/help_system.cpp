/*
 * Defers loading the help module until help is first asked for. Viewer() looks up the module's
 * factory, makes the viewer once, and hands it any help file given earlier. Until then,
 * SetHelpFile only stores its files, and Close, Window and Engine do nothing or return null.
 */
#include "help/help_system.h"

#include <string>

#include "controls/program_module.h"
#include "controls/view_event.h"
#include "help/help_module.h"
#include "help/help_viewer.h"

namespace help {

HelpSystem::HelpSystem(controls::Feedback& feedback, QWidget& owner)
    : feedback_(feedback), owner_(owner) {}

HelpSystem::~HelpSystem() = default;

void HelpSystem::SetHelpFile(const QString& helpFile, const QString& collectionFile) {
    // Once the viewer exists, it takes the files directly; before that, only the latest pair is
    // kept, because emplace replaces any earlier one.
    if (viewer_) {
        viewer_->SetHelpFile(helpFile, collectionFile);
    } else {
        files_.emplace(helpFile, collectionFile);
    }
}

void HelpSystem::ShowHelpContents() {
    if (HelpViewer* viewer = Viewer()) {
        viewer->ShowHelpContents();
    }
}

void HelpSystem::ShowHelpSearch() {
    if (HelpViewer* viewer = Viewer()) {
        viewer->ShowHelpSearch();
    }
}

void HelpSystem::ShowWindowHelp(std::string_view windowName) {
    if (HelpViewer* viewer = Viewer()) {
        viewer->ShowWindowHelp(windowName);
    }
}

void HelpSystem::ShowPage(std::string_view page) {
    if (HelpViewer* viewer = Viewer()) {
        viewer->ShowPage(page);
    }
}

// Closing never loads the module, so it does nothing when help was never asked for.
void HelpSystem::Close() {
    if (viewer_) {
        viewer_->Close();
    }
}

HelpWindow* HelpSystem::Window() const {
    return viewer_ ? viewer_->Window() : nullptr;
}

QHelpEngine* HelpSystem::Engine() const {
    return viewer_ ? viewer_->Engine() : nullptr;
}

HelpViewer* HelpSystem::Viewer() {
    if (viewer_) {
        return viewer_.get();
    }
    std::string error;
    const auto newViewer = controls::ModuleFunction<NewHelpViewerFunction>(
        kHelpModuleFile, kNewHelpViewerSymbol, error);
    if (newViewer == nullptr) {
        // Each request is answered, as for a help file that cannot be opened.
        feedback_.Message("The help cannot be opened: " + error, controls::kProgramTitle,
                          controls::FeedbackIcon::None, controls::FeedbackButtons::Ok);
        // viewer_ stays empty, so the next request tries the module again.
        return nullptr;
    }
    viewer_.reset(newViewer(feedback_, owner_));
    // files_ is kept after it is handed on; later SetHelpFile calls go straight to the viewer.
    if (files_) {
        viewer_->SetHelpFile(files_->first, files_->second);
    }
    return viewer_.get();
}

}  // namespace help
