// Finding the program's modules and their entry points, and the reason given when one
// cannot be found.

#include <gtest/gtest.h>

#include <string>

#include "controls/print_module.h"
#include "controls/program_module.h"
#include "graph/chart_module.h"
#include "help/help_module.h"

namespace {

using controls::FindModuleEntry;
using controls::ModuleEntry;

// Each pair names a module file and an entry point it must export. FindModuleEntry returns an
// address and an error string; the string is empty on success and is printed when the address is
// null.
TEST(ProgramModule, EveryModuleOfTheProgramOffersItsEntryPoints) {
    const struct {
        const char* module;
        const char* symbol;
    } entries[] = {
        {graph::kChartModuleFile, graph::kNewPowerChartSymbol},
        {help::kHelpModuleFile, help::kNewHelpViewerSymbol},
        {controls::kPrintModuleFile, controls::kRunPrintDialogSymbol},
        {controls::kPrintModuleFile, controls::kPrintOnPrinterSymbol},
    };
    for (const auto& entry : entries) {
        const ModuleEntry found = FindModuleEntry(entry.module, entry.symbol);
        EXPECT_NE(found.address, nullptr) << entry.symbol << ": " << found.error;
        EXPECT_EQ(found.error, "") << entry.symbol;
    }
}

// Each case expects a null function and an error text naming the part that could not be found: the
// module file or the symbol.
TEST(ProgramModule, AMissingModuleOrEntryPointIsNamedInTheReason) {
    const struct {
        const char* module;
        const char* symbol;
        const char* named;
    } cases[] = {
        {"libvantrx_no_such_module.so", graph::kNewPowerChartSymbol, "libvantrx_no_such_module.so"},
        {graph::kChartModuleFile, "vantrx_NoSuchEntry", "vantrx_NoSuchEntry"},
        // An entry point of another module is not one of this module's.
        {graph::kChartModuleFile, help::kNewHelpViewerSymbol, help::kNewHelpViewerSymbol},
    };
    for (const auto& c : cases) {
        std::string error;
        // The function type is given as the template argument, and failure is reported through the
        // error string passed by reference.
        const auto function = controls::ModuleFunction<void (*)()>(c.module, c.symbol, error);
        EXPECT_EQ(function, nullptr) << c.module << " " << c.symbol;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
