// Message boxes, answered from the input stream: a line "@msgbox YES" (OK, CANCEL, YES, NO, ABORT,
// RETRY, IGNORE; any letter case) answers the box; with no such line next (or at the end) the box
// takes its default button. At a terminal the box shows its buttons with their keys ("[Y]es [N]o")
// and waits for the person; Enter takes the default button, and once the person ended the input
// (Ctrl+D) the box takes its cancel answer. Every box is written to the transcript
// with its caption, text and answer, and kept in a log that tests read.
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

namespace win {

struct MessageBoxRecord {
    std::string caption;  // code page 936
    std::string text;
    UINT type = 0;
    int answer = 0;       // IDOK, IDYES, ...
    bool answered = false;  // false: the default button was taken
};

// Shows a box: the one place every message box of the program goes through.
int showMessageBox(std::string_view caption, std::string_view text, UINT type);
std::vector<MessageBoxRecord>& messageBoxLog();
// The buttons of a box type, in their order on the box, and the default among them.
std::vector<int> messageBoxButtons(UINT type);
int defaultButton(UINT type);
// The answer a box takes when the person at the terminal ended the input: Cancel, else No, else
// Abort, else its one button.
int cancelButton(UINT type);
const char* answerName(int id);

}  // namespace win
