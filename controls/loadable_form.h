#pragma once

namespace controls {

// A window with a load handler: the work it does once before it is first shown (restoring
// its settings and place, filling its fields). Helpers that show a window "loaded first"
// run it when the window has one.
class LoadableForm {
public:
    virtual void Form_Load() = 0;

protected:
    ~LoadableForm() = default;
};

}  // namespace controls
