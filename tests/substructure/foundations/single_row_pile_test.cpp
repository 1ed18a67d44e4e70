// The single-row piles: what they refuse, their control points (two per pile when they serve as
// the cap's columns), the elevation with and without a tie beam above, the "H%d" labels, and the
// layout side view with the pier's number.
#include <gtest/gtest.h>

#include <cmath>
#include "draw/named_groups.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/foundations/single_row_pile.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

PierPlacement Pier(const char* body, const char* connect, double gradient = 0) {
    PierPlacement p = SquarePier(gradient);
    p.BodyType = body;
    p.ConnectType = connect;
    return p;
}

class SingleRowPiles : public SubstructureTest {
protected:
    std::unique_ptr<CSingleRowPileDrawer> Read(const std::string& piles, PierPlacement placement) {
        OpenRows("INSERT INTO [单排桩基础信息表] VALUES (1, " + piles +
                                    ");\nINSERT INTO [系梁信息表] VALUES (1, 100, 120);");
        auto part = std::make_unique<CSingleRowPileDrawer>(1, placement);
        EXPECT_EQ(part->ReadData(g_ProjectDatabase, CapInterface{}), 1);
        part->SetDrawingStyle(g_DrawingParameters);
        part->SetLayoutMode(0);
        return part;
    }
    // The 桥梁 lines, each as its two ends.
    std::vector<Seen> Outline(const char* group) const {
        std::vector<Seen> lines;
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.layer == "桥梁") lines.push_back(s);
        return lines;
    }
};

TEST_F(SingleRowPiles, ARowNeedsAPileOfSomeThickness) {
    struct Case {
        const char* piles;
        const char* connect;
        const char* message;
    } cases[] = {
        // The field, its value and what it must be, after the box's own words.
        {"0, 150, 2000, 600", "无",
         "桩基础数据错误！1号墩（0+0.000）：[单排桩基础信息表]的PileCount（桩数）为0，须不小于1，不能用于绘图。"
         "请修改PileCount。"},
        {"2, 0, 2000, 600", "无",
         "桩基础数据错误！1号墩（0+0.000）：[单排桩基础信息表]的PileDiameter（桩径）为0，须大于0，不能用于绘图。"
         "请修改PileDiameter。"},
        {"-1, 150, 2000, 600", "无",
         "桩基础数据错误！1号墩（0+0.000）：[单排桩基础信息表]的PileCount（桩数）为-1，须不小于1，不能用于绘图。"
         "请修改PileCount。"},
        {"2, -150, 2000, 600", "无",
         "桩基础数据错误！1号墩（0+0.000）：[单排桩基础信息表]的PileDiameter（桩径）为-150，须大于0，不能用于绘图。"
         "请修改PileDiameter。"},
        // A spacing below 0, as every size below 0 is refused.
        {"2, 150, 2000, -600", "无",
         "数据错误：1号墩（0+0.000）：[单排桩基础信息表]的PileSpacing（桩间距）为-600，不能小于0，不能用于绘图。"
         "请修改PileSpacing。"},
        // A length of no pile, which once drew the piles up through the deck, or none at all.
        {"2, 150, -2800, 600", "无", "单排桩基础信息表中1号墩台的PileLength超出范围（-2800）。"},
        {"2, 150, 0, 600", "无", "单排桩基础信息表中1号墩台的PileLength超出范围（0）。"},
        {"2, 150, NULL, 600", "无", "单排桩基础信息表中1号墩台的PileLength不是数值。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piles);
        OpenRows(std::string("INSERT INTO [单排桩基础信息表] VALUES (1, ") + c.piles + ");");
        win::messageBoxLog().clear();
        CSingleRowPileDrawer part(1, Pier("无", c.connect));
        EXPECT_EQ(part.ReadData(g_ProjectDatabase, CapInterface{}), 0);
        EXPECT_EQ(MessageBoxes(), std::vector<std::string>{c.message});
    }
    // A tie beam named without its row; no pile row at all.
    OpenRows("INSERT INTO [单排桩基础信息表] VALUES (1, 2, 150, 2000, 600);");
    win::messageBoxLog().clear();
    CSingleRowPileDrawer tied(1, Pier("圆形截面柱式墩身", "系梁"));
    EXPECT_EQ(tied.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    CSingleRowPileDrawer other(2, Pier("无", "无"));
    EXPECT_EQ(other.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"系梁数据不完整！", "单排桩基础信息表中没有2号墩台的基础数据！"}));
}

TEST_F(SingleRowPiles, ControlPointsAreTopsAndTips) {
    struct Case {
        const char* what;
        PierPlacement placement;
        std::vector<double> values;
    } cases[] = {
        {"under a body", Pier("圆形截面柱式墩身", "无", 2), {10, -10}},
        // Serving as columns the tops follow the 2 % crossfall, ±300 from the axis.
        {"as the cap's columns", Pier("无", "无", 2), {9.94, 10.06, -10.06, -9.94}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto part = Read("2, 150, 2000, 600", c.placement);
        part->SetTopElevation(10, 3);
        part->ComputeLowerInterface();
        ASSERT_EQ(part->GetControlElevations().size(), c.values.size());
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(part->GetControlElevations()[i], c.values[i], 1e-12);
    }
}

TEST_F(SingleRowPiles, AsColumnsTheTopsFollowTheCrossfallAndAreLabelled) {
    auto part = Read("2, 150, 2000, 600", Pier("无", "无", 2));
    part->SetTopElevation(10, 3);
    part->SetDrawElevationTexts(0);
    part->DrawElevation(1.0, 0, "V");
    // Tops then tips, numbered on from the first mark.
    EXPECT_EQ(Texts(Drawn("V")), (std::vector<std::string>{"H3", "H5", "H4", "H6"}));
    const std::vector<Seen> lines = Outline("V");
    ASSERT_EQ(lines.size(), 12u);
    // The first pile's top edge, tilted by the crossfall across its width.
    ExpectPoint(lines[1].points[0], -225, -6 + 1.5);
    ExpectPoint(lines[1].points[1], -375, -6 - 1.5);
    EXPECT_TRUE(OfKind(Drawn("V"), "dimension").empty());
}

TEST_F(SingleRowPiles, UnderATieBeamTheInnerSidesStopAtItsUnderside) {
    auto part = Read("2, 150, 2000, 600", Pier("圆形截面柱式墩身", "系梁"));
    part->SetTopElevation(10, 5);
    part->DrawElevation(1.0, 0, "V");
    const std::vector<Seen> lines = Outline("V");
    // First pile: the polyline top-left-down, its right side from 2·D below the beam up to it.
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(lines[0].points.size(), 4u);
    ExpectPoint(lines[0].points[2], -375, -120);
    ExpectPoint(lines[1].points[0], -225, -420);
    ExpectPoint(lines[1].points[1], -225, -120);
    std::vector<std::string> dims;
    for (const Seen& d : OfKind(Drawn("V"), "dimension")) dims.push_back(d.text);
    EXPECT_EQ(dims, (std::vector<std::string>{"150", "150", "2000"}));
    // The top and the tip, the tip beside the last pile's foot.
    EXPECT_EQ(Texts(Drawn("V")), (std::vector<std::string>{"10.000", "-10.000"}));
    // Each pile broken twice: three arcs a break.
    int arcs = 0;
    for (const Seen& s : OfKind(Drawn("V"), "polyline"))
        if (s.layer == "注释" && s.points.size() == 2 && s.bulges[0] > 0) ++arcs;
    EXPECT_EQ(arcs, 2 * 2 * 3);
}

TEST_F(SingleRowPiles, ALonePileIsDrawnAsTheFirst) {
    auto part = Read("1, 150, 2000, 600", Pier("圆形截面柱式墩身", "系梁"));
    part->DrawElevation(1.0, 0, "V");
    const std::vector<Seen> lines = Outline("V");
    ASSERT_GE(lines.size(), 2u);
    ExpectPoint(lines[0].points[0], 75, 0);
    ExpectPoint(lines[1].points[1], 75, -120);  // its right side stops at the beam's underside
}

TEST_F(SingleRowPiles, TheLayoutSideShowsTheWholePileAndThePiersNumber) {
    PierPlacement p = Pier("圆形截面柱式墩身", "无");
    p.PierNumber = 3;
    p.DesignCapTopElevation = 18.5;
    p.DeckToCapTop = 150;
    auto part = Read("2, 150, 2000, 600", p);
    part->SetPierNumber(3);
    part->SetLayoutMode(1);
    part->SetSideBasePoint(AcGePoint3d(1000, 500, 0));
    part->DrawSide(1.0, 0, 5.0, "PA_3_V");
    std::vector<Seen> pile;
    for (const Seen& s : OfKind(Drawn("PA_3_V"), "polyline"))
        if (s.layer == "虚线") pile.push_back(s);
    ASSERT_EQ(pile.size(), 1u);
    ExpectPoint(pile[0].points[1], 925, 500 - 2000);
    // The top and the tip marked beside it.
    EXPECT_EQ(Texts(Drawn("PA_3_V")), (std::vector<std::string>{"5.000", "-15.000"}));
    const std::vector<Seen> label = Drawn("PA_3_V_Number");
    ASSERT_EQ(label.size(), 3u);
    // The line runs from 5·s below the tip up 100·(20.000 - 5.000) + 10·s.
    const double s = g_DrawingParameters.SymbolScale;
    ExpectPoint(label[0].points[0], 1000, 500 + 1500 - 2000 + 5 * s);
    ExpectPoint(label[0].points[1], 1000, 500 - 2000 - 5 * s);
    EXPECT_EQ(label[2].text, "3");
}

}  // namespace
