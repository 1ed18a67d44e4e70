// A modal dialog at a terminal: it shows itself as a text form and waits for the person. The form
// has one line per control a person can see, in tab order: its id (the word a person types), its
// label (the static text before it in the template, or its own text), its kind and its value or
// state. The person types the words of a script's "@dialog" line (with or without "@dialog"); "?"
// shows the form again, "?ID" the items of a list; Enter presses the default button. A word the
// dialog cannot take is explained and the dialog stays open.
#pragma once
#include <string>
#include <vector>
#include "platform/win/window.h"

namespace mfc {

struct FormLine {
    HWND control = nullptr;
    std::string text;  // code page 936, without the line end
};

// The form's control lines, in tab order.
std::vector<FormLine> dialogForm(HWND dialog);
// The items of a list box or combo box, or the rows of a list view, one a line with their numbers
// and the selected ones marked; for another control (or an unknown id), why it has none.
std::string formItems(HWND dialog, const std::string& idWord);
// The words that press the dialog's default button: "OK", "CANCEL" or "ID:click".
std::string defaultButtonWord(HWND dialog);

// Writes the whole form to the transcript: the control lines and what Enter does.
void showForm(HWND dialog);
// One turn of the person: reads a line at the terminal and applies it, then shows the controls it
// changed. False when the input has ended (nothing was read).
bool askDialogAtTerminal(HWND dialog);

}  // namespace mfc
