/*
 * Looks up the print function in the print module and calls it. A failed lookup becomes a failure
 * with the printer error number and the loader's reason; a failed print hands back the failure the
 * function filled in.
 */
#include "controls/widget_printer.h"

#include "controls/print_module.h"
#include "controls/program_module.h"

namespace controls {

std::optional<PrintFailure> PrintWidget(QWidget& widget, const PrintResult& where) {
    std::string error;
    const auto printOnPrinter =
        ModuleFunction<PrintOnPrinterFunction>(kPrintModuleFile, kPrintOnPrinterSymbol, error);
    if (printOnPrinter == nullptr) {
        return PrintFailure{kPrinterErrorNumber, "Printing is not available: " + error};
    }
    PrintFailure failure;
    if (!printOnPrinter(widget, where, failure)) {
        return failure;
    }
    return std::nullopt;
}

}  // namespace controls
