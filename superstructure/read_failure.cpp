/*
 * Puts a failed row read before the user in one message box and gives false.
 */
#include "superstructure/read_failure.h"

#include "platform/mfc/app.h"

bool RowWasRead(const RowRead& read, const char* missing) {
    if (read) return true;
    AfxMessageBox(read.status == RowStatus::BadValue ? static_cast<LPCTSTR>(read.message) : missing, MB_OK);
    return false;
}
