// Folders of copies read rolled back: made, held by their run, and removed once no run holds them.
#include "platform/dao/read_copies.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dao {
namespace {

namespace fs = std::filesystem;

constexpr const char kPrefix[] = "travenna-journal-";

std::string temporaryFolder() {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    return ec ? std::string("/tmp") : folder.string();
}

// The folder's own descriptor, locked without waiting: -1 when it cannot be opened or another run
// holds it.
int heldFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the path still names the folder open at the descriptor.
bool stillNamed(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

ReadCopyFolder::~ReadCopyFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
}

bool ReadCopyFolder::make() {
    // Another run's sweep may take a folder made here before its hold is taken: it is made again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string folder = temporaryFolder() + "/" + kPrefix + "XXXXXX";
        if (!::mkdtemp(folder.data())) return false;
        const int fd = heldFolder(folder);
        if (fd >= 0 && stillNamed(fd, folder)) {
            path_ = folder;
            lock_ = fd;
            return true;
        }
        if (fd >= 0) ::close(fd);
        ::rmdir(folder.c_str());
    }
    return false;
}

std::vector<std::string> removeStoppedReadCopies() {
    std::vector<std::string> removed;
    const std::string folder = temporaryFolder();
    DIR* const dir = ::opendir(folder.c_str());
    if (!dir) return removed;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != sizeof kPrefix - 1 + 6 || name.compare(0, sizeof kPrefix - 1, kPrefix) != 0) continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const int fd = heldFolder(path);
        if (fd < 0) continue;
        std::error_code ec;
        if (stillNamed(fd, path) && fs::remove_all(path, ec) > 0 && !ec) removed.push_back(path);
        ::close(fd);
    }
    ::closedir(dir);
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace dao
