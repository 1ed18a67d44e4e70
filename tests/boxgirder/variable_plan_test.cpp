// The variable-depth plan: straight along +x from the origin, skew ends, dimensioned. The frame (base
// point, group, layer, section types, outline and its dimensions, the support lines by kind and
// Position), the three section types' entities and points, and what the plan refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "project/drawing_parameters.h"
#include "tests/boxgirder/plan_fixture.h"

namespace {

constexpr double kTol = 1e-6;

// A 30 m simply supported single box of one cell (the sample of the plan tests).
BoxPlanView SingleCell() { return SingleCellPlan(3000); }

// The plan as a continuous span's at the position, with the same members at both ends.
BoxPlanView AsContinuous(BoxPlanView v, const char* position) {
    v.Continuous = true;
    BoxGirderSpanData& g = v.Girder;
    g.Position = position;
    g.DiaphragmPlyL = g.DiaphragmPlyR = g.DiaphragmWidth;
    g.WebChangeSect1 = g.WebChangeSect2 = g.WebChangeSect;
    g.CavityTopWidth1 = g.CavityTopWidth2 = g.CavityTopWidth;
    g.CavityBotWidth1 = g.CavityBotWidth2 = g.CavityBotWidth;
    return v;
}

BoxPlanView MultiCell(int n) { return MultiCellPlan(SingleCell(), n); }

// Boxes under a deck of 1450.
BoxPlanView MultiBox(int n) { return MultiBoxPlan(SingleCell(), n, 1450); }

class VariablePlans : public PlanTest {
protected:
    void Draw(BoxPlanView& v, AcGePoint3d base = AcGePoint3d()) {
        v.Parameters = g_DrawingParameters;
        DrawVariableBoxPlan(v, kGroup, base);
    }
};

TEST_F(VariablePlans, SingleCellSimplySupportedInventoryAndPoints) {
    BoxPlanView v = SingleCell();
    v.PlanBasePoint = AcGePoint3d(7, 7, 0);
    SetCurrentLayer("0");
    Draw(v, AcGePoint3d(500, 200, 0));
    EXPECT_EQ(v.PlanBasePoint, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(CurrentLayer(), "0");
    // Outline and five dimensions, axis, bearing line and dimension at each end, the web face, the
    // haunch and four joins below, the same hidden above, three hidden lines along the girder.
    EXPECT_EQ(Inventory(), "Bhhvvv" "d" "drdr" "bb" "bbbb" "xx" "xxxx" "xxx");
    const std::vector<PlanEntity> all = Entities();
    const PlanEntity& outline = all[0];
    ASSERT_EQ(outline.points.size(), 4u);
    EXPECT_NEAR_POINT(outline.points[0], 0, -300, kTol);
    EXPECT_NEAR_POINT(outline.points[1], 0, 600, kTol);
    EXPECT_NEAR_POINT(outline.points[2], 3000, 600, kTol);
    EXPECT_NEAR_POINT(outline.points[3], 3000, -300, kTol);
    EXPECT_DOUBLE_EQ(outline.width, kOutlineWidth);
    // The dimension lines: 2H below the bottom edge, 3H above the deck edge, 3H and H left.
    EXPECT_NEAR(all[1].points[2].y, -300 - 2 * kH, kTol);
    EXPECT_NEAR(all[2].points[2].y, 600 + 3 * kH, kTol);
    EXPECT_NEAR(all[3].points[2].x, -3 * kH, kTol);
    EXPECT_NEAR(all[4].points[2].x, -kH, kTol);
    EXPECT_NEAR(all[5].points[2].x, -kH, kTol);
    // The axis 20 beyond both ends; the bearing lines 20 beyond the outline.
    EXPECT_NEAR_POINT(all[6].points[0], -20, 0, kTol);
    EXPECT_NEAR_POINT(all[6].points[1], 3020, 0, kTol);
    EXPECT_NEAR_POINT(all[7].points[0], 50, -320, kTol);
    EXPECT_NEAR_POINT(all[7].points[1], 50, 620, kTol);
    EXPECT_DOUBLE_EQ(all[7].width, kPlineWidth);
    EXPECT_NEAR_POINT(all[8].points[1], 50, 600, kTol);  // from the left top corner 50 along
    EXPECT_NEAR(all[8].oblique, -90 * 0.017453292519944444, 1e-12);
    EXPECT_NEAR_POINT(all[9].points[0], 2950, -320, kTol);
    EXPECT_NEAR_POINT(all[10].points[1], 2950, 600, kTol);
    // The web face below: diaphragm faces at 150 and 2850, support face 230, mid-span face 255.
    const double web[6][2] = {{150, 0}, {150, -230}, {450, -255}, {2550, -255}, {2850, -230}, {2850, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR_POINT(all[11].points[i], web[i][0], web[i][1], kTol);
    // The bottom haunch: cut at 190 where the thickening is at 233.333, then 30 inside.
    const double haunch[6][2] = {{190, 0},         {190, -203.333333333}, {450, -225},
                                 {2550, -225},     {2810, -203.333333333}, {2810, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR_POINT(all[12].points[i], haunch[i][0], haunch[i][1], 1e-6);
    // Above: the top haunch cut at 210, where the mirrored thickening is at 235, then 60 inside.
    const std::vector<PlanEntity> hidden = OfCode(all, 'x');
    EXPECT_NEAR_POINT(hidden[1].points[1], 210, 175, 1e-6);
    EXPECT_NEAR_POINT(hidden[1].points[2], 450, 195, 1e-6);
    EXPECT_DOUBLE_EQ(hidden[0].width, kThinWidth) << "hidden: no wider than a thin line";
    // The lines along the whole girder: bottom slab edge, cantilever break, web root.
    EXPECT_NEAR_POINT(hidden[6].points[0], 0, 300, kTol);
    EXPECT_NEAR_POINT(hidden[7].points[1], 3000, 350, kTol);
    EXPECT_NEAR_POINT(hidden[8].points[0], 0, 300, kTol);
}

// The outline edges and the support lines of the single-box types by kind and Position: a girder
// end of the bridge has its end line, a bearing line and a bearing dimension; an end over a pier
// neither, its support line on the end line.
TEST_F(VariablePlans, SingleBoxEndsFollowPosition) {
    struct Case {
        const char* type;
        const char* position;  // null: simply supported
        const char* frame;     // outline .. support lines
    };
    const Case cases[] = {
        {"单箱单室", nullptr, "Bhhvvv" "d" "drdr"},
        {"单箱单室", "左边跨", "bbbhhvvv" "d" "drd"},
        {"单箱单室", "中跨", "bbhhvvv" "d" "dd"},
        {"单箱单室", "右边跨", "bbbhhvvv" "d" "ddr"},
        {"单箱单室", "边跨", "hhvvv" "d" "ddr"},  // no edge at all, supports as the right side span's
        {"单箱多室", nullptr, "Bhhvvv" "d" "rddr"},  // the dimension before its line
        {"单箱多室", "边跨", "bbbhhvvv" "d" "ddr"},  // the right side span's edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.position ? c.position : "simply supported"));
        const BoxPlanView simple = std::string(c.type) == "单箱单室" ? SingleCell() : MultiCell(2);
        BoxPlanView v = c.position ? AsContinuous(simple, c.position) : simple;
        Draw(v);
        EXPECT_EQ(Inventory().substr(0, std::string(c.frame).size()), c.frame);
    }
}

TEST_F(VariablePlans, ContinuousEndsAreDrawnOnTheirOwnMembers) {
    BoxPlanView v = AsContinuous(SingleCell(), "中跨");
    v.Girder.DiaphragmPlyL = 100;
    v.Girder.DiaphragmPlyR = 200;
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    // The two pier lines lie on the end lines; the web face turns to the axis on both diaphragms.
    EXPECT_NEAR(all[8].points[0].x, 0, kTol);
    EXPECT_NEAR(all[9].points[0].x, 3000, kTol);
    const PlanEntity& web = all[10];
    EXPECT_NEAR_POINT(web.points[0], 100, 0, kTol);
    EXPECT_NEAR_POINT(web.points[5], 2800, 0, kTol);
}

TEST_F(VariablePlans, SkewEndsKeepEveryCrossLineParallelToItsEnd) {
    BoxPlanView v = SingleCell();
    v.Girder.StartPitch = 60;
    v.Girder.EndPitch = 120;
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    const double t60 = std::tan(60 * 0.017453292519944444), t120 = std::tan(120 * 0.017453292519944444);
    const PlanEntity& outline = all[0];
    EXPECT_NEAR_POINT(outline.points[0], 300 / t60, -300, kTol);  // P1 = xL(0, -300)
    EXPECT_NEAR_POINT(outline.points[1], -600 / t60, 600, kTol);  // P2 left of P1
    EXPECT_NEAR_POINT(outline.points[2], 3000 - 600 / t120, 600, kTol);
    // The vertical dimensions stand left of P2.
    EXPECT_NEAR(all[3].points[2].x, -600 / t60 - 3 * kH, kTol);
    EXPECT_NEAR(all[4].points[2].x, -600 / t60 - kH, kTol);
    // The bearing lines lie on their stations, the dimensions' extension lines along the ends.
    EXPECT_NEAR_POINT(all[7].points[0], 50 + 320 / t60, -320, kTol);
    EXPECT_NEAR(all[8].oblique, -60 * 0.017453292519944444, 1e-12);
    EXPECT_NEAR(all[10].oblique, -120 * 0.017453292519944444, 1e-12);
    // Web face: the support point on the left diaphragm's station line.
    EXPECT_NEAR_POINT(all[11].points[1], 150 + 230 / t60, -230, kTol);
    EXPECT_NEAR_POINT(all[11].points[4], 3000 - 150 + 230 / t120, -230, kTol);
}

TEST_F(VariablePlans, DegenerateSectionsAndHaunches) {
    // No bottom width: P1 on the axis, so the lower half-width dimension is not made.
    BoxPlanView flat = SingleCell();
    flat.MidSpanSection.BottomWidth = 0;
    Draw(flat);
    EXPECT_EQ(Inventory().substr(0, 6), "Bhhvvd");
    EXPECT_NEAR(Entities()[1].points[0].y, 0, kTol);

    // Equal webs: the thickening is straight; no bottom haunch length: the chamfer starts on the
    // diaphragm face, cb inside the web face.
    BoxPlanView straight = SingleCell();
    straight.SupportSection.WebPly = 45;
    straight.Girder.CavityBotWidth = 0;
    Draw(straight);
    const std::vector<PlanEntity> all = Entities();
    EXPECT_NEAR(all[11].points[1].y, all[11].points[2].y, kTol);
    EXPECT_NEAR_POINT(all[12].points[0], 150, 0, kTol);
    EXPECT_NEAR_POINT(all[12].points[1], 150, -225, kTol);
}

// Without a web change the thickening lies on the diaphragm face and never meets the chamfer's
// station line: the chamfer shrinks to the thickening's end on the diaphragm face.
TEST_F(VariablePlans, NoWebChangeGivesTheDiaphragmCorner) {
    for (const char* type : {"单箱单室", "单箱多室", "多箱单室"}) {
        SCOPED_TRACE(type);
        BoxPlanView v = std::string(type) == "单箱单室" ? SingleCell() : std::string(type) == "单箱多室" ? MultiCell(2)
                                                                                                   : MultiBox(2);
        v.Girder.WebChangeSect = 0;
        Draw(v);
        for (const PlanEntity& e : Entities())
            for (const AcGePoint3d& p : e.points) {
                EXPECT_FALSE(p.x == 0 && p.y == 0 && p.z == -1) << "a corner of parallel lines";
                EXPECT_LT(std::abs(p.x), 4000);
            }
    }
    BoxPlanView v = SingleCell();
    v.Girder.WebChangeSect = 0;
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    // The haunch's second point: the web face's support corner (150, -230) moved 30 towards the axis.
    EXPECT_NEAR_POINT(all[12].points[1], 150, -200, kTol);
}

TEST_F(VariablePlans, DrawnTwiceLeavesOnePlanAndUnknownTypesDrawNothing) {
    BoxPlanView v = SingleCell();
    Draw(v);
    const std::size_t once = Entities().size();
    Draw(v);
    EXPECT_EQ(Entities().size(), once);
    v.TransectType = "双箱双室";
    SetCurrentLayer("0");
    Draw(v);
    EXPECT_TRUE(Entities().empty());
    EXPECT_EQ(CurrentLayer(), "0");
}

TEST_F(VariablePlans, DimensionLinesAreSpacedByTheNotesHeight) {
    // A notes style of height 0 puts every dimension line through its points.
    CreateTrueTypeTextStyle("零高文字", "宋体", 0, 0.8, 0.0);
    g_DrawingParameters.NoteTextStyle = "零高文字";
    BoxPlanView v = SingleCell();
    Draw(v);
    EXPECT_NEAR(Entities()[1].points[2].y, -300, kTol);
    // A drawing without the style spaces them by the height a text would get.
    g_DrawingParameters.NoteTextStyle = "没有的文字";
    Draw(v);
    EXPECT_GT(-300 - Entities()[1].points[2].y, 0);
}

TEST_F(VariablePlans, PitchesOutsideTheHalfTurnKeepTheOldPlan) {
    BoxPlanView good = SingleCell();
    Draw(good);
    const std::string before = Inventory();
    for (double pitch : {0.0, 180.0, -30.0, 200.0}) {
        SCOPED_TRACE(pitch);
        BoxPlanView v = SingleCell();
        v.Girder.EndPitch = pitch;
        SetCurrentLayer("0");
        Draw(v);
        EXPECT_EQ(Inventory(), before);
        EXPECT_EQ(CurrentLayer(), "0");
    }
    EXPECT_TRUE(Printed("第3跨箱梁的斜交角0度不在0到180度之间,平面图未绘制。"));
}

TEST_F(VariablePlans, MultiCellPassesByCount) {
    struct Case {
        int n;
        std::string cells;
    };
    const std::string whole = "BB" + std::string(8, 'b'), wholeHidden = "XX" + std::string(8, 'x');
    const std::string centre(14, 'b'), centreHidden(14, 'x');
    const Case cases[] = {
        {2, whole + wholeHidden},
        {3, centre + whole + centreHidden + wholeHidden},
        {1, centre + centreHidden},
        {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BoxPlanView v = MultiCell(c.n);
        Draw(v);
        EXPECT_EQ(Inventory(), "Bhhvvv" "d" "rddr" + c.cells + "xxx");
    }
}

TEST_F(VariablePlans, MultiCellFaces) {
    // Two cells: pitch (1000 - 100 - 40) / 2 + 40 = 470; the near face 20 from the axis, the far one
    // 450; at the support (webs 70 and 60) 30 and 430.
    BoxPlanView v = MultiCell(2);
    v.SupportSection.WebPly = 70;
    v.SupportSection.CenterWebPly = 60;
    Draw(v);
    const std::vector<PlanEntity> cells = OfCode(Entities(), 'B');
    ASSERT_EQ(cells.size(), 3u);  // the outline, the cell and its haunch
    const PlanEntity& cell = cells[1];
    EXPECT_NEAR_POINT(cell.points[0], 150, -30, kTol);   // NLS
    EXPECT_NEAR_POINT(cell.points[1], 450, -20, kTol);   // NLM
    EXPECT_NEAR_POINT(cell.points[5], 2850, -430, kTol); // FRS
    EXPECT_NEAR_POINT(cell.points[6], 2550, -450, kTol); // FRM
    EXPECT_NEAR_POINT(cell.points[4], 2850, -230, kTol); // MR
    // Three cells: pitch 313.333; the centre cell's far face at 136.667 (chain MR -> FRS -> FRM ...),
    // the outer cell between 176.667 and 450.
    BoxPlanView three = MultiCell(3);
    Draw(three);
    const std::vector<PlanEntity> all = Entities();
    EXPECT_NEAR_POINT(all[12].points[1], 2550, -136.666666667, 1e-6);
    const PlanEntity outer = OfCode(all, 'B')[1];
    EXPECT_NEAR_POINT(outer.points[1], 450, -176.666666667, 1e-6);
    EXPECT_NEAR_POINT(outer.points[6], 2550, -450, 1e-6);
}

TEST_F(VariablePlans, MultiCellSupportWithoutCellsDrawsNoCells) {
    BoxPlanView v = MultiCell(2);
    v.SupportSection.BoxNumber = 0;
    Draw(v);
    EXPECT_EQ(Inventory(), "Bhhvvv" "d" "rddr" "xxx");
    EXPECT_TRUE(Printed("第3跨箱梁平面图: 支点断面的箱室数不大于0,箱室未绘制。"));
}

TEST_F(VariablePlans, MultiBoxByCount) {
    struct Case {
        int n;
        std::string inventory;
    };
    const std::string cell = "BB" + std::string(8, 'b'), hidden = "XX" + std::string(8, 'x');
    const std::string centre(14, 'b'), centreHidden(14, 'x');
    const Case cases[] = {
        {2, "bhhv" "Bhhv" "d" "rddr" + cell + hidden + "xxxx" "xx"},
        {4, "bhhv" "BhhvBhhv" "d" "rddr" + cell + cell + hidden + "xxxx" + hidden + "xxxx" "xx"},
        {3, "BB" "d" "dd" + centre + cell + centreHidden + "xxxxx" + hidden + "xxxxx" "xx"},
        {1, "B" "d" "dd" + centre + centreHidden + "xxxxx" "xx"},
        {0, "bhhv" "d" "rddr" "xx"},
        {-2, "bhhv" "d" "rddr" "xx"},
        {-1, "B" "d" "dd" + centre + centreHidden + "xxxxx" "xx"},
        {-3, "B" "d" "dd" "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BoxPlanView v = MultiBox(c.n);
        Draw(v);
        EXPECT_EQ(Inventory(), c.inventory);
    }
}

TEST_F(VariablePlans, MultiBoxSupportLinesReachTheOutermostBox) {
    struct Case {
        int n;
        double yLow;
    };
    // Two boxes: -(50 + 300); three: -(150 + 400); one and none: the axis.
    const Case cases[] = {{2, -350}, {4, -750}, {3, -550}, {1, 0}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BoxPlanView v = MultiBox(c.n);
        Draw(v);
        const std::vector<PlanEntity> lines = OfCode(Entities(), 'd');
        ASSERT_GE(lines.size(), 3u);
        EXPECT_NEAR_POINT(lines[1].points[0], 50, c.yLow - 20, kTol);
        EXPECT_NEAR_POINT(lines[1].points[1], 50, 745, kTol);
    }
}

TEST_F(VariablePlans, MultiBoxEvenLinesAndDimensions) {
    BoxPlanView v = MultiBox(2);
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    // The deck outline O, P2, P3, OR; D1 along the axis 2H below; D3 H left of the left end.
    EXPECT_NEAR_POINT(all[0].points[1], 0, 725, kTol);
    EXPECT_NEAR(all[1].points[2].y, -2 * kH, kTol);
    EXPECT_NEAR(all[3].points[2].x, -kH, kTol);
    // Box 0's bottom between 50 and 350 below the axis; D4 2H below it, D5 H above its inner edge.
    EXPECT_NEAR_POINT(all[4].points[0], 0, -50, kTol);
    EXPECT_NEAR_POINT(all[4].points[2], 3000, -350, kTol);
    EXPECT_NEAR(all[5].points[2].y, -350 - 2 * kH, kTol);
    EXPECT_NEAR(all[6].points[2].y, -50 + kH, kTol);
    // The hidden lines of box 0: joint edge 15, flange 25, bottom edges 50 and 350.
    const std::vector<PlanEntity> hidden = OfCode(all, 'x');
    const double along[] = {15, 25, 50, 350, 675, 575};
    ASSERT_EQ(hidden.size(), 8u + 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(hidden[8 + i].points[0].y, along[i], kTol);
    // Web faces below: the near one 20 inside the box's inner edge, the far one 20 inside its outer.
    const std::vector<PlanEntity> closed = OfCode(all, 'B');
    EXPECT_NEAR_POINT(closed[1].points[0], 150, -70, kTol);   // W1
    EXPECT_NEAR_POINT(closed[1].points[5], 2850, -330, kTol); // W6
}

TEST_F(VariablePlans, MultiBoxDimensionsStandLeftOfTheLeftmostCorner) {
    for (double pitch : {60.0, 120.0}) {
        SCOPED_TRACE(pitch);
        BoxPlanView v = MultiBox(2);
        v.Girder.StartPitch = pitch;
        Draw(v);
        const std::vector<PlanEntity> all = Entities();
        const double t = std::tan(pitch * 0.017453292519944444);
        const double p2x = -725 / t, inner = 50 / t, outer = 350 / t;  // xL(0, y) = -y / t
        EXPECT_NEAR(all[3].points[2].x, std::min(0.0, p2x) - kH, kTol);
        EXPECT_NEAR(all[6 + 1].points[2].x, std::min(inner, outer) - kH, kTol);
    }
}

TEST_F(VariablePlans, MultiBoxContinuousEnds) {
    struct Case {
        const char* position;
        std::string start;
    };
    const Case cases[] = {
        {"左边跨", "bbhhv" "bbbhhv" "d" "drd"},
        {"中跨", "bhhv" "bbhhv" "d" "dd"},
        {"右边跨", "bbhhv" "bbbhhv" "d" "ddr"},
        {"边跨", "bbhhv" "bbbhhv" "d" "ddr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        BoxPlanView v = AsContinuous(MultiBox(2), c.position);
        Draw(v);
        EXPECT_EQ(Inventory().substr(0, c.start.size()), c.start);
    }
    // Odd counts ignore Position; the continuous outline has the drawing's polyline width.
    BoxPlanView odd = AsContinuous(MultiBox(3), "中跨");
    Draw(odd);
    EXPECT_EQ(Inventory().substr(0, 5), "BBddd");
    EXPECT_DOUBLE_EQ(Entities()[0].width, kPlineWidth);
    EXPECT_DOUBLE_EQ(Entities()[1].width, kOutlineWidth);
}

}  // namespace
