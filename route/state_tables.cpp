// Base points of placed view groups in the drawing-state tables, and whether a group exists.
//
// Every lookup walks the rows and compares GroupName as stored: the project engine's own text
// comparison need not be byte-exact, and the writer must find the same row the readers find.
#include "route/state_tables.h"

#include <cstring>

#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/win/message_box.h"
#include "route/number_field.h"
#include "shell/project/project_database.h"

namespace {

CString WholeTable(const char* table) { return "Select * From " + dao::quoteName(table); }

bool IsGroupRow(const CDaoRecordset& rs, const char* group) {
    return std::strcmp(VariantToText(rs.GetFieldValue("GroupName")), group) == 0;
}

// Leaves the recordset on the group's row; false (at the end) when there is none.
bool SeekGroup(CDaoRecordset& rs, const char* group) {
    for (; !rs.IsEOF(); rs.MoveNext())
        if (IsGroupRow(rs, group)) return true;
    return false;
}

void CreateStateTable(CDaoDatabase* db, const char* table) {
    CDaoTableDef def(db);
    def.Create(table, 0, nullptr, nullptr);
    def.CreateField("GroupName", dbText, 255, 0);
    def.CreateField("BasePointX", dbDouble, 8, 0);
    def.CreateField("BasePointY", dbDouble, 8, 0);
    def.Append();
}

// x and y of the group's row; false without the table, the row or numbers in it.
bool FindBasePoint(CDaoDatabase* db, const char* table, const char* group, double* x, double* y) {
    if (!db || !group || !table) return false;
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, WholeTable(table));
        bool found = SeekGroup(rs, group) && NumberField(rs, "BasePointX", x) && NumberField(rs, "BasePointY", y);
        rs.Close();
        return found;
    } catch (CDaoException* e) {
        e->Delete();
        return false;
    }
}

}  // namespace

CString StateTableName(const char* drawingName) {
    CString name;
    name.Format("%s绘图状态表", drawingName ? drawingName : "");
    return name;
}

int SaveGroupBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table) {
    if (!db || !group || !table) return 0;
    CDaoRecordset rs(db);
    try {
        try {
            rs.Open(dbOpenDynaset, WholeTable(table));
        } catch (CDaoException* e) {
            // The first base point of this drawing: its table is made now.
            e->Delete();
            CreateStateTable(db, table);
            rs.Open(dbOpenDynaset, WholeTable(table));
        }
        if (SeekGroup(rs, group)) {
            rs.Edit();
        } else {
            rs.AddNew();
            rs.SetFieldValue("GroupName", group);
        }
        rs.SetFieldValue("BasePointX", COleVariant(basePoint.x));
        rs.SetFieldValue("BasePointY", COleVariant(basePoint.y));
        rs.Update();
        rs.Close();
        return 1;
    } catch (CDaoException* e) {
        // A table of another layout or a write refused: the caller is told, not left believing
        // the point was kept.
        e->Delete();
        if (rs.IsOpen()) rs.Close();
        return 0;
    }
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
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, WholeTable(table));
    } catch (CDaoException* e) {
        e->Delete();
        MessageBox(nullptr, "数据库中不存在所要求的表！", nullptr, MB_OK);
        return 0;
    }
    bool found = false;
    try {
        found = SeekGroup(rs, group);
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
    }
    return found ? 1 : 0;
}

void PurgeMissingGroupRows(CDaoDatabase* db, const char* table) {
    if (!db || !table) return;
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, WholeTable(table));
        if (!rs.IsEOF()) {
            rs.MoveLast();
            for (; !rs.IsBOF(); rs.MovePrev())
                if (!GroupExists(VariantToText(rs.GetFieldValue("GroupName")))) rs.Delete();
        }
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
    }
}

int GroupExists(const char* group) {
    if (!group) return 0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* groups = nullptr;
    if (!db || db->getGroupDictionary(groups, AcDb::kForRead) != Acad::eOk) return 0;
    bool has = groups->has(group);
    groups->close();
    return has ? 1 : 0;
}
