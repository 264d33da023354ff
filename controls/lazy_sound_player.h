#pragma once

// The sound player the program hands its windows: the real one is made from the sound
// module (see sound_module.h) the first time a sound is asked for. When the module cannot
// be loaded, nothing is heard and the player says so, as on a machine without a sound
// device.

#include <memory>
#include <string>
#include <vector>

#include "controls/sound_player.h"

namespace controls {

class LazySoundPlayer final : public SoundPlayer {
public:
    explicit LazySoundPlayer(std::string soundFolder);
    ~LazySoundPlayer() override;

    void Play(const std::vector<std::string>& fileNames) override;
    bool isPlaying() const override;
    bool isAvailable() const override;

private:
    SoundPlayer* Player() const;

    std::string soundFolder_;
    mutable std::unique_ptr<SoundPlayer> player_;
    mutable bool tried_ = false;
};

}  // namespace controls
