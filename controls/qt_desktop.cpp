/*
 * Turns the std::string calls of Desktop into QString calls and back; none of the methods keeps
 * any state between calls.
 */
#include "controls/qt_desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "controls/open_document.h"

namespace controls {

bool QtDesktop::OpenUrl(const std::string& address) {
    // fromUserInput makes a URL of forms such as a bare file path or host name; input it cannot
    // make into one is invalid and opens nothing.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
    return url.isValid() && QDesktopServices::openUrl(url);
}

ProgramCommand QtDesktop::TextEditor() {
    return ChooseTextEditor(
        [](const std::string& name) -> std::optional<std::string> {
            // Checking IsSet first tells an unset variable apart from one set to empty, which
            // ChooseTextEditor then skips as blank.
            if (!qEnvironmentVariableIsSet(name.c_str())) {
                return std::nullopt;
            }
            return qEnvironmentVariable(name.c_str()).toStdString();
        },
        [](const std::string& name) {
            return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
        });
}

bool QtDesktop::StartDetached(const std::string& program,
                              const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(QString::fromStdString(argument));
    }
    return QProcess::startDetached(QString::fromStdString(program), list);
}

}  // namespace controls
