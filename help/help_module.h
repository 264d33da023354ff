#pragma once

// The help window and Qt Help live in a module of their own, loaded at the first request
// for help (see controls/program_module.h), so that QtHelp and the QtSql it pulls in are
// not loaded at every start.

class QWidget;

namespace controls {
class Feedback;
}

namespace help {

class HelpViewer;

inline constexpr const char* kHelpModuleFile = "libvantrx_help.so";
inline constexpr const char* kNewHelpViewerSymbol = "vantrx_NewHelpViewer";

// Makes the help over the help file beside the program; the caller owns it. Failures are
// reported through feedback; owner is the window the help window first opens centred over.
using NewHelpViewerFunction = HelpViewer* (*)(controls::Feedback& feedback, QWidget& owner);

}  // namespace help
