#pragma once

#include "controls/feedback.h"

class QWidget;

namespace controls {

// Feedback on the desktop: QApplication::beep and a QMessageBox over the given window.
class QtFeedback : public Feedback {
public:
    explicit QtFeedback(QWidget* parentWindow = nullptr) : parent_(parentWindow) {}
    void setParentWindow(QWidget* parentWindow) { parent_ = parentWindow; }

    void Beep() override;
    FeedbackAnswer Message(const std::string& text, const std::string& title, FeedbackIcon icon,
                           FeedbackButtons buttons) override;

private:
    QWidget* parent_;
};

}  // namespace controls
