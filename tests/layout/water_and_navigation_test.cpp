// The water levels and the navigation clearance frame: their symbols and texts, where they stand,
// which hydrology row each takes, and what all-zero hydrology does.
#include <string>
#include <utility>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "layout/navigation_clearance.h"
#include "layout/water_levels.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double w = LayoutTest::kSymbol;
constexpr double th = LayoutTest::kNoteHeight;

// Ground lowest at 1030 (and again at 1050: the first one counts).
const char* const kGround = "INSERT INTO [地形资料表] VALUES (1000.0, 100.0), (1030.0, 90.0), (1050.0, 90.0), "
                            "(1080.0, 99.0);\n";

class WaterTest : public LayoutTest {};

TEST_F(WaterTest, BothLevelsAboutTheFirstLowestGroundPoint) {
    OpenLayoutProject(std::string(kGround) +
                      "INSERT INTO [水文资料表] VALUES (0.0, 105.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);\n");
    g_DrawingCoordinateSystems.SECSX = 50;
    g_DrawingCoordinateSystems.SECSY = -20;
    WaterLine();
    EXPECT_EQ(std::vector<std::string>{"SW  0.00"}, GroupTexts("WaterLevel_SW_V")) << "a level of 0 is drawn";
    EXPECT_EQ(std::vector<std::string>{"LW  105.30"}, GroupTexts("WaterLevel_LW_V"));
    const double f = (1030 - 5) * 100 + 50, g = 0 * 100 - 20;
    std::vector<Seen> sw = Group("WaterLevel_SW_V");
    ASSERT_EQ(5u, sw.size());
    EXPECT_TRUE(sw[0].closed);
    EXPECT_EQ((std::vector<AcGePoint3d>{{f, g, 0}, {f - w, g + 2 * w, 0}, {f + w, g + 2 * w, 0}}), sw[0].points);
    EXPECT_EQ((std::vector<AcGePoint3d>{{f - 6 * w, g, 0}, {f + 24 * w, g, 0}}), sw[1].points);
    EXPECT_EQ((std::vector<AcGePoint3d>{{f - 4 * w, g - w, 0}, {f + 4 * w, g - w, 0}}), sw[2].points);
    EXPECT_EQ((std::vector<AcGePoint3d>{{f - 2 * w, g - 2 * w, 0}, {f + 2 * w, g - 2 * w, 0}}), sw[3].points);
    EXPECT_EQ("水文", sw[0].layer);
    EXPECT_EQ("注释", sw[4].layer);
    EXPECT_EQ(AcGePoint3d(f + 9 * w, g + th, 0), sw[4].points[0]);
    // The anchor's y (the lowest ground) is stored, not the level's.
    EXPECT_EQ(AcGePoint3d(f, 90 * 100 - 20, 0), StoredBasePoint(project(), "WaterLevel_SW_V"));
    const double fl = (1030 + 5) * 100 + 50;
    EXPECT_EQ(AcGePoint3d(fl, 10530 - 20, 0), Group("WaterLevel_LW_V")[0].points[0]);
}

TEST_F(WaterTest, TheLevelsComeFromTheFirstRowTheFrameFromTheLast) {
    OpenLayoutProject(std::string(kGround) +
                      "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0), "
                      "(1.0, 2.0, 95.0, 20.0, 5.0, 2.0, 1.0, 1060.0);\n");
    WaterLine();
    ASSERT_EQ(1, DrawNavigationClearance(project(), g_DrawingParameters));
    EXPECT_EQ(std::vector<std::string>{"SW  96.20"}, GroupTexts("WaterLevel_SW_V"));
    EXPECT_EQ(std::vector<std::string>{"HW 95.00"}, GroupTexts("SeaRouteFrame_V"));
}

TEST_F(WaterTest, TheFrameWithItsCutCornersDimensionsAndHWSymbol) {
    OpenLayoutProject("INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0);\n");
    g_DrawingCoordinateSystems.SECSX = -100000;
    Navigate();
    std::vector<Seen> frame = Group("SeaRouteFrame_V");
    ASSERT_EQ(5u, frame.size()) << "outline, triangle, text, two dimensions";
    const double x0 = 4000, y0 = 9780, B = 4000, H = 600, cb = 1800, ch = 500;
    EXPECT_TRUE(frame[0].closed);
    EXPECT_EQ((std::vector<AcGePoint3d>{{x0, y0, 0},
                                        {x0 + B / 2, y0, 0},
                                        {x0 + B / 2, y0 + ch, 0},
                                        {x0 + cb, y0 + H, 0},
                                        {x0 - cb, y0 + H, 0},
                                        {x0 - B / 2, y0 + ch, 0},
                                        {x0 - B / 2, y0, 0}}),
              frame[0].points);
    const double x1 = x0 - 40 * 25;
    EXPECT_EQ((std::vector<AcGePoint3d>{{x1, y0, 0}, {x1 - w, y0 + 2 * w, 0}, {x1 + w, y0 + 2 * w, 0}}),
              frame[1].points);
    EXPECT_EQ("注释", frame[1].layer);
    EXPECT_EQ("HW 97.80", frame[2].text);
    EXPECT_EQ(AcGePoint3d(x1 + 3 * th, y0 + th, 0), frame[2].points[0]);
    EXPECT_EQ("dimension", frame[3].kind);
    EXPECT_EQ("dimension", frame[4].kind);
    EXPECT_EQ(AcGePoint3d(x1, y0, 0), StoredBasePoint(project(), "SeaRouteFrame_V"));
}

TEST_F(WaterTest, TheDimensionsStandUnderAndRightOfTheFrameAndMoveOnlyWhereTheyMeetSomething) {
    // The frame 4000 wide and 600 high at (4000, 9780); what else the drawing holds round it.
    const double x0 = 4000, y0 = 9780, B = 4000, H = 600, cb = 1800;
    struct Case {
        const char* what;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
        double widthLine, heightLine;
    };
    const Case cases[] = {
        {"nothing near: the width under the frame, the height right of it", {}, y0 - 2 * th, x0 + B / 2 + 2 * th},
        // The height's top extension line would run along the width's line over the frame.
        {"the ground under the frame: the width over it, the height inside",
         {{{x0 - B, y0 - th, 0}, {x0 + B, y0 - th, 0}}},
         y0 + H,
         x0 + B / 2 - 0.75 * th},
        {"a pier's column right of the frame: the height left of it",
         {{{x0 + B / 2 + th, y0 - 1000, 0}, {x0 + B / 2 + th, y0 + 1000, 0}}},
         y0 - 2 * th,
         x0 - B / 2 - 2 * th},
        {"columns either side: the height inside the frame",
         {{{x0 + B / 2 + th, y0 - 1000, 0}, {x0 + B / 2 + th, y0 + 1000, 0}},
          {{x0 - B / 2 - th, y0 - 1000, 0}, {x0 - B / 2 - th, y0 + 1000, 0}}},
         y0 - 2 * th,
         x0 + B / 2 - 0.75 * th},
    };
    OpenLayoutProject("INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0);\n");
    g_DrawingCoordinateSystems.SECSX = -100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("Elsewhere");
        for (const auto& [a, b] : c.lines) AddLinePolyline(a, b, "Elsewhere", 0);
        ASSERT_EQ(1, DrawNavigationClearance(project(), g_DrawingParameters));
        const std::vector<Seen> dims = Group("SeaRouteFrame_V", "dimension");
        ASSERT_EQ(2u, dims.size());
        EXPECT_NEAR(B, dims[0].measurement, 1e-6);
        EXPECT_NEAR(c.widthLine, dims[0].points[2].y, 1e-6) << "the width's line";
        EXPECT_NEAR(H, dims[1].measurement, 1e-6);
        EXPECT_NEAR(c.heightLine, dims[1].points[2].x, 1e-6) << "the height's line";
        // The height is measured from the frame's bottom corner on its side to the top edge's end.
        EXPECT_NEAR(y0 + H, dims[1].points[1].y, 1e-6);
        EXPECT_NEAR(c.heightLine < x0 ? x0 - cb : x0 + cb, dims[1].points[1].x, 1e-6);
    }
}

TEST_F(WaterTest, ALevelsTextStandsOnTheSideOfItsTriangleAwayFromTheFrame) {
    // The frame spans x 2000 to 6000 and y 9780 to 10380; SW 99 lies in its height, LW 92.5 under it.
    OpenLayoutProject("INSERT INTO [水文资料表] VALUES (99.0, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0);\n");
    g_DrawingCoordinateSystems.SECSX = -100000;
    struct Case {
        const char* what;
        bool low;  // LW, else SW
        double f;
        double textX, textY;
    };
    const double sw = 9900, lw = 9250;
    const Case cases[] = {
        {"left of the frame: left of the triangle", false, 1000, 1000 - 9 * w, sw + th},
        {"right of the frame: right of it", false, 7000, 7000 + 9 * w, sw + th},
        {"in the frame's width and height: under the line", false, 3000, 3000 + 9 * w, sw - 2 * w - th},
        {"under the frame, its text clear of it: over the line", true, 3000, 3000 + 9 * w, lw + th},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcGePoint3d anchor(c.f, 0, 0);
        ASSERT_EQ(1, c.low ? DrawWaterLevelLW(project(), anchor, g_DrawingParameters)
                           : DrawWaterLevelSW(project(), anchor, g_DrawingParameters));
        const std::vector<Seen> texts = Group(c.low ? "WaterLevel_LW_V" : "WaterLevel_SW_V", "text");
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(AcGePoint3d(c.textX, c.textY, 0), texts[0].points[0]);
    }
}

TEST_F(WaterTest, ALevelWhoseLineWouldRunIntoTheFrameStandsRightOfIt) {
    // The lowest ground at 1030 puts SW at 1025 (x 2500) and LW at 1035 (x 3500), both in the frame's
    // width (2000 to 6000); SW 99 lies in its height and moves, LW 92.5 under it stays.
    OpenLayoutProject(std::string(kGround) +
                      "INSERT INTO [水文资料表] VALUES (99.0, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0);\n");
    g_DrawingCoordinateSystems.SECSX = -100000;
    WaterLine();
    EXPECT_EQ(6000 + 7 * w, Group("WaterLevel_SW_V")[0].points[0].x) << "its line starts a symbol size after the frame";
    EXPECT_EQ(3500, Group("WaterLevel_LW_V")[0].points[0].x);
}

TEST_F(WaterTest, ALevelsLineStopsATextHeightShortOfASupportsElevationOnItsLevel) {
    // LW 92.50 stands at 1035 m; pier 4's pile-top elevation "90.300" is written on that level within
    // the line's reach, and the line ran into it, reading as its level. SW's line passes over a
    // support's text standing off its level and under a borehole's on it: both keep their length.
    OpenLayoutProject(std::string(kGround) +
                      "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);\n");
    const double lw = 1035 * 100, lwY = 9250, sw = 1025 * 100, swY = 9620;
    const AcDbObjectId pier = AddText(AcGePoint3d(lw + 20 * w, lwY - th / 3, 0), "90.300", nullptr, "PA_4_V", th, -1, -1, -1);
    AddText(AcGePoint3d(sw + 20 * w, swY + 2 * th, 0), "96.000", nullptr, "PA_3_V", th, -1, -1, -1);
    AddText(AcGePoint3d(sw + 10 * w, swY - th / 3, 0), "96.200 粉土", nullptr, "Drill_ZK1_V", th, -1, -1, -1);
    WaterLine();
    AcDbExtents text;
    {
        OpenedObject<AcDbEntity> e(pier, AcDb::kForRead);
        ASSERT_TRUE(e);
        ASSERT_EQ(Acad::eOk, e->getGeomExtents(text));
    }
    const std::vector<Seen> low = Group("WaterLevel_LW_V");
    ASSERT_GE(low.size(), 2u);
    EXPECT_EQ((std::vector<AcGePoint3d>{{lw - 6 * w, lwY, 0}, {text.minPoint().x - th, lwY, 0}}), low[1].points);
    const std::vector<Seen> high = Group("WaterLevel_SW_V");
    ASSERT_GE(high.size(), 2u);
    EXPECT_EQ((std::vector<AcGePoint3d>{{sw - 6 * w, swY, 0}, {sw + 24 * w, swY, 0}}), high[1].points);
}

// A water line ends where the ground rises through its level and stops short of a support's body on
// either side; a symbol whose short lines would cross a support stands just beside it, over the
// water. The ground falls from 100 at 1000 m to 90 at 1030 m and rises to 93 at 1033 m; pier 3's
// column stands from x 102700 to 102760 (its axis in the middle), below and through both levels.
TEST_F(WaterTest, ALevelsLineEndsAtTheGroundAndIsBrokenAtSupports) {
    OpenLayoutProject("INSERT INTO [地形资料表] VALUES (1000.0, 100.0), (1030.0, 90.0), (1033.0, 93.0);\n"
                      "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);\n");
    CreateLayer("桥梁", "Continuous", 2);
    {
        ScopedCurrentLayer layer("桥梁");
        const AcGePoint3d column[4] = {{102700, 8000, 0}, {102760, 8000, 0}, {102760, 10500, 0}, {102700, 10500, 0}};
        AddClosedPolyline(column, 4, "PA_3_V", 0);
        SetCurrentLayer("点划线");
        AddLinePolyline(AcGePoint3d(102730, 7000, 0), AcGePoint3d(102730, 11000, 0), "PA_3_V_Number", 0);
    }
    const double sw = 9620, lw = 9250;
    const struct {
        const char* what;
        bool low;
        double anchor, tip;
        std::vector<std::pair<double, double>> pieces;
    } cases[] = {
        {"LW ends at the ground rising at 1032.5 m", true, 103100, 103100, {{103040, 103250}}},
        {"SW stops half a symbol short of the column either side", false, 102600, 102600,
         {{102540, 102695}, {102765, 102840}}},
        {"SW on the column stands right of it", false, 102720, 102805, {{102765, 103045}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* group = c.low ? "WaterLevel_LW_V" : "WaterLevel_SW_V";
        ASSERT_EQ(1, c.low ? DrawWaterLevelLW(project(), AcGePoint3d(c.anchor, 0, 0), g_DrawingParameters)
                           : DrawWaterLevelSW(project(), AcGePoint3d(c.anchor, 0, 0), g_DrawingParameters));
        const double g = c.low ? lw : sw;
        const std::vector<Seen> lines = Group(group, "polyline");
        ASSERT_EQ(3 + c.pieces.size(), lines.size());
        EXPECT_EQ(AcGePoint3d(c.tip, g, 0), lines[0].points[0]);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            ASSERT_EQ(2u, lines[1 + i].points.size());
            EXPECT_NEAR(c.pieces[i].first, lines[1 + i].points[0].x, 1e-6) << i;
            EXPECT_NEAR(c.pieces[i].second, lines[1 + i].points[1].x, 1e-6) << i;
            EXPECT_NEAR(g, lines[1 + i].points[0].y, 1e-6);
        }
        // The short lines under the tip, clear of the column.
        for (const Seen& tick : {lines[lines.size() - 2], lines.back()})
            EXPECT_TRUE(tick.points[1].x < 102700 || tick.points[0].x > 102760) << tick.points[0].x;
        EXPECT_EQ(c.tip, StoredBasePoint(project(), group).x);
    }
}

TEST_F(WaterTest, NoCutsGiveARectangle) {
    OpenLayoutProject("INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 40.0, 6.0, 0.0, 0.0, 1040.0);\n");
    ASSERT_EQ(1, DrawNavigationClearance(project(), g_DrawingParameters));
    const std::vector<AcGePoint3d> p = Group("SeaRouteFrame_V")[0].points;
    EXPECT_EQ(p[1].x, p[3].x);
    EXPECT_EQ(p[2], p[3]) << "the cut corners coincide with the frame's corners";
    EXPECT_EQ(p[4], p[5]);
}

TEST_F(WaterTest, AllZeroHydrologyDrawsNothingAndRemovesTheFrame) {
    OpenLayoutProject(std::string(kGround) +
                      "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 40.0, 6.0, 2.0, 1.0, 1040.0);\n");
    WaterLine();
    Navigate();
    ASSERT_FALSE(IsNamedGroupEmpty("SeaRouteFrame_V"));
    OpenLayoutProject(std::string(kGround) + "INSERT INTO [水文资料表] VALUES (0, 0, 0, 0, 0, 0, 0, 0);\n");
    EXPECT_EQ(0, DrawWaterLevelSW(g_ProjectDatabase, AcGePoint3d(0, 0, 0), g_DrawingParameters));
    EXPECT_EQ(0, DrawNavigationClearance(project(), g_DrawingParameters));
    EXPECT_TRUE(IsNamedGroupEmpty("SeaRouteFrame_V")) << "the old frame is gone";
    EXPECT_TRUE(Printed("水文资料表中没有水位，未绘制SW水位。")) << Transcript();
    EXPECT_TRUE(Printed("水文资料表中没有通航净空，未绘制通航净空图框。"));
    EXPECT_FALSE(IsNamedGroupEmpty("WaterLevel_SW_V")) << "the old level symbols stay";
    OpenLayoutProject(std::string(kGround) + "DROP TABLE [水文资料表];");
    EXPECT_EQ(0, DrawNavigationClearance(project(), g_DrawingParameters));
    WaterLine();
    EXPECT_TRUE(MessageBoxes().empty()) << "a missing hydrology table is told on the command line only";
    EXPECT_TRUE(Printed("数据库中没有水文资料表"));
}

}  // namespace
