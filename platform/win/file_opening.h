// The one way the program opens a file that another run may hold or write meanwhile, and that its
// saves write: the drawing, the project, a table's file. Each opening, in this order:
// - says what saves of the file stopped outright (a run killed in its write into the file; for a
//   project, a replace of it) left beside it, "<name>.old-XXXXXX" (the file as it was) and
//   "<name>.new-XXXXXX" (the whole new one), and which of them the file is now;
// - refuses the file when they say it may be part of each (it begins as the new one and ends as the
//   old): it is not read, and the refusal names both copies and how to put one back (cp);
// - takes the run's hold of it (platform/win/file_holds.h) as its use asks;
// and a read of it (readWhole) waits while another run writes into it, never reads it half
// written, and ends: a file that keeps changing is said after a wait.
#pragma once
#include <string>
#include <vector>
#include "platform/win/file_identity.h"

namespace win {

// How the run holds a file it opens.
enum class Opening {
    Alone,     // the drawing: held alone; one another run holds is opened read-only (`holder`)
    Together,  // the project: held with the other runs that have it open; refused while one writes it
    Reading,   // a file read once (a table's file): not held
};

// Opens the file at the path (its bytes) for its use. False, with `error` (code page 936, naming the
// file), when it is not to be used; `holder` names another run that holds it ("process 4711
// (travenna)"): a drawing is then read-only to this run for the whole run.
bool openToRead(const std::string& path, Opening how, std::string& holder, std::string& error);

// Reads the whole file only whole: never while another run writes into it in place (its old and
// new content then wait beside it), waited for up to 10 s; read again when it changed while it was
// read, and taken once a read was not written into meanwhile, or gave the very bytes of the read
// before it (a touch or a change of its mode moves its times, not its bytes). A file still changing
// after 10 s is not read. False, with `error` (code page 936; the caller names the file), when the
// read fails, another run's write does not end within the wait (`holder` names that run in the
// message, "" for "another run"), or the file keeps changing; else `bytes` are the file's and `seen`
// the file as they were read.
bool readWhole(const std::string& path, const std::string& holder, std::string& bytes, FileSeen& seen, std::string& error);

// What saves of the file stopped outright left beside it, said of the file as it is now.
struct StoppedSaves {
    std::vector<std::string> lines;  // a line (code page 936) for each file left, then what to do
    bool mayBeMixed = false;         // the file may begin as the new one and end as the old
    std::string putBack;             // then: how to put one back (the cp commands)
    std::string stoppedWrite;        // then: what was stopped ("a save into it was stopped", "a
                                     // replace of it was stopped": a project's)
};
// Compares the files one at a time, each read as it goes (never all held at once).
StoppedSaves stoppedSavesBeside(const std::string& path);

// Says stoppedSavesBeside's lines of the file at the path on stderr, once a run for each file.
void sayStoppedSavesBeside(const std::string& path);

// Whether a save of another run is writing into the file at the path now (its old and new content
// waiting beside it): the file may be part new and part old until it ends.
bool writtenIntoNow(const std::string& path);

}  // namespace win
