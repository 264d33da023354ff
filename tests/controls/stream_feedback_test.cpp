/*
 * Checks that StreamFeedback writes each message and each beep as text lines to the stream it is
 * given, and answers every question at once without waiting for input.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "controls/stream_feedback.h"

namespace controls {
namespace {

TEST(StreamFeedback, WritesEachMessageAsLinesWithItsTitleAndKind) {
    std::ostringstream stream;
    StreamFeedback feedback(stream);
    // hasWritten stays false until the first write.
    EXPECT_FALSE(feedback.hasWritten());
    feedback.Message("Cannot load\rHAND.cur\r\nend", "Vantrix", FeedbackIcon::Warning,
                     FeedbackButtons::Ok);
    feedback.Message("Division by zero", "Vantrix", FeedbackIcon::None, FeedbackButtons::Ok);
    // The title starts the first line, and a warning or question icon adds its kind word while no
    // icon adds nothing.
    EXPECT_EQ(stream.str(),
              "Vantrix: warning: Cannot load\nHAND.cur\nend\n"
              "Vantrix: Division by zero\n");
    EXPECT_TRUE(feedback.hasWritten());
}

TEST(StreamFeedback, WritesABeep) {
    std::ostringstream stream;
    StreamFeedback feedback(stream);
    feedback.Beep();
    EXPECT_EQ(stream.str(), "beep\n");
    EXPECT_TRUE(feedback.hasWritten());
}

TEST(StreamFeedback, AnswersEveryQuestionAsEscapeWould) {
    struct Case {
        FeedbackButtons buttons;
        FeedbackAnswer answer;
    };
    // Each button set gets the answer Escape would give: Cancel where it is offered, No for
    // Yes/No, and Ok when Ok is the only button.
    const Case cases[] = {
        {FeedbackButtons::Ok, FeedbackAnswer::Ok},
        {FeedbackButtons::OkCancel, FeedbackAnswer::Cancel},
        {FeedbackButtons::YesNo, FeedbackAnswer::No},
        {FeedbackButtons::YesNoCancel, FeedbackAnswer::Cancel},
    };
    for (const Case& c : cases) {
        std::ostringstream stream;
        StreamFeedback feedback(stream);
        EXPECT_EQ(feedback.Message("Save?", "Vantrix", FeedbackIcon::Question, c.buttons), c.answer)
            << static_cast<int>(c.buttons);
        EXPECT_EQ(stream.str(), "Vantrix: question: Save?\n");
    }
}

}  // namespace
}  // namespace controls
