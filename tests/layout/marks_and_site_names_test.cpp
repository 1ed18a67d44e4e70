// The pier marks, span dimensions, bridge centre and title of the layout elevation, and the site
// names at its ends.
#include <string>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "layout/element_pattern.h"
#include "layout/elevation_marks.h"
#include "layout/site_names.h"
#include "platform/win/message_box.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// Draws the elevation marks and the site names for one small bridge and compares them with
// positions worked out by hand, at 100 drawing units to the metre from an origin at (0, 0). Most
// tests open kBridge with a few statements appended, which run after its rows and so change just
// the one condition under test. They then call a drawer or its command and read the named groups
// back. Expected offsets are written in w and th, so they follow the fixture's symbol size and
// note height.
constexpr double w = LayoutTest::kSymbol;
constexpr double th = LayoutTest::kNoteHeight;

// Three supports at 1000, 1030 and 1060 on a level ground of 90 m; the profile rises 1 % to 1030
// and falls 1 % after it; the bridge centre 45.5 m past kilometre 1.
const char* const kBridge =
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 1000.0, '肋板式台身'), "
    "(1, 1030.0, '桥墩'), (2, 1060.0, '肋板式台身');\n"
    "INSERT INTO [地形资料表] VALUES (900.0, 90.0), (1200.0, 90.0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (900.0, 99.0, 0.0), (1030.0, 100.3, 0.0), (1200.0, 98.6, 0.0);\n"
    "INSERT INTO [桥孔划分信息表] VALUES (1045.5, 90.0, 1000.0, 1, 2);\n";

class MarksTest : public LayoutTest {};

// Follows each mark from top to bottom and then the spans between them. The entities of a mark are
// read by position: axis, circle, number.
TEST_F(MarksTest, ThreeSupportsTheirNumbersAndTwoSpansOnOneLine) {
    OpenLayoutProject(kBridge);
    ASSERT_EQ(1, DrawPierMarksAndSpans(project(), project(), g_DrawingParameters));
    // From 99.0 at 900 the profile gains 1.3 m over 130 m, so it is at 100.0 at stake 1000; from
    // 100.3 at 1030 it loses 1.7 m over 170 m, so it is back at 100.0 at 1060.
    const double design[] = {100.0, 100.3, 100.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string group = "PA_" + std::to_string(i) + "_V_Number";
        std::vector<Seen> mark = Group(group.c_str());
        ASSERT_EQ(3u, mark.size());
        const double x = (1000 + 30 * i) * 100;
        EXPECT_EQ("点划线", mark[0].layer);
        EXPECT_NEAR(x, mark[0].points[0].x, 1e-9);
        // The axis reaches 5 w above the design line: 10000 + 50 = 10050 for support 0.
        EXPECT_NEAR(design[i] * 100 + 5 * w, mark[0].points[0].y, 1e-6);
        // The lower end is measured from the ground, not the profile: 90 m gives 9000, less 50 is
        // 8950.
        EXPECT_NEAR(9000 - 5 * w, mark[0].points[1].y, 1e-6);
        EXPECT_EQ("circle", mark[1].kind);
        EXPECT_EQ(th, mark[1].radius);
        // The centre is one radius below the end of the axis, at 8947, so the circle just touches
        // it.
        EXPECT_NEAR(9000 - 5 * w - th, mark[1].points[0].y, 1e-6);
        EXPECT_EQ(std::to_string(i), mark[2].text);
        EXPECT_EQ(mark[1].points[0], mark[2].points[0]) << "the number in its circle";
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string group = "SpanLength_" + std::to_string(i) + "_V";
        std::vector<Seen> span = Group(group.c_str());
        ASSERT_EQ(1u, span.size());
        EXPECT_EQ("dimension", span[0].kind);
        EXPECT_NEAR(3000, span[0].measurement, 1e-6);
        // Both spans use the highest support, number 1, so their lines share one height: 10030 + 6
        // = 10036.
        EXPECT_NEAR(100.3 * 100 + 2 * th, span[0].points[2].y, 1e-6) << "2 th over the highest support";
    }
    EXPECT_EQ((std::vector<std::string>{"桥中心桩号", "K1+45.500"}), GroupTexts("CenterStake_V"));
    EXPECT_EQ(std::vector<std::string>{"立面"}, GroupTexts("Title_V"));
}

// The profile climbs 1 % from -11.0 at 900, which gives -10.0 at support 0 and -9.7 at support 1.
// A search for the maximum that started from 0 would find neither.
TEST_F(MarksTest, TheHighestSupportIsSoughtAmongTheSupportsEvenBelowZero) {
    // Every design elevation below 0: the line stands over the highest support, not at (0, 0).
    OpenLayoutProject(
        "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 1000.0, 'a'), (1, 1030.0, 'b');\n"
        "INSERT INTO [地形资料表] VALUES (900.0, -20.0), (1200.0, -20.0);\n"
        "INSERT INTO [竖曲线资料表] VALUES (900.0, -11.0, 0.0), (1200.0, -8.0, 0.0);\n"
        "INSERT INTO [桥孔划分信息表] VALUES (1005.25, 90.0, 1000.0, 1, 1);\n");
    ASSERT_EQ(1, DrawPierMarksAndSpans(project(), project(), g_DrawingParameters));
    std::vector<Seen> span = Group("SpanLength_0_V");
    ASSERT_EQ(1u, span.size());
    // -970 + 6 = -964; a line set over elevation 0 would be at 6 instead.
    EXPECT_NEAR(-9.7 * 100 + 2 * th, span[0].points[2].y, 1e-6);
    // The dimension line's point also takes its x from the highest support, stake 1030.
    EXPECT_NEAR(103000, span[0].points[2].x, 1e-6);
    // The metres after the kilometre are not padded: 1005.25 becomes K1+5.250, not K1+005.250.
    EXPECT_EQ((std::vector<std::string>{"桥中心桩号", "K1+5.250"}), GroupTexts("CenterStake_V"));
}

// Each statement runs after kBridge, so it empties or drops one table of an otherwise complete
// project.
TEST_F(MarksTest, MissingTablesAndElevationsDrawNothing) {
    struct Case {
        const char* rows;
        const char* message;  // a box, or null for a command-line line
    } cases[] = {
        {"DROP TABLE [下构布置信息表];", "数据库中没有下构布置信息"},
        {"DELETE FROM [下构布置信息表];", "数据库中没有下构布置信息"},
        {"DROP TABLE [桥孔划分信息表];", "数据库中没有桥孔划分信息"},
        {"DELETE FROM [竖曲线资料表];", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenLayoutProject(std::string(kBridge) + c.rows);
        // The whole list of boxes is compared below, so anything logged while opening the project
        // has to go first.
        win::messageBoxLog().clear();
        EXPECT_EQ(0, DrawPierMarksAndSpans(project(), project(), g_DrawingParameters));
        if (c.message) {
            EXPECT_EQ(std::vector<std::string>{c.message}, MessageBoxes());
        } else {
            // Without profile rows the first support already has no design elevation, and this is
            // told on the command line.
            EXPECT_TRUE(Printed("0号墩台处没有设计高程，未绘制墩台标记。")) << Transcript();
        }
        // The first mark and the title are both checked, so a drawing abandoned halfway would
        // show.
        EXPECT_TRUE(IsNamedGroupEmpty("PA_0_V_Number"));
        EXPECT_TRUE(IsNamedGroupEmpty("Title_V"));
    }
}

TEST_F(MarksTest, ASupportTheGroundDataDoNotReachLeavesOnlyItsMarkToItsFoundation) {
    // The ground data end between supports 1 and 2: support 2 has no foot for its axis and number
    // (its foundation draws them under itself), and the span lengths, the bridge centre and the title
    // stand.
    OpenLayoutProject(std::string(kBridge) + "DELETE FROM [地形资料表]; INSERT INTO [地形资料表] VALUES (900.0, 90.0), "
                                             "(1050.0, 90.0);");
    // The missing ground does not count as a failure: the result is still 1.
    ASSERT_EQ(1, DrawPierMarksAndSpans(project(), project(), g_DrawingParameters));
    EXPECT_EQ(3u, Group("PA_1_V_Number").size());
    // Support 1 at 1030 lies within the ground data, which end at 1050; support 2 at 1060 does
    // not.
    EXPECT_TRUE(IsNamedGroupEmpty("PA_2_V_Number"));
    EXPECT_TRUE(Printed("地形资料表未覆盖2号墩台的桩号，立面图中该墩台的轴线和编号不按地面绘制，只随其基础绘出。"))
        << Transcript();
    // The second span ends at support 2, so it shows that a support without ground still bounds
    // its span.
    for (const char* group : {"SpanLength_0_V", "SpanLength_1_V"}) EXPECT_EQ(1u, Group(group).size()) << group;
    EXPECT_EQ((std::vector<std::string>{"桥中心桩号", "K1+45.500"}), GroupTexts("CenterStake_V"));
    EXPECT_EQ(std::vector<std::string>{"立面"}, GroupTexts("Title_V"));
}

// The two projects differ only in the bridge centre, 1045.5 in the open one and 1015.0 in the
// other, so the printed stake tells which was read.
TEST_F(MarksTest, TheMarksOfTheOtherHalfComeFromItsProject) {
    const std::string split = "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥';\n";
    OpenLayoutProject(split + kBridge);
    // kBaseRows is added by hand here, since only OpenLayoutProject puts it in front by itself;
    // the UPDATE in split needs its general row.
    OpenOtherHalfOf(std::string(layouttest::kBaseRows) + split + kBridge +
                    "UPDATE [桥孔划分信息表] SET CenterStake = 1015.0;");
    // 0 chooses the other half's project; 1 would keep the open one and give K1+45.500.
    g_DrawProjectHalf = 0;
    DrawLayoutElevationMarks(CommandContext());
    EXPECT_EQ((std::vector<std::string>{"桥中心桩号", "K1+15.000"}), GroupTexts("CenterStake_V"));
}

class SiteNamesTest : public LayoutTest {};

TEST_F(SiteNamesTest, ArrowsTwentyMetresBeyondTheAbutmentsNamesCentredByByteLength) {
    // The doubled quote is SQL's escape for one, so the stored name is Ya'an, five bytes long. The
    // four Chinese characters take two bytes each in code page 936.
    OpenLayoutProject(std::string(kBridge) + "UPDATE [一般信息表] SET BackwardSite = '清水河镇', ForwardSite = 'Ya''an';");
    SiteName();
    std::vector<Seen> back = Group("BackwardSite_V");
    ASSERT_EQ(2u, back.size());
    // 20 m before the first abutment, 2 m over its design elevation (100 m).
    const AcGePoint3d a(98000, 10200, 0);
    EXPECT_TRUE(back[0].closed);
    // The outline starts at the tip and runs round a head th/2 long and 2 th high, then a shaft
    // th/2 long and th high, so the whole arrow is th long.
    EXPECT_EQ((std::vector<AcGePoint3d>{a,
                                        {a.x + th / 2, a.y + th, 0},
                                        {a.x + th / 2, a.y + th / 2, 0},
                                        {a.x + th, a.y + th / 2, 0},
                                        {a.x + th, a.y - th / 2, 0},
                                        {a.x + th / 2, a.y - th / 2, 0},
                                        {a.x + th / 2, a.y - th, 0}}),
              back[0].points);
    EXPECT_EQ("清水河镇", back[1].text);
    // The name's distance from the tip is half a th for each byte: 8 x 3 / 2 = 12 units.
    EXPECT_EQ(AcGePoint3d(a.x - 4 * th, a.y, 0), back[1].points[0]) << "eight bytes: 4 th before the tip";
    // The stored base point is that of the name, not the arrow's tip.
    EXPECT_EQ(back[1].points[0], StoredBasePoint(project(), "BackwardSite_V"));
    EXPECT_EQ("注释", back[0].layer);

    std::vector<Seen> ahead = Group("ForwardSite_V");
    ASSERT_EQ(2u, ahead.size());
    // Stake 1060 plus 20 m gives 108000, and the design elevation of 100 m plus 2 m gives 10200.
    const AcGePoint3d b(108000, 10200, 0);
    EXPECT_EQ(b, ahead[0].points[0]);
    EXPECT_EQ(AcGePoint3d(b.x - th / 2, b.y + th, 0), ahead[0].points[1]) << "mirrored";
    EXPECT_EQ(AcGePoint3d(b.x + 5 * th * 0.5, b.y, 0), ahead[1].points[0]) << "Ya'an: five bytes";
}

// A name that would stand on the elevation ruler beyond its arrow's tip goes over the arrow; one
// clear of the ruler stays beyond the tip.
TEST_F(SiteNamesTest, ANameOnTheRulerGoesOverItsArrow) {
    // Both names have three characters, six bytes, so each would normally stand 3 th from its tip.
    // For the backward one that is x = 97991, the edge of the ruler's column.
    OpenLayoutProject(std::string(kBridge) + "UPDATE [一般信息表] SET BackwardSite = '清水镇', ForwardSite = '雅安市';");
    const AcGePoint3d a(98000, 10200, 0), b(108000, 10200, 0);
    // The ruler's column 2 to 3 text heights before the backward arrow's tip, from 10 m below it to
    // 10 m above.
    AddLinePolyline(AcGePoint3d(a.x - 3 * th, a.y - 1000, 0), AcGePoint3d(a.x - 2 * th, a.y + 1000, 0), "Scale_V", 0);
    // The ruler has to be in its group before the command runs, since the name's place depends on
    // it.
    SiteName();
    std::vector<Seen> back = Group("BackwardSite_V"), ahead = Group("ForwardSite_V");
    ASSERT_EQ(2u, back.size());
    ASSERT_EQ(2u, ahead.size());
    // The arrow is th long, so its middle is th/2 behind the tip; 2 th up puts the name one th
    // above the head's upper corner.
    EXPECT_EQ(AcGePoint3d(a.x + th / 2, a.y + 2 * th, 0), back[1].points[0]) << "over the arrow's middle";
    EXPECT_EQ(back[1].points[0], StoredBasePoint(project(), "BackwardSite_V"));
    // Nothing stands near the forward arrow, so its name keeps the usual place: 108000 + 9.
    EXPECT_EQ(AcGePoint3d(b.x + 3 * th, b.y, 0), ahead[1].points[0]) << "beyond the tip: six bytes";
}

TEST_F(SiteNamesTest, MissingTablesDrawNothingAndAreToldOnTheCommandLine) {
    for (const char* drop : {"DROP TABLE [下构布置信息表];", "DELETE FROM [下构布置信息表];"}) {
        SCOPED_TRACE(drop);
        OpenLayoutProject(std::string(kBridge) + drop);
        // The drawer is called directly instead of through SiteName, because its return value is
        // checked.
        EXPECT_EQ(0, DrawSiteNames(project(), g_DrawingParameters));
        EXPECT_TRUE(IsNamedGroupEmpty("BackwardSite_V"));
    }
    // Unlike the pier marks, which report a missing support table in a box, the site names must
    // open none.
    EXPECT_TRUE(MessageBoxes().empty());
    // Checked after the loop, as each of the two projects accounts for one of these messages.
    EXPECT_TRUE(Printed("数据库中没有下构布置信息表")) << Transcript();
    EXPECT_TRUE(Printed("下构布置信息表中没有数据。"));
}

}  // namespace
