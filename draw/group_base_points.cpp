// Base points of placed view groups in the drawing-state tables, and whether a group exists.
//
// A lookup asks the project for the group's rows only (GroupName equal to the quoted name), so a
// drawing of a thousand views does not read the whole table for each of them; the rows it gives
// are still compared with GroupName as stored, so the writer edits exactly the row the readers
// find, whatever the project engine's own comparison of texts is.
#include "draw/group_base_points.h"

#include <algorithm>
#include <cstring>

#include "draw/draw_state.h"
#include "draw/named_groups.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/win/message_box.h"
#include "project/project_writes.h"

std::span<const rows::Column<GroupBasePointRow>> GroupBasePointRow::Columns() {
    using R = GroupBasePointRow;
    static const rows::Column<R> columns[] = {
        {"GroupName", &R::GroupName},
        {"BasePointX", &R::BasePointX},
        {"BasePointY", &R::BasePointY},
    };
    return columns;
}

namespace {

bool IsGroup(const GroupBasePointRow& row, const char* group) { return std::strcmp(row.GroupName, group) == 0; }

RowQuery StateTable(const char* table) { return RowQuery::All().InTable(table); }
// The rows of one group.
RowQuery GroupRows(const char* table, const char* group) {
    return RowQuery::Where(table, "GroupName", CString(group)).InTable(table);
}

void CreateStateTable(CDaoDatabase* db, const char* table) {
    CDaoTableDef def(db);
    def.Create(table, 0, nullptr, nullptr);
    def.CreateField("GroupName", dbText, 255, 0);
    def.CreateField("BasePointX", dbDouble, 8, 0);
    def.CreateField("BasePointY", dbDouble, 8, 0);
    def.Append();
}

std::pair<std::string, std::string> RunKey(const char* table, const char* group) { return {table, group}; }

// x and y of the group's row (the point kept for the run first); false without the table, the row
// or numbers in it.
bool FindBasePoint(CDaoDatabase* db, const char* table, const char* group, double* x, double* y) {
    if (!db || !group || !table) return false;
    const auto kept = BasePointsForRun().find(RunKey(table, group));
    if (kept != BasePointsForRun().end()) {
        *x = kept->second.x;
        *y = kept->second.y;
        return true;
    }
    bool found = false;
    ForEachRow<GroupBasePointRow>(db, [&](const GroupBasePointRow& row) {
        if (!IsGroup(row, group)) return true;
        found = row.BasePointX && row.BasePointY;
        if (found) {
            *x = *row.BasePointX;
            *y = *row.BasePointY;
        }
        return false;
    }, GroupRows(table, group));
    return found;
}

// Writes the point into the group's row, or a new row when the table has none; false when the
// project refuses.
bool WriteBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table) {
    bool edited = false;
    RowRead read = EditEachRow<GroupBasePointRow>(db, [&](const GroupBasePointRow& row, CDaoRecordset& rs) {
        if (!IsGroup(row, group)) return true;
        rs.Edit();
        rs.SetFieldValue("BasePointX", COleVariant(basePoint.x));
        rs.SetFieldValue("BasePointY", COleVariant(basePoint.y));
        rs.Update();
        edited = true;
        return false;
    }, GroupRows(table, group));
    if (!read) return false;
    if (edited) return true;
    return static_cast<bool>(WriteRows(db, table, RowQuery::All(), [&](CDaoRecordset& rs) {
        rs.AddNew();
        rs.SetFieldValue("GroupName", group);
        rs.SetFieldValue("BasePointX", COleVariant(basePoint.x));
        rs.SetFieldValue("BasePointY", COleVariant(basePoint.y));
        rs.Update();
    }));
}

}  // namespace

int SaveGroupBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table) {
    if (!db || !group || !table) return 0;
    BasePointsForRun().erase(RunKey(table, group));
    if (WriteBasePoint(db, group, basePoint, table)) return 1;
    // The first base point of this drawing: its table is made now. A table that is there and
    // refused the write (one of another layout) is reported, not taken as kept.
    if (ChangeTables(db, [&](CDaoDatabase& d) { CreateStateTable(&d, table); }) &&
        WriteBasePoint(db, group, basePoint, table))
        return 1;
    // A project file that cannot be written (read-only, in a folder that cannot be written, gone):
    // the run keeps the point, so that the views placed by it are drawn; the project keeps nothing.
    if (db->fileProblem().IsEmpty()) return 0;
    BasePointsForRun()[RunKey(table, group)] = basePoint;
    return 1;
}

int ReadGroupBasePoint(CDaoDatabase* db, const char* group, const char* table, AcGePoint3d* point) {
    double x = 0.0, y = 0.0;
    if (!FindBasePoint(db, table, group, &x, &y)) return 0;
    point->x = x;
    point->y = y;
    return 1;
}

int LoadGroupBasePoint(CDaoDatabase* db, const char* table, const char* group, AcGePoint3d* point) {
    double x = 0.0, y = 0.0;
    if (!FindBasePoint(db, table, group, &x, &y)) return 0;
    *point = AcGePoint3d(x, y, 0.0);
    return 1;
}

int FindGroupInStateTable(CDaoDatabase* db, const char* group, const char* table) {
    if (!db || !group || !table) return 0;
    if (BasePointsForRun().count(RunKey(table, group))) return 1;
    bool found = false;
    RowRead read = ForEachRow<GroupBasePointRow>(db, [&](const GroupBasePointRow& row) {
        found = IsGroup(row, group);
        return !found;
    }, GroupRows(table, group));
    if (read.status == RowStatus::Failed) {
        MessageBox(nullptr, "数据库中不存在所要求的表！", nullptr, MB_OK);
        return 0;
    }
    return found ? 1 : 0;
}

void PurgeMissingGroupRows(CDaoDatabase* db, const char* table) {
    if (!db || !table) return;
    std::erase_if(BasePointsForRun(), [&](const auto& kept) {
        return kept.first.first == table && !GroupExists(kept.first.second.c_str());
    });
    EditEachRow<GroupBasePointRow>(db, [](const GroupBasePointRow& row, CDaoRecordset& rs) {
        if (!GroupExists(row.GroupName)) rs.Delete();
        return true;
    }, StateTable(table));
}


bool AddBasePointsKeptForRun(const char* table, std::vector<GroupBasePointRow>* rows) {
    bool any = false;
    for (const auto& [key, point] : BasePointsForRun()) {
        if (key.first != table) continue;
        any = true;
        auto row = std::find_if(rows->begin(), rows->end(), [&](const GroupBasePointRow& r) { return IsGroup(r, key.second.c_str()); });
        if (row == rows->end()) row = rows->insert(rows->end(), GroupBasePointRow{key.second.c_str(), {}, {}});
        row->BasePointX = point.x;
        row->BasePointY = point.y;
    }
    return any;
}
