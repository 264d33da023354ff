/*
 * Tests how graph settings travel through an INI file. WriteGraphSettings stores each field under
 * the Graph section in a fixed key order. ReadIniString reads the raw texts back, and
 * ReadGraphSettings turns them into numbers and flags. Absent keys give the first-start defaults,
 * and the title passed to the reader is used when none is stored.
 */
#include "graph/graph_settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace graph {
namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// Gives "<absent>" for a missing key, so a missing key fails the comparison instead of matching an
// empty text.
std::string Stored(const std::filesystem::path& ini, const char* key) {
    return storage::ReadIniString("Graph", key, "<absent>", ini);
}

TEST(GraphSettingsFile, UnitsAreStoredAsZeroForMphAndWattsAndOneForKmhAndHp) {
    struct Case {
        core::SpeedUnit xUnit;
        PowerUnit yUnit;
        const char* storedX;
        const char* storedY;
    };
    const Case cases[] = {
        {core::SpeedUnit::Mph, PowerUnit::Watts, "0", "0"},
        {core::SpeedUnit::Kmh, PowerUnit::Watts, "1", "0"},
        {core::SpeedUnit::Mph, PowerUnit::Hp, "0", "1"},
        {core::SpeedUnit::Kmh, PowerUnit::Hp, "1", "1"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so one case's file never feeds the next.
        TempFolder folder;
        const auto ini = folder / "vantrx.ini";
        GraphSettings graph;
        graph.xUnit = c.xUnit;
        graph.yUnit = c.yUnit;
        WriteGraphSettings(ini, graph);
        EXPECT_EQ(Stored(ini, "x unit"), c.storedX);
        EXPECT_EQ(Stored(ini, "y unit"), c.storedY);
        // The fallback title is empty because only the units are compared here.
        const GraphSettings back = ReadGraphSettings(ini, "");
        EXPECT_EQ(back.xUnit, c.xUnit) << c.storedX;
        EXPECT_EQ(back.yUnit, c.yUnit) << c.storedY;
    }
}

TEST(GraphSettingsFile, WritesEveryKeyInOrderAndReadsItBack) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    GraphSettings graph;
    graph.xMinimum = 10;
    graph.xMaximum = 60;
    graph.xIncrement = 10;
    graph.xUnit = core::SpeedUnit::Kmh;
    graph.plotSeparately = true;
    graph.title = "Hill climb";
    WriteGraphSettings(ini, graph);

    const std::string written = ReadBytes(ini);
    std::size_t at = written.find("[Graph]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key :
         {"max", "min", "inc", "x unit", "y unit", "Separate", "Plot Turbo", "title"}) {
        // Each key is searched from where the previous one was found, so the keys must be written
        // in this order, each at the start of a line.
        at = written.find(std::string("\n") + key, at);
        ASSERT_NE(at, std::string::npos) << key;
    }
    EXPECT_EQ(Stored(ini, "max"), "60");
    // A true flag is stored as -1 and a false one as 0.
    EXPECT_EQ(Stored(ini, "Separate"), "-1");
    EXPECT_EQ(Stored(ini, "Plot Turbo"), "0");

    // A stored title wins over the one passed to the reader.
    EXPECT_EQ(ReadGraphSettings(ini, "Other title"), graph);
}

TEST(GraphSettingsFile, StoredTextsAreReadAsNumbersAndAbsentKeysGiveAFirstStart) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    GraphSettings firstStart;
    firstStart.title = "Kept title";
    // With no file at all, every field keeps its default and the title is the one passed in.
    EXPECT_EQ(ReadGraphSettings(ini, "Kept title"), firstStart);

    // The section and key names differ in case from what is written, the lines end in CR LF, and
    // no title is stored.
    WriteBytes(ini,
               "[graph]\r\nMAX=45.5\r\nmin=-2.5\r\ninc=2,5\r\nx unit=2\r\ny unit=0.5\r\n"
               "Separate=True\r\nPlot Turbo=-1\r\n");
    // The 60-character fallback title comes back cut to 49 characters.
    const GraphSettings read = ReadGraphSettings(ini, std::string(60, 'T'));
    EXPECT_EQ(read.xMaximum, 46);  // a half to the even one
    EXPECT_EQ(read.xMinimum, -2);
    EXPECT_EQ(read.xIncrement, 2);  // a comma ends the number
    // A stored 2 reads as km/h, and a stored 0.5 reads as watts.
    EXPECT_EQ(read.xUnit, core::SpeedUnit::Kmh);
    EXPECT_EQ(read.yUnit, PowerUnit::Watts);
    EXPECT_FALSE(read.plotSeparately);  // only a number sets a plot choice
    EXPECT_TRUE(read.plotTurbo);
    EXPECT_EQ(read.title, std::string(49, 'T'));
}

}  // namespace
}  // namespace graph
