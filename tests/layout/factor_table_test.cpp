// The design-factor table: its frame and captions over the layout stretch cut to the ground data,
// the stake texts and elevations of its columns, the grades with their lengths, the vertical-curve
// label, the horizontal-curve elements, the clamping of everything outside the range, and a run
// that cannot read its data keeping the table drawn before.
#include <cmath>
#include <string>

#include "draw/named_groups.h"
#include "layout/factor_table.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double h = LayoutTest::kNoteHeight;
constexpr double r = 3.6 * h;
constexpr double H = 12 * h;

// Supports at 12400 (rib plate), 12430 and 12460 (a U abutment): the stretch runs from 12380 to
// 12490. Ground from 12370 (before the stretch) to 12500; two spans of 30 m from 12400; a straight
// to 12420, a transition of 60 m, then a circular curve; three turn points, the inner one with a
// radius of 3000 m between grades of +/-1.25 %. The ground point and the first span station share
// 12400, the ground point and the first grade point before the stretch share its start.
const char* const kTable =
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 12400.0, '肋板式台身'), "
    "(1, 12430.0, '桥墩'), (2, 12460.0, 'U型桥台台身');\n"
    "INSERT INTO [地形资料表] VALUES (12370.0, 99.6), (12400.0, 98.4), (12445.6, 91.7), (12500.0, 94.5);\n"
    "INSERT INTO [桥孔划分信息表] VALUES (12430.0, 90.0, 12400.0, 1, 2);\n"
    "INSERT INTO [上构布置明细表] VALUES (1, '简支T梁桥', 30.0), (2, '简支T梁桥', 30.0);\n"
    "INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '右偏', 0, 0, 0, 420.0, 0, 0, 0, 0, 0, 0), "
    "(12420.0, '缓和曲线', '右偏', 0, 600.0, 189.73666, 60.0, 0, 0, 0, 0, 0, 0), "
    "(12480.0, '圆曲线', '左偏', 600.0, 600.0, 0, 220.0, 0, 0, 0, 0, 0, 0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (12000.0, 117.95, 0.0), (12440.0, 123.45, 3000.0), (12900.0, 117.7, 0.0);\n";

class FactorTableTest : public LayoutTest {
protected:
    std::vector<Seen> Texts() const { return Group("FactorTable", "text"); }
    // The texts written at x (within a hundredth of a unit).
    std::vector<std::string> TextsAt(double x) const {
        std::vector<std::string> found;
        for (const Seen& s : Texts())
            if (std::fabs(s.points[0].x - x) < 1e-2) found.push_back(s.text);
        return found;
    }
    const Seen* Text(const std::string& text) const {
        static std::vector<Seen> texts;
        texts = Texts();
        for (const Seen& s : texts)
            if (s.text == text) return &s;
        return nullptr;
    }
};

TEST_F(FactorTableTest, FrameAndCaptionsOverTheStretch) {
    OpenLayoutProject(kTable);
    g_DrawingCoordinateSystems.SECSX = -1238000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(777, -500, 0), g_DrawingParameters));
    const double xs = 0, x0 = xs - H, W = 11000 + H, y = -500;
    std::vector<Seen> lines = Group("FactorTable", "polyline");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].closed);
    EXPECT_EQ((std::vector<AcGePoint3d>{{x0, y, 0}, {x0, y + 5 * r, 0}, {x0 + W, y + 5 * r, 0}, {x0 + W, y, 0}}),
              lines[0].points);
    EXPECT_EQ(0.7, lines[0].width) << "the 中粗 width";
    EXPECT_EQ("表格", lines[0].layer);
    struct Caption {
        const char* text;
        double c, k;
    } captions[] = {{"平曲线要素", 2.0 / 3, 0.5}, {"坡度(%)", 0.8333333333333333, 1.75}, {"坡长(m)", 0.5, 1.25},
                    {"地面标高(m)", 2.0 / 3, 2.5}, {"设计标高(m)", 2.0 / 3, 3.5},         {"里程桩号(m)", 2.0 / 3, 4.5}};
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        const Seen* s = Text(c.text);
        ASSERT_NE(nullptr, s);
        EXPECT_NEAR(xs - c.c * H, s->points[0].x, 1e-9);
        EXPECT_NEAR(y + c.k * r, s->points[0].y, 1e-9);
        EXPECT_EQ(kTableHeight, s->height) << "the table style's own";
    }
    EXPECT_EQ(AcGePoint3d(777, -500, 0), StoredBasePoint(project(), "FactorTable"));
}

TEST_F(FactorTableTest, GroundColumnsStakesAndElevations) {
    OpenLayoutProject(kTable);
    g_DrawingCoordinateSystems.SECSX = -1238000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    // The ground row before the stretch stands at its start with the ground elevation there; the
    // kilometre text belongs to it.
    EXPECT_EQ(std::vector<std::string>{"K12"}, TextsAt(-2 * h));
    const Seen* km = Text("K12");
    EXPECT_NEAR(4.5 * r, km->points[0].y, 1e-9);
    EXPECT_DOUBLE_EQ(ge::kHalfPiShort, km->rotation) << "read from bottom to top";
    EXPECT_EQ(0.7, km->widthFactor);
    EXPECT_EQ(h, km->height);
    std::vector<std::string> atStart = TextsAt(-0.6 * h);
    EXPECT_NE(atStart.end(), std::find(atStart.begin(), atStart.end(), "+380"));
    EXPECT_NE(atStart.end(), std::find(atStart.begin(), atStart.end(), "99.20"));
    // A ground point inside keeps its values (two decimals, not trimmed); 12445.6 gives +445.6.
    std::vector<std::string> inside = TextsAt(6560 - 0.6 * h);
    EXPECT_NE(inside.end(), std::find(inside.begin(), inside.end(), "+445.6"));
    EXPECT_NE(inside.end(), std::find(inside.begin(), inside.end(), "91.70"));
    // The span stations: the stake and the design elevation, three decimals.
    std::vector<std::string> station = TextsAt(2000 - 0.6 * h);
    EXPECT_NE(station.end(), std::find(station.begin(), station.end(), "+400"));
    EXPECT_NE(station.end(), std::find(station.begin(), station.end(), "122.950"));
    EXPECT_EQ(station.end(), std::find(station.begin(), station.end(), "+430")) << "the second station is elsewhere";
}

// A stretch across a kilometre: the first ground column past it carries the new kilometre, so that
// "+000" and what follows are not read in the kilometre before.
TEST_F(FactorTableTest, TheFirstColumnPastAKilometreCarriesIt) {
    OpenLayoutProject(
        "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 12960.0, '肋板式台身'), "
        "(1, 12990.0, '桥墩'), (2, 13020.0, 'U型桥台台身');\n"
        "INSERT INTO [地形资料表] VALUES (12940.0, 99.6), (12980.0, 98.4), (13000.0, 97.2), (13010.0, 96.5), "
        "(13040.0, 94.5);\n"
        "INSERT INTO [桥孔划分信息表] VALUES (12990.0, 90.0, 12960.0, 1, 2);\n"
        "INSERT INTO [上构布置明细表] VALUES (1, '简支T梁桥', 30.0), (2, '简支T梁桥', 30.0);\n"
        "INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '右偏', 0, 0, 0, 2000.0, 0, 0, 0, 0, 0, 0);\n"
        "INSERT INTO [竖曲线资料表] VALUES (12000.0, 117.95, 0.0), (14000.0, 117.95, 0.0);\n");
    g_DrawingCoordinateSystems.SECSX = -1294000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    std::vector<std::string> kilometres;
    for (const Seen& s : Texts())
        if (!s.text.empty() && s.text[0] == 'K') kilometres.push_back(s.text);
    EXPECT_EQ((std::vector<std::string>{"K12", "K13"}), kilometres);
    EXPECT_EQ(std::vector<std::string>{"K13"}, TextsAt(6000 - 2 * h));
}

// Where a ground point, a span station and a grade point share a stake, the column's stake text and
// elevations are written once, not printed over each other.
TEST_F(FactorTableTest, AStakeSharedByColumnsIsWrittenOnce) {
    OpenLayoutProject(kTable);
    g_DrawingCoordinateSystems.SECSX = -1238000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    const std::vector<Seen> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            SCOPED_TRACE(texts[i].text + " and " + texts[j].text);
            EXPECT_GT(texts[i].points[0].distanceTo(texts[j].points[0]), 1e-6);
        }
    for (const char* shared : {"+380", "+400"}) {
        SCOPED_TRACE(shared);
        int written = 0;
        for (const Seen& s : texts) written += s.text == shared;
        EXPECT_EQ(1, written);
    }
}

TEST_F(FactorTableTest, GradesLengthsAndTheVerticalCurveLabel) {
    OpenLayoutProject(kTable);
    g_DrawingCoordinateSystems.SECSX = -1238000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    // T = R x (grade difference) / 2 = 3000 x 0.025 / 2, E = T^2 / 2R.
    EXPECT_NE(nullptr, Text("H=123.45m,R=3000m,T=37.5m,E=0.234m"));
    EXPECT_NEAR(6000, Text("H=123.45m,R=3000m,T=37.5m,E=0.234m")->points[0].x, 1e-6);
    // The grade break's tick at the label stops short of the text's band (its middle on its point).
    int ticks = 0;
    for (const Seen& s : Group("FactorTable", "polyline")) {
        if (s.points.size() != 2 || std::fabs(s.points[0].x - 6000) > 1e-6 || std::fabs(s.points[1].x - 6000) > 1e-6)
            continue;
        const double lo = std::min(s.points[0].y, s.points[1].y), hi = std::max(s.points[0].y, s.points[1].y);
        if (hi <= r || lo >= 2 * r) continue;
        ++ticks;
        EXPECT_TRUE(hi < 1.5 * r - 0.5 * h || lo > 1.5 * r + 0.5 * h) << lo << " .. " << hi;
    }
    EXPECT_EQ(2, ticks) << "below and above the label";
    // Two grades of 1.25 %, the sign shown by the lines only; the lengths of the whole grade lines.
    int grades = 0;
    for (const Seen& s : Texts()) grades += s.text == "1.25%";
    EXPECT_EQ(2, grades);
    EXPECT_NE(nullptr, Text("440"));
    EXPECT_NE(nullptr, Text("460"));
    // The first grade line starts at the table's left data edge, the turn point before the range
    // having been moved there.
    const Seen* first = Text("1.25%");
    EXPECT_NEAR(0 + (6000 - 0) / 3.0, first->points[0].x, 1e-6);
    EXPECT_NEAR(1.5 * r, first->points[0].y, 1e-9);
    EXPECT_EQ(0.0, first->rotation);
}

TEST_F(FactorTableTest, AGradeIsWrittenWithoutItsSignAndItsLineShowsTheDirection) {
    struct Case {
        double to;  // the end turn point's elevation, 1000 m on
        const char* text;
        double y1, y2;  // the grade line's ends in rows of r
    } cases[] = {
        {125.0, "2.5%", 1, 2}, {130.0, "3%", 1, 2}, {100.0, "0%", 1.5, 1.5}, {75.0, "2.5%", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OpenLayoutProject(std::string(kTable) + "DELETE FROM [竖曲线资料表];\nINSERT INTO [竖曲线资料表] VALUES "
                                                "(12000.0, 100.0, 0.0), (13000.0, " +
                          std::to_string(c.to) + ", 0.0);");
        EraseNamedGroup("FactorTable");
        ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
        EXPECT_NE(nullptr, Text(c.text));
        EXPECT_NE(nullptr, Text("1000")) << "the length";
        bool found = false;
        for (const Seen& s : Group("FactorTable", "polyline"))
            if (s.width == 0.18 && s.points.size() == 2 && std::fabs(s.points[0].y - c.y1 * r) < 1e-9 &&
                std::fabs(s.points[1].y - c.y2 * r) < 1e-9)
                found = true;
        EXPECT_TRUE(found) << "the grade line in the 细 width";
    }
}

TEST_F(FactorTableTest, CurveElementsKeepTheirWholeValuesWhenCut) {
    OpenLayoutProject(kTable);
    g_DrawingCoordinateSystems.SECSX = -1238000;
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    // The straight from 12000 is cut to 12380 .. 12420 and keeps L=420.
    const Seen* straight = Text("L=420(m)");
    ASSERT_NE(nullptr, straight);
    EXPECT_NEAR(2000, straight->points[0].x, 1e-6);
    EXPECT_NEAR(0.5 * r, straight->points[0].y, 1e-9);
    EXPECT_NE(nullptr, Text("A=189.737(m),R=600(m),L=60(m)")) << "the radius at the transition's curved end";
    EXPECT_NE(nullptr, Text("R=600(m),L=220(m)")) << "the circular curve cut at 12490";
    // The bracket of a left turn opens downward: high, low, low, high.
    bool bracket = false;
    for (const Seen& s : Group("FactorTable", "polyline"))
        if (s.points.size() == 4 && !s.closed && std::fabs(s.points[0].y - 0.8 * r) < 1e-9 &&
            std::fabs(s.points[1].y - 0.2 * r) < 1e-9 && s.points[0].x > 10000)
            bracket = true;
    EXPECT_TRUE(bracket);
}

TEST_F(FactorTableTest, AShortGroundNarrowsTheTable) {
    OpenLayoutProject(std::string(kTable) + "DELETE FROM [地形资料表] WHERE Stake < 12390 OR Stake > 12480;\n"
                                            "INSERT INTO [地形资料表] VALUES (12480.0, 93.0);");
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    const std::vector<AcGePoint3d> frame = Group("FactorTable", "polyline")[0].points;
    EXPECT_NEAR(12400 * 100 - H, frame[0].x, 1e-6) << "from the first ground stake";
    EXPECT_NEAR(12480 * 100, frame[2].x, 1e-6) << "to the last";
}

TEST_F(FactorTableTest, ARunThatCannotReadKeepsTheOldTable) {
    OpenLayoutProject(kTable);
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    const size_t drawn = Group("FactorTable").size();
    struct Case {
        const char* rows;
        const char* line;  // null: nothing said
    } cases[] = {
        {"DROP TABLE [平曲线资料表];", nullptr},
        {"DROP TABLE [一般信息表];", nullptr},
        {"DELETE FROM [上构布置明细表];", "上构布置明细表中没有数据，未绘制设计要素表。"},
        {"DELETE FROM [地形资料表];", "地形资料表中没有数据，未绘制设计要素表。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenLayoutProject(std::string(kTable) + c.rows);
        EXPECT_EQ(0, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
        if (c.line) {
            EXPECT_TRUE(Printed(c.line)) << Transcript();
        }
        EXPECT_EQ(drawn, Group("FactorTable").size());
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(FactorTableTest, AStationOutsideTheProfileIsWrittenMinusOne) {
    OpenLayoutProject(std::string(kTable) + "UPDATE [上构布置明细表] SET SpanLength = 500.0 WHERE SpanNumber = 2;");
    ASSERT_EQ(1, DrawFactorTable(project(), AcGePoint3d(0, 0, 0), g_DrawingParameters));
    EXPECT_NE(nullptr, Text("-1.000")) << "12930 lies beyond the last turn point";
    EXPECT_NE(nullptr, Text("+930")) << "drawn where it falls, outside the range";
}

}  // namespace
