// The other half bridge's project: whether a file is it, and copying a table into it.
#include "drafting/half_bridge_project.h"

#include <memory>
#include <vector>
#include "platform/mfc/afxwin.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/project_file.h"
#include "project/project_writes.h"

int CheckOtherHalfProject(CDaoDatabase* project, const char* otherPath) {
    std::unique_ptr<CDaoDatabase> other = OpenProjectFile(otherPath);
    if (!other) {
        SayProjectNotOpened(otherPath);
        return 0;
    }
    GeneralInfoRow mine, theirs;
    // A project without its general row cannot be matched: refused like a foreign bridge.
    bool read = project && ReadFirstRow(project, mine) && ReadFirstRow(other.get(), theirs);
    other->Close();
    if (!read) return 0;
    if (mine.BridgeName != theirs.BridgeName || mine.TransectType != theirs.TransectType) return 0;
    if (theirs.TransectType != "分离式(左右半桥不同)") return 0;
    bool leftRight = mine.LeftOrRight == "左半桥" && theirs.LeftOrRight == "右半桥";
    bool rightLeft = mine.LeftOrRight == "右半桥" && theirs.LeftOrRight == "左半桥";
    return leftRight || rightLeft ? 1 : 0;
}

int CopyDaoTable(CDaoDatabase* source, CDaoDatabase* target, CString table, int replace) {
    if (!source || !target || !source->hasTable(table)) return 0;
    // The rows are first read whole: a failure then leaves the target's table as it was, instead of
    // a deleted or half-filled table reported as copied.
    TableCells cells;
    if (!ReadTableCells(source, table, &cells)) return 0;
    ProjectSavepoint savepoint(target, "copy_table");
    if (!savepoint.begun()) return 0;
    RowRead copied = ChangeTables(target, [&](CDaoDatabase& db) {
        if (replace && db.hasTable(table)) db.DeleteTableDef(table);
        if (!db.hasTable(table)) {
            CDaoTableDef def(&db);
            def.Create(table);
            for (CDaoFieldInfo& info : cells.fields) def.CreateField(info.m_strName, info.m_nType, info.m_lSize, 0);
            def.Append();
        }
    });
    if (copied) copied = WriteRows(target, table, RowQuery::All(), [&](CDaoRecordset& out) {
        for (const auto& row : cells.rows) {
            out.AddNew();
            for (int i = 0; i < static_cast<int>(row.size()) && i < out.GetFieldCount(); ++i) out.SetFieldValue(i, row[i]);
            out.Update();
        }
    });
    if (!copied) return 0;
    savepoint.Release();
    return 1;
}
