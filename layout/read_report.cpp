#include "layout/read_report.h"

#include "platform/mfc/app.h"

bool ReportRead(const RowRead& read, const char* missingTable) {
    if (read.status == RowStatus::Failed) {
        AfxMessageBox(missingTable, MB_OK);
        return false;
    }
    if (read.status == RowStatus::BadValue) {
        AfxMessageBox(read.message, MB_OK);
        return false;
    }
    return true;
}
