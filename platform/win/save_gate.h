// The one gate every write of a file passes, whoever writes it: a drawing (DXF) or its picture (SVG)
// by SAVE and SAVEAS, the application's save question and its save at load, the host's --save, --svg
// and its question at the end; every other file the program writes (a route query's results, D2F's
// distances, a table grid's file); and the project --make-project builds. A write never goes over a
// project database the program opened in this run (known by the file itself, however the path
// spells it: another spelling, a link), never over a file that cannot be written to (read-only: it
// stays as it is, mode and all), and replaces an existing file other than the drawing's own only as
// its writer says (asked, or a drawing named on the command line).
//
// A write holds the file alone while it writes (platform/win/file_holds.h): a file another run holds
// (its drawing, a project it has open, a file it is writing) is said, naming that run, and left as
// it is. A drawing written becomes the file the run holds as its drawing, in place of the one it held.
//
// The new file is written beside the old one and then given its name and the old one's mode, so a
// failed write leaves the old file whole. A path that is a symbolic link writes the file the link
// names: the link stays a link. A file with other names (hard links) is written into itself once the
// new file is whole beside it, so every name shows what was written; meanwhile its old content is
// kept beside it ("<name>.old-XXXXXX", put back when that write fails) and the new file is named
// "<name>.new-XXXXXX", and the signals a person sends to end the program (Ctrl+C, the terminal
// closed, kill's TERM, Ctrl+\) wait until the file is whole again, new or put back. A run killed
// outright in that write leaves both files there; the next run that opens the file or writes it
// says so (platform/win/file_opening.h), and no save removes them. The new file beside is made never through a link and bears the program's
// mark (platform/win/file_beside.h); one a stopped save left is removed by the next save of that file
// and said, and no other file is: not a person's of a like name, not one kept from saves.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>
#include "platform/win/file_beside.h"
#include "platform/win/file_bytes.h"
#include "platform/win/file_holds.h"
#include "platform/win/replacing.h"

namespace win {

// What a save writes.
enum class SavedKind {
    Drawing,
    Picture,
    File,     // any other file the program writes: results, distances, a table
    Project,  // a project database made anew (--make-project): it may take the place of one the
              // run opened, as a project made again replaces the one it was made before
};

// The drawing's own file, replaced without a question: its path, and the file as the run last read
// or wrote it (platform/win/file_identity.h) with the digest of the bytes it read or wrote then
// (platform/win/file_bytes.h), so that a file another program put at its path since, wrote into
// since, or made where the run saw none, is not taken for it; one whose times or mode alone moved
// (a touch, a chmod, the same bytes written again) still holds those bytes, and is. Never seen, the
// file at the path is the drawing's own.
struct OwnFile {
    OwnFile() = default;
    OwnFile(std::string path, FileSeen seen = {}, std::optional<FileDigest> digest = {})
        : path(std::move(path)), seen(seen), digest(digest) {}
    OwnFile(const char* path) : path(path) {}
    std::string path;  // "" for none
    FileSeen seen;
    std::optional<FileDigest> digest;
};

struct SaveTarget {
    std::string path;  // the file's name as the system takes it (its bytes)
    SavedKind kind = SavedKind::Drawing;
    OwnFile ownFile;
    Replacing replacing = Replacing::Yes;
};

// With Replacing::SameKindOnly, a writer's own look at a file whose first bytes are of its kind (a
// database that may be another program's): "" when it is replaced, else what it holds ("a database
// of other tables: gis"), and it is kept. Without it, the first bytes decide.
using HeldOtherwise = std::function<std::string(const std::string& file)>;

// A file written through the gate as its writer goes (a command's results as they come, one save's
// whole file): open() asks the gate and makes the new file beside the target, the writer writes into
// fd(), and commit() gives the new file the target's place. Dropped, or destroyed uncommitted, it
// leaves the target as it was and nothing beside it.
class GatedWrite {
public:
    GatedWrite() = default;
    ~GatedWrite() { drop(); }
    GatedWrite(const GatedWrite&) = delete;
    GatedWrite& operator=(const GatedWrite&) = delete;

    // False, with `error` (English, naming the file), when the gate refuses or the new file cannot
    // be made.
    bool open(const SaveTarget& target, std::string& error, const HeldOtherwise& heldOtherwise = {});
    bool isOpen() const { return made_.lock >= 0; }
    int fd() const { return made_.fd; }
    // The new file's name, for a writer that opens it by its name (a database engine): made by the
    // gate, it is no link.
    const std::string& madePath() const { return made_.path; }
    // Writes the bytes at the end of the new file; false, with `why`, when they could not all be.
    bool write(std::string_view bytes, std::string& why);
    // False, with `error`, when the file could not be put in place: the target is then as it was.
    bool commit(std::string& error);
    // The file as the commit left it at the target (seen at its end, by the descriptor written),
    // and the digest of the bytes written (none when they could not be read back).
    const FileSeen& written() const { return written_; }
    const std::optional<FileDigest>& writtenDigest() const { return writtenDigest_; }
    void drop();

private:
    // The steps of open(), in order: each false, with `error`, when the gate refuses.
    bool nameTaken(const std::string& path, std::string& error) const;
    bool fileFound(const std::string& path, std::string& error);
    bool fileWritable(std::string& error);
    bool replacingAsked(const std::string& path, const HeldOtherwise& heldOtherwise, std::string& error) const;
    bool newFileMade(std::string& error);

    bool writeIntoFile(std::string& error);
    void keepDrawingHeld(bool replaced);
    void sayWhatItMayLack() const;

    std::string shown_;   // the path as messages show it
    std::string target_;  // the file written: the path, or the file its link names
    Replacing replacing_ = Replacing::Yes;
    SavedKind kind_ = SavedKind::Drawing;
    OwnFile ownFile_;
    bool existed_ = false;
    struct stat old_ {};
    FileBeside made_;
    FileIdentity heldForWrite_;  // the file there, held for this write where the run did not hold it
    FileSeen written_;
    std::optional<FileDigest> writtenDigest_;
};

// Writes the file through the gate: `write` puts the whole file into the descriptor it is given (a
// new file beside the target) and says why when it cannot. False, with `error` (English, naming the
// file), when nothing was written: the file at the path is then as it was.
// `written`, when given, takes the file as the save left it, and `digest` the digest of its bytes.
bool saveThroughGate(const SaveTarget& target, const std::function<bool(int fd, std::string& why)>& write,
                     std::string& error, FileSeen* written = nullptr, std::optional<FileDigest>* digest = nullptr);

// The first control character a file's own name holds (the path's last part: its folders are as
// the person found them), named for a message ("a line feed (U+000A)"); "" when it holds none. No
// file is saved under such a name: a name with a line feed in it is recorded, listed and typed as
// another name.
std::string controlCharacterIn(std::string_view path);
// A file's name as a message shows it on one line, in quotes: its control characters as "\n",
// "\t" or "\xNN".
std::string shownOnOneLine(const std::string& path);

// Writes all the bytes into the descriptor; false, with `why` ("writing failed (…)"), when it cannot.
bool writeWhole(int fd, std::string_view bytes, std::string& why);

// A read of the project the drawing is drawn from, or a write into it, that was refused (another
// program kept the project locked longer than the wait): the command that met it (its global name;
// "" outside any command, as at the project's opening) and what was said (code page 936). The
// drawing is saved whenever the person asks, and every save of it from then on says which command's
// read or write was refused, so that the person knows what it may lack.
struct RefusedRead {
    std::string command;
    std::string said;
    bool write = false;
};
void noteRefusedRead(const std::string& command, const std::string& said, bool write = false);
const std::vector<RefusedRead>& refusedReads();

// A file no save writes over from now on, while the path still names that file: every project
// database the program opens (the project, the other half's) is kept so.
void keepFromSaves(const std::string& path);

// True when no save may write over the file at the path (one kept by keepFromSaves).
bool keptFromSaves(const std::string& path);

}  // namespace win
