// A box girder's tendons stand in its concrete: a tendon whose duct leaves it, or whose anchor stands
// beyond the girder's end, refuses the tendon sheet as its rows are read, naming the bend table, the
// row, the field and its value, the face and the row that sizes it; the values it asks for, written
// into the rows, draw the sheet. The tendon rows of a test girder against its sections, and a
// designer's changes to the demo's girder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boxrebar/tendon_room.h"
#include "platform/text/encoding.h"
#include "project/project_rows.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

using Points = std::vector<TendonControlPoint>;

bool Has(const CString& text, const std::string& part) {
    return std::string(static_cast<LPCTSTR>(text)).find(part) != std::string::npos;
}

// The changes a refusal asks for, written into the rows.
void Apply(const std::vector<BoxTendonRowChange>& changes, std::vector<BoxTendonRows>& tendons) {
    for (const BoxTendonRowChange& c : changes)
        for (BoxTendonRows& t : tendons)
            for (Points* points : {&t.vertical, &t.horizontal}) {
                CString table;
                table.Format(points == &t.vertical ? "第%d号钢束竖弯几何参数表" : "第%d号钢束平弯几何参数表", t.number);
                if (table != c.table) continue;
                for (TendonControlPoint& p : *points)
                    if (p.Number == c.point) (c.field == "X坐标" ? p.X : p.YorZ) = c.value;
            }
}

class TendonRoomTest : public BoxRebarTest {
protected:
    std::unique_ptr<CBoxGirderRebarDrawer> Girder(const TestGirder& g, const std::string& rows = "") {
        OpenGirder(g, rows);
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, 3, 4, g_DrawingParameters);
        EXPECT_EQ(drawer->LoadBoxStructure(1.0), 1);
        TakeMessages();
        return drawer;
    }
    static BoxTendonRoomFacts FactsOf(const CBoxGirderRebarDrawer& drawer, const std::vector<BoxTendonRows>& tendons) {
        return BoxTendonRoomFactsOf("(1,3)箱梁", "连续等截面箱梁桥", drawer.Spans, 1, 0, 0, tendons, drawer.AxisOffset);
    }
};

// The test girder: 180 deep at its crown, the deck falling 2 % to both sides (174.45 over a web's
// middle), webs 45 thick at mid-span and 70 at the supports over a box 600 wide, slabs 25 and 22 at
// mid-span; one tendon of an 8 cm duct, in the middle of the left web unless moved.
TEST_F(TendonRoomTest, TendonRowsAgainstTheSections) {
    const Points web = {{1, 0, 0.9, 0}, {2, 15, 0.25, 20}, {3, 30, 1.5, 20}, {4, 45, 0.25, 20}, {5, 89.92, 0.9, 0}};
    const Points leftWeb = {{1, 0, 2.775, 0}, {2, 89.92, 2.775, 0}};
    auto vertical = [&](int point, double X, double Y) {
        Points v = web;
        v[static_cast<std::size_t>(point - 1)].X = X;
        v[static_cast<std::size_t>(point - 1)].YorZ = Y;
        return v;
    };
    const struct {
        const char* what;
        Points vertical, horizontal;
        std::vector<std::string> said;  // empty: it stands
        bool deeperMends = false;       // the girder made as deep as the refusal asks draws too
    } cases[] = {
        {"a sound tendon in the web", web, leftWeb, {}},
        {"through the top over a pier", vertical(3, 30, 1.9), leftWeb,
         {"[第1号钢束竖弯几何参数表]的导线点3的Y坐标为1.9", "第1跨右支点横断面处", "伸出梁顶", "该处梁顶高174.5",
          "BoxHeight（梁高）为180", "请将导线点3的Y坐标改为"},
         true},
        {"through the bottom at a low point", vertical(2, 15, -0.05), leftWeb,
         {"[第1号钢束竖弯几何参数表]的导线点2的Y坐标为-0.05", "伸出梁底", "请将导线点2的Y坐标改为"}},
        {"through a web's inner face into the cell", web, {{1, 0, 2.5, 0}, {2, 89.92, 2.5, 0}},
         // Low in spans 1 and 2 it stands in the cell's bottom chamfers; rising through span 3 it
         // enters the cell there, by the plan's row at the girder's end.
         {"[第1号钢束平弯几何参数表]的导线点2的Z坐标为2.5", "第3跨跨中横断面处中心高68.3、距中线250",
          "穿过腹板内侧面伸入箱室9cm", "Position为'3_跨中'的WebPly（腹板厚）为45", "请将导线点2的Z坐标改为2.656"}},
        {"out of a web's outer face", web, {{1, 0, 3.0, 0}, {2, 89.92, 3.0, 0}},
         {"[第1号钢束平弯几何参数表]的导线点1的Z坐标为3", "伸出腹板外侧面", "WebPly（腹板厚）为"}},
        {"an anchor off the girder's start", vertical(1, -0.5, 0.9), leftWeb,
         {"[第1号钢束竖弯几何参数表]的导线点1的X坐标为-0.5", "锚点在箱梁起点端面以外50cm", "请将导线点1的X坐标改为0"}},
        {"an anchor off the girder's end", vertical(5, 90.5, 0.9), leftWeb,
         {"导线点5的X坐标为90.5", "锚点在箱梁终点端面以外58cm（箱梁长8992）", "改为89.92"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        auto drawer = Girder(g);
        std::vector<BoxTendonRows> tendons = {{1, TendonDuctRadius(0.005), c.vertical, c.horizontal}};
        const std::optional<BoxTendonRefusal> refusal = BoxTendonRoomRefusal(FactsOf(*drawer, tendons));
        ASSERT_EQ(refusal.has_value(), !c.said.empty());
        if (!refusal) continue;
        EXPECT_TRUE(Has(refusal->said, "数据错误：(1,3)箱梁：")) << refusal->said;
        EXPECT_TRUE(Has(refusal->said, "，不能用于绘图。")) << refusal->said;
        for (const std::string& part : c.said) EXPECT_TRUE(Has(refusal->said, part)) << part << "\n" << refusal->said;
        // The values it asks for put every duct back.
        ASSERT_FALSE(refusal->changes.empty());
        std::vector<BoxTendonRows> mended = tendons;
        Apply(refusal->changes, mended);
        const std::optional<BoxTendonRefusal> again = BoxTendonRoomRefusal(FactsOf(*drawer, mended));
        EXPECT_FALSE(again) << again->said;
        EXPECT_EQ(refusal->boxHeight.has_value(), c.deeperMends);
        if (refusal->boxHeight) {
            g.height = *refusal->boxHeight;
            auto deeper = Girder(g);
            EXPECT_FALSE(BoxTendonRoomRefusal(FactsOf(*deeper, tendons)));
        }
    }
}

// The tendons of a girder skewed 60° at both ends, carried onto its end faces, stand; one whose
// anchor the table puts 30 cm beyond its end face is refused as on a square girder.
TEST_F(TendonRoomTest, OnSkewedEndsTheAnchorsStandOnTheEndFaces) {
    TestGirder g;
    g.pierAngles = {60, 90, 90, 60};
    auto drawer = Girder(g);
    const Points web = {{1, 0, 0.9, 0}, {2, 15, 0.25, 20}, {3, 30, 1.5, 20}, {4, 45, 0.25, 20}, {5, 89.92, 0.9, 0}};
    std::vector<BoxTendonRows> tendons = {{1, TendonDuctRadius(0.005), web, {{1, 0, 2.775, 0}, {2, 89.92, 2.775, 0}}},
                                          {2, TendonDuctRadius(0.005), web, {{1, 0, -2.775, 0}, {2, 89.92, -2.775, 0}}}};
    EXPECT_FALSE(BoxTendonRoomRefusal(FactsOf(*drawer, tendons)));
    tendons[1].vertical.front().X = -0.3;
    const std::optional<BoxTendonRefusal> refusal = BoxTendonRoomRefusal(FactsOf(*drawer, tendons));
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(Has(refusal->said, "[第2号钢束竖弯几何参数表]的导线点1的X坐标为-0.3")) << refusal->said;
    EXPECT_TRUE(Has(refusal->said, "锚点在箱梁起点端面以外30cm")) << refusal->said;
}

// A designer's changes to the demo's girder (spans 3 to 5, 180 deep, webs 45 and 70, bottom slab 22
// and 37, tendons N1 and N2 in the webs' middles, N3 under N1): the tendon sheet reads them or refuses
// them as its rows are read, in the refusal's words; the values the refusal asks for, written into
// the rows, draw it.
TEST_F(TendonRoomTest, ADesignersChangesToTheDemoGirder) {
    // A fourth tendon along the bottom slab, 11 cm up and 150 left of the centre line.
    const std::string slabTendon =
        "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 4, [钢束编号] = '1,2,3,4';"
        "INSERT INTO [钢束基本信息表] VALUES (4, 0.7, 2, 1);"
        "CREATE TABLE [第4号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);"
        "CREATE TABLE [第4号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);"
        "INSERT INTO [第4号钢束竖弯几何参数表] VALUES (1, 0, 0.11, 0), (2, 89.92, 0.11, 0);"
        "INSERT INTO [第4号钢束平弯几何参数表] VALUES (1, 0, 1.5, 0), (2, 89.92, 1.5, 0);";
    const struct {
        const char* what;
        std::string sql;
        std::vector<std::string> said;  // empty: drawn
        bool mends = true;              // whether the values the refusal asks for draw
    } cases[] = {
        {"the demo as it is", "", {}},
        {"a deeper box", "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight] = 220", {}},
        {"supports skewed 60°", "UPDATE [下构布置信息表] SET [PierAbutAngle] = 60 WHERE [PierAbutNum] IN (2, 3, 4, 5)", {}},
        {"a box 150 deep",
         "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight] = 150",
         {"(3,5)箱梁：[第1号钢束竖弯几何参数表]的导线点3的Y坐标为1.55", "第3跨右支点横断面处", "伸出梁顶8.7cm",
          "该处梁顶高144.5", "BoxHeight（梁高）为150", "请将导线点3的Y坐标改为1.41",
          "[第2号钢束竖弯几何参数表]导线点5的Y坐标改为1.41",
          // N3 under N1 comes down with it, to keep half a duct's diameter of concrete between them.
          "[第3号钢束竖弯几何参数表]导线点3的Y坐标改为1.292", "或将各跨的BoxHeight（梁高）加大到163"}},
        // The last refusal's advice (1.453) left 1 mm of concrete over the ducts.
        {"a duct 1 mm under the deck",
         "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight] = 150;"
         "UPDATE [第1号钢束竖弯几何参数表] SET [Y坐标] = 1.453 WHERE [导线点编号] IN (3, 5);"
         "UPDATE [第2号钢束竖弯几何参数表] SET [Y坐标] = 1.453 WHERE [导线点编号] IN (3, 5)",
         {"[第1号钢束竖弯几何参数表]的导线点3的Y坐标为1.453", "距梁顶的净保护层仅0.1cm，小于孔道直径的一半4cm",
          // N3 stood 2.7 cm under N1: it comes down with it, and no deeper girder alone mends that.
          "请将导线点3的Y坐标改为1.41", "[第3号钢束竖弯几何参数表]导线点3的Y坐标改为1.292"}},
        {"a thinner bottom slab under tendons laid in it",
         slabTendon +
         "UPDATE [单箱单室箱梁横断面信息表] SET [BottomDeckPly] = 18 WHERE [Position] LIKE '%跨中';"
         "UPDATE [单箱单室箱梁横断面信息表] SET [BottomDeckPly] = 33 WHERE [Position] LIKE '%支点'",
         {"[第4号钢束竖弯几何参数表]的导线点1的Y坐标为0.11", "第3跨跨中横断面处",
          "距底板顶面的净保护层仅3cm，小于孔道直径的一半4cm", "Position为'3_跨中'的BottomDeckPly（底板厚）为18",
          "请将导线点1的Y坐标改为0.09"}},
        // A slab thinner than a duct with its cover above and below holds no such tendon.
        {"a bottom slab too thin for the tendons laid in it",
         slabTendon +
         "UPDATE [单箱单室箱梁横断面信息表] SET [BottomDeckPly] = 14 WHERE [Position] LIKE '%跨中';"
         "UPDATE [单箱单室箱梁横断面信息表] SET [BottomDeckPly] = 29 WHERE [Position] LIKE '%支点'",
         {"[第4号钢束竖弯几何参数表]的导线点1的Y坐标为0.11", "穿过底板顶面伸入箱室1cm",
          "导线点1的Y坐标、[第4号钢束竖弯几何参数表]导线点2的Y坐标取任何值都不能使孔道在混凝土内留足保护层"},
         false},
        {"a tendon moved into the cell", "UPDATE [第1号钢束平弯几何参数表] SET [Z坐标] = 2.5",
         {"[第1号钢束平弯几何参数表]的导线点1的Z坐标为2.5", "穿过腹板内侧面伸入箱室",
          "Position为'3_跨中'的WebPly（腹板厚）为45"}},
        {"a tendon moved out of its web", "UPDATE [第2号钢束平弯几何参数表] SET [Z坐标] = -3.05",
         {"[第2号钢束平弯几何参数表]的导线点1的Z坐标为-3.05", "伸出腹板外侧面"}},
        {"an anchor moved off the girder's end", "UPDATE [第3号钢束竖弯几何参数表] SET [X坐标] = 90.2 WHERE [导线点编号] = 7",
         {"[第3号钢束竖弯几何参数表]的导线点7的X坐标为90.2", "锚点在箱梁终点端面以外28cm", "改为89.92"}},
        // Every anchor off its face in the one refusal, each with the value that puts it back.
        {"two anchors moved off the girder's end",
         "UPDATE [第1号钢束竖弯几何参数表] SET [X坐标] = 90.2 WHERE [导线点编号] = 7;"
         "UPDATE [第3号钢束竖弯几何参数表] SET [X坐标] = 90.3 WHERE [导线点编号] = 7",
         {"[第1号钢束竖弯几何参数表]的导线点7的X坐标为90.2", "锚点在箱梁终点端面以外28cm",
          "请将导线点7的X坐标改为89.92；另将[第3号钢束竖弯几何参数表]导线点7的X坐标改为89.92，使各锚点在端面上。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenDemoProject());
        for (std::string sql = c.sql; !sql.empty();) {
            const std::size_t end = sql.find(';');
            project()->execUtf8(text::toUtf8(sql.substr(0, end)));
            sql = end == std::string::npos ? "" : sql.substr(end + 1);
        }
        CBoxGirderRebarDrawer drawer(project(), 3, 5, 4, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        BoxTendons read;
        EXPECT_EQ(drawer.ReadBoxTendonTables(read), c.said.empty() ? 1 : 0);
        const std::vector<std::string> said = TakeMessages();
        if (c.said.empty()) {
            EXPECT_TRUE(said.empty());
            continue;
        }
        ASSERT_EQ(said.size(), 1u);
        for (const std::string& part : c.said) EXPECT_NE(said[0].find(part), std::string::npos) << part << "\n" << said[0];
        // The refusal is the rule's, and the values it asks for, in the rows, put every duct back.
        std::vector<BoxTendonRows> rows;
        for (int n = 1; n <= read.Count; ++n) {
            BoxTendonRows t{n, TendonDuctRadius(0.005), {}, {}};
            for (const auto& [points, format] : {std::pair{&t.vertical, "第%d号钢束竖弯几何参数表"}, std::pair{&t.horizontal, "第%d号钢束平弯几何参数表"}}) {
                CString table;
                table.Format(format, n);
                if (points == &t.vertical)
                    ForEachRow<TendonVerticalBendRow>(project(), [&](const TendonVerticalBendRow& r) { points->push_back({r.PointNumber, r.X, r.Y, r.R}); },
                                                      RowQuery::All().InTable(table));
                else
                    ForEachRow<TendonHorizontalBendRow>(project(), [&](const TendonHorizontalBendRow& r) { points->push_back({r.PointNumber, r.X, r.Z, r.R}); },
                                                        RowQuery::All().InTable(table));
            }
            rows.push_back(t);
        }
        const auto facts = [&](const std::vector<BoxTendonRows>& tendons) {
            return BoxTendonRoomFactsOf("(3,5)箱梁", "连续等截面箱梁桥", drawer.Spans, 3, 0, 0, tendons, drawer.AxisOffset);
        };
        const std::optional<BoxTendonRefusal> refusal = BoxTendonRoomRefusal(facts(rows));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(said[0], std::string(static_cast<LPCTSTR>(refusal->said)));
        if (!c.mends) continue;
        Apply(refusal->changes, rows);
        const std::optional<BoxTendonRefusal> again = BoxTendonRoomRefusal(facts(rows));
        EXPECT_FALSE(again) << again->said;
    }
}

}  // namespace
