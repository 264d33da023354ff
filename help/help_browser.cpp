/*
 * A text browser that answers qthelp addresses with the help engine's file data and leaves every
 * other address to QTextBrowser.
 */
#include "help/help_browser.h"

#include <QHelpEngineCore>

namespace help {

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setObjectName(QStringLiteral("help_browser"));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp")) {
        return engine_.fileData(name);
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace help
