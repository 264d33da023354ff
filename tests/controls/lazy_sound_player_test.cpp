// The program's sound player: QtMultimedia is loaded with the sound module at the first
// question asked of the player, not before, and the loaded player is the one that answers.

#include <gtest/gtest.h>
#include <link.h>

#include <QTemporaryDir>
#include <cstddef>
#include <string_view>

#include "controls/lazy_sound_player.h"
#include "controls/sound_module.h"

namespace {

// Whether a shared object whose file name starts with library is loaded, however it was
// found (by the search path or by its full path).
bool IsLoaded(const char* library) {
    struct Search {
        std::string_view name;
        bool found = false;
    } search{library};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& wanted = *static_cast<Search*>(data);
            const std::string_view path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::string_view file = path.substr(path.find_last_of('/') + 1);
            wanted.found = wanted.found || file.starts_with(wanted.name);
            return 0;
        },
        &search);
    return search.found;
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
