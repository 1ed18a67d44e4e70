// XGLM and XGPM: which project, side and half offset each support is drawn with, the demo's supports
// in the layout elevation and plan, the last abutment turned half a turn, the transverse offset along
// the skewed axis, and a count of supports that follows the project drawn.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/ground_line.h"
#include "layout/span_rows.h"
#include "layout/substructure_layout.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/registry_settings.h"
#include "substructure/layout_pier_count.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
constexpr HalfOffset N = HalfOffset::None, Lo = HalfOffset::Left, Ro = HalfOffset::Right;
const char* const kAlike = "分离式(左右半桥相同)";
const char* const kDifferent = "分离式(左右半桥不同)";

struct TableCase {
    const char *transect, *half;
    int drawProjectHalf;
    const char* leftOrRight;
    std::vector<HalfCall> calls;
};

void ExpectTable(std::span<const HalfCallRow> table, const std::vector<TableCase>& cases) {
    for (const TableCase& c : cases) {
        SCOPED_TRACE(std::string(c.transect) + " " + c.half + " " + std::to_string(c.drawProjectHalf) + " " +
                     c.leftOrRight);
        EXPECT_EQ(c.calls, MatchHalfCalls(table, c.transect, c.half, c.leftOrRight, c.drawProjectHalf));
    }
}

TEST(SubstructureLayoutTableTest, ElevationCalls) {
    ExpectTable(ElevationPierTable(),
                {
                    {"整体式", "左半桥", 0, "右半桥", {{P, 0, N}}},
                    {"整体式", "其他", 1, "", {{P, 0, N}}},
                    // Two halves alike are drawn once: whole, or the half the drawing shows.
                    {kAlike, "全桥", 0, "右半桥", {{P, 0, N}}},
                    {kAlike, "左半桥", 1, "右半桥", {{P, -1, N}}},
                    {kAlike, "右半桥", 1, "左半桥", {{P, 1, N}}},
                    // Two different halves: the half LM chose, from the project holding it.
                    {kDifferent, "全桥", 1, "左半桥", {{P, -1, N}}},
                    {kDifferent, "全桥", 1, "右半桥", {{P, 1, N}}},
                    {kDifferent, "全桥", 0, "左半桥", {{O, 1, N}}},
                    {kDifferent, "全桥", 0, "右半桥", {{O, -1, N}}},
                    {kDifferent, "左半桥", 0, "左半桥", {{P, -1, N}}},
                    {kDifferent, "左半桥", 1, "右半桥", {{O, -1, N}}},
                    {kDifferent, "右半桥", 1, "左半桥", {{O, 1, N}}},
                    {kDifferent, "右半桥", 0, "右半桥", {{P, 1, N}}},
                    // Anything else draws nothing.
                    {kDifferent, "全桥", 1, "全桥", {}},
                    {kDifferent, "半桥", 1, "左半桥", {}},
                    {kAlike, "", 1, "左半桥", {}},
                    {"", "全桥", 1, "左半桥", {}},
                });
}

TEST(SubstructureLayoutTableTest, PlanCallsInOrder) {
    // LM's choice of half plays no part in the plan (-1 below: any).
    ExpectTable(PlanPierTable(),
                {
                    {"整体式", "右半桥", -1, "左半桥", {{P, 0, N}}},
                    {kAlike, "全桥", -1, "左半桥", {{P, -1, Lo}, {P, 1, Ro}}},
                    {kAlike, "左半桥", -1, "右半桥", {{P, -1, Lo}}},
                    {kAlike, "右半桥", -1, "左半桥", {{P, 1, Ro}}},
                    {kDifferent, "全桥", -1, "左半桥", {{P, -1, Lo}, {O, 1, Ro}}},
                    {kDifferent, "全桥", -1, "右半桥", {{P, 1, Ro}, {O, -1, Lo}}},
                    {kDifferent, "左半桥", -1, "左半桥", {{P, -1, Lo}}},
                    {kDifferent, "左半桥", -1, "右半桥", {{O, -1, Lo}}},
                    {kDifferent, "右半桥", -1, "左半桥", {{O, 1, Ro}}},
                    {kDifferent, "右半桥", -1, "右半桥", {{P, 1, Ro}}},
                    {kDifferent, "全桥", -1, "", {}},
                    {kAlike, "半桥", -1, "左半桥", {}},
                });
}

class SubstructureLayoutTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        CreateLayer("桥梁", "Continuous", 2);
        CreateLayer("结构", "Continuous", 2);
        g_DrawingParameters.ThickLineWidth = 0.7;
        WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
    }

    void OpenDemo(const std::string& moreRows = "") {
        OpenProjectOf(layouttest::DemoRows() + moreRows);
        ASSERT_TRUE(ReadAllRows(project(), supports, SupportsInOrder()));
    }

    // Every vertex of the group's polylines.
    std::vector<AcGePoint3d> Vertices(const char* group) const {
        std::vector<AcGePoint3d> all;
        for (const Seen& s : Group(group, "polyline")) all.insert(all.end(), s.points.begin(), s.points.end());
        return all;
    }

    std::vector<SubstructureRow> supports;
};

CString Named(const char* format, int i) {
    CString name;
    name.Format(format, i);
    return name;
}

// The elevation: each support about its stake, each pier's cap top the deck's design elevation less
// its cap depth below the deck.
TEST_F(SubstructureLayoutTest, TheDemosSupportsStandAtTheirStakesUnderTheDeck) {
    OpenDemo();
    g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    Answers("0,0\n");
    GroundLine();
    const DrawingCoordinateSystems cs = g_DrawingCoordinateSystems;
    XGLM();
    EXPECT_TRUE(MessageBoxes().empty());
    AlignmentCacheScope cache;
    for (int i = 0; i < 6; ++i) {
        const CString group = Named("PA_%d_V", i);
        SCOPED_TRACE(static_cast<const char*>(group));
        const std::vector<AcGePoint3d> pts = Vertices(group);
        ASSERT_FALSE(pts.empty());
        double left = 1e300, right = -1e300;
        for (const AcGePoint3d& p : pts) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        const double x = supports[i].PierAbutStake * 100 + cs.SECSX;
        EXPECT_LT(left, x);
        EXPECT_GT(right, x);
        if (i == 0 || i == 5) continue;  // an abutment's cap top is its back wall's foot
        double E = 0;
        ASSERT_EQ(1, DesignElevationAtStake(project(), supports[i].PierAbutStake, &E));
        // The cap's top line, and nothing above it but the 20 cm blocks at its ends.
        const double capTop = (E - supports[i].DeckToCapTop * 0.01) * 100 + cs.SECSY;
        int onTop = 0;
        for (const AcGePoint3d& p : pts) {
            if (std::fabs(p.y - capTop) < 1e-6) ++onTop;
            EXPECT_LE(p.y, capTop + 20 + 1e-6);
        }
        EXPECT_GE(onTop, 2);
    }
}

// The elevation marks of each support's parts: a pile cap marks its bottom, which its piles' top is,
// so the piles under it write only their tips; piles under a tie beam mark their top themselves.
TEST_F(SubstructureLayoutTest, EachSupportWritesEachElevationOnce) {
    OpenDemo();
    g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    Answers("0,0\n");
    GroundLine();
    XGLM();
    for (int i = 0; i < 6; ++i) {
        const CString group = Named("PA_%d_V", i);
        SCOPED_TRACE(static_cast<const char*>(group));
        std::vector<std::string> texts;
        for (const Seen& s : Group(group, "text")) texts.push_back(s.text);
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts.end(), std::adjacent_find(texts.begin(), texts.end()));
        EXPECT_EQ(2u, texts.size()) << "the piles' top (the pile cap's bottom at an abutment) and their tips";
    }
}

// The plan of the six supports: the count is taken again from the project drawn, and the last
// abutment (row 5 of 6) is turned half a turn against the first: their bodies lie on opposite
// sides of their axes along the route.
TEST_F(SubstructureLayoutTest, TheLastAbutmentIsTurnedHalfATurn) {
    OpenDemo();
    g_LayoutPierCount = 3;  // left by a project opened before
    XGPM();
    EXPECT_EQ(6, g_LayoutPierCount);
    EXPECT_TRUE(MessageBoxes().empty());
    AlignmentCacheScope cache;
    auto along = [&](int i) {
        AcGePoint3d c;
        double t = 0;
        EXPECT_EQ(1, StakeToPoint(project(), supports[i].PierAbutStake, &c));
        EXPECT_EQ(1, StakeToAzimuth(project(), supports[i].PierAbutStake, &t));
        const std::vector<AcGePoint3d> pts = Vertices(Named("PA_%d_H", i));
        EXPECT_FALSE(pts.empty());
        double sum = 0;
        for (const AcGePoint3d& p : pts) sum += (p.x - c.x) * std::cos(t) + (p.y - c.y) * std::sin(t);
        return pts.empty() ? 0.0 : sum / pts.size();
    };
    const double first = along(0), last = along(5);
    EXPECT_GT(std::fabs(first), 1);
    EXPECT_LT(first * last, 0) << first << " " << last;
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(IsNamedGroupEmpty(Named("PA_%d_H", i)));
}

// A support offset e across the route is placed e / |sin γ| along its skewed axis, to the left of
// the route for a one-piece deck: the whole plan moves by that much.
TEST_F(SubstructureLayoutTest, ATransverseOffsetRunsAlongTheSkewedAxis) {
    OpenDemo("UPDATE [下构布置信息表] SET PierAbutAngle = 60.0 WHERE PierAbutNum = 2;\n");
    XGPM();
    const std::vector<AcGePoint3d> before = Vertices("PA_2_H");
    ASSERT_FALSE(before.empty());
    // The change is read through the project's text, as the substructure reads every value.
    project()->execUtf8(text::toUtf8("UPDATE [下构布置信息表] SET BriCntrToCapX = 100.0 WHERE PierAbutNum = 2;"));
    XGPM();
    const std::vector<AcGePoint3d> after = Vertices("PA_2_H");
    ASSERT_EQ(before.size(), after.size());
    AlignmentCacheScope cache;
    double t = 0;
    ASSERT_EQ(1, StakeToAzimuth(project(), supports[2].PierAbutStake, &t));
    const double gamma = 60 * 0.017453292519944444, d = 100 / std::sin(gamma);
    const double dx = d * std::cos(t + 3.14159265359 - gamma), dy = d * std::sin(t + 3.14159265359 - gamma);
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_NEAR(before[k].x + dx, after[k].x, 1e-6);
        EXPECT_NEAR(before[k].y + dy, after[k].y, 1e-6);
    }
}

// Two halves alike drawn whole: the plan twice, each half beside the route by its centre offset
// ((DividerWidth + width) / 2); the elevation once, whole.
TEST_F(SubstructureLayoutTest, TwoHalvesAlikeGiveTwoPlansAndOneElevation) {
    OpenDemo(std::string("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)'") + layouttest::kDemoHalves + ";\n");
    XGPM();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(IsNamedGroupEmpty(Named("PA_%d_H_L", i)));
        EXPECT_FALSE(IsNamedGroupEmpty(Named("PA_%d_H_R", i)));
        EXPECT_TRUE(IsNamedGroupEmpty(Named("PA_%d_H", i)));
    }
    g_DrawingCoordinateSystems.SECSX = -1240000;
    g_DrawingCoordinateSystems.SECSY = -9000;
    XGLM();
    EXPECT_FALSE(IsNamedGroupEmpty("PA_2_V"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_2_V_L"));
}

// Two different halves with the other half chosen in LM: the elevation's supports come from the
// other half's project, on the side opposite the open project's; a cancelled file draws nothing.
TEST_F(SubstructureLayoutTest, TheOtherHalfsSupportsComeFromItsProject) {
    const std::string split = std::string("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '右半桥'") +
                              layouttest::kDemoHalves + ";\n";
    OpenDemo(split);
    g_DrawingCoordinateSystems.SECSX = -1240000;
    g_DrawingCoordinateSystems.SECSY = -9000;
    g_DrawProjectHalf = 0;
    XGLM();  // no other half's file chosen
    EXPECT_TRUE(Printed("没有打开另半桥项目文件"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_1_V_L"));
    OpenOtherHalfOf(layouttest::DemoRows() +
                    "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥'" +
                    layouttest::kDemoHalves + ";\n"
                    "UPDATE [下构布置信息表] SET DeckToCapTop = 250.0 WHERE PierAbutNum = 1;\n");
    XGLM();
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_V_L"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_1_V_R"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_1_V"));
}

// A support along the route (180 degrees, as 0) has no place across it: refused before any support
// is drawn, naming its angle; a project without the supports' table is told in the plan, not in the
// elevation.
TEST_F(SubstructureLayoutTest, ASupportAlongTheRouteAndAMissingTable) {
    OpenDemo("UPDATE [下构布置信息表] SET PierAbutAngle = 180.0 WHERE PierAbutNum = 3;\n");
    XGPM();
    ASSERT_EQ(1u, MessageBoxes().size());
    EXPECT_NE(std::string::npos, MessageBoxes()[0].find("PierAbutAngle（斜交角度）为180，墩台轴线与路线平行，须大于0且小于180")) << MessageBoxes()[0];
    EXPECT_TRUE(IsNamedGroupEmpty("PA_3_H"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_4_H"));
    win::messageBoxLog().clear();

    project()->execUtf8(text::toUtf8("DROP TABLE [下构布置信息表];"));
    XGLM();
    EXPECT_TRUE(MessageBoxes().empty());
    XGPM();
    EXPECT_EQ(std::vector<std::string>{"数据库中没有下构布置信息"}, MessageBoxes());
}

// A circle or a transition of radius 0 lays no route where its neighbours end: the plan of the
// supports is refused before anything is drawn, naming the row and the radius that joins its
// neighbours (once, the supports on it were said and the others drawn off a broken route).
TEST_F(SubstructureLayoutTest, ACurveOfRadiusZeroIsRefusedWithTheRadiusThatJoinsItsNeighbours) {
    struct Case {
        const char* update;
        std::string said;
    };
    const Case cases[] = {
        {"UPDATE [平曲线资料表] SET StartPointRadii = 0, EndPointRadii = 0 WHERE CurveType = '圆曲线';\n",
         "[平曲线资料表]的StartPointRadii、EndPointRadii为0、0，圆曲线的半径须大于0"},
        {"UPDATE [平曲线资料表] SET StartPointRadii = 0, EndPointRadii = 0 WHERE CurveType = '缓和曲线';\n",
         "[平曲线资料表]的EndPointRadii为0，而第3行（起点桩号12480）的StartPointRadii为600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update);
        for (int pier = 0; pier <= 5; ++pier) EraseNamedGroup(("PA_" + std::to_string(pier) + "_H").c_str());
        win::messageBoxLog().clear();
        OpenDemo(c.update);
        XGPM();
        ASSERT_EQ(1u, MessageBoxes().size());
        EXPECT_NE(std::string::npos, MessageBoxes()[0].find(c.said)) << MessageBoxes()[0];
        for (int pier = 0; pier <= 5; ++pier) EXPECT_TRUE(IsNamedGroupEmpty(("PA_" + std::to_string(pier) + "_H").c_str())) << pier;
    }
}

// Supports are drawn by their numbers, not by their rows' count: with pier 3's row gone, abutment 5
// is drawn in the elevation and in the plan (turned as the last) and the missing pier is said; with
// two rows for pier 2, it is drawn once, from the first row, and the second row is said.
TEST_F(SubstructureLayoutTest, EverySupportWithARowIsDrawnAndAMissingOneIsSaid) {
    const struct {
        const char* what;
        const char* rows;
        std::vector<int> drawn;
        std::vector<std::string> said;
    } cases[] = {
        {"pier 3's row deleted", "DELETE FROM [下构布置信息表] WHERE PierAbutNum = 3;\n", {0, 1, 2, 4, 5},
         {"下构布置信息表中没有3号墩台的数据，未在立面图中绘制。", "下构布置信息表中没有3号墩台的数据，未在平面图中绘制。"}},
        {"two rows for pier 2",
         "INSERT INTO [下构布置信息表] VALUES (2, 12450.000, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 300.0, "
         "185.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);\n",
         {0, 1, 2, 3, 4, 5}, {"下构布置信息表中2号墩台有2行数据，只用第一行。"}},
        {"the last abutment's row deleted", "DELETE FROM [下构布置信息表] WHERE PierAbutNum = 5;\n", {0, 1, 2, 3, 4},
         {"下构布置信息表中没有5号墩台的数据，未在立面图中绘制。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTranscript();
        OpenProjectOf(layouttest::DemoRows() + c.rows);
        g_DrawingCoordinateSystems.SECSX = -1240000;
        g_DrawingCoordinateSystems.SECSY = -9000;
        for (int pier = 0; pier <= 5; ++pier) {
            EraseNamedGroup(Named("PA_%d_V", pier));
            EraseNamedGroup(Named("PA_%d_H", pier));
        }
        XGLM();
        XGPM();
        for (int pier = 0; pier <= 5; ++pier) {
            const bool drawn = std::find(c.drawn.begin(), c.drawn.end(), pier) != c.drawn.end();
            EXPECT_EQ(drawn, !IsNamedGroupEmpty(Named("PA_%d_V", pier))) << pier;
            EXPECT_EQ(drawn, !IsNamedGroupEmpty(Named("PA_%d_H", pier))) << pier;
        }
        EXPECT_EQ(6, g_LayoutPierCount) << "the last abutment is number 5 whatever rows are missing";
        for (const std::string& line : c.said) EXPECT_TRUE(Printed(line)) << line << Transcript();
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// A pile cap the elevation hangs from its cap above the ground it draws is said with its rib; the
// demo's caps stand under the ground and say nothing.
TEST_F(SubstructureLayoutTest, APileCapAboveTheGroundIsSaid) {
    const struct {
        const char* what;
        const char* rows;
        const char* said;
    } cases[] = {
        {"the demo", "", nullptr},
        // 400 off abutment 5's rib of 497.5 lifts its cap's bottom from 95.550 to 99.550; the ground
        // there is 98.100.
        {"abutment 5's rib 97.5 high", "UPDATE [肋板式台身信息表] SET H = 97.5 WHERE PierAbutmentNum = 5;\n",
         "5号桥台：承台底99.550高于地面98.100（肋板高97.5）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(c.rows);
        g_DrawingCoordinateSystems.SECSX = -1240000;
        g_DrawingCoordinateSystems.SECSY = -9000;
        ClearTranscript();
        XGLM();
        if (c.said)
            EXPECT_TRUE(Printed(c.said)) << Transcript();
        else
            EXPECT_FALSE(Printed("高于地面")) << Transcript();
    }
}

}  // namespace
