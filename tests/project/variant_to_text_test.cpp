// The text of a field value by its variant type: the cut-off decimals of doubles, the names of
// types that have no text of their own, arrays, and the types nothing names.
#include "project/project_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Sets the type tag alone and stores no value or array behind it, so it suits only cases whose
// expected text follows from the type.
COleVariant OfType(VARTYPE type) {
    COleVariant v;
    v.vt = type;
    return v;
}

TEST(VariantToTextTest, EveryKindOfValue) {
    struct Case {
        const char* what;
        // Currency takes whole units and ten-thousandths, so (12, 5000) is 12.5. The date 4 July
        // 2003 is expected as month, day and two-digit year.
        COleVariant value;
        const char* text;
    } cases[] = {
        {"empty", COleVariant(), "NULL"},
        {"null", COleVariant::null(), "NULL"},
        {"short", COleVariant(static_cast<short>(-12)), "-12"},
        {"long", COleVariant(123456L), "123456"},
        {"single keeps six decimals", COleVariant(2.5f), "2.500000"},
        {"double: one decimal", COleVariant(2.5), "2.5"},
        {"double: whole", COleVariant(12.0), "12"},
        {"double: three decimals", COleVariant(7.125), "7.125"},
        {"double: two decimals", COleVariant(1.05), "1.05"},
        {"double: a zero inside the decimals", COleVariant(12.305), "12.305"},
        {"double: a whole ten", COleVariant(100.0), "100"},
        {"double: the fourth decimal is cut, not rounded", COleVariant(7.12599), "7.125"},
        {"double: below a thousandth", COleVariant(0.0004), "0"},
        {"double: negative", COleVariant(-3.25), "-3.25"},
        {"double: large stake", COleVariant(12345.678), "12345.678"},
        {"double: infinite stays readable", COleVariant(std::numeric_limits<double>::infinity()), "inf"},
        {"currency", COleVariant(COleCurrency(12, 5000)), "12.5"},
        {"date", COleVariant(COleDateTime(2003, 7, 4, 0, 0, 0)), "07 04 03"},
        {"text", COleVariant("桥墩"), "桥墩"},
        {"empty text", COleVariant(""), ""},
        {"true", COleVariant(static_cast<short>(1), VT_BOOL), "TRUE"},
        {"false", COleVariant(static_cast<short>(0), VT_BOOL), "FALSE"},
        {"byte", COleVariant(static_cast<BYTE>(10)), "0x0A"},
        {"byte, large", COleVariant(static_cast<BYTE>(255)), "0xFF"},
        {"dispatch", OfType(VT_DISPATCH), "VT_DISPATCH"},
        {"error", OfType(VT_ERROR), "VT_ERROR"},
        {"eight-byte integer", OfType(VT_I8), "VT_I8"},
        {"class id", OfType(VT_CLSID), "VT_CLSID"},
        {"raw bytes", OfType(VT_ARRAY | VT_UI1), "Array of VT_UI1"},
        {"array of doubles", OfType(VT_ARRAY | VT_R8), "Array of VT_R8"},
        {"array of variants", OfType(VT_ARRAY | VT_VARIANT), "Array of VT_VARIANT"},
        {"array of an unnamed type", OfType(VT_ARRAY | 14), "Array of "},
        {"an unnamed type", OfType(14), "Fish"},
        {"a reference", OfType(0x4000 | VT_I4), "Fish"},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, as all rows share one EXPECT line.
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.text, VariantToText(c.value));
    }
}

// Holds only while nothing run earlier in the same process has set either global pointer.
TEST(VariantToTextTest, NoProjectIsOpenAtFirst) {
    EXPECT_EQ(nullptr, g_ProjectDatabase);
    EXPECT_EQ(nullptr, g_HalfBridgeDatabase);
}

}  // namespace
