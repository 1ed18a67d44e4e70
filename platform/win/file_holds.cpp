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
    dev_t device;
    ino_t inode;
    int fd;
    int takers;  // the holds taken of it and not given up: the lock lasts until the last one goes
};

std::vector<Held>& heldFiles() {
    static std::vector<Held> held;
    return held;
}

Held* heldOf(dev_t device, ino_t inode) {
    for (Held& h : heldFiles())
        if (h.device == device && h.inode == inode) return &h;
    return nullptr;
}

void drop(dev_t device, ino_t inode, bool whole) {
    std::vector<Held>& held = heldFiles();
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->device == device && it->inode == inode) {
            if (!whole && --it->takers > 0) return;
            ::close(it->fd);
            held.erase(it);
            return;
        }
}

// The process a line of /proc/locks names for a flock of the file: its number, or 0.
long lockerIn(const std::string& line, dev_t device, ino_t inode) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 6 || words[1] != "FLOCK") return 0;  // a waiter's line reads "->" there
    for (std::size_t i = 2; i + 1 < words.size(); ++i) {
        unsigned major = 0, minor = 0;
        unsigned long long number = 0;
        char tail = 0;
        if (std::sscanf(words[i + 1].c_str(), "%x:%x:%llu%c", &major, &minor, &number, &tail) != 3) continue;
        if (major == ::major(device) && minor == ::minor(device) && number == inode) return std::atol(words[i].c_str());
    }
    return 0;
}

std::string processNamed(long pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

bool takeHold(const std::string& path, Hold hold, std::string& holder) {
    holder.clear();
    const int how = (hold == Hold::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // A file held already is not opened again: closing a second descriptor would end the locks a
    // database engine of this run holds on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        if (Held* already = heldOf(st.st_dev, st.st_ino)) {
            if (hold == Hold::Alone && ::flock(already->fd, how) != 0) {
                holder = holderOf(path);
                if (holder.empty()) holder = "another process";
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
        holder = holderOf(path);
        if (holder.empty()) holder = "another process";
        return false;
    }
    heldFiles().push_back({st.st_dev, st.st_ino, fd, 1});
    return true;
}

void releaseHold(const struct stat& st) { drop(st.st_dev, st.st_ino, false); }

bool holdsFile(const struct stat& st) { return heldOf(st.st_dev, st.st_ino) != nullptr; }

void keepHoldOfNewFile(int lockDescriptor, const struct stat& before) {
    drop(before.st_dev, before.st_ino, true);
    struct stat st {};
    if (::fstat(lockDescriptor, &st) != 0) {
        ::close(lockDescriptor);
        return;
    }
    drop(st.st_dev, st.st_ino, true);
    heldFiles().push_back({st.st_dev, st.st_ino, lockDescriptor, 1});
}

namespace {
std::vector<std::pair<std::string, std::string>>& readOnlyFiles() {
    static std::vector<std::pair<std::string, std::string>> files;  // the path opened, the holder then
    return files;
}
}  // namespace

void openedReadOnly(const std::string& path, const std::string& holder) { readOnlyFiles().emplace_back(path, holder); }

std::string openedReadOnlyFrom(const std::string& path) {
    for (const auto& [file, holder] : readOnlyFiles())
        if (file == path) return holder;
    return {};
}

std::string holderOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (const long pid = lockerIn(line, st.st_dev, st.st_ino)) return processNamed(pid);
    return {};
}

}  // namespace win
