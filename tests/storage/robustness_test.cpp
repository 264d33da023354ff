// Every reader takes whatever bytes a file holds: random bytes and every cut of a valid
// file must give a result or an error, never a crash, a hang or an unbounded allocation.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "storage/ini_file.h"
#include "storage/list_input.h"
#include "storage/ride_file.h"
#include "storage/turbo_file.h"
#include "temp_folder.h"

namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

const std::filesystem::path kResources = VANTRX_SOURCE_RESOURCES;

// Bytes drawn mostly from the characters the formats give meaning to.
std::string RandomBytes(std::mt19937& random) {
    static const std::string meaningful = "0123456789.,-=\"[]; \t\r\nVantrix 1.1v";
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> pick(0, meaningful.size() - 1);
    std::string bytes(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : bytes) {
        c = kind(random) == 0 ? static_cast<char>(byte(random)) : meaningful[pick(random)];
    }
    return bytes;
}

// Reads the file with every reader; the results must at least be consistent.
void ReadWithEveryReader(const std::filesystem::path& file) {
    for (char separator : {'.', ','}) {
        const storage::RideFileRead ride = storage::ReadRideFile(file, separator);
        EXPECT_LE(ride.assignments.size(), 12u);
    }
    const storage::TurboFileRead turbo = storage::ReadTurboCalibrationFile(file);
    if (turbo.calibration) {
        EXPECT_EQ(turbo.calibration->powerTable.size(),
                  static_cast<std::size_t>(turbo.calibration->count()) + 1);
    } else {
        EXPECT_FALSE(turbo.error.empty());
    }
    EXPECT_LE(storage::ReadIniString("Main", "Top", "0", file).size(), 49u * 4);
    storage::ReadDefaultCalibrationPath(file);
}

TEST(Robustness, RandomBytesNeverBreakAReader) {
    TempFolder folder;
    const auto file = folder / "random";
    std::mt19937 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = RandomBytes(random);
        WriteBytes(file, bytes);
        ReadWithEveryReader(file);
        if (i % 50 == 0) {
            // A write keeps what it can read, or refuses and leaves the file alone.
            if (!storage::WriteIniString("Main", "Top", "15", file)) {
                EXPECT_EQ(ReadBytes(file), bytes);
            } else {
                EXPECT_EQ(storage::ReadIniString("Main", "Top", "", file), "15");
            }
        }
        storage::ListInput input(bytes);
        std::size_t fields = 0;
        while (input.NextField()) {
            ASSERT_LE(++fields, bytes.size() + 1);
        }
    }
}

TEST(Robustness, EveryCutOfAValidFileGivesAResultOrAnError) {
    TempFolder folder;
    const auto file = folder / "cut";
    const std::string ini = "[Main]\r\nTop=1200\r\nleft=30\r\n[Graph]\r\ntitle=\"My ride\"\r\n";
    for (const std::string& whole :
         {ReadBytes(kResources / "default.wnd"), ReadBytes(kResources / "king.trb"), ini}) {
        ASSERT_FALSE(whole.empty());
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            WriteBytes(file, whole.substr(0, length));
            ReadWithEveryReader(file);
        }
    }
    // Only the whole ride file reads without an error.
    const std::string ride = ReadBytes(kResources / "default.wnd");
    WriteBytes(file, ride.substr(0, ride.size() - 5));
    EXPECT_TRUE(storage::ReadRideFile(file, '.').error);
}

TEST(Robustness, AnOversizedFileIsRefusedUnread) {
    TempFolder folder;
    const auto file = folder / "huge.trb";
    std::string text = "Huge\r\n1\r\n-32768\r\n32767\r\n0\r\n";
    while (text.size() <= 5 * 1024 * 1024) {
        text += "100\r\n";
    }
    WriteBytes(file, text);
    EXPECT_FALSE(storage::ReadTurboCalibrationFile(file).calibration);
    EXPECT_TRUE(storage::ReadRideFile(file, '.').error);
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(file), "");
}

}  // namespace
