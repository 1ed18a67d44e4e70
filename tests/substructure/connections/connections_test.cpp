// The type-2 pile cap and the pile hat: what each reads and refuses, the type-2 cap's outline of
// blocks and walls, its hand-over point turned with the layout plan, and the hats' circles, arcs
// and rectangles, with no hat to dimension when there is no pile.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/connections/pile_cap2.h"
#include "substructure/connections/pile_hat.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

std::vector<Seen> OnLayer(const std::vector<Seen>& seen, const std::string& layer) {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == layer) out.push_back(s);
    return out;
}

PierPlacement OnPiles(const char* foundation = "单排桩基础") {
    PierPlacement p = SquarePier(0, 1000);
    p.FoundationType = foundation;
    return p;
}

class Connections : public SubstructureTest {
protected:
    template <class Part>
    void Prepare(Part& part) {
        part.SetDrawingStyle(g_DrawingParameters);
        part.SetLayoutMode(0);
    }
};

TEST_F(Connections, EachConnectionRefusesWithItsOwnMessage) {
    struct Case {
        const char* what;
        std::string rows;
        bool hat;
        const char* foundation;
        const char* message;  // empty: read
    };
    const std::string cap2 = "INSERT INTO [②类承台信息表] VALUES ";
    const std::string piles = "INSERT INTO [单排桩基础信息表] VALUES (1, 3, 150, 2400, 450);";
    const std::string hat = "INSERT INTO [桩帽信息表] VALUES (1, '圆形截面', 180, 0, 100);";
    const Case cases[] = {
        {"type 2: no row", "", false, "", "②类承台信息表中没有1号墩台的承台数据！"},
        {"type 2: one block", cap2 + "(1, 1, 300, 200, 20, 30, 100, 150, 90);", false, "",
         "承台数据错误！1号墩（0+0.000）：[②类承台信息表]的n（承台块数）为1，须不小于2，不能用于绘图。请修改n。"},
        {"type 2: no gap", cap2 + "(1, 2, 300, 0, 20, 30, 100, 150, 90);", false, "",
         "承台数据错误！1号墩（0+0.000）：[②类承台信息表]的g（承台块间距）为0，须大于0，不能用于绘图。请修改g。"},
        {"type 2: no thickness", cap2 + "(1, 2, 300, 200, 20, 30, 100, 0, 90);", false, "",
         "承台数据错误！1号墩（0+0.000）：[②类承台信息表]的H（承台高）为0，须大于0，不能用于绘图。请修改H。"},
        {"type 2: skew 0", cap2 + "(1, 2, 300, 200, 20, 30, 100, 150, 0);", false, "",
         "承台数据错误！1号墩（0+0.000）：[②类承台信息表]的Theta（承台斜角）为0，不能为0，不能用于绘图。请修改Theta。"},
        {"type 2: a count held as text reads as its whole part", cap2 + "(1, '1.9个', 300, 200, 20, 30, 100, 150, 90);", false, "",
         "承台数据错误！1号墩（0+0.000）：[②类承台信息表]的n（承台块数）为1，须不小于2，不能用于绘图。请修改n。"},
        {"hat: not on single-row piles", hat + piles, true, "多排桩基础", "桩帽只能用于单排桩基础。(1号桥墩)"},
        {"hat: no row", piles, true, "单排桩基础", "没有1号墩台桩帽数据！"},
        {"hat: no piles", hat, true, "单排桩基础", "没有基础数据"},
        {"hat: nothing validated", "INSERT INTO [桩帽信息表] VALUES (1, '矩形截面', 0, -5, 0);" + piles, true,
         "单排桩基础", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(c.rows);
        win::messageBoxLog().clear();
        std::unique_ptr<CConnectDrawer> part;
        if (c.hat)
            part = std::make_unique<CPileHatDrawer>(1, OnPiles(c.foundation));
        else
            part = std::make_unique<CPileCap2Drawer>(1, OnPiles());
        const bool refused = *c.message != 0;
        EXPECT_EQ(part->ReadData(g_ProjectDatabase, CapInterface{}), refused ? 0 : 1);
        if (refused)
            EXPECT_EQ(MessageBoxes(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(MessageBoxes().empty());
    }
}

// The count's field is a whole number (a fraction stored in it is rounded by the database); what
// another tool left there as text reads by its whole part.
TEST_F(Connections, TheBlockCountReadsAsItsWholePart) {
    OpenRows("INSERT INTO [②类承台信息表] VALUES (1, '2.7个', 300, 200, 20, 30, 100, 150, 90);");
    CPileCap2Drawer cap(1, OnPiles());
    ASSERT_EQ(cap.ReadData(g_ProjectDatabase, CapInterface{}), 1);
    EXPECT_EQ(cap.BlockCount, 2);
    ConnectInterface down;
    cap.GetLowerInterface(&down, nullptr);
    EXPECT_EQ(down.ConnectValues[0], 2);
    EXPECT_NEAR(down.ConnectValues[7], 1.5707963267948966, 1e-12);
}

TEST_F(Connections, BlocksAndWallsMakeOneOutlineWithAHoleOverEachGap) {
    struct Case {
        int n;
        double s;
        size_t points, holes;
    } cases[] = {{2, 100, 12, 1}, {3, 100, 20, 2}, {3, 0, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " blocks, walls " << c.s << " apart");
        CPileCap2Drawer cap(1, OnPiles());
        Prepare(cap);
        cap.BlockCount = c.n;
        cap.BlockLength = 300;
        cap.Gap = 200;
        cap.SetBack = 20;
        cap.WallThickness = 30;
        cap.WallSpacing = c.s;
        cap.Thickness = 150;
        cap.Skew = 1.5707963267948966;
        const std::vector<AcGePoint3d> outline = cap.PlanOutline(AcGePoint3d(0, 0, 0));
        ASSERT_EQ(outline.size(), c.points);
        // Square: the first block's top-left corner, then the wall's outer face set back by e.
        const double Y = cap.BlockWidth() / 2, x0 = -(c.n - 1) * 500 / 2.0 - 150;
        ExpectPoint(outline[0], x0, Y);
        ExpectPoint(outline[2], x0 + 300, Y - 20);
        ExpectPoint(outline[3], x0 + 500, Y - 20);
        cap.SetLayoutMode(1);
        const std::string group = "L" + std::to_string(c.n) + "_" + std::to_string(static_cast<int>(c.s));
        cap.DrawPlan(1.0, 0, group.c_str());
        EXPECT_EQ(OnLayer(Drawn(group.c_str()), "虚线").size(), 1 + c.holes);
    }
}

TEST_F(Connections, TheLayoutPlanTurnsTheType2CapsHandOverPointWithIt) {
    PierPlacement p = OnPiles();
    p.ConnectOffsetX = 100;
    CPileCap2Drawer cap(1, p);
    Prepare(cap);
    cap.BlockCount = 2;
    cap.BlockLength = 300;
    cap.Gap = 200;
    cap.WallThickness = 30;
    cap.WallSpacing = 100;
    cap.Thickness = 150;
    cap.Skew = 1.5707963267948966;
    cap.SetPlanBasePoint(AcGePoint3d(10, 20, 0));
    cap.DrawPlan(1.0, 0, "P");
    ExpectPoint(cap.BottomPlanPoint, 10 + 100, 20);
    // Turned a quarter about P with the outline, as the other caps' points are.
    cap.SetLayoutMode(1);
    cap.DrawPlan(1.0, 1.5707963267948966, "L");
    ExpectPoint(cap.BottomPlanPoint, 10, 20 + 100);
}

TEST_F(Connections, HatsShowWhereTheyReachBeyondTheCapAbove) {
    struct Case {
        const char* what;
        const char* section;
        double a, capWidth;
        size_t visible, hidden, dims;
    };
    const Case cases[] = {
        {"circular, narrower than the cap", "圆形截面", 150, 170, 0, 3, 0},
        {"circular, wider than the cap", "圆形截面", 200, 170, 6, 6, 0},
        {"rectangular: dimensioned on the last hat", "矩形截面", 200, 0, 12, 0, 2},
        {"another section: rectangles, no dimensions", "方形", 200, 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPileHatDrawer hat(1, OnPiles());
        Prepare(hat);
        hat.PileCount = 3;
        hat.PileSpacing = 450;
        hat.SectionType = c.section;
        hat.SizeAlong = c.a;
        hat.SizeAcross = hat.Circular() ? c.a : 180;
        hat.Height = 100;
        hat.CapWidth = c.capWidth;
        const std::string group = std::string("P") + c.section + std::to_string(static_cast<int>(c.a));
        hat.DrawPlan(1.0, 0, group.c_str());
        const std::vector<Seen> drawn = Drawn(group.c_str());
        EXPECT_EQ(OnLayer(drawn, "桥梁").size(), c.visible);
        EXPECT_EQ(OnLayer(drawn, "虚线").size(), c.hidden);
        EXPECT_EQ(OfKind(drawn, "dimension").size(), c.dims);
    }
}

TEST_F(Connections, WithoutPilesThereIsNoHatToDimension) {
    CPileHatDrawer hat(1, OnPiles());
    Prepare(hat);
    hat.SectionType = "矩形截面";
    hat.SizeAlong = 200;
    hat.SizeAcross = 180;
    hat.Height = 100;
    hat.DrawPlan(1.0, 0, "P");
    hat.SetTopElevation(20, 4);
    hat.DrawElevation(1.0, 0, "V");
    EXPECT_TRUE(OfKind(Drawn("P"), "dimension").empty());
    EXPECT_TRUE(OfKind(Drawn("V"), "dimension").empty());
    EXPECT_TRUE(OnLayer(Drawn("V"), "桥梁").empty());
    // The hat still takes its height out of the pier.
    hat.ComputeLowerInterface();
    EXPECT_NEAR(hat.BottomElevation, 19, 1e-12);
    EXPECT_EQ(hat.LastMarkIndex, 4);
}

}  // namespace
