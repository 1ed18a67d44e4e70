/*
 * Lets a failed read end first, so the "no data" line is kept for empty tables.
 */
#include "layout/read_report.h"

#include "platform/ed/print.h"

bool ReportReadWithRows(const RowRead& read, const char* table) {
    if (!ReportRowRead(read, kReadFailure)) return false;
    if (read.status != RowStatus::NoRow && read.rows > 0) return true;
    acutPrintf("\n%s中没有数据。", table);
    return false;
}
