// A process saving a file over and over is killed (SIGKILL) at random moments, 200 times for
// each kind of file the program saves whole: the file is then always the old or the new
// version, never a mix or empty, and the next save leaves no temporary file behind.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "save_contents.h"
#include "tests/storage/temp_folder.h"

namespace kill_test {
namespace {

constexpr int kKills = 200;

// Starts the helper saving the file and returns once its first save is done; -1 when it
// could not be started.
pid_t StartSaving(const char* kindName, const std::filesystem::path& file) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::close(ready[1]);
        ::execl(VANTRIX_SAVE_LOOP, VANTRIX_SAVE_LOOP, kindName, file.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!started && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The file's bytes after a save of each version, made in a folder of their own.
std::string BytesAfter(SavedFile kind, Version version) {
    const storage_test::TempFolder folder;
    const std::filesystem::path file = folder / FileName(kind);
    if (kind == SavedFile::Ini) {
        storage_test::WriteBytes(file, IniStart());
    }
    EXPECT_TRUE(Save(kind, file, version));
    return storage_test::ReadBytes(file);
}

void KillWhileSaving(SavedFile kind, const char* kindName) {
    const std::string oldBytes = BytesAfter(kind, Version::Old);
    const std::string newBytes = BytesAfter(kind, Version::New);
    ASSERT_NE(oldBytes, newBytes);

    const storage_test::TempFolder folder;
    const std::filesystem::path file = folder / FileName(kind);
    if (kind == SavedFile::Ini) {
        storage_test::WriteBytes(file, IniStart());
    }
    ASSERT_TRUE(Save(kind, file, Version::Old));

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Up to a few milliseconds after the first save: a save takes about that long, so the
    // kills land before, inside and after the saves.
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int killsThatLeftATemporaryFile = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
        const pid_t saver = StartSaving(kindName, file);
        ASSERT_GT(saver, 0) << "the saving helper did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself, status " << status;

        const std::string bytes = storage_test::ReadBytes(file);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "the file is neither version: " << bytes.size() << " bytes";
        if (NamesIn(folder.path()).size() > 1) {
            ++killsThatLeftATemporaryFile;
        }
    }
    std::cout << kindName << ": " << killsThatLeftATemporaryFile << " of " << kKills
              << " kills came in the middle of a save\n";

    // The next save removes what the killed saves left.
    const bool holdsOld = storage_test::ReadBytes(file) == oldBytes;
    ASSERT_TRUE(Save(kind, file, holdsOld ? Version::New : Version::Old));
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{FileName(kind)});
}

TEST(KillWhileSaving, ARideFileIsAlwaysTheOldOrTheNewOne) {
    KillWhileSaving(SavedFile::Ride, "ride");
}

TEST(KillWhileSaving, ASettingsFileIsAlwaysTheOldOrTheNewOne) {
    KillWhileSaving(SavedFile::Ini, "ini");
}

TEST(KillWhileSaving, TheTyreTableIsAlwaysTheOldOrTheNewOne) {
    KillWhileSaving(SavedFile::TyreTable, "tyre");
}

}  // namespace
}  // namespace kill_test
