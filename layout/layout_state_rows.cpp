// Reading the layout drawing's state rows.
#include "layout/layout_state_rows.h"

#include <cstring>

#include "platform/win/message_box.h"
#include "project/refusals.h"

bool ReadLayoutStateRows(CDaoDatabase* db, std::vector<GroupBasePointRow>* rows) {
    const RowRead read = ReadAllRows(db, *rows, RowQuery::All().Requiring({"BasePointX", "BasePointY"}));
    // With the points a project that cannot be written left to the run.
    if (AddBasePointsKeptForRun(kLayoutStateTable, rows) || read.status != RowStatus::Failed) return true;
    NoteRefusal("数据库中不存在桥型布置图绘图状态表！");
    MessageBox(nullptr, "数据库中不存在桥型布置图绘图状态表！", nullptr, MB_OK);
    return false;
}

const GroupBasePointRow* FindLayoutStateRow(const std::vector<GroupBasePointRow>& rows, const char* group) {
    for (const GroupBasePointRow& row : rows)
        if (std::strcmp(row.GroupName, group) == 0) return &row;
    return nullptr;
}
