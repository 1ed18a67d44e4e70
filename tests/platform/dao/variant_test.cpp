// The value types behind field values: variant copies, currency and date formatting.
#include "platform/dao/variant.h"
#include <gtest/gtest.h>

namespace {

TEST(VariantTest, CurrencyFormatsAsPlainDecimal) {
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
    const Case cases[] = {
        {COleDateTime(2024, 3, 5, 6, 7, 8), "%m %d %y", "03 05 24"},
        {COleDateTime(2024, 3, 5, 6, 7, 8), "%Y-%m-%d %H:%M:%S", "2024-03-05 06:07:08"},
        {COleDateTime(1899, 12, 30, 0, 0, 0), "%Y-%m-%d", "1899-12-30"},
        {COleDateTime(1900, 1, 1, 12, 0, 0), "%d/%m/%Y %H", "01/01/1900 12"},
        {COleDateTime(2000, 2, 29, 23, 59, 59), "%A %j", "Tuesday 060"},
        {COleDateTime(1850, 6, 1, 6, 0, 0), "%Y-%m-%d %H", "1850-06-01 06"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.date.Format(c.pattern), c.text) << c.text;
    EXPECT_DOUBLE_EQ(COleDateTime(1900, 1, 1, 0, 0, 0).m_dt, 2.0);
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).m_status, COleDateTime::invalid);
}

TEST(VariantTest, ConstructionSetsTypeAndCopiesOwnText) {
    struct Case {
        COleVariant v;
        VARTYPE vt;
    };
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
    a = COleVariant(2.0);
    EXPECT_STREQ(b.bstrVal, "桥梁");
    EXPECT_EQ(a.bstrVal, nullptr);
    COleVariant c = std::move(b);
    EXPECT_STREQ(c.bstrVal, "桥梁");
    EXPECT_TRUE(c == COleVariant("桥梁"));
}

}  // namespace
