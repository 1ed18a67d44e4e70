// The value types behind field values: variant copies, currency and date formatting.
#include "platform/dao/variant.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>

namespace {

// Checks three value types: a currency kept as a whole number of ten-thousandths, a date kept as a
// double counting days, and a variant that holds one typed value. Each test walks a table of
// inputs with expected results, and no state passes from one test to another. Dates are checked in
// both directions, from parts or text to the day number and from the number back to text. Input
// that cannot be represented has a fixed outcome: an invalid status, a refused parse, or an amount
// cut to the range.
TEST(VariantTest, CurrencyFormatsAsPlainDecimal) {
    // The units are divided by 10000 and trailing zeros dropped: 123400 gives 12.34, and 120000
    // gives 12 without a decimal point. The sign must survive a zero whole part, as in -1 giving
    // -0.0001.
    const std::pair<std::int64_t, const char*> cases[] = {
        {123400, "12.34"}, {120000, "12"}, {5, "0.0005"}, {-15000, "-1.5"}, {0, "0"}, {-1, "-0.0001"},
    };
    for (const auto& [units, text] : cases) {
        CY cy{units};
        EXPECT_STREQ(COleCurrency(cy).Format(0, LOCALE_USER_DEFAULT), text) << units;
    }
}

TEST(VariantTest, DateFormatsWithStrftimePatterns) {
    struct Case {
        COleDateTime date;
        const char* pattern;
        const char* text;
    };
    // The 1850 row lies before day zero, where the day number is negative but the hour still
    // counts forward. In the leap year 2000, 29 February is day 31 + 29 = 60, which %j pads to
    // 060.
    const Case cases[] = {
        {COleDateTime(2024, 3, 5, 6, 7, 8), "%m %d %y", "03 05 24"},
        {COleDateTime(2024, 3, 5, 6, 7, 8), "%Y-%m-%d %H:%M:%S", "2024-03-05 06:07:08"},
        {COleDateTime(1899, 12, 30, 0, 0, 0), "%Y-%m-%d", "1899-12-30"},
        {COleDateTime(1900, 1, 1, 12, 0, 0), "%d/%m/%Y %H", "01/01/1900 12"},
        {COleDateTime(2000, 2, 29, 23, 59, 59), "%A %j", "Tuesday 060"},
        {COleDateTime(1850, 6, 1, 6, 0, 0), "%Y-%m-%d %H", "1850-06-01 06"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.date.Format(c.pattern), c.text) << c.text;
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2.
    EXPECT_DOUBLE_EQ(COleDateTime(1900, 1, 1, 0, 0, 0).m_dt, 2.0);
    // The fraction's size is the time of day whatever the sign, so 06:00 on day -1 is -1.25, not
    // -0.75.
    EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 29, 6, 0, 0).m_dt, -1.25);  // day -1, a quarter into it
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).m_status, COleDateTime::invalid);
}

// A date value outside 1 January 100 to 31 December 9999, NaN among them, has no calendar date:
// the date is invalid, its parts are -1 and its text is empty.
TEST(VariantTest, DatesOutsideTheRangeHaveNoCalendarDate) {
    struct Case {
        DATE value;
        bool valid;
        const char* text;
    };
    // By the sign rule -0.5 is noon of day 0, the same moment as 0.5. The fraction of -1.9999999
    // is 86399.99 seconds, which rounds to a full day and carries from the 29th into the 30th. The
    // lower limit applies to the plain value: -657434.5 would be noon of the first day, yet it is
    // refused.
    const Case cases[] = {
        {-657434.0, true, "100-01-01 00:00:00"},
        {2958465.99998, true, "9999-12-31 23:59:58"},
        {-1.25, true, "1899-12-29 06:00:00"},
        {-0.5, true, "1899-12-30 12:00:00"},
        {-1.9999999, true, "1899-12-30 00:00:00"},
        {-657434.5, false, ""},
        {2958466.0, false, ""},
        {1e300, false, ""},
        {-1e300, false, ""},
        {std::numeric_limits<double>::quiet_NaN(), false, ""},
        {std::numeric_limits<double>::infinity(), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        COleDateTime date(c.value);
        EXPECT_EQ(date.m_status == COleDateTime::valid, c.valid);
        EXPECT_STREQ(date.Format("%Y-%m-%d %H:%M:%S"), c.text);
        // Set behind the status's back, the value still gives no parts.
        COleDateTime set;
        // Writing m_dt directly leaves m_status as the default constructor set it, so Format and
        // the getters must check the value itself.
        set.m_dt = c.value;
        EXPECT_STREQ(set.Format("%Y-%m-%d %H:%M:%S"), c.text);
        if (!c.valid) {
            for (int part : {set.GetYear(), set.GetMonth(), set.GetDay(), set.GetHour(), set.GetMinute(), set.GetSecond()})
                EXPECT_EQ(part, -1);
        }
    }
    // The year is taken literally: 99 is not read as 1999 and falls just below the first year
    // allowed.
    EXPECT_EQ(COleDateTime(99, 12, 31, 0, 0, 0).m_status, COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(10000, 1, 1, 0, 0, 0).m_status, COleDateTime::invalid);
    // The last second of the range must not round up into day 2958466, which is out of range.
    EXPECT_EQ(COleDateTime(9999, 12, 31, 23, 59, 59).GetYear(), 9999);
}

// The whole text must be a date: "YYYY-MM-DD", then " HH:MM" or " HH:MM:SS", blanks after it aside.
TEST(VariantTest, ParsingTakesWholeDatesInTheRangeOnly) {
    struct Case {
        const char* text;
        const char* parsed;  // nullptr: refused
    };
    // Month and day may have one digit, but an hour needs its minutes. The eleven-digit numbers do
    // not fit a 32-bit int, so they must be refused, not wrapped into a plausible part.
    const Case cases[] = {
        {"2024-03-05", "2024-03-05 00:00:00"},
        {"2024-3-5 6:07", "2024-03-05 06:07:00"},
        {"2024-03-05 06:07:08  ", "2024-03-05 06:07:08"},
        {"0100-01-01", "100-01-01 00:00:00"},
        {"2024-02-30", nullptr},
        {"2024-13-01", nullptr},
        {"0099-12-31", nullptr},
        {"10000-01-01", nullptr},
        {"99999999999-01-01", nullptr},
        {"2024-03-99999999999", nullptr},
        {"2024-03-05 99999999999:00", nullptr},
        {"-5-01-01", nullptr},
        {"2024-03-05 06", nullptr},
        {"2024-03-05 24:00", nullptr},
        {"2024-03-05xyz", nullptr},
        {"2024-03-05 06:07:08.5", nullptr},
        {"2024-03-05 06:07:08 and more", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a valid date that no row parses to, so a refused text that still wrote to
        // the date would show.
        COleDateTime date(2000, 1, 1, 0, 0, 0);
        const DATE before = date.m_dt;
        EXPECT_EQ(date.ParseDateTime(c.text), c.parsed != nullptr);
        if (c.parsed)
            EXPECT_STREQ(date.Format("%Y-%m-%d %H:%M:%S"), c.parsed);
        else
            EXPECT_EQ(date.m_dt, before) << "a refused text leaves the date as it was";
    }
}

// An amount the currency cannot hold is cut to its nearest end, NaN to 0; holds() tells first.
TEST(VariantTest, CurrencyFromAnyDouble) {
    struct Case {
        double value;
        bool holds;
        std::int64_t units;
    };
    // The largest amount is INT64_MAX / 10000, about 922337203685477.58, so a value ending in .6
    // is already too large. Doubles near 2^63 are 1024 apart, which is why 922337203685477.0 gives
    // 9223372036854769664 and not a number ending in 770000.
    const Case cases[] = {
        {12.34, true, 123400},
        {-0.00005, true, -1},  // half a unit rounds away from zero
        {922337203685477.0, true, 9223372036854769664},
        {922337203685477.6, false, INT64_MAX},
        {1e300, false, INT64_MAX},
        {-1e300, false, INT64_MIN},
        {std::numeric_limits<double>::infinity(), false, INT64_MAX},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(COleCurrency::holds(c.value), c.holds);
        EXPECT_EQ(COleCurrency::fromDouble(c.value).m_cur.int64, c.units);
    }
}

TEST(VariantTest, ConstructionSetsTypeAndCopiesOwnText) {
    struct Case {
        COleVariant v;
        VARTYPE vt;
    };
    // The C++ argument type picks the tag, and int and long share VT_I4. A short alone means
    // VT_I2, so a boolean has to name VT_BOOL.
    const Case cases[] = {
        {COleVariant(), VT_EMPTY},        {COleVariant::null(), VT_NULL},
        {COleVariant(short(3)), VT_I2},   {COleVariant(3L), VT_I4},
        {COleVariant(3), VT_I4},          {COleVariant(1.5f), VT_R4},
        {COleVariant(1.5), VT_R8},        {COleVariant("桥"), VT_BSTR},
        {COleVariant(short(1), VT_BOOL), VT_BOOL},
        {COleVariant(BYTE(7)), VT_UI1},   {COleVariant(COleCurrency(1, 0)), VT_CY},
        {COleVariant(COleDateTime(2024, 1, 1, 0, 0, 0)), VT_DATE},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.vt, c.vt);

    COleVariant a("桥梁");
    COleVariant b = a;
    // Overwriting the source after the copy shows that b owns its text; a shared pointer would
    // change or dangle here.
    a = COleVariant(2.0);
    EXPECT_STREQ(b.bstrVal, "桥梁");
    // Once a holds a number its text pointer must be null, with nothing stale left to read.
    EXPECT_EQ(a.bstrVal, nullptr);
    COleVariant c = std::move(b);
    EXPECT_STREQ(c.bstrVal, "桥梁");
    // The right side is built separately, so equality has to compare the text.
    EXPECT_TRUE(c == COleVariant("桥梁"));
}

}  // namespace
