// Field values as the project readers see them: COleVariant with its type tag, and the currency and
// date values it can carry. Text in a variant is code page 936, like every string in the program.
#pragma once
#include "platform/mfc/cstring.h"
#include <cstdint>
#include <string>
#include <string_view>

typedef unsigned short VARTYPE;
typedef long SCODE;
typedef unsigned long LCID;
typedef short VARIANT_BOOL;
typedef double DATE;

// The variant type tags, with their usual numbers so that stored or logged tags keep their meaning.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_CY = 6, VT_DATE = 7,
    VT_BSTR = 8, VT_DISPATCH = 9, VT_ERROR = 10, VT_BOOL = 11, VT_VARIANT = 12, VT_UNKNOWN = 13,
    VT_I1 = 16, VT_UI1 = 17, VT_UI2 = 18, VT_UI4 = 19, VT_I8 = 20, VT_UI8 = 21, VT_INT = 22,
    VT_UINT = 23, VT_VOID = 24, VT_HRESULT = 25, VT_PTR = 26, VT_SAFEARRAY = 27, VT_CARRAY = 28,
    VT_USERDEFINED = 29, VT_LPSTR = 30, VT_LPWSTR = 31, VT_FILETIME = 64, VT_BLOB = 65,
    VT_STREAM = 66, VT_STORAGE = 67, VT_STREAMED_OBJECT = 68, VT_STORED_OBJECT = 69,
    VT_BLOB_OBJECT = 70, VT_CF = 71, VT_CLSID = 72,
    VT_ARRAY = 0x2000, VT_TYPEMASK = 0x0FFF,
};

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// Currency: a fixed-point number in ten-thousandths.
struct CY {
    std::int64_t int64;
};

class COleCurrency {
public:
    COleCurrency() = default;
    explicit COleCurrency(CY value) : m_cur(value) {}

    COleCurrency(long units, long fractionalUnits);  // fractionalUnits in ten-thousandths
    // The amount in ten-thousandths, rounded; one the currency cannot hold is cut to its nearest end
    // (check with holds() first), and NaN is 0.
    static COleCurrency fromDouble(double value);
    // Whether an amount fits the currency: below 922337203685477.5808 either way.
    static bool holds(double value);
    double toDouble() const { return static_cast<double>(m_cur.int64) / 10000.0; }
    // Plain decimal text with '.', no grouping or symbol, trailing zeros of the fraction dropped.
    CString Format(DWORD flags = 0, LCID locale = LOCALE_USER_DEFAULT) const;
    bool operator==(const COleCurrency& o) const { return m_cur.int64 == o.m_cur.int64; }

    CY m_cur{0};
};

// A calendar date and time held as days since 30 December 1899, the fraction being the time of day.
class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };
    COleDateTime() = default;
    // A value outside 1 January 100 to 31 December 9999 (or NaN) makes an invalid date.
    explicit COleDateTime(DATE value) : m_dt(value), m_status(inRange(value) ? valid : invalid) {}
    // Years 100 to 9999; anything else, or a day the month has not, makes an invalid date.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    static bool inRange(DATE value) { return value >= kFirstDate && value < kPastLastDate; }
    // The parts of a date outside the range are -1, its text is empty.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // strftime patterns ("%m %d %y", "%Y-%m-%d %H:%M:%S" …).
    CString Format(LPCTSTR pattern) const;
    // Reads "YYYY-MM-DD", optionally followed by " HH:MM[:SS]"; false when the text is no such date.
    bool ParseDateTime(LPCTSTR text);
    bool operator==(const COleDateTime& o) const { return m_dt == o.m_dt; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    static constexpr DATE kFirstDate = -657434.0;     // 0100-01-01
    static constexpr DATE kPastLastDate = 2958466.0;  // 10000-01-01
};

class COleVariant {
public:
    COleVariant() = default;
    COleVariant(const COleVariant& other);
    COleVariant(COleVariant&& other) noexcept;
    COleVariant& operator=(const COleVariant& other);
    COleVariant& operator=(COleVariant&& other) noexcept;
    ~COleVariant() = default;

    COleVariant(LPCTSTR text);
    COleVariant(const CString& text);
    COleVariant(short value, VARTYPE type = VT_I2);  // VT_I2 or VT_BOOL
    COleVariant(long value, VARTYPE type = VT_I4);   // VT_I4 or VT_BOOL
    COleVariant(int value) : COleVariant(static_cast<long>(value)) {}
    COleVariant(BYTE value);
    COleVariant(float value);
    COleVariant(double value);
    COleVariant(const COleCurrency& value);
    COleVariant(const COleDateTime& value);

    static COleVariant null();
    // A VT_BSTR variant of the given bytes.
    static COleVariant text(std::string_view bytes);
    void Clear();
    bool operator==(const COleVariant& other) const;
    bool operator!=(const COleVariant& other) const { return !(*this == other); }

    VARTYPE vt = VT_EMPTY;
    union {
        short iVal;
        long lVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        DATE date;
        CY cyVal;
        BYTE bVal;
        std::int64_t raw_ = 0;
    };
    // For VT_BSTR: the code page 936 text, owned by the variant; null otherwise.
    const char* bstrVal = nullptr;

private:
    void setText(std::string text);
    std::string m_text;
};
