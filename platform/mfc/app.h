// The application object and the module-level calls: CWinApp with its profile (profile.ini in the
// settings home), AfxGetApp, AfxGetMainWnd, the instance and resource handles with their push and
// pop, AfxMessageBox, string resources and CWaitCursor.
#pragma once
#include "platform/mfc/wnd.h"

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // One idle pass: posted messages are delivered and the tool bars ask their update handlers.
    virtual BOOL OnIdle(LONG count);

    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

private:
    CString m_name;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
// The module's own instance (the stand-in for the extension DLL's).
HINSTANCE AfxModuleInstance();

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);
BOOL AfxExtractSubString(CString& out, LPCTSTR full, int index, char separator = '\n');
void AfxFormatString1(CString& out, UINT id, LPCTSTR text1);
void AfxFormatString2(CString& out, UINT id, LPCTSTR text1, LPCTSTR text2);

int LoadString(HINSTANCE instance, UINT id, LPTSTR buffer, int size);

#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

class CWaitCursor {
public:
    CWaitCursor() {}
    ~CWaitCursor() {}
    void Restore() {}
};
