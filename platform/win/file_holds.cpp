// The run's holds: a descriptor of each file it holds, locked with flock (which lasts while that
// descriptor is open, whatever other descriptors of the file the run opens and closes), and who
// holds a file, read from the system's table of locks.
#include "platform/win/file_holds.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace win {
namespace {

struct Held {
    FileIdentity file;
    int fd;
    int takers;  // the holds taken of it and not given up: the lock lasts until the last one goes
};

std::vector<Held>& heldFiles() {
    static std::vector<Held> held;
    return held;
}

Held* heldOf(const FileIdentity& file) {
    for (Held& h : heldFiles())
        if (h.file == file) return &h;
    return nullptr;
}

void drop(const FileIdentity& file, bool whole) {
    std::vector<Held>& held = heldFiles();
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->file == file) {
            if (!whole && --it->takers > 0) return;
            ::close(it->fd);
            held.erase(it);
            return;
        }
}

// The process a line of /proc/locks names for a lock of the file of that kind ("FLOCK", the holds;
// "POSIX", the database engine's): its number, or 0.
long lockerIn(const std::string& line, const FileIdentity& file, const char* kind, bool writersOnly = false) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 6 || words[1] != kind) return 0;  // a waiter's line reads "->" there
    if (writersOnly && words[3] != "WRITE") return 0;
    for (std::size_t i = 2; i + 1 < words.size(); ++i) {
        unsigned major = 0, minor = 0;
        unsigned long long number = 0;
        char tail = 0;
        if (std::sscanf(words[i + 1].c_str(), "%x:%x:%llu%c", &major, &minor, &number, &tail) != 3) continue;
        const dev_t device = static_cast<dev_t>(file.device);
        if (major == ::major(device) && minor == ::minor(device) && number == file.inode) return std::atol(words[i].c_str());
    }
    return 0;
}

std::string processNamed(long pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
}

// The run a hold of the file was refused for: the one the system's table of locks names, else
// "another process" (a holder the table does not show, as on a file system that keeps no table).
std::string refusedBy(const std::string& path) {
    const std::string holder = holderOf(path);
    return holder.empty() ? std::string("another process") : holder;
}

}  // namespace

bool takeHold(const std::string& path, Hold hold, std::string& holder) {
    holder.clear();
    const int how = (hold == Hold::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // A file held already is not opened again: closing a second descriptor would end the locks a
    // database engine of this run holds on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        if (Held* already = heldOf(identityOf(st))) {
            if (hold == Hold::Alone && ::flock(already->fd, how) != 0) {
                holder = refusedBy(path);
                return false;
            }
            ++already->takers;
            return true;
        }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        return fd >= 0;  // a named pipe or a device is no file to hold
    }
    while (::flock(fd, how) != 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        holder = refusedBy(path);
        return false;
    }
    heldFiles().push_back({identityOf(st), fd, 1});
    return true;
}

void releaseHold(const FileIdentity& file) { drop(file, false); }

bool holdsFile(const FileIdentity& file) { return heldOf(file) != nullptr; }

void keepHoldOfNewFile(int lockDescriptor, const FileIdentity& before) {
    drop(before, true);
    struct stat st {};
    if (::fstat(lockDescriptor, &st) != 0) {
        ::close(lockDescriptor);
        return;
    }
    drop(identityOf(st), true);
    heldFiles().push_back({identityOf(st), lockDescriptor, 1});
}

namespace {
struct ReadOnlyFile {
    FileIdentity file;
    FilePlace place;
    std::string holder;  // the run that held it then
};

std::vector<ReadOnlyFile>& readOnlyFiles() {
    static std::vector<ReadOnlyFile> files;
    return files;
}
}  // namespace

void openedReadOnly(const std::string& path, const std::string& holder) {
    readOnlyFiles().push_back({identityOf(path), placeOf(path), holder});
}

std::string openedReadOnlyFrom(const std::string& path) {
    const FileIdentity file = identityOf(path);
    const FilePlace place = placeOf(path);
    for (const ReadOnlyFile& r : readOnlyFiles())
        if ((file.known() && r.file == file) || (place.known() && r.place == place)) return r.holder;
    return {};
}

namespace {
// The first process other than this one that /proc/locks names for a lock of that kind on the file.
std::string lockerOf(const std::string& path, const char* kind, bool writersOnly = false) {
    const FileIdentity file = identityOf(path);
    if (!file.known()) return {};
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (const long pid = lockerIn(line, file, kind, writersOnly); pid != 0 && pid != ::getpid()) return processNamed(pid);
    return {};
}
}  // namespace

std::string holderOf(const std::string& path) { return lockerOf(path, "FLOCK"); }

std::string engineLockerOf(const std::string& path) { return lockerOf(path, "POSIX"); }

std::string engineWriterOf(const std::string& path) { return lockerOf(path, "POSIX", true); }

}  // namespace win
