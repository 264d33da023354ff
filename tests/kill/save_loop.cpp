// The kill test's helper: saves one file over and over, new and old version in turn, until
// it is killed. One byte on standard output says that the first save is done.
//   vantrx_save_loop ride|ini|tyre FILE

#include <unistd.h>

#include <cstdio>

#include "save_contents.h"

int main(int argc, char** argv) {
    const std::optional<kill_test::SavedFile> kind =
        argc == 3 ? kill_test::SavedFileNamed(argv[1]) : std::nullopt;
    if (!kind) {
        std::fputs("usage: vantrx_save_loop ride|ini|tyre FILE\n", stderr);
        return 1;
    }
    const std::filesystem::path file = argv[2];
    for (long save = 0;; ++save) {
        const kill_test::Version version =
            save % 2 == 0 ? kill_test::Version::New : kill_test::Version::Old;
        if (!kill_test::Save(*kind, file, version)) {
            std::fputs("vantrx_save_loop: a save failed\n", stderr);
            return 2;
        }
        if (save == 0 && ::write(STDOUT_FILENO, "s", 1) != 1) {
            return 3;
        }
    }
}
