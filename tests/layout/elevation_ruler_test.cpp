// The elevation ruler: its range from the ground and the profile, its labels, steps and hatches,
// the origin it sets when none is set, the stored ruler a later run draws again, and the edit
// dialog that refuses a range no ruler can be drawn of.
#include <algorithm>
#include <string>

#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/edit_ruler_dialog.h"
#include "layout/elevation_ruler.h"
#include "layout/superstructure_elevation.h"
#include "platform/win/message_box.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"
#include "shell/drawing_setup.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// Ground from 96.7 to 110.2 starting at 980; the profile rises to 123.2 at 1010 inside that
// stretch; 110 and 112 outside it lie below the design elevation at its ends, 130 above it.
const char* const kRulerProject =
    "INSERT INTO [地形资料表] VALUES (980.0, 100.0), (1000.0, 96.7), (1040.0, 110.2);\n"
    "INSERT INTO [竖曲线资料表] VALUES (950.0, 110.0, 0.0), (1010.0, 123.2, 0.0), (1100.0, 112.0, 0.0), "
    "(1200.0, 130.0, 0.0);\n";

TEST(RulerRangeTest, WholeMetresOnMultiplesOfFive) {
    struct Case {
        double lowest, highest, top, bottom;
    } cases[] = {
        {96.7, 123.2, 125, 90}, {-3.4, 2.0, 5, -5}, {95.0, 125.0, 130, 90}, {100.9, 100.9, 105, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + " " + std::to_string(c.highest));
        RulerRange r = RulerRangeOf(c.lowest, c.highest);
        EXPECT_EQ(c.top, r.top);
        EXPECT_EQ(c.bottom, r.bottom);
    }
}

TEST(RulerRangeTest, LabelsAndRefusedRanges) {
    struct Label {
        double value;
        const char* text;
    } labels[] = {{105, "105"}, {102.5, "102.5"}, {92.05, "92"}, {92.5, "92.5"}, {-5, "-5"}, {90.25, "90.2"}};
    for (const Label& l : labels) EXPECT_EQ(CString(l.text), RulerLabelText(l.value)) << l.value;
    EXPECT_FALSE(RulerRangeRefusal(125, 90, 5));
    EXPECT_FALSE(RulerRangeRefusal(90, 90, 5)) << "one label and no steps";
    const auto said = [](double top, double bottom, double step) {
        const std::optional<Refusal> refusal = RulerRangeRefusal(top, bottom, step);
        return refusal ? std::string(refusal->said) : std::string("(drawn)");
    };
    EXPECT_EQ("高程步长必须大于0！", said(125, 90, 0));
    EXPECT_EQ("高程步长必须大于0！", said(125, 90, -5));
    EXPECT_EQ("最大高程不能小于最小高程！", said(80, 90, 5));
    EXPECT_EQ("高程步长太小，标尺格数过多！", said(125, 90, 0.001));
}

class RulerTest : public LayoutTest {};

TEST_F(RulerTest, SevenStepsFromNinetyToOneTwentyFiveTheLowestHatched) {
    OpenLayoutProject(kRulerProject);
    Ruler();
    std::vector<Seen> ruler = Group("Scale_V");
    ASSERT_FALSE(ruler.empty());
    EXPECT_EQ("(m)", ruler.front().text) << "the first entity of the ruler";
    EXPECT_EQ((std::vector<std::string>{"(m)", "90", "95", "100", "105", "110", "115", "120", "125"}),
              GroupTexts("Scale_V"));
    std::vector<Seen> steps = Group("Scale_V", "polyline");
    ASSERT_EQ(7u, steps.size());
    EXPECT_EQ(4u, Group("Scale_V", "hatch").size()) << "steps 0, 2, 4 and 6";
    // No origin yet: the bottom at the design elevation of the ruler's stake (975: 115.5 m), and
    // the origin's y set so that the bottom lies at 90 m.
    const double bottomY = 11550;
    EXPECT_NEAR(bottomY, steps[0].points[0].y, 1e-6);
    EXPECT_NEAR(97500 - kSymbol, steps[0].points[0].x, 1e-6);
    EXPECT_NEAR(97500 + kSymbol, steps[0].points[1].x, 1e-6);
    EXPECT_NEAR(bottomY + 500, steps[0].points[2].y, 1e-6);
    EXPECT_NEAR(bottomY - 9000, g_DrawingCoordinateSystems.SECSY, 1e-6);
    EXPECT_EQ(0.0, g_DrawingCoordinateSystems.SECSX);
    std::vector<Seen> texts = Group("Scale_V", "text");
    EXPECT_NEAR(bottomY + 7.5 * 500, texts[0].points[0].y, 1e-6) << "(m) half a step over the top";
    EXPECT_NEAR(97500 - 2 * kTableHeight, texts[1].points[0].x, 1e-6);
    EXPECT_EQ("表格", steps[0].layer);
    EXPECT_EQ(AcGePoint3d(97500, bottomY, 0), StoredBasePoint(project(), "Scale_V"));
    int style = -1;
    double stake = 0, top = 0, bottom = 0, step = 0;
    ASSERT_EQ(1, ReadRulerInfo(&style, &stake, &top, &bottom, &step));
    EXPECT_EQ(0, style);
    EXPECT_EQ(975.0, stake);
    EXPECT_EQ(125.0, top);
    EXPECT_EQ(90.0, bottom);
    EXPECT_EQ(5.0, step);
}

TEST_F(RulerTest, WithAnOriginTheBottomStandsAtItsOwnElevation) {
    OpenLayoutProject(kRulerProject);
    g_DrawingCoordinateSystems.SECSX = 200;
    g_DrawingCoordinateSystems.SECSY = -300;
    SaveElevationOrigin(g_DrawingCoordinateSystems);  // kept in the drawing, as the ground line keeps it
    Ruler();
    std::vector<Seen> steps = Group("Scale_V", "polyline");
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(9000 - 300, steps[0].points[0].y, 1e-6);
    EXPECT_NEAR(97500 + 200 - kSymbol, steps[0].points[0].x, 1e-6);
    EXPECT_EQ(-300.0, g_DrawingCoordinateSystems.SECSY) << "unchanged";
}

// The elevation origin is set when the drawing's row gives it, or when the ruler sets it: the girders
// are drawn by it (once they were refused while the vertical curve drew by it), and a second ruler
// stands where the first did, the origin unmoved in the drawing and in the row (once each ruler
// over the row's origin climbed 5 m and moved it).
TEST_F(RulerTest, AnOriginFromTheRowOrTheRulerIsSetAndTheRulerStaysInPlace) {
    const struct {
        const char* what;
        const char* rows;  // after the demo's own
        bool fromRow;
    } cases[] = {
        {"the drawing's row", "UPDATE [图形布置信息表] SET SECSX = 1000, SECSY = -2000 WHERE DrawingName = '桥型布置图';\n",
         true},
        {"the ruler", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(layouttest::DemoRows() + c.rows);
        CreateLayer("桥梁", "Continuous", 2);
        g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
        if (c.fromRow) {
            WriteRegistryString(kCurrentDrawing, kDrawingNameValue, "桥型布置图");
            WriteRegistryString(kCurrentDrawing, kDrawingTypeValue, kLayoutDrawingType);
            LoadDrawingState();
            EXPECT_EQ(1000.0, g_DrawingCoordinateSystems.SECSX);
            EXPECT_EQ(-2000.0, g_DrawingCoordinateSystems.SECSY);
        }
        Ruler();
        const std::vector<Seen> first = Group("Scale_V", "polyline");
        ASSERT_FALSE(first.empty());
        const DrawingCoordinateSystems origin = g_DrawingCoordinateSystems;
        if (c.fromRow) {
            EXPECT_EQ(-2000.0, origin.SECSY);
        }
        SGLM();
        EXPECT_FALSE(Printed("立面图原点未定")) << Transcript();
        EXPECT_FALSE(IsNamedGroupEmpty("CUBox_3_V"));
        Ruler();
        const std::vector<Seen> second = Group("Scale_V", "polyline");
        ASSERT_EQ(first.size(), second.size());
        EXPECT_EQ(first[0].points, second[0].points);
        EXPECT_EQ(origin.SECSY, g_DrawingCoordinateSystems.SECSY);
        std::vector<DrawingLayoutRow> rows;
        ASSERT_TRUE(ReadAllRows(project(), rows, DrawingLayoutRowNamed("桥型布置图")));
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(origin.SECSY, rows[0].SECSY);
    }
}

// A new drawing row holds (0, 0): loaded as the program loads a drawing, it sets no origin, so the
// ruler sets it, its bottom at the design elevation of its stake, and the row and the girder drawn
// after it follow (once the row's (0, 0) counted as set: "45" stood at 45 m, the row kept 0).
TEST_F(RulerTest, ANewRowsZeroOriginLeavesTheOriginToTheRuler) {
    OpenLayoutProject(
        "INSERT INTO [上构布置明细表] VALUES (1, '简支等截面箱梁桥', 30.0);\n"
        "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, PierAbutAngle) VALUES (0, 85.0, 90), (1, 115.0, 90);\n"
        "INSERT INTO [竖曲线资料表] VALUES (0.0, 50.0, 0.0), (1000.0, 50.0, 0.0);\n"
        "INSERT INTO [地形资料表] VALUES (80.0, 52.0), (120.0, 51.0);\n"
        "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [BoxHeight], "
        "[StartPitch], [EndPitch]) VALUES (1, '单箱单室', 2996.0, 160.0, 90.0, 90.0);\n");
    CreateLayer("桥梁", "Continuous", 2);
    WriteRegistryString(kCurrentDrawing, kDrawingNameValue, "桥型布置图");
    WriteRegistryString(kCurrentDrawing, kDrawingTypeValue, kLayoutDrawingType);
    LoadDrawingState();
    EXPECT_FALSE(ElevationOriginRecorded());

    Ruler();
    EXPECT_EQ((std::vector<std::string>{"(m)", "45", "50", "55"}), GroupTexts("Scale_V"));
    const std::vector<Seen> texts = Group("Scale_V", "text");
    ASSERT_EQ(4u, texts.size());
    EXPECT_NEAR(5000, texts[1].points[0].y, 1e-6) << "45 at the design elevation of 50 m";
    EXPECT_NEAR(500, g_DrawingCoordinateSystems.SECSY, 1e-6);
    std::vector<DrawingLayoutRow> rows;
    ASSERT_TRUE(ReadAllRows(project(), rows, DrawingLayoutRowNamed("桥型布置图")));
    ASSERT_EQ(1u, rows.size());
    EXPECT_NEAR(500, rows[0].SECSY, 1e-6);

    SGLM();
    const std::vector<Seen> girder = Group("SUBox_1_V", "polyline");
    ASSERT_FALSE(girder.empty()) << Transcript();
    double top = -1e300;
    for (const AcGePoint3d& p : girder[0].points) top = std::max(top, p.y);
    EXPECT_NEAR(5500, top, 1e-6) << "the girder on the design line, by the ruler's origin";
}

TEST_F(RulerTest, TopEqualToBottomAndTheCrossedStyle) {
    OpenLayoutProject(kRulerProject);
    g_DrawingCoordinateSystems.SECSY = 1;
    SaveElevationOrigin(g_DrawingCoordinateSystems);
    ASSERT_EQ(1, DrawElevationRuler(g_ProjectDatabase, 975, 0, 100, 100, 5, g_DrawingParameters));
    EXPECT_EQ((std::vector<std::string>{"(m)", "100"}), GroupTexts("Scale_V"));
    EXPECT_TRUE(Group("Scale_V", "polyline").empty());
    EXPECT_NEAR(10000 + 1 + 250, Group("Scale_V", "text")[0].points[0].y, 1e-6);

    EraseNamedGroup("Scale_V");
    ASSERT_EQ(1, DrawElevationRuler(g_ProjectDatabase, 975, 1, 100, 90, 5, g_DrawingParameters));
    std::vector<Seen> halves = Group("Scale_V", "polyline");
    ASSERT_EQ(4u, halves.size()) << "two steps, each split into a left and a right half";
    EXPECT_EQ(2u, Group("Scale_V", "hatch").size()) << "left of the first, right of the second";
    EXPECT_NEAR(97500, halves[0].points[1].x, 1e-6);
    EXPECT_EQ(0, DrawElevationRuler(g_ProjectDatabase, 975, 0, 90, 100, 5, g_DrawingParameters)) << "a top below the bottom draws nothing";
    EXPECT_EQ(0, DrawElevationRuler(g_ProjectDatabase, 975, 0, 100, 90, 0, g_DrawingParameters));
}

TEST_F(RulerTest, TheStoredRulerIsDrawnAgainWhileTheGroundStartsAtItsStake) {
    OpenLayoutProject(kRulerProject);
    Ruler();
    WriteRulerInfo(1, 975, 95, 90, 2.5);  // as EditRuler leaves it
    Ruler();
    EXPECT_EQ((std::vector<std::string>{"(m)", "90", "92.5", "95"}), GroupTexts("Scale_V"));
    EXPECT_EQ(4u, Group("Scale_V", "polyline").size());

    OpenLayoutProject(std::string("INSERT INTO [地形资料表] VALUES (970.0, 100.0), (1000.0, 96.7), (1040.0, 110.2);\n") +
                      "INSERT INTO [竖曲线资料表] VALUES (950.0, 110.0, 0.0), (1010.0, 123.2, 0.0), (1100.0, 112.0, 0.0);");
    Ruler();  // the ground starts elsewhere: worked out afresh
    EXPECT_EQ(9u, GroupTexts("Scale_V").size());
    int style = -1;
    double stake = 0, top = 0, bottom = 0, step = 0;
    ReadRulerInfo(&style, &stake, &top, &bottom, &step);
    EXPECT_EQ(965.0, stake);
    EXPECT_EQ(0, style);
}

TEST_F(RulerTest, BothProjectsOfASplitBridgeGetTheOriginAndBasePoint) {
    OpenLayoutProject(kRulerProject);
    CDaoDatabase* other = OpenOtherHalfOf(layouttest::kBaseRows);
    Ruler();
    EXPECT_EQ(StoredBasePoint(project(), "Scale_V"), StoredBasePoint(other, "Scale_V"));
    EXPECT_NE(AcGePoint3d(-1, -1, 0), StoredBasePoint(other, "Scale_V"));
}

TEST_F(RulerTest, AMissingTableIsNamedAndTheOldRulerStays) {
    OpenLayoutProject(kRulerProject);
    Ruler();
    const size_t before = Group("Scale_V").size();
    struct Case {
        const char* drop;
        const char* message;
    } cases[] = {{"DROP TABLE [地形资料表];", "数据库中不存在地形资料表！"},
                 {"DROP TABLE [竖曲线资料表];", "数据库中不存在竖曲线资料表！"},
                 {"DELETE FROM [地形资料表];", "地形资料表中没有数据！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        OpenLayoutProject(std::string(kRulerProject) + c.drop);
        win::messageBoxLog().clear();
        Ruler();
        EXPECT_EQ(std::vector<std::string>{c.message}, MessageBoxes());
        EXPECT_EQ(before, Group("Scale_V").size());
    }
}

TEST_F(RulerTest, EditRulerRefusesAStepOfZeroAndDrawsTheCorrectedRange) {
    OpenLayoutProject(kRulerProject);
    EditRuler();  // no ruler in the drawing: nothing happens
    EXPECT_TRUE(IsNamedGroupEmpty("Scale_V"));
    Ruler();
    Answers("@dialog 1106=0 OK\n@msgbox OK\n@dialog 1106=5 1101=80 OK\n@msgbox OK\n"
            "@dialog 1101=100 1106=2.5 1112:select=1 OK\n");
    EditRuler();
    std::vector<std::string> boxes = MessageBoxes();
    EXPECT_EQ((std::vector<std::string>{"高程步长必须大于0！", "最大高程不能小于最小高程！"}), boxes);
    EXPECT_EQ((std::vector<std::string>{"(m)", "90", "92.5", "95", "97.5", "100"}), GroupTexts("Scale_V"));
    EXPECT_EQ(8u, Group("Scale_V", "polyline").size()) << "four crossed steps";
    int style = -1;
    double stake = 0, top = 0, bottom = 0, step = 0;
    ReadRulerInfo(&style, &stake, &top, &bottom, &step);
    EXPECT_EQ(1, style);
    EXPECT_EQ(975.0, stake);
    EXPECT_EQ(100.0, top);
    EXPECT_EQ(2.5, step);

    Answers("@dialog 1101=200 CANCEL\n");
    EditRuler();
    EXPECT_EQ(6u, GroupTexts("Scale_V").size()) << "Cancel changes nothing";
}

TEST_F(RulerTest, ThePictureFollowsTheStyle) {
    CEditRulerDialog dialog(0, 125, 90, 5);
    Answers("@dialog 1112:select=1 OK\n");
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(1, dialog.m_style);
    EXPECT_EQ(1042u, dialog.m_picture.m_bitmapId);
    EXPECT_EQ(167, dialog.m_picture.m_width);
    CEditRulerDialog first(1, 125, 90, 5);
    Answers("@dialog CANCEL\n");
    first.DoModal();
    EXPECT_EQ(1042u, first.m_picture.m_bitmapId) << "opened on the stored style";
    CEditRulerDialog back(1, 125, 90, 5);
    Answers("@dialog 1112:select=0 OK\n");
    back.DoModal();
    EXPECT_EQ(1041u, back.m_picture.m_bitmapId);
}

}  // namespace
