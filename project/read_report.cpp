#include "project/read_report.h"

#include "platform/ed/print.h"
#include "platform/mfc/app.h"

bool ReportRowRead(const RowRead& read, ReadReportMode mode) {
    if (read.status == RowStatus::BadValue) {
        AfxMessageBox(read.message, MB_OK);
        return false;
    }
    bool failed = read.status == RowStatus::Failed;
    if (mode.need == ReadNeed::Row) failed = failed || !read;
    if (mode.need == ReadNeed::Rows) failed = failed || !read || read.rows == 0;
    if (!failed) return true;
    if (mode.missing)
        AfxMessageBox(mode.missing, MB_OK);
    else
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
    return false;
}

bool SaidBadValue(const RowRead& read) {
    if (read.status != RowStatus::BadValue) return false;
    AfxMessageBox(read.message, MB_OK);
    return true;
}
