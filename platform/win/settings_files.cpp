// The settings files of a run: read once, changed under their lock, kept in memory when they cannot
// be written.
#include "platform/win/settings_files.h"
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/input/stream.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/save_gate.h"
#include "platform/win/settings_home.h"

namespace win {
namespace {

namespace fs = std::filesystem;

// A file as this run holds it: as last read or written, with the changes that could not be written.
struct Held {
    explicit Held(bool quoted) : file(quoted) {}
    bool loaded = false;
    FileSeen stamp;  // the file as last read or written: a rewrite renames a new file over it
    IniFile file;
    int skipped = 0;  // lines of the file on disk that could not be read
    bool unwritable = false;
    std::vector<std::function<bool(IniFile&)>> kept;
    std::uint64_t generation = 0;
};

std::uint64_t nextGeneration() {
    static std::uint64_t n = 0;
    return ++n;
}

std::map<std::string, Held>& heldFiles() {
    // Never destroyed: settings are written by the application's own globals at exit.
    static auto& files = *new std::map<std::string, Held>;
    return files;
}

Held& held(const std::string& path, bool quoted) {
    auto& files = heldFiles();
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(path, Held(quoted)).first;
    return it->second;
}

std::uint64_t& reads() {
    static std::uint64_t n = 0;
    return n;
}

void load(Held& h, const std::string& path, const FileSeen& now) {
    ++reads();
    h.file.load(path);
    h.skipped = h.file.skippedLines();
    for (const auto& edit : h.kept) edit(h.file);
    h.stamp = now;
    h.loaded = true;
    h.generation = nextGeneration();
}

// The file as it is on disk now, read again only when it changed since this run last saw it.
void refresh(Held& h, const std::string& path) {
    const FileSeen now = seenOf(path);
    if (!h.loaded || !(now == h.stamp)) load(h, path, now);
}

std::string shown(const std::string& utf8Path) { return text::shownSystemPath(utf8Path); }

// Said once a run for each folder: the settings home, or the folder of a file outside it.
void sayCannotBeWritten(const std::string& path) {
    static auto& said = *new std::set<std::string>;
    const std::string home = settingsHome();
    const bool inHome = path.size() > home.size() && path.compare(0, home.size(), home) == 0 && path[home.size()] == '/';
    const std::string folder = inHome ? home : fs::path(path).parent_path().string();
    // A settings file that is a folder (a pipe, a device) is what cannot be written, not the folder
    // it is in.
    if (const std::string what = notAFile(path); !what.empty()) {
        if (said.insert(path).second)
            input::transcript("\n设置文件" + shown(path) + (what == "a folder" ? "是文件夹" : "不是文件") +
                              "，不能写入，本次运行中改变的设置只在运行期间有效，不会保存。\n");
        return;
    }
    if (!said.insert(folder).second) return;
    input::transcript("\n" + std::string(inHome ? "设置目录" : "设置文件所在的目录") + shown(folder) +
                      "不能写入，本次运行中改变的设置只在运行期间有效，不会保存。\n");
}

// The first of "<file>.damaged", "<file>.damaged.2", ... that is not there yet.
std::string freeDamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = path + ".damaged." + std::to_string(n);
    return name;
}

// Writes the text beside the file and renames it over the file. The copy is made afresh, never
// through a link or into a file put under its name: whatever has the name (a copy of an earlier run
// of the same number) is removed first, under the file's lock.
bool writeAtomically(const std::string& path, const std::string& body) {
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string why;
    const bool written = writeWhole(fd, body, why);
    if (::close(fd) != 0 || !written) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// An advisory lock held for the life of the object; a lock file that cannot be made locks nothing
// (the write that follows then fails too).
class FileLock {
public:
    explicit FileLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace

IniView readIniFile(const std::string& utf8Path, bool quotedKeys) {
    Held& h = held(utf8Path, quotedKeys);
    refresh(h, utf8Path);
    return {h.file, h.generation};
}

IniUpdate updateIniFile(const std::string& utf8Path, bool quotedKeys, std::function<bool(IniFile&)> edit) {
    Held& h = held(utf8Path, quotedKeys);
    auto keep = [&](bool changed) {
        if (!changed) return IniUpdate::Unchanged;
        h.kept.push_back(std::move(edit));
        h.generation = nextGeneration();
        return IniUpdate::KeptInMemory;
    };
    // Once a file could not be written, the run's changes stay in memory without trying again.
    if (h.unwritable) {
        refresh(h, utf8Path);
        return keep(edit(h.file));
    }
    std::error_code ec;
    const fs::path target(utf8Path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    FileLock lock(utf8Path + ".lock");
    refresh(h, utf8Path);
    const bool changed = edit(h.file);
    if (!changed && h.skipped == 0) return IniUpdate::Unchanged;
    bool written = true;
    if (h.skipped > 0) {
        const std::string aside = freeDamagedName(utf8Path);
        fs::copy_file(utf8Path, aside, ec);
        written = !ec;
        if (written)
            input::transcript("\n设置文件" + shown(utf8Path) + "中有" + std::to_string(h.skipped) +
                              "行不能读取，已略去；原来的文件另存为" + shown(aside) + "。\n");
    }
    // One buffer serves every write: a large file's text is not laid out in new memory each time.
    static std::string& text = *new std::string;
    if (written) h.file.writeText(text);
    // Nothing is put in the place of what is no file (a pipe, a device, a folder).
    written = written && notAFile(utf8Path).empty() && writeAtomically(utf8Path, text);
    if (!written) {
        h.unwritable = true;
        sayCannotBeWritten(utf8Path);
        return keep(changed);
    }
    // The file now holds what was kept, and only lines that can be read.
    h.kept.clear();
    h.skipped = 0;
    h.stamp = seenOf(utf8Path);
    h.generation = nextGeneration();
    return IniUpdate::Saved;
}

std::uint64_t settingsFileReads() { return reads(); }

void clearStaleCopies(const std::string& utf8Folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(utf8Folder, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind(".ini.tmp");
        if (at == std::string::npos || at + 8 == name.size() ||
            name.find_first_not_of("0123456789", at + 8) != std::string::npos || !entry.is_regular_file(ec))
            continue;
        const long pid = std::strtol(name.c_str() + at + 8, nullptr, 10);
        // A copy is written only under the file's lock: while no run holds it, no run is writing one.
        // A file without a lock file was never written here as a settings file.
        const std::string lockFile = (entry.path().parent_path() / name.substr(0, at + 4)).string() + ".lock";
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        bool stale = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Else the holder is writing its own copy: another copy is stale when its run has ended.
        if (!stale) stale = pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (stale) fs::remove(entry.path(), ec);
        ::close(fd);
    }
}

}  // namespace win
