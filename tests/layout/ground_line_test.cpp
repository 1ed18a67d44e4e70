// The ground line: the stretch its data must reach (20 m beyond each abutment, 30 m beyond a U
// abutment), the base point offered and picked, the elevation origin it fixes, where it stores its
// base point, and the edit it offers when the data fall short.
#include <string>

#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "layout/auto_layout.h"
#include "layout/element_pattern.h"
#include "layout/ground_line.h"
#include "platform/companion/site_library.h"
#include "platform/input/stream.h"
#include "platform/win/message_box.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

std::string Supports(const char* firstBody, const char* lastBody) {
    return std::string("INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 1000.0, '") +
           firstBody + "'), (1, 1030.0, '桥墩'), (2, 1060.0, '" + lastBody + "');\n";
}

std::string Ground(double first, double last) {
    return "INSERT INTO [地形资料表] VALUES (" + std::to_string(first) + ", 101.0), (1030.0, 95.0), (" +
           std::to_string(last) + ", 102.0);\n";
}

class GroundLineTest : public LayoutTest {
protected:
    // Lines the program typed ahead for the host (command lines handed to the main window).
    std::vector<std::string> TypedAhead() {
        std::vector<std::string> lines;
        input::Stream& in = input::Stream::instance();
        while (auto line = in.peek()) {
            if (line->number != 0) break;
            lines.push_back(in.next()->text);
        }
        return lines;
    }
};

TEST_F(GroundLineTest, TheGroundMustReachTheLayoutStretch) {
    struct Case {
        const char* what;
        const char *firstBody, *lastBody;
        double first, last;
        bool drawn;
    } cases[] = {
        {"ordinary abutments, exact ends", "肋板式台身", "肋板式台身", 980, 1080, true},
        {"1 cm short at the start", "肋板式台身", "肋板式台身", 980.01, 1080, false},
        {"1 cm short at the end", "肋板式台身", "肋板式台身", 980, 1079.99, false},
        {"a U abutment at the start reaches 30 m", "U型桥台台身", "肋板式台身", 970, 1080, true},
        {"a U abutment at the start, 20 m is short", "U型桥台台身", "肋板式台身", 980, 1080, false},
        {"a U abutment at the end reaches 30 m", "肋板式台身", "U型桥台台身", 980, 1090, true},
        {"a U abutment at the end, 1 cm short", "肋板式台身", "U型桥台台身", 980, 1089.99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayoutProject(Supports(c.firstBody, c.lastBody) + Ground(c.first, c.last));
        win::messageBoxLog().clear();
        Answers("\n@msgbox NO\n");
        DrawGroundLine(project(), project(), "GROUNDLINE_V");
        EXPECT_EQ(c.drawn, !IsNamedGroupEmpty("GROUNDLINE_V"));
        const std::string question = MessageBoxes().empty() ? "" : MessageBoxes().back();
        const bool asked = question.rfind("地面线数据不足! 请检查起终点桩号。\n", 0) == 0 &&
                           question.ends_with("\n是否要编辑地面线数据?");
        EXPECT_EQ(!c.drawn, asked);
        EraseNamedGroup("GROUNDLINE_V");
    }
}

// Ground data that fall short say which stakes the line must reach, so far beyond which support,
// and which the table gives (they once said only "请检查起终点桩号").
TEST_F(GroundLineTest, ShortGroundDataNameTheStakesTheLineMustReach) {
    struct Case {
        const char* what;
        std::string rows;
        const char* lacking;
    } cases[] = {
        {"short at the end", Supports("肋板式台身", "肋板式台身") + Ground(980, 1060),
         "地面线须自K0+980.000至K1+80.000（0号墩台前20m至2号墩台后20m），地形资料表中为K0+980.000至K1+60.000。"},
        {"a U abutment at the start", Supports("U型桥台台身", "肋板式台身") + Ground(980, 1080),
         "地面线须自K0+970.000至K1+80.000（0号墩台前30m至2号墩台后20m），地形资料表中为K0+980.000至K1+80.000。"},
        {"no ground rows", Supports("肋板式台身", "肋板式台身"),
         "地面线须自K0+980.000至K1+80.000（0号墩台前20m至2号墩台后20m），地形资料表中没有数据。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayoutProject(c.rows);
        win::messageBoxLog().clear();
        Answers("@msgbox NO\n");
        GroundLine();
        ASSERT_EQ(MessageBoxes().size(), 1u);
        EXPECT_EQ(MessageBoxes()[0], std::string("地面线数据不足! 请检查起终点桩号。\n") + c.lacking + "\n是否要编辑地面线数据?");
        EXPECT_TRUE(IsNamedGroupEmpty("GROUNDLINE_V"));
    }
}

// The automatic run asks nothing: the answers it hands LM would answer the editor's questions (its
// base point once answered the editor, which refused it, and the whole ground line was left out).
// It says what the data lack and draws the line they give, and what stands on it.
TEST_F(GroundLineTest, TheAutomaticRunDrawsShortGroundDataWithoutAsking) {
    struct Editor : companion::SiteLibraryApi {
        int EditGroundLine(CDaoDatabase*, double) override { return ++calls, 1; }
        int calls = 0;
    } editor;
    companion::SetSiteLibrary(&editor);
    OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(990, 1070));
    g_AutoLayoutRunning = true;
    Answers("500,300\n");
    GroundLine();
    g_AutoLayoutRunning = false;
    companion::SetSiteLibrary(nullptr);
    EXPECT_EQ(editor.calls, 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(MessageBoxes()[0].ends_with("地形资料表中为K0+990.000至K1+70.000。\n地面线按现有数据绘制。"))
        << MessageBoxes()[0];
    EXPECT_TRUE(TypedAhead().empty());
    std::vector<Seen> line = Group("GROUNDLINE_V");
    ASSERT_EQ(1u, line.size());
    ASSERT_EQ(3u, line[0].points.size());
    EXPECT_EQ(AcGePoint3d(500, 300, 0), line[0].points[0]);
    EXPECT_NEAR(500 - 99000, g_DrawingCoordinateSystems.SECSX, 1e-9);
}

TEST_F(GroundLineTest, ThePickedPointPlacesTheFirstGroundPointAndFixesTheOrigin) {
    OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(980, 1080));
    Answers("500,300\n");
    GroundLine();
    std::vector<Seen> line = Group("GROUNDLINE_V");
    ASSERT_EQ(1u, line.size());
    EXPECT_EQ("地形地物", line[0].layer);
    ASSERT_EQ(3u, line[0].points.size());
    // The first row at the pick; the others 100 units a metre from it.
    EXPECT_EQ(AcGePoint3d(500, 300, 0), line[0].points[0]);
    EXPECT_NEAR(500 + 5000, line[0].points[1].x, 1e-9);
    EXPECT_NEAR(300 - 600, line[0].points[1].y, 1e-9);
    EXPECT_NEAR(500 + 10000, line[0].points[2].x, 1e-9);
    EXPECT_NEAR(500 - 98000, g_DrawingCoordinateSystems.SECSX, 1e-9);
    EXPECT_NEAR(300 - 10100, g_DrawingCoordinateSystems.SECSY, 1e-9);
    // The origin is kept in the drawing and in the project; the base point in the state table.
    DrawingCoordinateSystems record;
    ASSERT_EQ(1, LoadElevationOrigin(&record));
    EXPECT_NEAR(g_DrawingCoordinateSystems.SECSX, record.SECSX, 1e-9);
    DrawingLayoutRow row;
    ASSERT_TRUE(ReadFirstRow(project(), row, DrawingLayoutRowNamed("桥型布置图")));
    EXPECT_NEAR(g_DrawingCoordinateSystems.SECSY, row.SECSY, 1e-9);
    EXPECT_EQ(AcGePoint3d(500, 300, 0), StoredBasePoint(project(), "GROUNDLINE_V"));
}

TEST_F(GroundLineTest, TheStoredPointIsOfferedOnlyWhenItsSumIsPositive) {
    struct Case {
        const char* what;
        double x, y;
        const char* prompt;
    } cases[] = {
        {"a point left and below by the same amount", -5, 5, "<0.000000,0.000000>"},
        {"a sum below zero", -10, 5, "<0.000000,0.000000>"},
        {"an ordinary point", 20, 30, "<20.000000,30.000000>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(980, 1080));
        SaveGroupBasePoint(project(), "GROUNDLINE_V", AcGePoint3d(c.x, c.y, 0), "桥型布置图绘图状态表");
        Answers("\n");  // Enter: the line goes where the offer was
        GroundLine();
        EXPECT_TRUE(Printed(std::string("请选取地面线起点") + c.prompt)) << Transcript();
        std::vector<Seen> line = Group("GROUNDLINE_V");
        ASSERT_EQ(1u, line.size());
        const double sum = c.x + c.y;
        EXPECT_EQ(sum > 0 ? AcGePoint3d(c.x, c.y, 0) : AcGePoint3d(0, 0, 0), line[0].points[0]);
        EraseNamedGroup("GROUNDLINE_V");
    }
}

TEST_F(GroundLineTest, TheOtherHalfIsDrawnFromItsProjectAndStoresItsPointThere) {
    const std::string split =
        "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥';\n";
    OpenLayoutProject(split + Supports("肋板式台身", "肋板式台身") + Ground(980, 1080));
    SaveGroupBasePoint(project(), "GROUNDLINE_V", AcGePoint3d(100, 200, 0), "桥型布置图绘图状态表");
    // The other half: its own ground, starting lower.
    CDaoDatabase* other = OpenOtherHalfOf(std::string(layouttest::kBaseRows) + split +
                                          Supports("肋板式台身", "肋板式台身") +
                                          "INSERT INTO [地形资料表] VALUES (975.0, 90.0), (1085.0, 91.0);\n");
    g_DrawProjectHalf = 0;
    Answers("\n");
    GroundLine();
    EXPECT_TRUE(IsNamedGroupEmpty("GROUNDLINE_L_V"));
    std::vector<Seen> line = Group("GROUNDLINE_R_V");
    ASSERT_EQ(1u, line.size());
    EXPECT_EQ(2u, line[0].points.size()) << "the other half's rows";
    EXPECT_EQ(AcGePoint3d(100, 200, 0), line[0].points[0]) << "the default comes from the project's own row";
    EXPECT_EQ(AcGePoint3d(100, 200, 0), StoredBasePoint(other, "GROUNDLINE_R_V"));
    EXPECT_EQ(AcGePoint3d(-1, -1, 0), StoredBasePoint(project(), "GROUNDLINE_R_V"));
}

TEST_F(GroundLineTest, WithoutTheOtherHalfNothingIsRead) {
    OpenLayoutProject(
        "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '右半桥';\n" +
        Supports("肋板式台身", "肋板式台身") + Ground(980, 1080));
    g_DrawProjectHalf = 0;
    GroundLine();  // no file is chosen: the other half's dialog is cancelled
    EXPECT_TRUE(Printed("没有打开另半桥项目文件，未绘制。")) << Transcript();
    EXPECT_TRUE(MessageBoxes().empty()) << "no table is read through a missing project";
    EXPECT_TRUE(IsNamedGroupEmpty("GROUNDLINE_L_V"));
}

TEST_F(GroundLineTest, AYesOffersTheSiteLibrarysEditAndRunsTheCommandAgain) {
    struct Editor : companion::SiteLibraryApi {
        int EditGroundLine(CDaoDatabase* db, double value) override {
            calls.emplace_back(db, value);
            return result;
        }
        std::vector<std::pair<CDaoDatabase*, double>> calls;
        int result = 1;
    } editor;
    companion::SetSiteLibrary(&editor);
    OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(990, 1080));
    Answers("@msgbox YES\n");
    GroundLine();
    ASSERT_EQ(1u, editor.calls.size());
    EXPECT_EQ(project(), editor.calls[0].first);
    EXPECT_EQ(-1.0, editor.calls[0].second);
    // The host reads the handed line as typed input, without its closing blank.
    EXPECT_EQ(std::vector<std::string>{"GroundLine"}, TypedAhead());
    EXPECT_TRUE(IsNamedGroupEmpty("GROUNDLINE_V"));

    editor.result = 0;  // nothing edited: nothing runs again
    Answers("@msgbox YES\n");
    GroundLine();
    EXPECT_EQ(2u, editor.calls.size());
    EXPECT_TRUE(TypedAhead().empty());
    Answers("@msgbox NO\n");
    GroundLine();
    EXPECT_EQ(2u, editor.calls.size()) << "No asks nothing of the library";
}

TEST_F(GroundLineTest, ATooShortRunKeepsTheOldLineAndMissingTablesAreNamed) {
    OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(980, 1080));
    Answers("0,0\n");
    GroundLine();
    ASSERT_FALSE(IsNamedGroupEmpty("GROUNDLINE_V"));
    const DrawingCoordinateSystems before = g_DrawingCoordinateSystems;
    OpenLayoutProject(Supports("U型桥台台身", "肋板式台身") + Ground(980, 1080));
    Answers("@msgbox NO\n");
    GroundLine();
    EXPECT_FALSE(IsNamedGroupEmpty("GROUNDLINE_V"));
    EXPECT_EQ(before.SECSX, g_DrawingCoordinateSystems.SECSX);

    struct Case {
        const char* drop;
        const char* message;
    } cases[] = {{"DROP TABLE [地形资料表];", "数据库中不存在地形资料表！"},
                 {"DROP TABLE [下构布置信息表];", "数据库中不存在下构布置信息表！"},
                 {"DELETE FROM [下构布置信息表];", "数据库中没有下构布置信息"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        OpenLayoutProject(Supports("肋板式台身", "肋板式台身") + Ground(980, 1080) + c.drop);
        win::messageBoxLog().clear();
        GroundLine();
        EXPECT_EQ(std::vector<std::string>{c.message}, MessageBoxes());
        EXPECT_FALSE(IsNamedGroupEmpty("GROUNDLINE_V")) << "the old line stays";
    }
}

}  // namespace
