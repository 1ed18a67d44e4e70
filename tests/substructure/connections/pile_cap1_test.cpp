// The type-1 pile cap: the cap footprint of each cap kind, the refusals, the skewed outline and its
// edges hidden under the cap above, and the layout side view's bottom-elevation mark.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/caps/cap_footprint.h"
#include "substructure/connections/pile_cap1.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

CapInterface CapOf(int kind, std::initializer_list<double> values, const char* text = "") {
    CapInterface cap;
    cap.CapKind = kind;
    int i = 0;
    for (double v : values) cap.CapValues[i++] = v;
    cap.CapText = text;
    return cap;
}

using CapFootprints = SubstructureTest;

class PileCap1 : public SubstructureTest {
protected:
    std::unique_ptr<CPileCap1Drawer> Read(const std::string& values, CapInterface cap = CapInterface{}) {
        OpenRows("INSERT INTO [①类承台信息表] VALUES (1, " + values + ");");
        auto part = std::make_unique<CPileCap1Drawer>(1, SquarePier());
        EXPECT_EQ(part->ReadData(g_ProjectDatabase, cap), 1);
        part->SetDrawingStyle(g_DrawingParameters);
        part->SetLayoutMode(0);
        return part;
    }
};

TEST_F(CapFootprints, EachCapKindStandsOnItsOwnOutline) {
    struct Case {
        const char* what;
        CapInterface cap;
        double X, Y;  // half-length and width of the rectangle
    };
    const Case cases[] = {
        {"1类墩帽", CapOf(1, {500, 180}), 500, 180},
        {"2类墩帽", CapOf(2, {0, 300, 50, 160}), 400, 160},
        {"3类墩帽", CapOf(3, {600, 100, 80}), 600, 180},
        {"2类台帽", CapOf(5, {700, 250}), 700, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapFootprint f;
        ASSERT_EQ(BuildCapFootprint(c.cap, &f), 1);
        ExpectPoint(f[0], c.X, c.Y / 2);
        ExpectPoint(f[1], -c.X, c.Y / 2);
        ExpectPoint(f[2], -c.X, -c.Y / 2);
        for (int i = 3; i < 8; ++i) ExpectPoint(f[i], c.X, -c.Y / 2);
    }
    CapFootprint none;
    ASSERT_EQ(BuildCapFootprint(CapInterface{}, &none), 1);
    for (const AcGePoint3d& p : none) ExpectPoint(p, 0, 0);
}

TEST_F(CapFootprints, TheAbutmentCapCarriesItsCorbelOnTheEarWallSide) {
    // Lc 1000, Bc 200, corbel G 300 long standing W 40 behind, F 100 from the end, square.
    auto abutment = [](const char* ears) {
        CapInterface cap = CapOf(4, {1000, 200}, ears);
        cap.CapValues[15] = 300;
        cap.CapValues[16] = 40;
        cap.CapValues[18] = 100;
        cap.CapValues[20] = 1.5707963267948966;
        return cap;
    };
    struct Case {
        const char* ears;
        double corbelStart;
    } cases[] = {{"左右有耳墙", -400}, {"左有耳墙", -400}, {"右有耳墙", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ears);
        CapFootprint f;
        ASSERT_EQ(BuildCapFootprint(abutment(c.ears), &f), 1);
        ExpectPoint(f[0], 500, -100);
        ExpectPoint(f[2], -500, 100);
        ExpectPoint(f[3], c.corbelStart, 100);
        ExpectPoint(f[4], c.corbelStart, 140);
        ExpectPoint(f[6], c.corbelStart + 300, 100);
        ExpectPoint(f[7], 500, 100);
    }
    win::messageBoxLog().clear();
    CapFootprint f;
    EXPECT_EQ(BuildCapFootprint(abutment("无耳墙"), &f), 0);
    ASSERT_EQ(win::messageBoxLog().size(), 1u);
    EXPECT_EQ(win::messageBoxLog()[0].text, "耳墙类型错误！");
}

TEST_F(PileCap1, RefusesWhatCannotBeAPileCap) {
    struct Case {
        const char* values;
        const char* message;
    } cases[] = {
        {"0, 250, 150, 90",
         "承台数据错误！1号墩（0+0.000）：[①类承台信息表]的L（承台长）为0，须大于0，不能用于绘图。请修改L。"},
        {"1200, 250, 0, 90",
         "承台数据错误！1号墩（0+0.000）：[①类承台信息表]的H（承台高）为0，须大于0，不能用于绘图。请修改H。"},
        {"1200, 250, 150, 0",
         "承台数据错误！1号墩（0+0.000）：[①类承台信息表]的Theta（承台斜角）为0，不能为0，不能用于绘图。请修改Theta。"},
        // A size below 0 as every part refuses it (a width of -250 drew a dimension of -250).
        {"1200, -250, 150, 90",
         "数据错误：1号墩（0+0.000）：[①类承台信息表]的B（承台宽）为-250，不能小于0，不能用于绘图。请修改B。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        OpenRows(std::string("INSERT INTO [①类承台信息表] VALUES (1, ") + c.values + ");");
        win::messageBoxLog().clear();
        CPileCap1Drawer part(1, SquarePier());
        EXPECT_EQ(part.ReadData(g_ProjectDatabase, CapInterface{}), 0);
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
        EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");
    }
    win::messageBoxLog().clear();
    CPileCap1Drawer other(2, SquarePier());
    EXPECT_EQ(other.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"没有2号墩台承台数据！"});
    // A negative skew and a zero width pass.
    for (const char* values : {"1200, 250, 150, -60", "1200, 0, 150, 90"}) {
        SCOPED_TRACE(values);
        Read(values);
    }
}

TEST_F(PileCap1, ASkewedCapIsWiderAcrossItsSide) {
    auto part = Read("600, 100, 150, 30");
    part->DrawPlan(1.0, 0, "PLAN");
    part->DrawSide(1.0, 0, 0, "SIDE");
    // In plan the long edges are L / sin θ = 1200 long and sheared by B / tan θ.
    const std::vector<Seen> plan = OfKind(Drawn("PLAN"), "polyline");
    const double t = 100 / std::tan(30 * 0.017453292519944444);
    bool found = false;
    for (const Seen& s : plan)
        if (std::fabs(s.points[0].x - (1200 + t) / 2) < 1e-6 && std::fabs(s.points[0].y - 50) < 1e-6) found = true;
    EXPECT_TRUE(found) << "the corner K1";
    // The side view is B / sin θ = 200 wide, which its dimension measures.
    const std::vector<Seen> side = Drawn("SIDE");
    const Seen& outline = side.front();
    EXPECT_NEAR(outline.points[0].x - outline.points[1].x, 200, 1e-9);
    std::vector<Seen> dims = OfKind(side, "dimension");
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(dims[0].text, "");
    EXPECT_NEAR(dims[0].points[1].x - dims[0].points[0].x, 200, 1e-9);
    EXPECT_EQ(dims[1].text, "150");
}

TEST_F(PileCap1, EdgesUnderTheCapAboveAreHidden) {
    // A cap 1400 long and 200 wide on a pile cap 1200 × 250: the ends of the pile cap pass under
    // the cap between y = ±100; its long edges lie outside.
    auto part = Read("1200, 250, 150, 90", CapOf(1, {700, 200}));
    part->SetTopPoint(AcGePoint3d(0, 0, 0));
    part->SetDrawDimensions(0);
    part->DrawPlan(1.0, 0, "PLAN");
    int hidden = 0, shown = 0;
    for (const Seen& s : OfKind(Drawn("PLAN"), "polyline")) {
        if (s.layer != "桥梁") continue;
        (CString(s.linetype.c_str()).CompareNoCase("Acad_iso02w100") == 0 ? hidden : shown)++;
    }
    EXPECT_EQ(hidden, 2) << "the middle of each end";
    EXPECT_EQ(shown, 6) << "two long edges and the outer pieces of each end";
}

TEST_F(PileCap1, TheLayoutSideMarksTheBottomElevation) {
    auto part = Read("1200, 250, 150, 90");
    part->SetLayoutMode(1);
    part->SetDrawDimensions(0);
    part->DrawSide(1.0, 0, 95.5, "SIDE");
    const std::vector<Seen> side = Drawn("SIDE");
    EXPECT_EQ(side.front().layer, "虚线");
    EXPECT_EQ(Texts(side), std::vector<std::string>{"94.000"});
    part->SetTopElevation(95.5, 4);
    part->ComputeLowerInterface();
    EXPECT_NEAR(part->BottomElevation, 94.0, 1e-12);
    ASSERT_EQ(part->GetControlElevations().size(), 1u);
    EXPECT_EQ(part->GetControlElevations()[0], 95.5);
    EXPECT_EQ(part->LastMarkIndex, 4);
}

}  // namespace
