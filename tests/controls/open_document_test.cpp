// Addresses handed to the desktop: the browser first; without one, the user's answer
// decides whether the text editor opens the address.

#include "controls/open_document.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/recording_desktop.h"
#include "support/recording_feedback.h"

namespace controls {
namespace {

using testsupport::RecordingDesktop;
using testsupport::RecordingFeedback;

// Each case traces GetFileExtension: everything from the "#" on is dropped, then the text after
// the last full stop is taken. So "page#part.two" cuts to ".../tolvane.example/page", whose last
// stop gives "example/page"; "#anchor.only" cuts to nothing and gives "", and a trailing stop also
// gives "".
TEST(GetFileExtension, IsTheTextAfterTheLastFullStopBeforeAnyAnchor) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.tolvane.example/index.html", "html"},
        {"https://www.tolvane.example/index.html#top", "html"},
        {"https://www.tolvane.example/page#part.two", "example/page"},
        {"/home/rider/rides/hill.climb.wnd", "wnd"},
        {"readme", ""},
        {"#anchor.only", ""},
        {"", ""},
        {"ends with a stop.", ""},
        {"archive.tar.gz", "gz"},
    };
    // The address is streamed after a failing check so the failure names its case.
    for (const auto& [address, extension] : cases) {
        EXPECT_EQ(GetFileExtension(address), extension) << address;
    }
}

constexpr const char* kPage = "https://www.tolvane.example/index.html";

// Each test gets a fresh recording desktop and feedback, so it starts from their defaults and
// changes only the fields it needs.
class OpenDocumentTest : public ::testing::Test {
protected:
    RecordingDesktop desktop;
    RecordingFeedback feedback;
};

// With the recording desktop's defaults the browser takes the address, so OpenDocument returns
// true, records that one address, asks nothing and starts no program.
TEST_F(OpenDocumentTest, ABrowserThatAnswersTakesTheAddressAndNothingIsAsked) {
    EXPECT_TRUE(OpenDocument(kPage, desktop, feedback));
    EXPECT_EQ(desktop.opened, std::vector<std::string>{kPage});
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_TRUE(desktop.started.empty());
}

// When the browser does not answer, exactly one Yes/No question goes out; a No makes the result
// false and starts nothing.
TEST_F(OpenDocumentTest, WithoutABrowserTheUserIsAskedAndNoLeavesItThere) {
    desktop.browserAnswers = false;
    feedback.answer = FeedbackAnswer::No;
    EXPECT_FALSE(OpenDocument(kPage, desktop, feedback));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text,
              "Could not find associated Application for this file type - would you like to "
              "open in notepad instead");
    EXPECT_EQ(feedback.messages[0].title, "Application Not Found");
    EXPECT_EQ(feedback.messages[0].icon, FeedbackIcon::Question);
    EXPECT_EQ(feedback.messages[0].buttons, FeedbackButtons::YesNo);
    EXPECT_TRUE(desktop.started.empty());
}

TEST_F(OpenDocumentTest, YesStartsTheEditorWithTheAddressAsOneArgumentAfterItsOwn) {
    desktop.browserAnswers = false;
    feedback.answer = FeedbackAnswer::Yes;
    // The editor command carries its own arguments, including an empty one, which must stay in its
    // place rather than be dropped.
    desktop.editor = {"emacsclient", {"-c", "-a", ""}};
    // Characters a shell would act on reach the editor as they are, in one argument.
    const std::string address = "https://x.example/a page;$(touch gone) 'q'.html";
    EXPECT_TRUE(OpenDocument(address, desktop, feedback));
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, "emacsclient");
    // The address is appended whole as the last argument after the editor's own, with no splitting
    // at spaces and no quoting.
    EXPECT_EQ(desktop.started[0].arguments, (std::vector<std::string>{"-c", "-a", "", address}));
    EXPECT_EQ(feedback.messages.size(), 1u);  // the question alone
}

TEST_F(OpenDocumentTest, AnEditorThatCannotStartOrNoneAtAllIsReported) {
    desktop.browserAnswers = false;
    feedback.answer = FeedbackAnswer::Yes;
    struct Case {
        const char* what;
        ProgramCommand editor;
        bool starts;
        std::size_t startsTried;
    };
    // A command that fails to start is tried once; an empty command, meaning no editor was found,
    // is never tried. Both end false, with a warning after the question.
    for (const Case& c :
         {Case{"fails to start", {"gedit", {}}, false, 1}, Case{"none found", {}, true, 0}}) {
        // The records are cleared on each pass so the counts and the message at index 1 belong to
        // this case alone.
        desktop.started.clear();
        feedback.Clear();
        desktop.editor = c.editor;
        desktop.programsStart = c.starts;
        EXPECT_FALSE(OpenDocument(kPage, desktop, feedback)) << c.what;
        EXPECT_EQ(desktop.started.size(), c.startsTried) << c.what;
        ASSERT_EQ(feedback.messages.size(), 2u) << c.what;
        EXPECT_EQ(feedback.messages[1].text, "File not Opened");
        EXPECT_EQ(feedback.messages[1].title, "URL Failed");
        EXPECT_EQ(feedback.messages[1].icon, FeedbackIcon::Warning);
        EXPECT_EQ(feedback.messages[1].buttons, FeedbackButtons::Ok);
    }
}

TEST(ChooseTextEditor, VisualThenEditorThenADesktopEditorOnThePath) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        std::set<std::string> installed;
        ProgramCommand chosen;
    };
    // The cases give the order: a non-blank VISUAL, split at runs of spaces into program and
    // arguments, then EDITOR, then an installed desktop editor. "xdg-open" alone is not taken, and
    // with nothing found the command is empty. "pluma" sorts before "xed" in the set, yet "xed"
    // wins, so the order comes from ChooseTextEditor itself.
    const Case cases[] = {
        {"visual first", {{"VISUAL", "kate"}, {"EDITOR", "vi"}}, {"gedit"}, {"kate", {}}},
        {"its own arguments split at spaces",
         {{"VISUAL", "  code  --new-window --wait "}},
         {},
         {"code", {"--new-window", "--wait"}}},
        {"a blank visual is passed over", {{"VISUAL", "  "}, {"EDITOR", "nano"}}, {}, {"nano", {}}},
        {"editor next", {{"EDITOR", "mousepad"}}, {"gedit"}, {"mousepad", {}}},
        {"a desktop editor found", {}, {"xed", "pluma"}, {"xed", {}}},
        {"xdg-open is no editor", {}, {"xdg-open"}, {}},
        {"none at all", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const ProgramCommand chosen = ChooseTextEditor(
            [&c](const std::string& name) -> std::optional<std::string> {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? std::nullopt
                                                    : std::optional<std::string>(found->second);
            },
            [&c](const std::string& name) { return c.installed.count(name) > 0; });
        EXPECT_EQ(chosen.program, c.chosen.program) << c.what;
        EXPECT_EQ(chosen.arguments, c.chosen.arguments) << c.what;
    }
}

}  // namespace
}  // namespace controls
