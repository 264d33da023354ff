// The entry point of the help module: the help window over Qt Help, made on request.

#include "help/help_module.h"

#include "help/qt_help_viewer.h"

extern "C" __attribute__((visibility("default"))) help::HelpViewer* vantrx_NewHelpViewer(
    controls::Feedback& feedback, QWidget& owner) {
    return new help::QtHelpViewer(feedback, owner);
}
