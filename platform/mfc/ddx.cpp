// Dialog data exchange and validation.
#include "platform/mfc/ddx.h"
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/mfc/afxwin.h"

namespace {

const char* kInteger = "Please enter an integer.";
const char* kUnsigned = "Please enter a positive integer.";
const char* kNumber = "Please enter a number.";

CString windowText(HWND w) {
    int n = ::GetWindowTextLength(w);
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowText(w, buf.data(), n + 1);
    return CString(buf.c_str());
}

bool blank(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == 0;
}

// A whole number, blanks allowed around it and nothing else; false when out of the range.
bool parseInteger(const CString& text, long long lo, long long hi, long long& out) {
    const char* s = text;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (end == s || errno == ERANGE || !blank(end) || blank(s)) return false;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseReal(const CString& text, double& out) {
    const char* s = text;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s, &end);
    // "nan" and "inf" read as numbers, but no value can be one.
    if (end == s || blank(s) || !blank(end) || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <class T>
void exchangeInteger(CDataExchange* dx, int id, T& value, long long lo, long long hi, const char* format, const char* complaint) {
    HWND w = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        if (!parseInteger(windowText(w), lo, hi, v)) {
            AfxMessageBox(complaint);
            dx->Fail();
        }
        value = static_cast<T>(v);
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, value);
        ::SetWindowText(w, buf);
    }
}

template <class T>
void exchangeReal(CDataExchange* dx, int id, T& value, int digits) {
    HWND w = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        double v = 0;
        if (!parseReal(windowText(w), v)) {
            AfxMessageBox(kNumber);
            dx->Fail();
        }
        value = static_cast<T>(v);
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        ::SetWindowText(w, buf);
    }
}

CString formatRange(const char* kind, const CString& lo, const CString& hi) {
    CString m;
    m.Format("Please enter %s between %s and %s.", kind, static_cast<LPCTSTR>(lo), static_cast<LPCTSTR>(hi));
    return m;
}

void failRange(CDataExchange* dx, const CString& message) {
    AfxMessageBox(message);
    dx->Fail();
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    HWND w = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!w) {
        // A DDX line naming a control the template lacks is a program error; it is reported,
        // and the exchange fails rather than reading nothing.
        CString m;
        m.Format("The dialog has no control %d.", id);
        AfxMessageBox(m, MB_OK | MB_ICONSTOP);
        throw new CUserException;
    }
    m_hWndLastControl = w;
    m_bEditLastControl = FALSE;
    return w;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND w = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return w;
}

void CDataExchange::Fail() {
    if (!m_bSaveAndValidate) throw new CUserException;
    if (m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw new CUserException;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND w = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) value = windowText(w);
    else ::SetWindowText(w, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeInteger(dx, id, value, INT_MIN, INT_MAX, "%d", kInteger); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeInteger(dx, id, value, 0, UINT_MAX, "%u", kUnsigned); }
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeInteger(dx, id, value, LONG_MIN, LONG_MAX, "%ld", kInteger); }
void DDX_Text(CDataExchange* dx, int id, DWORD& value) { exchangeInteger(dx, id, value, 0, 0xffffffffLL, "%lu", kUnsigned); }
void DDX_Text(CDataExchange* dx, int id, short& value) { exchangeInteger(dx, id, value, SHRT_MIN, SHRT_MAX, "%hd", kInteger); }

void DDX_Text(CDataExchange* dx, int id, BYTE& value) {
    int v = value;
    exchangeInteger(dx, id, v, 0, 255, "%d", "Please enter an integer between 0 and 255.");
    value = static_cast<BYTE>(v);
}

void DDX_Text(CDataExchange* dx, int id, float& value) { exchangeReal(dx, id, value, FLT_DIG); }
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeReal(dx, id, value, DBL_DIG); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(w, BM_GETCHECK, 0, 0));
    else ::SendMessage(w, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    auto group = win::radioGroup(first);
    if (dx->m_bSaveAndValidate) value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
        } else {
            ::SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd) return;
    HWND w = dx->PrepareCtrl(id);
    control.SubclassWindow(w);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = windowText(w);
    } else if (::SendMessage(w, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == CB_ERR) {
        // Not in the list: a box with an edit part shows the text anyway.
        ::SetWindowText(w, value);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = windowText(w);
        return;
    }
    LRESULT i = ::SendMessage(w, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    if (i == CB_ERR) ::SetWindowText(w, value);
    else ::SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(w, CB_GETCURSEL, 0, 0));
    else ::SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        int i = static_cast<int>(::SendMessage(w, LB_GETCURSEL, 0, 0));
        if (i < 0) {
            value.Empty();
            return;
        }
        std::string buf(static_cast<size_t>(::SendMessage(w, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
        ::SendMessage(w, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf.data()));
        value = CString(buf.c_str());
    } else {
        ::SendMessage(w, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    }
}

void DDX_LBStringExact(CDataExchange* dx, int id, CString& value) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        DDX_LBString(dx, id, value);
        return;
    }
    LRESULT i = ::SendMessage(w, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    ::SendMessage(w, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    HWND w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(w, LB_GETCURSEL, 0, 0));
    else ::SendMessage(w, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
    if (dx->m_bSaveAndValidate && value.GetLength() > count) {
        CString m;
        m.Format("Please enter no more than %d characters.", count);
        failRange(dx, m);
    } else if (!dx->m_bSaveAndValidate && dx->m_hWndLastControl && dx->m_bEditLastControl) {
        ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
    }
}

namespace {
CString num(long long v) {
    CString s;
    s.Format("%lld", v);
    return s;
}
CString num(double v) {
    CString s;
    s.Format("%.*g", DBL_DIG, v);
    return s;
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* dx, int v, int lo, int hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("an integer", num(static_cast<long long>(lo)), num(static_cast<long long>(hi))));
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT v, UINT lo, UINT hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("an integer", num(static_cast<long long>(lo)), num(static_cast<long long>(hi))));
}
void DDV_MinMaxLong(CDataExchange* dx, long v, long lo, long hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("an integer", num(static_cast<long long>(lo)), num(static_cast<long long>(hi))));
}
void DDV_MinMaxDWord(CDataExchange* dx, DWORD v, DWORD lo, DWORD hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("an integer", num(static_cast<long long>(lo)), num(static_cast<long long>(hi))));
}
void DDV_MinMaxByte(CDataExchange* dx, BYTE v, BYTE lo, BYTE hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("an integer", num(static_cast<long long>(lo)), num(static_cast<long long>(hi))));
}
void DDV_MinMaxFloat(CDataExchange* dx, float const& v, float lo, float hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("a number", num(static_cast<double>(lo)), num(static_cast<double>(hi))));
}
void DDV_MinMaxDouble(CDataExchange* dx, double const& v, double lo, double hi) {
    if (dx->m_bSaveAndValidate && (v < lo || v > hi)) failRange(dx, formatRange("a number", num(lo), num(hi)));
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
