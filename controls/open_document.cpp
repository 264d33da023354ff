/*
 * Opens an address through the Desktop seam and picks a text editor to fall back on. OpenDocument
 * tries the browser first and asks through Feedback before falling back. It then starts whatever
 * TextEditor returns, with the address appended. ChooseTextEditor builds that command from the
 * environment and a fixed list of desktop editors, through the lookups it is given.
 */
#include "controls/open_document.h"

#include <sstream>

namespace controls {

namespace {

constexpr const char* kNoBrowserQuestion =
    "Could not find associated Application for this file type - would you like to open in "
    "notepad instead";
constexpr const char* kNoBrowserTitle = "Application Not Found";
constexpr const char* kNotOpened = "File not Opened";
constexpr const char* kNotOpenedTitle = "URL Failed";

// Text editors of the common desktops, the most widespread first. None of them is a
// terminal program, which a detached start would leave without a window.
constexpr const char* kDesktopTextEditors[] = {"gnome-text-editor", "gedit",  "kate",  "kwrite",
                                               "mousepad",          "xed",    "pluma", "geany",
                                               "featherpad",        "leafpad"};

// Splits on runs of whitespace, with no quoting: "code --wait -n" gives program "code" and
// arguments "--wait" and "-n". A string of blanks only leaves the program empty.
ProgramCommand SplitAtSpaces(const std::string& command) {
    std::istringstream words(command);
    ProgramCommand split;
    words >> split.program;
    for (std::string word; words >> word;) {
        split.arguments.push_back(word);
    }
    return split;
}

}  // namespace

std::string GetFileExtension(std::string_view address) {
    // find gives npos when there is no "#", and substr(0, npos) keeps the whole address.
    const std::string_view beforeAnchor = address.substr(0, address.find('#'));
    const std::size_t lastStop = beforeAnchor.rfind('.');
    if (lastStop == std::string_view::npos) {
        return {};
    }
    return std::string(beforeAnchor.substr(lastStop + 1));
}

bool OpenDocument(const std::string& address, Desktop& desktop, Feedback& feedback) {
    if (desktop.OpenUrl(address)) {
        return true;
    }
    if (feedback.Message(kNoBrowserQuestion, kNoBrowserTitle, FeedbackIcon::Question,
                         FeedbackButtons::YesNo) != FeedbackAnswer::Yes) {
        return false;
    }
    ProgramCommand editor = desktop.TextEditor();
    editor.arguments.push_back(address);
    // An empty program means no editor was found; it goes to the warning below rather than to
    // StartDetached.
    if (!editor.program.empty() && desktop.StartDetached(editor.program, editor.arguments)) {
        return true;
    }
    feedback.Message(kNotOpened, kNotOpenedTitle, FeedbackIcon::Warning, FeedbackButtons::Ok);
    return false;
}

ProgramCommand ChooseTextEditor(const EnvironmentLookup& environment,
                                const ProgramLookup& isInstalled) {
    // VISUAL wins over EDITOR; a variable set to blanks only splits to an empty program and falls
    // through to the next.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        if (const std::optional<std::string> command = environment(variable)) {
            ProgramCommand editor = SplitAtSpaces(*command);
            if (!editor.program.empty()) {
                return editor;
            }
        }
    }
    for (const char* editor : kDesktopTextEditors) {
        if (isInstalled(editor)) {
            return {editor, {}};
        }
    }
    return {};
}

}  // namespace controls
