// The rows of the layout drawing's state table [桥型布置图绘图状态表]: the stored base point of each
// placed group of the layout drawing.
#pragma once
#include <vector>

#include "project/project_rows.h"
#include "project/vocabulary.h"

struct LayoutStateRow {
    static constexpr const char* kTable = kLayoutStateTable;
    static std::span<const rows::Column<LayoutStateRow>> Columns();
    CString GroupName;
    double BasePointX = 0;
    double BasePointY = 0;
};

// The rows of the table; false after the system message "数据库中不存在桥型布置图绘图状态表！" when it
// cannot be read.
bool ReadLayoutStateRows(CDaoDatabase* db, std::vector<LayoutStateRow>* rows);
// The row of the group, its name compared byte for byte; null when there is none.
const LayoutStateRow* FindLayoutStateRow(const std::vector<LayoutStateRow>& rows, const char* group);
