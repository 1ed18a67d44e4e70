// The save question at the end of a session and saving the current drawing.
#include "drafting/drawing_save.h"

#include <cctype>
#include <cstdlib>
#include "draw/document_lock.h"
#include "draw/drawing_records.h"
#include "platform/db/database.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/print.h"
#include "platform/rx/host_settings.h"
#include "platform/rx/run_setbacks.h"
#include "platform/ed/sysvar.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "project/drawing_parameters.h"
#include "project/full_path.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/registry_settings.h"

namespace {

bool ReadTextSysvar(const char* name, CString& out) {
    resbuf rb;
    rb.rbnext = nullptr;
    if (acedGetVar(name, &rb) != RTNORM || rb.restype != RTSTR || !rb.resval.rstring) return false;
    out = rb.resval.rstring;
    free(rb.resval.rstring);
    return true;
}

// The drawing's name in the project's [图形布置信息表]: the one the drawing records, or for a drawing of
// an earlier version (which held its parameters, not its name, when it was loaded) the settings'
// current drawing; "" for a drawing Init never set up (a new drawing, another program's file, which
// hold the parameters their set-up at load gave them), which is no row's.
CString OwnDrawingName() {
    DrawingIdentity own;
    if (LoadDrawingIdentity(&own)) return own.name;
    return g_ParametersRecordedAtLoad ? ReadRegistryString(kCurrentDrawing, kDrawingNameValue) : CString();
}

}  // namespace

void GetCurrentDrawingPath(CString& path) {
    CString prefix, name;
    if (!ReadTextSysvar("DWGPREFIX", prefix) || !ReadTextSysvar("DWGNAME", name)) {
        path.Empty();
        return;
    }
    path = prefix + name;
}

CString CurrentDrawingFolder() {
    CString prefix;
    return ReadTextSysvar("DWGPREFIX", prefix) ? prefix : CString();
}

CString DxfPathOf(const CString& path) {
    CString upper = path;
    upper.MakeUpper();
    return upper.Right(4) == ".DWG" ? path.Left(path.GetLength() - 4) + ".dxf" : path;
}

bool IsUnnamedDrawingPath(const CString& path) {
    CString name = path;
    int cut = name.ReverseFind('\\') > name.ReverseFind('/') ? name.ReverseFind('\\') : name.ReverseFind('/');
    if (cut >= 0) name = name.Mid(cut + 1);
    name.MakeUpper();
    // The file name itself, not any name that merely ends in it ("MYDRAWING.DWG" is a real name).
    if (name.Left(7) != "DRAWING" || name.Right(4) != ".DWG") return false;
    for (int i = 7; i < name.GetLength() - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name.GetAt(i)))) return false;
    return true;
}

RowRead StoreDrawingFileName(CDaoDatabase* db, const char* path) {
    if (!db || !db->IsOpen()) {
        AfxMessageBox("当前项目数据库已关闭。", MB_OK);
        RowRead closed;
        closed.status = RowStatus::Failed;
        closed.message = "当前项目数据库已关闭。";
        return closed;
    }
    const CString name = OwnDrawingName();
    if (name.IsEmpty()) return {};
    // A project that refuses the write keeps its old file name; the drawing itself is saved.
    return EditEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow&, CDaoRecordset& rs) {
        WriteRegistryString(kCurrentDrawing, "FileName", path);
        rs.Edit();
        rs.SetFieldValue("FileName", path);
        rs.Update();
        return false;
    }, DrawingLayoutRowNamed(name));
}

void PromptSaveDrawing(CDaoDatabase* project) {
    // Nothing is asked of a drawing unchanged since it was opened or saved, nor of one the host
    // writes at the end of the run (--save): only a question whose answer can keep work is asked.
    // The host's saving at the end is looked at first: whether the drawing changed is known only by
    // writing it whole, which a run that saves anyway need not pay for.
    if (rx::hostSettings().savesAtEnd) return;
    AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
    if (!current || !current->changedSinceSaved()) return;
    CString path;
    GetCurrentDrawingPath(path);
    if (path.IsEmpty()) return;
    HWND main = adsw_acadMainWnd();
    SetForegroundWindow(main);
    // The question names the file the save writes: this host writes DXF, a ".dwg" name as ".dxf".
    CString question;
    question.Format("是否保存当前图形文件为 %s ?", text::shownPath(static_cast<LPCTSTR>(DxfPathOf(path))).c_str());
    rx::hostSettings().savingAskedAtEnd = true;
    if (MessageBox(main, question, "退出Travenna", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    // The drawing is saved under the path as it is: an upper-cased copy would be another file here.
    if (IsUnnamedDrawingPath(path)) {
        CFileDialog dialog(FALSE, ".dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "DXF 图形文件 (*.dxf)|*.dxf||");
        dialog.m_ofn.lpstrTitle = "保存图形文件";
        if (dialog.DoModal() != IDOK) return;
        path = dialog.GetPathName();
    }
    CString why;
    if (!SaveAndRecordDrawing(project, path, win::Replacing::Yes, &why)) {
        acutPrintf("\n图形没有保存：%s", static_cast<LPCTSTR>(why));
        rx::noteFailedSave("the question at the end", text::toUtf8(static_cast<LPCTSTR>(why)));
        return;
    }
    // Where the drawing went, and in which format: the host writes DXF, also for a ".dwg" name.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    acutPrintf("\n图形已以DXF格式保存为 %s。", text::shownSystemPath(db->filename()).c_str());
    // Saved, but without an entity that could not be written: said, so the loss is not silent.
    if (!db->lastError().empty()) acutPrintf("\n图形已保存，但有无法写入的实体被略去：%s", db->lastError().c_str());
}

bool SaveAndRecordDrawing(CDaoDatabase* project, const CString& path, win::Replacing replacing, CString* why) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) {
        if (why) *why = "没有当前图形。";
        return false;
    }
    if (db->saveAs(text::pathToBytes(static_cast<LPCTSTR>(path)), replacing) != Acad::eOk) {
        if (why) *why = db->lastError().c_str();
        return false;
    }
    // No project, or a drawing that is no row's: nothing to record.
    const CString name = OwnDrawingName();
    if (!project || name.IsEmpty()) return true;
    // A project that cannot be written gives its drawing all the same and keeps nothing of it.
    if (const CString problem = project->IsOpen() ? project->fileProblem() : CString(); !problem.IsEmpty()) {
        acutPrintf("\n%s，图形文件名未记入项目。", static_cast<LPCTSTR>(problem));
        return true;
    }
    // The project records the file written (a ".dwg" name is written as ".dxf") by its full path,
    // the same whatever folder the run started in.
    // A project that refuses the record (another program keeps it locked) is said to lack it: the
    // drawing itself is saved.
    if (const RowRead stored = StoreDrawingFileName(project, FullFilePath(text::pathFromBytes(db->filename()).c_str())); !stored) {
        acutPrintf("\n%s图形文件名未记入项目。", static_cast<LPCTSTR>(stored.message));
        return true;
    }
    PurgeMissingGroupRows(project, DrawingStateTable(name));
    return true;
}

void SaveCurrentDrawing() {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked()) return;
    AcDbDatabase* db = lock.database();
    // A drawing never named has no file to be saved to. One the save gate keeps (read-only) stays
    // as it is, and the person is told.
    if (db && !db->filename().empty() && db->save() != Acad::eOk) {
        acutPrintf("\n图形没有保存：%s", db->lastError().c_str());
        rx::noteFailedSave("the save of the drawing to its file", text::toUtf8(db->lastError()));
    }
}
