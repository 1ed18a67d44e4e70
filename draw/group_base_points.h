// The drawing-state tables of the project: one table per drawing (DrawingStateTable of its name,
// project/vocabulary.h), holding the base point of each placed view group by group name, so that a view can be
// redrawn, moved or edited where it was put. The layout drawing's table is [桥型布置图绘图状态表].
//
// Table and group names come from outside the program (a typed drawing name, a picked group): they
// reach SQL only as quoted names and texts; a group's rows are asked for by GroupName and the
// GroupName bytes of what comes back compared exactly, so names differing in letter case are
// different rows and a quote or a bracket in a name is just a character.
#pragma once
#include <optional>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/project_rows.h"
#include "project/vocabulary.h"

// A placed view group's base point in a drawing's state table (the layout drawing's by default; any
// other drawing's through RowQuery::InTable). The point may be missing from one row without
// spoiling the others.
struct GroupBasePointRow {
    static constexpr const char* kTable = kLayoutStateTable;
    static std::span<const rows::Column<GroupBasePointRow>> Columns();
    CString GroupName;
    std::optional<double> BasePointX;
    std::optional<double> BasePointY;
};

// Writes x and y of the base point into the group's row, making the row and, on the first write,
// the table (GroupName text 255, BasePointX, BasePointY). 1; 0 when the project refuses the write.
// A project file that cannot be written at all (read-only, in a folder that cannot be written, gone)
// leaves the point kept for the run instead (1): the readers below find it before the project's.
int SaveGroupBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table);
// 1 with point->x and point->y of the group's row (z left alone); 0 without the table or the row.
int ReadGroupBasePoint(CDaoDatabase* db, const char* group, const char* table, AcGePoint3d* point);
// 1 with *point = (x, y, 0) of the group's row; 0 without the table or the row. Note the order of
// table and group, the other way round from ReadGroupBasePoint.
int LoadGroupBasePoint(CDaoDatabase* db, const char* table, const char* group, AcGePoint3d* point);
// 1 when the table has a row of the group. A missing table is told in a message box; 0.
int FindGroupInStateTable(CDaoDatabase* db, const char* group, const char* table);
// Deletes the rows whose group the current drawing no longer has; nothing when the table is missing.
void PurgeMissingGroupRows(CDaoDatabase* db, const char* table);
// The points of the table kept for the run put into rows read from the project (in the place of
// the group's row, else added); true when the run keeps any.
bool AddBasePointsKeptForRun(const char* table, std::vector<GroupBasePointRow>* rows);
