/*
 * Defers making the sound player until a sound is first wanted. Play, isPlaying and isAvailable
 * all go through Player, which loads the module's factory once and keeps the player it makes. When
 * that load fails, every later call finds a null player, so Play does nothing and both queries
 * answer false.
 */
#include "controls/lazy_sound_player.h"

#include <QtGlobal>
#include <string>
#include <utility>

#include "controls/program_module.h"
#include "controls/sound_module.h"

namespace controls {

LazySoundPlayer::LazySoundPlayer(std::string soundFolder) : soundFolder_(std::move(soundFolder)) {}

LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::Play(const std::vector<std::string>& fileNames) {
    if (SoundPlayer* player = Player()) {
        player->Play(fileNames);
    }
}

bool LazySoundPlayer::isPlaying() const {
    const SoundPlayer* player = Player();
    return player != nullptr && player->isPlaying();
}

bool LazySoundPlayer::isAvailable() const {
    const SoundPlayer* player = Player();
    return player != nullptr && player->isAvailable();
}

SoundPlayer* LazySoundPlayer::Player() const {
    if (tried_) {
        return player_.get();
    }
    // Set before the attempt, so a module that failed to load is not tried again at every later
    // call.
    tried_ = true;
    std::string error;
    const auto newPlayer =
        ModuleFunction<NewSoundPlayerFunction>(kSoundModuleFile, kNewSoundPlayerSymbol, error);
    if (newPlayer == nullptr) {
        // An installation without the module runs on in silence; the reason goes to the log.
        qWarning("No sound: %s", error.c_str());
        return nullptr;
    }
    player_.reset(newPlayer(soundFolder_.c_str()));
    return player_.get();
}

}  // namespace controls
