// The columns of the layout drawing's state rows, declared once.
#include "layout/layout_state_rows.h"

#include <cstring>

#include "platform/win/message_box.h"

std::span<const rows::Column<LayoutStateRow>> LayoutStateRow::Columns() {
    using R = LayoutStateRow;
    static const rows::Column<R> columns[] = {{"GroupName", &R::GroupName},
                                              {"BasePointX", &R::BasePointX, rows::kRequired},
                                              {"BasePointY", &R::BasePointY, rows::kRequired}};
    return columns;
}

bool ReadLayoutStateRows(CDaoDatabase* db, std::vector<LayoutStateRow>* rows) {
    if (ReadAllRows(db, *rows).status != RowStatus::Failed) return true;
    MessageBox(nullptr, "数据库中不存在桥型布置图绘图状态表！", nullptr, MB_OK);
    return false;
}

const LayoutStateRow* FindLayoutStateRow(const std::vector<LayoutStateRow>& rows, const char* group) {
    for (const LayoutStateRow& row : rows)
        if (std::strcmp(row.GroupName, group) == 0) return &row;
    return nullptr;
}
