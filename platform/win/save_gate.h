// The one gate every write of a drawing (DXF) or of its picture (SVG) passes, whoever writes it:
// SAVE and SAVEAS, the application's save question and its save at load, the host's --save, --svg
// and its question at the end. A save never writes over a project database the program opened in
// this run (known by the file itself, however the path spells it: another spelling, a link), never
// over a file that cannot be written to (read-only: it stays as it is, mode and all), and replaces
// an existing file other than the drawing's own only as its writer says (asked, or a drawing named
// on the command line). The new file is written beside the old one and then given its name and the
// old one's mode, so a failed write leaves the old file whole.
#pragma once
#include <functional>
#include <string>

namespace win {

// What a save writes.
enum class SavedKind { Drawing, Picture };

// What becomes of an existing file that is not the drawing's own.
enum class Replacing {
    Yes,           // replaced: the person chose it where they were asked already (a save dialog)
    Ask,           // the person is asked first ("文件 … 已存在，是否替换？"): a script answers it
                   // with @msgbox YES; no answer, and the end of the input, are No
    SameKindOnly,  // replaced when it holds a drawing (a picture for a picture) or nothing: a file
                   // named on the command line; any other file is refused
};

struct SaveTarget {
    std::string path;  // the file's name as the system takes it (UTF-8)
    SavedKind kind = SavedKind::Drawing;
    std::string ownFile;  // the drawing's own file, replaced without a question; "" for none
    Replacing replacing = Replacing::Yes;
};

// Writes the file through the gate: `write` puts the whole file into the descriptor it is given (a
// new file beside the target) and says why when it cannot. False, with `error` (English, naming the
// file), when nothing was written: the file at the path is then as it was.
bool saveThroughGate(const SaveTarget& target, const std::function<bool(int fd, std::string& why)>& write,
                     std::string& error);

// A file no save writes over from now on, while the path still names that file: every project
// database the program opens (the project, the other half's) is kept so.
void keepFromSaves(const std::string& path);

// True when no save may write over the file at the path (one kept by keepFromSaves).
bool keptFromSaves(const std::string& path);

}  // namespace win
