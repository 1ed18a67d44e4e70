// Companion modules, the module lists and the suite's running state.
#include "project/loaded_modules.h"

#include "platform/db/resbuf.h"
#include "platform/rx/loaded_apps.h"
#include "project/command_echo.h"
#include "project/registry_settings.h"

void LoadCompanionArx(const char* path) {
    if (IsArxLoaded(path)) return;
    ScopedCmdEcho quiet;
    acedArxLoad(path);
    CString list = ReadRegistryString("Loaded ARX Application", "AppName");
    list.MakeUpper();
    CString upperPath = path;
    upperPath.MakeUpper();
    // Both sides are upper-cased, so a path differing only in case is not added again. The list is
    // written back upper-cased with the new path as given: "C:\A.ARX," becomes
    // "C:\A.ARX,c:\b.arx,".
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
    // The result chain belongs to the caller; the names are already copied into the list's own
    // strings.
    if (apps) acutRelRb(apps);
}

int IsArxLoaded(const char* path) {
    // An .arx path is compared by file name alone, so "C:\x\foo.arx" matches a loaded "FOO.ARX"
    // from another folder; other text is compared whole.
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
    // The later separator wins, so mixed paths work: "a\b/c.arx" has them at 1 and 3 and gives
    // "c.arx".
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
