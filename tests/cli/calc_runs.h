#pragma once

// Runs of vantrx-calc inside the test program: the arguments, and what it printed on each
// stream with its exit status.

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "tests/storage/temp_folder.h"

namespace cli_test {

using Json = nlohmann::ordered_json;

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
    Json Document() const { return Json::parse(out); }
};

inline CalcRun CalcIn(const std::string& programFolder, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = cli::RunCalcCommand(args, programFolder, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A program folder without a default ride: the runs start from the first-start values,
// whatever folder the tests run in.
inline const std::string& FolderWithoutDefaultRide() {
    static const storage_test::TempFolder folder;
    static const std::string path = folder.path().string() + "/";
    return path;
}

inline CalcRun Calc(const std::vector<std::string>& args) {
    return CalcIn(FolderWithoutDefaultRide(), args);
}

// The lines of a text that start with the beginning given.
inline std::vector<std::string> LinesStartingWith(const std::string& text,
                                                  const std::string& beginning) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(beginning)) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace cli_test
