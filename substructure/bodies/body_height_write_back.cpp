// One edit of one row, inside one Edit/Update; a refused write is reported, never passed over.
#include "substructure/bodies/body_height_write_back.h"

#include <cmath>
#include "platform/dao/quote.h"
#include "platform/mfc/app.h"

int WriteBackBodyHeight(CDaoDatabase* db, const char* table, const char* column, int pier, double stored,
                        double height) {
    if (std::fabs(height - stored) <= 0.0005) return 1;
    CString sql;
    sql.Format("Select * From %s WHERE (((%s.%s)=%d))", static_cast<LPCTSTR>(dao::quoteName(table)),
               static_cast<LPCTSTR>(dao::quoteName(table)), static_cast<LPCTSTR>(dao::quoteName("PierAbutmentNum")),
               pier);
    CString text;
    text.Format("%lf", height);
    bool written = false;
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, sql);
        if (!rs.IsEOF()) {
            rs.Edit();
            rs.SetFieldValue(column, static_cast<LPCTSTR>(text));
            rs.Update();
            written = true;
        }
    } catch (CDaoException* e) {
        e->Delete();
    }
    if (rs.IsOpen()) rs.Close();
    if (written) return 1;
    CString message;
    message.Format("%d号墩台身高度未能写入%s！", pier, table);
    AfxMessageBox(message);
    return 0;
}
