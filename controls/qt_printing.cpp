#include "controls/qt_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace controls {

namespace {

void SetUpPrinter(QPrinter& printer, const PrintResult& where) {
    if (!where.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(where.outputFile));
    } else {
        printer.setPrinterName(QString::fromStdString(where.printerName));
    }
    if (where.paperWidthMm > 0.0 && where.paperHeightMm > 0.0) {
        printer.setPageSize(
            QPageSize(QSizeF(where.paperWidthMm, where.paperHeightMm), QPageSize::Millimeter));
    }
    printer.setPageOrientation(where.orientation == PageOrientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    // Each copy is printed as a page of its own, so the printer itself makes one.
    printer.setCopyCount(1);
}

// The widget's drawing as recorded commands. Drawn onto a printer directly, a widget
// becomes one picture of pixels; replayed from a recording, its text stays text.
QPicture RecordDrawing(QWidget& widget) {
    QPicture drawing;
    QPainter recorder(&drawing);
    widget.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    return drawing;
}

void DrawScaledToPage(QPainter& painter, const QPicture& drawing, const QSize& shown,
                      const QSizeF& printable) {
    if (shown.isEmpty()) {
        return;
    }
    const qreal scale =
        std::min(printable.width() / shown.width(), printable.height() / shown.height());
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, drawing);
    painter.restore();
}

}  // namespace

std::optional<PrintFailure> PrintOnPrinter(QWidget& widget, const PrintResult& where) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, where);
    const QString target = where.outputFile.empty() ? QString::fromStdString(where.printerName)
                                                    : QString::fromStdString(where.outputFile);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintFailure{kPrinterErrorNumber,
                            "The printer could not start the document on " + target.toStdString()};
    }
    const QPicture drawing = RecordDrawing(widget);
    // A recording replays at the printer's resolution on its own: the page is measured in
    // the recording's units.
    const QSizeF printerPixels = printer.pageRect(QPrinter::DevicePixel).size();
    const QSizeF printable(printerPixels.width() * drawing.logicalDpiX() / printer.logicalDpiX(),
                           printerPixels.height() * drawing.logicalDpiY() / printer.logicalDpiY());
    const int copies = std::max(1, where.copies);
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !printer.newPage()) {
            painter.end();
            return PrintFailure{kPrinterErrorNumber, "The printer could not start a new page on " +
                                                         target.toStdString()};
        }
        DrawScaledToPage(painter, drawing, widget.size(), printable);
    }
    if (!painter.end()) {
        return PrintFailure{kPrinterErrorNumber,
                            "The printer could not finish the document on " + target.toStdString()};
    }
    return std::nullopt;
}

PrintResult RunPrintDialog(const PrintRequest& request, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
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
