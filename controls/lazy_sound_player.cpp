#include "controls/lazy_sound_player.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "controls/sound_module.h"

namespace controls {

namespace {

// The module where the program's libraries are: first by the program's library search
// path, then in the library folders of either layout beside the program's own folder (the
// search path is not consulted when a tool such as a sanitizer stands between the program
// and the loader). It stays loaded for the rest of the run.
void* OpenSoundModule() {
    if (void* module = dlopen(kSoundModuleFile, RTLD_NOW | RTLD_LOCAL)) {
        return module;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return nullptr;
    }
    const std::filesystem::path libraries = program.parent_path().parent_path() / "lib";
    for (const std::filesystem::path& folder :
         {libraries, libraries / VANTRIX_LIBRARY_ARCHITECTURE}) {
        const std::string file = (folder / kSoundModuleFile).string();
        if (void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return module;
        }
    }
    return nullptr;
}

}  // namespace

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
    tried_ = true;
    void* module = OpenSoundModule();
    const auto newPlayer =
        module != nullptr
            ? reinterpret_cast<NewSoundPlayerFunction>(dlsym(module, kNewSoundPlayerSymbol))
            : nullptr;
    if (newPlayer == nullptr) {
        // An installation without the module runs on in silence; the reason goes to the log.
        const char* reason = dlerror();
        qWarning("No sound: %s", reason != nullptr ? reason : kSoundModuleFile);
        return nullptr;
    }
    player_.reset(newPlayer(soundFolder_.c_str()));
    return player_.get();
}

}  // namespace controls
