// The drawing-save question, project checks and copies, and the small drawing utilities.
#include "drafting/project_utilities.h"

#include <cctype>
#include <cstdlib>
#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/encoding.h"
#include "shell/project/project_database.h"
#include "shell/project/registry_settings.h"
#include "route/state_tables.h"

namespace {

// Serves the session around a project: it finds, names and saves the current drawing, records its
// path, compares and copies project tables, and sets layers and object snaps. The save question
// drives the first group: it reads the path from two system variables, saves the drawing, then
// writes the path to the registry and the layout row. The registry's DrawingName ties the drawing
// to its row and to its state table. Database exceptions arrive as pointers, and the handlers here
// that swallow one also delete it.
bool ReadTextSysvar(const char* name, CString& out) {
    resbuf rb;
    rb.rbnext = nullptr;
    if (acedGetVar(name, &rb) != RTNORM || rb.restype != RTSTR || !rb.resval.rstring) return false;
    out = rb.resval.rstring;
    // The host allocates the string of a text variable for the caller, so it is freed once out
    // holds its copy.
    free(rb.resval.rstring);
    return true;
}

}  // namespace

void GetCurrentDrawingPath(CString& path) {
    CString prefix, name;
    if (!ReadTextSysvar("DWGPREFIX", prefix) || !ReadTextSysvar("DWGNAME", name)) {
        path.Empty();
        return;
    }
    // DWGPREFIX already ends in a separator, so the two parts join directly.
    path = prefix + name;
}

bool IsUnnamedDrawingPath(const CString& path) {
    CString name = path;
    // The later of the two separators counts, as a path may mix them: "D:/jobs\Drawing2.dwg" has
    // them at 2 and 7, so the name starts at 8. With neither, both searches give -1 and the whole
    // string is the name.
    int cut = name.ReverseFind('\\') > name.ReverseFind('/') ? name.ReverseFind('\\') : name.ReverseFind('/');
    if (cut >= 0) name = name.Mid(cut + 1);
    name.MakeUpper();
    // The file name itself, not any name that merely ends in it ("MYDRAWING.DWG" is a real name).
    if (name.Left(7) != "DRAWING" || name.Right(4) != ".DWG") return false;
    // Only digits may stand between the 7 letters and the 4-character extension: "DRAWING12.DWG"
    // checks positions 7 and 8, "DRAWING.DWG" checks none and passes, "DRAWING1A.DWG" fails at 8.
    // The cast keeps bytes above 127 from reaching isdigit as negative values.
    for (int i = 7; i < name.GetLength() - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name.GetAt(i)))) return false;
    return true;
}

int SaveDrawingAs(const char* path) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return Acad::eNoDatabase;
    return db->saveAs(text::toUtf8(path));
}

void StoreDrawingFileName(CDaoDatabase* db, const char* path) {
    if (!db || !db->IsOpen()) {
        AfxMessageBox("当前项目数据库已关闭。", MB_OK);
        return;
    }
    CString name = ReadRegistryString("Current Drawing", "DrawingName");
    CString sql = "Select * From [图形布置信息表] WHERE (((图形布置信息表.DrawingName)=" + dao::quote(name) + "))";
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, sql);
        // Without a row for the registry's drawing name neither the registry nor the table is
        // changed.
        if (!rs.IsEOF()) {
            WriteRegistryString("Current Drawing", "FileName", path);
            rs.Edit();
            rs.SetFieldValue("FileName", path);
            rs.Update();
        }
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
    }
}

void PromptSaveDrawing() {
    CString path;
    GetCurrentDrawingPath(path);
    if (path.IsEmpty()) return;
    HWND main = adsw_acadMainWnd();
    SetForegroundWindow(main);
    CString question;
    question.Format("是否保存当前图形文件为 %s ?", static_cast<LPCTSTR>(path));
    if (MessageBox(main, question, "退出Travenna", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    // The drawing is saved under the path as it is: an upper-cased copy would be another file here.
    if (IsUnnamedDrawingPath(path)) {
        CFileDialog dialog(FALSE, ".dwg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "AutoCAD R14 Drawing (*.dwg)|*.dwg||");
        dialog.m_ofn.lpstrTitle = "保存图形文件";
        // Cancelling the dialog leaves before anything is saved or recorded.
        if (dialog.DoModal() != IDOK) return;
        path = dialog.GetPathName();
    }
    SaveDrawingAs(path);
    StoreDrawingFileName(g_ProjectDatabase, path);
    CString name = ReadRegistryString("Current Drawing", "DrawingName");
    if (!name.IsEmpty()) {
        // Each drawing has its own state table, named by its name plus a fixed suffix: "K1" gives
        // "K1绘图状态表".
        CString table = name + "绘图状态表";
        PurgeMissingGroupRows(g_ProjectDatabase, table);
    }
}

void SaveCurrentDrawing() {
    DocumentLock lock(kLockFailedAlert);
    // Without the lock nothing is saved.
    if (!lock.locked()) return;
    AcDbDatabase* db = lock.database();
    if (db) db->save();
}

void ReportDaoException(CDaoException* e) {
    if (!e) return;
    CString text;
    // With error details the message offers the help topic they name; otherwise only the status
    // code is left to show.
    if (e->m_pErrorInfo) {
        text.Format("%s   (%d)\n\n你想查看帮助文件吗?", static_cast<LPCTSTR>(e->m_pErrorInfo->m_strDescription),
                    static_cast<int>(e->m_pErrorInfo->m_lErrorCode));
        if (AfxMessageBox(text, MB_YESNO) == IDYES)
            WinHelp(GetDesktopWindow(), e->m_pErrorInfo->m_strHelpFile, HELP_CONTEXT,
                    static_cast<ULONG_PTR>(e->m_pErrorInfo->m_lHelpContext));
        return;
    }
    long code = static_cast<long>(e->m_scode);
    // The code splits into its low 16 bits, the 13 facility bits above them and the sign as
    // severity: 0x80040005 shows 5, 4 and 1, then the whole as -2147221499.
    text.Format("ERROR:CDaoException\n\nSCODE_CODE\t\t=%d\nSCODE_FACILITY\t=%d\nSCODE_SEVERITY\t=%d\nResultFromScode\t=%d\n",
                static_cast<int>(code & 0xFFFF), static_cast<int>((code >> 16) & 0x1FFF), code < 0 ? 1 : 0,
                static_cast<int>(code));
    AfxMessageBox(text, MB_OK);
}

namespace {

// What two projects are matched by: the first two fields must agree, the third must differ.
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
        // A failed query counts as a missing row, so callers see one kind of failure.
        e->Delete();
        return false;
    }
}

}  // namespace

int CheckOtherHalfProject(CDaoDatabase* project, const char* otherPath) {
    CDaoDatabase other;
    try {
        // Opened neither exclusively nor read-only.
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
    // Closed before the comparisons, so none of the returns below has to do it.
    other.Close();
    if (!read) return 0;
    if (mine.bridgeName != theirs.bridgeName || mine.transectType != theirs.transectType) return 0;
    // The types are already known to be equal, so testing one covers both.
    if (theirs.transectType != "分离式(左右半桥不同)") return 0;
    // The halves must complement each other: left with right gives 1, left with left gives 0.
    bool leftRight = mine.leftOrRight == "左半桥" && theirs.leftOrRight == "右半桥";
    bool rightLeft = mine.leftOrRight == "右半桥" && theirs.leftOrRight == "左半桥";
    return leftRight || rightLeft ? 1 : 0;
}

int PutEntitiesOnLayer(const char* layer, int all) {
    ads_name ss;
    // "A" takes everything without asking; a null mode lets the user pick.
    int status = acedSSGet(all ? "A" : nullptr, nullptr, nullptr, nullptr, ss);
    if (status != RTNORM) return status;
    long count = 0;
    acedSSLength(ss, &count);
    for (long i = 0; i < count; ++i) {
        ads_name ent;
        AcDbObjectId id;
        AcDbObject* obj = nullptr;
        if (acedSSName(ss, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) continue;
        if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (auto* entity = dynamic_cast<AcDbEntity*>(obj)) {
            entity->setLayer(layer);
            if (CString(layer) == "图框") {
                // Colour 256 is the index for ByLayer, so entities on this layer drop their own
                // colour and linetype.
                entity->setColorIndex(256);
                entity->setLinetype("ByLayer");
            }
        }
        // Closed even when the object is not an entity, since the open above succeeded.
        obj->close();
    }
    acedSSFree(ss);
    // This is the size of the selection, entities skipped above included.
    return static_cast<int>(count);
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
        // Everything done to the target from here on can be undone as one step; if the savepoint
        // fails, the target has not been touched.
        target->execUtf8("SAVEPOINT copy_table");
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
    try {
        // Without replace an existing table stays and the rows are added to it: 3 rows there and 2
        // in the source make 5.
        if (replace && target->hasTable(table)) target->DeleteTableDef(table);
        if (!target->hasTable(table)) {
            CDaoTableDef def(target);
            def.Create(table);
            // Only name, type and size are carried over to a new table.
            for (CDaoFieldInfo& info : fields) def.CreateField(info.m_strName, info.m_nType, info.m_lSize, 0);
            def.Append();
        }
        CDaoRecordset out(target);
        out.Open(dbOpenDynaset, "Select * From " + dao::quoteName(table));
        for (const auto& row : rows) {
            out.AddNew();
            // Values go by position, not by field name, and stop at the shorter side: 5 source
            // fields into a 3-field table fill just the first 3.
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
            // Rolling back to a savepoint leaves it open, so it must still be released.
            target->execUtf8("RELEASE copy_table");
        } catch (CDaoException* again) {
            again->Delete();
        }
        return 0;
    }
}

int SetOsnapMode(int bits) {
    // Read before the write, so that a caller can hand the result back to restore the user's mode.
    int old = ed::sysvarInt("OSMODE", 0);
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(bits);
    rb.rbnext = nullptr;
    acedSetVar("OSMODE", &rb);
    return old;
}

void DoNothing() {}
