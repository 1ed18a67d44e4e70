// The type-2, type-3 and abutment cap beams: what each reads, refuses and hands down, and the
// outlines that differ between them — the round or pointed ends, the stepped section, and the
// abutment's ear walls, seen from the other side at the start abutment — and the dimensions at their
// ends, which every cap draws one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/caps/abutment_cap.h"
#include "substructure/caps/pier_cap2.h"
#include "substructure/caps/pier_cap3.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

std::vector<Seen> OnLayer(const std::vector<Seen>& seen, const std::string& layer) {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == layer) out.push_back(s);
    return out;
}

class Caps : public SubstructureTest {
protected:
    template <class Cap>
    void Prepare(Cap& cap) {
        cap.SetDrawingStyle(g_DrawingParameters);
        cap.SetLayoutMode(0);
    }
    // The abutment cap of the demo (1200 × 170, walls 50 thick) with the ear walls given.
    std::unique_ptr<CAbutmentCapDrawer> Abutment(int number, const char* ears, double gradient = 0) {
        OpenRows("INSERT INTO [桩柱式、肋板式桥台帽梁信息表] VALUES (" + std::to_string(number) +
                 ", 1200, 170, 120, 100, 250, 50, 220, 60, '" + ears +
                 "', 30, 40, 25, 25, 50, 160, 1100, 40, 30, 50, 35);");
        PierPlacement p = SquarePier(gradient, 1000);
        p.PierNumber = number;
        auto cap = std::make_unique<CAbutmentCapDrawer>(number, p);
        EXPECT_EQ(cap->ReadData(g_ProjectDatabase), 1);
        Prepare(*cap);
        return cap;
    }
};

TEST_F(Caps, EachCapRefusesWithItsOwnMessage) {
    struct Case {
        const char* what;
        std::string rows;
        int kind;  // 2, 3 or 4 (the abutment cap)
        double skew;
        const char* message;
    };
    const std::string cap2 = "INSERT INTO [②类帽梁信息表] VALUES (1, '圆端形帽梁', 50, 400, 160, 120, 30, 20, 20, 20);";
    const std::string cap3 = "INSERT INTO [③类帽梁信息表] VALUES ";
    const std::string abut =
        "INSERT INTO [桩柱式、肋板式桥台帽梁信息表] VALUES (1, 1200, 170, 120, 100, 250, 50, 220, 60, '无耳墙', 30, 40, "
        "25, 25, 50, 160, 1100, 40, 30, 50, 35);";
    const Case cases[] = {
        {"type 2: no row", "", 2, 1.57, "没有1号墩台帽梁数据！"},
        {"type 2: skew 0", cap2, 2, 0, "帽梁与路线前进方向夹角不能等于零！"},
        {"type 3: no step", cap3 + "(1, 1100, 120, 80, 150, 150, 0, 0, 0, 30, 20, -1, -1, 30, 20, -1, -1);", 3, 1.57,
         "1号墩请选择1类帽梁进行设计！"},
        {"type 3: no high part", cap3 + "(1, 1100, 0, 80, 150, 100, 0, 0, 0, 30, 20, -1, -1, 30, 20, -1, -1);", 3,
         1.57, "1号墩请选择1类帽梁进行设计！"},
        {"type 3: no ledge", cap3 + "(1, 1100, 120, 0, 150, 100, 0, 0, 0, 30, 20, -1, -1, 30, 20, -1, -1);", 3, 1.57,
         "1号墩请选择1类帽梁进行设计！"},
        {"type 3: skew 0", cap3 + "(1, 1100, 120, 80, 150, 100, 0, 0, 0, 30, 20, -1, -1, 30, 20, -1, -1);", 3, 0,
         "帽梁与路线前进方向夹角不能等于零！"},
        {"abutment: no row", "", 4, 1.57, "没有1号墩台帽梁数据！"},
        // The ear-wall type is looked at by the views, not here.
        {"abutment: an unknown ear-wall type reads", abut, 4, 1.57, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(c.rows);
        win::messageBoxLog().clear();
        PierPlacement p = SquarePier(0, 1000);
        p.SkewAngle = c.skew;
        std::unique_ptr<CBentCapDrawer> cap;
        if (c.kind == 2) cap = std::make_unique<CPierCap2Drawer>(1, p);
        if (c.kind == 3) cap = std::make_unique<CPierCap3Drawer>(1, p);
        if (c.kind == 4) cap = std::make_unique<CAbutmentCapDrawer>(1, p);
        const bool refused = *c.message != 0;
        EXPECT_EQ(cap->ReadData(g_ProjectDatabase), refused ? 0 : 1);
        if (refused) {
            ASSERT_EQ(win::messageBoxLog().size(), 1u);
            EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
            EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");
        } else {
            EXPECT_TRUE(win::messageBoxLog().empty());
        }
    }
}

TEST_F(Caps, ARoundEndedCapIsAsWideAtItsEndsAsItIsAcross) {
    struct Case {
        const char* shape;
        double R;  // as the cap takes it
        size_t closedOutlines;
    } cases[] = {{"圆端形帽梁", 80, 0}, {"尖端形帽梁", 50, 1}, {"其它形状", 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        OpenRows(std::string("INSERT INTO [②类帽梁信息表] VALUES (1, '") + c.shape +
                 "', 50, 400, 160, 120, 30, 20, 20, 40);");
        CPierCap2Drawer cap(1, SquarePier(2, 1000));
        ASSERT_EQ(cap.ReadData(g_ProjectDatabase), 1);
        EXPECT_EQ(cap.EndLength, c.R);
        // The shape travels down with the values, for the solid bodies to check.
        CapInterface down;
        cap.GetLowerInterface(&down, nullptr);
        EXPECT_EQ(down.CapKind, 2);
        EXPECT_EQ(down.CapText, c.shape);
        EXPECT_EQ(down.CapValues[1], c.R);
        EXPECT_EQ(down.CapValues[10], 2);
        Prepare(cap);
        cap.SetDrawDimensions(0);
        const std::string group = std::string("P") + c.shape;
        cap.DrawPlan(1.0, 0, group.c_str());
        size_t closed = 0;
        for (const Seen& s : OnLayer(Drawn(group.c_str()), "桥梁")) closed += s.closed;
        EXPECT_EQ(closed, c.closedOutlines);
        // Control elevations at the blocks' inner faces: Lh - 20 - 30 and Lh - 40 - 30 from the centre.
        cap.SetTopElevation(20, 1);
        cap.ComputeLowerInterface();
        const double Lh = 200 + c.R;
        ASSERT_EQ(cap.GetControlElevations().size(), 2u);
        EXPECT_NEAR(cap.GetControlElevations()[0], 20 - (Lh - 50) * 2 * 0.0001, 1e-12);
        EXPECT_NEAR(cap.GetControlElevations()[1], 20 + (Lh - 70) * 2 * 0.0001, 1e-12);
    }
}

TEST_F(Caps, ASteppedCapHasOneControlPointAndLosesTheSizesOfBlocksItLacks) {
    OpenRows("INSERT INTO [③类帽梁信息表] VALUES (1, 1100, 120, 80, 150, 100, 20, 10, 15, 30, 20, -1, -1, 30, 20, 10, "
             "-1);");
    CPierCap3Drawer cap(1, SquarePier(2, 1000));
    ASSERT_EQ(cap.ReadData(g_ProjectDatabase), 1);
    EXPECT_EQ(cap.c[8], 0);   // no block on the high part: its thickness and height mean nothing
    EXPECT_EQ(cap.c[9], 0);
    EXPECT_EQ(cap.c[12], 30);  // one block on the ledge keeps its sizes
    cap.SetTopElevation(20, 1);
    cap.ComputeLowerInterface();
    ASSERT_EQ(cap.GetControlElevations().size(), 1u);
    EXPECT_EQ(cap.FirstMarkIndex, 1);
    EXPECT_EQ(cap.LastMarkIndex, 1);
    EXPECT_NEAR(cap.BottomElevation, 18.5, 1e-12);
    CapInterface down;
    cap.GetLowerInterface(&down, nullptr);
    EXPECT_EQ(down.CapKind, 3);
    EXPECT_EQ(down.CapValues[16], 1.5707963267948966);
    EXPECT_EQ(down.CapValues[17], 2);
    Prepare(cap);
    cap.SetDrawElevationTexts(0);
    cap.DrawElevation(1.0, 0, "V");
    const std::vector<std::string> texts = Texts(Drawn("V"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "H1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2.0%"), texts.end());
}

TEST_F(Caps, TheAbutmentCapsEarWallsStandWhereItsTypeSays) {
    // Abutment 3: the walls as stored. Rear corners at x = ±600, the wall 50 thick along the cap.
    struct Case {
        const char* ears;
        bool left, right;
        double corbelX;  // where the corbel starts: 100 from the left end, or 100 + 1100 from the right
    } cases[] = {{"左右有耳墙", true, true, -500}, {"左有耳墙", true, false, -500}, {"右有耳墙", false, true, -600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ears);
        auto cap = Abutment(3, c.ears);
        cap->a[19] = 100;  // the corbel 100 from its end
        cap->SetDrawDimensions(0);
        const std::string group = std::string("P") + c.ears;
        cap->DrawPlan(1.0, 0, group.c_str());
        const std::vector<Seen> drawn = OnLayer(Drawn(group.c_str()), "桥梁");
        ASSERT_FALSE(drawn.empty());
        const std::vector<AcGePoint3d>& outline = drawn[0].points;
        ASSERT_EQ(outline.size(), 8u);
        // EL lies on the left end 100 behind the back wall's front face (y = 35) when the wall is there,
        // else on the rear-left corner.
        ExpectPoint(outline[2], -600, c.left ? 135 : 85);
        ExpectPoint(outline[7], 600, c.right ? 135 : 85);
        // The corbel: the open polyline of four points.
        bool corbel = false;
        for (const Seen& s : drawn)
            if (!s.closed && s.points.size() == 4 && std::fabs(s.points[0].x - c.corbelX) < 1e-6) corbel = true;
        EXPECT_TRUE(corbel);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

TEST_F(Caps, TheStartAbutmentIsSeenFromTheOtherSideInEveryPlanWithoutChangingItsData) {
    auto cap = Abutment(0, "左有耳墙");
    cap->SetDrawDimensions(0);
    // Every plan draws the wall at the right end; the type read stays as stored.
    for (const char* group : {"P1", "P2"}) {
        SCOPED_TRACE(group);
        cap->DrawPlan(1.0, 0, group);
        const std::vector<AcGePoint3d> outline = OnLayer(Drawn(group), "桥梁").at(0).points;
        ExpectPoint(outline[2], -600, 85);
        ExpectPoint(outline[7], 600, 135);
    }
    EXPECT_EQ(cap->EarWallType, "左有耳墙");
    CapInterface down;
    cap->GetLowerInterface(&down, nullptr);
    EXPECT_EQ(down.CapText, "左有耳墙");
    // An elevation after the plans shows the wall as stored, at the left end: the outline's third
    // vertex stands on the wall's step, not on the cap's bottom.
    cap->DrawElevation(1.0, 0, "V");
    const std::vector<AcGePoint3d> elevation = OnLayer(Drawn("V"), "桥梁").at(0).points;
    EXPECT_NEAR(elevation[2].y, -120 + 220 + 60, 1e-9);
    EXPECT_NEAR(elevation[7].y, -120, 1e-9);
}

TEST_F(Caps, AnUnknownEarWallTypeIsToldOnEveryPlanAndElevation) {
    auto cap = Abutment(0, "无耳墙");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        win::messageBoxLog().clear();
        cap->DrawPlan(1.0, 0, "P");
        cap->DrawElevation(1.0, 0, "V");
        EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"耳墙类型错误！", "耳墙类型错误！"}));
    }
    for (const Seen& s : Drawn("P")) EXPECT_NE(s.kind, "polyline");
    // The side view does not look at the type.
    win::messageBoxLog().clear();
    cap->DrawSide(1.0, 0, 0, "S");
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_FALSE(OnLayer(Drawn("S"), "桥梁").empty());
}

TEST_F(Caps, EveryAbutmentButTheStartHasItsSideViewMirrored) {
    std::vector<std::vector<AcGePoint3d>> outlines;
    for (int number : {0, 5}) {
        auto cap = Abutment(number, "左右有耳墙");
        cap->SetDrawDimensions(0);
        const std::string group = "S" + std::to_string(number);
        cap->DrawSide(1.0, 0, 0, group.c_str());
        outlines.push_back(OnLayer(Drawn(group.c_str()), "桥梁").at(0).points);
        // Abutment 0's front face at +W/2; its ear wall the cap's full depth to 100 behind the back
        // wall's face (-35), its underside rising to the tail 250 behind the rear face, 60 over the
        // cap's bottom, the tail 220 high up to the back wall's top.
        if (number == 0) {
            const std::vector<AcGePoint3d>& o = outlines.back();
            ASSERT_EQ(o.size(), 7u);
            const double expected[7][2] = {{85, 0}, {85, -120}, {-135, -120}, {-335, -60},
                                           {-335, 160}, {-35, 160}, {-35, 0}};
            for (int i = 0; i < 7; ++i) {
                SCOPED_TRACE(i);
                ExpectPoint(o[i], expected[i][0], expected[i][1]);
            }
        }
    }
    ASSERT_EQ(outlines[0].size(), 7u);
    ASSERT_EQ(outlines[1].size(), 7u);
    for (int i = 0; i < 7; ++i) ExpectPoint(outlines[1][i], -outlines[0][i].x, outlines[0][i].y);
}

TEST_F(Caps, TheAbutmentCapHandsDownItsWholeRow) {
    auto cap = Abutment(0, "右有耳墙", 1.5);
    CapInterface down;
    int pier = -1;
    cap->GetLowerInterface(&down, &pier);
    EXPECT_EQ(pier, 0);
    EXPECT_EQ(down.CapKind, 4);
    EXPECT_EQ(down.CapValues[0], 1200);
    EXPECT_EQ(down.CapValues[14], 160);
    EXPECT_EQ(down.CapValues[18], 50);
    EXPECT_EQ(down.CapValues[20], 1.5707963267948966);
    EXPECT_EQ(down.CapValues[21], 1.5);
    EXPECT_EQ(down.CapText, "右有耳墙");
    // Marked at the blocks' inner faces, 545 from the centre.
    cap->SetTopElevation(20, 1);
    cap->ComputeLowerInterface();
    ASSERT_EQ(cap->GetControlElevations().size(), 2u);
    EXPECT_NEAR(cap->GetControlElevations()[0], 20 - 545 * 1.5 * 0.0001, 1e-12);
    EXPECT_NEAR(cap->GetControlElevations()[1], 20 + 545 * 1.5 * 0.0001, 1e-12);
    EXPECT_NEAR(cap->BottomElevation, 18.8, 1e-12);
}

}  // namespace

namespace {

TEST_F(Caps, EveryCapsEndDimensionsStartAtTheCap) {
    // Each cap drawn level at twice its size in the layout's section form, as the bridge layout's
    // cross-sections draw it: every dimension at an end runs from the outline's own corners, a height
    // on the first row 5S beside its end, one that spans another a row further, a length 5S under its
    // lower corner (the type-1 cap's: pier_cap1_test).
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    const double S = g_DrawingParameters.SymbolScale;
    struct Dimension {
        const char* text;
        AcGePoint3d from1, from2;
        double line;  // x of a vertical dimension's line, y of a horizontal one's
        bool vertical;
    };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CBentCapDrawer>()> cap;
        std::vector<Dimension> dims;
    };
    const Case cases[] = {
        // Pointed ends 50 long either side of a middle 400 long: the ends at x = -500 and 500.
        {"type 2: its height from the end's corners",
         [&]() -> std::unique_ptr<CBentCapDrawer> {
             OpenRows("INSERT INTO [②类帽梁信息表] VALUES (1, '尖端形帽梁', 50, 400, 160, 120, 30, 20, 20, 40);");
             return std::make_unique<CPierCap2Drawer>(1, SquarePier(0, 1000));
         },
         {{"120", {-500, 0, 0}, {-500, -240, 0}, -500 - 5 * S, true}}},
        // 1100 long, 150 high, its chamfers 20 long and 10 high, the ledge 100 high: the ends at
        // x = -1100 and 1100, the chamfers from (±1100, -280) to (±1060, -300), the ledge's top at
        // the right end at -100.
        {"type 3: the chamfer's height, the cap's spanning it, the ledge's right, the chamfer's length under",
         [&]() -> std::unique_ptr<CBentCapDrawer> {
             OpenRows("INSERT INTO [③类帽梁信息表] VALUES (1, 1100, 120, 80, 150, 100, 20, 10, 15, 30, 20, -1, -1, "
                      "30, 20, 10, -1);");
             return std::make_unique<CPierCap3Drawer>(1, SquarePier(0, 1000));
         },
         {{"20", {1060, -300, 0}, {1100, -280, 0}, -300 - 5 * S, false},
          {"10", {-1100, -280, 0}, {-1060, -300, 0}, -1100 - 5 * S, true},
          {"150", {-1100, 0, 0}, {-1060, -300, 0}, -1100 - 10 * S, true},
          {"100", {1100, -100, 0}, {1060, -300, 0}, 1100 + 5 * S, true}}},
        // 1200 long and 120 high: its foot and the cap top at the left end x = -1200.
        {"abutment: its height from the left end",
         [&]() -> std::unique_ptr<CBentCapDrawer> { return Abutment(1, "左右有耳墙"); },
         {{"120", {-1200, -240, 0}, {-1200, 0, 0}, -1200 - 5 * S, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CBentCapDrawer> cap = c.cap();
        ASSERT_EQ(cap->ReadData(g_ProjectDatabase), 1);
        Prepare(*cap);
        cap->SetLayoutMode(1);
        cap->SetTopElevation(10, 0);
        const std::string group = std::string("SECTION") + c.what;
        cap->DrawElevation(2.0, 0, group.c_str());
        const std::vector<Seen> dims = OfKind(Drawn(group.c_str()), "dimension");
        ASSERT_EQ(dims.size(), c.dims.size());
        for (std::size_t i = 0; i < dims.size(); ++i) {
            const Dimension& d = c.dims[i];
            SCOPED_TRACE(d.text);
            EXPECT_EQ(dims[i].text, d.text);
            ExpectPoint(dims[i].points[0], d.from1.x, d.from1.y);
            ExpectPoint(dims[i].points[1], d.from2.x, d.from2.y);
            EXPECT_NEAR(d.vertical ? dims[i].points[2].x : dims[i].points[2].y, d.line, 1e-6);
        }
    }
}

}  // namespace
