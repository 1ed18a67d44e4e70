// The cap-beam tendon drawings on the demo project: the elevation's outline, chains and tendons, the
// sections' ducts, the details, tables and sheet of the demo's T cap, the rows the chains leave out,
// the counters of a second run, and the rows and projects the commands refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tendons/cap_tendon_commands.h"
#include "tendons/cap_tendon_sheet.h"
#include "tendons/tendons_state.h"
#include "rebarsheet/member_rebar_frame.h"
#include "tests/common/opened_object.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

class CapTendonSheetTest : public MemberRebarTest {
protected:
    void SetUp() override {
        MemberRebarTest::SetUp();
        ResetTendonsState();
    }
    void RunT(const char* name = "1号墩帽梁(T形)") {
        Answers(std::string("@dialog 1098:select=\"") + name + "\" OK\n");
        DrawTCapTendonSheet(CommandContext());
    }
    // The demo's T cap as the drawing takes it.
    static CapTendonDrawing DemoT() {
        CapTendonDrawing d;
        CapTendonBeam& b = d.beam;
        b.kind = CapTendonBeamKind::TSection;
        b.L = 1150, b.Wt = 220, b.Wb = 160, b.E = 20, b.H = 150, b.CL = 100, b.CH = 40;
        b.BT = 30, b.BH = 20, b.BL = 25, b.BR = 25, b.S = 600, b.Dc = 120, b.Wc = 120, b.A = 275;
        d.material = {15.2, 140, 1.101, 1395, 195000, 0.25, 100};
        d.elevation = "0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0\r\n"
                      "0,65,0/275,100,800/575,30,600/875,100,800/1150,65,0";
        d.sections = {"2*7@-50,50\r\n2*7@-50,50", "2*7@-50,50\r\n2*7@-50,50", "2*7@-50,50\r\n2*7@-50,50"};
        return d;
    }
    // The demo's inverted-T cap as the drawing takes it.
    static CapTendonDrawing DemoInvertedT() {
        CapTendonDrawing d;
        CapTendonBeam& b = d.beam;
        b.kind = CapTendonBeamKind::InvertedT;
        b.L = 1150, b.W1 = 100, b.W2 = 200, b.W = 220, b.H = 120, b.H2 = 60, b.H3 = 120, b.H4 = 90;
        b.CL = 100, b.CH = 50, b.BT = 25, b.BH = 30, b.BL = 20, b.BR = 20, b.S = 600, b.Dc = 120, b.Wc = 120;
        b.A = 275;
        d.material = {15.2, 140, 1.101, 1395, 195000, 0.25, 100};
        d.elevation = "0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0\r\n"
                      "0,75,0/275,105,600/575,35,600/875,105,600/1150,75,0";
        d.sections = {"2*7@-25,25\r\n2*7@-60,60", "2*7@-25,25\r\n2*7@-60,60", "2*7@-25,25\r\n2*7@-60,60"};
        return d;
    }
    void RunInvertedT() {
        Answers("@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n");
        DrawInvertedTCapTendonSheet(CommandContext());
    }
    // The single-column cap of the demo as the drawing takes it: arms of 150 + 350 each way, 180 high
    // at the axis and 100 at the ends, the top falling 2 % to both ends, the bottom level.
    static CapTendonDrawing DemoSingleColumn() {
        CapTendonDrawing d;
        CapTendonBeam& b = d.beam;
        b.kind = CapTendonBeamKind::SingleColumn;
        b.B1 = 150, b.B2 = 350, b.B3 = 350, b.B4 = 150, b.H1 = 180, b.Hl = 100, b.C = 200;
        b.i1 = 0.02, b.i2 = -0.02, b.i3 = 0, b.Dc = 150, b.Wc = 150;
        CompleteSingleColumnHeights(b);
        d.material = {15.2, 140, 1.101, 1395, 195000, 0.25, 100};
        d.elevation = "-500,50,0/0,25,2000/500,50,0\r\n-500,80,0/0,45,1500/500,80,0";
        d.sections = {"3,7@40\r\n2,7@50"};
        d.xHeader = "到梁中心距离X(m)";
        d.yHeader = "到梁上缘距离Y(m)";
        return d;
    }
    // The views of a drawing alone, at the origin.
    std::vector<std::string> DrawViews(const CapTendonDrawing& d) {
        std::vector<std::string> lines;
        std::vector<CapBeamTendonType> types = CapTendonTypes(d, lines);
        DrawCapTendonElevation(d.beam, types, AnnotationTextHeight(g_DrawingParameters), g_DrawingParameters, 0.5);
        DrawCapTendonSections(d.beam, types, g_DrawingParameters, lines);
        return lines;
    }
    static int Occurrences(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // The closed outline of a view (the first closed polyline).
    std::vector<AcGePoint3d> Outline(const char* group) const {
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.closed) return s.points;
        return {};
    }
    static std::vector<Seen> OnLayer(const std::vector<Seen>& seen, const std::string& layer) {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.layer == layer) out.push_back(s);
        return out;
    }
};

using Chain = std::vector<std::string>;

TEST_F(CapTendonSheetTest, TheTElevationsChainsAndTendons) {
    const CapTendonDrawing d = DemoT();
    EXPECT_TRUE(DrawViews(d).empty());
    const double h = AnnotationTextHeight(g_DrawingParameters), H = 150;
    const std::vector<Seen> lm = Drawn("LM");
    EXPECT_EQ(Outline("LM").size(), 14u);
    EXPECT_EQ(HorizontalChainAt(lm, 20 + 2 * h), (Chain{"25", "30", "1040", "30", "25"}));
    EXPECT_EQ(HorizontalChainAt(lm, -1.25 * H), (Chain{"100", "115", "120", "120", "115", "100"}));
    EXPECT_EQ(HorizontalChainAt(lm, -1.75 * H), (Chain{"275", "600", "275"}));
    // The tendons: one filleted polyline each on 钢筋, two vertices for every filleted point.
    const std::vector<Seen> tendons = OnLayer(OfKind(lm, "polyline"), "钢筋");
    ASSERT_EQ(tendons.size(), 2u);
    EXPECT_EQ(tendons[0].points.size(), 8u);
    ExpectPoint(tendons[0].points.front(), 0, -150 + 95);
    ExpectPoint(tendons[1].points.back(), 1150, -150 + 65);
    EXPECT_EQ(tendons[0].width, 0.5);
    const std::vector<std::string> texts = Texts(OfKind(lm, "text"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "立面"), 1);
}

TEST_F(CapTendonSheetTest, AFilletIsAnArcOfTheTangentLengthAndBulge) {
    CapTendonDrawing d = DemoT();
    d.elevation = "0,80,0/250,40,800/500,40,0";
    d.sections = {"1*7@0", "1*7@0", "1*7@0"};
    DrawViews(d);
    const std::vector<Seen> tendons = OnLayer(OfKind(Drawn("LM"), "polyline"), "钢筋");
    ASSERT_EQ(tendons.size(), 1u);
    const Seen& t = tendons[0];
    ASSERT_EQ(t.points.size(), 4u);
    const double delta = std::atan(0.16), T = std::tan(delta / 2) * 800;
    EXPECT_NEAR(t.bulges[1], std::tan(delta / 4), 1e-9);
    EXPECT_NEAR(std::hypot(t.points[1].x - 250, t.points[1].y + 110), T, 1e-6);
    ExpectPoint(t.points[2], 250 + T, -110);
    EXPECT_EQ(t.bulges[0], 0);
    EXPECT_EQ(t.bulges[2], 0);
}

TEST_F(CapTendonSheetTest, ChainsLeaveOutWhatTheBeamLacks) {
    const double h = AnnotationTextHeight(g_DrawingParameters), H = 150;
    struct Case {
        const char* what;
        double BL, BH, A, L;
        Chain top, bottom;
        bool blockHeight;
    } cases[] = {
        {"BL = 0: the block on the end", 0, 20, 275, 1150, {"30", "1065", "30", "25"},
         {"100", "115", "120", "120", "115", "100"}, true},
        {"A = Wc/2 + CL on both sides", 25, 20, 160, 920, {"25", "30", "810", "30", "25"},
         {"100", "120", "120", "100"}, true},
        {"BH = 0: blocks as lines on the top", 25, 0, 275, 1150, {"25", "30", "1040", "30", "25"},
         {"100", "115", "120", "120", "115", "100"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapTendonDrawing d = DemoT();
        d.beam.BL = c.BL, d.beam.BH = c.BH, d.beam.A = c.A, d.beam.L = c.L;
        d.elevation = "0,95,0/300,95,0";
        DrawViews(d);
        const std::vector<Seen> lm = Drawn("LM");
        EXPECT_EQ(HorizontalChainAt(lm, c.BH + 2 * h), c.top);
        EXPECT_EQ(HorizontalChainAt(lm, -1.25 * H), c.bottom);
        int vertical = 0;
        for (const Seen& s : OfKind(lm, "dimension"))
            vertical += std::fabs(s.points[2].x - (c.BL + 30 + 2 * h)) < 1e-9 && s.points[0].x == s.points[1].x;
        EXPECT_EQ(vertical, c.blockHeight ? 1 : 0);
    }
}

TEST_F(CapTendonSheetTest, DuctsWhereTheTendonsCrossTheSections) {
    CapTendonDrawing d = DemoT();
    // N2 starts past the support: its ducts are left out there, said; the beam end takes its first Y.
    d.elevation = "0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0\r\n300,60,0/1150,60,0";
    const std::vector<std::string> lines = DrawViews(d);
    EXPECT_EQ(lines, (std::vector<std::string>{"\n第2号钢束不经过支点横断面，其管道未绘制。"}));
    auto dots = [&](const char* group) {
        std::vector<AcGePoint3d> centres;
        // A dot of no width (the drawing's PLINEWID is 0) is a circle.
        for (const Seen& s : OnLayer(OfKind(Drawn(group), "circle"), "钢筋")) centres.push_back(s.points[0]);
        return centres;
    };
    const std::vector<AcGePoint3d> end = dots("HDM_1"), support = dots("HDM_2"), mid = dots("HDM_3");
    ASSERT_EQ(end.size(), 4u);
    ASSERT_EQ(support.size(), 2u);
    ASSERT_EQ(mid.size(), 4u);
    // The centre line is 110 from the section's left side; heights from the bottom at −150.
    ExpectPoint(end[0], 60, -150 + 95);
    ExpectPoint(end[3], 160, -150 + 60);
    EXPECT_NEAR(mid[2].y, -150 + 60, 1e-9);
    EXPECT_GT(mid[0].y, -150 + 55);  // on the sag's fillet, above its corner
    // Each duct's number on it.
    const std::vector<std::string> numbers = Texts(OfKind(Drawn("HDM_3"), "text"));
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "1"), 2);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "2"), 2);
}

TEST_F(CapTendonSheetTest, TheInvertedTsStemChainsAndSections) {
    CapTendonDrawing d = DemoInvertedT();
    EXPECT_TRUE(DrawViews(d).empty());
    const double h = AnnotationTextHeight(g_DrawingParameters), H = 120;
    const std::vector<Seen> lm = Drawn("LM");
    // The stem over the left ledge's line, the whole length.
    bool stem = false;
    for (const Seen& s : OfKind(lm, "polyline"))
        stem = stem || (!s.closed && s.points.size() == 4 && s.points[1].y == 60 && s.points[2].x == 1150);
    EXPECT_TRUE(stem);
    EXPECT_EQ(HorizontalChainAt(lm, 30 + 60 + 2 * h), (Chain{"20", "25", "1060", "25", "20"}));
    EXPECT_EQ(HorizontalChainAt(lm, -1.25 * H), (Chain{"100", "115", "120", "120", "115", "100"}));
    std::vector<double> left;  // the left side's chain: the stem, the end above the chamfer, the chamfer
    for (const Seen& s : OfKind(lm, "dimension"))
        if (std::fabs(s.points[2].x + 2 * h) < 1e-9) left.push_back(std::fabs(s.points[1].y - s.points[0].y));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<double>{50, 60, 70}));

    // H3 = H: a symmetric inverted T about the centre line at W/2.
    const std::vector<AcGePoint3d> o = Outline("HDM_2");
    ASSERT_EQ(o.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        const AcGePoint3d& p = o[i];
        bool mirrored = false;
        for (const AcGePoint3d& q : o) mirrored = mirrored || (std::fabs(p.x + q.x - 220) < 1e-9 && p.y == q.y);
        EXPECT_TRUE(mirrored) << i;
    }
    ExpectPoint(o[2], 60, 60);   // the stem's top corners
    ExpectPoint(o[3], 160, 60);
    // The ducts: N1 in the stem over the support, N2 in the flange beside it.
    std::vector<AcGePoint3d> ducts;
    for (const Seen& s : OnLayer(OfKind(Drawn("HDM_2"), "circle"), "钢筋")) ducts.push_back(s.points[0]);
    ASSERT_EQ(ducts.size(), 4u);
    EXPECT_NEAR(ducts[0].x, 85, 1e-9);
    EXPECT_GT(ducts[0].y, 0);
    EXPECT_NEAR(ducts[2].x, 50, 1e-9);
    EXPECT_LT(ducts[2].y, 0);
}

TEST_F(CapTendonSheetTest, TheSingleColumnsOutlineAndChains) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    struct Case {
        const char* what;
        double B1, B4, i1, i2;
        std::vector<AcGePoint3d> outline;
        Chain top, bottom;
        double left, right;  // the end heights dimensioned
    } cases[] = {
        {"the demo's cap", 150, 150, 0.02, -0.02,
         {XY(0, 0), XY(500, 10), XY(1000, 0), XY(1000, -100), XY(850, -170), XY(500, -170), XY(150, -170),
          XY(0, -100)},
         {"500", "500"}, {"150", "350", "350", "150"}, 100, 100},
        // B1 = 0: the left end meets the sloped bottom, 180 + (0 − 2 %)·350 high; no B1 dimension.
        {"no left end part", 0, 150, 0.02, -0.02,
         {XY(0, 0), XY(350, 7), XY(850, -3), XY(850, -176), XY(700, -173), XY(350, -173), XY(0, -173),
          XY(0, -173)},
         {"350", "500"}, {"350", "350", "150"}, 173, 173},
        // B4 = 0: the right end 180 − (0 + 2 %)·350 high; the fourth and fifth corners one.
        {"no right end part", 150, 0, 0.02, -0.02,
         {XY(0, 0), XY(500, 10), XY(850, 3), XY(850, -170), XY(850, -170), XY(500, -170), XY(150, -170),
          XY(0, -100)},
         {"500", "350"}, {"150", "350", "350"}, 100, 173},
        {"level", 150, 150, 0, 0,
         {XY(0, 0), XY(500, 0), XY(1000, 0), XY(1000, -100), XY(850, -180), XY(500, -180), XY(150, -180),
          XY(0, -100)},
         {"500", "500"}, {"150", "350", "350", "150"}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapTendonDrawing d = DemoSingleColumn();
        CapTendonBeam& b = d.beam;
        b.B1 = c.B1, b.B4 = c.B4, b.i1 = c.i1, b.i2 = c.i2, b.Hl = 100;
        CompleteSingleColumnHeights(b);
        d.elevation = "-300,50,0/300,50,0";
        DrawViews(d);
        const std::vector<AcGePoint3d> o = Outline("LM");
        ASSERT_EQ(o.size(), c.outline.size());
        for (std::size_t i = 0; i < o.size(); ++i) EXPECT_NEAR(o[i].distanceTo(c.outline[i]), 0, 1e-9) << i;
        const std::vector<Seen> lm = Drawn("LM");
        const double yc = c.outline[1].y;
        EXPECT_EQ(HorizontalChainAt(lm, yc + 2 * h), c.top);
        EXPECT_EQ(HorizontalChainAt(lm, yc - 1.6 * 180 - 2 * h), c.bottom);
        for (const Seen& s : OfKind(lm, "dimension")) {
            const double height = std::fabs(s.points[1].y - s.points[0].y);
            if (std::fabs(s.points[2].x + 2 * h) < 1e-9) {
                EXPECT_NEAR(height, c.left, 1e-9);
            }
            if (std::fabs(s.points[2].x - (o[2].x + 2 * h)) < 1e-9) {
                EXPECT_NEAR(height, c.right, 1e-9);
            }
        }
    }
}

TEST_F(CapTendonSheetTest, TheSingleColumnsSectionOnTheAxis) {
    const CapTendonDrawing d = DemoSingleColumn();
    EXPECT_TRUE(DrawViews(d).empty());
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const std::vector<AcGePoint3d> o = Outline("HDM");
    ASSERT_EQ(o.size(), 4u);
    ExpectPoint(o[0], 0, 10);  // its top on the elevation's top at the axis
    ExpectPoint(o[2], 200, 10 - 180);
    std::vector<AcGePoint3d> ducts;
    for (const Seen& s : OnLayer(OfKind(Drawn("HDM"), "circle"), "钢筋")) ducts.push_back(s.points[0]);
    ASSERT_EQ(ducts.size(), 5u);
    // "3,7@40": −40, 0, 40 about the centre line at 100; "2,7@50": −25, 25; Y down from the top.
    const double xs[] = {60, 100, 140, 75, 125};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ducts[i].x, xs[i], 1e-9) << i;
    EXPECT_GT(ducts[0].y, 10 - 30);  // N1 near 25 below the top, on its crest's fillet
    EXPECT_LT(ducts[0].y, 10 - 25);
    // The labels half a text height high.
    int labels = 0;
    for (AcDbObjectId id : GroupEntityIds("HDM"))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t && (std::string(t->textString()) == "1" ||
                                                             std::string(t->textString()) == "2")) {
            EXPECT_NEAR(t->height(), 0.5 * h, 1e-9);
            ++labels;
        }
    EXPECT_EQ(labels, 5);
    // The elevation's tendons: X from the axis, Y down from the top there.
    const std::vector<Seen> tendons = OnLayer(OfKind(Drawn("LM"), "polyline"), "钢筋");
    ASSERT_EQ(tendons.size(), 2u);
    ExpectPoint(tendons[0].points.front(), 0, 10 - 50);
    ExpectPoint(tendons[1].points.back(), 1000, 10 - 80);
}

TEST_F(CapTendonSheetTest, DuctsCloseTogetherStandWhereTheSectionPutsThem) {
    // "3,7@10.6": three ducts 10.6 apart, nearer than two dots of 0.35h: at their places all the same,
    // smaller, and the type's number once over them; N2's ducts far apart keep their numbers on them.
    CapTendonDrawing d = DemoSingleColumn();
    d.sections = {"3,7@10.6\r\n2,7@50"};
    EXPECT_TRUE(DrawViews(d).empty());
    const double h = AnnotationTextHeight(g_DrawingParameters);
    std::vector<Seen> ducts = OnLayer(OfKind(Drawn("HDM"), "circle"), "钢筋");
    ASSERT_EQ(ducts.size(), 5u);
    const double xs[] = {100 - 10.6, 100, 100 + 10.6, 75, 125};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ducts[i].points[0].x, xs[i], 1e-9) << i;
    std::vector<std::string> numbers;
    for (AcDbObjectId id : GroupEntityIds("HDM"))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) {
            const std::string s = t->textString();
            if (s != "1" && s != "2") continue;
            numbers.push_back(s);
            if (s == "1") {
                EXPECT_NEAR(t->position().x, 100, 1e-9);  // over the middle duct, clear of the dots
                EXPECT_GT(t->position().y, ducts[1].points[0].y + 0.35 * h);
            } else {
                EXPECT_TRUE(std::fabs(t->position().x - 75) < 1e-9 || std::fabs(t->position().x - 125) < 1e-9);
            }
        }
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "1"), 1);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "2"), 2);
}

TEST_F(CapTendonSheetTest, TheDemoSingleColumnCapOnItsSheet) {
    Answers("@dialog 1098:select=\"单柱墩帽梁\" OK\n");
    DrawSingleColumnCapTendonSheet(CommandContext());
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "HDM", "Table_0", "Table_1", "Table_2",
                          "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("HDM_1"));
    const std::string curve = BlockText("Table_0");
    EXPECT_NE(curve.find("到梁中心距离X(m)"), std::string::npos);
    EXPECT_NE(curve.find("到梁上缘距离Y(m)"), std::string::npos);
    EXPECT_NE(curve.find("-5.000"), std::string::npos);
    // Three tendons of N1 and two of N2, seven strands each, in the quantities.
    const std::string quantities = BlockText("Table_1");
    EXPECT_NE(quantities.find("3\n7\n"), std::string::npos) << quantities;
    EXPECT_NE(quantities.find("2\n7\n"), std::string::npos) << quantities;
    EXPECT_EQ(TagOf("HDM").code, AlignPointY);
    EXPECT_TRUE(Framed());
}

TEST_F(CapTendonSheetTest, TheSingleColumnCapWithoutItsTendons) {
    OpenDemo("UPDATE [独柱墩帽梁钢筋布置信息表] SET [钢束横断面布置]=NULL;\n");
    Answers("@dialog 1098:select=\"单柱墩帽梁\" OK\n");
    DrawSingleColumnCapTendonSheet(CommandContext());
    EXPECT_TRUE(Printed("\n单柱墩帽梁的钢束横断面布置为空。"));
    EXPECT_FALSE(Has("LM"));
}

TEST_F(CapTendonSheetTest, TheDemoInvertedTCapOnItsSheet) {
    RunInvertedT();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "HDM_1", "HDM_2", "HDM_3", "Table_0",
                          "Table_1", "Table_2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_NE(BlockText("Table_0").find("到梁底距离Y(m)"), std::string::npos);
    EXPECT_EQ(TagOf("HDM_2").code, AlignPointY);
    EXPECT_TRUE(Framed());
    // Its own counters: the T cap's sheet after it starts at 1.
    RunT();
    EXPECT_EQ(TagOf("LM").ordinal, 1);
    RunInvertedT();
    EXPECT_EQ(TagOf("LM").ordinal, 2);
}

TEST_F(CapTendonSheetTest, TheInvertedTWithoutItsTable) {
    OpenDemo("DROP TABLE [倒T形截面双柱墩帽梁钢筋布置信息表];\n");
    RunInvertedT();
    EXPECT_TRUE(Printed("没有建立倒T形截面双柱墩帽梁钢筋布置信息。"));
    EXPECT_FALSE(Has("LM"));
}

TEST_F(CapTendonSheetTest, TheDemoTCapOnItsSheet) {
    RunT();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "HDM_1", "HDM_2", "HDM_3", "Table_0",
                          "Table_1", "Table_2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("STEEL_3_STYLEOBJECT"));
    // One line per detail and no other prompt.
    EXPECT_TRUE(Printed("\n请定位第1号钢束大样基点:"));
    EXPECT_TRUE(Printed("\n请定位第2号钢束大样基点:"));
    EXPECT_FALSE(Printed("请定位帽梁钢束立面基点"));
    EXPECT_FALSE(Printed("横断面基点"));
    EXPECT_EQ(Occurrences(BlockText("STEEL_1_STYLEOBJECT"), "钢束大样"), 1);
    EXPECT_EQ(Occurrences(BlockText("STEEL_2_STYLEOBJECT"), "钢束大样"), 0);
    // Curve elements: a row per control point; quantities and forces a row per type.
    const std::string curve = BlockText("Table_0");
    EXPECT_EQ(Occurrences(curve, "N1\n"), 5);
    EXPECT_EQ(Occurrences(curve, "N2\n"), 5);
    EXPECT_NE(curve.find("到梁端距离X(m)"), std::string::npos);
    EXPECT_NE(BlockText("Table_1").find("预应力钢束数量表"), std::string::npos);
    EXPECT_NE(BlockText("Table_2").find("1367.1"), std::string::npos);  // 7 × 1395 × 140
    EXPECT_NE(BlockText("Corvane_Note").find("两端各留有1米长的工作长度"), std::string::npos);
    const SheetTag lm = TagOf("LM");
    EXPECT_EQ(lm.kind, KindElevation);
    EXPECT_EQ(lm.ordinal, 1);
    for (const char* g : {"HDM_1", "HDM_2", "HDM_3"}) {
        EXPECT_EQ(TagOf(g).kind, KindSection) << g;
        EXPECT_EQ(TagOf(g).code, AlignPointY) << g;
        EXPECT_EQ(TagOf(g).alignedTo, lm.graphId) << g;
    }
    EXPECT_EQ(TagOf("STEEL_2_STYLEOBJECT").kind, KindRebarDetail);
    EXPECT_EQ(TagOf("Table_1").kind, KindTable);
    EXPECT_EQ(TagOf("Corvane_Note").kind, KindNotes);
    EXPECT_TRUE(Framed());

    // A second run counts on.
    RunT();
    EXPECT_EQ(TagOf("LM").ordinal, 2);
    EXPECT_EQ(TagOf("HDM_3").ordinal, 6);
}

TEST_F(CapTendonSheetTest, TheFirstOfTwoRowsOfOneName) {
    OpenDemo(
        "INSERT INTO [双柱墩帽梁钢筋布置信息表] SELECT * FROM [双柱墩帽梁钢筋布置信息表];\n"
        "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,95,0/1150,95,0' WHERE rowid=2;\n");
    RunT();
    const std::string curve = BlockText("Table_0");
    EXPECT_EQ(Occurrences(curve, "N1\n"), 5) << curve;  // the first row's five points, not the second's two
    EXPECT_TRUE(Has("Breadth"));
}

TEST_F(CapTendonSheetTest, RowsAndProjectsTheDrawingRefuses) {
    struct Case {
        const char* what;
        const char* sql;
        const char* said;
    } cases[] = {
        {"no working length column", "ALTER TABLE [双柱墩帽梁钢筋布置信息表] DROP COLUMN [工作长度];\n",
         "没有建立双柱墩帽梁钢筋布置信息。"},
        {"no type count column", "ALTER TABLE [双柱墩帽梁钢筋布置信息表] DROP COLUMN [钢束类型数];\n",
         "没有建立双柱墩帽梁钢筋布置信息。"},
        {"an empty table", "DELETE FROM [双柱墩帽梁钢筋布置信息表];\n", "没有建立双柱墩帽梁钢筋布置信息。"},
        {"no table", "DROP TABLE [双柱墩帽梁钢筋布置信息表];\n", "没有建立双柱墩帽梁钢筋布置信息。"},
        {"an empty tendon field", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [张拉控制应力]=NULL;\n",
         "\n1号墩帽梁(T形)的张拉控制应力为空。"},
        {"an empty elevation", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]=NULL;\n",
         "\n1号墩帽梁(T形)的钢束立面为空。"},
        {"no line to draw", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]=char(13) || char(10);\n",
         "\n钢束立面中没有可绘制的钢束。"},
        // Columns off the beam leave the support or mid-span section where no tendon passes: refused as
        // the rebar sheet refuses them.
        {"the left column past the beam's end", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [左立柱距离]=2750;\n",
         "数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的左立柱距离为2750，右立柱（中线距帽梁左端3350）自3290至3410"
         "（立柱横桥向宽120），伸出帽梁右端（帽梁长度1150）；须不大于490，不能用于绘图。请修改左立柱距离。"},
        {"the left column before the beam's start", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [左立柱距离]=-275;\n",
         "左立柱距离为-275，不能小于0"},
        // hanging 10 past the end: as first designed drawn, under the chamfer
        {"the left column hanging past the beam's start", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [左立柱距离]=50;\n",
         "左立柱距离为50，左立柱自-10至110（立柱横桥向宽120），伸出帽梁左端；须不小于60"},
        {"the right column past the beam's end", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [立柱间距]=6000;\n",
         "立柱间距为6000，乘1大于帽梁长度1150减两端各60，立柱不能都在帽梁上（立柱中线距帽梁两端各须不小于60（立柱半宽））；须不大于1030"},
        {"the columns through each other", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [立柱间距]=100, [左立柱距离]=525;\n",
         "立柱间距为100，小于立柱横桥向宽120，相邻两立柱相交；须不小于120"},
        {"the right column left of the left one", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [立柱间距]=-600;\n",
         "立柱间距为-600，不能小于0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(c.sql);
        RunT();
        const auto boxed = [&] {
            for (const std::string& box : MessageBoxes())
                if (box.find(c.said) != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(Printed(c.said) || boxed()) << Transcript();
        EXPECT_FALSE(Has("LM"));
        EXPECT_FALSE(Has("Breadth"));
    }
}

// A size no cap has (a block, a chamfer, a length below 0) is refused on every tendon sheet as the
// cap's rebar sheet and solid refuse it, naming the field; so is a working length below 0, which
// would take strand off every tendon the tables count. Before, the cap was drawn with its ducts
// outside it, or the quantity table counted a working length of 100 for one of -100.
TEST_F(CapTendonSheetTest, SizesNoCapHasAreRefusedOnEveryTendonSheet) {
    enum Sheet { T, InvertedT, Single };
    const struct {
        Sheet sheet;
        const char* sql;
        const char* said;
    } cases[] = {
        {T, "UPDATE [双柱墩帽梁钢筋布置信息表] SET [挡块厚度]=-30;\n", "[双柱墩帽梁钢筋布置信息表]的挡块厚度为-30，不能小于0"},
        {T, "UPDATE [双柱墩帽梁钢筋布置信息表] SET [抹角高度]=-40;\n", "[双柱墩帽梁钢筋布置信息表]的抹角高度为-40，不能小于0"},
        {T, "UPDATE [双柱墩帽梁钢筋布置信息表] SET [工作长度]=-100;\n", "[双柱墩帽梁钢筋布置信息表]的工作长度为-100，不能小于0"},
        {InvertedT, "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [挡块左襟边D1]=-20;\n",
         "[倒T形截面双柱墩帽梁钢筋布置信息表]的挡块左襟边D1为-20，不能小于0"},
        {InvertedT, "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [抹角高度H5]=-50;\n",
         "[倒T形截面双柱墩帽梁钢筋布置信息表]的抹角高度H5为-50，不能小于0"},
        {InvertedT, "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [工作长度]=-100;\n",
         "[倒T形截面双柱墩帽梁钢筋布置信息表]的工作长度为-100，不能小于0"},
        {Single, "UPDATE [独柱墩帽梁钢筋布置信息表] SET [帽梁宽度C]=-200;\n", "[独柱墩帽梁钢筋布置信息表]的帽梁宽度C为-200，不能小于0"},
        // A column of no width is no column: refused as the rebar sheets refuse it, never drawn.
        {T, "UPDATE [双柱墩帽梁钢筋布置信息表] SET [立柱横桥向宽]=0;\n", "[双柱墩帽梁钢筋布置信息表]的立柱横桥向宽为0，须大于0"},
        {InvertedT, "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [立柱横桥向宽E]=0;\n",
         "[倒T形截面双柱墩帽梁钢筋布置信息表]的立柱横桥向宽E为0，须大于0"},
        {Single, "UPDATE [独柱墩帽梁钢筋布置信息表] SET [立柱横桥向宽W]=0;\n", "[独柱墩帽梁钢筋布置信息表]的立柱横桥向宽W为0，须大于0"},
        {Single, "UPDATE [独柱墩帽梁钢筋布置信息表] SET [帽梁高度H1]=0;\n", "[独柱墩帽梁钢筋布置信息表]的帽梁高度H1为0，须大于0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        OpenDemo(c.sql);
        const std::size_t before = MessageBoxes().size();
        if (c.sheet == T) RunT();
        if (c.sheet == InvertedT) RunInvertedT();
        if (c.sheet == Single) {
            Answers("@dialog 1098:select=\"单柱墩帽梁\" OK\n");
            DrawSingleColumnCapTendonSheet(CommandContext());
        }
        ASSERT_EQ(MessageBoxes().size(), before + 1) << Transcript();
        EXPECT_NE(MessageBoxes().back().find(c.said), std::string::npos) << MessageBoxes().back();
        EXPECT_FALSE(Has("LM"));
    }
}

TEST_F(CapTendonSheetTest, ATypeWithoutMidSpanTendonsCountsNone) {
    OpenDemo("UPDATE [双柱墩帽梁钢筋布置信息表] SET [跨中钢束横断面]='2*7@-50,50';\n");
    RunT();
    EXPECT_TRUE(Printed("\n第2号钢束在跨中横断面上没有布置，束数和每束股数取0。"));
    const std::string quantities = BlockText("Table_1");
    EXPECT_NE(quantities.find("N2\n"), std::string::npos);
    EXPECT_TRUE(Has("Breadth"));
}

TEST_F(CapTendonSheetTest, AModulusOfNothingIsADataError) {
    OpenDemo("UPDATE [双柱墩帽梁钢筋布置信息表] SET [弹性模量]=0;\n");
    RunT();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find("数据错误"), std::string::npos);
    EXPECT_NE(MessageBoxes()[0].find("弹性模量"), std::string::npos);
    EXPECT_FALSE(Has("LM"));
}

}  // namespace
