#pragma once

// A clsFormManipulation that records the windows it would hand to the window manager to
// move, instead of moving them.

#include <QWidget>
#include <vector>

#include "controls/cls_form_manipulation.h"

namespace testsupport {

class RecordingForms : public controls::clsFormManipulation {
public:
    std::vector<QWidget*> moved;

protected:
    bool StartSystemMove(QWidget& form) override {
        moved.push_back(&form);
        return true;
    }
};

}  // namespace testsupport
