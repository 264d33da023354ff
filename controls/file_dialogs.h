#pragma once

// The seam through which windows ask the user for a file to open or save. The program
// answers with Qt's file dialogs; tests install a recording fake with scripted answers.

#include <string>

namespace controls {

enum class FileMustExist { No, Yes };
enum class ConfirmReplace { No, Yes };

struct FileDialogRequest {
    std::string title;             // "Open File", "Save File", "Open Turbo File"
    std::string filter;            // description, a vertical bar, a pattern: "(*.wnd)|*.wnd"
    std::string defaultExtension;  // added when the user types a name without one: "wnd"
    std::string initialFile;       // the caller's current file path
    FileMustExist mustExist = FileMustExist::No;
    ConfirmReplace confirmReplace = ConfirmReplace::No;
};

enum class FileDialogOutcome { Chosen, Cancelled, Failed };

struct FileDialogResult {
    FileDialogOutcome outcome = FileDialogOutcome::Cancelled;
    std::string path;   // the chosen file with its full path
    std::string error;  // the description of a failure
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileDialogResult Open(const FileDialogRequest& request) = 0;
    virtual FileDialogResult Save(const FileDialogRequest& request) = 0;
};

}  // namespace controls
