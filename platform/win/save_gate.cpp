// The gate of every file the program writes: the files kept from saves, the checks of the file a
// save would replace, the question, the link followed to its file, the write beside the file that
// then takes its place, and what a stopped save left beside it.
#include "platform/win/save_gate.h"
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_opening.h"
#include "platform/win/message_box.h"

namespace win {

namespace {

struct KeptFile {
    std::string path;
    FileIdentity identity;
};

std::vector<KeptFile>& keptFiles() {
    static std::vector<KeptFile> kept;
    return kept;
}

// A kept file counts while its path still names it: one deleted (and its inode number given to a
// new file elsewhere) keeps nothing.
bool stillThere(const KeptFile& k) {
    struct stat st {};
    return ::stat(k.path.c_str(), &st) == 0 && identityOf(st) == k.identity;
}

bool kept(const FileIdentity& id) {
    for (const KeptFile& k : keptFiles())
        if (k.identity == id && stillThere(k)) return true;
    return false;
}

std::string shownFile(const std::string& path) { return text::shownSystemPath(path); }

std::vector<RefusedRead>& refusedReadsNoted() {
    static std::vector<RefusedRead> refused;
    return refused;
}

}  // namespace

std::string shownOnOneLine(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            escaped += u == '\n' ? "\\n" : u == '\t' ? "\\t" : u == '\r' ? "\\r" : code;
        }
    }
    return "\"" + shownFile(escaped) + "\"";
}

namespace {

// The words of the messages for each kind of file.
struct KindWords {
    const char* neverOver;  // after "… is a project database opened in this run: "
    const char* notAFile;   // after "… is not a file "
    const char* whatItIs;   // after "… is not "
};

KindWords wordsOf(SavedKind kind) {
    switch (kind) {
        case SavedKind::Drawing: return {"a drawing is never saved over it", "a drawing can be saved to", "a DXF drawing"};
        case SavedKind::Picture: return {"a picture is never saved over it", "a picture can be saved to", "an SVG picture"};
        case SavedKind::Project: return {"", "a project can be written to", "a project database"};
        case SavedKind::File: break;
    }
    return {"no other file is written over it", "that can be written", "a file of this kind"};
}

// The file's name without its folder has a name before its extension: "sub/" and ".dxf" have none.
bool hasName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty() && name != "." && name != ".." && !(name[0] == '.' && name.find('.', 1) == std::string::npos);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}


// Whether the first bytes of a file are those of what the save writes. An empty file holds nothing
// to lose.
bool holdsKind(const std::string& path, SavedKind kind) {
    std::ifstream in(path, std::ios::binary);
    char buffer[4096];
    in.read(buffer, sizeof buffer);
    std::string head(buffer, static_cast<std::size_t>(in.gcount()));
    if (head.empty()) return true;
    if (kind == SavedKind::Project) return head.rfind(std::string("SQLite format 3\0", 16), 0) == 0;
    if (kind == SavedKind::File) return false;
    if (head.rfind("\xEF\xBB\xBF", 0) == 0) head.erase(0, 3);
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return true;
    head.erase(0, start);
    if (kind == SavedKind::Picture) return head[0] == '<' && head.find("<svg") != std::string::npos;
    if (head.rfind("AutoCAD Binary DXF", 0) == 0) return true;
    // A text DXF: group codes on lines of their own, its first a number (0, or 999 for a comment),
    // and a section soon after.
    const std::size_t digits = head.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string::npos && (head[digits] == '\r' || head[digits] == '\n') &&
           head.find("SECTION") != std::string::npos;
}

// What a file holds, as a message names it ("text", "a DWG drawing"): said of a file not replaced.
std::string whatItHolds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char buffer[4096];
    in.read(buffer, sizeof buffer);
    const std::string head(buffer, static_cast<std::size_t>(in.gcount()));
    if (head.empty()) return "nothing";
    if (head.rfind(std::string("SQLite format 3\0", 16), 0) == 0) return "a database";
    if (head.rfind("AutoCAD Binary DXF", 0) == 0) return "a binary DXF drawing";
    if (head.size() >= 6 && head.rfind("AC10", 0) == 0) return "a DWG drawing";
    // Blanks and line ends are no drawing, though a drawing may be saved over them.
    if (head.find_first_not_of(" \t\r\n\f") == std::string::npos) return "only blank lines";
    if (holdsKind(path, SavedKind::Drawing)) return "a DXF drawing";
    if (holdsKind(path, SavedKind::Picture)) return "an SVG picture";
    const bool text = std::none_of(head.begin(), head.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f';
    });
    return text ? "text" : "data of another kind";
}

// rename() would replace a file whatever its own mode says: the mode is asked here. No write
// permission for anyone is a file made read-only, even for the superuser.
bool readOnly(const struct stat& st, const std::string& path) {
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool sameFile(const struct stat& target, const std::string& other) {
    const FileIdentity file = identityOf(other);
    return file.known() && file == identityOf(target);
}

// Asks whether the existing file is to be replaced: Yes only when the person (or the script) says so.
bool askedToReplace(const std::string& path, const std::string& question = {}) {
    return showMessageBox("保存图形文件", question.empty() ? "文件 " + shownFile(path) + " 已存在，是否替换？" : question,
                          MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole of one file written into another from its start, the other cut to that length.
bool copyInto(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0) return false;
    char buffer[1 << 16];
    off_t length = 0;
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (!writeAll(to, buffer, static_cast<std::size_t>(n))) return false;
        length += n;
    }
    return ::ftruncate(to, length) == 0;
}

std::string because(int cause) { return std::string(" (") + std::strerror(cause) + ")"; }

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

// What stopped saves of the file left unfinished beside it goes, each said; a file kept from saves or
// read-only stays, as the gate would write over neither.
void removeStoppedSaves(const std::string& file) {
    const auto keep = [](const struct stat& st, const std::string& path) { return kept(identityOf(st)) || readOnly(st, path); };
    for (const std::string& removed : removeLeftBeside(file, kSaveTag, keep))
        input::reportProblem("travenna: " + text::toUtf8(shownFile(removed) + " is removed: a save of " + shownFile(file) +
                                                         " that was stopped left it unfinished"));
}

// The signals a person sends to end the program (Ctrl+C, the terminal closed, kill, Ctrl+\) wait while
// the scope lasts, and act when it ends.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT}) sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t before_;
};

}  // namespace

void noteRefusedRead(const std::string& command, const std::string& said, bool write) {
    std::vector<RefusedRead>& refused = refusedReadsNoted();
    for (const RefusedRead& r : refused)
        if (r.command == command && r.said == said && r.write == write) return;
    refused.push_back({command, said, write});
}

const std::vector<RefusedRead>& refusedReads() { return refusedReadsNoted(); }

void keepFromSaves(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    std::vector<KeptFile>& files = keptFiles();
    // Files gone since (a run that opens many projects, one after another) are dropped here.
    std::erase_if(files, [](const KeptFile& k) { return !stillThere(k); });
    for (const KeptFile& k : files)
        if (k.path == path && k.identity == identityOf(st)) return;
    files.push_back({path, identityOf(st)});
}

bool keptFromSaves(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && kept(identityOf(st));
}

std::string controlCharacterIn(std::string_view path) {
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    for (const char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", u);
        const char* name = u == '\n' ? "a line feed" : u == '\r' ? "a carriage return" : u == '\t' ? "a tab" : "a control character";
        return std::string(name) + " (" + code + ")";
    }
    return {};
}

bool GatedWrite::open(const SaveTarget& target, std::string& error, const HeldOtherwise& heldOtherwise) {
    drop();
    shown_ = shownFile(target.path);
    replacing_ = target.replacing;
    kind_ = target.kind;
    ownFile_ = target.ownFile;
    if (!nameTaken(target.path, error) || !fileFound(target.path, error)) return false;
    existed_ = ::lstat(target_.c_str(), &old_) == 0;
    if (existed_ && (!fileWritable(error) || !replacingAsked(target.path, heldOtherwise, error))) return false;
    return newFileMade(error);
}

// A name no file is saved under: one holding a control character, one without a name before its
// extension, one where nothing may be made and something is.
bool GatedWrite::nameTaken(const std::string& path, std::string& error) const {
    if (const std::string control = controlCharacterIn(path); !control.empty()) {
        error = "the file name " + shownOnOneLine(path) + " holds " + control + ": no file is saved under it";
        return false;
    }
    if (!hasName(path)) {
        error = shown_ + ": no file name before the extension; " +
                (kind_ == SavedKind::Drawing   ? "a drawing"
                 : kind_ == SavedKind::Picture ? "a picture"
                 : kind_ == SavedKind::Project ? "a project"
                                               : "a file") +
                " is saved under a name";
        return false;
    }
    struct stat named {};
    if (replacing_ == Replacing::Never && ::lstat(path.c_str(), &named) == 0) {
        error = shown_ + " is there already: it is left as it is";
        return false;
    }
    return true;
}

// The file the path names (a link followed), unless it is a drawing this run may not write.
bool GatedWrite::fileFound(const std::string& path, std::string& error) {
    target_ = linkedPath(path);
    if (target_.empty()) {
        error = shown_ + " is a link that names no file" + because(ELOOP);
        return false;
    }
    // The system's folder of devices holds devices, not files of the program's (SAVEAS /dev/nul, a
    // typo; /dev/stdout.dxf): nothing is made there, whoever may write it. A device there is said
    // for what it is, as anywhere.
    if (const FileIdentity devices = identityOf("/dev");
        devices.known() && identityOf(folderOf(target_)) == devices && notAFile(target_).empty()) {
        error = shown_ + " is in the system's folder of devices (/dev): no file is saved there";
        return false;
    }
    // A drawing opened read-only, held by another run then, stays that run's to write under every
    // name, for the whole run: this run's copy may be older than the file, the holder ended or not.
    if (const std::string then = openedReadOnlyFrom(target_); !then.empty()) {
        const std::string now = holderOf(target_);
        error = shown_ + " was opened read-only" +
                (now.empty() ? " while " + then + " held it (it holds it no more)" : ", held by " + now) +
                ": it is not written under any of its names in this run";
        return false;
    }
    return true;
}

// The file there may be written over: not a project opened in this run, a file, not read-only, and
// held by no other run, this write holding it alone meanwhile (a file this run holds is its own).
bool GatedWrite::fileWritable(std::string& error) {
    const KindWords words = wordsOf(kind_);
    if (kept(identityOf(old_)) && kind_ != SavedKind::Project) {
        error = shown_ + " is a project database opened in this run: " + words.neverOver;
        return false;
    }
    if (!S_ISREG(old_.st_mode)) {
        error = shown_ + " is not a file " + words.notAFile;
        return false;
    }
    if (readOnly(old_, target_)) {
        error = shown_ + " is read-only: it is kept as it is";
        return false;
    }
    const FileIdentity there = identityOf(old_);
    if (holdsFile(there)) return true;
    std::string holder;
    if (!takeHold(target_, Hold::Alone, holder) && !holder.empty()) {
        error = shown_ + " is open in " + holder + ": it is not written while that run holds it";
        return false;
    }
    // Held now for this write, unless another file took its place meanwhile: that one is let go.
    if (holdsFile(there)) heldForWrite_ = there;
    else releaseHold(identityOf(target_));
    return true;
}

// A file other than the drawing's own is replaced only as the writer says. The drawing's own file is
// the one it was read from or last written to, under any of its names, as it was then; a file another
// program put in its place since, wrote into since (whatever its length), or made where the run saw
// none is another file, never written over unasked.
bool GatedWrite::replacingAsked(const std::string& path, const HeldOtherwise& heldOtherwise, std::string& error) const {
    const FileSeen& seen = ownFile_.seen;
    const bool sameOne = seen.identity.known() ? identityOf(old_) == seen.identity : !seen.seen && sameFile(old_, ownFile_.path);
    // Its times or mode moved since (a touch, a chmod, the same bytes copied over it): written into
    // only when it holds other bytes than the run read or wrote.
    const bool sameBytes = ownFile_.digest && seenOf(old_).size == seen.size && digestOfFile(target_) == ownFile_.digest;
    const bool writtenInto = sameOne && seen.seen && seenOf(old_) != seen && !sameBytes;
    if ((sameOne && !writtenInto) || replacing_ == Replacing::Never) return true;
    if (writtenInto || (seen.seen && placeOf(target_) == placeOf(ownFile_.path))) {
        const char* how = writtenInto ? "wrote into it" : seen.identity.known() ? "put it in its place" : "made it";
        if (replacing_ == Replacing::SameKindOnly) {
            error = shown_ + " is not the file this run opened or saved: another program " + how + " since; it is not written " +
                    "over (--save FILE writes the drawing to another file)";
            return false;
        }
        const char* done = writtenInto ? "已被另一个程序改写" : seen.identity.known() ? "已被另一个程序替换" : "是另一个程序新建的";
        if (askedToReplace(path, "文件 " + shown_ + " " + done + "，不是本次打开或保存的图形文件，是否替换？")) return true;
        error = shown_ + " is not the file this run opened or saved (another program " + how + " since), and is not replaced";
        return false;
    }
    if (replacing_ == Replacing::Yes) return true;
    if (replacing_ == Replacing::Ask) {
        if (askedToReplace(path)) return true;
        error = shown_ + " already exists and is not replaced";
        return false;
    }
    const KindWords words = wordsOf(kind_);
    if (!holdsKind(target_, kind_)) {
        error = shown_ + " is not " + words.whatItIs + " (it holds " + whatItHolds(target_) + "): it is not replaced";
        return false;
    }
    if (const std::string holds = heldOtherwise ? heldOtherwise(target_) : std::string(); !holds.empty()) {
        error = shown_ + " is not " + words.whatItIs + " (it holds " + holds + "): it is not replaced";
        return false;
    }
    return true;
}

// The new file beside the one it replaces, made afresh with that one's mode: what a write stopped
// outright left beside the file is said first, and what a save left unfinished is removed.
bool GatedWrite::newFileMade(std::string& error) {
    sayStoppedSavesBeside(target_);
    // Written beside the file and then given its name: a write that fails (a full disk, a limit on
    // the size of files) leaves the old one whole and nothing beside it.
    removeStoppedSaves(target_);
    if (!makeFileBeside(target_, kSaveTag, made_)) {
        error = shown_ + ": cannot make a new file in the folder " + shownFile(folderOf(target_)) + because(errno);
        return false;
    }
    // The new file is the old one's: its mode, and its owner where the program may give it (another
    // user's file, which only the superuser may give back, becomes the program's user's).
    ::fchmod(made_.fd, existed_ ? old_.st_mode & 07777 : newFileMode());
    if (existed_ && ::fchown(made_.fd, old_.st_uid, old_.st_gid) != 0) {
        // kept as the program's user's
    }
    return true;
}

bool writeWhole(int fd, std::string_view bytes, std::string& why) {
    if (writeAll(fd, bytes.data(), bytes.size())) return true;
    why = std::string("writing failed (") + std::strerror(errno) + ")";
    return false;
}

bool GatedWrite::write(std::string_view bytes, std::string& why) {
    if (made_.fd < 0) {
        why = "the file is not open";
        return false;
    }
    return writeWhole(made_.fd, bytes, why);
}

void GatedWrite::drop() {
    if (heldForWrite_.known()) releaseHold(heldForWrite_);
    heldForWrite_ = {};
    if (!isOpen()) return;
    ::unlink(made_.path.c_str());
    made_.release();
}

// A drawing saved is the file the run holds as its drawing from now on: the new file put in its
// place (whose lock the save holds), or the file written into; the drawing's earlier file, saved
// under another name, is let go.
void GatedWrite::keepDrawingHeld(bool replaced) {
    if (kind_ != SavedKind::Drawing) return;
    const FileIdentity own = identityOf(ownFile_.path);
    if (own.known() && !(existed_ && own == identityOf(old_))) releaseHold(own);
    if (replaced) {
        keepHoldOfNewFile(made_.lock, identityOf(old_));
        made_.lock = -1;
    }
    // Written into, the file this write held is the one the run holds as its drawing from now on.
    heldForWrite_ = {};
}

bool GatedWrite::commit(std::string& error) {
    if (!isOpen()) {
        error = shown_ + ": not saved: nothing was written";
        return false;
    }
    const int written = made_.fd;
    made_.fd = -1;
    if (::close(written) != 0) {
        error = shown_ + ": not saved: writing failed" + because(errno);
        drop();
        return false;
    }
    // What takes the file's place is the file made, not one put under its name meanwhile (a writer
    // that opened it by its name wrote into the one it found).
    struct stat ours {}, named {};
    if (::fstat(made_.lock, &ours) != 0 || ::lstat(made_.path.c_str(), &named) != 0 || identityOf(ours) != identityOf(named)) {
        error = shown_ + ": not saved: " + shownFile(made_.path) + " was replaced while it was written";
        made_.release();
        return false;
    }
    struct stat now {};
    const bool otherNames = existed_ && ::lstat(target_.c_str(), &now) == 0 && identityOf(now) == identityOf(old_) &&
                            now.st_nlink > 1;
    written_ = {};
    writtenDigest_ = digestOfFile(made_.lock);
    if (otherNames) {
        const HeldSignals held;
        const bool done = writeIntoFile(error);
        if (done) keepDrawingHeld(false);
        drop();
        if (done) sayWhatItMayLack();
        return done;
    }
    if (replacing_ == Replacing::Never) {
        if (!renameWithoutReplacing(made_.path, target_)) {
            error = errno == EEXIST ? shown_ + " appeared while it was written: it is left as it is"
                                    : shown_ + ": cannot put the new file in place" + because(errno);
            drop();
            return false;
        }
    } else if (::rename(made_.path.c_str(), target_.c_str()) != 0) {
        error = shown_ + ": cannot replace the file" + because(errno);
        drop();
        return false;
    }
    // The file as it now stands at the target (a rename moves the time of its last change).
    if (struct stat put {}; ::fstat(made_.lock, &put) == 0) written_ = seenOf(put);
    keepDrawingHeld(true);
    made_.release();
    if (heldForWrite_.known()) releaseHold(heldForWrite_);
    heldForWrite_ = {};
    sayWhatItMayLack();
    return true;
}

// A drawing saved after a read of its project was refused is saved as it is, and may lack what the
// command that met the refusal was to draw: each save says which command's read it was.
void GatedWrite::sayWhatItMayLack() const {
    if (kind_ != SavedKind::Drawing) return;
    for (const RefusedRead& r : refusedReads())
        input::reportProblem("travenna: " + text::toUtf8(shown_ + " is saved, but it may lack what " +
                                                         (r.command.empty() ? std::string("the run was to read outside its commands")
                                                                            : r.command + " was to do") +
                                                         (r.write ? ": its write into the project was refused (" : ": its read of the project was refused (") +
                                                         r.said + ")"));
}

// The file's other names (hard links) show what was written only where the file itself takes it:
// its old content is kept beside it until that write is whole (on the disk, before the first byte of
// the file is written), and put back when it fails. The new file waits beside it under the tag of a
// whole one meanwhile, so that a run killed in the middle leaves the two whole files and says which
// is which (stoppedSavesBeside).
bool GatedWrite::writeIntoFile(std::string& error) {
    const int file = ::open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (file < 0 || ::fstat(file, &st) != 0 || identityOf(st) != identityOf(old_)) {
        error = shown_ + ": cannot write the file" + because(file < 0 ? errno : ESTALE);
        if (file >= 0) ::close(file);
        return false;
    }
    // Where it cannot be so named, it keeps the name of an unfinished one.
    retagFileBeside(target_, kNewTag, made_);
    // The old content is named as kept only once it is whole on the disk: a copy cut short keeps
    // the name of an unfinished file (the file itself not yet written), which the next save removes,
    // so that a kept copy beside a file is always the whole file as it was.
    FileBeside old;
    if (!makeFileBeside(target_, kSaveTag, old) || !copyInto(file, old.fd) || ::fdatasync(old.fd) != 0 ||
        !retagFileBeside(target_, kOldTag, old)) {
        error = shown_ + ": not saved: its old content could not be kept beside it while it is written" + because(errno);
        if (old.fd >= 0) ::unlink(old.path.c_str());
        old.release();
        ::close(file);
        return false;
    }
    bool done = copyInto(made_.lock, file) && ::fdatasync(file) == 0;
    if (struct stat now {}; done && ::fstat(file, &now) == 0) written_ = seenOf(now);
    if (!done) {
        const int cause = errno;
        if (copyInto(old.fd, file)) {
            error = shown_ + ": not saved: writing failed" + because(cause);
            ::unlink(old.path.c_str());
        } else {
            error = shown_ + ": writing failed" + because(cause) + " and the file is not whole: its old content is " +
                    shownFile(old.path);
        }
    } else {
        ::unlink(old.path.c_str());
    }
    old.release();
    if (::close(file) != 0 && done) {
        done = false;
        error = shown_ + ": writing failed" + because(errno) + " and the file may not be whole";
    }
    return done;
}

bool saveThroughGate(const SaveTarget& target, const std::function<bool(int fd, std::string& why)>& write,
                     std::string& error, FileSeen* written, std::optional<FileDigest>* digest) {
    GatedWrite file;
    if (!file.open(target, error)) return false;
    std::string why;
    if (!write(file.fd(), why)) {
        file.drop();
        error = shownFile(target.path) + ": not saved: " + why;
        return false;
    }
    if (!file.commit(error)) return false;
    if (written) *written = file.written();
    if (digest) *digest = file.writtenDigest();
    return true;
}

}  // namespace win
