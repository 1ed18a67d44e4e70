// The stake and coordinate query commands on a straight route: what they print, the labels they
// draw, the result files they write, and what they do with a point or stake off the route.
//
// The route runs along the plan's +x from stake 1000 at the origin, so a plan point (x, y) in
// centimetres lies at stake 1000 + x/100, |y|/100 m from the centre line, left of it for y > 0.
// The profile rises 1 % from 100.0 m at stake 900: 101.5 m at stake 1050.
#include "commands/route/query_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "draw/layers.h"
#include "platform/db/polyline.h"
#include "platform/text/encoding.h"
#include "route/crossfall.h"
#include "route/stake_text.h"
#include "project/drawing_coordinate_systems.h"
#include "tests/common/app_test.h"
#include "tests/common/route_drawing_test.h"

namespace {

// The alignment is one 200 m straight, so only stakes 1000 to 1200 are on the route, although the
// profile runs from 900 to 1300. The crossfall comes as a complete SQL tuple: start stake, end
// stake, left and right percent.
std::string ProjectRows(const char* crossfallRow) {
    return std::string("INSERT INTO [一般信息表] VALUES ('桥', '路', '院', 'K', '整体式', '全桥', '按竖曲线计算', "
                       "'按长度分配', '', '', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.5);\n"
                       "INSERT INTO [平曲线资料表] VALUES (1000.0, '直线', '左偏', 0, 0, 0, 200.0, 0, 0, 0, 0, "
                       "200.0, 0);\n"
                       "INSERT INTO [竖曲线资料表] VALUES (900.0, 100.0, 0), (1300.0, 104.0, 0);\n") +
           "INSERT INTO [桥面横坡资料表] VALUES " + crossfallRow + ";\n";
}

// With left low and right high counted positive, +2 on the left and -2 on the right both fall away
// from the middle.
const char* const kCrown = "(1000.0, 1200.0, 2.0, -2.0)";

// The plan polylines of the given vertex count, each as its vertices.
std::vector<std::vector<AcGePoint3d>> Polylines(const std::vector<AcDbObjectId>& ids, unsigned vertices) {
    std::vector<std::vector<AcGePoint3d>> found;
    for (AcDbObjectId id : ids) {
        AcDbPolyline* pl = nullptr;
        // Entities of other classes, such as the label texts, are skipped, so the whole model
        // space can be passed in.
        if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk || !pl) continue;
        // The vertex count is what tells the shapes apart: callers ask for 3 to get a label's
        // leader and for 2 to get a perpendicular.
        if (pl->numVerts() == vertices) {
            std::vector<AcGePoint3d> pts(vertices);
            for (unsigned i = 0; i < vertices; ++i) pl->getPointAt(i, pts[i]);
            found.push_back(pts);
        }
        pl->close();
    }
    return found;
}

std::string CurrentLayer() {
    char* name = nullptr;
    GetCurrentLayer(&name);
    std::string s = name ? name : "";
    // GetCurrentLayer hands over an allocated string that the caller must release. It is copied
    // first, and a null becomes an empty name.
    free(name);
    return s;
}

class QueryCommands : public RouteDrawingTest {};

// ---- the stake text ----

struct StakeTextCase {
    const char* name;
    double stake;
    const char* text;
};

class StakeTexts : public ::testing::TestWithParam<StakeTextCase> {};

// A stake within 0.0001 m below a full kilometre is carried to it: 12999.99995 lacks 0.00005 and
// becomes K13+0.000. 12999.9998 lacks 0.0002, keeps its 12 km, and its 999.9998 m then round to
// 1000.000 in print.
TEST_P(StakeTexts, CarryOnlyWithinATenThousandth) {
    EXPECT_EQ(std::string(FormatStakeText("K", GetParam().stake)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StakeTexts,
    ::testing::Values(StakeTextCase{"Plain", 12345.678, "K12+345.678"}, StakeTextCase{"FullKilometre", 13000.0, "K13+0.000"},
                      StakeTextCase{"JustBelowCarries", 12999.99995, "K13+0.000"},
                      StakeTextCase{"FartherBelowKeepsItsKilometre", 12999.9998, "K12+1000.000"},
                      StakeTextCase{"Zero", 0.0, "K0+0.000"},
                      // The kilometres overflowed an int here.
                      StakeTextCase{"FarAlongTheRoute", 2.5e12, "K2500000000+0.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- StakeElev ----

struct StakeElevCase {
    const char* name;
    const char* crossfallRow;
    const char* point;
    // The crossfall as the user sees it, positive when the left is low, whichever side the point
    // is on.
    const char* printedCrossfall;
    // The same crossfall as a fraction, but positive when the deck falls away from the design
    // line. On the right the two signs are therefore opposite.
    double lastCrossfall;
    const char* elevation;
};

class StakeElevSides : public QueryCommands, public ::testing::WithParamInterface<StakeElevCase> {};

// The points lie 10 m from the centre line and the design line is 0.5 m off it, hence 9.500. The
// elevation is 101.5 - 9.5 * lastCrossfall: a one-way -3 % gives 101.5 + 0.285 = 101.785 on the
// left and 101.5 - 0.285 = 101.215 on the right.
TEST_P(StakeElevSides, DistanceCrossfallAndElevationOfTheSide) {
    const StakeElevCase& c = GetParam();
    OpenProjectOf(ProjectRows(c.crossfallRow));
    // No result file, one point, then Enter to end the loop. Without a file the labels are drawn
    // without a question about them.
    Answers(std::string("N\n") + c.point + "\n\n");
    StakeElev();
    EXPECT_TRUE(Printed("目标点至设计线垂直距离(m):9.500")) << Transcript();
    EXPECT_TRUE(Printed("目标点中心桩号:K1+50.000"));
    EXPECT_TRUE(Printed(std::string("目标点桥面横坡(左低右高为正):") + c.printedCrossfall));
    EXPECT_TRUE(Printed(std::string("目标点设计高程(m):") + c.elevation));
    EXPECT_DOUBLE_EQ(g_LastCrossfall, c.lastCrossfall);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"K1+50.000", c.elevation}));
}

// Design elevation 101.5 at the stake; 9.5 m from the design line.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeElevSides,
    ::testing::Values(StakeElevCase{"LeftOfACrown", kCrown, "5000,1000", "2.000%", 0.02, "101.310"},
                      StakeElevCase{"RightOfACrown", kCrown, "5000,-1000", "-2.000%", 0.02, "101.310"},
                      StakeElevCase{"LeftOfAOneWaySection", "(1000.0, 1200.0, -3.0, -3.0)", "5000,1000", "-3.000%",
                                    -0.03, "101.785"},
                      StakeElevCase{"RightOfAOneWaySection", "(1000.0, 1200.0, -3.0, -3.0)", "5000,-1000", "-3.000%",
                                    0.03, "101.215"},
                      // No section holds the stake: the crossfall found last (2 % at start) stands.
                      StakeElevCase{"NoSection", "(1100.0, 1200.0, 5.0, -5.0)", "5000,-1000", "-2.000%", 0.02,
                                    "101.310"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryCommands, StakeElevWritesItsResultFileAndCanLeaveTheDrawingAlone) {
    OpenProjectOf(ProjectRows(kCrown));
    const std::string path = TempPath("stakes.txt");
    // The answers in the order they are asked: a file is wanted, its path, no labels, two points,
    // and Enter to finish.
    Answers("Y\n@file " + path + "\nN\n5000,1000\n5000,-1000\n\n");
    StakeElev();
    // UTF-8, the distances signed: the point left of the line negative, the one right positive; the
    // crossfall as the command line gives it, left low and right high positive: the crown falls to
    // the right on the right.
    EXPECT_EQ(FileBytes(path), text::toUtf8("目标点桩号(m)\t至中线距离(m)\t桥面横坡(%)\t桥面高程(m)\r\n"
                                            "     1050.000\t       -9.500\t     2.000%\t    101.310\r\n"
                                            "     1050.000\t        9.500\t    -2.000%\t    101.310\r\n"));
    EXPECT_TRUE(ModelSpace().empty());
}

// x = -5000 would be stake 950, before the route's start at 1000, so no perpendicular reaches the
// line. The bad point must leave neither a label nor a line in the file, and the next one must
// still be answered.
TEST_F(QueryCommands, StakeElevTellsAPointWithoutAFootAndGoesOn) {
    OpenProjectOf(ProjectRows(kCrown));
    const std::string path = TempPath("stakes.txt");
    // The empty line after the file takes the default of the label question, which is to draw
    // them.
    Answers("Y\n@file " + path + "\n\n-5000,1000\n5000,1000\n\n");
    StakeElev();
    EXPECT_TRUE(Printed("目标点不在路线中心线的范围内。"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"K1+50.000", "101.310"}));
    EXPECT_EQ(FileBytes(path), text::toUtf8("目标点桩号(m)\t至中线距离(m)\t桥面横坡(%)\t桥面高程(m)\r\n"
                                            "     1050.000\t       -9.500\t     2.000%\t    101.310\r\n"));
}

struct EndCase {
    const char* name;
    const char* answers;
};

class StakeElevEnds : public QueryCommands, public ::testing::WithParamInterface<EndCase> {};

// Each script still holds a point after the refusal, so a command that carried on would have
// something to draw. The prompt for the point must not appear either.
TEST_P(StakeElevEnds, NothingIsDrawnOrAsked) {
    OpenProjectOf(ProjectRows(kCrown));
    Answers(GetParam().answers);
    StakeElev();
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_FALSE(Printed("目标点:"));
}

// In the second case the line after Y is not an @file answer, so the file dialog closes without a
// name, which ends the command just as a cancel does.
INSTANTIATE_TEST_SUITE_P(Cases, StakeElevEnds,
                         ::testing::Values(EndCase{"CancelAtTheFileQuestion", "@cancel\n5000,1000\n"},
                                           EndCase{"FileDialogCancelled", "Y\n5000,1000\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryCommands, StakeElevWithoutTheGeneralTableSaysWhyAndDrawsNothing) {
    OpenProjectOf("INSERT INTO [平曲线资料表] VALUES (1000.0, '直线', '左偏', 0, 0, 0, 200.0, 0, 0, 0, 0, 200.0, 0);\n"
                "DROP TABLE [一般信息表];\n");
    Answers("N\n5000,1000\n\n");
    StakeElev();
    EXPECT_TRUE(ModelSpace().empty());
    // The reason belongs on the command line; a message box would halt a running script.
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(Printed("数据库中没有一般信息表")) << Transcript();
}

// A project that cannot give what a query needs: the command says on the command line which table
// and which field, and draws nothing it cannot stand behind.
TEST_F(QueryCommands, AnIncompleteProjectIsToldNotPassedOverInSilence) {
    const std::string general = "INSERT INTO [一般信息表] VALUES ('桥', '路', '院', 'K', '整体式', '全桥', '按竖曲线计算', "
                                "'按长度分配', '', '', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.5);\n";
    // Each project gets one step further than the one before: no general row, then a general row
    // without an alignment, then an alignment whose numbers are NULL. The message must name the
    // first thing that is lacking.
    const struct {
        const char* project;
        std::string rows;
        const char* message;
    } projects[] = {
        {"the schema and no rows", "", "一般信息表中没有数据。"},
        {"an alignment without rows", general, "平曲线资料表中没有数据。"},
        {"NULL numbers in the alignment",
         general + "INSERT INTO [平曲线资料表] VALUES (1000.0, '直线', '左偏', NULL, NULL, NULL, NULL, NULL, NULL, "
                   "NULL, NULL, NULL, NULL);\n",
         "平曲线资料表中的StartPointRadii不是数值。"},
    };
    const struct {
        const char* name;
        void (*command)();
        const char* answers;
    } commands[] = {
        {"StakeElev", StakeElev, "N\n5000,1000\n\n"},
        {"Stake2Pt", Stake2Pt, "1050\n"},
        {"Coord", Coord, "N\n5000,1000\n\n"},
        {"Perp", Perp, "1\n1050\n"},
    };
    for (const auto& p : projects) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(p.project) + ", " + c.name);
            OpenProjectOf(p.rows);
            // The transcript grows over all the cases, so only what this command adds is searched;
            // otherwise an earlier case's message could satisfy the check.
            const std::size_t before = Transcript().size();
            Answers(c.answers);
            c.command();
            const std::string said = Transcript().substr(before);
            EXPECT_NE(said.find(p.message), std::string::npos) << said;
            // These two messages would blame the stake or the point, although it is the project's
            // data that is lacking.
            EXPECT_EQ(said.find("桩号不在路线范围内。"), std::string::npos);
            EXPECT_EQ(said.find("目标点不在路线中心线的范围内。"), std::string::npos);
            // Coord still gives the coordinates of a point where the route is what is missing.
            const bool coordinates = std::string(c.name) == "Coord" && !p.rows.empty();
            EXPECT_EQ(ModelSpace().empty(), !coordinates);
            // All cases draw into the same drawing, so Coord's labels are erased here. Left in
            // place, they would make the next command's model space look wrongly filled.
            for (AcDbObjectId id : ModelSpace()) {
                AcDbEntity* entity = nullptr;
                if (acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
                    entity->erase();
                    entity->close();
                }
            }
        }
    }
}

// ---- Coord and Coord2Pt ----

TEST_F(QueryCommands, CoordLabelsAndWritesSurveyCoordinates) {
    // Coord measures from the centre line, so the same point is 10.000 m away here and 9.500 m in
    // StakeElev. Survey X follows the plan's x and survey Y runs against the plan's y, in metres:
    // (5000, 1000) becomes X = 50, Y = -10.
    OpenProjectOf(ProjectRows(kCrown));
    const std::string path = TempPath("coords.txt");
    Answers("Y\n@file " + path + "\n\n5000,1000\n\n");
    Coord();
    EXPECT_TRUE(Printed("目标点至中心线垂直距离(m):10.000")) << Transcript();
    EXPECT_TRUE(Printed("目标点中心桩号:K1+50.000"));
    EXPECT_TRUE(Printed("目标点坐标: X=50.000000, Y=-10.000000"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"X=50.000", "Y=-10.000"}));
    EXPECT_EQ(FileBytes(path), text::toUtf8("目标点桩号(m)\t至中线距离(m)\t大地坐标X(m)\t大地坐标Y(m)\r\n"
                                            "     1050.000\t      -10.000\t      50.000\t     -10.000\r\n"));
}

TEST_F(QueryCommands, CoordWithLabelsOffPrintsNoCoordinates) {
    OpenProjectOf(ProjectRows(kCrown));
    // The N after the file turns the labels off, and with them the printed coordinates; the stake
    // is still reported.
    Answers("Y\n@file " + TempPath("coords.txt") + "\nN\n5000,1000\n\n");
    Coord();
    EXPECT_TRUE(Printed("目标点中心桩号:K1+50.000"));
    EXPECT_FALSE(Printed("目标点坐标"));
    EXPECT_TRUE(ModelSpace().empty());
}

// A round trip: Coord2Pt places a survey point in the plan, and Coord must read the same numbers
// back from that place. The shifted and turned system makes a mistake in either direction show,
// which the default system could hide.
TEST_F(QueryCommands, CoordFindsTheCoordinatesCoord2PtLabelled) {
    OpenProjectOf(ProjectRows(kCrown));
    g_DrawingCoordinateSystems.GCSX = 1000.0;
    g_DrawingCoordinateSystems.GCSY = -400.0;
    g_DrawingCoordinateSystems.GCSA = 0.3;
    Answers("1234.5\n-567.25\n");
    Coord2Pt();
    const auto leaders = Polylines(ModelSpace(), 3);
    ASSERT_EQ(leaders.size(), 1u);
    // A leader starts at the point it labels, so its first vertex is the plan position that
    // Coord2Pt computed.
    const AcGePoint3d labelled = leaders[0][0];

    char point[64];
    // Nine decimals keep the retyped point close enough for its labels to agree to the millimetre.
    std::snprintf(point, sizeof point, "%.9f,%.9f", labelled.x, labelled.y);
    Answers(std::string("N\n") + point + "\n\n");
    Coord();
    // Two pairs of labels: the first from Coord2Pt, the second from Coord.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"X=1234.500", "Y=-567.250", "X=1234.500", "Y=-567.250"}));
}

// ---- Stake2Pt ----

TEST_F(QueryCommands, Stake2PtMarksAndLabelsThePointOfTheStake) {
    OpenProjectOf(ProjectRows(kCrown));
    // A layer of the test's own choosing, so that the last check shows the command giving back the
    // layer it found.
    SetCurrentLayer("标注");
    Answers("1050\n");
    Stake2Pt();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"K1+50.000"}));
    const auto leaders = Polylines(ModelSpace(), 3);
    ASSERT_EQ(leaders.size(), 1u);
    // Stake 1050 is 50 m from the start, 5000 cm along x. The leader then rises to the right by
    // two note heights each way.
    EXPECT_EQ(leaders[0][0], AcGePoint3d(5000, 0, 0));
    EXPECT_EQ(leaders[0][1], AcGePoint3d(5000 + 2 * kNoteHeight, 2 * kNoteHeight, 0));
    EXPECT_EQ(CurrentLayer(), "标注");
}

TEST_F(QueryCommands, Stake2PtOffTheRouteLabelsNothing) {
    OpenProjectOf(ProjectRows(kCrown));
    SetCurrentLayer("标注");
    // The route ends at stake 1200, so 5000 has no point on it.
    Answers("5000\n");
    Stake2Pt();
    EXPECT_TRUE(Printed("桩号不在路线范围内。"));
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_EQ(CurrentLayer(), "标注");
}

// ---- Perp ----

struct PerpCase {
    const char* name;
    const char* answers;
    // Where the perpendicular must start; its other end is the foot on the centre line, at (5000,
    // 0) in each case.
    AcGePoint3d from;
};

class PerpModes : public QueryCommands, public ::testing::WithParamInterface<PerpCase> {};

// Two ways in, by stake (1, also taken on Enter) or by point (2), must lead to the same foot and
// the same labels. A point on the line itself gives no direction, so it is treated like a bare
// stake and gets the default length.
TEST_P(PerpModes, ThePerpendicularEndsOnTheCentreLine) {
    OpenProjectOf(ProjectRows(kCrown));
    SetCurrentLayer("标注");
    Answers(GetParam().answers);
    Perp();
    const auto lines = Polylines(ModelSpace(), 2);
    ASSERT_EQ(lines.size(), 1u) << Transcript();
    EXPECT_LT(lines[0][0].distanceTo(GetParam().from), 1e-6);
    EXPECT_LT(lines[0][1].distanceTo(AcGePoint3d(5000, 0, 0)), 1e-6);
    EXPECT_TRUE(Printed("中心桩号:K1+50.000"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"中心桩号", "K1+50.000"}));
    EXPECT_EQ(CurrentLayer(), "标注");
}

// Without a point off the line the perpendicular is 10 note heights long, to the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerpModes,
    ::testing::Values(PerpCase{"StakeByEnter", "\n1050\n", {5000, 10 * RouteDrawingTest::kNoteHeight, 0}},
                      PerpCase{"Stake", "1\n1050\n", {5000, 10 * RouteDrawingTest::kNoteHeight, 0}},
                      PerpCase{"PointOnTheLine", "2\n5000,0\n", {5000, 10 * RouteDrawingTest::kNoteHeight, 0}},
                      PerpCase{"PointOffTheLine", "2\n5000,-800\n", {5000, -800, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryCommands, PerpOffTheRouteOrCancelledDrawsNothingAndGivesTheLayerBack) {
    OpenProjectOf(ProjectRows(kCrown));
    // A stake past the end, a point before the start, a cancel at the first question and a cancel
    // at the stake: each leaves the command by a different way, and each must restore the layer.
    for (const char* answers : {"1\n5000\n", "2\n-9000,300\n", "@cancel\n", "1\n@cancel\n"}) {
        SetCurrentLayer("标注");
        Answers(answers);
        Perp();
        EXPECT_TRUE(ModelSpace().empty()) << answers;
        EXPECT_EQ(CurrentLayer(), "标注") << answers;
    }
}

// A drawing the set-up never reached has no annotation layer: the labels asked for are not drawn
// there (they went onto whatever layer was current, "所指定的图层名不存在！"), the command line says
// once to run Init first, and the results still come on the command line and into the file.
using QueriesBeforeInit = AppTest;

TEST_F(QueriesBeforeInit, TheResultsComeWithoutLabelsAndInitIsNamedOnce) {
    OpenProjectOf(ProjectRows(kCrown));
    struct Case {
        const char* name;
        void (*command)();
        const char* answers;  // the file named last
        const char* printed;
    } cases[] = {
        {"StakeElev, labels by default", StakeElev, "N\n5000,1000\n5000,-1000\n\n", "目标点设计高程(m):101.310"},
        {"StakeElev, labels asked for", StakeElev, "Y\n@file $F\nY\n5000,1000\n\n", "目标点设计高程(m):101.310"},
        {"Coord, labels asked for", Coord, "Y\n@file $F\nY\n5000,1000\n\n", "目标点坐标: X=50.000000, Y=-10.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Printed looks through the whole transcript, so without this the elevation printed in the
        // first case would also satisfy the second.
        ClearTranscript();
        std::string answers = c.answers;
        const std::string path = TempPath("results.txt");
        // The path is known only at run time, so $F stands in for it in the scripts; a case
        // without $F writes no file.
        if (const std::size_t at = answers.find("$F"); at != std::string::npos) answers.replace(at, 2, path);
        // Every case uses the same path, and a file left by the one before would pass the check at
        // the end.
        std::remove(path.c_str());
        Answers(answers);
        c.command();
        const std::string said = Transcript();
        // First and last occurrence are the same when the notice comes once, but also when it
        // never comes, as both are then npos. The next check rules that out.
        EXPECT_EQ(said.find("先运行 Init"), said.rfind("先运行 Init")) << said;
        EXPECT_NE(said.find("先运行 Init"), std::string::npos) << said;
        EXPECT_TRUE(Printed(c.printed)) << said;
        EXPECT_FALSE(Printed("所指定的图层名不存在"));
        EXPECT_TRUE(ModelSpace().empty());
        // Only the cases that asked for a file are checked for one; finding the stake in it shows
        // that the missing layer did not cost the result.
        if (answers.find(path) != std::string::npos) {
            EXPECT_NE(FileBytes(path).find("1050.000"), std::string::npos);
        }
    }
}

}  // namespace
