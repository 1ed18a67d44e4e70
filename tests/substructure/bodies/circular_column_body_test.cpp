// The circular column body: the height it computes and writes back (validated first, written only
// on a real change, a refused write reported), its control points, the plan arcs of columns wider
// than the cap, and the broken elevation with its real dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/bodies/body_height_write_back.h"
#include "substructure/bodies/circular_column_body.h"
#include "substructure/connections/tie_beam.h"
#include "substructure/member_rows.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// A type-1 cap of width Wc and depth Dc above.
CapInterface Cap(double width, double depth) {
    CapInterface cap;
    cap.CapKind = 1;
    cap.CapValues[1] = width;
    cap.CapValues[2] = depth;
    return cap;
}

class CircularColumns : public SubstructureTest {
protected:
    double StoredHeight() {
        CircularColumnBodyRow row;
        EXPECT_TRUE(ReadFirstRow(g_ProjectDatabase, row, MemberRowOf(CircularColumnBodyRow::kTable, 1)));
        return row.H;
    }
};

TEST_F(CircularColumns, TheHeightUnderTheCapIsWrittenBackOnlyWhenItChanged) {
    struct Case {
        const char* what;
        double stored, pierHeight;
        double height;  // the height the body takes
        bool written;
        double storedAfter;  // as the table then reads
        const char* said;    // the line the write leaves on the command line
    };
    const Case cases[] = {
        // 1000 less 250·2 % at the first column, less the cap's 150.
        // The two columns 500 apart differ by 500·2 %: the line says which one H is.
        {"changed", 800, 1000, 845, true, 845, "1号墩：圆形截面柱式墩身信息表 H 800 → 845（按布置计算），为左柱之高；帽梁横坡2%，右柱高855"},
        {"equal", 845, 1000, 845, false, 845, nullptr},
        {"a millimetre off", 844.999, 1000, 845, true, 845, "1号墩：圆形截面柱式墩身信息表 H 844.999 → 845（按布置计算）"},
        // The table keeps three decimals: the next run reads 845.123 and must not write again.
        {"more decimals than the table keeps", 845.123, 1000.12345, 845.12345, false, 845.123, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows("INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120, " + std::to_string(c.stored) +
                                    ", 500);");
        const dao::ChangeStamp before = g_ProjectDatabase->changeStamp();
        ClearTranscript();
        CCircularColumnBodyDrawer body(1, SquarePier(2, c.pierHeight));
        EXPECT_EQ(body.ReadData(g_ProjectDatabase, Cap(100, 150)), 1);
        EXPECT_NEAR(body.Height, c.height, 1e-9);
        EXPECT_EQ(g_ProjectDatabase->writtenSince(before), c.written);
        if (c.said)
            EXPECT_TRUE(Printed(c.said)) << Transcript();
        else
            EXPECT_EQ(Transcript().find("按布置计算"), std::string::npos) << Transcript();
        EXPECT_NEAR(StoredHeight(), c.storedAfter, 1e-9);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

TEST_F(CircularColumns, InvalidDataIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        const char* row;
        double gradient, pierHeight;
        const char* message;  // how the one box begins
        const char* why;      // what it also says
    };
    // Two columns 500 apart: at 2 % the right one stands 10 taller than the left.
    const Case cases[] = {
        {"no columns", "(1, 0, 120, 400, 500)", 2, 1000, "墩柱数据错误！1号墩（", "n（立柱数）为0，须大于0"},
        {"no diameter", "(1, 2, 0, 400, 500)", 2, 1000, "墩柱数据错误！1号墩（", "D（立柱直径）为0，须大于0"},
        {"no height left under the cap", "(1, 2, 120, 400, 500)", 2, 150, "墩柱数据错误！1号墩（",
         "左柱高为-5cm，须大于0：[地形资料表]在此的地面高程为0.000，其下BelowGroundDepth 0cm处（高程0.000）为左柱底，"
         "帽梁底高程为-0.050，不能绘图。请核对[地形资料表]在该桩号的地面高程，或将[下构布置信息表]中该墩台的"
         "BelowGroundDepth加大到105（左柱高100cm）或以上。"},
        {"the right column none under a cap falling to the right", "(1, 2, 120, 400, 500)", -2, 150,
         "墩柱数据错误！1号墩（", "右柱高为-5cm，须大于0"},
        {"no row", "(2, 2, 120, 400, 500)", 2, 1000, "圆形截面柱式墩身信息表中没有1号墩台的墩台身数据！", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(std::string("INSERT INTO [圆形截面柱式墩身信息表] VALUES ") + c.row + ";");
        win::messageBoxLog().clear();
        const dao::ChangeStamp before = g_ProjectDatabase->changeStamp();
        CCircularColumnBodyDrawer body(1, SquarePier(c.gradient, c.pierHeight));
        EXPECT_EQ(body.ReadData(g_ProjectDatabase, Cap(100, 150)), 0);
        EXPECT_FALSE(g_ProjectDatabase->writtenSince(before));
        ASSERT_EQ(MessageBoxes().size(), 1u);
        EXPECT_EQ(MessageBoxes()[0].rfind(c.message, 0), 0u) << MessageBoxes()[0];
        EXPECT_NE(MessageBoxes()[0].find(c.why), std::string::npos) << MessageBoxes()[0];
    }
}

TEST_F(CircularColumns, ARefusedWriteIsReported) {
    const std::string path = MakeProject("INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120, 400, 500);");
    CDaoDatabase readOnly;
    readOnly.Open(path.c_str(), FALSE, TRUE);
    EXPECT_EQ(WriteBackBodyHeight(&readOnly, CircularColumnBodyRow::kTable, "H", 1, false, 400, 845), 0);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"1号墩台身高度未能写入圆形截面柱式墩身信息表！"});
    EXPECT_EQ(Transcript().find("按布置计算"), std::string::npos) << Transcript();
    // A pier without a row has nowhere to take the height either.
    EXPECT_EQ(WriteBackBodyHeight(&readOnly, CircularColumnBodyRow::kTable, "H", 2, false, 400, 845), 0);
}

TEST_F(CircularColumns, ControlPointsAreTheColumnTops) {
    CCircularColumnBodyDrawer body(1, SquarePier(2, 1000));
    body.ColumnCount = 3;
    body.Spacing = 500;
    body.Height = 840;
    body.CapDepth = 150;
    body.SetTopElevation(20, 3);
    body.ComputeLowerInterface();
    EXPECT_NEAR(body.BottomElevation, 11.5, 1e-12);
    const std::vector<double> expected = {19.9, 20.0, 20.1};  // rising by S·g per column
    ASSERT_EQ(body.GetControlElevations().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(body.GetControlElevations()[i], expected[i], 1e-12);
    EXPECT_EQ(body.LastMarkIndex, 5);

    // A bottom never computed (exactly 0) hands the top on; a connection hands its 0 on.
    CCircularColumnBodyDrawer fresh(1, SquarePier());
    fresh.SetTopElevation(20, 1);
    double bottom = -1;
    fresh.GetBottomElevation(&bottom, nullptr);
    EXPECT_EQ(bottom, 20);
    CTieBeamDrawer beam(1, SquarePier());
    beam.SetTopElevation(20, 1);
    beam.GetBottomElevation(&bottom, nullptr);
    EXPECT_EQ(bottom, 0);
}

TEST_F(CircularColumns, ColumnsWiderThanTheCapShowOutsideItsEdges) {
    OpenRows("INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 1, 200, 845, 0);");
    CCircularColumnBodyDrawer body(1, SquarePier(0, 1000));
    ASSERT_EQ(body.ReadData(g_ProjectDatabase, Cap(100, 150)), 1);
    body.SetDrawingStyle(g_DrawingParameters);
    body.SetLayoutMode(0);
    body.DrawPlan(1.0, 0, "PLAN");
    const std::vector<Seen> arcs = OfKind(Drawn("PLAN"), "polyline");
    ASSERT_EQ(arcs.size(), 4u);
    // φ = asin(100 / 200) = 30°: visible from 30° to 150° and from 210° to 330°.
    const double pi = 3.14159265359, phi = std::asin(0.5);
    const double starts[] = {phi, pi - phi, pi + phi, 2 * pi - phi};
    const char* layers[] = {"桥梁", "虚线", "桥梁", "虚线"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arcs[i].layer, layers[i]);
        ExpectPoint(arcs[i].points[0], 100 * std::cos(starts[i]), 100 * std::sin(starts[i]));
    }
    EXPECT_NEAR(arcs[0].bulges[0], std::tan((pi - 2 * phi) / 4), 1e-9);
    const std::vector<Seen> diameter = OfKind(Drawn("PLAN"), "diameter");
    ASSERT_EQ(diameter.size(), 1u);
    EXPECT_EQ(diameter[0].text, "200");

    // As narrow as the cap, or in the layout plan: full hidden circles.
    body.CapWidth = 200;
    body.DrawPlan(1.0, 0, "NARROW");
    for (const Seen& s : OfKind(Drawn("NARROW"), "polyline")) EXPECT_EQ(s.layer, "虚线");
}

TEST_F(CircularColumns, TheElevationIsBrokenButDimensionedWithTheRealSizes) {
    OpenRows("INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120, 0, 500);");
    CCircularColumnBodyDrawer body(1, SquarePier(2, 1000));
    ASSERT_EQ(body.ReadData(g_ProjectDatabase, Cap(180, 150)), 1);
    body.SetDrawingStyle(g_DrawingParameters);
    body.SetLayoutMode(0);
    body.SetTopElevation(10, 3);
    body.SetDrawElevationTexts(0);
    body.DrawElevation(1.0, 0, "V");
    const std::vector<Seen> drawn = Drawn("V");
    EXPECT_EQ(Texts(drawn), (std::vector<std::string>{"H3", "H4"}));
    std::vector<std::string> dims;
    for (const Seen& d : OfKind(drawn, "dimension")) dims.push_back(d.text);
    EXPECT_EQ(dims, (std::vector<std::string>{"120", "120", "500", "845"}));
    // The tops step up 10 from left to right; the drawn columns end 5.3·D below the base point.
    std::vector<Seen> lines;
    for (const Seen& s : OfKind(drawn, "polyline"))
        if (s.layer == "桥梁") lines.push_back(s);
    ASSERT_EQ(lines.size(), 12u);
    ExpectPoint(lines[1].points[0], -190, -5 + 1.2);  // the first column's top edge, tilted
    ExpectPoint(lines[1].points[1], -310, -5 - 1.2);
    ExpectPoint(lines[4].points[1], -190, -636);
    ExpectPoint(body.BottomElevationPoint, 0, -636);
    // Each column broken between its two pieces: three arcs at the top piece's foot, three at the
    // bottom piece's head.
    int arcs = 0;
    for (const Seen& s : OfKind(drawn, "polyline"))
        if (s.layer == "注释" && s.points.size() == 2 && s.bulges[0] > 0) ++arcs;
    EXPECT_EQ(arcs, 2 * 2 * 3);

    // In a cross-section (layout form, scale 2) the outline grows about the base point, not the text.
    body.SetLayoutMode(1);
    body.DrawElevation(2.0, 0, "S");
    std::vector<std::string> scaledDims;
    for (const Seen& d : OfKind(Drawn("S"), "dimension")) scaledDims.push_back(d.text);
    EXPECT_EQ(scaledDims, dims);
    EXPECT_TRUE(Texts(Drawn("S")).empty());
    ExpectPoint(body.BottomElevationPoint, 0, -1272);

    // A drawing of this pier alone, its values written: each column's own height beside it.
    body.SetLayoutMode(0);
    body.SetDrawElevationTexts(1);
    body.DrawElevation(1.0, 0, "A");
    std::vector<std::string> alone;
    for (const Seen& d : OfKind(Drawn("A"), "dimension")) alone.push_back(d.text);
    EXPECT_EQ(alone, (std::vector<std::string>{"120", "120", "500", "845", "855"}));
}

TEST_F(CircularColumns, TheLayoutSideViewShowsTheWholeShaft) {
    OpenRows("INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 1, 120, 0, 0);");
    PierPlacement p = SquarePier(0, 1000);
    p.DesignCapTopElevation = 20;
    p.GroundElevation = 12;
    p.BelowGroundDepth = 200;
    CCircularColumnBodyDrawer body(1, p);
    ASSERT_EQ(body.ReadData(g_ProjectDatabase, Cap(180, 150)), 1);
    body.SetDrawingStyle(g_DrawingParameters);
    body.SetDrawDimensions(0);
    body.SetSideBasePoint(AcGePoint3d(1000, 2000, 0));
    body.DrawSide(1.0, 0, 0, "SIDE");
    // 800 above the ground less the cap's 150, and 200 below it.
    ExpectPoint(body.BottomSidePoint, 1000, 2000 - 850);
    const std::vector<Seen> drawn = Drawn("SIDE");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].points.size(), 4u);
    ExpectPoint(drawn[0].points[2], 1060, 1150);
}

}  // namespace
