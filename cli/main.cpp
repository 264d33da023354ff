#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <filesystem>

#include "cli/calc_command.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder = error ? std::string() : exe.parent_path().string() + "/";
    return cli::RunCalcCommand(args, folder, std::cout, std::cerr);
}
