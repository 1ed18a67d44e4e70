// The one road of a sheet's bars: a member table's bar (kind by its grade, one length, no stored
// hooks), its detail in its own group with the length labels moved along and reading upright, its
// record in the store; a hoop's detail; a bar the placer refuses ends the road there; what a sheet
// adds after each detail; the schedule rows in number order; the material table summing the weights
// the schedule prints, block by block and member by member.
#include "rebar/bar_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

using RebarBarSheet = RebarDrawingTest;

std::vector<std::string> Strings(const std::vector<CString>& texts) {
    std::vector<std::string> out;
    for (const CString& t : texts) out.push_back(static_cast<LPCTSTR>(t));
    return out;
}

struct TextSeen {
    std::string text;
    AcGePoint3d at;
    double rotation;
};
std::vector<TextSeen> Texts(const std::string& group) {
    std::vector<TextSeen> out;
    for (AcDbObjectId id : GroupEntityIds(group.c_str()))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t)
            out.push_back({t->textString(), t->alignmentPoint(), t->rotation()});
    return out;
}

TEST(RebarGradedBar, KindByGradeOneLengthNoStoredHooks) {
    struct Case {
        int grade;
        double diameter;
        RebarKind kind;
        int stored;  // mm
    };
    for (const Case& c : {Case{1, 8, RebarKind::Plain, 8}, Case{2, 25, RebarKind::Ribbed, 25},
                          Case{2, 19.6, RebarKind::Ribbed, 20}}) {
        SCOPED_TRACE(c.grade);
        const RebarBar bar = GradedBar(4, c.grade, c.diameter, 12, 350.5);
        EXPECT_EQ(bar.number, "4");
        EXPECT_EQ(bar.kind, c.kind);
        EXPECT_EQ(bar.grade, c.grade);
        EXPECT_EQ(bar.diameter, c.stored);
        EXPECT_EQ(bar.lengths, (std::array<double, 3>{350.5, 350.5, 350.5}));
        EXPECT_EQ(bar.startHook, kNoHook);
        EXPECT_EQ(bar.endHook, kNoHook);
        EXPECT_EQ(bar.shape, -1);
    }
    // The outer diameter and the weight by the kind the grade gives.
    EXPECT_DOUBLE_EQ(OuterDiameter(GradedBar(1, 2, 20, 1, 100)), FindRebarSpec(20, 1).outerDiameter);
    EXPECT_DOUBLE_EQ(OuterDiameter(GradedBar(1, 1, 20, 1, 100)), FindRebarSpec(20, 0).outerDiameter);
    EXPECT_NEAR(Weight(GradedBar(1, 2, 20, 4, 250)), 4 * 2.5 * FindRebarSpec(20, 1).unitWeight, 1e-12);
    EXPECT_DOUBLE_EQ(TotalLength(GradedBar(1, 2, 20, 4, 250)), 10);
}

TEST_F(RebarBarSheet, EachDetailInItsGroupWithItsLabelsAndItsRecord) {
    // A stirrup-like bar away from the origin, labelled along a segment running up (as given), one
    // running left (turned half round) and one measured; a hoop.
    RebarBar bar = GradedBar(1, 2, 20, 14, 520, {{100, 50, 0}, {100, 250, 0}, {40, 250, 0}});
    bar.labels = {{{100, 50, 0}, {100, 250, 0}, "L"}, {{100, 250, 0}, {40, 250, 0}, "60.0"}, {{40, 250, 0}, {100, 250, 0}, ""}};
    RebarBar hoop = GradedBar(2, 1, 8, 5, 300);
    hoop.hoopRadius = 40;
    std::vector<std::string> finished;
    std::vector<AcGePoint3d> hoopAt;
    ASSERT_TRUE(PlaceDetails({bar, hoop}, DetailPlacer(g_DrawingParameters), [&](const RebarBar& b, const PlacedDetail& d) {
        finished.push_back(b.number + " " + d.group);
        if (b.number == "2") hoopAt = d.points;
    }));
    EXPECT_EQ(finished, (std::vector<std::string>{"1 STEEL_1_STYLEOBJECT", "2 STEEL_2_STYLEOBJECT"}));
    ASSERT_EQ(hoopAt.size(), 1u);
    EXPECT_DOUBLE_EQ(hoopAt[0].x, 40);

    // The bar from the origin; its labels moved with it, h to the left of their segments.
    const std::vector<TextSeen> texts = Texts("STEEL_1_STYLEOBJECT");
    ASSERT_EQ(texts.size(), 6u);  // the count label's three, then the three lengths
    EXPECT_EQ(texts[0].text, "14&20");
    const double h = AnnotationTextHeight(g_DrawingParameters);
    EXPECT_EQ(texts[3].text, "L");
    EXPECT_NEAR(texts[3].at.x, -h, 1e-9);
    EXPECT_NEAR(texts[3].at.y, 100, 1e-9);
    EXPECT_NEAR(texts[3].rotation, ge::kHalfPiShort, 1e-9);
    // Running left: turned half round, on the far side of its segment, so it reads upright.
    EXPECT_EQ(texts[4].text, "60.0");
    EXPECT_NEAR(texts[4].at.x, -30, 1e-9);
    EXPECT_NEAR(texts[4].at.y, 200 - 2 * h, 1e-9);
    EXPECT_NEAR(std::cos(texts[4].rotation), 1, 1e-9);
    EXPECT_EQ(texts[5].text, "60.0");
    EXPECT_NEAR(texts[5].at.y, 200 + h, 1e-9);

    // Each bar recorded as given, its detail the reference.
    for (const RebarBar& wanted : {bar, hoop}) {
        SCOPED_TRACE(wanted.number);
        const std::optional<RebarBar> stored = ReadRebarBar(wanted.number);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->kind, wanted.kind);
        EXPECT_EQ(stored->grade, wanted.grade);
        EXPECT_EQ(stored->diameter, wanted.diameter);
        EXPECT_EQ(stored->count, wanted.count);
        EXPECT_EQ(stored->lengths, wanted.lengths);
        EXPECT_EQ(stored->startHook, kNoHook);
        EXPECT_EQ(stored->shape, -1);
        char *a = nullptr, *b = nullptr, *c = nullptr;
        ASSERT_EQ(ReadRebarDetailReference(wanted.number.c_str(), &a, &b, &c), 1);
        EXPECT_EQ(std::string(a), HandleText(GroupEntityIds(DetailGroupOf(wanted).c_str())[0]));
        free(a), free(b), free(c);
    }
}

TEST_F(RebarBarSheet, ALengthLabelTakesTheSideOfItsSegmentWhereNoTextStands) {
    // A straight bar's length over its middle would stand under its own label's leader; a short hook's
    // beside the leg's would fall on it: each goes to its segment's other side.
    const double h = AnnotationTextHeight(g_DrawingParameters);
    RebarBar straight = GradedBar(1, 2, 20, 4, 400, {{0, 0, 0}, {400, 0, 0}});
    LabelSegment(straight, 0, 1);
    RebarBar hooked = GradedBar(2, 2, 20, 4, 430, {{0, 30, 0}, {0, 0, 0}, {400, 0, 0}});
    hooked.labels = {{{0, 0, 0}, {0, 30, 0}, ""}, {{0, 0, 0}, {400, 0, 0}, ""}};
    ASSERT_TRUE(PlaceDetails({straight, hooked}, DetailPlacer(g_DrawingParameters)));
    const std::vector<TextSeen> one = Texts("STEEL_1_STYLEOBJECT");
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one[3].text, "400.0");
    EXPECT_LT(one[3].at.y, 0);  // under the bar, the label's leader rising over it
    const std::vector<TextSeen> two = Texts("STEEL_2_STYLEOBJECT");
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[3].text, "30.0");
    EXPECT_EQ(two[4].text, "400.0");
    // The hook's label left of the hook, the leg's then under the leg, clear of it.
    EXPECT_LT(two[3].at.x, 0);
    EXPECT_LT(two[4].at.y, 0);
    EXPECT_GT(std::abs(two[4].at.y - two[3].at.y) + std::abs(two[4].at.x - two[3].at.x), 2 * h);
}

TEST_F(RebarBarSheet, ALabelOverAUBarsUpperLegsStandsOverTheBarAndItsLengthsApart) {
    // A footing's bottom bar: up 70 at each end and 100 back inward. Its label hung from the bottom's
    // middle would lay its shoulder on the upper legs and its length over theirs: it rises over the
    // bar, and the lengths of the right leg and its upper leg take sides apart.
    const double h = AnnotationTextHeight(g_DrawingParameters);
    RebarBar u = GradedBar(3, 2, 20, 46, 719.6, {{0, 0, 0}, {-100, 0, 0}, {-100, -70, 0}, {290, -70, 0}, {290, 0, 0}, {190, 0, 0}});
    for (int i = 0; i + 1 < 6; ++i) LabelSegment(u, i, i + 1);
    // A bar whose middle segment runs up at 45°: a longer leader would only run along it, so its
    // label keeps the usual rise of 3 h.
    const RebarBar z = GradedBar(5, 2, 25, 8, 237.9, {{0, 0, 0}, {-27, 0, 0}, {-158.6, -131.6, 0}, {-185.6, -131.6, 0}});
    ASSERT_TRUE(PlaceDetails({u, z}, DetailPlacer(g_DrawingParameters)));
    const std::vector<TextSeen> texts = Texts("STEEL_3_STYLEOBJECT");
    ASSERT_EQ(texts.size(), 8u);
    for (int i = 0; i < 3; ++i) EXPECT_GT(texts[i].at.y, 1.5 * h) << texts[i].text;
    for (std::size_t i = 3; i < texts.size(); ++i)
        for (std::size_t j = 3; j < i; ++j)
            EXPECT_GT(texts[i].at.distanceTo(texts[j].at), 1.5 * h) << texts[i].text << " by " << texts[j].text;
    const AcDbObjectIdArray ids = GroupEntityIds("STEEL_5_STYLEOBJECT");
    std::vector<std::vector<AcGePoint3d>> lines;
    for (AcDbObjectId id : ids)
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p) {
            lines.emplace_back();
            for (unsigned k = 0; k < p->numVerts(); ++k) {
                AcGePoint3d q;
                p->getPointAt(k, q);
                lines.back().push_back(q);
            }
        }
    ASSERT_GE(lines.size(), 2u);
    const std::vector<AcGePoint3d>& leader = lines[1];  // the bar, then the label's leader
    ASSERT_EQ(leader.size(), 2u);
    EXPECT_NEAR(leader[1].x - leader[0].x, 3 * h, 1e-9);
    EXPECT_NEAR(leader[1].y - leader[0].y, 3 * h, 1e-9);
}

TEST_F(RebarBarSheet, ARefusedBarEndsTheRoadThere) {
    const std::vector<RebarBar> bars = {GradedBar(1, 2, 20, 2, 100, {{0, 0, 0}, {100, 0, 0}}),
                                        GradedBar(2, 2, 20, 2, 100, {{0, 0, 0}, {100, 0, 0}}),
                                        GradedBar(3, 2, 20, 2, 100, {{0, 0, 0}, {100, 0, 0}})};
    int finished = 0;
    EXPECT_FALSE(PlaceDetails(
        bars, [](const RebarBar& b, PlacedDetail& d) { return b.number != "2" && PlaceBarDetail(b, g_DrawingParameters, d); },
        [&](const RebarBar&, const PlacedDetail&) { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ReadRebarBar("1"));
    EXPECT_FALSE(ReadRebarBar("2"));
    EXPECT_FALSE(ReadRebarBar("3"));
    EXPECT_TRUE(GroupEntityIds("STEEL_3_STYLEOBJECT").empty());
    // A bar of one point has no detail: refused by the drawing's own placer.
    EXPECT_FALSE(PlaceDetails({GradedBar(4, 2, 20, 2, 100, {{0, 0, 0}})}, DetailPlacer(g_DrawingParameters)));
    EXPECT_FALSE(ReadRebarBar("4"));
}

TEST_F(RebarBarSheet, AGroupOfTheSheetsOwnAndADetailAsWideAsItsBar) {
    const RebarBar bar = GradedBar(5, 2, 25, 2, 100, {{0, 0, 0}, {100, 0, 0}});
    ASSERT_TRUE(PlaceDetails(
        {bar}, [](const RebarBar& b, PlacedDetail& d) { return PlaceBarDetailOfWidth(b, g_DrawingParameters, 2.5, d); }, {},
        [](const RebarBar& b) { return "N" + b.number + "_1"; }));
    ASSERT_FALSE(GroupEntityIds("N5_1").empty());
    OpenedObject<AcDbPolyline> line(GroupEntityIds("N5_1")[0], AcDb::kForRead);
    ASSERT_TRUE(line);
    double width = 0;
    line->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 2.5);
}

// A bar that stands for stirrups under a sloping face, recorded at their mean height: its length the
// mean, its longest and shortest kept, each leg that varies labelled with its range, the box's
// width not; the detail's label and the schedule say "平均", and a second record of the bar (the
// other end's stirrups) widens the range.
TEST_F(RebarBarSheet, ABarOfSeveralLengthsKeepsItsRangeAndSaysItsMean) {
    auto loop = [](double height) {
        return std::vector<AcGePoint3d>{{0, 9, 0}, {0, -height, 0}, {120, -height, 0}, {120, 0, 0}, {-9, 0, 0}};
    };
    auto cut = [](double height) { return 2 * height + 240 + 18; };
    RebarBar bar = GradedBar(8, 2, 12, 40, cut(131.6), loop(131.6));
    SpanBarLengths(bar, loop(97.9), cut(97.9), loop(164.6), cut(164.6));
    EXPECT_EQ(bar.lengths, (std::array<double, 3>{cut(131.6), cut(164.6), cut(97.9)}));
    EXPECT_TRUE(LengthVaries(bar));
    ASSERT_EQ(bar.labels.size(), 2u);
    EXPECT_EQ(bar.labels[0].text, "106.9～173.6");  // the leg with the closing overlap
    EXPECT_EQ(bar.labels[1].text, "97.9～164.6");
    EXPECT_EQ(bar.labels[1].from, bar.points[2]);
    EXPECT_EQ(ScheduleRows({bar}).at(0)[2], std::string("平均") + static_cast<LPCTSTR>(FormatNumber("%.1f", cut(131.6))));

    // The right end's stirrups, of the same mean, reach lower and higher.
    RebarBar other = GradedBar(8, 2, 12, 40, cut(131.6), loop(131.6));
    SpanBarLengths(other, loop(90), cut(90), loop(170), cut(170));
    WidenBarLengths(bar, other);
    EXPECT_EQ(bar.lengths[1], cut(170));
    EXPECT_EQ(bar.lengths[2], cut(90));
    EXPECT_EQ(bar.labels[1].text, "90.0～170.0");

    // One range is said once however many segments it holds for.
    RebarBar tie = GradedBar(9, 2, 12, 4, 300, {{0, 0, 0}, {0, -150, 0}, {50, -150, 0}, {50, 0, 0}});
    SpanBarLengths(tie, {{0, 0, 0}, {0, -120, 0}, {50, -120, 0}, {50, 0, 0}}, 240,
                   {{0, 0, 0}, {0, -180, 0}, {50, -180, 0}, {50, 0, 0}}, 360);
    EXPECT_EQ(tie.labels.size(), 2u);
    EXPECT_EQ(LabelsToDraw(tie).size(), 1u);

    // The detail's label gives the mean; each range is named on its leg ("h1", "h2") and written
    // under the detail, below its lowest point, once; the width of one length has its own label.
    LabelSegment(bar, 1, 2);
    ASSERT_TRUE(PlaceDetails({bar}, DetailPlacer(g_DrawingParameters)));
    bool mean = false;
    std::vector<std::string> symbols, ranges;
    double lowest = 1e9;
    OpenedObject<AcDbPolyline> drawn(GroupEntityIds("STEEL_8_STYLEOBJECT").at(0), AcDb::kForRead);
    ASSERT_TRUE(drawn);
    for (unsigned i = 0; i < drawn->numVerts(); ++i) {
        AcGePoint3d p;
        drawn->getPointAt(i, p);
        lowest = std::min(lowest, p.y);
    }
    std::vector<std::string> all;
    for (const TextSeen& t : Texts("STEEL_8_STYLEOBJECT")) {
        all.push_back(t.text);
        mean = mean || t.text.rfind("平均", 0) == 0;
        if (t.text == "h1" || t.text == "h2") symbols.push_back(t.text);
        if (t.text.find('=') != std::string::npos) {
            ranges.push_back(t.text);
            EXPECT_LT(t.at.y, lowest - 2 * AnnotationTextHeight(g_DrawingParameters)) << t.text;
        }
    }
    EXPECT_TRUE(mean);
    EXPECT_EQ(ranges, (std::vector<std::string>{"h1=99.0～179.0", "h2=90.0～170.0"}));
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "h1"), 1);
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "h2"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "120.0"), 1) << testing::PrintToString(all);

    // A bar of one range: "h" on its legs, "h=…" under it.
    ASSERT_TRUE(PlaceDetails({tie}, DetailPlacer(g_DrawingParameters)));
    std::vector<std::string> tieTexts;
    for (const TextSeen& t : Texts("STEEL_9_STYLEOBJECT")) tieTexts.push_back(t.text);
    EXPECT_EQ(std::count(tieTexts.begin(), tieTexts.end(), "h=120.0～180.0"), 1) << testing::PrintToString(tieTexts);
    EXPECT_GE(std::count(tieTexts.begin(), tieTexts.end(), "h"), 1);
}

TEST(RebarScheduleRowsOfAList, InTheOrderOfTheNumbers) {
    const std::vector<RebarScheduleRow> rows =
        ScheduleRows({GradedBar(10, 2, 20, 4, 250), GradedBar(2, 1, 8, 24, 398), GradedBar(1, 2, 20, 14, 570)});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (RebarScheduleRow{"1", "&20", "570.0", "14", "79.80", "2.470", "197.1"}));
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "^8");
    EXPECT_EQ(rows[2][0], "10");
}

TEST(RebarScheduleRowsOfAList, ARowAddsUpAsPrinted) {
    // A tie of 28.075 prints 28.1: its total and weight are worked from 28.1, as a reader checks them
    // (from 28.075 the row said 351.22 m beside 1251 × 28.1 = 351.53).
    const RebarScheduleRow row = ScheduleRows({GradedBar(5, 1, 12, 1251, 28.075)}).at(0);
    EXPECT_EQ(row[2], "28.1");
    EXPECT_EQ(row[4], "351.53");
    EXPECT_EQ(row[6], "312.2");  // 351.531 m × 0.888 kg/m
}

TEST(RebarMaterialsOfBars, TheScheduleAsPrintedSummedByMark) {
    struct Case {
        const char* name;
        std::vector<ScheduledBars> blocks;
        int decimals;
        std::vector<std::string> items, quantities;
    };
    // 20 mm ribbed and plain 2.47 kg/m, 8 mm plain 0.395, 16 mm ribbed 1.58.
    const Case cases[] = {
        {"one mark twice: one column, in the order the schedule lists it",
         {{{GradedBar(1, 2, 20, 10, 500), GradedBar(2, 1, 8, 24, 398), GradedBar(3, 2, 20, 4, 100)}, 1}}, 1,
         {"材料", "&20(Kg)", "^8(Kg)", "25号混凝土(#)"}, {"数量", "133.4", "37.7", "5.9"}},
        {"the same diameter plain and ribbed: two columns",
         {{{GradedBar(1, 2, 20, 10, 500), GradedBar(2, 1, 20, 10, 500)}, 1}}, 1,
         {"材料", "&20(Kg)", "^20(Kg)", "25号混凝土(#)"}, {"数量", "123.5", "123.5", "5.9"}},
        {"a mark that weighs nothing keeps its column",
         {{{GradedBar(1, 2, 20, 10, 500), GradedBar(5, 2, 16, 0, 296)}, 1}}, 1,
         {"材料", "&20(Kg)", "&16(Kg)", "25号混凝土(#)"}, {"数量", "123.5", "0.0", "5.9"}},
        // 3 × 1.2 × 0.395 = 1.422 prints 1.4 (one place) or 1.42 (two); four members of it.
        {"each block's printed weights times its members",
         {{{GradedBar(1, 1, 8, 3, 120)}, 4}, {{GradedBar(1, 1, 8, 3, 120), GradedBar(2, 2, 16, 1, 100)}, 2}}, 1,
         {"材料", "^8(Kg)", "&16(Kg)", "25号混凝土(#)"}, {"数量", "8.4", "3.2", "5.9"}},
        {"to the schedule's two places", {{{GradedBar(1, 1, 8, 3, 120)}, 4}}, 2, {"材料", "^8(Kg)", "25号混凝土(#)"},
         {"数量", "5.7", "5.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RebarMaterials m = Materials(c.blocks, c.decimals, "25号混凝土(#)", 5.858);
        EXPECT_EQ(Strings(m.items), c.items);
        EXPECT_EQ(Strings(m.quantities), c.quantities);
    }
    // A one-member sheet's: the schedule's order, not the list's.
    const RebarMaterials one = Materials({GradedBar(2, 1, 8, 24, 398), GradedBar(1, 2, 20, 10, 500)}, 30.04);
    EXPECT_EQ(Strings(one.items), (std::vector<std::string>{"材料", "&20(Kg)", "^8(Kg)", "25号混凝土(#)"}));
    EXPECT_EQ(Strings(one.quantities), (std::vector<std::string>{"数量", "123.5", "37.7", "30.0"}));
}

}  // namespace
