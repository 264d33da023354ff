#pragma once

// The seam through which windows beep and ask the user things. The program answers with
// Qt's beep and message boxes; tests install a recording fake, so no test waits for a
// human.

#include <string>

namespace controls {

enum class FeedbackIcon { None, Information, Question, Warning, Critical };

enum class FeedbackButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class FeedbackAnswer { Ok, Cancel, Yes, No };

class Feedback {
public:
    virtual ~Feedback() = default;
    // The system beep that signals a refused key, step or value.
    virtual void Beep() = 0;
    // A modal message box; returns the button the user chose.
    virtual FeedbackAnswer Message(const std::string& text, const std::string& title,
                                   FeedbackIcon icon = FeedbackIcon::None,
                                   FeedbackButtons buttons = FeedbackButtons::Ok) = 0;
};

}  // namespace controls
