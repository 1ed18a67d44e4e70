// One edit of one row, inside one Edit/Update; a refused write is reported, never passed over.
#include "substructure/bodies/body_height_write_back.h"

#include <cmath>
#include "platform/mfc/app.h"
#include "project/project_rows.h"

int WriteBackBodyHeight(CDaoDatabase* db, const char* table, const char* column, int pier, double stored,
                        double height) {
    if (std::fabs(height - stored) <= 0.0005) return 1;
    CString text;
    text.Format("%lf", height);
    bool written = false;
    rows::Walk(db, table, RowQuery::Where(table, "PierAbutmentNum", pier), true,
               [&](CDaoRecordset& rs, RowRead&) {
                   rs.Edit();
                   rs.SetFieldValue(column, static_cast<LPCTSTR>(text));
                   rs.Update();
                   written = true;
                   return true;
               },
               rows::WalkKind::Write);
    if (written) return 1;
    CString message;
    message.Format("%d号墩台身高度未能写入%s！", pier, table);
    AfxMessageBox(message);
    return 0;
}
