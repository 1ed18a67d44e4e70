// The tendon sheet of a box girder: the tendon tables read into records and section stations, the
// profiles in elevation and plan with their ordinates at the stations, the spatial profile, the
// dragged details (a cancel ends a view's details), the ducts in the sections and the quantity
// table with the notes.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boxrebar/box_sheet_commands.h"
#include "boxrebar/tendon_ducts.h"
#include "boxrebar/web_bent_bar_growth.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/notes_block.h"
#include "host/svg.h"
#include "platform/db/circle.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

std::vector<std::string> Texts(const std::vector<CString>& cells) {
    std::vector<std::string> out;
    for (const CString& c : cells) out.push_back(static_cast<LPCTSTR>(c));
    return out;
}

TEST(TendonStations, LeftBearingMidSpansSupportsAndRightBearing) {
    // One span (a simply supported girder): the bearings 50 cm inside its ends and its middle.
    const std::vector<double> one = TendonSectionStations({{100.0, 129.96, 50}});
    ASSERT_EQ(one.size(), 3u);
    EXPECT_NEAR(one[0], 50, 1e-6);
    EXPECT_NEAR(one[1], 1498, 1e-6);
    EXPECT_NEAR(one[2], 2946, 1e-6);
    // Three spans 1 to 3: left bearing, mid 1, support 1-2, mid 2, support 2-3, mid 3, right bearing.
    const std::vector<double> three = TendonSectionStations({{100.04, 130.0, 50}, {130.0, 160.0, 50}, {160.0, 189.96, 50}});
    const double expected[] = {50, 1498, 2996, 4496, 5996, 7494, 8942};
    ASSERT_EQ(three.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(three[k], expected[k], 1e-6) << k;
    EXPECT_TRUE(TendonSectionStations({}).empty());
}

TEST(TendonNumbers, ReadFromTheFrontOfTheListOnePerTendon) {
    EXPECT_EQ(ParseTendonNumbers("1,2,3", 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ParseTendonNumbers("1,2,3", 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(ParseTendonNumbers("4,12", 3), (std::vector<int>{4, 12, 0}));
    EXPECT_TRUE(ParseTendonNumbers("1,2,3", 0).empty());
}

TEST(TendonQuantities, LengthIsTheSpatialProfileAndAWorkingLengthAtEachEnd) {
    std::vector<TendonRecord> tendons(3);
    for (int i = 0; i < 3; ++i) {
        TendonRecord& t = tendons[i];
        t.Number = i + 1;
        t.WorkingLength = 0.7;
        t.BundleCount = 2;
        t.StrandsPerTendon = 7;
        t.NominalDensity = 1.101;
    }
    // 3000.0 cm in space; the second without a spatial profile takes its elevation detail's length.
    tendons[0].SpatialProfile = std::make_unique<AcDb3dPolyline>(
        AcDb::k3dSimplePoly, AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(1800, 0, 2400)});
    tendons[1].ElevationDetailLength = 2500.04;
    const std::vector<std::string> cells = Texts(TendonQuantityCells(tendons));
    ASSERT_EQ(cells.size(), 4u * 6u);
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 6),
              (std::vector<std::string>{"编号", "长度(cm)", "束数", "每束股数", "共长(m)", "共重(Kg)"}));
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 6, cells.begin() + 12),
              (std::vector<std::string>{"N1", "3140.0", "2", "7", "439.6", "484.0"}));
    EXPECT_EQ(cells[13], "2500.0");
    EXPECT_EQ(cells[19], "0.0");
    EXPECT_EQ(Texts(TendonQuantityCells({})).size(), 6u);
}

// A test girder of three 30 m spans with tendons: tendon 1 along the whole girder in the middle of the
// left web (2.775 m left of the centre line), tendon 2 starting 5 m in (after the left bearing), level
// in the middle of the bottom slab (11 cm up) on the centre line unless its plan is given.
class TendonSheetTest : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
        SetCurrentLayer("0");
    }
    static std::string TendonRows(int count, const std::string& numbers, const std::string& tendon2Plan = "(1, 5, 0, 0), (2, 89.92, 0, 0)") {
        return "INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] VALUES ('(1,3)箱梁', 50, 0, 0, " + std::to_string(count) +
               ", '" + numbers +
               "');\n"
               "INSERT INTO [钢束基本信息表] VALUES (1, 0.7, 2, 1), (2, 0.7, 2, 1);\n"
               "INSERT INTO [钢束物理参数表] VALUES (1, 0.0152, 0.00014, 1.101, 7, 0.0050);\n"
               "CREATE TABLE [第2号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);\n"
               "CREATE TABLE [第2号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);\n"
               "INSERT INTO [第1号钢束竖弯几何参数表] VALUES (1, 0, 0.9, 0), (2, 15, 0.25, 20), (3, 30, 1.5, 20), (4, 45, 0.25, 20), (5, 89.92, 0.9, 0);\n"
               "INSERT INTO [第1号钢束平弯几何参数表] VALUES (1, 0, 2.775, 0), (2, 89.92, 2.775, 0);\n"
               "INSERT INTO [第2号钢束竖弯几何参数表] VALUES (1, 5, 0.11, 0), (2, 89.92, 0.11, 0);\n"
               "INSERT INTO [第2号钢束平弯几何参数表] VALUES " + tendon2Plan + ";\n";
    }
    std::unique_ptr<CBoxGirderRebarDrawer> Loaded(const std::string& rows) {
        OpenGirder(TestGirder{}, rows);
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, 3, 4, g_DrawingParameters);
        EXPECT_EQ(drawer->LoadBoxStructure(1.0), 1);
        TakeMessages();
        return drawer;
    }
};

TEST_F(TendonSheetTest, TablesReadIntoOneRecordPerListedTendon) {
    auto drawer = Loaded(TendonRows(2, "1,2"));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(tendons.ConcreteGrade, 50);
    EXPECT_EQ(tendons.Count, 2);
    EXPECT_STREQ(tendons.Numbers, "1,2");
    ASSERT_EQ(tendons.Tendons.size(), 2u);
    const TendonRecord& t = tendons.Tendons[0];
    EXPECT_EQ(t.Number, 1);
    EXPECT_EQ(tendons.Tendons[1].Number, 2);
    EXPECT_DOUBLE_EQ(t.WorkingLength, 0.7);
    EXPECT_EQ(t.BundleCount, 2);
    EXPECT_EQ(t.StrandsPerTendon, 7);
    EXPECT_DOUBLE_EQ(t.DuctArea, 0.005);
    EXPECT_DOUBLE_EQ(t.NominalDiameter, 0.0152);
    EXPECT_DOUBLE_EQ(t.NominalDensity, 1.101);
    ASSERT_EQ(t.Vertical.size(), 5u);
    EXPECT_EQ(t.Vertical[2].Number, 3);
    EXPECT_DOUBLE_EQ(t.Vertical[2].YorZ, 1.5);
    EXPECT_DOUBLE_EQ(t.Vertical[2].R, 20);
    EXPECT_EQ(tendons.Tendons[1].Horizontal.size(), 2u);
    ASSERT_EQ(tendons.Stations.size(), 7u);
    EXPECT_NEAR(tendons.Stations[0], 50, 1e-6);  // the left bearing, DistToBearing from the girder start
}

TEST_F(TendonSheetTest, NoTendonsReadsEmptyLists) {
    auto drawer = Loaded(TendonRows(0, ""));
    BoxTendons tendons;
    EXPECT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    EXPECT_TRUE(tendons.Tendons.empty());
    EXPECT_EQ(tendons.Stations.size(), 7u);
    EXPECT_TRUE(BoxDuctsAt(tendons, tendons.Stations[3]).empty());
}

TEST_F(TendonSheetTest, EachMissingTableOrRowIsSaidAndTheTendonsBeforeItStay) {
    struct Case {
        const char* what;
        std::string rows;
        const char* message;
        std::size_t numbered;  // tendons whose number was read before the failure
    };
    const std::string girder2 = "INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] VALUES ('(1,2)箱梁', 50, 0, 0, 1, '1');\n";
    const Case cases[] = {
        {"no row of the girder", girder2, "数据库中没有所需箱梁的预应力钢束信息", 0},
        // Rows that disagree name both rows.
        {"a number without basic data", TendonRows(3, "1,2,3"),
         "数据库中没有所需箱梁的预应力钢束基本信息：[钢筋混凝土箱梁预应力钢束布置信息表]中(1,3)箱梁的钢束编号有3号钢束，"
         "[钢束基本信息表]中没有钢束编号为3的行。",
         3},
        {"no physical data", TendonRows(1, "1") + "DELETE FROM [钢束物理参数表];\n",
         "数据库中没有所需箱梁的预应力钢束基本信息：[钢束基本信息表]中1号钢束的物理类型编号为1，[钢束物理参数表]中没有物理类型编号为1的行。",
         1},
        {"no vertical bend table",
         TendonRows(2, "1,2") + "DROP TABLE [第2号钢束竖弯几何参数表];\n", "数据库中没有所需箱梁的预应力钢束竖弯几何信息", 2},
        {"no horizontal bend table",
         TendonRows(2, "1,2") + "DROP TABLE [第2号钢束平弯几何参数表];\n", "数据库中没有所需箱梁的预应力钢束平弯几何信息", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawer = Loaded(c.rows);
        BoxTendons tendons;
        EXPECT_EQ(drawer->ReadBoxTendonTables(tendons), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(tendons.Tendons.size(), c.numbered);
        // Tendon 1 was read whole before tendon 2 or 3 failed.
        if (c.numbered > 1) {
            EXPECT_EQ(tendons.Tendons[0].Vertical.size(), 5u);
        }
    }
}

// A value no tendon has is refused naming its table and column before anything is drawn: a duct of a
// negative size once became a circle of no radius, a list of 1,000 tendons gigabytes of drawing; and a
// bend table whose points make no profile, naming the girder, the table, the point and its value.
TEST_F(TendonSheetTest, ValuesNoTendonHasAreRefusedNamingTheColumn) {
    const struct {
        const char* what;
        std::string sql;
        const char* message;
    } cases[] = {
        {"101 tendons", "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 101;",
         "(1,3)箱梁的钢束根数为101,超过一座箱梁可有的100根!"},
        {"a tendon listed twice", "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 3, [钢束编号] = '1,2,1';",
         "(1,3)箱梁的钢束编号中1号钢束出现了不止一次!"},
        // The count and the list hold one fact: tendon 2 was left out of every view without a word.
        {"a count short of the list", "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 1;",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁预应力钢束布置信息表]的钢束根数为1，而钢束编号“1,2”列出2束，两者须相同，"
         "不能用于绘图。请将钢束根数改为2，或改正钢束编号。"},
        {"no tendon of two listed", "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 0;",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁预应力钢束布置信息表]的钢束根数为0，而钢束编号“1,2”列出2束，两者须相同，"
         "不能用于绘图。请将钢束根数改为2，或改正钢束编号。"},
        {"a negative duct", "UPDATE [钢束物理参数表] SET [孔道面积] = -1;", "钢束物理参数表中1号物理类型的孔道面积为-1,应大于0!"},
        {"a strand of no size", "UPDATE [钢束物理参数表] SET [公称直径] = 0;", "钢束物理参数表中1号物理类型的公称直径为0,应大于0!"},
        {"no strands", "UPDATE [钢束物理参数表] SET [每束股数] = NULL;", "钢束物理参数表中1号物理类型的每束股数为0,应大于0!"},
        {"no bundle", "UPDATE [钢束基本信息表] SET [束数] = 0 WHERE [钢束编号] = 2;", "钢束基本信息表中2号钢束的束数为0,应不少于1!"},
        {"a negative working length", "UPDATE [钢束基本信息表] SET [工作长度] = -0.7;",
         "钢束基本信息表中1号钢束的工作长度为-0.7,应不小于0!"},
        {"a working length past any drawing", "UPDATE [钢束基本信息表] SET [工作长度] = 1e308;",
         "钢束基本信息表第1行的工作长度超出范围（1e+308）。"},
        {"a bend point past any drawing", "UPDATE [第2号钢束竖弯几何参数表] SET [Y坐标] = 1e999;",
         "第2号钢束竖弯几何参数表第1行的Y坐标超出范围（inf）。"},
        // A bend table no profile can be drawn from: once the sections and the elevation were drawn
        // and the sheet refused at the tendon's detail ("该编号大样信息无效!").
        {"a plan profile without points", "DELETE FROM [第2号钢束平弯几何参数表];",
         "数据错误：(1,3)箱梁：[第2号钢束平弯几何参数表]的导线点数为0，一条钢束须至少两个导线点，不能用于绘图。"
         "请补足导线点，使其至少两个且X逐点增大。"},
        {"an elevation profile turning back", "UPDATE [第1号钢束竖弯几何参数表] SET [X坐标] = 10 WHERE [导线点编号] = 3;",
         "数据错误：(1,3)箱梁：[第1号钢束竖弯几何参数表]的导线点3的X坐标为10，小于导线点2的X坐标（15），钢束在此折返，"
         "不能用于绘图。请将导线点3的X坐标改为大于15且小于45的值，使X逐点增大。"},
        // A plan that stops short of its elevation's last anchor (metres typed as centimetres over
        // 100), or starts before its first, drew the plan detail and the length of another tendon.
        {"a plan ending short of the girder", "UPDATE [第1号钢束平弯几何参数表] SET [X坐标] = 0.8992 WHERE [导线点编号] = 2;",
         "数据错误：(1,3)箱梁：[第1号钢束平弯几何参数表]的导线点2的X坐标为0.8992，而钢束在[第1号钢束竖弯几何参数表]中止于导线点5的"
         "X坐标89.92处，平弯须止于同一锚点，不能用于绘图。请将导线点2的X坐标改为89.92。"},
        {"a plan starting before its anchor", "UPDATE [第2号钢束平弯几何参数表] SET [X坐标] = 0 WHERE [导线点编号] = 1;",
         "数据错误：(1,3)箱梁：[第2号钢束平弯几何参数表]的导线点1的X坐标为0，而钢束在[第2号钢束竖弯几何参数表]中起于导线点1的"
         "X坐标5处，平弯须起于同一锚点，不能用于绘图。请将导线点1的X坐标改为5。"},
        // Fillets that do not fit between their points: R 200 m on legs of 15 m drew the tendon running
        // back on itself, its length and coordinates another line's.
        {"fillets that do not fit", "UPDATE [第1号钢束竖弯几何参数表] SET [半径R] = 200 WHERE [导线点编号] BETWEEN 2 AND 4;",
         "数据错误：(1,3)箱梁：[第1号钢束竖弯几何参数表]的导线点3的半径R为200，该点圆弧沿X的长度为16.667，与导线点2的圆弧沿X的长度"
         "12.667之和超过两点间的X距离15，圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为28，不能用于绘图。"
         "请将导线点2的半径R改为102.2；另将导线点3的半径R改为102.2、导线点4的半径R改为113.4。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawer = Loaded(TendonRows(2, "1,2") + c.sql + "\n");
        BoxTendons tendons;
        EXPECT_EQ(drawer->ReadBoxTendonTables(tendons), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
}

TEST_F(TendonSheetTest, ElevationAndPlanGiveTheOrdinatesTheSpatialProfileAndTheDetails) {
    auto drawer = Loaded(TendonRows(2, "1,2"));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    Answers("0,-1000\n0,-1500\n0,-2000\n0,-2500\n");
    GirderSheetViews views;
    ASSERT_EQ(drawer->DrawBoxElevationView(true, views, &tendons), 1);
    ASSERT_EQ(drawer->DrawBoxPlanView(true, views, &tendons), 1);
    // The ducts in the sections, by station: tendon 1 in every one, 277.5 left of the centre line;
    // at mid-span 3 on its straight leg from (45 m, 25 cm) up to (89.92 m, 90 cm); at the support 1-2
    // (station 2996, 4 cm short of its highest point) on the fillet below that point.
    const std::vector<double>& at = tendons.Stations;
    const auto duct = [&](std::size_t station, std::size_t tendon) -> std::optional<BoxDuct> {
        for (const BoxDuct& d : BoxDuctsAt(tendons, at[station]))
            if (d.tendon == tendon) return d;
        return std::nullopt;
    };
    for (std::size_t k = 0; k < at.size(); ++k) {
        ASSERT_TRUE(duct(k, 0)) << k;
        EXPECT_DOUBLE_EQ(duct(k, 0)->offset, 277.5);
        EXPECT_NEAR(duct(k, 0)->radius, 3.99, 0.005);
    }
    EXPECT_NEAR(duct(5, 0)->height, 25 + 65 * (at[5] - 4500) / 4492, 1e-6);
    EXPECT_LT(duct(2, 0)->height, 150);
    EXPECT_GT(duct(2, 0)->height, 140);
    // Tendon 2 starts 5 m in: the left bearing has no duct of it, unless an anchor that far beyond is
    // asked for, which stands where it is anchored.
    EXPECT_FALSE(duct(0, 1));
    EXPECT_EQ(BoxDuctsAt(tendons, at[0], 449).size(), 1u);
    const std::vector<BoxDuct> beyond = BoxDuctsAt(tendons, at[0], 450);
    ASSERT_EQ(beyond.size(), 2u);
    EXPECT_FALSE(beyond[0].beyond);
    EXPECT_TRUE(beyond[1].beyond);
    EXPECT_NEAR(beyond[1].height, 11, 1e-6);
    EXPECT_NEAR(duct(3, 1)->height, 11, 1e-6);
    // In plan at one Z: the spatial length is the length of the elevation's curve.
    const TendonRecord& t = tendons.Tendons[0];
    ASSERT_TRUE(t.SpatialProfile);
    EXPECT_EQ(t.SpatialProfile->polyType(), AcDb::k3dCubicSplinePoly);
    double curve = 0;
    for (const DrawnPolyline& p : GroupPolylines("Box_1_3_V"))
        if (p.layer == "钢筋" && p.points.front().x == 0) {
            for (std::size_t i = 1; i < p.points.size(); ++i) {
                const double chord = p.points[i].distanceTo(p.points[i - 1]), b = p.bulges[i - 1];
                curve += b == 0 ? chord : chord / 2 / std::sin(2 * std::atan(std::fabs(b))) * 4 * std::atan(std::fabs(b));
            }
            break;
        }
    EXPECT_NEAR(t.SpatialProfile->length(), curve, 0.1);
    // The details: two per view, each with its length; the first carries the view's title.
    for (const char* group : {"N1_V", "N2_V", "N1_H", "N2_H"}) EXPECT_FALSE(GroupEntityIds(group).isEmpty()) << group;
    EXPECT_GT(t.ElevationDetailLength, 8992);
    EXPECT_NEAR(tendons.Tendons[1].PlanDetailLength, 8492 + 140, 1e-6);
    const std::vector<std::string> elevation = GroupTexts("N1_V"), plan = GroupTexts("N1_H");
    EXPECT_EQ(std::count(elevation.begin(), elevation.end(), "钢束立面大样"), 1);
    EXPECT_EQ(std::count(plan.begin(), plan.end(), "钢束平面大样"), 1);
}

TEST_F(TendonSheetTest, TheProfilesStandWhereTheElevationStands) {
    // The elevation at the origin, or level with sections standing 500 up: the profiles drawn move
    // with it, the heights taken from them do not.
    const struct {
        const char* what;
        bool standalone;
        double y;
    } cases[] = {{"at the origin", true, 0}, {"level with the sections", false, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawer = Loaded(TendonRows(2, "1,2"));
        BoxTendons tendons;
        ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
        Answers("0,-1000\n0,-1500\n");
        GirderSheetViews views;
        views.bases.section = AcGePoint3d(0, 500, 0);
        ASSERT_EQ(drawer->DrawBoxElevationView(c.standalone, views, &tendons), 1);
        EXPECT_EQ(views.bases.elevation, AcGePoint3d(0, c.y, 0));
        const std::vector<BoxDuct> end = BoxDuctsAt(tendons, tendons.Stations[5]), middle = BoxDuctsAt(tendons, tendons.Stations[3]);
        ASSERT_EQ(end.size(), 2u);
        ASSERT_EQ(middle.size(), 2u);
        EXPECT_NEAR(end[0].height, 25 + 65 * (tendons.Stations[5] - 4500) / 4492, 1e-6);
        EXPECT_NEAR(middle[1].height, 11, 1e-6);
        ASSERT_TRUE(tendons.Tendons[0].SpatialProfile);
        AcGePoint3d start;
        ASSERT_EQ(tendons.Tendons[0].SpatialProfile->getStartPoint(start), Acad::eOk);
        EXPECT_LT(start.y, 180) << "the spatial profile's heights are the girder's own";
        // The profiles in the girder, 180 deep over the elevation's base.
        int profiles = 0;
        for (const DrawnPolyline& p : GroupPolylines("Box_1_3_V"))
            if (p.layer == "钢筋") {
                ++profiles;
                for (const AcGePoint3d& v : p.points) {
                    EXPECT_GT(v.y, c.y);
                    EXPECT_LT(v.y, c.y + 180);
                }
            }
        EXPECT_EQ(profiles, 2);
    }
}

TEST_F(TendonSheetTest, ACancelledDetailEndsTheElevationDetailsAndThePlanStillDrawsItsOwn) {
    auto drawer = Loaded(TendonRows(2, "1,2"));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    Answers("0,-1000\n@cancel\n0,-2000\n0,-2500\n");
    GirderSheetViews views;
    ASSERT_EQ(drawer->DrawBoxElevationView(true, views, &tendons), 1);
    ASSERT_EQ(drawer->DrawBoxPlanView(true, views, &tendons), 1);
    EXPECT_GT(tendons.Tendons[0].ElevationDetailLength, 0);
    EXPECT_EQ(tendons.Tendons[1].ElevationDetailLength, 0);
    EXPECT_TRUE(GroupEntityIds("N2_V").isEmpty());
    EXPECT_GT(tendons.Tendons[0].PlanDetailLength, 0);
    EXPECT_GT(tendons.Tendons[1].PlanDetailLength, 0);
}

// The sheet reads the tendons once and hands the one record to its three views: the elevation and
// the plan complete it, and the sections draw their ducts and the quantity table its rows from what
// those completed (a record the details had not reached puts every duct on the girder bottom).
TEST_F(TendonSheetTest, TheSheetHandsTheTendonsItReadToEveryView) {
    OpenGirder(TestGirder{}, TendonRows(2, "1,2"));
    Answers("0,-1000\n0,-1500\n0,-2000\n0,-2500\n");
    ASSERT_TRUE(DrawBoxGirderViews(project(), g_DrawingParameters, BoxSheet::Tendons, 1, 3));
    for (const char* group : {"N1_V", "N2_V", "N1_H", "N2_H"}) EXPECT_FALSE(GroupEntityIds(group).isEmpty()) << group;
    auto ducts = [](const char* group) {
        std::vector<AcGePoint3d> centres;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (Opened<AcDbCircle> c(id); c) centres.push_back(c->center());
        return centres;
    };
    // Tendon 2 runs 11 cm above the bottom on the centre line from 5 m in: no duct at the left
    // bearing, its duct at mid-span 2 there (the sections stand at the origin).
    EXPECT_EQ(ducts("Box_1_3_S_1_-1").size(), 1u);
    const std::vector<AcGePoint3d> mid = ducts("Box_1_3_S_2_0");
    ASSERT_EQ(mid.size(), 2u);
    EXPECT_NEAR(mid[1].x, 0, 1e-6);
    EXPECT_NEAR(mid[1].y, 11, 1e-6);
    EXPECT_GT(mid[0].y, 0);
    const std::vector<std::string> table = GroupTexts("Table_1");
    for (const char* number : {"N1", "N2"}) EXPECT_EQ(std::count(table.begin(), table.end(), number), 1) << number;
}

TEST_F(TendonSheetTest, DuctsWithTheirNumbersWhereTheTendonsPassTheSection) {
    // Mid-span of span 2 of 1..3 (station 3) and the square left support, where tendon 2 has not
    // begun: anchored 5 m in, it is no tendon of the end face.
    const struct {
        int span, position;
        std::size_t circles;
    } cases[] = {{2, 0, 2}, {1, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.span) + " " + std::to_string(c.position));
        auto drawer = Loaded(TendonRows(2, "1,2"));
        BoxTendons tendons;
        ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
        EraseNamedGroup("S");
        drawer->DrawTendonSectionMarks(c.span, AcGePoint3d(1000, 0, 0), c.position, tendons, "S");
        std::vector<AcGePoint3d> centres;
        std::vector<std::string> labels;
        for (AcDbObjectId id : GroupEntityIds("S")) {
            if (Opened<AcDbCircle> circle(id); circle) {
                centres.push_back(circle->center());
                EXPECT_NEAR(circle->radius(), std::sqrt(0.005 / 3.14159265358979) * 100, 1e-9);
                EXPECT_EQ(std::string(circle->layer()), "钢筋");
            }
            if (Opened<AcDbText> t(id); t) {
                labels.push_back(t->textString());
                EXPECT_NEAR(t->height(), 5.58, 0.01);
            }
        }
        ASSERT_EQ(centres.size(), c.circles);
        // Left of the centre line is drawn to the left; tendon 2 on the centre line 11 up.
        EXPECT_NEAR(centres[0].x, 1000 - 277.5, 1e-9);
        if (c.circles == 2) {
            EXPECT_NEAR(centres[1].y, 11, 1e-9);
        }
        const std::vector<std::string> numbers = {"1", "2"};
        EXPECT_EQ(labels, std::vector<std::string>(numbers.begin(), numbers.begin() + static_cast<long>(c.circles)));
        EXPECT_EQ(CurrentLayer(), "0");
    }
}

TEST_F(TendonSheetTest, WithoutTendonsTheTableHasItsHeaderAndTheNotesAreDrawn) {
    auto drawer = Loaded(TendonRows(0, ""));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    drawer->DrawTendonQuantityTable(tendons);
    const std::vector<std::string> table = GroupTexts("Table_1");
    EXPECT_EQ(std::count(table.begin(), table.end(), "共重(Kg)"), 1);
    EXPECT_EQ(std::count(table.begin(), table.end(), "预应力钢束数量表"), 1);
    EXPECT_FALSE(GroupEntityIds(kNotesGroup).isEmpty());
}

// A tendon that rises and turns at once has one length on the whole sheet, its spatial length: both
// details write it and the quantity table gives it; the notes say that a number's bundles lie in its
// one duct.
TEST_F(TendonSheetTest, OneSpatialLengthOnEveryDetailAndInTheTable) {
    auto drawer = Loaded(TendonRows(2, "1,2", "(1, 5, 0, 0), (2, 20, 1.0, 10), (3, 89.92, 1.0, 0)"));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    Answers("0,-1000\n0,-1500\n0,-2000\n0,-2500\n");
    GirderSheetViews views;
    ASSERT_EQ(drawer->DrawBoxElevationView(true, views, &tendons), 1);
    ASSERT_EQ(drawer->DrawBoxPlanView(true, views, &tendons), 1);
    drawer->DrawTendonQuantityTable(tendons);
    const std::vector<std::string> cells = ::Texts(TendonQuantityCells(tendons.Tendons));
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const TendonRecord& t = tendons.Tendons[i];
        const double L = TendonLength(t);
        EXPECT_NEAR(t.ElevationDetailLength, L, 1e-9);
        EXPECT_NEAR(t.PlanDetailLength, L, 1e-9);
        CString text;
        text.Format("%.1f", L);
        const std::string length = static_cast<LPCTSTR>(text);
        EXPECT_EQ(cells[6 * (i + 1) + 1], length);
        for (const std::string view : {"_V", "_H"}) {
            const std::vector<std::string> texts = GroupTexts(("N" + std::to_string(i + 1) + view).c_str());
            EXPECT_EQ(std::count(texts.begin(), texts.end(), length), 1) << view;
        }
    }
    // Tendon 2 runs level in elevation and turns 1 m aside in plan: longer than either view's line.
    EXPECT_GT(TendonLength(tendons.Tendons[1]), 8492 + 140 + 1);
    std::string notes;
    for (AcDbObjectId id : GroupEntityIds(kNotesGroup))
        if (Opened<AcDbMText> text(id); text) notes += text->contents();
    EXPECT_NE(notes.find("孔道内的束数"), std::string::npos);
}

// At the demo sheet's scale (notes text 240 cm high) the details cannot hold a height every 100 cm:
// the sheet's coordinate table gives, for tendon 1 as its rows give it (legs through (0, 90),
// (1500, 25), (3000, 150), (4500, 25), (8992, 90), fillets of 2000), the height every 100 cm from
// the middle of the detail, at both ends of every bend and at each bend's lowest or highest point,
// each the profile's height there to the mm; the straight line between two rows stays within 1 cm of
// the profile; and the notes say what the table's x, y and z are.
TEST_F(TendonSheetTest, TheCoordinateTableGivesTheHeightsOfTheProfileTheRowsGive) {
    CreateTrueTypeTextStyle("注释高", "宋体", 240, 0.8, 0);
    g_DrawingParameters.NoteTextStyle = "注释高";
    auto drawer = Loaded(TendonRows(2, "1,2"));
    BoxTendons tendons;
    ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
    Answers("0,-1000\n0,-1500\n0,-2000\n0,-2500\n");
    GirderSheetViews views;
    ASSERT_EQ(drawer->DrawBoxElevationView(true, views, &tendons), 1);
    ASSERT_EQ(drawer->DrawBoxPlanView(true, views, &tendons), 1);
    drawer->DrawTendonQuantityTable(tendons);

    // The profile from the rows: straight legs, each corner replaced by its arc tangent to both.
    const double X[] = {0, 1500, 3000, 4500, 8992}, Y[] = {90, 25, 150, 25, 90}, R = 2000;
    struct Arc {
        double from, to, cx, cy, sag;
    };
    std::vector<Arc> arcs;
    for (int i = 1; i < 4; ++i) {
        const double a1 = std::atan2(Y[i] - Y[i - 1], X[i] - X[i - 1]), a2 = std::atan2(Y[i + 1] - Y[i], X[i + 1] - X[i]);
        const double t = std::tan(std::fabs(a2 - a1) / 2) * R, sag = a2 > a1 ? 1 : -1;
        const double x1 = X[i] - t * std::cos(a1), y1 = Y[i] - t * std::sin(a1);
        arcs.push_back({x1, X[i] + t * std::cos(a2), x1 - sag * R * std::sin(a1), y1 + sag * R * std::cos(a1), sag});
    }
    auto profile = [&](double x) {
        for (const Arc& a : arcs)
            if (x >= a.from && x <= a.to) return a.cy - a.sag * std::sqrt(R * R - (x - a.cx) * (x - a.cx));
        int i = 1;
        while (i < 4 && x > X[i]) ++i;
        return Y[i - 1] + (Y[i] - Y[i - 1]) * (x - X[i - 1]) / (X[i] - X[i - 1]);
    };

    // The table as drawn: its cells row by row, each row its label first.
    CStringArray drawn;
    ASSERT_GT(ReadStringList("Table_Coordinates", &drawn), 0);
    std::vector<std::pair<double, double>> rows;  // tendon 1's elevation: station, height
    std::vector<std::string> labels;
    std::vector<double> stations;
    std::string label;
    std::size_t column = 0;
    for (long long k = 0; k < drawn.GetSize(); ++k) {
        const std::string cell = static_cast<LPCTSTR>(drawn.GetAt(k));
        if (cell.find("(cm)") != std::string::npos) {
            label = cell;
            column = 0;
            if (label == "x(cm)") stations.clear();
            if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
            continue;
        }
        if (!cell.empty() && label == "x(cm)") stations.push_back(std::stod(cell));
        if (!cell.empty() && label == "N1 y(cm)") rows.emplace_back(stations.at(column), std::stod(cell));
        ++column;
    }
    // Tendon 2, level and straight from 500 to 8992 in both views, has the same stations in both: its
    // heights and offsets share a row of stations.
    EXPECT_EQ(labels, (std::vector<std::string>{"x(cm)", "N1 y(cm)", "N2 y(cm)", "N2 z(cm)", "N1 z(cm)"}));
    std::vector<double> expected = {0, 8992};
    for (double x = 4496; x > 0; x -= 100) expected.push_back(x);
    for (double x = 4596; x < 8992; x += 100) expected.push_back(x);
    for (const Arc& a : arcs) {
        expected.push_back(a.from);
        expected.push_back(a.to);
        expected.push_back(a.cx);
    }
    ASSERT_EQ(rows.size(), expected.size());
    for (double x : expected)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return std::fabs(r.first - x) <= 0.05; }))
            << x;
    for (const auto& [x, height] : rows) EXPECT_NEAR(height, profile(x), 0.051) << x;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto [xa, ya] = rows[k - 1];
        const auto [xb, yb] = rows[k];
        ASSERT_GT(xb, xa);
        for (double x = xa; x < xb; x += 1) EXPECT_NEAR(ya + (yb - ya) * (x - xa) / (xb - xa), profile(x), 1.0) << x;
    }
    std::string notes;
    for (AcDbObjectId id : GroupEntityIds(kNotesGroup))
        if (Opened<AcDbMText> text(id); text) notes += text->contents();
    EXPECT_NE(notes.find("钢束坐标表中x为距钢束起点的水平距离"), std::string::npos);
}


// Where a skewed end face stands beside the route, worked by hand: a line `right` cm right of the
// route meets a support line skewed `degrees` to the route right / tan(degrees) beyond the support's
// station.
double FaceShift(double degrees, double right) { return right / std::tan(degrees * 0.017453292519944444); }

// A girder whose ends are skewed 70°, 80° or 90°, on a straight route and on a 600 m curve, with a
// tendon in each web (2.775 m left and right of the girder's centre line, which lies 50 cm right of the
// route): each tendon ends on the end face where it meets it, as drawn in the plan and as the rows the
// views draw from hold it; its length in the table is its own (the square girder's tendon lengthened
// by what each end face moves at its web, within 1 cm, the curve's growth of that metre included); and
// the web sheet's bars along either web meet the same end faces.
TEST_F(TendonSheetTest, OnSkewedEndsEveryTendonEndsOnTheEndFaceAtItsWeb) {
    const std::string webTendons =
        "INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] VALUES ('(1,3)箱梁', 50, 0, 0, 2, '1,2');\n"
        "INSERT INTO [钢束基本信息表] VALUES (1, 0.7, 2, 1), (2, 0.7, 2, 1);\n"
        "INSERT INTO [钢束物理参数表] VALUES (1, 0.0152, 0.00014, 1.101, 7, 0.0050);\n"
        "CREATE TABLE [第2号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);\n"
        "CREATE TABLE [第2号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);\n"
        // Level for the first and last 10 m, so that an end face moving along the web lengthens the
        // tendon by just its move.
        "INSERT INTO [第1号钢束竖弯几何参数表] VALUES (1, 0, 0.9, 0), (2, 10, 0.9, 20), (3, 30, 0.25, 20), "
        "(4, 59.92, 0.25, 20), (5, 79.92, 0.9, 20), (6, 89.92, 0.9, 0);\n"
        "INSERT INTO [第2号钢束竖弯几何参数表] SELECT * FROM [第1号钢束竖弯几何参数表];\n"
        "INSERT INTO [第1号钢束平弯几何参数表] VALUES (1, 0, 2.775, 0), (2, 89.92, 2.775, 0);\n"
        "INSERT INTO [第2号钢束平弯几何参数表] VALUES (1, 0, -2.775, 0), (2, 89.92, -2.775, 0);\n";
    const double kAxis = 50, kZ[2] = {277.5, -277.5};  // the centre line right of the route; the webs' offsets
    const struct {
        double start, end;
    } skews[] = {{90, 90}, {70, 80}, {80, 70}, {70, 90}, {90, 80}};
    for (const double radius : {0.0, 600.0}) {
        double square[2] = {0, 0};
        for (const auto& skew : skews) {
            SCOPED_TRACE("R " + std::to_string(radius) + ", " + std::to_string(skew.start) + "° / " +
                         std::to_string(skew.end) + "°");
            TestGirder g;
            g.pierAngles = {skew.start, 90, 90, skew.end};
            g.radius = radius;
            OpenGirder(g, webTendons);
            auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, 3, 4, g_DrawingParameters);
            ASSERT_EQ(drawer->LoadBoxStructure(1.0), 1);
            TakeMessages();
            BoxTendons tendons;
            ASSERT_EQ(drawer->ReadBoxTendonTables(tendons), 1);
            Answers("0,-1000\n0,-1500\n0,-2000\n0,-2500\n");
            GirderSheetViews views;
            ASSERT_EQ(drawer->DrawBoxElevationView(true, views, &tendons), 1);
            ASSERT_EQ(drawer->DrawBoxPlanView(true, views, &tendons), 1);
            drawer->DrawTendonQuantityTable(tendons);
            const double L = (drawer->Spans.back().GirderEndStake - drawer->Spans.front().GirderStartStake) * 100;
            const std::vector<std::string> cells = ::Texts(TendonQuantityCells(tendons.Tendons));
            // The plan's tendons: its polylines on 钢筋 running the girder's length, left to right by offset.
            std::vector<DrawnPolyline> planTendons;
            for (const DrawnPolyline& p : GroupPolylines("Box_1_3_H"))
                if (p.layer == "钢筋" && p.points.size() >= 2 && p.points.back().x - p.points.front().x > L / 2)
                    planTendons.push_back(p);
            ASSERT_EQ(planTendons.size(), 2u);
            std::sort(planTendons.begin(), planTendons.end(),
                      [](const DrawnPolyline& a, const DrawnPolyline& b) { return a.points[0].y > b.points[0].y; });
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i == 0 ? "the left web's tendon" : "the right web's tendon");
                const TendonRecord& t = tendons.Tendons[static_cast<std::size_t>(i)];
                const double right = kAxis - kZ[i];
                const double s0 = FaceShift(skew.start, right), s1 = L + FaceShift(skew.end, right);
                // The rows the views draw from, both polygons.
                for (const std::vector<TendonControlPoint>* points : {&t.Vertical, &t.Horizontal}) {
                    EXPECT_NEAR(s0, points->front().X * 100, 1.0);
                    EXPECT_NEAR(s1, points->back().X * 100, 1.0);
                }
                // As drawn in the plan: from one end face to the other at the web.
                const DrawnPolyline& drawn = planTendons[static_cast<std::size_t>(i)];
                EXPECT_NEAR(s1 - s0, drawn.points.back().x - drawn.points.front().x, 1.0);
                EXPECT_NEAR(drawn.points.front().y, drawn.points.back().y, 1e-6);
                // The table's length is the tendon's own.
                CString text;
                text.Format("%.1f", TendonLength(t));
                EXPECT_EQ(cells[6 * (i + 1) + 1], static_cast<LPCTSTR>(text));
                if (skew.start == 90 && skew.end == 90)
                    square[i] = TendonLength(t);
                else
                    EXPECT_NEAR(square[i] + (s1 - L) - s0, TendonLength(t), 1.0);
                // The web sheet's bar along this web, laid from the girder's start to its end, meets
                // the same faces.
                const std::vector<AcGePoint3d> bar = BarAlongWeb({AcGePoint3d(0, 0, 0), AcGePoint3d(L, 0, 0)}, GirderTurn(),
                                                                 GirderSupportLines(drawer->Spans), right, 0);
                EXPECT_NEAR(s1 - s0, bar.back().x - bar.front().x, 1.0);
                // In the elevation its anchors stand on the skewed end faces drawn there, between
                // the two lines where the end face meets its web's faces (70 cm apart at the supports).
                std::vector<DrawnPolyline> profiles;
                std::vector<double> faces;
                for (const DrawnPolyline& p : GroupPolylines("Box_1_3_V")) {
                    if (p.layer == "钢筋" && p.points.size() >= 2 && p.points.back().x - p.points.front().x > L / 2)
                        profiles.push_back(p);
                    if (p.layer == "虚线" && p.points.size() == 2 && p.points[0].y == 0 && p.points[1].y == 180)
                        faces.push_back(p.points[0].x);
                }
                ASSERT_EQ(profiles.size(), 2u);
                for (const auto& [anchor, degrees] : {std::pair{s0, skew.start}, std::pair{s1, skew.end}}) {
                    if (degrees == 90) continue;
                    SCOPED_TRACE(anchor == s0 ? "the girder's start" : "the girder's end");
                    double before = -1e300, after = 1e300;
                    for (const double x : faces) {
                        if (x <= anchor + 1e-6) before = std::max(before, x);
                        if (x >= anchor - 1e-6) after = std::min(after, x);
                    }
                    EXPECT_LE(after - before, 70 / std::tan(degrees * 0.017453292519944444) + 0.01);
                }
            }
            // The end sections show every duct: one anchored past the section (its web's end face
            // beyond it) dashed, where it is anchored.
            for (const bool start : {true, false}) {
                SCOPED_TRACE(start ? "the start's section" : "the end's section");
                EraseNamedGroup("EndSection");
                drawer->DrawTendonSectionMarks(start ? 1 : 3, AcGePoint3d(0, 0, 0), start ? -1 : 1, tendons, "EndSection");
                int beyond = 0;
                for (int i = 0; i < 2; ++i) {
                    const double right = kAxis - kZ[i];
                    if (start ? FaceShift(skew.start, right) > tendons.Stations.front()
                              : L + FaceShift(skew.end, right) < tendons.Stations.back())
                        ++beyond;
                }
                int solid = 0, dashed = 0;
                for (AcDbObjectId id : GroupEntityIds("EndSection"))
                    if (Opened<AcDbCircle> c(id); c) ++(std::string(c->layer()) == "虚线" ? dashed : solid);
                EXPECT_EQ(dashed, beyond);
                EXPECT_EQ(solid + dashed, 2);
            }
            if (radius == 0 && skew.start == 70 && skew.end == 80)
                std::ofstream(OutPath("tendon-skewed-ends.svg")) << host::modelSpaceSvg(drawing());
        }
    }
}

}  // namespace
