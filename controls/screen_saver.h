#pragma once

// The seam through which a window keeps the screen saver away while the user watches it
// without touching anything. The program asks the desktop's screen saver service; where
// there is none, nothing happens. Tests and scripts record the state asked for.

namespace controls {

class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    // Keeps the screen saver off until Release; asking twice holds it once.
    virtual void Inhibit() = 0;
    // Lets the screen saver start again; nothing when it is not held.
    virtual void Release() = 0;
};

class RecordingScreenSaver final : public ScreenSaver {
public:
    void Inhibit() override {
        if (!isInhibited_) {
            isInhibited_ = true;
            ++inhibitions_;
        }
    }
    void Release() override { isInhibited_ = false; }
    bool isInhibited() const { return isInhibited_; }
    // How often the screen saver was switched off.
    int Inhibitions() const { return inhibitions_; }

private:
    bool isInhibited_ = false;
    int inhibitions_ = 0;
};

}  // namespace controls
