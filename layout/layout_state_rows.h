// The rows of the layout drawing's state table [桥型布置图绘图状态表] (GroupBasePointRow): the
// stored base point of each placed group of the layout drawing.
#pragma once
#include <vector>

#include "draw/group_base_points.h"

// The rows of the table up to the first without both coordinates, each read row holding both, with
// the points kept for the run (a project that cannot be written); false after the system message
// "数据库中不存在桥型布置图绘图状态表！" when it cannot be read and the run keeps none.
bool ReadLayoutStateRows(CDaoDatabase* db, std::vector<GroupBasePointRow>* rows);
// The row of the group, its name compared byte for byte; null when there is none.
const GroupBasePointRow* FindLayoutStateRow(const std::vector<GroupBasePointRow>& rows, const char* group);
