// The two pier tables: the dimension table's varying columns, its quoted query (the first table
// that exists filters and orders), its titles and refusals, the relabelling of the dimensions that
// show a varying size; the control-elevation table and when it draws nothing.
#include <gtest/gtest.h>

#include "draw/named_groups.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/pier_elevation_table.h"
#include "substructure/pier_size_table.h"
#include "substructure/view_support.h"
#include "tests/substructure/pier_rows.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class PierTables : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenRows(std::string(kPierRows) +
                 // Pier 5 as pier 1 but 60 cm longer piles and a 0 % crossfall; pier 6 as 5, skewed 80°.
                 "INSERT INTO [下构布置信息表] VALUES (5, 900, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', "
                 "200, 150, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0);\n"
                 "INSERT INTO [下构布置信息表] VALUES (6, 950, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', "
                 "200, 150, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0);\n"
                 "INSERT INTO [①类帽梁信息表] VALUES (5, 1000, 180, 150, 50, 30, 20, 30, 20, 20, 20);\n"
                 "INSERT INTO [①类帽梁信息表] VALUES (6, 1000, 180, 150, 50, 30, 20, 30, 20, 20, 20);\n"
                 "INSERT INTO [圆形截面柱式墩身信息表] VALUES (5, 2, 120, 400, 600);\n"
                 "INSERT INTO [圆形截面柱式墩身信息表] VALUES (6, 2, 120, 400, 600);\n"
                 "INSERT INTO [系梁信息表] VALUES (5, 100, 120);\n"
                 "INSERT INTO [系梁信息表] VALUES (6, 100, 120);\n"
                 "INSERT INTO [单排桩基础信息表] VALUES (5, 2, 150, 2060, 600);\n"
                 "INSERT INTO [单排桩基础信息表] VALUES (6, 2, 150, 2060, 600);\n");
    }
    std::vector<std::string> Titles(const PierSizeTable& table) {
        CStringArray titles;
        table.Titles(&titles);
        std::vector<std::string> out;
        for (int i = 0; i < titles.GetSize(); ++i) out.push_back(static_cast<LPCTSTR>(titles[i]));
        return out;
    }
};

TEST_F(PierTables, TheDimensionTableHasAColumnForEachValueThatDiffers) {
    PierSizeTable table(g_ProjectDatabase, {1, 5});
    ASSERT_TRUE(table.Valid);
    // The piles differ in their length, and the columns in their height as worked out: pier 1's left
    // column under its 2 % cap 394, pier 5's level 400, though both rows store 400 (a height the
    // drawings write back is never the table's). A member table's key is never a size column.
    EXPECT_TRUE(table.Columns[PierSizeTable::kCap].empty());
    EXPECT_EQ(table.Columns[PierSizeTable::kBody], (std::vector<CString>{"H"}));
    EXPECT_TRUE(table.Columns[PierSizeTable::kConnection].empty());
    EXPECT_EQ(table.Columns[PierSizeTable::kFoundation], (std::vector<CString>{"PileLength"}));
    EXPECT_EQ(Titles(table), (std::vector<std::string>{"墩台编号", "L1(cm)", "L2(cm)", "i(%%)"}));
    EXPECT_EQ(table.SizeQuery(),
              "SELECT [①类帽梁信息表].[PierAbutmentNum], [圆形截面柱式墩身信息表].[H], [单排桩基础信息表].[PileLength] "
              "FROM (([①类帽梁信息表] INNER JOIN [圆形截面柱式墩身信息表] ON [①类帽梁信息表].[PierAbutmentNum] = "
              "[圆形截面柱式墩身信息表].[PierAbutmentNum]) INNER JOIN [系梁信息表] ON "
              "[圆形截面柱式墩身信息表].[PierAbutmentNum] = [系梁信息表].[PierAbutmentNum]) INNER JOIN "
              "[单排桩基础信息表] ON [系梁信息表].[PierAbutmentNum] = [单排桩基础信息表].[PierAbutmentNum] WHERE "
              "((([①类帽梁信息表].[PierAbutmentNum])=1)) OR ((([①类帽梁信息表].[PierAbutmentNum])=5)) ORDER BY "
              "[①类帽梁信息表].[PierAbutmentNum];");

    table.DrawPierSizeTable(g_DrawingParameters);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> texts = Texts(Drawn("PA_SizeTable"));
    for (const char* cell : {"尺寸参数表", "墩台编号", "i(%%)", "1", "5", "394.0", "400.0", "2000.0", "2060.0", "2.000", "0.000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
    for (const char* key : {"1.0", "5.0"}) EXPECT_EQ(std::find(texts.begin(), texts.end(), key), texts.end()) << key;
    // Pier 1's cap falls 2 % across its two columns 600 apart: under the table, each column's height
    // (the table's and the drawing's is the left one's); pier 5's level cap says nothing.
    const std::vector<std::string> lines = {"1号墩各柱高不同（帽梁横坡）：左柱394.0，右柱406.0；立面及本表所注柱高均为左柱之高。"};
    std::vector<std::string> said;
    for (const std::string& t : texts)
        if (t.find("各柱高") != std::string::npos) said.push_back(t);
    EXPECT_EQ(said, lines);
}

TEST_F(PierTables, CrossfallAndSkewColumnsComeLast) {
    struct Case {
        std::vector<int> piers;
        std::vector<std::string> last;
    } cases[] = {
        {{5, 6}, {"α(°)"}},
        {{1, 5}, {"i(%%)"}},
        {{1, 6}, {"i(%%)", "α(°)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.piers));
        PierSizeTable table(g_ProjectDatabase, c.piers);
        ASSERT_TRUE(table.Valid);
        std::vector<std::string> titles = Titles(table);
        EXPECT_EQ(std::vector<std::string>(titles.end() - c.last.size(), titles.end()), c.last);
    }
}

TEST_F(PierTables, WithoutACapTheFirstExistingTableFiltersTheRows) {
    PierSizeTable table(g_ProjectDatabase, {1, 5});
    ASSERT_TRUE(table.Valid);
    table.TableNames[PierSizeTable::kCap] = "无";
    table.Columns[PierSizeTable::kCap].clear();
    const CString sql = table.SizeQuery();
    EXPECT_EQ(sql.Find("[①类帽梁信息表]"), -1);
    EXPECT_NE(sql.Find("WHERE ((([圆形截面柱式墩身信息表].[PierAbutmentNum])=1))"), -1);
    EXPECT_NE(sql.Find("ORDER BY [圆形截面柱式墩身信息表].[PierAbutmentNum];"), -1);
    table.DrawPierSizeTable(g_DrawingParameters);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_SizeTable"));
}

TEST_F(PierTables, TheDimensionTableRefusesWhatItCannotShow) {
    // No row for the first pier; piers alike in everything but their keys still make a table;
    // a pier missing from a member table leaves the table incomplete.
    PierSizeTable missing(g_ProjectDatabase, {9, 1});
    EXPECT_FALSE(missing.Valid);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"没有输入下构布置数据！"});
    win::messageBoxLog().clear();
    PierSizeTable incomplete(g_ProjectDatabase, {1, 4});  // pier 4 has no cap row
    ASSERT_TRUE(incomplete.Valid);
    incomplete.DrawPierSizeTable(g_DrawingParameters);
    // Pier 4's columns have no height without their cap: said as its drawing says it.
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"没有4号墩台帽梁数据！", "您所选择的墩台数据不完整!"}));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_SizeTable"));
    // A single pier varies in nothing.
    PierSizeTable alone(g_ProjectDatabase, {1});
    EXPECT_FALSE(alone.Valid);
}

// A varying size relabels the dimensions that show it, found by the size they carry (the component
// and the field): the body's H, not the cap's H of the same field name, nor an untagged dimension.
TEST_F(PierTables, TheDimensionsThatShowAVaryingSizeAreRelabelled) {
    struct Case {
        const char* group;
        const char* size;  // the size the dimension carries, or none
        const char* text;  // what it shows once the table is drawn
    } cases[] = {{"PA_1_V", "body.H", "L2"}, {"PA_1_S", "foundation.PILELENGTH", "L3"}, {"PA_1_H", "cap.H", "100"},
                 {"PA_2_V", nullptr, "100"}};
    for (const Case& c : cases) {
        ViewDimensions dims(g_DrawingParameters, c.group);
        dims.Horizontal(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, 10, 0), "100", c.size);
    }
    PierSizeTable table(g_ProjectDatabase, {1, 5});
    table.Columns[PierSizeTable::kCap] = {"L"};
    table.Columns[PierSizeTable::kBody] = {"H"};
    table.Columns[PierSizeTable::kFoundation] = {"PileLength"};
    table.LabelVaryingDimensions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const std::vector<Seen> dims = OfKind(Drawn(c.group), "dimension");
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(dims[0].text, c.text);
    }
}

TEST_F(PierTables, TheControlElevationTableListsEveryPointOfEveryPier) {
    DrawPierElevationTable(g_ProjectDatabase, {1, 5}, g_DrawingParameters);
    const std::vector<std::string> texts = Texts(Drawn("PA_Elevation_Table"));
    for (const char* cell : {"控制点高程表", "墩台编号", "H1(m)", "H6(m)", "8.410", "8.590", "6.940", "7.060", "3.000",
                             "-17.000", "-17.600"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "H7(m)"), texts.end());
}

TEST_F(PierTables, PiersOfDifferentKindsMakeNoControlElevationTable) {
    DrawPierElevationTable(g_ProjectDatabase, {1}, g_DrawingParameters);
    DrawPierElevationTable(g_ProjectDatabase, {1, 3}, g_DrawingParameters);  // 6 points and 4
    EXPECT_TRUE(IsNamedGroupEmpty("PA_Elevation_Table"));
    EXPECT_TRUE(MessageBoxes().empty());
    DrawPierElevationTable(g_ProjectDatabase, {1, 4}, g_DrawingParameters);  // pier 4 does not load
    EXPECT_TRUE(IsNamedGroupEmpty("PA_Elevation_Table"));
}

}  // namespace
