// The cone slopes of the layout elevation: the fan at each end against the half's ground line, the
// embankment slope lines between the design line and the ground, the ends left out by a ratio of
// 0, and the lines and data they cannot be drawn without.
#include <string>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "layout/cone_slopes_elevation.h"
#include "layout/element_pattern.h"
#include "platform/win/message_box.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// A U abutment at 1000 and an ordinary one at 1100; the design line level at 100 m, the ground at
// 90 m. Cones 2 m beyond each abutment; the start's cone 1 : 1 with slope lines, the end's none.
const char* const kSupportsAndLines =
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 1000.0, 'U型桥台台身'), "
    "(1, 1050.0, '桥墩'), (2, 1100.0, '肋板式台身');\n"
    "INSERT INTO [竖曲线资料表] VALUES (900.0, 100.0, 0.0), (1200.0, 100.0, 0.0);\n";
const std::string kEnds = std::string(kSupportsAndLines) +
                          "INSERT INTO [地形资料表] VALUES (900.0, 90.0), (1200.0, 90.0);\n"
                          "INSERT INTO [锥坡信息表] VALUES ('起点', 2.0, 1.0, 1.5), ('终点', 2.0, 0.0, 0.0);\n";

class ConeSlopesTest : public LayoutTest {
protected:
    void Lines(double groundY, const char* groundGroup = "GROUNDLINE_V") {
        AddLinePolyline(AcGePoint3d(90000, groundY, 0), AcGePoint3d(120000, groundY, 0), groundGroup, 0);
        AddLinePolyline(AcGePoint3d(90000, 10000, 0), AcGePoint3d(120000, 10000, 0), "CenterLine_V", 0);
    }
};

TEST_F(ConeSlopesTest, TheStartsFanAndSlopeLinesTheEndLeftOutByItsZeros) {
    OpenLayoutProject(kEnds);
    Lines(9000);
    ASSERT_EQ(1, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
    std::vector<Seen> lines = Group("PRICK_V");
    // The fan: seven lines from the top 2 m before the abutment; the first straight down to the
    // ground, the last the 1 : 1 outline into the bridge.
    const AcGePoint3d top(99800, 10000, 0);
    ASSERT_GE(lines.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(top, lines[k].points[0]) << k;
    EXPECT_EQ(AcGePoint3d(99800, 9000, 0), lines[0].points[1]);
    EXPECT_EQ(AcGePoint3d(100800, 9000, 0), lines[6].points[1]);
    EXPECT_EQ("地形地物", lines[0].layer);
    // The slope lines every 15 units (0.15 x the scale 100) from 30 m before the U abutment to the
    // cone's top, down from the design line.
    ASSERT_EQ(7u + 187u, lines.size());
    EXPECT_EQ(AcGePoint3d(97000, 10000, 0), lines[7].points[0]);
    EXPECT_NEAR(10000 - 0.6 * 1000, lines[7].points[1].y, 1e-6);
    EXPECT_NEAR(10000 - 0.9 * 1000, lines[8].points[1].y, 1e-6);
    EXPECT_NEAR(99790, lines.back().points[0].x, 1e-6);
}

TEST_F(ConeSlopesTest, TheLeftHalfIsCutAgainstTheLeftGroundLine) {
    OpenLayoutProject(kEnds +
                      "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥';");
    Lines(9000);
    AddLinePolyline(AcGePoint3d(90000, 9500, 0), AcGePoint3d(120000, 9500, 0), "GROUNDLINE_L_V", 0);
    PrickLm();
    std::vector<Seen> lines = Group("PRICK_L_V");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(AcGePoint3d(99800, 9500, 0), lines[0].points[1]);
    EXPECT_TRUE(IsNamedGroupEmpty("PRICK_V"));
}

TEST_F(ConeSlopesTest, WithoutItsDataOrLinesTheOldDrawingStays) {
    OpenLayoutProject(kEnds);
    Lines(9000);
    ASSERT_EQ(1, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
    const size_t drawn = Group("PRICK_V").size();
    struct Case {
        const char* rows;
        const char* line;     // on the command line, or null
        const char* message;  // in a box, or null
    } cases[] = {
        {"DROP TABLE [锥坡信息表];", "当前项目中没有锥坡设计信息。", nullptr},
        {"DELETE FROM [锥坡信息表] WHERE Position = '终点';", "锥坡信息表中应有起点和终点两行数据。", nullptr},
        {"DROP TABLE [下构布置信息表];", nullptr, "数据库中不存在下构布置信息表！"},
        {"DELETE FROM [竖曲线资料表];", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenLayoutProject(kEnds + c.rows);
        win::messageBoxLog().clear();
        EXPECT_EQ(0, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
        if (c.line) {
            EXPECT_TRUE(Printed(c.line)) << Transcript();
        }
        if (c.message) {
            EXPECT_EQ(std::vector<std::string>{c.message}, MessageBoxes());
        }
        EXPECT_EQ(drawn, Group("PRICK_V").size());
    }
    OpenLayoutProject(kEnds);
    EraseNamedGroup("CenterLine_V");
    EXPECT_EQ(0, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
    EXPECT_TRUE(Printed("图中没有设计线，未绘制锥坡。"));
    EraseNamedGroup("GROUNDLINE_V");
    EXPECT_EQ(0, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
    EXPECT_TRUE(Printed("图中没有地面线，未绘制锥坡。"));
    EXPECT_EQ(drawn, Group("PRICK_V").size());
}

TEST_F(ConeSlopesTest, AConeTheGroundDataCannotGiveIsLeftOutAndSaidWithItsAbutment) {
    // Both ends with a cone: the start's from its top at 998 with slope lines back to 970, the end's
    // from 1102 falling 1 : 1 to the ground at 1092. The plan decides with the same step.
    struct Case {
        const char* ground;
        bool start, end;  // drawn
        const char* said;
    } cases[] = {
        {"(900.0, 90.0), (1200.0, 90.0)", true, true, nullptr},
        // Short of the U abutment's embankment 30 m back.
        {"(980.0, 90.0), (1200.0, 90.0)", false, true, "地形资料表未覆盖0号墩台的锥坡及其后的路堤"},
        // Ending between the end's top and the ground its slope line reaches.
        {"(900.0, 90.0), (1100.0, 90.0)", true, false, "地形资料表未覆盖2号墩台的锥坡"},
        {"(900.0, 90.0), (1095.0, 90.0), (1200.0, 90.0)", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        OpenLayoutProject(std::string(kSupportsAndLines) + "INSERT INTO [地形资料表] VALUES " + c.ground +
                          ";\nINSERT INTO [锥坡信息表] VALUES ('起点', 2.0, 1.0, 1.5), ('终点', 2.0, 1.0, 0.0);\n");
        EraseNamedGroup("PRICK_V");
        Lines(9000);
        ClearTranscript();
        EXPECT_EQ(1, DrawLayoutConeSlopeElevation(project(), "PRICK_V", g_DrawingParameters));
        size_t start = 0, end = 0;
        for (const Seen& s : Group("PRICK_V")) ++(s.points.front().x < 105000 ? start : end);
        EXPECT_EQ(c.start, start > 0);
        EXPECT_EQ(c.end, end > 0);
        if (c.said) {
            EXPECT_TRUE(Printed(c.said)) << Transcript();
            EXPECT_TRUE(Printed("立面图中未绘制该锥坡。")) << Transcript();
        } else {
            EXPECT_FALSE(Printed("未绘制该锥坡")) << Transcript();
        }
    }
}

}  // namespace
