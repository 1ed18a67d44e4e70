// Puts the menu window's library into the program: binds the commands it implements (the tool-bar
// toggles and the docked menu bar), hands the shell the calls it makes into the menu window and
// the shared dialogs, and builds the tool-bar manager. The host calls install() when it loads the
// application (before kInitAppMsg), and uninstall() when it unloads it.
#pragma once

namespace frame {
void install();
void uninstall();
}  // namespace frame
