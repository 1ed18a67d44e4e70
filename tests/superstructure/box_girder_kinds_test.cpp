// The four box kinds' girder data: the girder ends by each kind's rule, what the reader's scale
// multiplies, and the reader's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "superstructure/box_girder_kinds.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

// The using-declarations pass on the kind's constructor and make LoadGirderData callable from the
// tests, whatever access the kind gives it.
template <class Kind>
struct GirderProbe : Kind {
    using Kind::Kind;
    using Kind::LoadGirderData;
};

using Loader = std::unique_ptr<CBoxKindDrawer> (*)(CDaoDatabase* db, int span, double scale, int* result);

// Each instantiation has the plain signature of Loader, so a table of cases can hold one function
// per kind. The drawer comes back through its base class even when the read fails, with the result
// passed separately, so that a test can look at the fields a failed read leaves behind.
template <class Kind>
std::unique_ptr<CBoxKindDrawer> LoadKind(CDaoDatabase* db, int span, double scale, int* result) {
    auto kind = std::make_unique<GirderProbe<Kind>>(span);
    *result = kind->LoadGirderData(db, scale);
    return kind;
}

// Span 2 of 30 m after pier 1 at stake 100; span 1 after the abutment at 70.
constexpr const char* kSpans =
    "INSERT INTO [上构布置明细表] VALUES (1, '连续等截面箱梁桥', 30.0), (2, '连续等截面箱梁桥', 30.0);\n"
    "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0), (2, 130.0);\n";

// Every kind's table with a row for the span; the box is `boxLength` long and 80 deep, its pitches 90.
std::string GirderRows(int span, const std::string& position, double boxLength) {
    // All four tables are filled, so the same data serves whichever kind is loaded. Values differ
    // on purpose: the transect type varies between the tables, and the continuous variable row has
    // 99.0 in DiaphragmWidthL beside 25.0 in DiaphragmPlyL. The position goes into the two
    // continuous tables; the simply supported ones are written without it.
    const std::string key = std::to_string(span) + ", ";
    const std::string box = std::to_string(boxLength);
    return "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [BoxHeight], "
           "[DiaphragmWidth], [StartPitch], [EndPitch]) VALUES (" +
           key + "'单箱单室', " + box +
           ", 80.0, 25.0, 90.0, 90.0);\n"
           "INSERT INTO [简支变截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [BoxEndHeight], "
           "[BoxCenterHeight], [StartPitch], [EndPitch]) VALUES (" +
           key + "'单箱多室', " + box +
           ", 80.0, 60.0, 90.0, 90.0);\n"
           "INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
           "[BoxHeight], [DiaphragmWidthL], [StartPitch], [EndPitch]) VALUES (" +
           key + "'" + position + "', '多箱单室', " + box +
           ", 80.0, 25.0, 90.0, 90.0);\n"
           "INSERT INTO [连续变截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
           "[BoxEndHeightL], [BoxCenterHeight], [DiaphragmWidthL], [DiaphragmPlyL], [CavityTopWidth1], "
           "[StartPitch], [EndPitch]) VALUES (" +
           key + "'" + position + "', '单箱单室', " + box + ", 80.0, 60.0, 99.0, 25.0, 12.0, 90.0, 90.0);\n";
}

struct Ends {
    const char* kind;
    Loader load;
    const char* position;
    double girderStart, girderEnd;
    double spanStart, spanEnd;  // NaN: the kind does not set them
};

// NaN compares unequal even to itself, so this marker has to be tested with std::isnan and not
// with ==.
const double kUnset = std::nan("");

// The gap is the span length less the box length, 30.0 - 29.96 = 0.04 m. A free end stands in from
// its pier by the whole gap, not half of it: 100.04 at the start, 129.96 at the end. An end that
// carries on into the next span lies on the pier, at 100.0 or 130.0. The continuous variable kind
// treats a position that is neither 左边跨 nor 中跨 as a right end span.
const Ends kSpanTwoEnds[] = {
    {"simply supported uniform", LoadKind<CSimpleUniformBoxDrawer>, "左边跨", 100.04, 129.96, 100.0, 130.0},
    {"simply supported variable", LoadKind<CSimpleVariableBoxDrawer>, "左边跨", 100.04, 129.96, 100.0, 130.0},
    {"continuous uniform, left end span", LoadKind<CContinuousUniformBoxDrawer>, "左边跨", 100.04, 130.0, kUnset, kUnset},
    {"continuous uniform, middle span", LoadKind<CContinuousUniformBoxDrawer>, "中跨", 100.0, 130.0, kUnset, kUnset},
    {"continuous uniform, right end span", LoadKind<CContinuousUniformBoxDrawer>, "右边跨", 100.0, 129.96, kUnset, kUnset},
    {"continuous variable, left end span", LoadKind<CContinuousVariableBoxDrawer>, "左边跨", 100.04, 130.0, kUnset, kUnset},
    {"continuous variable, middle span", LoadKind<CContinuousVariableBoxDrawer>, "中跨", 100.0, 130.0, kUnset, kUnset},
    {"continuous variable, any other position", LoadKind<CContinuousVariableBoxDrawer>, "边跨", 100.0, 129.96, kUnset,
     kUnset},
};

void ExpectEnds(const CBoxKindDrawer& kind, const Ends& c) {
    EXPECT_NEAR(kind.GirderStartStake, c.girderStart, 1e-9);
    EXPECT_NEAR(kind.GirderEndStake, c.girderEnd, 1e-9);
    if (std::isnan(c.spanStart)) {
        // Fields the kind does not set must still hold exactly 0.0, so no tolerance is used here,
        // unlike for the computed stakes.
        EXPECT_EQ(kind.SpanStartStake, 0.0);
        EXPECT_EQ(kind.SpanEndStake, 0.0);
    } else {
        EXPECT_NEAR(kind.SpanStartStake, c.spanStart, 1e-9);
        EXPECT_NEAR(kind.SpanEndStake, c.spanEnd, 1e-9);
    }
}

using BoxKindTest = SuperstructureTest;

TEST_F(BoxKindTest, GirderEndsOfSpanTwoByEachKindsRule) {
    for (const Ends& c : kSpanTwoEnds) {
        SCOPED_TRACE(c.kind);
        OpenProjectOf(std::string(kSpans) + GirderRows(2, c.position, 2996.0));
        // Starts at 0 so that the 1 can come from the read alone; the failure tests start at 1 for
        // the same reason.
        int result = 0;
        std::unique_ptr<CBoxKindDrawer> kind = c.load(project(), 2, 1.0, &result);
        ASSERT_EQ(result, 1);
        ExpectEnds(*kind, c);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// Scale 2.0 doubles every length, the box length in the stakes among them, but not the pitches or
// the span length: a 1498 box read at 2.0 ends where a 2996 box does.
TEST_F(BoxKindTest, TheScaleDoublesLengthsNotPitches) {
    for (const Ends& c : kSpanTwoEnds) {
        SCOPED_TRACE(c.kind);
        // 1498 times 2.0 is 2996, so the gap is 0.04 m again. Were the stakes worked out from the
        // unscaled length, the gap would be 30.0 - 14.98 = 15.02 m and a free start would land at
        // 115.02.
        OpenProjectOf(std::string(kSpans) + GirderRows(2, c.position, 1498.0));
        int result = 0;
        std::unique_ptr<CBoxKindDrawer> kind = c.load(project(), 2, 2.0, &result);
        ASSERT_EQ(result, 1);
        ExpectEnds(*kind, c);
        EXPECT_DOUBLE_EQ(kind->BoxLength, 2996.0);
        EXPECT_DOUBLE_EQ(kind->StartPitch, 90.0);
        EXPECT_DOUBLE_EQ(kind->EndPitch, 90.0);
        // Each kind fills one of these three depths with 80 times 2.0 and leaves the other two at
        // zero, so the sum is 160 for all four kinds and one check serves them all.
        EXPECT_DOUBLE_EQ(kind->BoxHeight + kind->BoxEndHeight + kind->BoxEndHeightL, 160.0);
    }
}

// Three kinds read the same open project in turn. Their transect types differ from table to table,
// so a reader that went to another kind's table would return the wrong one.
TEST_F(BoxKindTest, EachKindReadsItsOwnColumns) {
    OpenProjectOf(std::string(kSpans) + GirderRows(2, "中跨", 2996.0));
    int result = 0;
    auto uniform = LoadKind<CContinuousUniformBoxDrawer>(project(), 2, 1.0, &result);
    EXPECT_EQ(uniform->Position, "中跨");
    EXPECT_EQ(uniform->TransectType, "多箱单室");
    EXPECT_DOUBLE_EQ(uniform->DiaphragmWidthL, 25.0);
    auto variable = LoadKind<CContinuousVariableBoxDrawer>(project(), 2, 1.0, &result);
    EXPECT_EQ(variable->TransectType, "单箱单室");
    EXPECT_DOUBLE_EQ(variable->DiaphragmPlyL, 25.0);
    EXPECT_EQ(variable->DiaphragmWidthL, 0.0);  // in the table, but not this kind's column
    EXPECT_DOUBLE_EQ(variable->CavityTopWidth1, 12.0);
    EXPECT_DOUBLE_EQ(variable->BoxCenterHeight, 60.0);
    auto simple = LoadKind<CSimpleVariableBoxDrawer>(project(), 2, 1.0, &result);
    EXPECT_EQ(simple->TransectType, "单箱多室");
    EXPECT_DOUBLE_EQ(simple->BoxEndHeight, 80.0);
}

// The start pier's number is the span number less one, so span 1 takes abutment 0 at stake 70 and
// its girder begins 0.04 m further on.
TEST_F(BoxKindTest, SpanOneStartsAtTheAbutment) {
    OpenProjectOf(std::string(kSpans) + GirderRows(1, "左边跨", 2996.0));
    int result = 0;
    auto kind = LoadKind<CSimpleUniformBoxDrawer>(project(), 1, 1.0, &result);
    ASSERT_EQ(result, 1);
    EXPECT_NEAR(kind->SpanStartStake, 70.0, 1e-9);
    EXPECT_NEAR(kind->GirderStartStake, 70.04, 1e-9);
}

// Each case lacks one thing and has the other two of girder row, span row and start pier, so the
// message can be traced to that one gap. A dropped table gives the same kind of message as a
// missing row.
TEST_F(BoxKindTest, EachReadSaysWhatIsMissingAndTheStakesStay) {
    struct Case {
        const char* name;
        Loader load;
        std::string rows;
        const char* message;
    };
    const std::string spanRow = "INSERT INTO [上构布置明细表] VALUES (2, '连续等截面箱梁桥', 30.0);\n";
    const std::string pierRow = "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (1, 100.0);\n";
    const Case cases[] = {
        {"simply supported uniform, no girder row", LoadKind<CSimpleUniformBoxDrawer>, spanRow + pierRow,
         "数据库中没有简支等截面箱梁立面、平面信息"},
        {"simply supported variable, no girder row", LoadKind<CSimpleVariableBoxDrawer>, spanRow + pierRow,
         "数据库中没有简支变截面箱梁立面、平面信息"},
        {"continuous uniform, no girder table",
         LoadKind<CContinuousUniformBoxDrawer>, spanRow + pierRow + "DROP TABLE [连续等截面箱梁立面、平面信息表];\n",
         "数据库中没有连续等截面箱梁立面、平面信息"},
        {"continuous variable, no girder row", LoadKind<CContinuousVariableBoxDrawer>, spanRow + pierRow,
         "数据库中没有连续变截面箱梁立面、平面信息"},
        {"no span row", LoadKind<CSimpleUniformBoxDrawer>, pierRow + GirderRows(2, "中跨", 2996.0),
         "数据库中没有上构布置明细表"},
        {"no start pier", LoadKind<CContinuousUniformBoxDrawer>, spanRow + GirderRows(2, "中跨", 2996.0),
         "数据库中没有下构布置信息表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.rows);
        const size_t before = MessageBoxes().size();
        int result = 1;
        std::unique_ptr<CBoxKindDrawer> kind = c.load(project(), 2, 1.0, &result);
        EXPECT_EQ(result, 0);
        // The stakes may be written just after all the reads have succeeded; one set before a
        // later read failed would show up here as a value other than zero.
        EXPECT_EQ(kind->GirderStartStake, 0.0);
        EXPECT_EQ(kind->GirderEndStake, 0.0);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back(), c.message);
    }
}

// A number the girder is placed by cannot be missing: the read says which.
TEST_F(BoxKindTest, AMissingPlacingNumberIsNamed) {
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    const std::string girder = GirderRows(2, "中跨", 2996.0);
    // Here the rows exist but one number in them is NULL. The UPDATE has no WHERE, so it clears
    // the column in the whole table, whichever row the reader picks. The message then names the
    // table and the column, which sets it apart from the one for a missing row.
    const Case cases[] = {
        {"box length", std::string(kSpans) + girder + "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxLength] = NULL;\n",
         "连续等截面箱梁立面、平面信息表中的BoxLength不是数值。"},
        {"span length", std::string(kSpans) + girder + "UPDATE [上构布置明细表] SET [SpanLength] = NULL;\n",
         "上构布置明细表中的SpanLength不是数值。"},
        {"pier stake", std::string(kSpans) + girder + "UPDATE [下构布置信息表] SET [PierAbutStake] = NULL;\n",
         "下构布置信息表中的PierAbutStake不是数值。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.rows);
        const size_t before = MessageBoxes().size();
        int result = 1;
        auto kind = LoadKind<CContinuousUniformBoxDrawer>(project(), 2, 1.0, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(kind->GirderEndStake, 0.0);
        // One message and no more: the read must stop at the number it cannot use instead of going
        // on to place the girder with a zero.
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back(), c.message);
    }
}

}  // namespace
