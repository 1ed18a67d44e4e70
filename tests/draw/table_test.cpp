// Tables: the sizing of DrawTable, the grids of the weighted and uniform drawers, the caption, the
// records kept in the drawing, and the refusal of requests that cannot make a table.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "draw/table.h"
#include "project/drawing_parameters.h"
#include "title_and_table_fixture.h"

namespace {

using drawtest::Drawn;

class Table : public drawtest::TitleAndTable {
protected:
    static CStringArray Cells(std::initializer_list<const char*> texts) {
        CStringArray a;
        for (const char* t : texts) a.Add(t);
        return a;
    }
    // The inner lines (two-vertex polylines on layer 表格) as (x1, y1, x2, y2).
    static std::vector<std::array<double, 4>> Lines(const std::vector<Drawn>& d) {
        std::vector<std::array<double, 4>> out;
        for (const Drawn& e : d)
            if (!e.isText && !e.closed && e.layer == "表格" && e.vertices.size() == 2)
                out.push_back({e.vertices[0].x, e.vertices[0].y, e.vertices[1].x, e.vertices[1].y});
        return out;
    }
    static std::vector<Drawn> Texts(const std::vector<Drawn>& d) {
        std::vector<Drawn> out;
        std::copy_if(d.begin(), d.end(), std::back_inserter(out), [](const Drawn& e) { return e.isText; });
        return out;
    }
};

TEST_F(Table, DrawTableSizesRowsAndColumnsFromTheFirstRow) {
    // Table style height 3.5: rows int(6.3) = 6; "编号" (4 bytes) int(12.6) = 12; "" int(7) = 7;
    // "N1" (2 bytes) int(9.8) = 9; a longer text further down is not measured.
    CStringArray cells = Cells({"编号", "", "N1", "1", "很长很长很长的文字", "x"});
    DrawTable(g_DrawingParameters, AcGePoint3d(10, 100, 0), 2, 3, &cells, "", "Table_1");
    AcGePoint3d c1, c2;
    int rows = 0, cols = 0;
    CString caption = "unset";
    ASSERT_EQ(ReadTableExtent("Table_1", &c1, &c2, &rows, &cols, &caption), 1);
    EXPECT_EQ(c1, AcGePoint3d(10, 100, 0));
    EXPECT_EQ(c2, AcGePoint3d(10 + 12 + 7 + 9, 100 - 12, 0));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(caption, "");
    CStringArray kept;
    ASSERT_EQ(ReadStringList("Table_1", &kept), 1);
    ASSERT_EQ(kept.GetSize(), 6);
    EXPECT_EQ(kept.GetAt(4), "很长很长很长的文字");

    std::vector<Drawn> d = DrawnSince(0);
    const std::vector<std::array<double, 4>> expected{
        {10, 94, 38, 94}, {22, 100, 22, 88}, {29, 100, 29, 88}};
    EXPECT_EQ(Lines(d), expected);
    std::vector<Drawn> texts = Texts(d);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].at, AcGePoint3d(16, 97, 0));
    EXPECT_EQ(texts[5].at, AcGePoint3d(10 + 19 + 4.5, 91, 0));
    EXPECT_EQ(texts[5].text, "x");
    // The frame comes first, closed and thick; no caption means no title.
    EXPECT_TRUE(d[0].closed);
    EXPECT_EQ(d[0].width, g_DrawingParameters.ThickLineWidth);
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const Drawn& e) { return e.layer == "标题"; }), 0);
    EXPECT_EQ(GroupEntityIds("Table_1").length(), static_cast<int>(d.size()));
}

TEST_F(Table, ACaptionIsDrawnAsAViewTitleAboveTheTable) {
    CStringArray cells = Cells({"a"});
    DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 1, 1, &cells, "材料数量表", "Table_2");
    std::vector<Drawn> d = DrawnSince(0);
    ASSERT_TRUE(d[0].isText);
    EXPECT_EQ(d[0].text, "材料数量表");
    // The table is int((0.4 + 2) x 3.5) = 8 wide; the caption stands two title heights (5) above it.
    EXPECT_EQ(d[0].at, AcGePoint3d(4, 10, 0));
    EXPECT_EQ(d[0].layer, "标题");
    // One row and one column: the frame and one text, no inner lines.
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_EQ(Texts(d).size(), 2u);
    CString caption;
    AcGePoint3d c1, c2;
    int rows = 0, cols = 0;
    ASSERT_EQ(ReadTableExtent("Table_2", &c1, &c2, &rows, &cols, &caption), 1);
    EXPECT_EQ(caption, "材料数量表");
    EXPECT_EQ(CurrentLayer(), "结构");
}

// The table follows the parameters it is handed, not the drawing's (table text 3.5, title 5, thick
// width 0.7 in the fixture).
TEST_F(Table, TheTableIsDrawnInTheStyleItIsHanded) {
    DrawingParameters style = g_DrawingParameters;
    style.TableTextStyle = "中文_3号";  // height 5
    style.TitleTextStyle = "中文_5号";  // height 3.5
    style.ThickLineWidth = 1.2;
    CStringArray cells = Cells({"a"});
    DrawTable(style, AcGePoint3d(0, 0, 0), 1, 1, &cells, "表", "Table_3");
    std::vector<Drawn> d = DrawnSince(0);
    ASSERT_TRUE(d[0].isText);
    // int((0.4 + 2) x 5) = 12 wide, int(1.8 x 5) = 9 high; the caption two title heights (3.5) above.
    EXPECT_EQ(d[0].at, AcGePoint3d(6, 7, 0));
    const auto frame = std::find_if(d.begin(), d.end(), [](const Drawn& e) { return e.closed; });
    ASSERT_NE(frame, d.end());
    EXPECT_EQ(frame->width, 1.2);
    EXPECT_EQ(frame->vertices[2], AcGePoint3d(12, -9, 0));
}

TEST_F(Table, RequestsThatCannotMakeATableAreRefused) {
    struct Case {
        const char* what;
        std::function<void(CStringArray*)> draw;
    };
    const int weights[] = {1, 1}, zero[] = {0, 0};
    const Case cases[] = {
        {"one text short",
         [](CStringArray* c) { DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 2, 2, c, "标题", "T"); }},
        {"one text over",
         [](CStringArray* c) { DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 1, 2, c, "", "T"); }},
        {"no rows", [](CStringArray* c) { DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 0, 3, c, "", "T"); }},
        {"weights summing to 0",
         [&](CStringArray* c) {
             DrawWeightedTableInRect(g_DrawingParameters, AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0), 1, 2, weights,
                                     zero, c, "", "T");
         }},
        {"too few texts for the rectangle",
         [&](CStringArray* c) {
             DrawWeightedTableInRect(g_DrawingParameters, AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0), 2, 2, weights,
                                     weights, c, "", "T");
         }},
        {"blocks of no rows",
         [](CStringArray* c) {
             DrawUniformTableInRect(g_DrawingParameters, AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0), 1, 3, 2, 1, 0, 1,
                                    2, c, "", "T");
         }},
        {"a block of no rows among blocks of their own sizes",
         [](CStringArray* c) {
             DrawBlockTableInRect(g_DrawingParameters, AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0), 1, 3, 2, {1, 0}, 1,
                                  2, c, "", "T");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawtest::TitleAndTable::TearDown();
        drawtest::TitleAndTable::SetUp();
        const std::size_t before = ModelSpace().size();
        CStringArray cells = Cells({"a", "b", "c"});
        c.draw(&cells);
        EXPECT_EQ(ModelSpace().size(), before);
        ASSERT_EQ(MessageBoxes().size(), 1u);
        EXPECT_EQ(MessageBoxes()[0], "表格绘制会出错");
        CStringArray kept;
        EXPECT_EQ(ReadStringList("T", &kept), 0);
        EXPECT_EQ(CurrentLayer(), "结构");
    }
}

TEST_F(Table, WeightedRowsAndColumnsFollowTheirWeights) {
    const int rowWeights[] = {1, 3}, colWeights[] = {2, 1, 1};
    CStringArray cells = Cells({"1", "2", "3", "4", "5", "6"});
    // The corners given bottom-right first: the grid still runs from corner 1 by the absolute sizes.
    DrawWeightedTableInRect(g_DrawingParameters, AcGePoint3d(0, 40, 0), AcGePoint3d(80, 0, 0), 2, 3, rowWeights,
                            colWeights, &cells, "", "Grid");
    std::vector<Drawn> d = DrawnSince(0);
    const std::vector<std::array<double, 4>> expected{{0, 30, 80, 30}, {40, 40, 40, 0}, {60, 40, 60, 0}};
    EXPECT_EQ(Lines(d), expected);
    std::vector<Drawn> texts = Texts(d);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].at, AcGePoint3d(20, 35, 0));
    EXPECT_EQ(texts[5].at, AcGePoint3d(70, 15, 0));
}

TEST_F(Table, UniformBlocksLeaveTheMergedColumnsOpen) {
    // Header of one row, two blocks of 4 rows, 8 columns, columns 1 to 2 merged over each block:
    // rows = 1 + 2 x 4. Cell 10 x 10.
    CStringArray cells;
    for (int i = 0; i < 9 * 8; ++i) cells.Add("");
    DrawUniformTableInRect(g_DrawingParameters, AcGePoint3d(0, 90, 0), AcGePoint3d(80, 0, 0), 9, 8, 2, 9, 4, 1, 2,
                           &cells, "", "PierSchedule");
    std::vector<std::array<double, 4>> horizontal, vertical;
    for (const auto& l : Lines(DrawnSince(0))) (l[1] == l[3] ? horizontal : vertical).push_back(l);
    std::vector<std::array<double, 4>> expected{{0, 80, 80, 80}};
    for (int block = 0; block < 2; ++block) {
        const double top = 80 - 40 * block;
        for (int k = 1; k <= 3; ++k) {
            expected.push_back({0, top - 10 * k, 0, top - 10 * k});  // first merged column 1: zero length
            expected.push_back({20, top - 10 * k, 80, top - 10 * k});
        }
        expected.push_back({0, top - 40, 80, top - 40});  // the last one lies on the frame's bottom
    }
    EXPECT_EQ(horizontal, expected);
    ASSERT_EQ(vertical.size(), 7u);
    EXPECT_EQ(vertical.front(), (std::array<double, 4>{10, 90, 10, 0}));
}

TEST_F(Table, BlocksOfTheirOwnSizesLeaveTheMergedColumnsOpenOverEach) {
    // Header of one row, a block of 3 rows, then one of 2; columns 1 to 2 merged. Cell 10 x 10.
    CStringArray cells;
    for (int i = 0; i < 6 * 8; ++i) cells.Add("");
    DrawBlockTableInRect(g_DrawingParameters, AcGePoint3d(0, 60, 0), AcGePoint3d(80, 0, 0), 6, 8, 2, {3, 2}, 1, 2,
                         &cells, "", "PierSchedule");
    std::vector<std::array<double, 4>> horizontal;
    for (const auto& l : Lines(DrawnSince(0)))
        if (l[1] == l[3]) horizontal.push_back(l);
    const std::vector<std::array<double, 4>> expected{
        {0, 50, 80, 50},                                      // under the header
        {0, 40, 0, 40},  {20, 40, 80, 40}, {0, 30, 0, 30}, {20, 30, 80, 30}, {0, 20, 80, 20},  // the block of 3
        {0, 10, 0, 10},  {20, 10, 80, 10}, {0, 0, 80, 0}};   // the block of 2, on the frame's bottom
    EXPECT_EQ(horizontal, expected);
}

TEST_F(Table, DrawingAgainUnderTheSameNameReplacesTheRecords) {
    CStringArray first = Cells({"a", "b"}), second = Cells({"c"});
    DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 1, 2, &first, "", "Tbl_1");
    DrawTable(g_DrawingParameters, AcGePoint3d(5, 5, 0), 1, 1, &second, "表", "Tbl_1");
    CStringArray kept;
    ASSERT_EQ(ReadStringList("Tbl_1", &kept), 1);
    ASSERT_EQ(kept.GetSize(), 1);
    EXPECT_EQ(kept.GetAt(0), "c");
    AcGePoint3d c1, c2;
    int rows = 0, cols = 0;
    CString caption;
    ASSERT_EQ(ReadTableExtent("Tbl_1", &c1, &c2, &rows, &cols, &caption), 1);
    EXPECT_EQ(cols, 1);
    EXPECT_EQ(caption, "表");
}

}  // namespace
