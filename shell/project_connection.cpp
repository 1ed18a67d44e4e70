// The project connection: every DAO failure of an open is caught and told; the slot is null after.
#include "shell/project_connection.h"

#include "drafting/dao_error_report.h"
#include "drafting/half_bridge_project.h"
#include "platform/dao/dao_exception.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/path_bytes.h"
#include "project/project_database.h"
#include "project/project_file.h"
#include "project/recent_file_list.h"
#include "project/registry_settings.h"

void AddToRecentList(const CString& path) {
    RecentFileList recent(6);
    recent.AddRecentFile(path);
}

bool BrowseProjectFile(const char* title, CString& path) {
    CFileDialog dialog(TRUE, ".kvt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "桥梁CAD项目文件 (*.kvt)|*.kvt|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

int OpenProjectDatabase(CString path, CDaoDatabase** slot) {
    if (CDaoException* e = OpenProjectInto(path, slot)) {
        // A project another run keeps locked is there and whole: the run that holds it is named.
        CString busy;
        if (e->m_pErrorInfo && e->m_pErrorInfo->m_lErrorCode == dao::kProjectBusy) busy = e->m_pErrorInfo->m_strDescription;
        e->Delete();
        CString question;
        if (!busy.IsEmpty())
            question.Format("不能打开数据库 [%s]！\n%s。\n是否要查找数据库文件？", text::shownPath(static_cast<LPCTSTR>(path)).c_str(),
                            static_cast<LPCTSTR>(busy));
        else if (const CString notAFile = CDaoDatabase::notAFile(path); !notAFile.IsEmpty())
            question.Format("不能打开数据库：%s！\n是否要查找数据库文件？", static_cast<LPCTSTR>(notAFile));
        else
            question.Format("不能打开数据库 [%s]！\n是否要查找数据库文件？", text::shownPath(static_cast<LPCTSTR>(path)).c_str());
        if (AfxMessageBox(question, MB_YESNO) != IDYES) return 0;
        CString chosen;
        if (!BrowseProjectFile("打开项目文件", chosen)) return 0;
        if (CDaoException* again = OpenProjectInto(chosen, slot)) {
            again->Delete();
            AfxMessageBox("不能打开数据库。该数据库文件可能已破坏，或不是合法的数据库。", MB_OK);
            return 0;
        }
        WriteRegistryString("Current Database File", "File", chosen);
        path = chosen;
    }
    AddToRecentList(path);
    // A read-only project opens for drawing, but nothing can be written back: said at once.
    const CString problem = (*slot)->fileProblem();
    if (!problem.IsEmpty()) acutPrintf("\n%s，绘图信息不能写入项目。", static_cast<LPCTSTR>(problem));
    return 1;
}

int OpenDatabaseQuiet(CString path, CDaoDatabase** slot) {
    CDaoException* e = OpenProjectInto(path, slot);
    if (!e) return 1;
    CString text;
    text.Format("不能打开当前数据库 [%s]。", text::shownPath(static_cast<LPCTSTR>(path)).c_str());
    AfxMessageBox(text, MB_OK);
    ReportDaoException(e);
    e->Delete();
    return 0;
}

CDaoDatabase* OtherHalfProject() {
    if (!g_HalfBridgeDatabase) OpenHalfBridgeDatabase();
    return g_HalfBridgeDatabase;
}

void OpenHalfBridgeDatabase() {
    CString path;
    while (BrowseProjectFile("打开另半桥项目文件", path)) {
        if (CheckOtherHalfProject(g_ProjectDatabase, path)) {
            OpenDatabaseQuiet(path, &g_HalfBridgeDatabase);
            return;
        }
    }
}

namespace {

void Release(CDaoDatabase*& db) {
    if (!db) return;
    if (db->IsOpen()) db->Close();
    delete db;
    db = nullptr;
}

}  // namespace

void ReplaceProject(CDaoDatabase* project) {
    Release(g_ProjectDatabase);
    g_ProjectDatabase = project;
}

void CloseOtherHalfProject() { Release(g_HalfBridgeDatabase); }

void KeepOtherHalfProject(CDaoDatabase* project) {
    Release(g_HalfBridgeDatabase);
    g_HalfBridgeDatabase = project;
}

void CloseDB() {
    for (CDaoDatabase** slot : {&g_ProjectDatabase, &g_HalfBridgeDatabase}) Release(*slot);
    AfxDaoTerm();
    WriteRegistryString("Current Database File", "File", "");
}
