// The resource-script reader under fuzzing: a script is read whole, or refused with its line (on
// stderr) keeping what came before the fault; it never crashes, hangs or reads outside its text.
#include <fstream>
#include <string>
#include "fuzz/fuzz_target.h"
#include "fuzz/own_folder.h"
#include "platform/win/resources.h"

std::string fuzz::checkInput(std::string_view data) {
    // The reader takes files: one per process, written anew for each input.
    static const std::string path = fuzz::ownFolder() + "/input.rc";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) return "";  // nothing to read: not the reader's fault
    }
    win::Resources resources;
    resources.loadFile(path);
    return "";
}
