#pragma once

// The seam through which a window plays sound files. The program plays them one after
// another from a queue, each to its end, so the window never waits for a sound; tests and
// scripts record the names of the files played.

#include <string>
#include <vector>

namespace controls {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Puts the files (names inside the sound folder) at the end of the queue. A file that
    // is missing plays nothing.
    virtual void Play(const std::vector<std::string>& fileNames) = 0;
    // Whether a sound is playing or waiting to play.
    virtual bool isPlaying() const = 0;
    // Whether sounds can be heard at all: false on a machine without a sound device.
    virtual bool isAvailable() const = 0;
};

// Plays nothing and keeps the names of the files, in the order given; never busy.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void Play(const std::vector<std::string>& fileNames) override {
        played_.insert(played_.end(), fileNames.begin(), fileNames.end());
    }
    bool isPlaying() const override { return false; }
    bool isAvailable() const override { return isAvailable_; }
    void SetAvailable(bool available) { isAvailable_ = available; }
    const std::vector<std::string>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<std::string> played_;
    bool isAvailable_ = true;
};

}  // namespace controls
