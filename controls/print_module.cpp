// The entry points of the print module: the printer dialog and printing a widget.

#include "controls/print_module.h"

#include "controls/qt_printing.h"

extern "C" __attribute__((visibility("default"))) void vantrx_RunPrintDialog(
    const controls::PrintRequest& request, QWidget* parent, controls::PrintResult& chosen) {
    chosen = controls::RunPrintDialog(request, parent);
}

extern "C" __attribute__((visibility("default"))) bool vantrx_PrintOnPrinter(
    QWidget& widget, const controls::PrintResult& where, controls::PrintFailure& failure) {
    if (std::optional<controls::PrintFailure> failed = controls::PrintOnPrinter(widget, where)) {
        failure = std::move(*failed);
        return false;
    }
    return true;
}
