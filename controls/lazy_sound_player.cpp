#include "controls/lazy_sound_player.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <utility>

#include "controls/sound_module.h"

namespace controls {

namespace {

// The module where the program's libraries are (the program's library search path), or
// else in lib/ beside the program's folder. It stays loaded for the rest of the run.
void* OpenSoundModule() {
    if (void* module = dlopen(kSoundModuleFile, RTLD_NOW | RTLD_LOCAL)) {
        return module;
    }
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../lib/") + QLatin1String(kSoundModuleFile));
    return dlopen(QFile::encodeName(besideProgram).constData(), RTLD_NOW | RTLD_LOCAL);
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
