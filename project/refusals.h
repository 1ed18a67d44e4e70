// A drawing command's refusals: a drawing it cannot make from the project's data (a value no drawing
// can take, a member or table it needs missing, a shape its sizes cannot build) is told to the person
// as the command tells it (a message box, a line) and noted for the run, which then ends with the
// status that says a command was refused (platform/rx/run_setbacks.h). What the person cancels is no
// refusal, nor a part a command leaves out and says so while it draws the rest (a layout element of
// a table the project does not fill).
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/win32.h"

// Notes the refusal of the command running, with what it said (code page 936; its first refusal of
// the command's run is kept).
void NoteRefusal(const CString& said);
// Tells a refusal in the application's message box (AfxMessageBox, of that type) and notes it.
int RefuseInMessageBox(const CString& text, UINT type = MB_OK);
