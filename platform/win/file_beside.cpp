// Temporary files beside a file, made exclusively and locked while their run lives.
#include "platform/win/file_beside.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace win {

namespace {

constexpr std::size_t kRandomLetters = 6;

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string nameOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

void FileBeside::release() {
    if (fd >= 0) ::close(fd);
    if (lock >= 0) ::close(lock);
    fd = lock = -1;
}

bool makeFileBeside(const std::string& file, const char* tag, FileBeside& made) {
    made = FileBeside{};
    std::vector<char> name(file.begin(), file.end());
    name.insert(name.end(), tag, tag + std::strlen(tag));
    name.insert(name.end(), kRandomLetters, 'X');
    name.push_back('\0');
    // O_CREAT with O_EXCL: never a file that is there, never the file a link there names.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::unlink(name.data());
        ::close(fd);
        if (lock >= 0) ::close(lock);
        errno = cause;
        return false;
    }
    made.fd = fd;
    made.lock = lock;
    made.path = name.data();
    return true;
}

void removeLeftBeside(const std::string& file, const char* tag) {
    const std::string prefix = nameOf(file) + tag;
    DIR* const folder = ::opendir(folderOf(file).c_str());
    if (!folder) return;
    const int at = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kRandomLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        // Opened without waiting (a named pipe of that name) and never through a link.
        const int fd = ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool left = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
                          ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (left) ::unlinkat(at, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(folder);
}

}  // namespace win
