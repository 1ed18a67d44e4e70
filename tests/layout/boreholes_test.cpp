// The boreholes: the column from the ground down to the last stratum, a line and an elevation mark
// at each stratum, the leader with number and stake, the strata a borehole takes, and the
// boreholes passed over.
#include <string>

#include <algorithm>
#include <cmath>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/boreholes.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double w = LayoutTest::kSymbol;

// Ground falling 1 m every 10 m from 110 m at 11900; boreholes at K12+045.5 and exactly K12+000.
const char* const kSite =
    "INSERT INTO [地形资料表] VALUES (11900.0, 110.0), (12100.0, 90.0);\n"
    "INSERT INTO [钻孔资料表] VALUES ('ZK1', 12045.5, 2), ('ZK2', 12000.0, 3), ('ZK3', 12050.0, 0);\n"
    "INSERT INTO [钻孔描述表] VALUES ('ZK2', '中砂', 90.0), ('ZK1', '粉质黏土', 93.25), ('ZK2', '卵石土', 80.0), "
    "('ZK1', '强风化砂岩', 85.5), ('ZK1', '多余的层', 70.0), ('ZK2', '粘土', 85.0);\n";

class BoreholesTest : public LayoutTest {};

TEST_F(BoreholesTest, ColumnsStrataMarksAndLeaders) {
    OpenLayoutProject(kSite);
    g_DrawingCoordinateSystems.SECSX = -1200000;
    ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
    std::vector<Seen> zk1 = Group("Drill_ZK1_V");
    std::vector<Seen> lines = Group("Drill_ZK1_V", "polyline");
    ASSERT_GE(lines.size(), 3u);
    // The column, open at the ground: the left edge's ground 0.1 m before the stake, the right
    // edge's a metre after it (the ground falls 0.1 m a metre).
    const double x = 4550;
    EXPECT_EQ("地质", lines[0].layer);
    EXPECT_FALSE(lines[0].closed);
    ASSERT_EQ(4u, lines[0].points.size());
    EXPECT_NEAR(x - w, lines[0].points[0].x, 1e-6);
    EXPECT_NEAR((95.45 + 0.01) * 100, lines[0].points[0].y, 1e-6);
    EXPECT_NEAR(8550, lines[0].points[1].y, 1e-6) << "down to the last stratum of the two taken";
    EXPECT_NEAR(x + w, lines[0].points[3].x, 1e-6);
    EXPECT_NEAR((95.45 - 0.1) * 100, lines[0].points[3].y, 1e-6);
    EXPECT_NEAR(9325, lines[1].points[0].y, 1e-6);
    EXPECT_NEAR(8550, lines[2].points[0].y, 1e-6);
    std::vector<std::string> texts = GroupTexts("Drill_ZK1_V");
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "ZK1"));
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "K12+045.5"));
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "93.250 粉质黏土"));
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "85.500 强风化砂岩"));
    EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "70.000 多余的层")) << "only StratumNum strata";
    EXPECT_EQ(AcGePoint3d(x, 9545, 0), StoredBasePoint(project(), "Drill_ZK1_V"));
    EXPECT_EQ(AcGePoint3d(x, 9545, 0), StoredBasePoint(project(), "Stratum_ZK1_V"));
    EXPECT_TRUE(IsNamedGroupEmpty("Stratum_ZK1_V")) << "the strata group holds nothing";
    EXPECT_EQ(AcGePoint3d(0, 0, 0), StoredBasePoint(project(), "Drill_V"));
}

TEST_F(BoreholesTest, StrataOutOfOrderAndAnExactKilometre) {
    OpenLayoutProject(kSite);
    ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
    std::vector<std::string> texts = GroupTexts("Drill_ZK2_V");
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "K12+000"));
    std::vector<Seen> lines = Group("Drill_ZK2_V", "polyline");
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(1200000, lines[0].points[0].x + w, 1e-6);
    EXPECT_NEAR(8500, lines[0].points[1].y, 1e-6) << "the column ends at the last stratum listed (85)";
    // The leader starts at the lowest (80): its first vertex is a line from there 3 th down.
    bool leaderFromLowest = false;
    for (const Seen& s : Group("Drill_ZK2_V", "polyline"))
        if (s.points.size() == 3 && s.layer == "注释" && std::abs(s.points[0].y - 8000) < 1e-6 &&
            std::abs(s.points[1].y - (8000 - 3 * kNoteHeight)) < 1e-6)
            leaderFromLowest = true;
    EXPECT_TRUE(leaderFromLowest);
}

// With the note height th 3 and the symbol size 10, a label's mark reaches from 3 to 23 + 1.5 a byte
// off the borehole's axis; a support's body stands 3 either side of its axis, and its elevations
// are written up to 15 right of it. ZK1 (x 1204550) has "93.250 粉质黏土" (15 bytes, reach 45.5)
// and "85.500 强风化砂岩" (17 bytes, 48.5); their elevations alone reach 32.
TEST_F(BoreholesTest, StrataLabelsKeepClearOfTheSupports) {
    const double x = 1204550;
    struct Case {
        const char* what;
        std::vector<double> supports;  // axes, drawing units off the borehole's
        bool left, whole;
        double listAt;  // the list's centre off the borehole's axis (no list when the labels are whole)
    };
    // The note's shoulder spans 0.7 th a byte of "K12+045.5" left of the axis: its middle is 9.45 left.
    const Case cases[] = {
        {"no support within reach: right, whole", {100, -100}, false, true, 0},
        {"a pier 40 right: left, whole", {40, -100}, true, true, 0},
        {"supports both sides: the elevation right, the labels listed under the note", {40, -50}, false, false, -9.45},
        // The list (25.5 wide) would cross the support 20 left: it goes to the nearest room, the symbol
        // size before the pier 40 right (beside the support 20 left, it would stand 27.2 off the note).
        {"the list clear of a support under the note", {40, -20}, false, false, 14.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string supports = "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES ";
        for (std::size_t i = 0; i < c.supports.size(); ++i)
            supports += (i ? ", (" : "(") + std::to_string(i) + ", " + std::to_string(12045.5 + c.supports[i] / 100) + ")";
        OpenLayoutProject(std::string(kSite) + supports + ";\n");
        ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
        std::vector<std::string> texts = GroupTexts("Drill_ZK1_V");
        std::vector<Seen> seen = Group("Drill_ZK1_V", "text");
        for (const char* label : {"93.250 粉质黏土", "85.500 强风化砂岩"}) {
            SCOPED_TRACE(label);
            const std::string elevation = std::string(label).substr(0, 6);
            const Seen* mark = nullptr;
            const Seen* listed = nullptr;
            for (const Seen& t : seen) {
                if (t.text == (c.whole ? std::string(label) : elevation)) mark = &t;
                if (!c.whole && t.text == label) listed = &t;
            }
            ASSERT_NE(nullptr, mark);
            EXPECT_EQ(c.left, mark->points[0].x < x) << "the mark's text at " << mark->points[0].x - x;
            if (c.whole) continue;
            ASSERT_NE(nullptr, listed) << "the whole label listed";
            EXPECT_NEAR(x + c.listAt, listed->points[0].x, 1e-6);
            EXPECT_LT(listed->points[0].y, 8550 - 3 * kNoteHeight - kNoteHeight) << "under the note's stake";
        }
    }
}

// Two boreholes 0.2 m apart between supports on both sides: each lists its labels, the second's
// list keeps clear of the first's, and a list that does not stand under its own note is headed by
// its borehole's number. The second list stood over the first, no name telling whose it was.
TEST_F(BoreholesTest, AStrataListStandsClearOfTheOthersAndSaysWhoseItIsAwayFromItsNote) {
    OpenLayoutProject(std::string(kSite) +
                      "INSERT INTO [钻孔资料表] VALUES ('ZK4', 12045.55, 2);\n"
                      "INSERT INTO [钻孔描述表] VALUES ('ZK4', '粉质黏土', 93.0), ('ZK4', '强风化砂岩', 85.0);\n"
                      "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 12045.9), (1, 12045.0);\n");
    ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
    struct List {
        double from = 1e300, to = -1e300, top = -1e300;
        std::string first;
    };
    // The list: the texts under the note's stake.
    auto listOf = [&](const char* group, const char* stratum) {
        List list;
        const std::vector<Seen> texts = Group(group, "text");
        double stakeY = 1e300;
        for (const Seen& t : texts)
            if (t.text.rfind("K12+", 0) == 0) stakeY = t.points[0].y;
        for (const Seen& t : texts) {
            if (t.points[0].y >= stakeY - 1) continue;
            const double half = 0.25 * static_cast<double>(t.text.size()) * kNoteHeight;
            list.from = std::min(list.from, t.points[0].x - half);
            list.to = std::max(list.to, t.points[0].x + half);
            if (t.points[0].y > list.top) {
                list.top = t.points[0].y;
                list.first = t.text;
            }
        }
        EXPECT_GT(list.to, list.from) << group << " lists " << stratum;
        return list;
    };
    const List first = listOf("Drill_ZK1_V", "93.250 粉质黏土"), second = listOf("Drill_ZK4_V", "93.000 粉质黏土");
    EXPECT_TRUE(second.from >= first.to || second.to <= first.from)
        << "the lists overlap: " << first.from << ".." << first.to << " and " << second.from << ".." << second.to;
    const double note4 = 1204555 - 0.35 * 9 * kNoteHeight;  // the middle of ZK4's note shoulder
    if (std::abs((second.from + second.to) / 2 - note4) > (second.to - second.from) / 2) {
        EXPECT_EQ(second.first, "ZK4");
    }
}

TEST_F(BoreholesTest, StrataLabelsKeepClearOfWhatTheDrawnSupportsWrite) {
    // A support drawn before the boreholes writes an elevation whose level line runs 2 over the
    // stratum 93.25, across where its label would stand; the supports' axes are out of reach.
    const double x = 1204550, y = 9325;
    struct Case {
        const char* what;
        double lineFrom, lineTo;  // the drawn level line, off the borehole's axis
        bool left, whole;
        double textAfter;  // the mark's text stands right of this, off the axis
    };
    const Case cases[] = {
        {"a level line on the right: the label left, whole", 5, 60, true, true, 0},
        {"level lines on both sides: the elevation right, out past the line", -60, 60, false, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayoutProject(std::string(kSite) +
                          "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 12046.5), (1, 12044.5);\n");
        {
            ScopedCurrentLayer layer("标注");
            AddLinePolyline(AcGePoint3d(x + c.lineFrom, y + 2, 0), AcGePoint3d(x + c.lineTo, y + 2, 0), "PA_1_V", 0);
        }
        ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
        const std::vector<Seen> seen = Group("Drill_ZK1_V", "text");
        const auto mark = std::find_if(seen.begin(), seen.end(), [&](const Seen& t) {
            return t.text == (c.whole ? "93.250 粉质黏土" : "93.250") && std::abs(t.points[0].y - y) < 10;
        });
        ASSERT_NE(seen.end(), mark);
        EXPECT_EQ(c.left, mark->points[0].x < x);
        if (!c.left) {
            EXPECT_GT(mark->points[0].x - x, c.textAfter);
        }
        // Moved out, the mark's level line reaches back to the column.
        bool reachesBack = c.whole;
        for (const Seen& l : Group("Drill_ZK1_V", "polyline"))
            if (l.points.size() == 2 && std::abs(l.points[0].y - y) < 1e-6 && std::abs(l.points[0].x - (x + 3)) < 1e-6)
                reachesBack = true;
        EXPECT_TRUE(reachesBack);
        EraseNamedGroup("PA_1_V");
    }
}

TEST_F(BoreholesTest, BoreholesPassedOver) {
    // A borehole of no strata keeps its old drawing; one off the ground line is told and passed over.
    OpenLayoutProject(std::string(kSite) + "INSERT INTO [钻孔资料表] VALUES ('ZK9', 13000.0, 1);\n"
                                           "INSERT INTO [钻孔描述表] VALUES ('ZK9', '中砂', 80.0);\n"
                                           "INSERT INTO [钻孔资料表] VALUES ('ZK8', 12010.0, 2);\n");
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "Drill_ZK3_V", 0);
    ASSERT_EQ(1, DrawBoreholes(project(), g_DrawingParameters));
    EXPECT_EQ(1u, Group("Drill_ZK3_V").size()) << "StratumNum 0: not drawn, the old group stays";
    EXPECT_TRUE(IsNamedGroupEmpty("Drill_ZK9_V"));
    EXPECT_TRUE(Printed("钻孔ZK9处没有地面高程，未绘制。")) << Transcript();
    EXPECT_TRUE(Printed("钻孔ZK8没有地层描述，未绘制。"));
    EXPECT_FALSE(IsNamedGroupEmpty("Drill_ZK2_V")) << "the others are drawn";
}

TEST_F(BoreholesTest, MissingTablesAreToldOnTheCommandLine) {
    for (const char* drop : {"DROP TABLE [钻孔资料表];", "DROP TABLE [钻孔描述表];", "DROP TABLE [一般信息表];"}) {
        SCOPED_TRACE(drop);
        OpenLayoutProject(std::string(kSite) + drop);
        EXPECT_EQ(0, DrawBoreholes(project(), g_DrawingParameters));
        EXPECT_TRUE(IsNamedGroupEmpty("Drill_ZK1_V"));
    }
    EXPECT_TRUE(MessageBoxes().empty()) << "told on the command line only";
    EXPECT_TRUE(Printed("数据库中没有钻孔描述表"));
    OpenLayoutProject("");
    EXPECT_EQ(1, DrawBoreholes(project(), g_DrawingParameters)) << "no boreholes: nothing drawn, Drill_V stored";
    EXPECT_EQ(AcGePoint3d(0, 0, 0), StoredBasePoint(project(), "Drill_V"));
    EXPECT_TRUE(Printed("钻孔资料表中没有钻孔。"));
}

}  // namespace
