// The steps of the one-member rebar drawings: the material table folded from the schedule rows (one
// material per grade and diameter, a weightless one kept), the chain texts of a spacing, and the
// sheet's kinds and alignments; what its notes say of the tables and of the gaps its bars leave.
#include "rebarsheet/member_rebar_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebar/bar_sheet.h"
#include "rebar/schedule.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

std::vector<std::string> Strings(const std::vector<CString>& texts) {
    std::vector<std::string> out;
    for (const CString& t : texts) out.push_back(static_cast<LPCTSTR>(t));
    return out;
}

struct ScheduleInput {
    int number, grade;
    double diameter, length;
    int count;
};

CStringArray ScheduleOf(std::initializer_list<ScheduleInput> rows) {
    CStringArray cells;
    StartScheduleRows(cells);
    for (const ScheduleInput& r : rows) AppendRebarScheduleRow(r.number, r.diameter, r.grade, r.length, r.count, &cells);
    return cells;
}

TEST(MemberRebarMaterials, OneMaterialForEachGradeAndDiameter) {
    struct Case {
        const char* name;
        CStringArray rows;
        double volume;
        std::vector<std::string> items, quantities;
    };
    // 20 mm ribbed 2.47 kg/m, 20 mm plain 2.47, 8 mm plain 0.395.
    const Case cases[] = {
        {"one grade and diameter twice: one material, both weights",
         ScheduleOf({{1, 2, 20, 500, 10}, {2, 1, 8, 398, 24}, {3, 2, 20, 100, 4}}), 5.858,
         {"材料", "&20(Kg)", "^8(Kg)", "25号混凝土(#)"}, {"数量", "133.4", "37.7", "5.9"}},
        {"the same diameter in two grades: two materials", ScheduleOf({{1, 2, 20, 500, 10}, {2, 1, 20, 500, 10}}), 1,
         {"材料", "&20(Kg)", "^20(Kg)", "25号混凝土(#)"}, {"数量", "123.5", "123.5", "1.0"}},
        {"a material that weighs nothing keeps its column",
         ScheduleOf({{1, 2, 20, 500, 10}, {5, 2, 16, 296, 0}, {6, 2, 16, 496, 0}}), 22.5,
         {"材料", "&20(Kg)", "&16(Kg)", "25号混凝土(#)"}, {"数量", "123.5", "0.0", "22.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RebarMaterials m = FoldRebarMaterials(c.rows, c.volume);
        EXPECT_EQ(Strings(m.items), c.items);
        EXPECT_EQ(Strings(m.quantities), c.quantities);
    }
}

// What a sheet said of two tables is numbered on after its notes, a member's number read 第 that number.
TEST(MemberRebarNotes, LinesSaidOfTheTablesAreNumberedOnAfterTheNotes) {
    const std::vector<CString> said = {"0号桥台：甲表的L为250，乙表的a5为300，本图按后者绘制。", "两表不同。"};
    EXPECT_EQ(AppendNotes(MemberNotes(true), said),
              MemberNotes(true) + "\n4.第0号桥台：甲表的L为250，乙表的a5为300，本图按后者绘制。\n5.两表不同。");
    // A sheet's own lines after the units' note 1, their numbers as they stand.
    EXPECT_EQ(AppendNotes("\n2.甲。\n6.乙，第12.5cm。", {"丙。"}), "\n2.甲。\n6.乙，第12.5cm。\n7.丙。");
    EXPECT_EQ(AppendNotes("", {"丙。"}), "\n2.丙。");
    EXPECT_EQ(AppendNotes(MemberNotes(false), {}), MemberNotes(false));
}

// A note on a sheet to be signed names a field by its meaning, not by its column, an English name
// or a code; a symbol written without a meaning stays, and so does a unit after its figure.
TEST(MemberRebarNotes, ASheetNamesAFieldByItsMeaningNotByItsColumn) {
    const struct {
        const char* said;
        const char* noted;
    } cases[] = {
        {"2号墩台：圆形截面柱式墩身钢筋布置信息表的BodyHeight（立柱高）为1300，圆形截面柱式墩身信息表的H（立柱高）为1264.378，本图按前者绘制。",
         "第2号墩台：圆形截面柱式墩身钢筋布置信息表的立柱高为1300，圆形截面柱式墩身信息表的立柱高为1264.378，本图按前者绘制。"},
        {"一类承台钢筋布置信息表的CapThickness（承台厚）为150。", "一类承台钢筋布置信息表的承台厚为150。"},
        {"帽梁表a5（耳墙长）与a14（背墙厚）合为350；n5 6，D5 20。", "帽梁表耳墙长与背墙厚合为350；n5 6，D5 20。"},
        {"m1（第一区间隔数）12×r1（第一区间距）15", "第一区间隔数12×第一区间距15"},
        {"BodyHeight为1300，Width（）。", "BodyHeight为1300，Width（）。"},
        // A unit after its figure is kept, with the bracket after it.
        {"则与之净距仅-2.3cm（两筋相交）。", "则与之净距仅-2.3cm（两筋相交）。"},
        {"第一道加劲箍筋设于桩顶以下100cm（在主筋以下）。", "第一道加劲箍筋设于桩顶以下100cm（在主筋以下）。"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppendNotes("", {c.said}), std::string("\n2.") + c.noted);
}

// A gap wider than the bars' spacing is said once, naming the row, where it is and the figures; one
// no wider than the spacing is not.
TEST(MemberRebarNotes, AGapWiderThanItsSpacingIsSaidOnce) {
    const BarGap gap{"5号桥台", "背墙水平钢筋按甲表自墙顶以下5起排m1（第一区间隔数）7×r1（第一区间距）20", "最低一层距帽梁顶", 115, 20,
                     "其间距20", "其间没有水平钢筋"};
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(BarGapLine(gap))),
              "5号桥台：背墙水平钢筋按甲表自墙顶以下5起排m1（第一区间隔数）7×r1（第一区间距）20，最低一层距帽梁顶115，大于其间距20，"
              "其间没有水平钢筋。");
    BarGap within = gap;
    within.gap = 20;
    EXPECT_TRUE(BarGapLine(within).IsEmpty());
    std::vector<CString> said;
    SayBarGaps({gap, within, gap}, said);
    EXPECT_EQ(said.size(), 1u);
}

TEST(RebarChainTexts, TheSpacingToThePrecisionItHas) {
    const struct {
        int spaces;
        double spacing;
        const char* text;
    } cases[] = {{18, 20, "18×20.0"}, {3, 26.5, "3×26.5"}, {40, 790.0 / 40, "40×19.75"}, {60, 1190.0 / 60, "60×19.83"},
                 {7, 180.0 / 7, "7×25.71"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(SpacingChainText(c.spaces, c.spacing)), c.text);
        EXPECT_EQ(std::string(RebarChainText(c.spaces, c.spacing)), c.text);
    }
}

TEST(MemberRebarSheetSteps, KindsByNameAndTheViewsLinedUpWithTheElevation) {
    const RebarSheetSteps steps = MemberRebarSheetSteps(false);
    const struct {
        const char* group;
        int kind;
    } kinds[] = {{"LM_1", 1},     {"PM_1", 2}, {"CM_1", 4},       {"Corvane_Note", 5}, {"STEEL_1_STYLEOBJECT", 6},
                 {"STEEL_TABLE", 7}, {"Table2_1", 7}, {"Breadth", 8}, {"STEEL_1", 8}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.group);
        EXPECT_EQ(SheetGraphKind(steps.kinds, k.group), k.kind);
    }
    EXPECT_TRUE(MatchesGroupName(steps.referenceView, "LM_1"));
    ASSERT_EQ(steps.alignments.size(), 2u);
    EXPECT_TRUE(MatchesGroupName(steps.alignments[0].rule, "PM_1"));
    EXPECT_EQ(steps.alignments[0].code, 10);
    EXPECT_TRUE(MatchesGroupName(steps.alignments[1].rule, "CM_1"));
    EXPECT_EQ(steps.alignments[1].code, 5);
    EXPECT_TRUE(steps.alignments[0].firstOnly);
    // Pile caps line up every plan and section.
    EXPECT_FALSE(MemberRebarSheetSteps(true).alignments[1].firstOnly);
}

}  // namespace
