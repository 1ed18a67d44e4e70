// What the host was started with, kept where the application can read it: the project database,
// the drawing and the settings home (paths in UTF-8, as given on the command line); and whether the
// application asked at the end of the run whether to save the drawing, which the host then does not
// ask again.
#pragma once
#include <string>

namespace rx {

struct HostSettings {
    std::string projectPath;  // --project; empty when none was given
    std::string drawingPath;  // --drawing; empty for an unnamed drawing
    std::string home;         // the settings home in use
    bool savesAtEnd = false;  // --save: the host writes the drawing when the run ends, so the
                              // question whether to save it is answered already
    bool savingAskedAtEnd = false;  // the application asked it as it let go of the drawing
};

HostSettings& hostSettings();

}  // namespace rx
