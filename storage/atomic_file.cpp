#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace storage {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// A name no other save uses at the same moment: the process, a counter and a random part.
std::string TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    std::string name = ".";
    name.append(file.filename().string());
    name.append(".tmp-");
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(counter++));
    name.push_back('-');
    name.append(std::to_string(random() % 1000000));
    return name;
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

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = folder / TemporaryName(file);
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
