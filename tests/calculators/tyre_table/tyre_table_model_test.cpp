// The tyre size table without a display: the first opening without a table file, the
// search for the current tyre, the Edit menu and the edit area with their states, the
// file written and read back, a failed save and an oversized file, the window's place,
// Use with the main window taking what it hands back, and the window driven by name as
// a script drives it.

#include "calculators/tyre_table/tyre_table_model.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calculators/tyre_table/tyre_table_script.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/ini_file.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace calculators::tyre_table {
namespace {

namespace fs = std::filesystem;
using controls::UiEvent;
using Field = TyreField;

// Tests the tyre table model without a display, once with each decimal separator. The fixture
// opens a TyreTableModel over a temporary folder holding its ini, table file and backup file.
// Opening calls Form_Load with the current tyre name and keeps its placement and events apart from
// what follows. The helpers read files as raw bytes, split them at CR LF, keep only message texts
// and build numbered table files. Expected cell texts go through N to take the separator, while
// the file contents checked keep a full stop.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits text at each CR LF and drops the terminators. Empty text gives no lines, and any text
// after the last CR LF is flagged as a failure and left out.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Steps past the two characters of CR LF to the start of the next line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "a line not ended by CR LF";
    return lines;
}

// Keeps message texts in the order raised, skipping beeps, focus and select-all events.
std::vector<std::string> Messages(const controls::UiEvents& events) {
    std::vector<std::string> texts;
    for (const UiEvent& event : events) {
        if (event.kind == UiEvent::Kind::Message) {
            texts.push_back(event.text);
        }
    }
    return texts;
}

// A table file of rowCount rows (heading included) whose tyre k is named "Tyre k" and
// measures 200 + k cm.
std::string NumberedTable(int rowCount, int tyres) {
    // The heading line is the row count between spaces, as " 50 "; tyre k follows on two lines. So
    // NumberedTable(50, 49) writes 1 + 49 × 2 = 99 lines, and tyre 7 measures "207.0".
    std::string text = " " + std::to_string(rowCount) + " \r\n";
    for (int k = 1; k <= tyres; ++k) {
        text += "Tyre " + std::to_string(k) + "\r\n" + std::to_string(200 + k) + ".0\r\n";
    }
    return text;
}

// The parameter is the decimal separator the model is built with, '.' or ','.
class TyreTable : public ::testing::TestWithParam<char> {
protected:
    TyreTable()
        : separator(GetParam()),
          ini(folder / "vantrx.ini"),
          table(folder / "TYRESIZE.TBL"),
          backup(folder / "TYRESIZE.BAK") {}

    // Builds a new model each time, so calling Open again drops any unsaved changes. The table
    // path is passed twice, once for reading and once for writing. Taking the events here leaves
    // later TakeEvents calls with only what the test itself caused.
    TyreTableModel& Open(const std::string& tyreName = "700 x 25C") {
        model = std::make_unique<TyreTableModel>(separator, storage::SettingsFiles{ini, ini},
                                                 TyreTableFiles{table, table, backup});
        placement = model->Form_Load(tyreName);
        openingEvents = model->TakeEvents();
        return *model;
    }
    void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Row 0 is the heading; tyres start at row 1.
    TyreCells Row(int row) const { return model->RowAt(row); }
    TyreCells Cells(const char* name, const char* circ, const char* dia) const {
        return {name, N(circ), N(dia)};
    }
    std::string N(std::string text) const { return core_test::Localised(text, separator); }
    // Fails the test at once if the model does not know the control name.
    void Click(const char* name) { ASSERT_TRUE(model->Click(name)) << name; }

    char separator;
    storage_test::TempFolder folder;
    fs::path ini;
    fs::path table;
    fs::path backup;
    std::unique_ptr<TyreTableModel> model;
    storage::FormPlacement placement;
    controls::UiEvents openingEvents;
};

TEST_P(TyreTable, FirstOpeningWithoutAFileShowsTheBuiltInTableAndBacksItUp) {
    Open();
    // Error 53 names the folder with a slash after it, followed by the routine that failed.
    EXPECT_EQ(Messages(openingEvents),
              std::vector<std::string>{"Error 53 File not found " + folder.path().string() +
                                       "/\rProblem with refresh_grd_tyre_from_disk()"});
    // The built-in table has 33 rows, the heading included, and the grid keeps that size while no
    // file has been read.
    ASSERT_EQ(model->RowCount(), 33);
    EXPECT_EQ(Row(0), (TyreCells{"Tyre", "Circ (cm)", "Dia (inch)"}));
    EXPECT_EQ(Row(1), Cells("700-18C", "207.0", "25.94"));
    EXPECT_EQ(Row(4), Cells("700-25C", "211.5", "26.50"));
    EXPECT_EQ(Row(31), Cells("650 X 38A", "212.5", "26.63"));
    EXPECT_EQ(Row(32), Cells("650 X 38B", "210.5", "26.38"));
    // "700 x 25C" is not the built-in "700-25C": the last row is current and shown first.
    EXPECT_EQ(model->CurrentRow(), 32);
    EXPECT_EQ(model->TopRow(), 32);
    EXPECT_FALSE(model->isSaveVisible());
    EXPECT_FALSE(model->isUndoEnabled());
    EXPECT_FALSE(model->isPasteEnabled());
    EXPECT_FALSE(model->isEditing());
    // 4890 twips is the height with the edit area closed; opening it raises the height to 6240.
    EXPECT_EQ(model->HeightTwips(), 4890);

    EXPECT_FALSE(fs::exists(table));
    const std::vector<std::string> lines = Lines(ReadAll(backup));
    // 65 lines: the count line plus two lines for each of the 32 built-in tyres.
    ASSERT_EQ(lines.size(), 65u);
    // The count is written between spaces.
    EXPECT_EQ(lines[0], " 33 ");
    EXPECT_EQ(lines[7], "700-25C");
    EXPECT_EQ(lines[8], "211.5");  // a full stop whatever the user's separator
    EXPECT_EQ(lines[64], "210.5");
}

TEST_P(TyreTable, OpensOnTheRowOfTheCurrentTyreNamedExactly) {
    // A name matching a row exactly makes that row current and puts it at the top of the grid.
    EXPECT_EQ(Open("26 x 1.95").CurrentRow(), 23);
    EXPECT_EQ(model->TopRow(), 23);
    EXPECT_EQ(Open("700-25C").CurrentRow(), 4);
    // Once a file is read the grid has 50 rows, and a name that differs in case or spacing
    // matches none.
    Write(table, NumberedTable(50, 49));
    EXPECT_EQ(Open("Tyre 7").CurrentRow(), 7);
    EXPECT_TRUE(Messages(openingEvents).empty());
    // Neither spelling is an exact match, so the last of the 50 rows, 49, becomes current.
    EXPECT_EQ(Open("tyre 7").CurrentRow(), 49);
    EXPECT_EQ(Open("Tyre  7").CurrentRow(), 49);
}

TEST_P(TyreTable, UseHandsBackTheCircumferenceWithTwoDecimalsAndTheName) {
    Open("700-25C");
    ASSERT_TRUE(model->Use());
    EXPECT_EQ(model->UseResults()[0].field, "CurrentTyreName");
    EXPECT_EQ(model->UseResults()[0].text, "700-25C");
    EXPECT_EQ(model->UseResults()[1].field, "txt_tyre_circ");
    // The grid's 211.5 is handed back with two decimals, as 211.50.
    EXPECT_EQ(model->UseResults()[1].text, N("211.50"));
    EXPECT_FALSE(fs::exists(table));  // nothing was changed, so nothing is saved

    // An empty row hands back an empty name and no length.
    Open();
    // Opening with the default name makes row 32 current, and cutting empties it.
    Click("mnu_cut");
    ASSERT_TRUE(model->Use());
    EXPECT_EQ(model->UseResults()[0].text, "");
    // An empty length is handed back as ".00" in the test's separator.
    EXPECT_EQ(model->UseResults()[1].text, N(".00"));
    // Use saved the change first.
    EXPECT_EQ(Lines(ReadAll(table)).back(), "");
}

TEST_P(TyreTable, ModifyAcceptWritesTheEditAreaIntoTheRowWithTwinsInStep) {
    Open("700-25C");
    Click("mnu_modify");
    EXPECT_TRUE(model->isEditing());
    EXPECT_EQ(model->HeightTwips(), 6240);
    EXPECT_EQ(model->Text(Field::txt_tyre_name), "700-25C");
    EXPECT_EQ(model->Text(Field::txt_circ), N("211.5"));
    EXPECT_EQ(model->Text(Field::txt_dia), N("26.50"));
    const controls::UiEvents events = model->TakeEvents();
    // Opening the edit area focuses the name box and selects all its text.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, UiEvent::Kind::Focus);
    EXPECT_EQ(events[1].kind, UiEvent::Kind::SelectAll);
    EXPECT_EQ(events[1].text, "txt_tyre_name");
    // The grid is disabled while the area is open.
    EXPECT_FALSE(model->SelectRow(5));

    // The circumference follows from the diameter: 28 in × 2.54 × π = 223.43 cm, shown as 223.4.
    model->TextChanged(Field::txt_dia, "28");
    EXPECT_EQ(model->Text(Field::txt_circ), N("223.4"));
    // And the other way round: 211.5 / π / 2.54 = 26.504 in, shown as 26.5.
    model->TextChanged(Field::txt_circ, N("211.5"));
    EXPECT_EQ(model->Text(Field::txt_dia), N("26.5"));  // "#.0#" drops a trailing zero
    model->TextChanged(Field::txt_circ, "0");
    EXPECT_EQ(model->Text(Field::txt_dia), N("26.5"));  // no wheel has no length
    // 212.25 cm gives 212.25 / π / 2.54 = 26.60 in; the grid then shows the circumference with one
    // decimal, as 212.3.
    model->TextChanged(Field::txt_circ, N("212.25"));
    model->TextChanged(Field::txt_tyre_name, "28-622 Gatorskin");
    Click("cmd_Accept");
    EXPECT_FALSE(model->isEditing());
    EXPECT_EQ(Row(4), Cells("28-622 Gatorskin", "212.3", "26.60"));
    // Accept marks the table changed, so Save shows and Undo is on. Paste stays off because
    // nothing was copied.
    EXPECT_TRUE(model->isSaveVisible());
    EXPECT_TRUE(model->isUndoEnabled());
    EXPECT_FALSE(model->isPasteEnabled());

    // Cancel leaves the row as it was.
    Click("mnu_modify");
    model->TextChanged(Field::txt_tyre_name, "nothing");
    Click("cmd_cancel");
    EXPECT_FALSE(model->isEditing());
    EXPECT_EQ(Row(4)[0], "28-622 Gatorskin");
}

TEST_P(TyreTable, AcceptRefusesABoxThatHoldsNoNumber) {
    Open("700-25C");
    Click("mnu_modify");
    model->TakeEvents();
    // One case for each number box: emptying it must raise its own message.
    const struct {
        Field box;
        const char* message;
    } cases[] = {{Field::txt_circ, "Invalid Circumference"}, {Field::txt_dia, "Invalid Diameter"}};
    for (const auto& c : cases) {
        model->TextChanged(c.box, "");
        Click("cmd_Accept");
        const controls::UiEvents events = model->TakeEvents();
        // A refused Accept raises four events: a beep, focus on the bad box, select-all on it, and
        // a warning. The edit area stays open and the row keeps its old values.
        ASSERT_EQ(events.size(), 4u) << c.message;
        EXPECT_EQ(events[0].kind, UiEvent::Kind::Beep);
        EXPECT_EQ(events[1].kind, UiEvent::Kind::Focus);
        EXPECT_EQ(events[1].text, model->FieldName(c.box));
        EXPECT_EQ(events[2].kind, UiEvent::Kind::SelectAll);
        EXPECT_EQ(events[3].text, c.message);
        EXPECT_EQ(events[3].icon, controls::MessageIcon::Warning);
        EXPECT_TRUE(model->isEditing());
        EXPECT_EQ(Row(4), Cells("700-25C", "211.5", "26.50"));
        // Puts a valid number back, so the next case fails on its own box alone.
        model->TextChanged(c.box, "28");
    }
}

TEST_P(TyreTable, CutCopyPasteAndUndoWithTheirMenuStates) {
    Open("700-18C");
    // Paste is disabled, so the click is accepted yet changes nothing and Save stays hidden.
    Click("mnu_paste");  // disabled until a row is copied or cut
    EXPECT_EQ(Row(1)[0], "700-18C");
    EXPECT_FALSE(model->isSaveVisible());

    Click("mnu_copy");
    // Copy turns on Undo and Paste but changes no row, so Save stays hidden.
    EXPECT_TRUE(model->isUndoEnabled());
    EXPECT_TRUE(model->isPasteEnabled());
    EXPECT_FALSE(model->isSaveVisible());
    ASSERT_TRUE(model->SelectRow(3));
    Click("mnu_paste");
    EXPECT_EQ(Row(3), Row(1));
    EXPECT_TRUE(model->isSaveVisible());

    ASSERT_TRUE(model->SelectRow(4));
    Click("mnu_cut");
    // Cut empties all three cells of the row and keeps it as the row to paste.
    EXPECT_EQ(Row(4), (TyreCells{"", "", ""}));
    ASSERT_TRUE(model->SelectRow(10));
    Click("mnu_paste");
    EXPECT_EQ(Row(10), Cells("700-25C", "211.5", "26.50"));

    // Undo drops every unsaved change, also without a table file to read.
    Click("mnu_undo");
    EXPECT_EQ(Row(3), Cells("700-20C", "211.0", "26.44"));
    EXPECT_EQ(Row(4), Cells("700-25C", "211.5", "26.50"));
    EXPECT_EQ(Row(10)[0], "24 x 1");
    EXPECT_FALSE(model->isSaveVisible());
    EXPECT_FALSE(model->isUndoEnabled());
    EXPECT_TRUE(model->isPasteEnabled());
    // Undo raises no events, not even a file error, although no table file exists.
    EXPECT_TRUE(model->TakeEvents().empty());
    EXPECT_FALSE(fs::exists(table));
}

TEST_P(TyreTable, InsertAndDeleteShiftRowsWithinTheGrid) {
    Write(table, NumberedTable(50, 49));
    Open("Tyre 10");
    // Before any copy, Insert puts in a row of empty cells.
    Click("mnu_insert");
    // The grid keeps 50 rows, so the insert pushes every row below it down by one.
    EXPECT_EQ(Row(10), (TyreCells{"", "", ""}));
    EXPECT_EQ(Row(11)[0], "Tyre 10");
    EXPECT_EQ(Row(49)[0], "Tyre 48");  // the last tyre made room and is gone
    EXPECT_EQ(model->RowCount(), 50);
    EXPECT_TRUE(model->isSaveVisible());
    EXPECT_TRUE(model->isUndoEnabled());

    // Each Delete pulls the rows below up by one, and row 49 keeps what it held.
    Click("mnu_delete");
    Click("mnu_delete");
    EXPECT_EQ(Row(10)[0], "Tyre 11");
    EXPECT_EQ(Row(47)[0], "Tyre 48");
    EXPECT_EQ(Row(48)[0], "Tyre 48");  // the last row is not emptied
    EXPECT_EQ(Row(49)[0], "Tyre 48");

    // At the last row, Insert only replaces it and Delete changes nothing.
    Click("mnu_undo");
    ASSERT_TRUE(model->SelectRow(2));
    Click("mnu_copy");
    ASSERT_TRUE(model->SelectRow(49));
    // Delete at the last row leaves it as it was, yet Save still shows.
    Click("mnu_delete");
    EXPECT_EQ(Row(49)[0], "Tyre 49");
    EXPECT_EQ(Row(48)[0], "Tyre 48");
    EXPECT_TRUE(model->isSaveVisible());
    Click("mnu_insert");
    // With a copied row, Insert at the last row only writes that copy over it.
    EXPECT_EQ(Row(49)[0], "Tyre 2");
    EXPECT_EQ(Row(48)[0], "Tyre 48");
}

TEST_P(TyreTable, SaveWritesEveryRowOfTheGridAndExitDropsWhatIsUnsaved) {
    Write(table, NumberedTable(33, 32));
    Open("Tyre 5");
    // A file of 33 rows is read into a grid of 50; rows 33 and after stay empty.
    ASSERT_EQ(model->RowCount(), 50);
    EXPECT_EQ(Row(33), (TyreCells{"", "", ""}));
    Click("mnu_modify");
    model->TextChanged(Field::txt_tyre_name, "700 x 25C, tubeless");
    model->TextChanged(Field::txt_circ, N("211.5"));
    Click("cmd_Accept");
    Click("cmd_save");
    EXPECT_FALSE(model->isSaveVisible());
    EXPECT_FALSE(model->isUndoEnabled());

    const std::vector<std::string> lines = Lines(ReadAll(table));
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(lines[0], " 50 ");
    // A name with a comma is written between double quotes.
    EXPECT_EQ(lines[9], "\"700 x 25C, tubeless\"");
    EXPECT_EQ(lines[10], "211.5");
    EXPECT_EQ(lines[65], "");  // row 33 and those after it are empty
    EXPECT_EQ(lines[66], "");

    // Changes left unsaved at Exit are dropped; the next opening shows the saved table.
    ASSERT_TRUE(model->SelectRow(1));
    Click("mnu_cut");
    // Unloading with unsaved changes writes nothing to the table.
    model->Form_Unload(placement);
    EXPECT_EQ(ReadAll(table).substr(0, 4), " 50 ");
    EXPECT_EQ(Lines(ReadAll(table)), lines);
    Open("700 x 25C, tubeless");
    EXPECT_EQ(model->CurrentRow(), 5);
    EXPECT_EQ(Row(1)[0], "Tyre 1");
    EXPECT_EQ(Row(5), Cells("700 x 25C, tubeless", "211.5", "26.50"));
    // The backup holds the table as this opening found it, where an empty length reads as
    // a length of 0.
    const std::string found = ReadAll(backup);
    std::vector<std::string> expected = lines;
    // Every circumference line from row 33 on, the even lines from 66, was empty in the table and
    // is written to the backup as ".0".
    for (std::size_t line = 66; line < expected.size(); line += 2) {
        expected[line] = ".0";
    }
    EXPECT_EQ(Lines(found), expected);
    // Row 33's empty circumference now reads as 0 and shows as ".0", with no diameter beside it.
    EXPECT_EQ(Row(33), (TyreCells{"", N(".0"), ""}));

    // A table that is gone leaves the backup as it was: it is what is left of the table.
    fs::remove(table);
    Open("700 x 25C, tubeless");
    EXPECT_EQ(Messages(openingEvents).size(), 1u);
    // The file error leaves the built-in table in the grid, where row 5 is "700-28C".
    EXPECT_EQ(Row(5)[0], "700-28C");
    EXPECT_EQ(ReadAll(backup), found);
}

TEST_P(TyreTable, AFileOfMoreThanFortyNineTyresIsReadUpToTheGridsLastRow) {
    Write(table, NumberedTable(60, 59));
    Open("Tyre 55");
    // Error 30009 says the file's rows outran the grid; the message is reported once.
    EXPECT_EQ(Messages(openingEvents),
              std::vector<std::string>{
                  "Error 30009 Invalid Row value\rProblem with refresh_grd_tyre_from_disk()"});
    ASSERT_EQ(model->RowCount(), 50);
    // 249.0 cm / π / 2.54 = 31.20 in.
    EXPECT_EQ(Row(49), Cells("Tyre 49", "249.0", "31.20"));
    EXPECT_EQ(model->CurrentRow(), 49);
    EXPECT_FALSE(model->isSaveVisible());
    // With no backup yet, the backup holds what was read.
    EXPECT_EQ(Lines(ReadAll(backup)).size(), 99u);
}

TEST_P(TyreTable, AShortOrUnreadableFileKeepsWhatWasReadOverTheBuiltInTable) {
    const struct {
        std::string contents;
        std::string message;
        int rows;
        const char* row2;
    } cases[] = {
        {" 50 \r\nMine\r\n100.5\r\nTruncated", "Error 62 Input past end of file", 50, "Truncated"},
        {"fifty\r\n", "Error 13 Type mismatch", 33, "700-19C"},
        {"", "Error 62 Input past end of file", 33, "700-19C"},
        {" 3 \r\n\"Mine, wide\",100.5\r\n  Yours,\r\n", "", 50, "Yours"},
    };
    for (const auto& c : cases) {
        Write(table, c.contents);
        Open();
        const std::vector<std::string> messages = Messages(openingEvents);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty()) << c.contents;
        } else {
            EXPECT_EQ(
                messages,
                std::vector<std::string>{c.message + "\rProblem with refresh_grd_tyre_from_disk()"})
                << c.contents;
        }
        EXPECT_EQ(model->RowCount(), c.rows) << c.contents;
        EXPECT_EQ(Row(2)[0], c.row2) << c.contents;
    }
    // An empty circumference reads as 0, with no diameter.
    EXPECT_EQ(Row(1), Cells("Mine, wide", "100.5", "12.59"));
    // Row 1's 100.5 cm gives 100.5 / π / 2.54 = 12.59 in.
    EXPECT_EQ(Row(2), Cells("Yours", ".0", ""));
}

// Holds the size of any file this process writes to a few bytes while it lives.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
        // process.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Only the soft limit is lowered, to 16 bytes, which no whole table file fits in.
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Puts back the old limit and signal handler, so later writes in the process are not limited.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_ = nullptr;
};

TEST_P(TyreTable, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    Write(table, NumberedTable(50, 49));
    const std::string saved = ReadAll(table);
    Open("Tyre 3");
    Click("mnu_cut");
    {
        // Lives only to the end of this block, so the save and Use below fail and the reads after
        // it work again.
        const FileSizeLimit limit;
        Click("cmd_save");
        // Use saves unsaved changes first; when that fails the window stays open.
        EXPECT_FALSE(model->Use());
    }
    const std::vector<std::string> messages = Messages(model->TakeEvents());
    ASSERT_EQ(messages.size(), 2u);
    // The message names the table's path and the error behind it, which here says the file is too
    // large.
    EXPECT_EQ(messages[0].rfind("Could not save " + table.string() + ": ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("too large"), std::string::npos) << messages[0];
    EXPECT_EQ(ReadAll(table), saved);
    // The cut stays unsaved after the failure.
    EXPECT_TRUE(model->isSaveVisible());
    EXPECT_TRUE(model->isUndoEnabled());
    // Nothing is left beside the table.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);

    ASSERT_TRUE(model->Use());
    EXPECT_EQ(Lines(ReadAll(table))[5], "");
}

TEST_P(TyreTable, KeepsItsLeftAndAlwaysOpensAtTheSameHeight) {
    Open();
    // Without stored values the window opens at left 1230 and top 1040.
    EXPECT_EQ(placement.leftTwips, 1230);
    EXPECT_EQ(placement.topTwips, 1040);
    // The first value is stored as top and the second as left.
    model->Form_Unload({2500, 3000});
    EXPECT_EQ(storage::ReadIniString("Tyre", "top", "", ini), "2500");
    EXPECT_EQ(storage::ReadIniString("Tyre", "left", "", ini), "3000");
    Open();
    // Reopening takes the stored left but keeps the top at 1040.
    EXPECT_EQ(placement.leftTwips, 3000);
    EXPECT_EQ(placement.topTwips, 1040);
}

TEST_P(TyreTable, UseGoesIntoTheMainWindowWhichRecalculates) {
    // The main window model shares the test's separator through its app state, so N applies to its
    // boxes too.
    core::AppState app;
    app.DecimalSeparator = separator;
    mainwindow::MainWindowModel main(app);
    main.ApplyStartValues(mainwindow::StartValues{});
    using MainField = mainwindow::MainWindowModel::Field;
    main.TextChanged(MainField::txt_kmh, "35");
    main.cmd_calc_Click();
    // The rpm at 35 km/h with the start circumference; the test expects 211.5 cm to give this same
    // rpm again.
    const std::string rpmOn2115 = main.lbl_rpm.caption;
    main.TextChanged(MainField::txt_tyre_circ, "150");
    main.cmd_calc_Click();
    ASSERT_NE(main.lbl_rpm.caption, rpmOn2115);
    // Clears what the main window raised so far, before the table is used.
    main.TakeEvents();

    // With no table file, opening reports the missing file; row 4 is still the built-in 700-25C.
    Open(app.CurrentTyreName);
    ASSERT_TRUE(model->SelectRow(4));
    ASSERT_TRUE(model->Use());
    main.AfterTyreTable(model->UseResults());
    EXPECT_EQ(app.CurrentTyreName, "700-25C");
    // 211.50 fills the box's five characters as 211.5.
    EXPECT_EQ(main.Text(MainField::txt_tyre_circ), N("211.5"));
    EXPECT_EQ(main.lbl_rpm.caption, rpmOn2115);

    // Exit hands nothing back, and the window recalculates all the same.
    main.TextChanged(MainField::txt_tyre_circ, "150");
    // An empty list of results stands for Exit.
    main.AfterTyreTable({});
    EXPECT_NE(main.lbl_rpm.caption, rpmOn2115);
    // The tyre name is kept when nothing is handed back.
    EXPECT_EQ(app.CurrentTyreName, "700-25C");
}

TEST_P(TyreTable, AScriptDrivesTheWindowByItsControlNames) {
    model = std::make_unique<TyreTableModel>(separator, storage::SettingsFiles{ini, ini},
                                             TyreTableFiles{table, table, backup});
    TyreTableScript script(*model, "700 x 25C");
    controls::ScriptedWindow& window = script;
    // One message at opening: the missing table file.
    EXPECT_EQ(Messages(window.Form().TakeEvents()).size(), 1u);

    // Finds a shown value by its name, as "grd_tyre[row,col]" or "control.Property", and fails the
    // test when the name is absent.
    const auto other = [&window](const std::string& name) {
        for (const auto& [shown, text] : window.OtherTexts()) {
            if (shown == name) {
                return text;
            }
        }
        ADD_FAILURE() << name;
        return std::string();
    };
    EXPECT_EQ(other("grd_tyre[0,1]"), "Circ (cm)");
    EXPECT_EQ(other("grd_tyre[4,0]"), "700-25C");
    EXPECT_EQ(other("grd_tyre[4,2]"), N("26.50"));
    // "700 x 25C" matches no built-in name, so the current row is the last, 32.
    EXPECT_EQ(other("grd_tyre.Row"), "32");
    EXPECT_EQ(other("mnu_paste.Enabled"), "False");

    // Row 0 is the heading and row 33 lies past the 33 rows, so both are refused.
    EXPECT_FALSE(window.SelectRow(0));
    EXPECT_FALSE(window.SelectRow(33));
    EXPECT_FALSE(window.Click("cmd_nothing"));
    ASSERT_TRUE(window.SelectRow(1));
    ASSERT_TRUE(window.Click("mnu_copy"));
    ASSERT_TRUE(window.SelectRow(2));
    ASSERT_TRUE(window.Click("mnu_paste"));
    EXPECT_EQ(other("grd_tyre[2,0]"), "700-18C");
    EXPECT_EQ(other("cmd_save.Visible"), "True");
    ASSERT_TRUE(window.Click("mnu_modify"));
    EXPECT_EQ(other("frm_tyre.Height"), "6240");
    ASSERT_TRUE(window.Form().IndexOf("txt_dia").has_value());
    window.Form().TextChangedAt(*window.Form().IndexOf("txt_dia"), "28");
    // The text change reaches the model through the form, which fills in 223.4 cm from 28 inches.
    EXPECT_EQ(model->Text(Field::txt_circ), N("223.4"));
    ASSERT_TRUE(window.Click("cmd_Accept"));
    EXPECT_EQ(other("grd_tyre[2,1]"), N("223.4"));

    EXPECT_TRUE(window.HandedBack().empty());
    ASSERT_TRUE(window.Click("cmd_use"));
    EXPECT_TRUE(window.isClosed());
    const std::vector<controls::FieldResult> back = window.HandedBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].text, "700-18C");
    // The grid's 223.4 is handed back with two decimals.
    EXPECT_EQ(back[1].text, N("223.40"));
    EXPECT_EQ(Lines(ReadAll(table))[3], "700-18C");
    // Closing also stores the window's place in the ini.
    EXPECT_NE(storage::ReadIniString("Tyre", "left", "<absent>", ini), "<absent>");
    // Once the window is closed, it refuses clicks.
    EXPECT_FALSE(window.Click("mnu_copy"));

    // Exit hands nothing back.
    model = std::make_unique<TyreTableModel>(separator, storage::SettingsFiles{ini, ini},
                                             TyreTableFiles{table, table, backup});
    TyreTableScript exited(*model, "700-18C");
    ASSERT_TRUE(exited.Click("mnu_exit"));
    EXPECT_TRUE(exited.isClosed());
    EXPECT_TRUE(exited.HandedBack().empty());
}

// Each test runs once with a full stop and once with a comma as the decimal separator.
INSTANTIATE_TEST_SUITE_P(Separators, TyreTable, ::testing::Values('.', ','));

}  // namespace
}  // namespace calculators::tyre_table
