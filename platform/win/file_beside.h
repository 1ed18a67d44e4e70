// New files beside a file: the temporary file of a save, made in the file's own folder, never
// through a link or over a file that is there; and what a save stopped in the middle (a run killed,
// the power gone) left there. A file made here is named "<the file's name><tag>" and six letters that
// are its mark: they follow from that name and the file's own number on the disk (its inode), so a
// file the program did not make does not bear them, whatever it is called (a person's
// "plan.dxf.tmp-backup", a copy of a leftover, a project named "d.dxf.tmp-kvt001"). The run writing
// one holds a lock on it, which ends with the run however it ends: a marked file that no run holds
// is a stopped save's. Paths are the system's bytes.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace win {

// A file made beside another and open for reading and writing. Closing the descriptor does not end
// the lock: it lasts until release().
struct FileBeside {
    int fd = -1;
    std::string path;
    int lock = -1;  // a second descriptor of the file, holding its lock

    // Closes what is still open (the file stays where it is).
    void release();
};

// Makes an empty file beside `file` named "<file's name><tag>" and its mark (mode 0600, locked), in
// the folder `file` names: made without a name and named once locked, so that a run stopped while it
// makes it leaves nothing unnamed behind (where the file system cannot, made under a name of its own
// first). False, with errno, when it cannot be made.
bool makeFileBeside(const std::string& file, const char* tag, FileBeside& made);

// Renames `from` to `to` never over a file that is there (nor through a link there); false, with
// errno (EEXIST when something is there), when it cannot.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

// Gives a file made beside `file` the same mark under another tag ("<name>.tmp-Ab12Cd" becomes
// "<name>.new-Ab12Cd"), never over a file that is there; `made.path` then names it. False, with
// errno, when it cannot (the file keeps its name).
bool retagFileBeside(const std::string& file, const char* tag, FileBeside& made);

// The files beside `file` named "<file's name><tag>XXXXXX" that bear their mark and that no run
// holds: what saves of the file that were stopped left there. Plain files only.
std::vector<std::string> leftBeside(const std::string& file, const char* tag);

// The files beside `file` named "<file's name><tag>XXXXXX" that bear their mark and that a run
// holds: what saves of the file going on now keep beside it.
std::vector<std::string> heldBeside(const std::string& file, const char* tag);

// Removes the files leftBeside(file, tag) gives that are this user's, have no other name and that
// `keep` (given the file's status and path) does not keep; gives the paths removed.
std::vector<std::string> removeLeftBeside(const std::string& file, const char* tag,
                                          const std::function<bool(const struct stat&, const std::string&)>& keep);

// The tag of a save's temporary file: what a stopped save left under it is never whole.
inline constexpr const char* kSaveTag = ".tmp-";
// The tags of what a save into a file with other names keeps beside it while it writes into the
// file: its old content, and the whole new file being written.
inline constexpr const char* kOldTag = ".old-";
inline constexpr const char* kNewTag = ".new-";

}  // namespace win
