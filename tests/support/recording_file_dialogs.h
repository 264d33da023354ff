#pragma once

// FileDialogs that record each request and answer from a script instead of opening a
// dialog: the next queued answer, or a cancel when none is left.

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
    void Choose(const std::string& path) {
        answers.push_back({controls::FileDialogOutcome::Chosen, path, {}});
    }

    std::vector<controls::FileDialogRequest> opened;
    std::vector<controls::FileDialogRequest> saved;
    std::deque<controls::FileDialogResult> answers;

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
