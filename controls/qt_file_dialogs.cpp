/*
 * Shows the desktop's open, save and printer dialogs over a parent window and turns each answer
 * into a result. Open and Save share Run, which builds one QFileDialog from the request's title,
 * filter, default extension and existence and overwrite settings. Run returns either a cancelled
 * result or the chosen file as an absolute path. Print shows no dialog itself: it looks up the
 * dialog function in the print module at each call and returns a failed result carrying the
 * lookup's error when the function is not found.
 */
#include "controls/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "controls/print_module.h"
#include "controls/program_module.h"

namespace controls {

namespace {

// "(*.wnd)|*.wnd" becomes Qt's "(*.wnd) (*.wnd)": the description, then the pattern in
// brackets, which is where Qt looks for it.
QString QtFilter(const std::string& filter) {
    // Only the first two pieces are used, so "Text (*.txt)|*.txt|All|*.*" becomes just "Text
    // (*.txt) (*.txt)".
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // A filter with no bar goes to Qt as it stands.
    if (parts.size() < 2) {
        return QString::fromStdString(filter);
    }
    return parts.at(0) + QStringLiteral(" (") + parts.at(1) + QLatin1Char(')');
}

}  // namespace

FileDialogResult QtFileDialogs::Open(const FileDialogRequest& request) {
    return Run(request, false);
}

FileDialogResult QtFileDialogs::Save(const FileDialogRequest& request) {
    return Run(request, true);
}

FileDialogResult QtFileDialogs::Run(const FileDialogRequest& request, bool saving) {
    QFileDialog dialog(parent_, QString::fromStdString(request.title));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist == FileMustExist::Yes ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     request.confirmReplace == ConfirmReplace::No);
    if (!request.initialFile.empty()) {
        dialog.selectFile(QString::fromStdString(request.initialFile));
    }
    // An accepted dialog with no selected file also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {FileDialogOutcome::Cancelled, {}, {}};
    }
    return {FileDialogOutcome::Chosen,
            QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath().toStdString(),
            {}};
}

PrintResult QtFileDialogs::Print(const PrintRequest& request) {
    std::string error;
    const auto runDialog =
        ModuleFunction<RunPrintDialogFunction>(kPrintModuleFile, kRunPrintDialogSymbol, error);
    // Without the module's function no dialog appears, and the lookup's own error text ends the
    // message.
    if (runDialog == nullptr) {
        PrintResult failed;
        failed.outcome = FileDialogOutcome::Failed;
        failed.error = "The printer dialog cannot be shown: " + error;
        return failed;
    }
    PrintResult chosen;
    runDialog(request, parent_, chosen);
    return chosen;
}

}  // namespace controls
