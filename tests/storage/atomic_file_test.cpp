#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

using storage::WriteFileAtomically;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// The names in the folder that begin with the prefix, sorted.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The name of the temporary file a save of the file leaves when the system kills the
// saving process between its write and its rename: a child process saves with a file
// size limit below the contents, so that the write itself kills it.
std::string LeftoverOfAKilledSave(const std::filesystem::path& file) {
    const std::string prefix = "." + file.filename().string() + ".tmp-";
    const std::vector<std::string> before = NamesStartingWith(file.parent_path(), prefix);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit tenBytes{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &tenBytes);
        WriteFileAtomically(file, std::string(100, 'k'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    const std::vector<std::string> after = NamesStartingWith(file.parent_path(), prefix);
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    EXPECT_EQ(added.size(), 1u);
    return added.empty() ? std::string() : added.front();
}

// The same name as made by another process: the number after the prefix is the saver's.
std::string WithSavingProcess(const std::string& name, const std::string& prefix, pid_t pid) {
    const std::size_t pidEnd = name.find('-', prefix.size());
    return prefix + std::to_string(pid) + name.substr(pidEnd);
}

TEST(AtomicFile, TheNextSaveRemovesWhatAKilledSaveOfTheSameFileLeft) {
    TempFolder folder;
    const auto ride = folder / "ride.wnd";
    const auto other = folder / "other.wnd";
    WriteBytes(ride, "old ride");
    WriteBytes(other, "old other");
    const std::string rideLeftover = LeftoverOfAKilledSave(ride);
    const std::string otherLeftover = LeftoverOfAKilledSave(other);
    ASSERT_FALSE(rideLeftover.empty());
    ASSERT_FALSE(otherLeftover.empty());
    EXPECT_EQ(ReadBytes(ride), "old ride");
    // Names that only look alike belong to other files or to none.
    const std::string rideWithSuffix = ".ride.wnd2.tmp-1-2-3";
    const std::string notATemporaryFile = rideLeftover + ".kept";
    WriteBytes(folder / rideWithSuffix, "x");
    WriteBytes(folder / notATemporaryFile, "x");

    ASSERT_EQ(WriteFileAtomically(ride, "new ride"), std::nullopt);
    EXPECT_EQ(ReadBytes(ride), "new ride");
    EXPECT_EQ(NamesStartingWith(folder.path(), ".ride.wnd.tmp-"),
              std::vector<std::string>{notATemporaryFile});
    EXPECT_EQ(NamesStartingWith(folder.path(), ".other.wnd.tmp-"),
              std::vector<std::string>{otherLeftover});
    EXPECT_TRUE(std::filesystem::exists(folder / rideWithSuffix));
    EXPECT_EQ(ReadBytes(other), "old other");

    ASSERT_EQ(WriteFileAtomically(other, "new other"), std::nullopt);
    EXPECT_TRUE(NamesStartingWith(folder.path(), ".other.wnd.tmp-").empty());
}

TEST(AtomicFile, ATemporaryFileOfASaveStillRunningElsewhereIsLeftAlone) {
    TempFolder folder;
    const auto ride = folder / "ride.wnd";
    const std::string prefix = ".ride.wnd.tmp-";
    const std::string leftover = LeftoverOfAKilledSave(ride);
    ASSERT_FALSE(leftover.empty());

    // A process that is still running, as a save in another copy of the program would be.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::close(pipeEnds[1]);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(pipeEnds[0], &byte, 1);
        ::_exit(0);
    }
    ::close(pipeEnds[0]);
    const std::string runningSave = WithSavingProcess(leftover, prefix, running);
    // This process's own number on a file no save of it is writing: a killed run whose
    // number this run has been given again.
    const std::string ownNumber = WithSavingProcess(leftover, prefix, ::getpid());
    std::filesystem::rename(folder / leftover, folder / runningSave);
    WriteBytes(folder / ownNumber, "x");

    ASSERT_EQ(WriteFileAtomically(ride, "new ride"), std::nullopt);
    EXPECT_EQ(NamesStartingWith(folder.path(), prefix), std::vector<std::string>{runningSave});

    // Once it has ended, even before its parent has collected it, its file is a leftover.
    ::close(pipeEnds[1]);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(running), &ended, WEXITED | WNOWAIT), 0);
    ASSERT_EQ(WriteFileAtomically(ride, "newer ride"), std::nullopt);
    ::waitpid(running, nullptr, 0);
    EXPECT_TRUE(NamesStartingWith(folder.path(), prefix).empty());
    EXPECT_EQ(ReadBytes(ride), "newer ride");
}

}  // namespace
