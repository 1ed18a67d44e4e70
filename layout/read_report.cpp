#include "layout/read_report.h"

#include "platform/ed/print.h"
#include "platform/mfc/app.h"

bool ReportRead(const RowRead& read, const char* missingTable) {
    if (read.status == RowStatus::Failed) {
        if (missingTable)
            AfxMessageBox(missingTable, MB_OK);
        else
            acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return false;
    }
    if (read.status == RowStatus::BadValue) {
        AfxMessageBox(read.message, MB_OK);
        return false;
    }
    return true;
}

bool ReportReadWithRows(const RowRead& read, const char* table) {
    if (!ReportRead(read, nullptr)) return false;
    if (read.status != RowStatus::NoRow && read.rows > 0) return true;
    acutPrintf("\n%s中没有数据。", table);
    return false;
}
