/*
 * Finds a module's entry point with dlopen and dlsym. It tries the plain file name first, then lib
 * and lib/VANTRIX_LIBRARY_ARCHITECTURE under the parent of the executable's folder, which it finds
 * through /proc/self/exe. The error kept is the most telling one seen, and it is cleared when the
 * symbol is found.
 */
#include "controls/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace controls {

namespace {

std::string LastError(const char* fallback) {
    const char* reason = dlerror();
    return reason != nullptr ? reason : fallback;
}

void* Open(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

ModuleEntry FindModuleEntry(const char* moduleFile, const char* symbol) {
    ModuleEntry entry;
    void* module = Open(moduleFile);
    if (module == nullptr) {
        entry.error = LastError(moduleFile);
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        // For an executable at /opt/app/bin/prog this gives /opt/app/lib.
        const std::filesystem::path libraries = program.parent_path().parent_path() / "lib";
        for (const std::filesystem::path& folder :
             {libraries, libraries / VANTRIX_LIBRARY_ARCHITECTURE}) {
            // When /proc/self/exe could not be read, the derived folders mean nothing, so none of
            // them is tried.
            if (error) {
                break;
            }
            const std::filesystem::path file = folder / moduleFile;
            module = Open(file.c_str());
            if (module != nullptr) {
                break;
            }
            // A module that is there but cannot be loaded (a library it needs is missing)
            // tells more than one that is not there.
            if (std::error_code missing; std::filesystem::exists(file, missing)) {
                entry.error = LastError(moduleFile);
            }
        }
    }
    if (module == nullptr) {
        return entry;
    }
    // Clears any earlier error, so that a null from dlsym is reported with its own reason.
    dlerror();
    entry.address = dlsym(module, symbol);
    entry.error = entry.address != nullptr ? std::string() : LastError(symbol);
    return entry;
}

}  // namespace controls
