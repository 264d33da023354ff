// Writes the tyre table the program opens with, its built-in one, into the file named on
// the command line. The tyre table window's own model fills and saves it, so the shipped
// TYRESIZE.TBL holds exactly the built-in rows in the form the window reads back.

#include <iostream>

#include "calculators/tyre_table/tyre_table_model.h"
#include "controls/view_event.h"
#include "storage/form_placement.h"
#include "storage/tyre_table_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: write-tyre-table FILE\n";
        return 1;
    }
    // The file keeps its numbers with a full stop whatever the separator.
    const char separator = '.';
    calculators::tyre_table::TyreTableModel table(separator, storage::SettingsFiles{},
                                                  storage::TyreTableFiles{{}, argv[1], {}});
    table.Form_Load({});
    const bool isSaved = table.Save();
    for (const controls::UiEvent& event : table.TakeEvents()) {
        if (event.kind == controls::UiEvent::Kind::Message) {
            std::cerr << event.text << '\n';
        }
    }
    return isSaved ? 0 : 1;
}
