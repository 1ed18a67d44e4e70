// COleVariant, COleCurrency and COleDateTime. Dates convert through the proleptic Gregorian day
// count so that the whole range the project can hold round-trips exactly to the second.
#include "platform/dao/variant.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
long daysFromCivil(long y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // end of its counting year and no later month shifts.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative year
    // first moves down by 399 to keep yoe within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 January has m + 9 = 10, giving (1530 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
    // Undoes daysFromCivil: the shift makes 0000-03-01 day zero, so eras start right after a
    // possible leap day.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365; without that the last days of an era
    // would run into a year too many.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0: doy 306 gives 1532 / 153 = 10, which becomes month 1, day 306
    // - 306 + 1 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// 1899-12-30 is day zero of the date value.
const long kEpochOffset = daysFromCivil(1899, 12, 30);

struct Parts {
    int year, month, day, hour, minute, second;
};

// Only dates in COleDateTime's range are split (the callers check): their day numbers and seconds
// are small whole numbers.
Parts split(DATE dt) {
    // The fraction is the time of day even before day zero: -1.25 is 29 December 1899, 06:00
    // (day -1, a quarter into it), not a quarter before day -1 ends.
    double days = std::trunc(dt);
    // Rounds to the nearest second, since most times of day have no exact binary fraction and
    // truncating could show one second less.
    long seconds = std::lround(std::fabs(dt - days) * 86400.0);
    long dayNumber = static_cast<long>(days);
    // A fraction just under one can round up to a full day: 0.999999 gives 86400 seconds, which
    // must become midnight of the next day, not hour 24.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++dayNumber;
    }
    Parts p{};
    civilFromDays(dayNumber + kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

}  // namespace

COleCurrency::COleCurrency(long units, long fractionalUnits) {
    // Widened before multiplying, as long may have only 32 bits. The fraction is added with its
    // own sign: (-1, -5000) is -1.5, while (-1, 5000) is -0.5.
    m_cur.int64 = static_cast<std::int64_t>(units) * 10000 + fractionalUnits;
}

// False for NaN too, because every comparison with NaN fails.
bool COleCurrency::holds(double value) {
    // Doubles next to 2^63 are 1024 apart: anything below it rounds to an amount that fits.
    return std::fabs(value * 10000.0) < 9223372036854775808.0;
}

// NaN is tested before holds(), which would otherwise send it to the upper end. The range test
// must come before llround, whose result is unspecified for a value that does not fit.
COleCurrency COleCurrency::fromDouble(double value) {
    CY cy;
    if (std::isnan(value))
        cy.int64 = 0;
    else if (!holds(value))
        cy.int64 = value < 0 ? INT64_MIN : INT64_MAX;
    else
        cy.int64 = std::llround(value * 10000.0);
    return COleCurrency(cy);
}

CString COleCurrency::Format(DWORD, LCID) const {
    std::int64_t v = m_cur.int64;
    bool negative = v < 0;
    // The lowest amount has no positive counterpart in 64 signed bits, so one is added before
    // negating and given back after the cast to unsigned.
    std::uint64_t a = negative ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    CString out;
    out.Format("%s%llu", negative ? "-" : "", static_cast<unsigned long long>(a / 10000));
    unsigned frac = static_cast<unsigned>(a % 10000);
    if (frac != 0) {
        CString f;
        // Four digits keep the leading zeros: 12.05 is 120500, the fraction 500 prints as "0500"
        // and is trimmed to "05".
        f.Format("%04u", frac);
        f.TrimRight('0');
        out += "." + f;
    }
    return out;
}

// On failure only m_status changes; m_dt stays 0.0, which is also a real date, so the status has
// to be checked.
COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_status = invalid;
        return;
    }
    long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset;
    int y, m, d;
    // Converting back exposes a day past the end of its month: 30 February 2023 returns as 2
    // March, and 2 differs from 30.
    civilFromDays(days + kEpochOffset, y, m, d);
    if (d != day) {  // 31 April and the like
        m_status = invalid;
        return;
    }
    double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day zero the time is subtracted, matching split(): 29 December 1899, 06:00 is -1 -
    // 0.25 = -1.25.
    m_dt = days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

// The range test precedes split(), which casts the day to long; it also turns NaN away. These
// getters look at m_dt, not at m_status.
int COleDateTime::GetYear() const { return inRange(m_dt) ? split(m_dt).year : -1; }
int COleDateTime::GetMonth() const { return inRange(m_dt) ? split(m_dt).month : -1; }
int COleDateTime::GetDay() const { return inRange(m_dt) ? split(m_dt).day : -1; }
int COleDateTime::GetHour() const { return inRange(m_dt) ? split(m_dt).hour : -1; }
int COleDateTime::GetMinute() const { return inRange(m_dt) ? split(m_dt).minute : -1; }
int COleDateTime::GetSecond() const { return inRange(m_dt) ? split(m_dt).second : -1; }

CString COleDateTime::Format(LPCTSTR pattern) const {
    // m_dt is open to anyone: a value set there outside the range has no calendar date either.
    if (m_status != valid || !inRange(m_dt)) return CString();
    Parts p = split(m_dt);
    std::tm t{};
    t.tm_year = p.year - 1900;
    t.tm_mon = p.month - 1;
    t.tm_mday = p.day;
    t.tm_hour = p.hour;
    t.tm_min = p.minute;
    t.tm_sec = p.second;
    long dayNumber = daysFromCivil(p.year, p.month, p.day);
    // The remainder lies within -6 to 6, and adding 11 makes it positive: day 0 gives 11 % 7 = 4,
    // Thursday with Sunday as 0.
    t.tm_wday = static_cast<int>(((dayNumber % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.tm_yday = static_cast<int>(dayNumber - daysFromCivil(p.year, 1, 1));
    char buf[256];
    // strftime returns 0 when the text does not fit the buffer, so the length passed on is 0 as
    // well.
    std::size_t n = std::strftime(buf, sizeof buf, pattern, &t);
    return CString(buf, static_cast<int>(n));
}

bool COleDateTime::ParseDateTime(LPCTSTR text) {
    if (!text) return false;
    // Widths keep every part a small number (a longer run of digits is no date, never an overflow);
    // the whole text must be the date, blanks after it aside.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // Each %n records where the last complete group ended and is not counted in n. "2024-05-06
    // 07:08" gives n = 5 and used = 16; an hour without minutes gives n = 4 and is refused.
    int n = std::sscanf(text, "%5d-%2d-%2d%n %2d:%2d%n:%2d%n", &y, &mo, &d, &used, &h, &mi, &used, &s, &used);
    if (n != 3 && n != 5 && n != 6) return false;
    for (const char* rest = text + used; *rest; ++rest)
        if (*rest != ' ' && *rest != '\t') return false;
    // Built aside so that a failed parse leaves this object unchanged; the constructor checks the
    // ranges.
    COleDateTime parsed(y, mo, d, h, mi, s);
    if (parsed.m_status != valid) return false;
    *this = parsed;
    return true;
}

// bstrVal is never copied from the other variant: it must point into this object's own m_text,
// which setText sees to.
COleVariant::COleVariant(const COleVariant& other) : vt(other.vt), raw_(other.raw_) {
    if (vt == VT_BSTR) setText(other.m_text);
}
// The pointer is taken afresh even on a move, because a short string may be stored inside the
// string object itself.
COleVariant::COleVariant(COleVariant&& other) noexcept : vt(other.vt), raw_(other.raw_) {
    if (vt == VT_BSTR) setText(std::move(other.m_text));
}
COleVariant& COleVariant::operator=(const COleVariant& other) {
    if (this != &other) {
        vt = other.vt;
        // raw_ spans the widest union members, so this one copy carries whichever number, date or
        // currency is held.
        raw_ = other.raw_;
        if (vt == VT_BSTR)
            setText(other.m_text);
        else
            bstrVal = nullptr;
    }
    return *this;
}
COleVariant& COleVariant::operator=(COleVariant&& other) noexcept {
    if (this != &other) {
        vt = other.vt;
        raw_ = other.raw_;
        if (vt == VT_BSTR)
            setText(std::move(other.m_text));
        else
            bstrVal = nullptr;
    }
    return *this;
}

// bstrVal is read after the assignment, which may replace the buffer. Any later change to m_text
// needs the same step.
void COleVariant::setText(std::string text) {
    m_text = std::move(text);
    bstrVal = m_text.c_str();
}

// A null pointer becomes empty text, still tagged VT_BSTR and not VT_NULL.
COleVariant::COleVariant(LPCTSTR text) : vt(VT_BSTR) { setText(text ? text : ""); }
COleVariant::COleVariant(const CString& text) : vt(VT_BSTR) { setText(text.str()); }
// Any type but VT_BOOL is stored as VT_I2. A nonzero value becomes -1, so booleans made from 1 and
// from 5 compare equal.
COleVariant::COleVariant(short value, VARTYPE type) : vt(type == VT_BOOL ? VT_BOOL : VT_I2) {
    if (vt == VT_BOOL)
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = value;
}
COleVariant::COleVariant(long value, VARTYPE type) : vt(type == VT_BOOL ? VT_BOOL : VT_I4) {
    if (vt == VT_BOOL)
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    else
        lVal = value;
}
COleVariant::COleVariant(BYTE value) : vt(VT_UI1) { bVal = value; }
COleVariant::COleVariant(float value) : vt(VT_R4) { fltVal = value; }
COleVariant::COleVariant(double value) : vt(VT_R8) { dblVal = value; }
COleVariant::COleVariant(const COleCurrency& value) : vt(VT_CY) { cyVal = value.m_cur; }
// Only the day value is carried over; the variant has no place for m_status.
COleVariant::COleVariant(const COleDateTime& value) : vt(VT_DATE) { date = value.m_dt; }

COleVariant COleVariant::text(std::string_view bytes) {
    COleVariant v;
    v.vt = VT_BSTR;
    // Assigned by length, so zero bytes inside the text are kept and compared, though a reader of
    // bstrVal as a C string stops at the first.
    v.m_text.assign(bytes);
    v.bstrVal = v.m_text.c_str();
    return v;
}

COleVariant COleVariant::null() {
    COleVariant v;
    v.vt = VT_NULL;
    return v;
}

void COleVariant::Clear() {
    vt = VT_EMPTY;
    raw_ = 0;
    m_text.clear();
    bstrVal = nullptr;
}

// Tags must match before values are compared: a VT_I2 of 5 differs from a VT_I4 of 5. Two nulls
// are equal, while a floating NaN is unequal even to itself.
bool COleVariant::operator==(const COleVariant& o) const {
    if (vt != o.vt) return false;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_I2: return iVal == o.iVal;
    case VT_I4: return lVal == o.lVal;
    case VT_R4: return fltVal == o.fltVal;
    case VT_R8: return dblVal == o.dblVal;
    case VT_BOOL: return boolVal == o.boolVal;
    case VT_DATE: return date == o.date;
    case VT_CY: return cyVal.int64 == o.cyVal.int64;
    case VT_UI1: return bVal == o.bVal;
    case VT_BSTR: return m_text == o.m_text;
    default: return raw_ == o.raw_;
    }
}
