// CString: the program's text string, bytes in code page 936 as in a multibyte build.
// Lengths, indices, Left/Mid/Right and GetAt count bytes; searching, comparing, trimming and case
// changes step over whole characters, so an ASCII byte never matches the second byte of a Chinese
// character and two-byte characters are never upper- or lower-cased.
#pragma once
#include "platform/win/win_types.h"
#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text);
    CString(LPCTSTR text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(std::string_view text) : m_data(text) {}
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_data.size()); }
    BOOL IsEmpty() const { return m_data.empty(); }
    void Empty() { m_data.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_data.c_str(); }
    // The bytes as a standard string, for code beneath the MFC shape.
    const std::string& str() const { return m_data; }

    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    // Byte index of the first match at or after `start`, or -1.
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    void TrimLeft();
    void TrimLeft(char ch);
    void TrimLeft(LPCTSTR charSet);
    void TrimRight();
    void TrimRight(char ch);
    void TrimRight(LPCTSTR charSet);

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;
    int Collate(LPCTSTR other) const;

    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);
    LPTSTR GetBufferSetLength(int newLength);

    // String resources are not linked in yet: every lookup fails.
    BOOL LoadString(UINT id);

    CString& operator+=(const CString& other);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(char ch);

private:
    std::string m_data;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator!=(LPCTSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCTSTR b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

namespace mbcs {
// Byte length of the character that starts at text[i] (1 or 2) in code page 936.
int charLength(std::string_view text, std::size_t i);
// Multibyte comparisons: whole characters, ASCII letters folded only when they stand alone.
int compare(std::string_view a, std::string_view b);
int compareNoCase(std::string_view a, std::string_view b);
}  // namespace mbcs
