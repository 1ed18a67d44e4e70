// Puts the menu window's library into the program: builds the tool-bar manager when the module is
// loaded, and at unload destroys the menu window, the docked menu bar and the manager. The host
// calls install() when it loads the application (before kInitAppMsg), and uninstall() when it
// unloads it. The library's commands are rows of frame/commands.cpp.
#pragma once

namespace frame {
void install();
void uninstall();
}  // namespace frame
