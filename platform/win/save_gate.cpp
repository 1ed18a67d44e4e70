// The gate of every drawing and picture save: the files kept from saves, the checks of the file a
// save would replace, the question, and the write beside the file that then takes its name.
#include "platform/win/save_gate.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "platform/text/path_bytes.h"
#include "platform/win/message_box.h"

namespace win {

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct KeptFile {
    std::string path;
    FileIdentity identity;
};

std::vector<KeptFile>& keptFiles() {
    static std::vector<KeptFile> kept;
    return kept;
}

FileIdentity identityOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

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

// The path as a message shows it.
std::string shownFile(const std::string& path) { return text::shownPath(text::pathFromBytes(path)); }

// The file's name without its folder has a name before its extension: "sub/" and ".dxf" have none.
bool hasName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty() && name != "." && name != ".." && !(name[0] == '.' && name.find('.', 1) == std::string::npos);
}

// Whether the first bytes of a file are those of what the save writes. An empty file holds nothing
// to lose.
bool holdsKind(const std::string& path, SavedKind kind) {
    std::ifstream in(path, std::ios::binary);
    char buffer[4096];
    in.read(buffer, sizeof buffer);
    std::string head(buffer, static_cast<std::size_t>(in.gcount()));
    if (head.empty()) return true;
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

bool sameFile(const struct stat& target, const std::string& other) {
    struct stat st {};
    return !other.empty() && ::stat(other.c_str(), &st) == 0 && identityOf(st) == identityOf(target);
}

// Asks whether the existing file is to be replaced: Yes only when the person (or the script) says so.
bool askedToReplace(const std::string& path) {
    const std::string question = "文件 " + shownFile(path) + " 已存在，是否替换？";
    return showMessageBox("保存图形文件", question, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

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

bool saveThroughGate(const SaveTarget& target, const std::function<bool(int fd, std::string& why)>& write,
                     std::string& error) {
    const std::string& path = target.path;
    const char* const what = target.kind == SavedKind::Drawing ? "a drawing" : "a picture";
    if (!hasName(path)) {
        error = shownFile(path) + ": no file name before the extension; " + what + " is saved under a name";
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (kept(identityOf(existing))) {
            error = shownFile(path) + " is a project database opened in this run: " + what + " is never saved over it";
            return false;
        }
        if (!S_ISREG(existing.st_mode)) {
            error = shownFile(path) + " is not a file " + what + " can be saved to";
            return false;
        }
        // rename() would replace a file whatever its own mode says: the mode is asked here. No
        // write permission for anyone is a file made read-only, even for the superuser.
        if ((existing.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
            error = shownFile(path) + " is read-only: it is kept as it is";
            return false;
        }
        if (!sameFile(existing, target.ownFile)) {
            switch (target.replacing) {
                case Replacing::Yes: break;
                case Replacing::Ask:
                    if (!askedToReplace(path)) {
                        error = shownFile(path) + " already exists and is not replaced";
                        return false;
                    }
                    break;
                case Replacing::SameKindOnly:
                    if (!holdsKind(path, target.kind)) {
                        error = shownFile(path) + " is not " +
                                (target.kind == SavedKind::Drawing ? "a DXF drawing" : "an SVG picture") +
                                ": it is not replaced";
                        return false;
                    }
                    break;
            }
        }
    }
    // Written beside the file and then given its name: a write that fails (a full disk, a limit on
    // the size of files) leaves the old one whole and nothing beside it.
    const std::string part = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = shownFile(path) + ": cannot write the temporary file " + shownFile(part) + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (exists) {
        // The new file is the old one's: its mode, and its owner where the program may give it.
        // (Another user's file, which only the superuser may give back, becomes the program's user's.)
        const bool modeKept = ::fchmod(fd, existing.st_mode & 07777) == 0;
        const bool ownerKept = ::fchown(fd, existing.st_uid, existing.st_gid) == 0;
        (void)modeKept;
        (void)ownerKept;
    }
    std::string why;
    bool written = write(fd, why);
    if (::close(fd) != 0 && written) {
        written = false;
        why = std::string("writing failed (") + std::strerror(errno) + ")";
    }
    if (!written) {
        std::remove(part.c_str());
        error = shownFile(path) + ": not saved: " + why;
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        std::remove(part.c_str());
        error = shownFile(path) + ": cannot replace the file (" + std::strerror(cause) + ")";
        return false;
    }
    return true;
}

}  // namespace win
