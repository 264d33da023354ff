#include "controls/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace controls {

namespace {

// "(*.wnd)|*.wnd" becomes Qt's "(*.wnd) (*.wnd)": the description, then the pattern in
// brackets, which is where Qt looks for it.
QString QtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {FileDialogOutcome::Cancelled, {}, {}};
    }
    return {FileDialogOutcome::Chosen,
            QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath().toStdString(),
            {}};
}

PrintResult QtFileDialogs::Print(const PrintRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QString::fromStdString(request.title));
    // The whole window is printed: there is no selection, page range or current page to
    // choose. Printing to a file stays, since many desktops have no other printer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    PrintResult chosen;
    chosen.outcome = FileDialogOutcome::Chosen;
    chosen.copies = printer.copyCount();
    chosen.printerName = printer.printerName().toStdString();
    chosen.outputFile = printer.outputFileName().toStdString();
    const QPageLayout layout = printer.pageLayout();
    chosen.orientation = layout.orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                        : PageOrientation::Portrait;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    chosen.paperWidthMm = paper.width();
    chosen.paperHeightMm = paper.height();
    return chosen;
}

}  // namespace controls
