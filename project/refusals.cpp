#include "project/refusals.h"

#include "platform/ed/command_line.h"
#include "platform/mfc/app.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"

void NoteRefusal(const CString& said) {
    // One line: the leading line break of a command-line text, and those within, go.
    CString line = said;
    line.Replace('\r', ' ');
    line.Replace('\n', ' ');
    line.TrimLeft();
    line.TrimRight();
    rx::noteRefusal(ed::commandRunNumber(), ed::activeCommand(), text::toUtf8(static_cast<LPCTSTR>(line)));
}

int RefuseInMessageBox(const CString& text, UINT type) {
    NoteRefusal(text);
    return AfxMessageBox(text, type);
}
