#pragma once

// FileDialogs that record each request and answer from a script instead of opening a
// dialog: the next queued answer, or a cancel when none is left. The printer dialog answers
// likewise from its own queue.

#include <deque>
#include <vector>

#include "controls/file_dialogs.h"

namespace testsupport {

class RecordingFileDialogs : public controls::FileDialogs {
public:
    controls::FileDialogResult Open(const controls::FileDialogRequest& request) override {
        opened.push_back(request);
        return Next();
    }
    controls::FileDialogResult Save(const controls::FileDialogRequest& request) override {
        saved.push_back(request);
        return Next();
    }
    controls::PrintResult Print(const controls::PrintRequest& request) override {
        printRequests.push_back(request);
        if (printAnswers.empty()) {
            return {};
        }
        controls::PrintResult answer = printAnswers.front();
        printAnswers.pop_front();
        return answer;
    }
    void Choose(const std::string& path) {
        answers.push_back({controls::FileDialogOutcome::Chosen, path, {}});
    }
    // The printer dialog's answer: print to this PDF file, so many copies.
    void PrintToFile(const std::string& pdfPath, int copies) {
        controls::PrintResult answer;
        answer.outcome = controls::FileDialogOutcome::Chosen;
        answer.outputFile = pdfPath;
        answer.copies = copies;
        printAnswers.push_back(answer);
    }

    std::vector<controls::FileDialogRequest> opened;
    std::vector<controls::FileDialogRequest> saved;
    std::deque<controls::FileDialogResult> answers;
    std::vector<controls::PrintRequest> printRequests;
    std::deque<controls::PrintResult> printAnswers;

private:
    controls::FileDialogResult Next() {
        if (answers.empty()) {
            return {controls::FileDialogOutcome::Cancelled, {}, {}};
        }
        controls::FileDialogResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace testsupport
