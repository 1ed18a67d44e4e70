// New files beside a file: the temporary file of a save, made in the file's own folder under a name
// no one can guess and never through a link or over a file that is there; and the temporaries that a
// save killed while it wrote them (a run stopped, the power gone) left there, removed by the next save
// of the same file. A temporary is named "<the file's name>.tmp-" and six random letters; the run
// writing one holds a lock on it, which ends with the run however it ends, so a temporary that no run
// holds is a killed save's. Paths are the system's bytes.
#pragma once
#include <string>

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

// Makes an empty file beside `file` named "<file's name><tag>XXXXXX" (mode 0600, locked), in the
// folder `file` names. False, with errno, when it cannot be made.
bool makeFileBeside(const std::string& file, const char* tag, FileBeside& made);

// Removes the files "<file's name><tag>XXXXXX" beside `file` that no run holds: those of saves
// killed while they wrote them. Only plain files of this user with no other name are removed.
void removeLeftBeside(const std::string& file, const char* tag);

// The tag of a save's temporary file.
inline constexpr const char* kSaveTag = ".tmp-";

}  // namespace win
