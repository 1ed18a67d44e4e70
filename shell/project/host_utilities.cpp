// Command lines to the host, the module list and the resource handle.
#include "shell/project/host_utilities.h"

#include "platform/db/resbuf.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/sysvar.h"
#include "platform/mfc/app.h"
#include "platform/rx/loaded_apps.h"
#include "platform/win/main_window.h"
#include "platform/win/window.h"
#include "shell/project/command_echo.h"
#include "shell/project/registry_settings.h"

void PushModuleResources() { acDocManager->pushResourceHandle(AfxModuleInstance()); }

void RestoreResourceHandle() { acDocManager->popResourceHandle(); }

void SendCommandToAcad(const char* text) {
    HWND main = adsw_acadMainWnd();
    if (!main || !text) return;
    COPYDATASTRUCT data;
    data.dwData = 1;
    data.cbData = static_cast<DWORD>(std::char_traits<char>::length(text) + 1);  // the zero goes too
    data.lpData = const_cast<char*>(text);
    SendMessage(main, WM_COPYDATA, reinterpret_cast<WPARAM>(main), reinterpret_cast<LPARAM>(&data));
}

int SendDdeCommand(const char* text) {
    SendCommandToAcad(text);
    if (text && CString(text).Find('\x03') < 0) g_CommandSentFlag = 1;
    return 1;
}

void LoadCompanionArx(const char* path) {
    if (IsArxLoaded(path)) return;
    ScopedCmdEcho quiet;
    acedArxLoad(path);
    CString list = ReadRegistryString("Loaded ARX Application", "AppName");
    list.MakeUpper();
    CString upperPath = path;
    upperPath.MakeUpper();
    if (list.Find(upperPath) < 0) {
        list += path;
        list += ",";
        WriteRegistryString("Loaded ARX Application", "AppName", list);
    }
}

void ListLoadedArx(CStringList& out) {
    out.RemoveAll();
    resbuf* apps = acedArxLoaded();
    for (resbuf* rb = apps; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR && rb->resval.rstring) out.AddTail(rb->resval.rstring);
    if (apps) acutRelRb(apps);
}

int IsArxLoaded(const char* path) {
    CString wanted = FileExtensionUpper(path) == "ARX" ? FileNameOfPath(path) : CString(path);
    CStringList loaded;
    ListLoadedArx(loaded);
    for (POSITION p = loaded.GetHeadPosition(); p;)
        if (loaded.GetNext(p).CompareNoCase(wanted) == 0) return 1;
    return 0;
}

CString FileNameOfPath(const char* path) {
    CString text = path ? path : "";
    int back = text.ReverseFind('\\');
    int slash = text.ReverseFind('/');
    int at = back > slash ? back : slash;
    return at < 0 ? text : text.Mid(at + 1);
}

CString FileExtensionUpper(const char* name) {
    CString text = name ? name : "";
    if (text.GetLength() <= 3) return CString();
    CString ext = text.Right(3);
    ext.MakeUpper();
    return ext;
}

int IsSuiteRunning() { return ReadRegistryString("Running State", "CorvaneIsRunning") == "Yes" ? 1 : 0; }
