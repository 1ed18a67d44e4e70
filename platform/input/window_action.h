// A person's actions on the program's windows, given as script lines at the command prompt:
// "@menu ID" chooses the item with command id ID from the menu bar of a visible window (the docked
// menu bar), "@toolbar ID" presses the button with that id on a visible tool bar. The command loop
// reads such lines; the window model, which lies above it, carries them out through the performer
// it installs here. (A popup menu's "@menu" answer is taken by the popup while it is shown.)
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace input {

struct WindowAction {
    enum Kind { MenuItem, ToolbarButton } kind = MenuItem;
    unsigned id = 0;
    bool list = false;  // "@menu ?", "@toolbar ?": the visible items and their ids are listed
};

// The kind of action the line's first word names ("@menu", "@toolbar", in any letter case);
// nothing for any other line.
std::optional<WindowAction::Kind> windowActionKind(std::string_view line);
// The action the line names; nothing when it is not one word of the two and a whole number from
// 1 to 65535 (a command id) or "?" (the list of what can be chosen), with nothing after it.
std::optional<WindowAction> parseWindowAction(std::string_view line);

// Carries an action out and returns "" when the command was sent, else why not (also when no
// window model is there to take it).
using WindowActionPerformer = std::string (*)(const WindowAction& action);
void setWindowActionPerformer(WindowActionPerformer performer);
std::string performWindowAction(const WindowAction& action);

// A "@dialog" line read by any request while a modeless dialog is open is a person's action on that
// dialog (see platform/mfc/DIALOG_INPUT.md). The window model installs what takes it: nothing when
// no modeless dialog is open (the line then answers the request as any line would), "" when the
// dialog took it, else why not.
using ModelessDialogAnswerer = std::optional<std::string> (*)(const std::string& line);
void setModelessDialogAnswerer(ModelessDialogAnswerer answerer);
std::optional<std::string> answerModelessDialog(const std::string& line);
// Whether the line begins with the word "@dialog".
bool isDialogLine(std::string_view line);

}  // namespace input
