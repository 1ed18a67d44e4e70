// The box girders in the layout elevation: each kind's outline on a known profile, where a girder
// ends and which ends are closed, the transition arcs, the layer, and the demo's box girders drawn
// for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "project/project_database.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/span_rows.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

template <class Kind>
struct ElevationProbe : Kind {
    ElevationProbe() : Kind(2) { this->SetDrawingParameters(g_DrawingParameters); }
    using Kind::DrawLayoutElevation;
};

constexpr const char* kFlatAt50 = "INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (1000, 50.0, 0);\n";
// 1 % rising, then falling, to the right.
constexpr const char* kRising = "INSERT INTO [竖曲线资料表] VALUES (0, 40.0, 0), (1000, 50.0, 0);\n";
constexpr const char* kFalling = "INSERT INTO [竖曲线资料表] VALUES (0, 60.0, 0), (1000, 50.0, 0);\n";

void ExpectPoint(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

using LayoutElevationTest = SuperstructureTest;

TEST_F(LayoutElevationTest, ASimplySupportedUniformBoxIsOneClosedOutlineCentredOnMidSpan) {
    OpenProjectOf(kFlatAt50);
    ElevationProbe<CSimpleUniformBoxDrawer> box;
    box.BoxLength = 2996;
    box.BoxHeight = 160;
    box.DrawLayoutElevation(g_ProjectDatabase, 100.0, 30.0, "SUBox_2_V");
    const auto lines = GroupPolylines("SUBox_2_V");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].closed);
    ASSERT_EQ(lines[0].points.size(), 4u);
    ExpectPoint(lines[0].points[0], 8502, 5000);
    ExpectPoint(lines[0].points[1], 8502, 4840);
    ExpectPoint(lines[0].points[2], 11498, 4840);
    ExpectPoint(lines[0].points[3], 11498, 5000);
    EXPECT_EQ(lines[0].layer, "桥梁");
    EXPECT_DOUBLE_EQ(lines[0].width, kOutlineWidth);
    ExpectPoint(box.ElevationBasePoint, 10000, 5000);
}

// A continuous girder runs on over a pier: only a free end is closed.
TEST_F(LayoutElevationTest, AContinuousUniformBoxClosesOnlyItsFreeEnd) {
    struct Case {
        const char* position;
        double boxLength;
        double start, end;  // girder ends, drawing x
        size_t segments;
        double verticalAt;  // x of the closing end line; 0 for none
    };
    // M = 115, X = 30: the span runs from stake 100 to 130.
    const Case cases[] = {
        {"左边跨", 2996, 10004, 13000, 3, 10004},
        {"中跨", 3000, 10000, 13000, 2, 0},
        {"右边跨", 2996, 10000, 12996, 3, 12996},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        OpenProjectOf(kFlatAt50);
        EraseNamedGroup("CUBox_2_V");
        ElevationProbe<CContinuousUniformBoxDrawer> box;
        box.Position = c.position;
        box.BoxLength = c.boxLength;
        box.BoxHeight = 180;
        box.DrawLayoutElevation(g_ProjectDatabase, 115.0, 30.0, "CUBox_2_V");
        const auto lines = GroupPolylines("CUBox_2_V");
        ASSERT_EQ(lines.size(), c.segments);
        double low = 1e300, high = -1e300;
        int verticals = 0;
        for (const DrawnPolyline& line : lines) {
            ASSERT_EQ(line.points.size(), 2u);
            for (const AcGePoint3d& p : line.points) {
                low = std::min(low, p.x);
                high = std::max(high, p.x);
            }
            if (std::abs(line.points[0].x - line.points[1].x) < 1e-9) {
                ++verticals;
                EXPECT_NEAR(line.points[0].x, c.verticalAt, 1e-6);
                EXPECT_NEAR(std::abs(line.points[0].y - line.points[1].y), 180, 1e-6);
            }
        }
        EXPECT_NEAR(low, c.start, 1e-6);
        EXPECT_NEAR(high, c.end, 1e-6);
        EXPECT_EQ(verticals, c.verticalAt != 0 ? 1 : 0);
        ExpectPoint(box.ElevationBasePoint, 11500, 5000);
    }
}

// Each transition is the clockwise arc that meets the straight middle of the bottom along it. On a
// level profile the two are mirror images and share one radius; on a grade each still meets the
// middle part tangentially, but the girder depths hang plumb, not square to the grade, so the two
// radii differ slightly (here 5040.75 and 5020.79).
TEST_F(LayoutElevationTest, TheTransitionsOfASimplySupportedVariableBoxMeetTheMiddleOfTheBottom) {
    struct Case {
        const char* name;
        const char* profile;
        double midSpanY;
    };
    const Case cases[] = {{"level", kFlatAt50, 5000}, {"rising 1 %", kRising, 4100}, {"falling 1 %", kFalling, 5900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.profile);
        EraseNamedGroup("SSBox_2_V");
        ElevationProbe<CSimpleVariableBoxDrawer> box;
        box.BoxLength = 2996;
        box.BoxEndHeight = 250;
        box.BoxCenterHeight = 150;
        box.EndLineLength = 200;
        box.CenterLineLength = 600;
        box.DrawLayoutElevation(g_ProjectDatabase, 100.0, 30.0, "SSBox_2_V");
        const auto lines = GroupPolylines("SSBox_2_V");
        ASSERT_EQ(lines.size(), 8u);
        // The middle of the bottom is the straight segment 600 cm long.
        double grade = 0;
        std::vector<DrawnPolyline> arcs;
        for (const DrawnPolyline& line : lines) {
            if (line.bulges[0] != 0)
                arcs.push_back(line);
            else if (std::abs(std::abs(line.points[1].x - line.points[0].x) - 600) < 1e-6)
                grade = std::atan2(line.points[1].y - line.points[0].y, line.points[1].x - line.points[0].x);
        }
        ASSERT_EQ(arcs.size(), 2u);
        // A clockwise arc turns by theta: it leaves at chord + theta/2 and arrives at chord - theta/2.
        auto half = [](const DrawnPolyline& a) { return 2 * std::atan(std::fabs(a.bulges[0])); };
        auto chord = [](const DrawnPolyline& a) {
            return std::atan2(a.points[1].y - a.points[0].y, a.points[1].x - a.points[0].x);
        };
        EXPECT_LT(arcs[0].bulges[0], 0);
        EXPECT_LT(arcs[1].bulges[0], 0);
        EXPECT_NEAR(chord(arcs[0]) - half(arcs[0]), grade, 1e-9);  // arrives along the middle
        EXPECT_NEAR(chord(arcs[1]) + half(arcs[1]), grade, 1e-9);  // leaves along it
        const double r0 = ArcRadius(arcs[0].points[0], arcs[0].points[1], arcs[0].bulges[0]);
        const double r1 = ArcRadius(arcs[1].points[0], arcs[1].points[1], arcs[1].bulges[0]);
        if (grade == 0) {
            EXPECT_NEAR(r0, r1, 1e-6 * r0);
        } else {
            EXPECT_NEAR(r0, r1, 0.01 * r0);
        }
        ExpectPoint(box.ElevationBasePoint, 10000, c.midSpanY);
    }
}

TEST_F(LayoutElevationTest, AContinuousVariableBoxDrawsItsTransitionsOnEitherGrade) {
    struct Case {
        const char* name;
        const char* profile;
        const char* position;
        size_t segments;
        size_t arcs;
    };
    const Case cases[] = {
        {"middle span, rising", kRising, "中跨", 6, 2},
        // Here the chord to the haunch points just below -x and the top just above it.
        {"middle span, falling", kFalling, "中跨", 6, 2},
        {"left end span, falling", kFalling, "左边跨", 5, 1},
        {"right end span, rising", kRising, "右边跨", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.profile);
        EraseNamedGroup("CSBox_2_V");
        ElevationProbe<CContinuousVariableBoxDrawer> box;
        box.Position = c.position;
        box.BoxLength = c.position == std::string("中跨") ? 3000 : 2996;
        box.BoxEndHeightL = 250;
        box.BoxEndHeightR = 250;
        box.BoxCenterHeight = 150;
        box.EndLineLengthL = 200;
        box.EndLineLengthR = 200;
        box.CenterLineLength = 600;
        box.DrawLayoutElevation(g_ProjectDatabase, 115.0, 30.0, "CSBox_2_V");
        const auto lines = GroupPolylines("CSBox_2_V");
        EXPECT_EQ(lines.size(), c.segments);
        size_t arcs = 0;
        for (const DrawnPolyline& line : lines) arcs += line.bulges[0] != 0;
        EXPECT_EQ(arcs, c.arcs);
        // Its mid-span deck point is kept like the other kinds'.
        double elevation = 0;
        ASSERT_EQ(DesignElevationAtStake(project(), 115.0, &elevation), 1);
        ExpectPoint(box.ElevationBasePoint, 11500, elevation * 100);
    }
}

TEST_F(LayoutElevationTest, TheCallersLayerIsCurrentAgainAfterwards) {
    OpenProjectOf(kFlatAt50);
    CreateLayer("标注", "Continuous", 3);
    SetCurrentLayer("标注");
    ElevationProbe<CSimpleUniformBoxDrawer> box;
    box.BoxLength = 2996;
    box.BoxHeight = 160;
    box.DrawLayoutElevation(g_ProjectDatabase, 100.0, 30.0, "SUBox_2_V");
    char* current = nullptr;
    ASSERT_EQ(GetCurrentLayer(&current), 1);
    EXPECT_STREQ(current, "标注");
    std::free(current);
    EXPECT_EQ(GroupPolylines("SUBox_2_V").at(0).layer, "桥梁");
}

TEST_F(LayoutElevationTest, AGirderOffTheProfileIsNotDrawnAtAll) {
    // The profile ends at stake 110: the girder's start has an elevation, its end none.
    OpenProjectOf("INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (110, 50.0, 0);\n");
    ElevationProbe<CSimpleUniformBoxDrawer> box;
    box.BoxLength = 2996;
    box.BoxHeight = 160;
    box.ElevationBasePoint = AcGePoint3d(1, 2, 0);
    box.DrawLayoutElevation(g_ProjectDatabase, 100.0, 30.0, "SUBox_2_V");
    EXPECT_TRUE(ModelSpace().empty());
    ExpectPoint(box.ElevationBasePoint, 1, 2);
}

// The demo's three continuous box spans over piers 2 to 5 in the layout elevation, written for the
// independent checks and a look; the pier axes are drawn beside them as the reference a reader
// checks the girders against.
TEST_F(LayoutElevationTest, TheDemosBoxGirdersSitOnTheirPiers) {
    CDaoDatabase* demo = OpenDemoProjectAtOrigin();
    ASSERT_TRUE(demo);
    CreateLayer("点划线", "Continuous", 1);

    for (int span = 3; span <= 5; ++span) {
        CBoxGirderDrawer drawer;
        drawer.SetDrawingKind("桥型图");
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(span);
        AcGePoint3d unused;
        drawer.DrawElevation(demo, 0, &unused);
    }
    EXPECT_TRUE(MessageBoxes().empty());
    const auto left = GroupPolylines("CUBox_3_V"), middle = GroupPolylines("CUBox_4_V"),
               right = GroupPolylines("CUBox_5_V");
    EXPECT_EQ(left.size(), 3u);
    EXPECT_EQ(middle.size(), 2u);
    EXPECT_EQ(right.size(), 3u);

    // The girders meet over piers 3 and 4 and end 4 cm inside the axes of pier 2 and the abutment.
    SetCurrentLayer("点划线");
    for (int pier = 2; pier <= 5; ++pier) {
        SubstructureRow row;
        ASSERT_TRUE(ReadFirstRow(demo, row, PierRowOf(pier)));
        double deck = 0;
        ASSERT_EQ(DesignElevationAtStake(demo, row.PierAbutStake, &deck), 1);
        const double x = row.PierAbutStake * 100 - 1240000, y = deck * 100 - 9000;
        AddLinePolyline(AcGePoint3d(x, y + 100, 0), AcGePoint3d(x, y - 800, 0), "PierAxes", -1);
    }
    for (const DrawnPolyline& line : left) EXPECT_GE(std::min(line.points[0].x, line.points[1].x), 4000 + 4 - 1e-6);
    for (const DrawnPolyline& line : right) EXPECT_LE(std::max(line.points[0].x, line.points[1].x), 13000 - 4 + 1e-6);
    const auto rows = LayoutStateRows(demo);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(drawing().saveAs(DemoOutput() + "/demo-box-girders.dxf"), Acad::eOk);
}

}  // namespace
