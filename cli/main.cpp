#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <filesystem>

#include "cli/calc_command.h"
#include "storage/folders.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // The default ride lies in the program folder: beside the program, or in share/vantrx
    // beside its bin folder once installed system-wide.
    std::string folder =
        error ? std::string()
              : storage::LocateInstallation(exe.parent_path()).programFolder.string() + "/";
    return cli::RunCalcCommand(args, folder, std::cout, std::cerr);
}
