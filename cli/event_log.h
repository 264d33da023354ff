#pragma once

// What the windows of a vantrx-calc run showed: the texts of their message boxes and how
// often they beeped, taken from a window model's events after each operation. A question
// is answered as Escape answers its box, so a run never agrees to anything.

#include <iosfwd>
#include <string>
#include <vector>

#include "controls/form_model.h"

namespace cli {

class EventLog {
public:
    explicit EventLog(std::ostream& err) : err_(err) {}

    // How a message shown again is kept: once (every press of the main window's Calculate
    // repeats its validation message), or each time it is shown.
    enum class Repeats { Once, EachTime };
    // FileFailures: each message is a file's failure; it also goes to standard error, and
    // the exit status tells it.
    enum class Report { None, FileFailures };

    void Take(controls::FormModelBase& form, Repeats repeats, Report report = Report::None);

    const std::vector<std::string>& Messages() const { return messages_; }
    int Beeps() const { return beeps_; }
    bool hasFileFailed() const { return fileFailed_; }

private:
    std::ostream& err_;
    std::vector<std::string> messages_;
    int beeps_ = 0;
    bool fileFailed_ = false;
};

}  // namespace cli
