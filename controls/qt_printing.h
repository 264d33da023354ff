#pragma once

// The printer dialog and printing with QtPrintSupport, as the print module offers them.

#include <optional>

#include "controls/file_dialogs.h"
#include "controls/widget_printer.h"

class QWidget;

namespace controls {

// QPrintDialog over parent: which printer or file, how many copies, which paper.
PrintResult RunPrintDialog(const PrintRequest& request, QWidget* parent);

// See PrintWidget: the same, on a QPrinter.
std::optional<PrintFailure> PrintOnPrinter(QWidget& widget, const PrintResult& where);

}  // namespace controls
