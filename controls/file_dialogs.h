#pragma once

// The seam through which windows ask the user for a file to open or save, or for a printer.
// The program answers with Qt's file and printer dialogs; tests install a recording fake
// with scripted answers.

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

struct PrintRequest {
    std::string title;  // "Print Form"
};

enum class PageOrientation { Portrait, Landscape };

// Where and how to print, as the user chose it: a file (a PDF) when outputFile is set,
// otherwise the named printer.
struct PrintResult {
    FileDialogOutcome outcome = FileDialogOutcome::Cancelled;
    int copies = 1;
    std::string printerName;
    std::string outputFile;
    PageOrientation orientation = PageOrientation::Portrait;
    // The paper in millimetres; 0 leaves the printer's own.
    double paperWidthMm = 0.0;
    double paperHeightMm = 0.0;
    std::string error;  // the description of a failure
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileDialogResult Open(const FileDialogRequest& request) = 0;
    virtual FileDialogResult Save(const FileDialogRequest& request) = 0;
    // The printer dialog: which printer or file, how many copies. Printing to a file is
    // always offered, since many desktops have no other printer.
    virtual PrintResult Print(const PrintRequest& request) = 0;
};

}  // namespace controls
