#pragma once

// Printing lives in a module of its own, loaded at the first print (see program_module.h),
// so that QtPrintSupport is not loaded at every start.

#include "controls/file_dialogs.h"

class QWidget;

namespace controls {

struct PrintFailure;

inline constexpr const char* kPrintModuleFile = "libvantrx_print.so";
inline constexpr const char* kRunPrintDialogSymbol = "vantrx_RunPrintDialog";
inline constexpr const char* kPrintOnPrinterSymbol = "vantrx_PrintOnPrinter";

// The printer dialog over parent (may be null); the user's choice goes into chosen.
using RunPrintDialogFunction = void (*)(const PrintRequest& request, QWidget* parent,
                                        PrintResult& chosen);
// Prints the widget where chosen; false, with failure filled in, when it could not.
using PrintOnPrinterFunction = bool (*)(QWidget& widget, const PrintResult& where,
                                        PrintFailure& failure);

}  // namespace controls
