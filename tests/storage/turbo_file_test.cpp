/*
 * Tests ReadTurboCalibrationFile on texts built by TrbText: five heading lines (name, step,
 * minimum, maximum, unit), then the powers, each line bare or labelled. The heading fixes how many
 * powers are read, (maximum − minimum) / step steps plus one. A file that fails gives no
 * calibration and one fixed message naming the path. The last test covers the file that keeps the
 * default calibration's path.
 */
#include "storage/turbo_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// A calibration file: the five heading fields, then the powers, one field a line.
std::string TrbText(const std::vector<std::string>& head, const std::vector<std::string>& powers,
                    bool labelled) {
    static const char* labels[] = {"Name", "Step", "Min", "Max", "Unit"};
    std::string text;
    for (std::size_t i = 0; i < head.size(); ++i) {
        // Labelled lines read like "Step = 5" or "P0=0", while bare ones hold the value alone; i %
        // 5 keeps the label index in range.
        text += (labelled ? std::string(labels[i % 5]) + " = " : std::string()) + head[i] + "\r\n";
    }
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (labelled) {
            text.append("P").append(std::to_string(i)).append("=");
        }
        text.append(powers[i]).append("\r\n");
    }
    return text;
}

std::vector<std::string> Powers(int count, int first = 0, int step = 10) {
    std::vector<std::string> powers;
    for (int i = 0; i < count; ++i) {
        // Powers(3) gives 0, 10, 20, and Powers(65536, -32768, 1) gives every 16-bit value in
        // order.
        powers.push_back(std::to_string(first + i * step));
    }
    return powers;
}

class TurboFileTest : public ::testing::Test {
protected:
    storage::TurboFileRead Read(const std::string& text) {
        // WriteBytes removes the old file first, so each Read sees only this text.
        WriteBytes(file_, text);
        return storage::ReadTurboCalibrationFile(file_);
    }
    TempFolder folder_;
    // Declared after folder_, so it is built from a folder that already exists.
    std::filesystem::path file_ = folder_ / "trainer.trb";
};

TEST_F(TurboFileTest, LabelledAndBareFieldsLoadTheSame) {
    // (60 − 0) / 5 = 12 steps, hence 13 powers, and a unit of 1 reads as km/h.
    const std::vector<std::string> head = {"Fluid Pro", "5", "0", "60", "1"};
    const auto powers = Powers(13);
    const storage::TurboFileRead labelled = Read(TrbText(head, powers, true));
    ASSERT_TRUE(labelled.calibration) << labelled.error;
    const storage::TurboFileRead bare = Read(TrbText(head, powers, false));
    ASSERT_TRUE(bare.calibration) << bare.error;
    for (const auto& read : {labelled, bare}) {
        const core::TurboCalibration& c = *read.calibration;
        EXPECT_EQ(c.name, "Fluid Pro");
        EXPECT_EQ(c.step, 5);
        EXPECT_EQ(c.minimumSpeed, 0);
        EXPECT_EQ(c.maximumSpeed, 60);
        EXPECT_TRUE(c.isKmh());
        EXPECT_EQ(c.powerTable, (std::vector<std::int16_t>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90,
                                                           100, 110, 120}));
    }
}

TEST_F(TurboFileTest, CountRoundsAHalfToTheEvenNeighbourAndLaterFieldsAreNotRead) {
    // (41 - 0) / 2 = 20.5 gives 20 steps: 21 powers; the 22nd field is never read.
    auto powers = Powers(21);
    powers.push_back("not a number, and more");
    const storage::TurboFileRead read = Read(TrbText({"Odd", "2", "0", "41", "0"}, powers, true));
    ASSERT_TRUE(read.calibration) << read.error;
    EXPECT_EQ(read.calibration->powerTable.size(), 21u);
    EXPECT_EQ(read.calibration->powerTable.back(), 200);
}

TEST_F(TurboFileTest, NumbersAreTheirLeadingWholeNumber) {
    // Each power is its leading number rounded down: "355.9" gives 355, "-3.5" gives −4, "12 W"
    // gives 12, and empty or non-numeric text gives 0. Step 1 from 0 to 4 asks for exactly these
    // five.
    const storage::TurboFileRead read =
        Read(TrbText({"Mixed", "1", "0", "4", "0"}, {"355.9", "12 W", "", "abc", "-3.5"}, true));
    ASSERT_TRUE(read.calibration) << read.error;
    EXPECT_EQ(read.calibration->powerTable, (std::vector<std::int16_t>{355, 12, 0, 0, -4}));
}

TEST_F(TurboFileTest, AFileThatCannotBeReadWholeGivesNoCalibration) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case breaks one rule: too few powers, a step of zero or no number, a value outside the
    // 16-bit range, a maximum below the minimum, or too little text. A file that does not exist
    // gets the same message.
    const std::vector<Case> cases = {
        {"12 powers where 13 are needed", TrbText({"T", "5", "0", "60", "0"}, Powers(12), true)},
        {"a step of 0", TrbText({"T", "0", "0", "60", "0"}, Powers(13), false)},
        {"a step that is no number", TrbText({"T", "x", "0", "60", "0"}, Powers(13), false)},
        {"a power of 40000", TrbText({"T", "1", "0", "2", "0"}, {"1", "40000", "3"}, false)},
        {"a maximum of 32768", TrbText({"T", "1", "0", "32768", "0"}, Powers(3), false)},
        {"a maximum below the minimum", TrbText({"T", "1", "10", "0", "0"}, Powers(11), false)},
        {"the heading only", TrbText({"T", "1", "0"}, {}, false)},
        {"an empty file", ""},
    };
    for (const Case& c : cases) {
        const storage::TurboFileRead read = Read(c.text);
        EXPECT_FALSE(read.calibration) << c.what;
        EXPECT_EQ(read.error, "Problem loading static bike data " + file_.string()) << c.what;
    }
    const auto missing = folder_ / "none.trb";
    EXPECT_EQ(storage::ReadTurboCalibrationFile(missing).error,
              "Problem loading static bike data " + missing.string());
}

TEST_F(TurboFileTest, TheWidestRangeReadsEverySpeed) {
    const storage::TurboFileRead read =
        Read(TrbText({"Wide", "1", "-32768", "32767", "1"}, Powers(65536, -32768, 1), false));
    ASSERT_TRUE(read.calibration) << read.error;
    EXPECT_EQ(read.calibration->powerTable.size(), 65536u);
    EXPECT_EQ(read.calibration->powerTable.back(), 32767);
}

TEST(DefaultCalibrationPath, SavedPathReadsBackUpToAnyComma) {
    TempFolder folder;
    const auto turboIni = folder / "turbo.ini";
    // A file that does not exist reads as an empty path.
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(turboIni), "");

    ASSERT_TRUE(storage::SaveDefaultCalibrationPath(turboIni, "/home/rider/my trainer.trb"));
    EXPECT_EQ(ReadBytes(turboIni), "/home/rider/my trainer.trb\r\n");
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(turboIni), "/home/rider/my trainer.trb");

    // The path is saved as one CRLF-ended line, and a comma ends what is read back, so "a,b.trb"
    // returns "/home/rider/a".
    ASSERT_TRUE(storage::SaveDefaultCalibrationPath(turboIni, "/home/rider/a,b.trb"));
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(turboIni), "/home/rider/a");

    ASSERT_TRUE(storage::SaveDefaultCalibrationPath(turboIni, ""));
    EXPECT_EQ(ReadBytes(turboIni), "\r\n");
    EXPECT_EQ(storage::ReadDefaultCalibrationPath(turboIni), "");

    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(storage::SaveDefaultCalibrationPath(folder / "missing" / "turbo.ini", "x"));
}

}  // namespace
