#pragma once

// Printing a window as it looks on the screen, onto the printer or the PDF file the
// printer dialog chose. The widgets' own drawing is replayed onto the page, so their text
// stays text in a PDF. The printing is done by the print module (print_module.h), loaded
// at the first print; when it cannot be loaded, the print fails with the reason.

#include <optional>
#include <string>

#include "controls/file_dialogs.h"

class QWidget;

namespace controls {

// The number a printer failure is reported with.
inline constexpr int kPrinterErrorNumber = 482;

struct PrintFailure {
    int number = kPrinterErrorNumber;
    std::string description;
};

// Prints the widget and its children, scaled to fit the printable area of the page, once
// per copy, each copy on a page of its own, in one document. None when it printed.
std::optional<PrintFailure> PrintWidget(QWidget& widget, const PrintResult& where);

}  // namespace controls
