#include "project/refusals.h"

#include "platform/ed/command_line.h"
#include "platform/mfc/app.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"
#include "project/read_report.h"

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
    // A quiet measure's refusal is its caller's to tell, if it draws from those rows.
    if (ReadsQuiet()) return (type & 0xF) == MB_OK ? IDOK : IDCANCEL;
    NoteRefusal(text);
    return AfxMessageBox(text, type);
}
