/*
 * Builds the plain-text report of one scripted window run. It prints the window's name, then one
 * aligned line for each box, named label, named panel and other text. Then come the handed-back
 * fields as the main window now shows them, the sounds, the messages and the beep count.
 */
#include "cli/window_report.h"

#include <sstream>

namespace cli {

namespace {

constexpr std::size_t kValueColumn = 32;

// Values start at column 32. For "txt_mph" (7 characters), 2 + 7 = 9, so 23 spaces follow. A name
// of 30 or more characters gets no padding and a single space, so name and value never run
// together.
void Line(std::ostringstream& out, std::string_view name, std::string_view text) {
    out << "  " << name;
    for (std::size_t i = name.size() + 2; i < kValueColumn; ++i) {
        out << ' ';
    }
    out << (name.size() + 2 >= kValueColumn ? " " : "") << text << "\n";
}

}  // namespace

std::string WindowReportText(controls::ScriptedWindow& window, std::string_view windowName,
                             const mainwindow::MainWindowModel& main,
                             const std::vector<controls::FieldResult>& handedBack,
                             const std::vector<std::string>& messages, int beeps) {
    std::ostringstream out;
    const controls::FormModelBase& form = window.Form();
    out << windowName << "\n";
    for (std::size_t i = 0; i < form.FieldCount(); ++i) {
        Line(out, form.FieldNameAt(i), form.BoxAt(i).text);
    }
    for (const auto& [name, label] : form.NamedLabels()) {
        Line(out, name, label->caption);
    }
    for (const auto& [name, panel] : form.NamedPanels()) {
        Line(out, name, panel->caption);
    }
    for (const auto& [name, text] : window.OtherTexts()) {
        Line(out, name, text);
    }
    if (!handedBack.empty()) {
        out << "Handed back to the main window, which shows\n";
        for (const controls::FieldResult& result : handedBack) {
            const auto field = mainwindow::MainWindowModel::FindField(result.field);
            // A field the main window has a box for is shown as that box reads after applying; any
            // other field is shown with the text the window handed back.
            Line(out, result.field, field ? main.Text(*field) : result.text);
        }
    }
    const std::vector<std::string> sounds = window.SoundsPlayed();
    if (!sounds.empty()) {
        out << "Sounds:";
        for (const std::string& sound : sounds) {
            out << " " << sound;
        }
        out << "\n";
    }
    for (const std::string& message : messages) {
        out << "Message: " << message << "\n";
    }
    out << "Beeps: " << beeps << "\n";
    return out.str();
}

}  // namespace cli
