// The application object, its profile and the module-level calls.
#include "platform/mfc/app.h"
#include <cstring>
#include "platform/mfc/afxwin.h"
#include "platform/win/settings_files.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "platform/win/settings_home.h"

// Keeps one registered application object and answers the module-level calls through it. The first
// CWinApp constructed takes the place, and AfxGetApp fills it with a fallback if it is still
// empty. Profile calls read and update one INI file in the settings home, with integers stored as
// text through the string writer. Message boxes and string loading look their texts up in the
// shared resource table by id.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp*& currentApp() {
    static CWinApp* app = nullptr;
    return app;
}

// The address of a static byte serves as the handle: not null and the same on each call. The byte
// itself carries no data.
HINSTANCE moduleInstance() {
    static char module;
    return reinterpret_cast<HINSTANCE>(&module);
}

HINSTANCE& resourceHandle() {
    static HINSTANCE h = moduleInstance();
    return h;
}

std::string profileFile() { return win::settingsPath("profile.ini"); }

}  // namespace

// m_pszAppName points into m_name, so m_name must not change without setting the pointer again. A
// second application object leaves the first one registered.
CWinApp::CWinApp(LPCTSTR appName) : m_name(appName ? appName : "Travenna") {
    m_pszAppName = m_name;
    m_hInstance = moduleInstance();
    if (!currentApp()) currentApp() = this;
}

// Only the registered object clears the place; destroying another one leaves the current
// application as it is.
CWinApp::~CWinApp() {
    if (currentApp() == this) currentApp() = nullptr;
}

// Posted messages go first, so the tool bars' update handlers see the state those messages leave.
// FALSE says that no further idle pass is wanted.
BOOL CWinApp::OnIdle(LONG) {
    win::dispatchPosted();
    CToolBar::idleUpdateAll();
    return FALSE;
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
    const win::IniFile& f = win::readIniFile(profileFile(), false).file;
    auto v = f.get(section ? section : "", entry ? entry : "");
    if (!v) return static_cast<UINT>(defaultValue);
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    // A value that is not a number reads as missing, not as a stray 0.
    if (end == v->c_str()) return static_cast<UINT>(defaultValue);
    // A stored "-1" becomes 4294967295 here, and a caller that casts the result to int gets -1
    // back. Text after the digits is ignored: "12px" reads as 12.
    return static_cast<UINT>(static_cast<int>(n));
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value).c_str());
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
    const win::IniFile& f = win::readIniFile(profileFile(), false).file;
    auto v = f.get(section ? section : "", entry ? entry : "");
    return v ? CString(v->c_str()) : CString(defaultValue ? defaultValue : "");
}

// A null entry removes the whole section, a null value removes the one entry, and an empty value
// is stored as such. The result is FALSE only for a null section.
BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    if (!section) return FALSE;
    // Copies are taken so that the lambda captures strings, not the caller's pointers.
    const std::string s = section, e = entry ? entry : "", v = value ? value : "";
    const bool removeSection = !entry, removeEntry = entry && !value;
    // A profile that cannot be written keeps the change for the run (said once).
    win::updateIniFile(profileFile(), false, [=](win::IniFile& f) {
        if (removeSection) return f.removeSection(s);
        if (removeEntry) return f.remove(s, e);
        return f.set(s, e, v);
    });
    return TRUE;
}

CWinApp* AfxGetApp() {
    if (!currentApp()) {
        // A program that made no application object of its own still has one.
        static CWinApp fallback("Travenna");
        currentApp() = &fallback;
    }
    return currentApp();
}

CWnd* AfxGetMainWnd() { return AfxGetApp()->m_pMainWnd; }
LPCTSTR AfxGetAppName() { return AfxGetApp()->m_pszAppName; }
HINSTANCE AfxGetInstanceHandle() { return moduleInstance(); }
HINSTANCE AfxModuleInstance() { return moduleInstance(); }
HINSTANCE AfxGetResourceHandle() { return resourceHandle(); }
void AfxSetResourceHandle(HINSTANCE instance) { resourceHandle() = instance; }
HINSTANCE AfxFindResourceHandle(LPCTSTR, LPCTSTR) { return resourceHandle(); }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    // The application's boxes get an icon when the caller named none, as MFC gives them.
    if (!(type & MB_ICONMASK)) {
        UINT buttons = type & MB_TYPEMASK;
        // MB_YESNO gets the question mark and MB_OK the exclamation mark; other button sets, such
        // as MB_RETRYCANCEL, stay without an icon.
        type |= (buttons == MB_OK || buttons == MB_OKCANCEL) ? MB_ICONEXCLAMATION
                : (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION
                                                                     : 0;
    }
    return win::showMessageBox(AfxGetAppName(), text ? text : "", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    auto s = win::resources().string(promptId);
    return AfxMessageBox(s ? s->c_str() : "", type);
}

// Steps over `index` separators, then copies up to the next one or the end. With "a\nb", index 1
// gives "b" and index 2 gives FALSE with `out` empty. With "a\n", index 1 gives an empty text and
// TRUE.
BOOL AfxExtractSubString(CString& out, LPCTSTR full, int index, char separator) {
    out.Empty();
    if (!full) return FALSE;
    const char* p = full;
    for (int i = 0; i < index; ++i) {
        p = std::strchr(p, separator);
        if (!p) return FALSE;
        ++p;
    }
    const char* end = std::strchr(p, separator);
    out = end ? CString(p, static_cast<int>(end - p)) : CString(p);
    return TRUE;
}

namespace {
void formatString(CString& out, UINT id, LPCTSTR a, LPCTSTR b) {
    auto s = win::resources().string(id);
    // The text is built in a local, so `a` or `b` may point into `out`; a null text removes its
    // placeholder.
    CString t = s ? CString(s->c_str()) : CString();
    t.Replace("%1", a ? a : "");
    t.Replace("%2", b ? b : "");
    out = t;
}
}  // namespace

void AfxFormatString1(CString& out, UINT id, LPCTSTR a) { formatString(out, id, a, nullptr); }
void AfxFormatString2(CString& out, UINT id, LPCTSTR a, LPCTSTR b) { formatString(out, id, a, b); }

int LoadString(HINSTANCE, UINT id, LPTSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    auto s = win::resources().string(id);
    std::string t = s ? *s : std::string();
    // Leaves room for the terminating zero: with size 5, "Travenna" is cut to "Trav", five bytes
    // are copied and 4 is returned.
    if (static_cast<int>(t.size()) >= size) t.resize(static_cast<size_t>(size - 1));
    std::memcpy(buffer, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}
