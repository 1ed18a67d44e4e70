// The opening of a file others may hold: what stopped saves left beside it, compared with the file
// a piece at a time; the file refused when it may be a mix; the hold; the whole read.
#include "platform/win/file_opening.h"
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_beside.h"
#include "platform/win/file_bytes.h"
#include "platform/win/file_holds.h"
#include "platform/win/file_identity.h"

namespace win {

namespace {

std::string shownFile(const std::string& path) { return text::shownSystemPath(path); }

// A file read a piece at a time from an offset.
class Pieces {
public:
    explicit Pieces(const std::string& path, off_t from = 0) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        if (fd_ >= 0 && from > 0 && ::lseek(fd_, from, SEEK_SET) != from) close();
    }
    ~Pieces() { close(); }
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    bool open() const { return fd_ >= 0; }
    // The next piece; empty at the end (or when it cannot be read).
    std::string_view next() {
        if (at_ < size_) return {buffer_ + at_, size_ - at_};
        at_ = size_ = 0;
        for (;;) {
            const ssize_t n = fd_ < 0 ? 0 : ::read(fd_, buffer_, sizeof buffer_);
            if (n < 0 && errno == EINTR) continue;
            size_ = n > 0 ? static_cast<std::size_t>(n) : 0;
            return {buffer_, size_};
        }
    }
    void used(std::size_t n) { at_ += n; }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
    char buffer_[1 << 16];
    std::size_t at_ = 0, size_ = 0;
};

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// How many bytes two files (from their offsets) have alike at their start.
off_t alikeAtStart(const std::string& a, const std::string& b, off_t from = 0) {
    Pieces one(a, from), two(b, from);
    off_t alike = 0;
    if (!one.open() || !two.open()) return 0;
    for (;;) {
        const std::string_view x = one.next(), y = two.next();
        const std::size_t n = std::min(x.size(), y.size());
        if (n == 0) return alike;
        const std::size_t same =
            static_cast<std::size_t>(std::mismatch(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), y.begin()).first - x.begin());
        alike += static_cast<off_t>(same);
        if (same < n) return alike;
        one.used(n);
        two.used(n);
    }
}

// Whether the file holds what `before` held, at least its start: a write stopped while `before`
// was copied leaves only its start.
bool beginsWith(const std::string& file, const std::string& before) {
    const off_t size = sizeOf(before);
    return size >= 0 && size <= sizeOf(file) && alikeAtStart(file, before) == size;
}

bool sameBytes(const std::string& a, const std::string& b) {
    const off_t size = sizeOf(a);
    return size >= 0 && size == sizeOf(b) && alikeAtStart(a, b) == size;
}

// Whether the file is what a write of `made` into a file that held `old` leaves when it is stopped:
// the new file's start, the old file's rest (a write in place goes from the start, and cuts the file
// to its new length last).
bool mixOf(const std::string& file, const std::string& made, const std::string& old) {
    const off_t size = sizeOf(file), oldSize = sizeOf(old);
    if (size < 0 || oldSize < 0) return false;
    const off_t alike = alikeAtStart(file, made);
    if (alike >= oldSize) return size == alike;
    return size == oldSize && alikeAtStart(file, old, alike) == size - alike;
}

// A path as a person types it into a shell: in single quotes where it holds more than plain letters.
std::string forShell(const std::string& path) {
    const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::string_view("/._-+,@%:").find(c) != std::string_view::npos;
    });
    if (plain && !path.empty()) return path;
    std::string quoted = "'";
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How long a read waits for a file to stop changing, as long as for another run's write into it.
constexpr double kWholeReadWait = 10;

double now() {
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The file's names in its folder: the name given, then the others of a file with other names (a
// save that was stopped left its copies beside the name it wrote by).
std::vector<std::string> namesInItsFolder(const std::string& file) {
    std::vector<std::string> names{file};
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || st.st_nlink < 2 || !S_ISREG(st.st_mode)) return names;
    const std::size_t slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    const std::string prefix = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string other = prefix + e->d_name;
        if (e->d_ino == st.st_ino && other != file && identityOf(other) == identityOf(st)) names.push_back(other);
    }
    ::closedir(dir);
    return names;
}

// Whether the file is a database: a project, which only a make of the project writes (no save of
// a drawing, a picture or any other file writes over one).
bool holdsDatabase(const std::string& file) {
    Pieces piece(file);
    const std::string_view head = piece.next();
    return head.substr(0, 16) == std::string_view("SQLite format 3\0", 16);
}

// What the saves stopped outright left beside the file under one of its names said, into `said`:
// the write that left them named for what it was, a save or a replace of the project.
void saySavesLeftBy(const std::string& file, StoppedSaves& said) {
    const std::vector<std::string> olds = leftBeside(file, kOldTag), news = leftBeside(file, kNewTag);
    if (olds.empty() && news.empty()) return;
    const std::string name = shownFile(file);
    const bool project = holdsDatabase(file);
    const std::string save = project ? "a replace of the project" : "a save";
    std::vector<bool> newIsFile;
    for (const std::string& n : news) newIsFile.push_back(sameBytes(n, file));
    const bool newWhole = std::find(newIsFile.begin(), newIsFile.end(), true) != newIsFile.end();
    std::string mixedOld, mixedNew;
    for (const std::string& o : olds) {
        // A file longer than the old copy that a new one begins with is whole as it was only when
        // the copy was cut short: it may as well be that new file cut short past the old one's end
        // (a new file that begins as the old one, written into the file in place and stopped).
        const bool newCutShort = sizeOf(o) < sizeOf(file) &&
                                 std::any_of(news.begin(), news.end(), [&](const std::string& n) { return mixOf(file, n, o); });
        if (beginsWith(file, o) && !newCutShort) {
            said.lines.push_back(shownFile(o) + (sizeOf(o) == sizeOf(file) ? " is a copy of " : " is part of a copy of ") + name +
                                 ", left by " + save + " that was stopped before it wrote into " + name + ": " + name + " is whole as it was");
            continue;
        }
        if (newWhole) {
            said.lines.push_back(shownFile(o) + " holds " + name + " as it was before " + save + " that was stopped once it had written " + name +
                                 " whole");
            continue;
        }
        // Without the new file beside it, nothing tells the file from a mix.
        const auto mix = std::find_if(news.begin(), news.end(), [&](const std::string& n) { return mixOf(file, n, o); });
        if (news.empty() || mix != news.end()) {
            said.lines.push_back(shownFile(o) + " holds " + name + " whole as it was before " + save + " that was stopped while it wrote into " +
                                 name + ": " + name + " may begin as the new one and end as the old");
            if (mixedOld.empty()) {
                mixedOld = o;
                mixedNew = mix != news.end() ? *mix : std::string();
            }
            said.mayBeMixed = true;
        } else {
            said.lines.push_back(shownFile(o) + " holds " + name + " as it was before " + save + " that was stopped; " + name +
                                 " has been written since, and is neither of them nor part of each");
        }
    }
    for (std::size_t i = 0; i < news.size(); ++i)
        said.lines.push_back(shownFile(news[i]) + (newIsFile[i] ? " is a copy of " + name + " as it is, left by " + save + " that was stopped"
                                                                : " holds " + name + " whole as " + save + " that was stopped was writing it"));
    said.lines.push_back(!mixedOld.empty() ? "copy the one to keep over " + name +
                                               " (cp writes into the file, so each of its names shows it), then remove what is named here: no "
                                               "save removes it"
                                         : "remove what is named here once it is not needed: no save removes it");
    if (!mixedOld.empty() && said.stoppedWrite.empty()) said.stoppedWrite = project ? "a replace of it was stopped" : "a save into it was stopped";
    if (!mixedOld.empty() && said.putBack.empty()) {
        said.putBack = "cp " + forShell(shownFile(mixedOld)) + " " + forShell(name) + " puts it back as it was";
        if (!mixedNew.empty())
            said.putBack += ", cp " + forShell(shownFile(mixedNew)) + " " + forShell(name) +
                            (project ? " as the stopped replace wrote it" : " as the stopped save wrote it");
    }
}

}  // namespace

StoppedSaves stoppedSavesBeside(const std::string& path) {
    StoppedSaves said;
    const std::string file = linkedPath(path);
    if (file.empty()) return said;
    for (const std::string& name : namesInItsFolder(file)) saySavesLeftBy(name, said);
    return said;
}

namespace {
std::vector<std::string>& filesSaidOf() {
    static std::vector<std::string> said;
    return said;
}

bool saidOf(const std::string& file) {
    const std::vector<std::string>& said = filesSaidOf();
    return std::find(said.begin(), said.end(), file) != said.end();
}

void sayOnce(const std::string& file, const StoppedSaves& stopped) {
    if (stopped.lines.empty() || saidOf(file)) return;
    filesSaidOf().push_back(file);
    for (const std::string& line : stopped.lines) input::reportProblem("travenna: " + text::toUtf8(line));
}
}  // namespace

void sayStoppedSavesBeside(const std::string& path) {
    const std::string file = linkedPath(path);
    if (!file.empty() && !saidOf(file)) sayOnce(file, stoppedSavesBeside(file));
}

bool writtenIntoNow(const std::string& path) {
    const std::string file = linkedPath(path);
    return !file.empty() && (!heldBeside(file, kOldTag).empty() || !heldBeside(file, kNewTag).empty());
}

bool openToRead(const std::string& path, Opening how, std::string& holder, std::string& error) {
    holder.clear();
    // A save stopped while it wrote into the file may have left it part new and part old: what it
    // left beside it is said first, and such a file is not used.
    const std::string file = linkedPath(path);
    const StoppedSaves stopped = stoppedSavesBeside(file);
    sayOnce(file, stopped);
    if (stopped.mayBeMixed) {
        const std::string name = shownFile(file);
        error = name + " is not used: it may begin as the new one and end as the old (" + stopped.stoppedWrite + "); " + stopped.putBack +
                "; then remove what is named beside it";
        return false;
    }
    switch (how) {
        case Opening::Alone:
            // One another run holds is read-only to this run: its own file, written by that run alone.
            if (!takeHold(path, Hold::Alone, holder) && !holder.empty()) openedReadOnly(linkedPath(path), holder);
            return true;
        case Opening::Together:
            // No make puts a new project in its place meanwhile; one being made into now is not read.
            if (!takeHold(path, Hold::Together, holder) && !holder.empty()) {
                error = "'" + shownFile(path) + "' is being written by " + holder + ": it is not opened while that write lasts.";
                return false;
            }
            return true;
        case Opening::Reading: break;
    }
    return true;
}

bool readWhole(const std::string& path, const std::string& holder, std::string& bytes, FileSeen& seen, std::string& error) {
    const double giveUp = now() + kWholeReadWait;
    std::string before;  // what the read before this one gave, when the file moved under it
    bool readBefore = false;
    for (;;) {
        while (writtenIntoNow(path)) {
            if (now() > giveUp) {
                error = (holder.empty() ? std::string("another run") : holder) + " is writing into it; it is not read half written";
                return false;
            }
            ::usleep(50000);
        }
        const FileSeen at = seenOf(path);
        if (!readAllBytes(path, bytes, error)) return false;
        seen = seenOf(path);
        if (writtenIntoNow(path)) continue;
        // Unchanged while it was read; or moved (its times, its mode) and holding the very bytes the
        // read before gave: a touch, a sync agent, the same bytes written again change none.
        if (seen == at || (readBefore && bytes == before)) return true;
        if (now() > giveUp) {
            error = "it keeps changing: another program wrote into it all the while it was read (" +
                    std::to_string(static_cast<int>(kWholeReadWait)) + " s); it is not read half written";
            return false;
        }
        before.swap(bytes);
        readBefore = true;
        ::usleep(20000);
    }
}

}  // namespace win
