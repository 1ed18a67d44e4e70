// The bodies beside the circular columns: rectangular columns, the pointed, round-ended and
// rectangular solid shafts, the polygonal thin wall and the rib abutment body — what each reads,
// refuses and writes back, what it hands down, and the outlines its views draw.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/bodies/pointed_solid_body.h"
#include "substructure/bodies/polygon_thin_wall_body.h"
#include "substructure/bodies/rect_column_body.h"
#include "substructure/bodies/rect_solid_body.h"
#include "substructure/bodies/rib_abutment_body.h"
#include "substructure/bodies/round_end_solid_body.h"
#include "substructure/member_rows.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// A type-1 cap of width Wc and depth Dc above.
CapInterface Cap1(double width, double depth) {
    // Kind 1 keeps its sizes in slots 1 and 2, while kind 2 below uses slots 3 and 4. A size put
    // in the other kind's slots would not reach the body under test.
    CapInterface cap;
    cap.CapKind = 1;
    cap.CapValues[1] = width;
    cap.CapValues[2] = depth;
    return cap;
}

// A type-2 cap of the shape, B wide and H deep.
CapInterface Cap2(const char* shape, double width = 160, double depth = 120) {
    // CapText carries the shape name that the pointed and round-ended bodies compare with their
    // own, so it must match the body for a read to succeed. The default depth of 120 is what turns
    // a pier height of 1000 into the 880 expected further down.
    CapInterface cap;
    cap.CapKind = 2;
    cap.CapText = shape;
    cap.CapValues[3] = width;
    cap.CapValues[4] = depth;
    return cap;
}

// The cap type's name goes into the placement, while the cap's kind and sizes go separately to
// ReadData. A case must keep the two in step unless it means to be refused.
PierPlacement UnderCap(const char* capType, double gradient, double pierHeight) {
    PierPlacement p = SquarePier(gradient, pierHeight);
    p.BentCapType = capType;
    return p;
}

// Called before the Draw methods are used. Tests that only read data or ask for plan corners do
// without it. Layout mode 0 is the plain view; the thin wall's side view test switches to 1
// afterwards.
template <class Body>
void Prepare(Body& body) {
    body.SetDrawingStyle(g_DrawingParameters);
    body.SetLayoutMode(0);
}

// Dimensions and texts on the same layer are dropped, and the drawing order is kept, so index 0 in
// a result is the first polyline the view drew on that layer.
std::vector<Seen> OnLayer(const std::vector<Seen>& seen, const std::string& layer) {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == layer) out.push_back(s);
    return out;
}

// Reads the value back through a fresh recordset, so it sees what ReadData stored in the table and
// not what the body holds in memory. The row for pier 1 must exist, and the column must be a
// double because dblVal is taken without a conversion.
double StoredNumber(const char* table, const char* column) {
    CDaoRecordset rs(g_ProjectDatabase);
    CString sql;
    sql.Format("SELECT [%s] FROM [%s] WHERE PierAbutmentNum=1", column, table);
    rs.Open(dbOpenDynaset, sql);
    COleVariant v;
    rs.GetFieldValue(0, v);
    return v.dblVal;
}

using ShaftBodies = SubstructureTest;

// Each case reads one body from its own rows under its own cap and expects either exactly one
// message box and a result of 0, or no box and a result of 1. Several rows are wrong in two ways
// on purpose, to fix which check speaks first.
TEST_F(ShaftBodies, EachShaftRefusesWithItsOwnMessages) {
    // capType is the name given to the placement and cap is what ReadData receives. When why is
    // set, message need only begin the text and why may stand anywhere in it; when why is empty,
    // message must be the whole text.
    struct Case {
        const char* what;
        std::string rows;
        const char* capType;
        CapInterface cap;
        std::function<std::unique_ptr<CPierBodyDrawer>(const PierPlacement&)> make;
        const char* message;  // how the one box begins; empty: read
        const char* why = "";  // what it also says
    };
    // Factories let one table hold six body classes, and they put off building the body until the
    // case's rows are open.
    auto rectColumns = [](const PierPlacement& p) { return std::make_unique<CRectColumnBodyDrawer>(1, p); };
    auto pointed = [](const PierPlacement& p) { return std::make_unique<CPointedSolidBodyDrawer>(1, p); };
    auto roundEnd = [](const PierPlacement& p) { return std::make_unique<CRoundEndSolidBodyDrawer>(1, p); };
    auto rectSolid = [](const PierPlacement& p) { return std::make_unique<CRectSolidBodyDrawer>(1, p); };
    auto thinWall = [](const PierPlacement& p) { return std::make_unique<CPolygonThinWallBodyDrawer>(1, p); };
    auto rib = [](const PierPlacement& p) { return std::make_unique<CRibAbutmentBodyDrawer>(1, p); };
    // The rows are positional, so they follow the table's column order: pier, column count, A, B,
    // H, spacing. A change in that order would quietly shift the values.
    const char* rectCol = "INSERT INTO [矩形截面柱式墩身信息表] VALUES ";
    // Positional again: pier, nose length, middle length, width, H, m. The round-ended and
    // rectangular solid rows are the same without the nose.
    const char* pt = "INSERT INTO [尖端形截面实体式墩身信息表] VALUES ";
    const char* re = "INSERT INTO [圆端形截面实体式墩身信息表] VALUES ";
    const char* rs = "INSERT INTO [矩形截面实体式墩身信息表] VALUES ";
    // Pier, rib count n, top length, height, thickness w, spacing, skew Theta and rear slope.
    // Theta stands here as 90 for a right angle, while the drawing tests set Skew to pi/2.
    const char* ribs = "INSERT INTO [肋板式台身信息表] VALUES ";
    // Two const char pointers cannot be added, so each sum starts from this string to become a
    // std::string concatenation.
    const std::string s;
    // The row with nose 0 and slope -1 must report the slope, so that check precedes the sizes.
    // For the rectangular solid, 1000 less a cap depth of 1500 leaves -500; a BelowGroundDepth of
    // 600 would bring the height to 100, which is the advice the message must give. Zero is
    // refused for a column side, but -100 is accepted, and the mirrored drawing below depends on
    // that.
    const Case cases[] = {
        {"rect columns: no row", "", "1类墩帽", Cap1(180, 150), rectColumns, "矩形截面柱式墩身信息表中没有1号墩台的墩台身数据！"},
        {"rect columns: B 0", (s + rectCol + "(1, 2, 120, 0, 0, 500);"), "1类墩帽", Cap1(180, 150),
         rectColumns, "墩柱数据错误！1号墩（", "[矩形截面柱式墩身信息表]的B（横桥向边长）为0，须大于0"},
        {"rect columns: A 0", (s + rectCol + "(1, 2, 0, 100, 0, 500);"), "1类墩帽", Cap1(180, 150),
         rectColumns, "墩柱数据错误！1号墩（", "[矩形截面柱式墩身信息表]的A（顺桥向边长）为0，须大于0"},
        {"rect columns: a negative B passes", (s + rectCol + "(1, 2, 120, -100, 0, 500);"), "1类墩帽",
         Cap1(180, 150), rectColumns, ""},
        {"pointed: under a type-1 cap", (s + pt + "(1, 50, 300, 160, 0, 20);"), "1类墩帽", Cap1(180, 150),
         pointed, "尖端形截面实体式墩身对应帽梁必须为2类帽梁。(1号桥墩)"},
        {"pointed: under a round-ended cap", (s + pt + "(1, 50, 300, 160, 0, 20);"), "2类墩帽",
         Cap2("圆端形帽梁"), pointed, "1号墩台尖端形截面实体式墩身\n所对应2类帽梁帽梁形状为尖端形！"},
        {"pointed: no row", "", "2类墩帽", Cap2("尖端形帽梁"), pointed, "没有1号墩台身数据！"},
        {"pointed: negative slope first", (s + pt + "(1, 0, 300, 160, 0, -1);"), "2类墩帽",
         Cap2("尖端形帽梁"), pointed, "1号墩台身侧坡必须不小于零"},
        {"pointed: a size 0", (s + pt + "(1, 0, 300, 160, 0, 20);"), "2类墩帽", Cap2("尖端形帽梁"), pointed,
         "1号墩台身尺寸参数必须大于零"},
        {"pointed: m 0 passes", (s + pt + "(1, 50, 300, 160, 0, 0);"), "2类墩帽", Cap2("尖端形帽梁"),
         pointed, ""},
        {"round-ended: under a pointed cap", (s + re + "(1, 300, 160, 0, 20);"), "2类墩帽",
         Cap2("尖端形帽梁"), roundEnd, "1号墩台圆端形截面实体式墩身\n所对应2类帽梁帽梁形状为圆端形！"},
        {"round-ended: under a type-3 cap", (s + re + "(1, 300, 160, 0, 20);"), "3类墩帽", CapInterface{},
         roundEnd, "圆端形截面实体式墩身对应帽梁必须为2类帽梁。(1号桥墩)"},
        {"rect solid: no height under the cap", (s + rs + "(1, 300, 160, 0, 20);"), "1类墩帽",
         Cap1(180, 1500), rectSolid, "1号墩台身高度必须大于零，1号墩（",
         "墩台身高为-500cm，须大于0：[地形资料表]在此的地面高程为0.000，其下BelowGroundDepth 0cm处（高程0.000）为墩台身底，"
         "帽梁底高程为-5.000，不能绘图。请核对[地形资料表]在该桩号的地面高程，或将[下构布置信息表]中该墩台的"
         "BelowGroundDepth加大到600（墩台身高100cm）或以上。"},
        {"rect solid: W 0", (s + rs + "(1, 300, 0, 0, 20);"), "1类墩帽", Cap1(180, 150), rectSolid,
         "1号墩台身尺寸参数必须大于零"},
        {"thin wall: no row", "", "1类墩帽", Cap1(180, 150), thinWall, "没有1号墩台身数据！"},
        {"thin wall: an unknown ear-wall type before the table", "", "1类台帽",
         [] {
             // For this cap of kind 4 the text is the ear-wall type. The case has no body row
             // either, so getting the ear-wall message instead of the missing-row one shows that
             // the cap is checked first.
             CapInterface c;
             c.CapKind = 4;
             c.CapText = "无耳墙";
             return c;
         }(),
         thinWall, "耳墙类型错误！"},
        {"rib: no row", "", "1类台帽", Cap1(170, 120), rib, "肋板式台身信息表中没有1号墩台的肋板数据！"},
        {"rib: skew 0", (s + ribs + "(1, 2, 100, 500, 80, 600, 0, 4);"), "1类台帽", Cap1(170, 120), rib,
         "肋板数据错误！", "[肋板式台身信息表]的Theta（肋板斜角）为0，不能为0，不能用于绘图。请修改Theta。"},
        {"rib: no ribs", (s + ribs + "(1, 0, 100, 500, 80, 600, 90, 4);"), "1类台帽", Cap1(170, 120), rib,
         "肋板数据错误！", "[肋板式台身信息表]的n（肋板数）为0，须不小于1，不能用于绘图。请修改n。"},
        {"rib: no thickness", (s + ribs + "(1, 2, 100, 500, 0, 600, 90, 4);"), "1类台帽", Cap1(170, 120), rib,
         "肋板数据错误！", "[肋板式台身信息表]的w（肋板厚）为0，须大于0"},
        {"rib: a rear face with no slope passes", (s + ribs + "(1, 2, 100, 500, 80, 600, 90, 0);"),
         "1类台帽", Cap1(170, 120), rib, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(c.rows);
        // The log gathers boxes across cases. Without clearing it here, the count of one below
        // would include the refusals of earlier cases.
        win::messageBoxLog().clear();
        // Gradient 0 keeps crossfall out of the heights, so a refusal comes from the case's rows
        // or cap alone.
        auto body = c.make(UnderCap(c.capType, 0, 1000));
        const bool refused = *c.message != 0;
        EXPECT_EQ(body->ReadData(g_ProjectDatabase, c.cap), refused ? 0 : 1);
        if (refused) {
            // An ASSERT, because the next line indexes the log. If it fails, it leaves the whole
            // test and the remaining cases do not run.
            ASSERT_EQ(win::messageBoxLog().size(), 1u);
            const std::string& said = win::messageBoxLog()[0].text;
            // A message that names no more than the old one says it whole.
            if (*c.why)
                EXPECT_EQ(said.rfind(c.message, 0), 0u) << said;
            else
                EXPECT_EQ(said, c.message);
            // With an empty why this holds trivially, since find returns 0 for an empty string. It
            // only bites in the cases that name a reason.
            EXPECT_NE(said.find(c.why), std::string::npos) << said;
        } else {
            EXPECT_TRUE(win::messageBoxLog().empty());
        }
    }
}

// ReadData works out the height from the pier height and the cap, then stores it in the body's
// table. The test checks the stored value and the interface handed to the foundation, and sets the
// rib body against them as the one that leaves its table alone.
TEST_F(ShaftBodies, TheHeightUnderTheCapIsWrittenBackToEachBodysOwnColumn) {
    struct Case {
        const char* what;
        std::string row;
        const char* capType;
        CapInterface cap;
        std::function<std::unique_ptr<CPierBodyDrawer>(const PierPlacement&)> make;
        const char* table;
        const char* column;
        double height;
    };
    // Each row starts with H as 1, so finding the expected height proves it was overwritten. The
    // columns lose 2 % of 250, which is 5: 1000 - 5 - 150 = 845. The solid shafts and the thin
    // wall take no crossfall: 1000 - 120 = 880 under the type-2 caps and 1000 - 150 = 850 under
    // the type-1 caps.
    const Case cases[] = {
        // 1000 less the crossfall of 2 % over the first column's 250 from the centre, less 150.
        {"rect columns", "INSERT INTO [矩形截面柱式墩身信息表] VALUES (1, 2, 120, 100, 1, 500);", "1类墩帽",
         Cap1(180, 150), [](const PierPlacement& p) { return std::make_unique<CRectColumnBodyDrawer>(1, p); },
         "矩形截面柱式墩身信息表", "H", 845},
        {"pointed", "INSERT INTO [尖端形截面实体式墩身信息表] VALUES (1, 50, 300, 160, 1, 20);", "2类墩帽",
         Cap2("尖端形帽梁"), [](const PierPlacement& p) { return std::make_unique<CPointedSolidBodyDrawer>(1, p); },
         "尖端形截面实体式墩身信息表", "H", 880},
        {"round-ended", "INSERT INTO [圆端形截面实体式墩身信息表] VALUES (1, 300, 160, 1, 20);", "2类墩帽",
         Cap2("圆端形帽梁"), [](const PierPlacement& p) { return std::make_unique<CRoundEndSolidBodyDrawer>(1, p); },
         "圆端形截面实体式墩身信息表", "H", 880},
        {"rect solid", "INSERT INTO [矩形截面实体式墩身信息表] VALUES (1, 300, 160, 1, 20);", "1类墩帽",
         Cap1(180, 150), [](const PierPlacement& p) { return std::make_unique<CRectSolidBodyDrawer>(1, p); },
         "矩形截面实体式墩身信息表", "H", 850},
        {"thin wall", "INSERT INTO [多边形截面薄壁墩身信息表] VALUES (1, 600, 50, 100, 100, 50, 50, 200, 0, 1, 0);",
         "1类墩帽", Cap1(180, 150),
         [](const PierPlacement& p) { return std::make_unique<CPolygonThinWallBodyDrawer>(1, p); },
         "多边形截面薄壁墩身信息表", "H", 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(c.row);
        auto body = c.make(UnderCap(c.capType, 2, 1000));
        ASSERT_EQ(body->ReadData(g_ProjectDatabase, c.cap), 1);
        EXPECT_NEAR(StoredNumber(c.table, c.column), c.height, 1e-9);
        EXPECT_TRUE(MessageBoxes().empty());
        // The height travels down with the rest of the body's values.
        BodyInterface down;
        // Starts at 0 so that reading 1 afterwards shows the call filled it in.
        int pier = 0;
        body->GetLowerInterface(&down, &pier);
        EXPECT_EQ(pier, 1);
        bool found = false;
        // The whole array is searched, so the test pins down that the height is passed on but not
        // in which slot.
        for (double v : down.BodyValues) found = found || std::fabs(v - c.height) < 1e-9;
        EXPECT_TRUE(found);
    }
    // The rib body takes its height from its table and writes nothing.
    OpenRows("INSERT INTO [肋板式台身信息表] VALUES (1, 2, 100, 500, 80, 600, 90, 4);");
    // Taken after the rows are inserted, otherwise the fixture's own insert would count as a write
    // by the body.
    const dao::ChangeStamp before = g_ProjectDatabase->changeStamp();
    CRibAbutmentBodyDrawer rib(1, UnderCap("1类台帽", 2, 1000));
    ASSERT_EQ(rib.ReadData(g_ProjectDatabase, Cap1(170, 120)), 1);
    EXPECT_FALSE(g_ProjectDatabase->writtenSince(before));
    // 500 is the table's value. A height derived from the cap would have been 1000 - 120 = 880.
    EXPECT_EQ(rib.Height, 500);
}

// B enters the drawing with its sign, both across the axis and in the drawn length. With B = 100
// the first line stands at x = 50 and the column ends at y = -530; with B = -100 they are -50 and
// +530, so the column runs upwards.
TEST_F(ShaftBodies, ANegativeColumnSideDrawsTheColumnsMirrored) {
    struct Case {
        double B;
    } cases[] = {{100}, {-100}};
    std::vector<std::vector<Seen>> elevations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.B);
        CRectColumnBodyDrawer body(1, SquarePier(0, 1000));
        Prepare(body);
        body.ColumnCount = 1;
        body.SideAlongBridge = 120;
        body.SideAlongCap = c.B;
        // The real height has no part in the drawn length here: 5.3 times 100 gives 530, not 850.
        body.Height = 850;
        body.SetDrawDimensions(0);
        body.DrawElevation(1.0, 0, c.B > 0 ? "POS" : "NEG");
        elevations.push_back(OnLayer(Drawn(c.B > 0 ? "POS" : "NEG"), "桥梁"));
        // The drawn column always ends 5.3 widths under the base point.
        ExpectPoint(body.BottomElevationPoint, 0, -5.3 * c.B);
    }
    // The mirrored column must have as many pieces as the plain one, and the comparison of the
    // first pieces means little unless the two lists match.
    ASSERT_EQ(elevations[0].size(), elevations[1].size());
    // The top piece's first line stands on the other side of the axis.
    EXPECT_NEAR(elevations[0][0].points[0].x, 50, 1e-9);
    EXPECT_NEAR(elevations[1][0].points[0].x, -50, 1e-9);
}

// Three columns at 400 stand at -400, 0 and 400, so the last one's near face is at 400 - 50 = 350.
// That is where the first plan dimension must start.
TEST_F(ShaftBodies, RectangularColumnsAreDimensionedOnTheLastColumnAndHangToTheLeftInTheSideView) {
    CRectColumnBodyDrawer body(1, SquarePier(0, 1000));
    body.Placement.BodyOffsetY = 30;
    Prepare(body);
    body.ColumnCount = 3;
    body.SideAlongBridge = 200;  // longer than the cap is wide: the ends show
    body.SideAlongCap = 100;
    body.Spacing = 400;
    body.Height = 850;
    body.CapWidth = 180;
    body.DrawPlan(1.0, 0, "PLAN");
    const std::vector<Seen> dims = OfKind(Drawn("PLAN"), "dimension");
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_NEAR(dims[0].points[0].x, 400 - 50, 1e-9);
    EXPECT_EQ(dims[0].text, "100");
    EXPECT_EQ(dims[1].text, "200");
    // Per column: two visible ends beyond the cap, two hidden sides under it.
    EXPECT_EQ(OnLayer(Drawn("PLAN"), "桥梁").size(), 6u);
    EXPECT_EQ(OnLayer(Drawn("PLAN"), "虚线").size(), 6u);
    body.DrawSide(1.0, 0, 0, "SIDE");
    // A BodyOffsetY of 30 moves the column to x = -30 in this view, the opposite sign to the thin
    // wall's side view below. The drawn length goes by the side along the bridge: 5.3 times 200 is
    // 1060.
    ExpectPoint(body.BottomSidePoint, -30, -5.3 * 200);
    // The width measured at half the real height, whatever the drawn length.
    const std::vector<Seen> side = OfKind(Drawn("SIDE"), "dimension");
    ASSERT_EQ(side.size(), 1u);
    // Half of the height of 850 is 425. Half of the drawn 1060 would be 530, so the dimension
    // follows the real height.
    EXPECT_NEAR(side[0].points[0].y, -425, 1e-9);
}

// The ends of a battered shaft move out by H/m, which has no value at m = 0. These views must
// therefore treat m = 0 as upright faces and not divide by it.
TEST_F(ShaftBodies, SolidShaftsWithoutBatterHaveUprightFaces) {
    // m = 0: the plan is the dashed top outline alone and the side view a rectangle.
    CPointedSolidBodyDrawer pointed(1, UnderCap("2类墩帽", 0, 1000));
    Prepare(pointed);
    pointed.NoseLength = 50;
    pointed.MiddleLength = 300;
    pointed.Width = 160;
    pointed.Height = 880;
    // The two elevations set how far the side view reaches: (20 - 12) m is 800 cm, less the cap
    // depth of 120 leaves 680. The bottom corners are checked at -680 although Height is 880.
    pointed.Placement.DesignCapTopElevation = 20;
    pointed.Placement.GroundElevation = 12;
    pointed.CapDepth = 120;
    pointed.DrawPlan(1.0, 0, "PLAN");
    ASSERT_EQ(Drawn("PLAN").size(), 1u);
    EXPECT_EQ(Drawn("PLAN")[0].layer, "虚线");
    // Six corners: two nose tips and the four ends of the straight sides.
    EXPECT_EQ(Drawn("PLAN")[0].points.size(), 6u);
    pointed.DrawSide(1.0, 0, 0, "SIDE");
    const std::vector<Seen> side = Drawn("SIDE");
    ASSERT_EQ(side.size(), 2u);  // the outline and the nose's ridge
    ExpectPoint(side[0].points[2], -80, -680);
    ExpectPoint(side[0].points[3], 80, -680);
    for (const Seen& s : side)
        for (const AcGePoint3d& p : s.points) EXPECT_TRUE(std::isfinite(p.x));

    // With a batter the bottom outline and the arrises show solid.
    pointed.Slope = 20;
    pointed.DrawPlan(1.0, 0, "BATTERED");
    // One bottom outline plus an arris from each of the six corners. The top outline stays on the
    // dashed layer and is not counted.
    EXPECT_EQ(OnLayer(Drawn("BATTERED"), "桥梁").size(), 1u + 6u);

    // The rectangular solid shaft: the general elevation is always 7·s·W tall and without batter
    // both pieces are rectangles.
    CRectSolidBodyDrawer rect(1, SquarePier(0, 1000));
    Prepare(rect);
    rect.Length = 300;
    rect.Width = 100;
    rect.Height = 2000;
    // The second scale shows that the drawn height scales too: 7 times 100 is 700 at scale 1 and
    // 350 at 0.5, with the height of 2000 playing no part.
    for (double s : {1.0, 0.5}) {
        SCOPED_TRACE(s);
        const std::string group = s == 1 ? "V1" : "V05";
        rect.DrawElevation(s, 0, group.c_str());
        ExpectPoint(rect.BottomElevationPoint, 0, -7 * s * 100);
        const std::vector<Seen> pieces = OnLayer(Drawn(group.c_str()), "桥梁");
        ASSERT_GE(pieces.size(), 2u);
        // Half of the length of 300 is 150. The upper piece has it on the right and the lower
        // piece on the left, which can only agree if the faces do not spread.
        EXPECT_NEAR(pieces[0].points[0].x, s * 150, 1e-9);
        EXPECT_NEAR(pieces[1].points[1].x, -s * 150, 1e-9);
    }
    rect.DrawPlan(1.0, 0, "RPLAN");
    ASSERT_EQ(Drawn("RPLAN").size(), 1u);
    EXPECT_EQ(Drawn("RPLAN")[0].layer, "虚线");
}

TEST_F(ShaftBodies, TheRoundEndedElevationStandsOnItsLeftCorner) {
    // L 300, B 160 (Lt 460), H 880, m 20, g 2 %: the foot is H under the left top corner, so at the
    // axis the shaft measures H + Lt·g/200; the ends batter by H/m.
    CRoundEndSolidBodyDrawer body(1, UnderCap("2类墩帽", 2, 1000));
    Prepare(body);
    body.MiddleLength = 300;
    body.Width = 160;
    body.Height = 880;
    body.Slope = 20;
    // The top level at the axis is 20 and mark numbering starts at 1. This view writes a single
    // elevation mark, so the first and last mark indexes stay equal.
    body.SetTopElevation(20, 1);
    body.DrawElevation(1.0, 0, "V");
    const std::vector<Seen> outline = OnLayer(Drawn("V"), "桥梁");
    ASSERT_EQ(outline.size(), 1u);
    const std::vector<AcGePoint3d>& p = outline[0].points;
    ASSERT_EQ(p.size(), 4u);
    // The corners run from top right to top left, then bottom left and bottom right. Half of 460
    // is 230, 2 % of that is 4.6, and the batter adds 880 / 20 = 44 at each foot. Both feet lie at
    // -884.6, so the right edge is longer than the left.
    ExpectPoint(p[0], 230, 4.6);
    ExpectPoint(p[1], -230, -4.6);
    ExpectPoint(p[2], -230 - 44, -4.6 - 880);
    ExpectPoint(p[3], 230 + 44, -4.6 - 880);
    EXPECT_NEAR(0 - p[3].y, 880 + 460 * 2 / 200.0, 1e-9);
    ExpectPoint(body.BottomElevationPoint, 0, -884.6);
    EXPECT_EQ(Texts(Drawn("V")), std::vector<std::string>{"20.000"});
    EXPECT_EQ(body.LastMarkIndex, body.FirstMarkIndex);
}

// K is the step's length and J its height, and each can cancel the other. A J of 0 clears K, yet
// when K reaches the section length K stays at 500 and only J is cleared, even for J = -20.
// Reordering the checks in ReadData could turn that 500 into 0.
TEST_F(ShaftBodies, TheThinWallsStepIsSetInItsOrder) {
    struct Case {
        const char* what;
        double K, J;
        double keptK, keptJ;
    };
    // The section is 100 + 50 + 200 + 50 + 100 = 500 long.
    const Case cases[] = {
        {"a step", 120, 30, 120, 30},
        {"no height: no step", 120, 0, 0, 0},
        {"no length: no height", 0, 30, 0, 0},
        {"a negative length", -10, 30, 0, 0},
        {"longer than the section: cut, no height", 600, 30, 500, 0},
        {"as long as the section", 500, -20, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // K and J are the ninth and last values of the row, with H between them. The other sizes
        // stay fixed so that the section length is 500 in each case.
        OpenRows("INSERT INTO [多边形截面薄壁墩身信息表] VALUES (1, 600, 50, 100, 100, 50, 50, 200, " +
                 std::to_string(c.K) + ", 850, " + std::to_string(c.J) + ");");
        CPolygonThinWallBodyDrawer body(1, SquarePier(0, 1000));
        ASSERT_EQ(body.ReadData(g_ProjectDatabase, Cap1(180, 150)), 1);
        EXPECT_EQ(body.K, c.keptK);
        EXPECT_EQ(body.J, c.keptJ);
    }
}

// E1 and T1 are left unset, so the test relies on a new body starting them at zero. A missing
// block must fold its corners together and keep the point count, because callers address corners
// by index.
TEST_F(ShaftBodies, AThinWallEndWithoutBlockIsTheNarrowMiddle) {
    CPolygonThinWallBodyDrawer body(1, SquarePier(0, 1000));
    body.L = 600;
    body.t = 50;
    body.E2 = 100;
    body.T2 = 50;
    body.M = 200;
    const auto V = body.PlanCorners(AcGePoint3d(0, 0, 0));
    // E1 = T1 = 0: V1, V2 and V3 coincide, and the first end is L - 2t long.
    ExpectPoint(V[0], 250, 175);
    ExpectPoint(V[1], 250, 175);
    ExpectPoint(V[2], 250, 175);
    ExpectPoint(V[3], -250, 175);
    // The second end has its block: full length.
    ExpectPoint(V[8], -300, -175);
    ExpectPoint(V[9], 300, -175);
}

TEST_F(ShaftBodies, TheThinWallsSideViewHangsTheFoundationToTheRight) {
    PierPlacement p = SquarePier(2, 1000);
    p.BodyOffsetY = 30;
    p.CapCentreDistance = 100;
    CPolygonThinWallBodyDrawer body(1, p);
    Prepare(body);
    // The fields are set directly, so the tidying of K and J done by ReadData does not run. The
    // values must already fit: K = 100 is well inside a section of 100 + 300 + 100 = 500.
    body.L = 600;
    body.E1 = body.E2 = 100;
    body.M = 300;
    body.K = 100;
    body.J = 20;
    body.Height = 850;
    body.DrawSide(1.0, 0, 0, "SIDE");
    // Without layout mode neither the 2 % gradient nor the step of 20 moves the foundation point:
    // it lies the full 850 down.
    ExpectPoint(body.BottomSidePoint, 30, -850);
    // In the layout form the bottom drops by the crossfall over the cap's centre distance.
    body.SetLayoutMode(1);
    body.DrawSide(1.0, 0, 0, "LSIDE");
    // 2 % of the centre distance of 100 is 2, and times 100 that is the 200 of extra drop. The
    // distance thus counts in metres while the drawing is in centimetres.
    ExpectPoint(body.BottomSidePoint, 30, -850 - 200);
}

// Neighbouring ribs 600 cm apart differ by 2 % of 600, 12 cm or 0.12 m, which gives 19.88, 20 and
// 20.12. The common foot is taken from the centre: 20 - 5 = 15. The outer ribs therefore come out
// 488 and 512 long.
TEST_F(ShaftBodies, RibTopsFollowTheCrossfallAndTheirFeetShareOneLevel) {
    struct Case {
        int n;
        std::vector<double> tops;
    } cases[] = {{1, {20.0}}, {3, {19.88, 20.0, 20.12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        CRibAbutmentBodyDrawer body(1, SquarePier(2, 1000));
        Prepare(body);
        body.RibCount = c.n;
        body.TopLength = 100;
        body.Height = 500;
        body.Thickness = 80;
        body.Spacing = 600;
        // A right angle in radians, so the ribs stand square and their spacing needs no skew
        // correction.
        body.Skew = 1.5707963267948966;
        body.Slope = 4;
        body.SetTopElevation(20, 3);
        // Called after SetTopElevation and before the control elevations, mark index and bottom
        // elevation are read, since those results depend on the top level and the sizes set above.
        body.ComputeLowerInterface();
        ASSERT_EQ(body.GetControlElevations().size(), c.tops.size());
        for (size_t i = 0; i < c.tops.size(); ++i) EXPECT_NEAR(body.GetControlElevations()[i], c.tops[i], 1e-12);
        // Numbering starts at 3 and each rib takes one mark, so three ribs end at 5 and a single
        // rib ends at 3.
        EXPECT_EQ(body.LastMarkIndex, 3 + c.n - 1);
        EXPECT_NEAR(body.BottomElevation, 15, 1e-12);
        const std::string group = "V" + std::to_string(c.n);
        body.DrawElevation(1.0, 0, group.c_str());
        const std::vector<Seen> ribs = OnLayer(Drawn(group.c_str()), "桥梁");
        ASSERT_EQ(ribs.size(), static_cast<size_t>(c.n));
        for (const Seen& r : ribs) EXPECT_NEAR(r.points[1].y, ribs[0].points[1].y, 1e-9);
        int spacing = 0;
        // Adds 1 for each dimension that reads 600. There is one gap fewer than there are ribs, so
        // a single rib must show none.
        for (const Seen& d : OfKind(Drawn(group.c_str()), "dimension")) spacing += d.text == "600";
        EXPECT_EQ(spacing, c.n - 1);
    }
}

// Abutment 0 is seen as drawn and any other number is flipped about the axis. Number 5 stands for
// the rest here, and abutment 1 is checked the same way at the end.
TEST_F(ShaftBodies, EveryAbutmentButTheStartSeesItsRibsMirrored) {
    std::vector<std::vector<AcGePoint3d>> sides;
    for (int pier : {0, 5}) {
        SCOPED_TRACE(pier);
        PierPlacement p = SquarePier(0, 1000);
        // The number is set in the placement as well as in the constructor, so the two cannot
        // disagree about which abutment this is.
        p.PierNumber = pier;
        CRibAbutmentBodyDrawer body(pier, p);
        Prepare(body);
        body.RibCount = 2;
        body.TopLength = 100;
        body.Height = 500;
        body.Thickness = 80;
        body.Spacing = 600;
        body.Skew = 1.5707963267948966;
        body.Slope = 4;
        const std::string group = "S" + std::to_string(pier);
        body.DrawSide(1.0, 0, 0, group.c_str());
        sides.push_back(Drawn(group.c_str()).at(0).points);
    }
    ASSERT_EQ(sides[0].size(), 4u);
    // Half the top length is 50, and a rear slope of 4 over a height of 500 adds 500 / 4 = 125, so
    // the rear foot is at 175.
    ExpectPoint(sides[0][2], 50 + 125, -500);
    for (int i = 0; i < 4; ++i) ExpectPoint(sides[1][i], -sides[0][i].x, sides[0][i].y);

    // A rear face without slope stands upright: every point finite.
    CRibAbutmentBodyDrawer upright(1, SquarePier(2, 1000));
    Prepare(upright);
    upright.RibCount = 2;
    upright.TopLength = 100;
    upright.Height = 500;
    upright.Thickness = 80;
    upright.Spacing = 600;
    upright.Skew = 1.5707963267948966;
    upright.DrawPlan(1.0, 0, "PLAN");
    upright.DrawSide(1.0, 0, 0, "USIDE");
    for (const char* g : {"PLAN", "USIDE"})
        for (const Seen& s : Drawn(g))
            for (const AcGePoint3d& q : s.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << g;
    // Only half the top length remains, 50 with no batter added, and its sign is turned by the
    // mirroring.
    ExpectPoint(Drawn("USIDE")[0].points[2], -50, -500);  // abutment 1 is seen mirrored
    EXPECT_TRUE(std::isfinite(upright.BottomPlanPoint.x));
}

}  // namespace
