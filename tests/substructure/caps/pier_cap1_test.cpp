// The type-1 pier cap beam: its control elevations at the blocks' inner faces, its refusals, the
// record it hands down, and its three views in general and layout form.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/caps/pier_cap1.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class PierCap1 : public SubstructureTest {
protected:
    // A cap read from one row of [①类帽梁信息表] ("L, B, H, cL, cH, cW, t, hB, eL, eR").
    std::unique_ptr<CPierCap1Drawer> Read(const std::string& values, PierPlacement placement = SquarePier(2)) {
        OpenRows("INSERT INTO [①类帽梁信息表] VALUES (1, " + values + ");");
        auto cap = std::make_unique<CPierCap1Drawer>(1, placement);
        EXPECT_EQ(cap->ReadData(g_ProjectDatabase), 1);
        cap->SetDrawingStyle(g_DrawingParameters);
        cap->SetLayoutMode(0);
        return cap;
    }
};

TEST_F(PierCap1, ControlPointsStandAtTheInnerFacesOfTheBlocks) {
    struct Case {
        const char* what;
        double G, eL, eR;
        double left, right;
    };
    const Case cases[] = {
        {"both blocks", 2, 20, 20, 9.91, 10.09},   // 450 either side of the centre
        {"no right block", 2, 20, -1, 9.91, 10.1},  // the right point at the cap end, 500 out
        {"no left block", 2, -1, 10, 9.9, 10.092},
        {"falling to the right", -2, 20, 20, 10.09, 9.91},
        {"flat", 0, 20, 20, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPierCap1Drawer cap(1, SquarePier(c.G));
        cap.CapLength = 1000;
        cap.CapHeight = 150;
        cap.BlockThickness = 30;
        cap.LeftBlockSetback = c.eL;
        cap.RightBlockSetback = c.eR;
        cap.CapGradient = c.G;
        cap.SetTopElevation(10, 7);
        cap.ComputeLowerInterface();
        ASSERT_EQ(cap.GetControlElevations().size(), 2u);
        EXPECT_NEAR(cap.GetControlElevations()[0], c.left, 1e-12);
        EXPECT_NEAR(cap.GetControlElevations()[1], c.right, 1e-12);
        EXPECT_NEAR(cap.BottomElevation, 8.5, 1e-12);
        EXPECT_EQ(cap.FirstMarkIndex, 2) << "caps number their marks from 1 whatever they are given";
        EXPECT_EQ(cap.LastMarkIndex, 2);
    }
    // The soffit under the body's axis, oX from the cap centre, follows the crossfall.
    PierPlacement offset = SquarePier(2);
    offset.CapOffsetX = 100;
    CPierCap1Drawer cap(1, offset);
    cap.CapHeight = 150;
    cap.CapGradient = 2;
    cap.SetTopElevation(10, 1);
    cap.ComputeLowerInterface();
    EXPECT_NEAR(cap.BottomElevation, 8.52, 1e-12);
}

TEST_F(PierCap1, ReadsItsRowAndHandsItDown) {
    auto cap = Read("1150, 180, 150, 100, 50, 25, 30, 20, 25, 25");
    CapInterface record;
    int pier = 0;
    EXPECT_EQ(cap->GetLowerInterface(&record, &pier), &record);
    EXPECT_EQ(pier, 1);
    EXPECT_EQ(record.CapKind, 1);
    const double values[] = {1150, 180, 150, 100, 50, 25, 30, 20, 25, 25, 1.5707963267948966, 2};
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(record.CapValues[i], values[i]) << i;
    CPierCap1Drawer copy(1, SquarePier(0));
    copy.SetUpperInterface(record);
    EXPECT_DOUBLE_EQ(copy.RightBlockSetback, 25);
    EXPECT_DOUBLE_EQ(copy.CapGradient, 2);

    // Without blocks their sizes mean nothing.
    auto plain = Read("1000, 180, 150, 0, 0, 0, 30, 20, -1, -1");
    EXPECT_EQ(plain->BlockThickness, 0);
    EXPECT_EQ(plain->BlockHeight, 0);
}

TEST_F(PierCap1, RefusesAMissingRowAndASquareSkewOfZero) {
    OpenRows("INSERT INTO [①类帽梁信息表] VALUES (1, 1000, 180, 150, 0, 0, 0, 30, 20, 20, 20);");
    PierPlacement noSkew = SquarePier(2);
    noSkew.SkewAngle = 0;
    struct Case {
        int pier;
        PierPlacement placement;
        const char* message;
    } cases[] = {{7, SquarePier(2), "没有7号墩台帽梁数据！"}, {1, noSkew, "帽梁与路线前进方向夹角不能等于零！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        win::messageBoxLog().clear();
        CPierCap1Drawer cap(c.pier, c.placement);
        EXPECT_EQ(cap.ReadData(g_ProjectDatabase), 0);
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
        EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");
    }
}

TEST_F(PierCap1, ElevationWithoutBlocksIsASlopedBeamMarkedAtItsEnds) {
    auto cap = Read("1000, 180, 150, 0, 0, 0, 30, 20, -1, -1");
    cap->SetTopElevation(10, 2);
    cap->SetDrawElevationTexts(0);
    cap->DrawElevation(1.0, 0, "CAP");
    const std::vector<Seen> drawn = Drawn("CAP");
    // The closed outline: the block points all fall on the ends, the top runs straight at 2 %.
    const auto found = std::find_if(drawn.begin(), drawn.end(), [](const Seen& s) { return s.points.size() == 14; });
    ASSERT_NE(found, drawn.end());
    const Seen& outline = *found;
    EXPECT_TRUE(outline.closed);
    EXPECT_EQ(outline.layer, "桥梁");
    EXPECT_NEAR(outline.points[0].x, -500, 1e-9);
    EXPECT_NEAR(outline.points[0].y, -10, 1e-9);
    EXPECT_NEAR(outline.points[9].x, 500, 1e-9);
    EXPECT_NEAR(outline.points[9].y, 10, 1e-9);
    EXPECT_NEAR(outline.points[13].y, 10, 1e-9);
    EXPECT_NEAR(outline.points[5].y, -160, 1e-9);
    std::vector<std::string> texts = Texts(drawn);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "H1"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "H2"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "立面"), 1);
    ExpectPoint(cap->BottomElevationPoint, 0, -150);
    // The crossfall arrow 3S above the top, parallel to it, its head at the lower, left end.
    const double S = g_DrawingParameters.SymbolScale;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2.000%"), 1);
    const std::vector<Seen> arrows = OfKind(drawn, "leader");
    ASSERT_EQ(arrows.size(), 1u);
    ExpectPoint(arrows[0].points[0], -5 * S, 3 * S - 0.1 * S);
    ExpectPoint(arrows[0].points[1], 5 * S, 3 * S + 0.1 * S);
}

TEST_F(PierCap1, TheLayoutFormLeavesOutTheGeneralDrawingsNotes) {
    auto cap = Read("1000, 180, 150, 50, 30, 20, 30, 20, 20, 20");
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    cap->SetLayoutMode(1);
    cap->SetTopElevation(10, 2);
    cap->DrawPlan(1.0, 1.5707963267948966, "PLAN");
    cap->DrawElevation(0.5, 0, "SECTION");
    const std::vector<Seen> plan = Drawn("PLAN");
    for (const Seen& s : plan) EXPECT_EQ(s.layer, "虚线");
    EXPECT_TRUE(OfKind(plan, "dimension").empty());
    // Turned a quarter: the outline's first corner (500, 90) goes to (-90, 500).
    EXPECT_NEAR(plan.front().points[0].x, -90, 1e-6);
    EXPECT_NEAR(plan.front().points[0].y, 500, 1e-6);
    const std::vector<Seen> section = Drawn("SECTION");
    EXPECT_TRUE(Texts(section).empty()) << "no title, marks or crossfall text";
    // cL, cH, the block height and H remain; the L chain along the top does not.
    EXPECT_EQ(OfKind(section, "dimension").size(), 4u);
}

TEST_F(PierCap1, TheEndsDimensionsStartAtTheCapEachRowItsOwn) {
    // The demo's cap drawn twice its size, level: each dimension at the cap's end runs from the
    // outline's corners, the chamfer's and the block's heights on the first row left of the end, the
    // cap's on the second, the chamfer's length under the right end a text's room below the soffit
    // (under the left one a column's height is dimensioned).
    auto cap = Read("1150, 180, 150, 100, 50, 25, 30, 20, 25, 25", SquarePier(0));
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    cap->SetLayoutMode(1);
    cap->SetTopElevation(10, 0);
    cap->DrawElevation(2.0, 0, "SECTION");
    const double S = g_DrawingParameters.SymbolScale;
    // The outline's corners: block top (-1100, 40), block foot (-1100, 0), end top (-1150, 0), chamfer
    // (-1150, -200) to (-950, -300), and the right chamfer (950, -300) to (1150, -200).
    struct Case {
        const char* text;
        AcGePoint3d from1, from2;
        double line;  // x of a vertical dimension's line, y of a horizontal one's
    };
    const Case cases[] = {
        {"100", {950, -300, 0}, {1150, -200, 0}, -300 - 5 * S},
        {"50", {-1150, -200, 0}, {-950, -300, 0}, -1150 - 5 * S},
        {"20", {-1100, 40, 0}, {-1100, 0, 0}, -1150 - 5 * S},
        {"150", {-1150, 0, 0}, {-950, -300, 0}, -1150 - 10 * S},
    };
    const std::vector<Seen> dims = OfKind(Drawn("SECTION"), "dimension");
    ASSERT_EQ(dims.size(), std::size(cases));
    for (std::size_t i = 0; i < dims.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dims[i].text, c.text);
        ExpectPoint(dims[i].points[0], c.from1.x, c.from1.y);
        ExpectPoint(dims[i].points[1], c.from2.x, c.from2.y);
        EXPECT_NEAR(i == 0 ? dims[i].points[2].y : dims[i].points[2].x, c.line, 1e-6);
    }
}

TEST_F(PierCap1, SideViewShowsTheBlockAndTheCapTopBehindIt) {
    auto cap = Read("1000, 180, 150, 50, 30, 20, 30, 20, 20, 20");
    cap->DrawSide(1.0, 0, 0, "SIDE");
    const std::vector<Seen> side = Drawn("SIDE");
    ASSERT_GE(side.size(), 3u);
    EXPECT_EQ(Texts(side), std::vector<std::string>{"侧面"});
    std::vector<Seen> lines = OfKind(side, "polyline");
    const auto dashed = std::count_if(lines.begin(), lines.end(), [](const Seen& s) { return s.layer == "虚线"; });
    EXPECT_EQ(dashed, 1);
    std::vector<std::string> dims;
    for (const Seen& d : OfKind(side, "dimension")) dims.push_back(d.text);
    EXPECT_EQ(dims, (std::vector<std::string>{"180", "20", "20", "150", "20", "30"}));
}

}  // namespace
