// The plan design line: the frame it fixes from the elevation's origin, the picked height and the
// rotation given, the stretch the alignment must cover, the samples it draws, and what a cancel
// leaves alone.
#include "layout/plan_design_line.h"

#include <cmath>
#include <string>
#include <vector>

#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "platform/text/encoding.h"
#include "tests/layout/layout_fixture.h"

namespace {

constexpr double kAzimuth = 0.3;  // of the test route, radians from north (survey X) towards east

// A straight from stake 1000 for 1000 m at the azimuth, from northing 3000, easting 5000.
std::string Straight(double start = 1000.0, double length = 1000.0) {
    char row[512];
    std::snprintf(row, sizeof row,
                  "INSERT INTO [平曲线资料表] VALUES (%.6f, '直线', '右偏', 0, 0, 0, %.6f, %.15f, %.15f, 3000, 5000, "
                  "%.10f, %.10f);\n",
                  start, length, kAzimuth, kAzimuth, 3000 + length * std::cos(kAzimuth),
                  5000 + length * std::sin(kAzimuth));
    return row;
}

std::string Supports(double first, double last, const char* firstBody = "肋板式台身",
                     const char* lastBody = "肋板式台身") {
    char rows[512];
    std::snprintf(rows, sizeof rows,
                  "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType, PierAbutAngle) VALUES "
                  "(0, %.6f, '%s', 90), (1, %.6f, '%s', 90);\n",
                  first, firstBody, last, lastBody);
    return rows;
}

class PlanDesignLineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        g_DrawingCoordinateSystems.SECSX = -100000;  // the elevation: stake 1080 at x = 8000
    }
    std::vector<AcGePoint3d> LinePoints() {
        std::vector<layouttest::Seen> splines = Group("CenterLine_H", "spline");
        return splines.size() == 1 ? splines[0].points : std::vector<AcGePoint3d>{};
    }
    static DrawingLayoutRow LayoutRow(CDaoDatabase* db) {
        DrawingLayoutRow row;
        ReadFirstRow(db, row, DrawingLayoutRowNamed("桥型布置图"));
        return row;
    }
};

TEST_F(PlanDesignLineTest, TheLineLeavesTheElevationsStartAtTheAngleGiven) {
    struct Case {
        const char* name;
        const char* rotation;  // the answer
        double dx, dy;         // of one metre along the line, drawing units
    };
    const Case cases[] = {{"Enter: towards +x", "", 100, 0},
                          {"90: straight up", "90", 0, 100},
                          {"-30", "-30", 100 * std::cos(-30 * 0.017453292519944444), 100 * std::sin(-30 * 0.017453292519944444)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLayoutProject(Straight() + Supports(1100, 1300));
        // The picked x is not used: the plan's x follows the elevation.
        Answers(std::string("500,-7000\n") + c.rotation + "\n");
        ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
        std::vector<AcGePoint3d> pts = LinePoints();
        ASSERT_EQ(241u, pts.size());  // 1080 … 1320
        for (std::size_t k = 0; k < pts.size(); ++k) {
            EXPECT_NEAR(8000 + c.dx * k, pts[k].x, 1e-6) << k;
            EXPECT_NEAR(-7000 + c.dy * k, pts[k].y, 1e-6) << k;
        }
        const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
        EXPECT_NEAR(kAzimuth + std::atof(c.rotation) * 0.017453292519944444, cs.GCSA, 1e-12);
        // Stored everywhere: the project's layout row, the drawing's record, the base point.
        const DrawingLayoutRow row = LayoutRow(project());
        EXPECT_DOUBLE_EQ(cs.GCSX, row.GCSX);
        EXPECT_DOUBLE_EQ(cs.GCSY, row.GCSY);
        EXPECT_DOUBLE_EQ(cs.GCSA, row.GCSA);
        DrawingCoordinateSystems record;
        LoadPlanOrigin(&record);
        EXPECT_DOUBLE_EQ(cs.GCSX, record.GCSX);
        EXPECT_DOUBLE_EQ(cs.GCSA, record.GCSA);
        EXPECT_TRUE(StoredBasePoint(project(), "CenterLine_H").isEqualTo(AcGePoint3d(8000, -7000, 0)));
        EXPECT_EQ("点划线", Group("CenterLine_H")[0].layer);
    }
}

TEST_F(PlanDesignLineTest, TheOfferedStartIsTheStoredOneWhenItIsSensible) {
    struct Case {
        const char* name;
        const char* stored;  // SQL of the state row, or ""
        const char* offer;
    };
    const Case cases[] = {
        {"none stored", "", "<0.000000,-6000.000000>"},
        {"stored (300, 200)", "INSERT INTO [桥型布置图绘图状态表] VALUES ('CenterLine_H', 300, 200);\n",
         "<300.000000,200.000000>"},
        {"stored with x + y = 0", "INSERT INTO [桥型布置图绘图状态表] VALUES ('CenterLine_H', 400, -400);\n",
         "<0.000000,-6000.000000>"},
        {"stored left of and below the origin", "INSERT INTO [桥型布置图绘图状态表] VALUES ('CenterLine_H', -5, -5);\n",
         "<0.000000,-6000.000000>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLayoutProject(Straight() + Supports(1100, 1300) + c.stored);
        Answers("\n\n");
        ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
        EXPECT_TRUE(Printed(std::string("平面中心线起点") + c.offer));
    }
    // Enter keeps the offer: the line starts at its height.
    EXPECT_NEAR(-6000, LinePoints().front().y, 1e-6);
}

TEST_F(PlanDesignLineTest, TheAlignmentMustCoverTheStretch) {
    struct Case {
        const char* name;
        double routeStart, routeLength;
        const char* firstBody;
        bool drawn;
    };
    // Abutments at 1100 and 1300: the stretch 1080 … 1320, from 1070 at a U abutment.
    const Case cases[] = {
        {"from exactly the stretch's start", 1080, 1000, "肋板式台身", true},
        {"1 cm short at the start", 1080.01, 1000, "肋板式台身", false},
        {"to exactly its end", 1000, 320, "肋板式台身", true},
        {"1 cm short at the end", 1000, 319.99, "肋板式台身", false},
        {"a U abutment first needs 30 m", 1075, 1000, "U型桥台台身", false},
        {"a U abutment first, covered", 1070, 1000, "U型桥台台身", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("CenterLine_H");
        const std::size_t boxes = MessageBoxes().size();
        OpenLayoutProject(Straight(c.routeStart, c.routeLength) + Supports(1100, 1300, c.firstBody));
        Answers("\n\n");
        EXPECT_EQ(c.drawn ? 1 : 0, DrawPlanDesignLine(g_ProjectDatabase));
        EXPECT_EQ(c.drawn, !LinePoints().empty());
        if (!c.drawn) {
            ASSERT_EQ(boxes + 1, MessageBoxes().size());
            EXPECT_EQ(MessageBoxes().back().rfind("平曲线起点或终点数据不足。请检查平曲线起终点桩号。\n平曲线起终点必须在桥梁"
                                                  "起终点范围以外各30米以上！平面中心线：[平曲线资料表]的StartPointStake（起点桩号）为",
                                                  0),
                      0u)
                << text::toUtf8(MessageBoxes().back());
        }
    }
}

// Elements that leave the stretch's start between them cannot place the line: refused in the one
// form naming the rows' start stakes and lengths (once only said at the command line, and the layout's
// arrangement then refused with "绘图尚未完成" alone).
TEST_F(PlanDesignLineTest, ElementsThatLeaveTheStartBetweenThemAreRefusedNamingThem) {
    OpenLayoutProject(Straight(0, 500) + Straight(1200, 800) + Supports(1100, 1300));
    Answers("\n\n");
    const std::size_t boxes = MessageBoxes().size();
    EXPECT_EQ(0, DrawPlanDesignLine(g_ProjectDatabase));
    ASSERT_EQ(boxes + 1, MessageBoxes().size());
    EXPECT_EQ(MessageBoxes().back().rfind("数据错误：平面中心线：[平曲线资料表]的StartPointStake（起点桩号）为0（CurveLength 500）、"
                                          "1200（CurveLength 800），平面中心线起点桩号",
                                          0),
              0u)
        << text::toUtf8(MessageBoxes().back());
    EXPECT_TRUE(LinePoints().empty());
}

TEST_F(PlanDesignLineTest, ACancelledRotationKeepsTheOldFrameEverywhere) {
    OpenLayoutProject(Straight() + Supports(1100, 1300));
    Answers("\n\n");
    ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
    const DrawingCoordinateSystems before = g_DrawingCoordinateSystems;
    const std::vector<AcGePoint3d> line = LinePoints();

    Answers("0,-9000\n@cancel\n");
    EXPECT_EQ(0, DrawPlanDesignLine(g_ProjectDatabase));
    EXPECT_EQ(before.GCSX, g_DrawingCoordinateSystems.GCSX);
    EXPECT_EQ(before.GCSY, g_DrawingCoordinateSystems.GCSY);
    EXPECT_EQ(before.GCSA, g_DrawingCoordinateSystems.GCSA);
    const DrawingLayoutRow row = LayoutRow(project());
    EXPECT_EQ(before.GCSX, row.GCSX);
    EXPECT_EQ(before.GCSA, row.GCSA);
    DrawingCoordinateSystems record;
    LoadPlanOrigin(&record);
    EXPECT_EQ(before.GCSY, record.GCSY);
    EXPECT_EQ(line.size(), LinePoints().size());
    EXPECT_NEAR(-6000, LinePoints().front().y, 1e-9);
    EXPECT_TRUE(StoredBasePoint(project(), "CenterLine_H").isEqualTo(AcGePoint3d(8000, -6000, 0)));
}

TEST_F(PlanDesignLineTest, ATransitionIsAsLongAsItsAValueMakesIt) {
    // A straight to 1100, a transition whose row says 50 m but whose A (sqrt(60 x 600)) makes it 60,
    // then a straight the table starts at 1150, northing 200, easting 0, due north. The drawing
    // starts that straight at 1160: stake 1200 lies 40 m along it, not 50.
    OpenLayoutProject(
        "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '右偏', 0, 0, 0, 100, 0, 0, 0, 0, 100, 0);\n"
        "INSERT INTO [平曲线资料表] VALUES (1100, '缓和曲线', '右偏', 0, 600, 189.73665961010275, 50, 0, 0.05, 100, 0, "
        "150, 1);\n"
        "INSERT INTO [平曲线资料表] VALUES (1150, '直线', '右偏', 0, 0, 0, 200, 0, 0, 200, 0, 400, 0);\n" +
        Supports(1120, 1300));
    // The range check takes the table's lengths: it ends at 1350, the stretch at 1320.
    Answers("\n\n");
    ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
    std::vector<AcGePoint3d> pts = LinePoints();
    ASSERT_EQ(221u, pts.size());  // 1100 … 1320
    // The frame puts survey (N, E) at GCS + (N, -E) x 100 here: azimuth 0 at the start, no rotation.
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const AcGePoint3d at1200 = pts[100];
    EXPECT_NEAR((cs.GCSX + 0 * 0 + 240) * 100, at1200.x, 1e-6);
    EXPECT_NEAR(cs.GCSY * 100, at1200.y, 1e-6);
}

TEST_F(PlanDesignLineTest, AStretchOfAFractionOfAMetreEndsShortOfItsEnd) {
    OpenLayoutProject(Straight() + Supports(1100.5, 1300));
    Answers("\n\n");
    ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
    std::vector<AcGePoint3d> pts = LinePoints();
    ASSERT_EQ(240u, pts.size());  // 1080.5 … 1319.5
    EXPECT_NEAR(8050 + 23900, pts.back().x, 1e-6);
}

TEST_F(PlanDesignLineTest, BothProjectsReceiveTheFrameAndTheBasePoint) {
    OpenLayoutProject(Straight() + Supports(1100, 1300));
    CDaoDatabase* other = OpenOtherHalfOf(layouttest::kBaseRows);
    Answers("0,-8000\n45\n");
    ASSERT_EQ(1, DrawPlanDesignLine(g_ProjectDatabase));
    for (CDaoDatabase* db : {project(), other}) {
        const DrawingLayoutRow row = LayoutRow(db);
        EXPECT_DOUBLE_EQ(g_DrawingCoordinateSystems.GCSX, row.GCSX);
        EXPECT_DOUBLE_EQ(g_DrawingCoordinateSystems.GCSY, row.GCSY);
        EXPECT_DOUBLE_EQ(g_DrawingCoordinateSystems.GCSA, row.GCSA);
        EXPECT_TRUE(StoredBasePoint(db, "CenterLine_H").isEqualTo(AcGePoint3d(8000, -8000, 0)));
    }
}

TEST_F(PlanDesignLineTest, MissingTablesDrawNothingAndSaySo) {
    for (const char* drop : {"DROP TABLE [平曲线资料表];", "DROP TABLE [下构布置信息表];"}) {
        SCOPED_TRACE(drop);
        OpenLayoutProject(Straight() + Supports(1100, 1300) + drop);
        EXPECT_EQ(0, DrawPlanDesignLine(g_ProjectDatabase));
        EXPECT_TRUE(LinePoints().empty());
        EXPECT_TRUE(Printed("表"));
    }
    OpenLayoutProject(Supports(1100, 1300));
    EXPECT_EQ(0, DrawPlanDesignLine(g_ProjectDatabase));
    EXPECT_TRUE(Printed("平曲线资料表中没有数据。"));
}

}  // namespace
