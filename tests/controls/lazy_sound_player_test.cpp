// The program's sound player: QtMultimedia is loaded with the sound module at the first
// question asked of the player, not before, and the loaded player is the one that answers.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/lazy_sound_player.h"
#include "controls/sound_module.h"

namespace {

bool IsLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

constexpr const char* kMultimedia = "libQt6Multimedia.so.6";

TEST(LazySoundPlayer, LoadsQtMultimediaAtTheFirstQuestionAndNotBefore) {
    QTemporaryDir sounds;
    controls::LazySoundPlayer player(sounds.path().toStdString());
    EXPECT_FALSE(IsLoaded(kMultimedia));
    EXPECT_FALSE(IsLoaded(controls::kSoundModuleFile));

    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(IsLoaded(controls::kSoundModuleFile));
    EXPECT_TRUE(IsLoaded(kMultimedia));
}

TEST(LazySoundPlayer, AFileThatIsNotThereQueuesNothing) {
    QTemporaryDir sounds;
    controls::LazySoundPlayer player(sounds.path().toStdString());
    player.Play({"missing.wav", "also_missing.wav"});
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
