// The script's menu and tool-bar lines at the command prompt, carried out on the windows a person
// sees: the item of a visible window's menu bar, the button of a visible tool bar, found by command id.
#pragma once
#include <string>
#include "platform/win/win32.h"

namespace win {

// Chooses the item with this command id from the menu bar of the first visible window that has it
// (top-level windows in creation order, each before its children); "" when the command was sent.
std::string chooseMenuItemOnScreen(UINT id);
// Presses the button with this command id on the first visible tool bar that has it.
std::string pressToolbarButtonOnScreen(int id);
// Makes these the performer of the input stream's window actions; the host's main window does it
// when it is made.
void installWindowActions();

}  // namespace win
