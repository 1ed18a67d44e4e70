// The other half bridge's project: whether a file is it, and copying a table into it.
#include "drafting/half_bridge_project.h"

#include <vector>
#include "platform/mfc/afxwin.h"
#include "shell/project/project_database.h"

namespace {

struct HalfBridgeInfo {
    CString bridgeName, transectType, leftOrRight;
};

// The first row of [一般信息表]; false when the table or its row is missing.
bool ReadHalfBridgeInfo(CDaoDatabase* db, HalfBridgeInfo& info) {
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, "Select * From [一般信息表]");
        bool found = !rs.IsEOF();
        if (found) {
            info.bridgeName = VariantToText(rs.GetFieldValue("BridgeName"));
            info.transectType = VariantToText(rs.GetFieldValue("TransectType"));
            info.leftOrRight = VariantToText(rs.GetFieldValue("LeftOrRight"));
        }
        rs.Close();
        return found;
    } catch (CDaoException* e) {
        e->Delete();
        return false;
    }
}

}  // namespace

int CheckOtherHalfProject(CDaoDatabase* project, const char* otherPath) {
    CDaoDatabase other;
    try {
        other.Open(otherPath, FALSE, FALSE, "");
    } catch (CDaoException* e) {
        e->Delete();
        CString text;
        text.Format("不能打开数据库。\n%s", otherPath);
        AfxMessageBox(text, MB_OK);
        return 0;
    }
    HalfBridgeInfo mine, theirs;
    // A project without its general row cannot be matched: refused like a foreign bridge.
    bool read = project && ReadHalfBridgeInfo(project, mine) && ReadHalfBridgeInfo(&other, theirs);
    other.Close();
    if (!read) return 0;
    if (mine.bridgeName != theirs.bridgeName || mine.transectType != theirs.transectType) return 0;
    if (theirs.transectType != "分离式(左右半桥不同)") return 0;
    bool leftRight = mine.leftOrRight == "左半桥" && theirs.leftOrRight == "右半桥";
    bool rightLeft = mine.leftOrRight == "右半桥" && theirs.leftOrRight == "左半桥";
    return leftRight || rightLeft ? 1 : 0;
}

int CopyDaoTable(CDaoDatabase* source, CDaoDatabase* target, CString table, int replace) {
    if (!source || !target || !source->hasTable(table)) return 0;
    // The rows are first read whole: a failure then leaves the target's table as it was, instead of
    // a deleted or half-filled table reported as copied.
    std::vector<CDaoFieldInfo> fields;
    std::vector<std::vector<COleVariant>> rows;
    try {
        CDaoRecordset rs(source);
        rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName(table));
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info, AFX_DAO_SECONDARY_INFO);
            fields.push_back(info);
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<COleVariant> row;
            for (int i = 0; i < static_cast<int>(fields.size()); ++i) row.push_back(rs.GetFieldValue(i));
            rows.push_back(std::move(row));
        }
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
    try {
        target->execUtf8("SAVEPOINT copy_table");
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
    try {
        if (replace && target->hasTable(table)) target->DeleteTableDef(table);
        if (!target->hasTable(table)) {
            CDaoTableDef def(target);
            def.Create(table);
            for (CDaoFieldInfo& info : fields) def.CreateField(info.m_strName, info.m_nType, info.m_lSize, 0);
            def.Append();
        }
        CDaoRecordset out(target);
        out.Open(dbOpenDynaset, "Select * From " + dao::quoteName(table));
        for (const auto& row : rows) {
            out.AddNew();
            for (int i = 0; i < static_cast<int>(row.size()) && i < out.GetFieldCount(); ++i) out.SetFieldValue(i, row[i]);
            out.Update();
        }
        out.Close();
        target->execUtf8("RELEASE copy_table");
        return 1;
    } catch (CDaoException* e) {
        e->Delete();
        try {
            target->execUtf8("ROLLBACK TO copy_table");
            target->execUtf8("RELEASE copy_table");
        } catch (CDaoException* again) {
            again->Delete();
        }
        return 0;
    }
}
