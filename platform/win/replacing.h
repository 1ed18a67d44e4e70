// How a save treats an existing file at its path that is not the drawing's own: the one word a
// writer gives the save gate (platform/win/save_gate.h), kept apart so that a drawing's database can
// take it without the whole gate.
#pragma once

namespace win {

// What becomes of an existing file that is not the drawing's own.
enum class Replacing {
    Yes,           // replaced: the person chose it where they were asked already (a save dialog)
    Ask,           // the person is asked first ("文件 … 已存在，是否替换？"): a script answers it
                   // with @msgbox YES; no answer, and the end of the input, are No
    SameKindOnly,  // replaced when it holds a drawing (a picture for a picture) or nothing: a file
                   // named on the command line; any other file is refused
    Never,         // made only where nothing is: a file (or a link) there, or one put there while
                   // the new file was written, is left as it is
};

}  // namespace win
