#include "storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <vector>

namespace storage {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// What every temporary name of a file begins with.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".tmp-";
}

// A name no other save uses at the same moment: the process, a counter and a random part.
std::string TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    std::string name = TemporaryPrefix(file);
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(counter++));
    name.push_back('-');
    name.append(std::to_string(random() % 1000000));
    return name;
}

bool IsNumber(std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that made a temporary name of the file (the prefix, then
// "pid-counter-random"); nothing for any other name.
std::optional<pid_t> SavingProcess(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    const std::size_t first = name.find('-');
    const std::size_t second = first == std::string_view::npos ? first : name.find('-', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view pidText = name.substr(0, first);
    if (!IsNumber(pidText) || !IsNumber(name.substr(first + 1, second - first - 1)) ||
        !IsNumber(name.substr(second + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (error != std::errc() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// False once the process has ended, also while its parent has not yet collected it.
bool IsRunning(pid_t pid) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) {
        return false;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string fields;
    std::getline(stat, fields);
    const std::size_t nameEnd = fields.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= fields.size()) {
        return true;
    }
    const char state = fields[nameEnd + 2];
    return state != 'Z' && state != 'X';
}

// The temporary names of this process's saves that have not ended yet.
class SavesInProgress {
public:
    void Add(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.insert(name);
    }
    void Remove(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.erase(name);
    }
    bool Holds(const std::string& name) const {
        const std::lock_guard lock(mutex_);
        return names_.count(name) > 0;
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> names_;
};

SavesInProgress& OwnSaves() {
    static SavesInProgress saves;
    return saves;
}

// A temporary name held for one save from before its file is created until the save ends.
class ClaimedName {
public:
    explicit ClaimedName(std::string name) : name_(std::move(name)) { OwnSaves().Add(name_); }
    ~ClaimedName() { OwnSaves().Remove(name_); }
    ClaimedName(const ClaimedName&) = delete;
    ClaimedName& operator=(const ClaimedName&) = delete;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Removes the temporary files of the file that no save will ever rename: those of a save
// killed before its rename. A temporary file of a save still running, in this process or
// another, is left to it; temporary files of other files are not looked at.
void RemoveLeftovers(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    const pid_t self = ::getpid();
    std::vector<std::filesystem::path> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<pid_t> pid = SavingProcess(name, prefix);
        std::error_code typeError;
        if (!pid || !entry->is_regular_file(typeError) || entry->is_symlink(typeError)) {
            continue;
        }
        const bool inProgress = *pid == self ? OwnSaves().Holds(name) : IsRunning(*pid);
        if (!inProgress) {
            leftovers.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& leftover : leftovers) {
        ::unlink(leftover.c_str());
    }
}

bool WriteAll(int fd, std::string_view contents, int& error) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself last through a power cut; a folder that refuses is no failure.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a link names, followed to its end, so that the rename replaces that file and
// the link stays; any other path as it is.
std::filesystem::path LinkedFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) {
        return file;
    }
    const std::filesystem::path linked = std::filesystem::weakly_canonical(file, error);
    return error || linked.empty() ? file : linked;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& given,
                                               std::string_view contents) {
    if (given.filename().empty()) {
        return Reason(EISDIR);
    }
    const std::filesystem::path file = LinkedFile(given);
    const std::filesystem::path folder = file.parent_path();

    // Created with the usual permissions less the umask; an existing file keeps its own.
    mode_t mode = 0666;
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    RemoveLeftovers(folder, file);

    std::optional<ClaimedName> claimed;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        claimed.emplace(TemporaryName(file));
        temporary = folder / claimed->name();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            return Reason(errno);
        }
    }
    if (fd < 0) {
        return Reason(EEXIST);
    }

    int error = 0;
    bool ok = WriteAll(fd, contents, error);
    if (ok && replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace storage
