// The drawing-state tables in their least form: base points by group name.
#include "shell/state_table_standin.h"

#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "shell/project_database.h"

namespace standin {

namespace {

CString WholeTable(const char* table) { return "Select * From " + dao::quoteName(table); }

}  // namespace

int SaveGroupBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table) {
    if (!db) return 0;
    try {
        if (!db->hasTable(table)) {
            CDaoTableDef def(db);
            def.Create(table);
            def.CreateField("GroupName", dbText, 255);
            def.CreateField("BasePointX", dbDouble, 8);
            def.CreateField("BasePointY", dbDouble, 8);
            def.Append();
        }
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, WholeTable(table));
        bool found = false;
        for (; !rs.IsEOF(); rs.MoveNext())
            if (VariantToText(rs.GetFieldValue("GroupName")) == group) {
                found = true;
                break;
            }
        if (found) {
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
        e->Delete();
        return 0;
    }
}

int LoadGroupBasePoint(CDaoDatabase* db, const char* table, const char* group, AcGePoint3d* point) {
    if (!db) return 0;
    try {
        CDaoRecordset rs(db);
        CString sql = WholeTable(table) + " Where (((GroupName)=" + dao::quote(group) + "))";
        rs.Open(dbOpenDynaset, sql);
        if (rs.IsEOF()) {
            rs.Close();
            return 0;
        }
        COleVariant x = rs.GetFieldValue("BasePointX");
        COleVariant y = rs.GetFieldValue("BasePointY");
        rs.Close();
        *point = AcGePoint3d(x.vt == VT_R8 ? x.dblVal : 0.0, y.vt == VT_R8 ? y.dblVal : 0.0, 0.0);
        return 1;
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
}

void PurgeMissingGroupRows(CDaoDatabase* db, const char* table) {
    if (!db) return;
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, WholeTable(table));
        if (!rs.IsEOF()) {
            rs.MoveLast();
            while (!rs.IsBOF()) {
                if (!GroupExists(VariantToText(rs.GetFieldValue("GroupName")))) rs.Delete();
                rs.MovePrev();
            }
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

}  // namespace standin
