// Files beside a file, made exclusively, marked as the program's and locked while their run lives.
#include "platform/win/file_beside.h"
#include "platform/win/file_identity.h"
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace win {

namespace {

constexpr std::size_t kMarkLetters = 6;

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string nameOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// The path of a file named `name` in the folder of `file`, spelt as `file` spells its folder.
std::string besidePath(const std::string& file, const std::string& name) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

// The six letters a file made beside the file named `name` bears: a hash of that name and of the
// file's inode number, so that they hold only for the file they were given to (another file under
// that name, or the file under another, does not bear them). The folder's device is left out: it
// may be numbered otherwise after the next start of the machine, the inode numbers stay.
std::string markOf(const std::string& name, ino_t inode) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a of the name
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    std::uint64_t x = h ^ (static_cast<std::uint64_t>(inode) * 0x9e3779b97f4a7c15ull);
    x ^= x >> 30;  // the finaliser of splitmix64: every bit of both reaches every letter
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string mark;
    for (std::size_t i = 0; i < kMarkLetters; ++i, x /= 62) mark += kLetters[x % 62];
    return mark;
}

// Calls `each` for every plain file beside `file` named "<file's name><tag>" and six letters that
// are its mark, opened (never through a link, never waiting on a named pipe) with its status.
template <typename Each>
void forEachMarked(const std::string& file, const char* tag, Each each) {
    const std::string name = nameOf(file), prefix = name + tag;
    DIR* const folder = ::opendir(folderOf(file).c_str());
    if (!folder) return;
    const int at = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string found = entry->d_name;
        if (found.size() != prefix.size() + kMarkLetters || found.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd = ::openat(at, found.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && found.substr(prefix.size()) == markOf(name, st.st_ino))
            each(at, found, fd, st);
        ::close(fd);
    }
    ::closedir(folder);
}

// No run holds the file (its lock is taken here, and given up when the descriptor is closed).
bool heldByNoRun(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

// Where the file system cannot rename without replacing, a second name is given and the first taken
// away: link never replaces either.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

void FileBeside::release() {
    if (fd >= 0) ::close(fd);
    if (lock >= 0) ::close(lock);
    fd = lock = -1;
}

namespace {

// Gives the file open at `fd` (made without a name) the name, never over a file there (nor through a
// link there): false, with errno, when it cannot.
bool nameUnnamed(int fd, const std::string& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The file made without a name, locked, then given its marked name: a run stopped before that
// leaves nothing behind, and after it a file that bears the mark. 0 when made; -1 when the folder's
// file system makes no file without a name (then it is made under a name of its own); else errno.
int madeUnnamed(const std::string& file, const std::string& prefix, FileBeside& made) {
    std::vector<int> refused;  // kept open until done, so that their numbers are not given again at once
    auto done = [&](int result) {
        for (const int fd : refused) ::close(fd);
        return result;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(folderOf(file).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) return done(errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno);
        const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat st {};
        if (lock < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0) {
            const int cause = errno;
            ::close(fd);
            if (lock >= 0) ::close(lock);
            return done(cause);
        }
        const std::string marked = prefix + markOf(nameOf(file), st.st_ino);
        if (nameUnnamed(fd, marked)) {
            // Written through a descriptor opened by its name, which then names it (a writer or a
            // look at the process sees the file's name, not a file without one); the lock stays
            // with the first.
            const int named = ::open(marked.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
            struct stat now {};
            if (named >= 0 && ::fstat(named, &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev) {
                ::close(lock);
                made = {named, marked, fd};
            } else {
                if (named >= 0) ::close(named);
                made = {fd, marked, lock};
            }
            return done(0);
        }
        const int cause = errno;
        ::close(lock);
        refused.push_back(fd);
        // A file system that links no unnamed file makes it under a name of its own.
        if (cause != EEXIST) return done(cause == EPERM || cause == ENOENT || cause == EOPNOTSUPP ? -1 : cause);
    }
    return done(EEXIST);
}

}  // namespace

bool makeFileBeside(const std::string& file, const char* tag, FileBeside& made) {
    made = FileBeside{};
    const std::string prefix = file + tag;
    if (const int unnamed = madeUnnamed(file, prefix, made); unnamed >= 0) {
        errno = unnamed;
        return unnamed == 0;
    }
    // Made under a name no one can guess (O_CREAT with O_EXCL: never a file that is there, never the
    // file a link there names), then given its mark. A file under the marked name already (put
    // there) keeps the new file from it: another one is made, the first kept until then so that its
    // number is not given again at once.
    std::vector<std::string> refused;
    auto clear = [&] {
        const int cause = errno;
        for (const std::string& p : refused) ::unlink(p.c_str());
        errno = cause;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::vector<char> name(prefix.begin(), prefix.end());
        name.insert(name.end(), kMarkLetters, 'X');
        name.push_back('\0');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            clear();
            return false;
        }
        const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat st {};
        if (lock < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0) {
            const int cause = errno;
            ::unlink(name.data());
            ::close(fd);
            if (lock >= 0) ::close(lock);
            errno = cause;
            clear();
            return false;
        }
        made = {fd, name.data(), lock};
        const std::string marked = prefix + markOf(nameOf(file), st.st_ino);
        if (marked == made.path || renameWithoutReplacing(made.path, marked)) {
            made.path = marked;
            clear();
            return true;
        }
        if (errno != EEXIST) {
            // A file system that renames only by replacing keeps the name made: a stopped save's file
            // there is then never taken for the program's, and stays.
            clear();
            return true;
        }
        refused.push_back(made.path);
        made.release();
        made = FileBeside{};
    }
    errno = EEXIST;
    clear();
    return false;
}

bool retagFileBeside(const std::string& file, const char* tag, FileBeside& made) {
    if (made.path.size() < kMarkLetters) {
        errno = EINVAL;
        return false;
    }
    const std::string retagged = file + tag + made.path.substr(made.path.size() - kMarkLetters);
    if (!renameWithoutReplacing(made.path, retagged)) return false;
    made.path = retagged;
    return true;
}

std::vector<std::string> leftBeside(const std::string& file, const char* tag) {
    std::vector<std::string> left;
    forEachMarked(file, tag, [&](int, const std::string& name, int fd, const struct stat&) {
        if (heldByNoRun(fd)) left.push_back(besidePath(file, name));
    });
    std::sort(left.begin(), left.end());
    return left;
}

std::vector<std::string> heldBeside(const std::string& file, const char* tag) {
    std::vector<std::string> held;
    forEachMarked(file, tag, [&](int, const std::string& name, int fd, const struct stat&) {
        if (!heldByNoRun(fd)) held.push_back(besidePath(file, name));
    });
    std::sort(held.begin(), held.end());
    return held;
}

std::vector<std::string> removeLeftBeside(const std::string& file, const char* tag,
                                          const std::function<bool(const struct stat&, const std::string&)>& keep) {
    std::vector<std::string> removed;
    forEachMarked(file, tag, [&](int at, const std::string& name, int fd, const struct stat& st) {
        const std::string path = besidePath(file, name);
        if (st.st_uid != ::geteuid() || st.st_nlink != 1 || keep(st, path) || !heldByNoRun(fd)) return;
        // Still the file looked at (locked now): the name is removed only from it.
        struct stat now {};
        if (::fstatat(at, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || identityOf(now) != identityOf(st)) return;
        if (::unlinkat(at, name.c_str(), 0) == 0) removed.push_back(path);
    });
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace win
