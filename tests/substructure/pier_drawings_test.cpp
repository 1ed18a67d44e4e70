// The demo's piers as drawings, kept for the independent checks (dxfcheck) and for looking at (SVG):
// what the pier general drawing '桥墩一般构造图(1,2,3,4号)' draws — pier 1's elevation, plan and
// side view, the elevations given as "H%d" marks, and the dimension and control-elevation tables of
// piers 1 to 4 — arranged onto a sheet as the sheet commands arrange it; and the six piers and
// abutments of the demo in the layout drawing's elevation, plan and a cross-section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_arrangement.h"
#include "draw/sheet_blocks.h"
#include "host/svg.h"
#include "platform/win/message_box.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/pier_elevation_table.h"
#include "substructure/pier_size_table.h"
#include "substructure/pier_views.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

const std::string kOut = std::string(TRAVENNA_TEST_OUT) + "/substructure";

class PierDrawings : public SubstructureTest {
protected:
    void Save(const std::string& name) {
        std::filesystem::create_directories(kOut);
        EXPECT_EQ(db().saveAs(kOut + "/" + name + ".dxf"), Acad::eOk);
        std::ofstream(kOut + "/" + name + ".svg") << host::modelSpaceSvg(db());
    }
    // The sheet commands' arrangement: each view's group made a block with one reference, tagged by
    // its kind, the plan under the elevation and the side view beside it.
    void ArrangeOnSheet(int pier, const std::map<std::string, int>& kinds) {
        const std::string V = "PA_" + std::to_string(pier) + "_V", H = "PA_" + std::to_string(pier) + "_H",
                          S = "PA_" + std::to_string(pier) + "_S";
        ASSERT_EQ(ConvertGroupsToBlocks(), 0);
        ASSERT_EQ(InsertGroupBlocks(), 0);
        std::map<std::string, AcDbObjectId> refs;
        std::map<std::string, int> graphIds;
        int ordinal = 0;
        AcDbObjectIdArray ids;
        for (const auto& [name, kind] : kinds) {
            AcDbObjectId id;
            ASSERT_EQ(FindSheetReference(name.c_str(), &id), 1) << name;
            AcDbObject* obj = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            graphIds[name] = TagWithNextGraphId(obj, kind, ++ordinal);
            obj->close();
            refs[name] = id;
            ids.append(id);
        }
        for (auto [name, code] : {std::pair{H, AlignPointX}, {S, AlignPointY}}) {
            AcDbObject* obj = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(obj, refs[name], AcDb::kForWrite), Acad::eOk);
            SetAlignData(obj, graphIds[V], code);
            obj->close();
        }
        EXPECT_GT(ArrangeGeneralSheet(ids), 0);
    }
};

TEST_F(PierDrawings, TheDemoKeepsTheColumnHeightsItsPiersAreDrawnWith) {
    OpenDemo();
    const dao::ChangeStamp before = g_ProjectDatabase->changeStamp();
    for (int pier = 0; pier < 6; ++pier) {
        PierAbutmentAssembly assembly(pier, g_ProjectDatabase);
        EXPECT_TRUE(assembly.IsAssemblyLoaded()) << pier;
    }
    EXPECT_FALSE(g_ProjectDatabase->writtenSince(before)) << "a stored height is stale";
}

// A value of pier 1's rows no part can be drawn with is refused before anything is drawn, in the one
// form naming the table, the field by its meaning and the value: a size below 0 (drawn once as a
// dimension of -1150), no pile or one of no thickness, a pier square to nothing, a stake the profile
// does not reach.
TEST_F(PierDrawings, AValueNoPartCanTakeIsRefusedNamingItsField) {
    struct Case {
        const char* table;
        const char* key;
        const char* column;
        const char* value;
        const char* said;
        int pier = 1;
    } cases[] = {
        {"①类帽梁信息表", "PierAbutmentNum", "L", "-1150", "数据错误：1号墩（K12+420.000）：[①类帽梁信息表]的L（帽梁长）为-1150，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "B", "-180", "[①类帽梁信息表]的B（帽梁宽）为-180，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "H", "-150", "[①类帽梁信息表]的H（帽梁高）为-150，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "cL", "-100", "[①类帽梁信息表]的cL（端部倒角长）为-100，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "cH", "-50", "[①类帽梁信息表]的cH（倒角高）为-50，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "t", "-30", "[①类帽梁信息表]的t（挡块厚）为-30，不能小于0"},
        {"①类帽梁信息表", "PierAbutmentNum", "hB", "-20", "[①类帽梁信息表]的hB（挡块高）为-20，不能小于0"},
        {"系梁信息表", "PierAbutmentNum", "b", "-100", "[系梁信息表]的b（系梁宽）为-100，不能小于0"},
        {"系梁信息表", "PierAbutmentNum", "Hb", "-120", "[系梁信息表]的Hb（系梁高）为-120，不能小于0"},
        {"单排桩基础信息表", "PierAbutmentNum", "PileCount", "0", "桩基础数据错误！1号墩（K12+420.000）：[单排桩基础信息表]的PileCount（桩数）为0，须不小于1"},
        {"单排桩基础信息表", "PierAbutmentNum", "PileCount", "-2", "[单排桩基础信息表]的PileCount（桩数）为-2，须不小于1"},
        {"单排桩基础信息表", "PierAbutmentNum", "PileDiameter", "0", "[单排桩基础信息表]的PileDiameter（桩径）为0，须大于0"},
        {"单排桩基础信息表", "PierAbutmentNum", "PileDiameter", "-150", "[单排桩基础信息表]的PileDiameter（桩径）为-150，须大于0"},
        {"下构布置信息表", "PierAbutNum", "PierAbutAngle", "0", "斜交角度不能为零!1号墩（K12+420.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为0"},
        {"下构布置信息表", "PierAbutNum", "PierAbutStake", "124.2", "无法计算1号墩台处的设计高程！1号墩（K0+124.200）：[下构布置信息表]的PierAbutStake（墩台桩号）为124.2"},
        {"下构布置信息表", "PierAbutNum", "PierAbutStake", "-12420", "[下构布置信息表]的PierAbutStake（墩台桩号）为-12420"},
        // Abutment 0: its cap's sizes, its ribs.
        {"桩柱式、肋板式桥台帽梁信息表", "PierAbutmentNum", "a3", "-120", "[桩柱式、肋板式桥台帽梁信息表]的a3（帽梁高）为-120，不能小于0", 0},
        {"桩柱式、肋板式桥台帽梁信息表", "PierAbutmentNum", "a16", "-1100", "[桩柱式、肋板式桥台帽梁信息表]的a16（牛腿长）为-1100，不能小于0", 0},
        {"肋板式台身信息表", "PierAbutmentNum", "n", "0", "肋板数据错误！0号桥台（", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        OpenDemo(std::string("UPDATE [") + c.table + "] SET [" + c.column + "]=" + c.value + " WHERE [" + c.key +
                 "]=" + std::to_string(c.pier) + ";");
        win::messageBoxLog().clear();
        PierAbutmentAssembly assembly(c.pier, g_ProjectDatabase);
        // Piles their row cannot give are left out, the pier above them drawn; any other part stops it.
        if (std::string(c.table) != "单排桩基础信息表") {
            EXPECT_FALSE(assembly.IsAssemblyLoaded());
        }
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_NE(MessageBoxes().back().find(c.said), std::string::npos) << MessageBoxes().back();
        EXPECT_NE(MessageBoxes().back().find("不能用于绘图。请修改" + std::string(c.column)), std::string::npos)
            << MessageBoxes().back();
    }
}

TEST_F(PierDrawings, TheGeneralDrawingOfPiersOneToFour) {
    OpenDemo();
    SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "一般构造图");
    const DrawingParameters dp = g_DrawingParameters;
    AcGePoint3d base(1, 1, 1);
    DrawPierElevationView(g_ProjectDatabase, 1, dp, 0, &base);
    ExpectPoint(base, 0, 0);
    DrawPierPlanView(g_ProjectDatabase, 1, dp, AcGePoint3d(0, 0, 0));
    DrawPierSideView(g_ProjectDatabase, 1, dp, AcGePoint3d(0, 0, 0));
    const std::vector<int> piers = {1, 2, 3, 4};
    PierSizeTable sizes(g_ProjectDatabase, piers);
    ASSERT_TRUE(sizes.Valid);
    sizes.DrawPierSizeTable(dp);
    DrawPierElevationTable(g_ProjectDatabase, piers, dp);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());

    // The marks of the elevation are the columns of the control-elevation table.
    const std::vector<std::string> marks = Texts(Drawn("PA_1_V"));
    const std::vector<std::string> table = Texts(Drawn("PA_Elevation_Table"));
    for (int k = 1; k <= 6; ++k) {
        const std::string mark = "H" + std::to_string(k);
        EXPECT_NE(std::find(marks.begin(), marks.end(), mark), marks.end()) << mark;
        EXPECT_NE(std::find(table.begin(), table.end(), mark + "(m)"), table.end()) << mark;
    }
    EXPECT_EQ(std::find(table.begin(), table.end(), "H7(m)"), table.end());
    // The column heights differ from pier to pier, so the body's H is a column of the size table.
    EXPECT_NE(std::find(sizes.Columns[PierSizeTable::kBody].begin(), sizes.Columns[PierSizeTable::kBody].end(), "H"),
              sizes.Columns[PierSizeTable::kBody].end());

    ArrangeOnSheet(1, {{"PA_1_V", KindElevation}, {"PA_1_H", KindPlan}, {"PA_1_S", KindSection},
                    {"PA_SizeTable", KindTable}, {"PA_Elevation_Table", KindTable}});
    Save("pier-general-1234");
}

// Piers 1 to 4 differ in their column height and pile length only. The size table's columns are
// the pier number, then those two sizes (L1, L2), never a member table's key; each row holds its
// pier's own values. The views, drawn for pier 1, label the two sizes L1 and L2 in place of pier
// 1's values, so nobody builds pier 3 with pier 1's columns.
TEST_F(PierDrawings, TheSizeTableShowsSizesAndTheViewsLabelThem) {
    OpenDemo();
    SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "一般构造图");
    const DrawingParameters dp = g_DrawingParameters;
    AcGePoint3d base(0, 0, 0);
    DrawPierElevationView(g_ProjectDatabase, 1, dp, 0, &base);
    DrawPierSideView(g_ProjectDatabase, 1, dp, AcGePoint3d(0, 0, 0));
    PierSizeTable sizes(g_ProjectDatabase, {1, 2, 3, 4});
    ASSERT_TRUE(sizes.Valid);
    sizes.DrawPierSizeTable(dp);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());

    CStringArray titles;
    sizes.Titles(&titles);
    ASSERT_EQ(titles.GetSize(), 3);
    EXPECT_STREQ(titles[0], "墩台编号");
    EXPECT_STREQ(titles[1], "L1(cm)");
    EXPECT_STREQ(titles[2], "L2(cm)");
    const std::vector<std::string> cells = Texts(Drawn("PA_SizeTable"));
    const struct {
        const char* pier;
        const char* height;
        const char* pileLength;
    } rows[] = {{"1", "969.4", "2600.0"}, {"2", "1144.4", "2800.0"}, {"3", "1305.0", "3000.0"}, {"4", "1174.4", "2800.0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pier);
        for (const char* cell : {row.pier, row.height, row.pileLength})
            EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;
    }
    for (const char* key : {"1.0", "2.0", "3.0", "4.0"})
        EXPECT_EQ(std::find(cells.begin(), cells.end(), key), cells.end()) << "a key shown as a size: " << key;

    // The elevation dimensions the column height and the pile length, the side view the pile length.
    const struct {
        const char* view;
        std::vector<std::string> labels;
    } views[] = {{"PA_1_V", {"L1", "L2"}}, {"PA_1_S", {"L2"}}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        std::vector<std::string> dims;
        for (const Seen& d : OfKind(Drawn(v.view), "dimension")) dims.push_back(d.text);
        for (const std::string& label : v.labels)
            EXPECT_NE(std::find(dims.begin(), dims.end(), label), dims.end()) << label;
        for (const char* pierOne : {"979.4", "2600"})
            EXPECT_EQ(std::find(dims.begin(), dims.end(), pierOne), dims.end()) << "pier 1's own " << pierOne;
    }
}

// What '桥台一般构造图(0号)' draws: an abutment's elevation, plan and side view, and the two tables
// of the demo's abutments.
void DrawAbutmentGeneralViews(int abutment, int drawElevationTexts) {
    const DrawingParameters dp = g_DrawingParameters;
    AcGePoint3d base(1, 1, 1);
    DrawPierElevationView(g_ProjectDatabase, abutment, dp, drawElevationTexts, &base);
    ExpectPoint(base, 0, 0);
    DrawPierPlanView(g_ProjectDatabase, abutment, dp, AcGePoint3d(0, 0, 0));
    DrawPierSideView(g_ProjectDatabase, abutment, dp, AcGePoint3d(0, 0, 0));
    PierSizeTable sizes(g_ProjectDatabase, {0, 5});
    ASSERT_TRUE(sizes.Valid);
    sizes.DrawPierSizeTable(dp);
    DrawPierElevationTable(g_ProjectDatabase, {0, 5}, dp);
}

// The x of every vertex of the side view's outline of the cap and its walls (the one closed
// polyline of seven vertices).
std::vector<double> CapSideXs(const std::vector<Seen>& seen) {
    std::vector<double> xs;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.closed && s.points.size() == 7)
            for (const AcGePoint3d& p : s.points) xs.push_back(std::round(p.x * 1000) / 1000);
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(PierDrawings, TheGeneralDrawingOfAbutmentZero) {
    OpenDemo();
    const dao::ChangeStamp before = g_ProjectDatabase->changeStamp();
    SetUpDrawing("桥台一般构造图(0号)", "一般构造图");
    DrawAbutmentGeneralViews(0, 1);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    // The rib body takes its height from its table: nothing is written back.
    EXPECT_FALSE(g_ProjectDatabase->writtenSince(before));
    for (const char* group : {"PA_0_V", "PA_0_H", "PA_0_S"}) EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
    // Marked with the elevations themselves.
    const std::vector<std::string> marks = Texts(Drawn("PA_0_V"));
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const std::string& t) { return t.size() > 1 && t[0] == 'H' && std::isdigit(t[1]); }),
              0);
    ArrangeOnSheet(0, {{"PA_0_V", KindElevation}, {"PA_0_H", KindPlan}, {"PA_0_S", KindSection},
                       {"PA_SizeTable", KindTable}, {"PA_Elevation_Table", KindTable}});
    Save("abutment-general-0");
}

TEST_F(PierDrawings, TheGeneralDrawingOfAbutmentFive) {
    OpenDemo();
    SetUpDrawing("桥台一般构造图(5号)", "一般构造图");
    // Abutment 5 faces the other way: its cap and walls are abutment 0's mirrored about the origin in
    // the side view (the two differ only in heights).
    DrawPierSideView(g_ProjectDatabase, 0, g_DrawingParameters, AcGePoint3d(0, 0, 0));
    const std::vector<double> side0 = CapSideXs(Drawn("PA_0_S"));
    ASSERT_EQ(side0.size(), 7u);
    EraseNamedGroup("PA_0_S");
    DrawAbutmentGeneralViews(5, 0);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    std::vector<double> side5 = CapSideXs(Drawn("PA_5_S"));
    for (double& x : side5) x = x == 0 ? 0 : -x;
    std::sort(side5.begin(), side5.end());
    EXPECT_EQ(side5, side0);
    // Its marks read "H%d"; the control-elevation table gives their values.
    const std::vector<std::string> table = Texts(Drawn("PA_Elevation_Table"));
    int labels = 0;
    for (const std::string& label : Texts(Drawn("PA_5_V")))
        if (label.size() > 1 && label[0] == 'H' && std::isdigit(static_cast<unsigned char>(label[1]))) {
            ++labels;
            EXPECT_NE(std::find(table.begin(), table.end(), label + "(m)"), table.end()) << label;
        }
    EXPECT_GT(labels, 0);
    ArrangeOnSheet(5, {{"PA_5_V", KindElevation}, {"PA_5_H", KindPlan}, {"PA_5_S", KindSection},
                       {"PA_SizeTable", KindTable}, {"PA_Elevation_Table", KindTable}});
    Save("abutment-general-5");
}

// One pier of each member kind beside the demo's: pier 1 of the demo rebuilt with the cap, body and
// connection named, its three general views written as one drawing each.
TEST_F(PierDrawings, EachMemberKindInThePiersGeneralViews) {
    struct Case {
        const char* name;
        const char* cap;
        const char* body;
        const char* connect;
        std::string rows;
    };
    const Case cases[] = {
        {"member-round-ended", "2类墩帽", "圆端形截面实体式墩身", "2类承台",
         "INSERT INTO [②类帽梁信息表] VALUES (1, '圆端形帽梁', 50, 400, 160, 120, 30, 20, 20, 20);"
         "INSERT INTO [圆端形截面实体式墩身信息表] VALUES (1, 400, 140, 0, 40);"
         "INSERT INTO [②类承台信息表] VALUES (1, 2, 300, 300, 20, 40, 120, 150, 90);"},
        {"member-pointed", "2类墩帽", "尖端形截面实体式墩身", "桩帽",
         "INSERT INTO [②类帽梁信息表] VALUES (1, '尖端形帽梁', 80, 400, 160, 120, 30, 20, 20, 20);"
         "INSERT INTO [尖端形截面实体式墩身信息表] VALUES (1, 60, 400, 140, 0, 40);"
         "INSERT INTO [桩帽信息表] VALUES (1, '圆形截面', 180, 0, 100);"},
        {"member-rect-solid", "3类墩帽", "矩形截面实体式墩身", "1类承台",
         "INSERT INTO [③类帽梁信息表] VALUES (1, 1100, 120, 80, 150, 100, 20, 10, 15, 30, 20, 20, 20, 30, 20, 20, "
         "20);"
         "INSERT INTO [矩形截面实体式墩身信息表] VALUES (1, 500, 160, 0, 40);"
         "INSERT INTO [①类承台信息表] VALUES (1, 1000, 400, 150, 90);"},
        {"member-thin-wall", "1类墩帽", "多边形截面薄壁墩身", "桩帽",
         "INSERT INTO [多边形截面薄壁墩身信息表] VALUES (1, 600, 50, 60, 60, 40, 40, 100, 80, 0, 30);"
         "INSERT INTO [桩帽信息表] VALUES (1, '矩形截面', 200, 180, 100);"},
        {"member-rect-columns", "1类墩帽", "矩形截面柱式墩身", "系梁",
         "INSERT INTO [矩形截面柱式墩身信息表] VALUES (1, 2, 140, 120, 0, 600);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDemo(std::string("UPDATE [下构布置信息表] SET BentCapType='") + c.cap + "', BodyType='" + c.body +
                 "', ConnectType='" + c.connect + "' WHERE PierAbutNum=1;" + c.rows);
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "一般构造图");
        win::messageBoxLog().clear();
        const DrawingParameters dp = g_DrawingParameters;
        // Each view is built at the origin: one drawing each.
        const std::pair<const char*, std::function<void()>> views[] = {
            {"PA_1_V",
             [&] {
                 AcGePoint3d base(0, 0, 0);
                 DrawPierElevationView(g_ProjectDatabase, 1, dp, 1, &base);
             }},
            {"PA_1_H", [&] { DrawPierPlanView(g_ProjectDatabase, 1, dp, AcGePoint3d(0, 0, 0)); }},
            {"PA_1_S", [&] { DrawPierSideView(g_ProjectDatabase, 1, dp, AcGePoint3d(0, 0, 0)); }},
        };
        for (const auto& [group, draw] : views) {
            draw();
            EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
            Save(std::string(c.name) + "-" + std::string(group).substr(5));
            EraseNamedGroup(group);
        }
        EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    }
}

// The last members on the demo's supports: gravity U-abutments at both ends (both side walls on a
// stepped footing at 0, the right wall alone on a toe slab at 5), pier 1 on two rows of piles under
// a type-1 pile cap, piers 2 and 3 on two stepped and two trapezoid footings, and support 4 an
// abutment with its right ear wall on a stepped footing.
const char* const kLastMembers = R"sql(
UPDATE [下构布置信息表] SET BentCapType='2类台帽', BodyType='U型桥台台身', ConnectType='无', FoundationType='U台扩大基础(台阶形)' WHERE PierAbutNum=0;
UPDATE [下构布置信息表] SET BentCapType='2类台帽', BodyType='U型桥台台身', ConnectType='无', FoundationType='U台扩大基础(趾板式)' WHERE PierAbutNum=5;
UPDATE [下构布置信息表] SET ConnectType='1类承台', FoundationType='多排桩基础' WHERE PierAbutNum=1;
UPDATE [下构布置信息表] SET ConnectType='无', FoundationType='台阶形扩大基础' WHERE PierAbutNum=2;
UPDATE [下构布置信息表] SET ConnectType='无', FoundationType='梯形扩大基础' WHERE PierAbutNum=3;
UPDATE [下构布置信息表] SET BentCapType='1类台帽', BodyType='肋板式台身', ConnectType='无', FoundationType='台阶形扩大基础' WHERE PierAbutNum=4;
INSERT INTO [重力式U型桥台帽梁信息表] VALUES (0, 1300, 200, 150, 60, 160, 30, 20, 20, 20, 40, 40);
INSERT INTO [重力式U型桥台帽梁信息表] VALUES (5, 1300, 200, 150, 60, 190, 30, 20, 20, 20, 40, 40);
INSERT INTO [U台台身信息表] VALUES (0, 1200, 150, 500, 10, 5, 600, 120, 150, 770, 40, 5, 0, '左右有侧墙');
INSERT INTO [U台台身信息表] VALUES (5, 1200, 150, 500, 10, 5, 600, 120, 150, 800, 40, 5, 0, '右有侧墙');
INSERT INTO [重力式U台台阶状基础信息表] VALUES (0, 2, 100, 50, 50, 100);
INSERT INTO [重力式U台趾板式基础信息表] VALUES (5, 150, 50, 100, 150, 50, 50);
INSERT INTO [①类承台信息表] VALUES (1, 1400, 800, 200, 90);
INSERT INTO [多排桩基础信息表] VALUES (1, 3, 2, 150, 2600, 450, 450);
INSERT INTO [台阶状扩大基础信息表] VALUES (2, 2, 2, 300, 400, 100, 50, 50, 600, 90);
INSERT INTO [梯形扩大基础信息表] VALUES (3, 2, 200, 300, 200, 400, 200, 80, 600, 90);
INSERT INTO [桩柱式、肋板式桥台帽梁信息表] VALUES (4, 1200.0, 170.0, 120.0, 100.0, 250.0, 50.0, 220.0, 60.0, '右有耳墙', 30.0, 40.0, 25.0, 25.0, 50.0, 190.0, 1100.0, 40.0, 30.0, 50.0, 35.0);
INSERT INTO [肋板式台身信息表] VALUES (4, 2, 100.0, 500, 80.0, 600.0, 90.0, 4.0);
INSERT INTO [台阶状扩大基础信息表] VALUES (4, 1, 3, 1400, 600, 100, 50, 50, 0, 90);
)sql";

TEST_F(PierDrawings, TheLastMembersInTheirGeneralViews) {
    OpenDemo(kLastMembers);
    const char* const names[] = {"last-u-stepped", "last-multi-row", "last-stepped", "last-trapezoid",
                                 "last-ear-wall-stepped", "last-u-toe-slab"};
    for (int pier = 0; pier < 6; ++pier) {
        SCOPED_TRACE(pier);
        SetUpDrawing(pier == 0 || pier == 5 ? "桥台一般构造图(0号)" : "桥墩一般构造图(1,2,3,4号)", "一般构造图");
        win::messageBoxLog().clear();
        const DrawingParameters dp = g_DrawingParameters;
        const std::string V = "PA_" + std::to_string(pier) + "_V", H = "PA_" + std::to_string(pier) + "_H",
                          S = "PA_" + std::to_string(pier) + "_S";
        const std::pair<std::string, std::function<void()>> views[] = {
            {V,
             [&] {
                 AcGePoint3d base(0, 0, 0);
                 DrawPierElevationView(g_ProjectDatabase, pier, dp, 0, &base);
             }},
            {H, [&] { DrawPierPlanView(g_ProjectDatabase, pier, dp, AcGePoint3d(0, 0, 0)); }},
            {S, [&] { DrawPierSideView(g_ProjectDatabase, pier, dp, AcGePoint3d(0, 0, 0)); }},
        };
        for (const auto& [group, draw] : views) {
            draw();
            EXPECT_FALSE(IsNamedGroupEmpty(group.c_str())) << group;
            Save(std::string(names[pier]) + "-" + group.substr(group.size() - 1));
            EraseNamedGroup(group.c_str());
        }
        EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    }
}

TEST_F(PierDrawings, TheUAbutmentsControlElevationTableListsNoFoundationRows) {
    OpenDemo(kLastMembers);
    SetUpDrawing("桥台一般构造图(0号)", "一般构造图");
    DrawPierElevationTable(g_ProjectDatabase, {0, 5}, g_DrawingParameters);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    // The cap's five control points, nothing of the footing parts.
    const std::vector<std::string> table = Texts(Drawn("PA_Elevation_Table"));
    EXPECT_NE(std::find(table.begin(), table.end(), "H5(m)"), table.end());
    EXPECT_EQ(std::find(table.begin(), table.end(), "H6(m)"), table.end());
    Save("last-u-tables");
}

TEST_F(PierDrawings, TheLastMembersInTheLayoutDrawing) {
    OpenDemo(kLastMembers);
    SetUpDrawing("桥型布置图", "桥型布置图");
    const DrawingParameters dp = g_DrawingParameters;
    DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    cs.GCSA = 0.785398163;
    const double X0 = 3456282.8427, Y0 = 512282.8427, c = std::cos(cs.GCSA), s = std::sin(cs.GCSA);
    cs.GCSX = 12400 - (X0 * c + Y0 * s);
    cs.GCSY = 20 - (X0 * s - Y0 * c);
    for (int pier = 0; pier < 6; ++pier) {
        DrawPierInLayoutElevation(g_ProjectDatabase, pier, cs.SECSX, cs.SECSY, dp, 0);
        DrawPierInLayoutPlan(g_ProjectDatabase, pier, 6, dp, 0, 0);
        PierAbutmentAssembly assembly(pier, g_ProjectDatabase);
        ASSERT_TRUE(assembly.IsAssemblyLoaded());
        assembly.SetAssemblyDrawingState(dp);
        assembly.SetAssemblyElevationBasePoint(AcGePoint3d(1240000 + pier * 2400, -3000, 0));
        DrawPierInCrossSection(assembly, 1, 0, 1.0, 0);
    }
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (int pier = 0; pier < 6; ++pier) {
        SCOPED_TRACE(pier);
        for (const char* view : {"_V", "_H", "_1_0_S"})
            EXPECT_FALSE(IsNamedGroupEmpty(("PA_" + std::to_string(pier) + view).c_str())) << view;
        EXPECT_EQ(Texts(Drawn(("PA_" + std::to_string(pier) + "_V_Number").c_str())),
                  std::vector<std::string>{std::to_string(pier)});
    }
    Save("last-layout");
}

TEST_F(PierDrawings, TheDemoPiersInTheLayoutDrawing) {
    OpenDemo();
    SetUpDrawing("桥型布置图", "桥型布置图");
    const DrawingParameters dp = g_DrawingParameters;
    // The plan turned so the route's first straight (azimuth 45°) runs along +x, K12+400 (survey
    // 3456282.843, 512282.843) drawn at 12400 m, 20 m up: under the elevation, stake over stake.
    DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    cs.GCSA = 0.785398163;
    const double X0 = 3456282.8427, Y0 = 512282.8427, c = std::cos(cs.GCSA), s = std::sin(cs.GCSA);
    cs.GCSX = 12400 - (X0 * c + Y0 * s);
    cs.GCSY = 20 - (X0 * s - Y0 * c);
    const int count = 6;
    for (int pier = 0; pier < count; ++pier) {
        DrawPierInLayoutElevation(g_ProjectDatabase, pier, g_DrawingCoordinateSystems.SECSX,
                                  g_DrawingCoordinateSystems.SECSY, dp, 0);
        DrawPierInLayoutPlan(g_ProjectDatabase, pier, count, dp, 0, 0);
        // A cross-section of each pier under the plan.
        PierAbutmentAssembly assembly(pier, g_ProjectDatabase);
        ASSERT_TRUE(assembly.IsAssemblyLoaded());
        assembly.SetAssemblyDrawingState(dp);
        assembly.SetAssemblyElevationBasePoint(AcGePoint3d(1240000 + pier * 2400, -3000, 0));
        DrawPierInCrossSection(assembly, 1, 0, 1.0, 0);
    }
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (int pier = 0; pier < count; ++pier) {
        SCOPED_TRACE(pier);
        EXPECT_FALSE(IsNamedGroupEmpty(("PA_" + std::to_string(pier) + "_V").c_str()));
        EXPECT_FALSE(IsNamedGroupEmpty(("PA_" + std::to_string(pier) + "_H").c_str()));
        EXPECT_FALSE(IsNamedGroupEmpty(("PA_" + std::to_string(pier) + "_1_0_S").c_str()));
        EXPECT_EQ(Texts(Drawn(("PA_" + std::to_string(pier) + "_V_Number").c_str())),
                  std::vector<std::string>{std::to_string(pier)});
    }
    Save("pier-layout-demo");
}

}  // namespace
