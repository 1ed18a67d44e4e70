// The constant-depth plan along the route: the frame (rotation answers, the start at the origin,
// square and skew ends, the centre line alone for an unknown section type), the three section types'
// entities and offsets on a straight route, their ends by kind and Position, skew ends on a circular
// route, and what the plan refuses or mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boxgirder/uniform_plan.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/ge/short_pi.h"
#include "route/alignment.h"
#include "project/project_database.h"
#include "tests/boxgirder/plan_fixture.h"

namespace {

constexpr double kCut = 1e-3;  // cuts between fit points lie on the fitted curve, not the polyline
// An offset line's ends lie where the chord between two metre samples crosses the end line: on a
// curve of 600 m that is up to 0.02 from the curve itself.
constexpr double kChord = 0.05;

// One straight along the plan's +x from stake 0 (stake s at x = 100 s).
const char* kStraightRoute =
    "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 300, 0, 0, 0, 0, 300, 0);\n";
// One straight at 45 degrees to the survey axes.
const char* kSlantRoute =
    "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 300, 0.785398163, 0.785398163, 0, 0, "
    "212.132034356, 212.132034356);\n";
// A right-hand circle of 600 m from stake 0.
const char* kCircleRoute =
    "INSERT INTO [平曲线资料表] VALUES (0, '圆曲线', '右偏', 600, 600, 0, 300, 0, 0.5, 0, 0, 287.655323163, "
    "73.450462866);\n";

// A 30 m simply supported single box of one cell from stake 100: girder 29.96 m (the plan tests' sample).
BoxPlanView SingleCell() {
    BoxPlanView v = SingleCellPlan(2996);
    BoxGirderSpanData& g = v.Girder;
    g.SpanStartStake = 100;
    g.SpanEndStake = 130;
    g.GirderStartStake = 100.02;
    g.GirderEndStake = 129.98;
    return v;
}

BoxPlanView AsContinuous(BoxPlanView v, const char* position) {
    v.Continuous = true;
    BoxGirderSpanData& g = v.Girder;
    g.Position = position;
    g.DiaphragmWidthL = g.DiaphragmWidthR = g.DiaphragmWidth;
    g.WebChangeSect1 = g.WebChangeSect2 = g.WebChangeSect;
    return v;
}

BoxPlanView MultiCell(int n) { return MultiCellPlan(SingleCell(), n); }

// Two boxes under a deck of 1050, three under one of 1450.
BoxPlanView MultiBox(int n) { return MultiBoxPlan(SingleCell(), n, n == 2 ? 1050 : 1450); }

// A polyline along the girder (more than two points, all at one offset on a straight route).
bool IsAlong(const PlanEntity& e) { return e.points.size() > 2 && std::abs(e.points.front().y - e.points.back().y) < 1e-6; }

class UniformPlans : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        OpenProjectOf(kStraightRoute);
    }
    // The plan with the answer to the rotation question (Enter when empty).
    void Draw(BoxPlanView& v, const std::string& answer = "", AcGePoint3d base = AcGePoint3d()) {
        Answers(answer + "\n");
        v.Project = g_ProjectDatabase;
        v.Parameters = g_DrawingParameters;
        DrawUniformBoxPlan(v, kGroup, base);
    }
    // The offsets of the lines along the girder on the layer, rounded to 1e-3, in drawing order.
    std::vector<double> Offsets(const char* layer) const {
        std::vector<double> ys;
        for (const PlanEntity& e : Entities())
            if (e.layer == layer && IsAlong(e)) ys.push_back(std::round(e.points.front().y * 1000) / 1000);
        return ys;
    }
};

TEST_F(UniformPlans, RotationAndOriginPutTheGirderStartAtTheOrigin) {
    OpenProjectOf(kSlantRoute);
    double start = 0;
    StakeToAzimuth(project(), 100.02, &start);
    struct Case {
        const char* answer;
        double direction;  // of the centre line in the drawing
    };
    const Case cases[] = {{"", start}, {"0", start}, {"1", 0}, {"2", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer '") + c.answer + "'");
        BoxPlanView v = AsContinuous(SingleCell(), "中跨");
        v.TransectType = "单箱多室无";
        Draw(v, c.answer, AcGePoint3d(300, 400, 0));
        EXPECT_EQ(v.PlanBasePoint, AcGePoint3d(0, 0, 0));
        const std::vector<PlanEntity> all = Entities();
        ASSERT_EQ(Inventory(), "d");  // an unknown section type: the centre line only
        const AcGePoint3d a = all[0].points.front(), b = all[0].points.back();
        EXPECT_NEAR_POINT(a, 0, 0, 1e-6);
        EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), c.direction, 1e-9);
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2996, 1e-6);
        EXPECT_DOUBLE_EQ(all[0].width, kPlineWidth);
    }
}

TEST_F(UniformPlans, CancelLeavesGroupAndLayer) {
    BoxPlanView v = SingleCell();
    Draw(v);
    const std::string before = Inventory();
    SetCurrentLayer("0");
    Answers("@cancel\n");
    DrawUniformBoxPlan(v, kGroup, AcGePoint3d());
    EXPECT_EQ(Inventory(), before);
    EXPECT_EQ(CurrentLayer(), "0");
    // A drawn plan gives the layer back as well.
    Draw(v, "1");
    EXPECT_EQ(CurrentLayer(), "0");
}

TEST_F(UniformPlans, ChordHorizontalOnACircle) {
    OpenProjectOf(kCircleRoute);
    BoxPlanView v = AsContinuous(SingleCell(), "中跨");
    v.TransectType = "";
    Draw(v, "2");
    const PlanEntity centre = Entities()[0];
    EXPECT_NEAR_POINT(centre.points.front(), 0, 0, kChord);
    EXPECT_NEAR(centre.points.back().y, 0, kChord);
    EXPECT_GT(centre.points.back().x, 2990);
    // The route turns right: the girder bows 18.7 above its chord (29.96^2 / 8 / 600 m).
    EXPECT_NEAR(centre.points[centre.points.size() / 2].y, 18.7, 0.1);
}

TEST(PlanRotation, HalfwayDirectionIsTakenOnTheCircle) {
    EXPECT_DOUBLE_EQ(PlanRotationAngle(0, 1, 2), 0);
    EXPECT_DOUBLE_EQ(PlanRotationAngle(1, 1, 2), 1);
    EXPECT_DOUBLE_EQ(PlanRotationAngle(2, 1, 2), 1.5);
    // 359 and 1 degrees: the halfway direction is 0, not 180 (the plan would turn over).
    const double a = PlanRotationAngle(2, 359 * ge::kDegToRad, 1 * ge::kDegToRad);
    EXPECT_NEAR(std::cos(a), 1, 1e-12);
    const double b = PlanRotationAngle(2, 1 * ge::kDegToRad, 359 * ge::kDegToRad);
    EXPECT_NEAR(std::cos(b), 1, 1e-12);
    EXPECT_NEAR(PlanRotationAngle(2, 0.3, 0.5), 0.4, 1e-15);
}

TEST_F(UniformPlans, SingleCellSimplySupported) {
    BoxPlanView v = SingleCell();
    Draw(v);
    EXPECT_EQ(Inventory(), "d" "bb" "bb" "dd" "bbb" "bbb" "bbbb" "xxx" "xxx" "xxxx" "xx");
    const std::vector<PlanEntity> all = Entities();
    // The centre line between the support axes; the girder from x = 0 to 2996.
    EXPECT_NEAR(all[0].points.front().x, -2, 1e-6);
    EXPECT_NEAR(all[0].points.back().x, 2998, 1e-6);
    EXPECT_EQ(Offsets("桥梁"), (std::vector<double>{600, -300, -255, -225}));
    EXPECT_EQ(Offsets("虚线"), (std::vector<double>{255, 195, 300, 350}));
    // Girder ends from the deck edge to the bottom-slab edge; bearing lines 50 in.
    EXPECT_NEAR_POINT(all[3].points[0], 0, 600, kCut);
    EXPECT_NEAR_POINT(all[3].points[1], 0, -300, kCut);
    EXPECT_NEAR_POINT(all[4].points[0], 2996, 600, kCut);
    EXPECT_NEAR_POINT(all[5].points[0], 50, 600, 1e-6);
    EXPECT_NEAR_POINT(all[6].points[1], 2946, -300, 1e-6);
    EXPECT_DOUBLE_EQ(all[5].width, kPlineWidth);
    EXPECT_DOUBLE_EQ(all[3].width, kOutlineWidth);
    // Web thickening and diaphragm face; the haunch along it, cut at its end 190 from the girder end.
    const PlanEntity& web = all[8];
    EXPECT_NEAR_POINT(web.points[0], 450, -255, kCut);
    EXPECT_NEAR_POINT(web.points[1], 150, -230, 1e-6);
    EXPECT_NEAR_POINT(web.points[2], 150, 0, 1e-6);
    const PlanEntity& haunch = all[11];
    EXPECT_NEAR_POINT(haunch.points[0], 450, -225, kCut);
    EXPECT_NEAR_POINT(haunch.points[1], 190, -203.333333, kCut);
    EXPECT_NEAR_POINT(haunch.points[2], 190, 0, 1e-6);
    const PlanEntity& topHaunch = all[21];
    EXPECT_NEAR_POINT(topHaunch.points[1], 210, 175, kCut);
    EXPECT_DOUBLE_EQ(topHaunch.width, kThinWidth) << "hidden: no wider than a thin line";
    EXPECT_EQ(topHaunch.layer, "虚线");
}

// The girder-end lines (outline at a free end, the pier axis over a pier) and the bearing lines (free
// ends only) of the single-box types by Position.
TEST_F(UniformPlans, SingleBoxEndsFollowPosition) {
    struct Case {
        const char* position;
        std::string ends;
    };
    const Case cases[] = {
        {nullptr, "bbdd"}, {"左边跨", "bdd"}, {"中跨", "dd"}, {"右边跨", "dbd"}, {"边跨", ""},
    };
    for (const char* type : {"单箱单室", "单箱多室"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + " " + (c.position ? c.position : "simply supported"));
            const BoxPlanView simple = std::string(type) == "单箱单室" ? SingleCell() : MultiCell(2);
            BoxPlanView v = c.position ? AsContinuous(simple, c.position) : simple;
            Draw(v);
            const std::string inventory = Inventory();
            EXPECT_EQ(inventory.substr(0, 3 + c.ends.size() + 1), "dbb" + c.ends + "b");
            // The ends of a continuous span: its centre line runs between the girder ends.
            if (c.position) {
                EXPECT_NEAR(Entities()[0].points.front().x, 0, 1e-6);
            }
        }
    }
    // A middle span's two pier axes are dash-dot with the drawing's polyline width.
    BoxPlanView v = AsContinuous(SingleCell(), "中跨");
    Draw(v);
    EXPECT_DOUBLE_EQ(Entities()[3].width, kPlineWidth);
    EXPECT_DOUBLE_EQ(Entities()[4].width, kPlineWidth);
}

TEST_F(UniformPlans, MultiCellWorkedExamples) {
    struct Case {
        int n;
        std::vector<double> right, left;  // offsets along the girder, drawing order
        std::string passes;
    };
    // Two cells: bottom pitch 470: faces 20 and 450, haunches 50 and 420; top pitch 520: faces 20 and
    // 500, haunches 80 and 440. Three: bottom pitch 313.333, the middle cell's far face 136.667, the
    // outer cell 176.667 to 450; top pitch 346.667. The outer web's face 550, the break line 600.
    const std::string whole = std::string(16, 'b'), middle = std::string(14, 'b');
    const Case cases[] = {
        {2, {800, -500, -20, -450, -50, -420}, {20, 500, 80, 440, 550, 600}, whole},
        {3, {800, -500, -136.667, -106.667, -176.667, -450, -206.667, -420},
         {153.333, 93.333, 193.333, 500, 253.333, 440, 550, 600}, middle + whole},
        {1, {800, -500, -450, -420}, {500, 440, 550, 600}, middle},
        {0, {800, -500}, {550, 600}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BoxPlanView v = MultiCell(c.n);
        Draw(v);
        EXPECT_EQ(Offsets("桥梁"), c.right);
        EXPECT_EQ(Offsets("虚线"), c.left);
        std::string hidden = c.passes;
        std::replace(hidden.begin(), hidden.end(), 'b', 'x');
        EXPECT_EQ(Inventory(), "d" "bb" "bb" "dd" + c.passes + hidden + "xx");
    }
}

TEST_F(UniformPlans, MultiCellOutlinesStartOnTheRouteForTheMiddleCell) {
    BoxPlanView v = MultiCell(1);
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    // Pass: far web line, the start outline XN QN QF XF with XN = QN on the route at the diaphragm.
    const PlanEntity& start = all[8];
    ASSERT_EQ(start.points.size(), 4u);
    EXPECT_NEAR_POINT(start.points[0], 150, 0, 1e-6);
    EXPECT_NEAR_POINT(start.points[1], 150, 0, 1e-6);
    EXPECT_NEAR_POINT(start.points[2], 150, -450, 1e-6);  // the support's far face
    EXPECT_NEAR_POINT(start.points[3], 450, -450, kCut);
}

TEST_F(UniformPlans, MultiCellSupportWithoutCellsDrawsNoCells) {
    BoxPlanView v = MultiCell(2);
    v.SupportSection.BoxNumber = 0;
    Draw(v);
    EXPECT_EQ(Inventory(), "d" "bb" "bb" "dd" "xx");
    EXPECT_TRUE(Printed("第3跨箱梁平面图: 支点断面的箱室数不大于0,箱室未绘制。"));
}

TEST_F(UniformPlans, MultiBoxWorkedExamples) {
    struct Case {
        int n;
        std::vector<double> right, left;
    };
    const Case cases[] = {
        // Three boxes: the middle box from the route, box 1 between 250 and 550; one joint at 200.
        {3,
         {725, -150, -250, -550, -130, -115, -270, -530, -285, -515},
         {155, 145, 245, 555, 255, 545, 215, 225, 185, 175, 575, 675}},
        // Two boxes: the joint on the route, drawn on both sides of it.
        {2, {525, -50, -350, -70, -330, -85, -315}, {45, 355, 55, 345, 15, 25, -15, -25, 375, 475}},
        {1, {725, -150, -130, -115}, {555, 545, 575, 675}},  // the web's lean rO is 425
        {0, {725}, {575, 675}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BoxPlanView v = MultiBox(c.n);
        Draw(v);
        EXPECT_EQ(Offsets("桥梁"), c.right);
        EXPECT_EQ(Offsets("虚线"), c.left);
    }
}

TEST_F(UniformPlans, MultiBoxInventoryAndEnds) {
    const std::string middle(14, 'b'), whole(16, 'b');
    auto hidden = [](std::string s) {
        std::replace(s.begin(), s.end(), 'b', 'x');
        return s;
    };
    struct Case {
        int n;
        const char* position;
        std::string inventory;
    };
    const Case cases[] = {
        {3, nullptr, "d" "b" "bbb" "bbbb" "bb" "dd" + middle + whole + hidden(middle) + hidden(whole) + "xxxx" "xx"},
        {1, nullptr, "d" "b" "bbb" "bb" "dd" + middle + hidden(middle) + "xx"},
        {0, nullptr, "d" "b" "bb" "dd" "xx"},
        {2, nullptr, "d" "b" "bbbb" "bb" "dd" + whole + hidden(whole) + "xxxx" "xx"},
        {2, "左边跨", "d" "b" "bbb" "bd" "d" + whole + hidden(whole) + "xxxx" "xx"},
        {2, "中跨", "d" "b" "bb" "dd" + whole + hidden(whole) + "xxxx" "xx"},
        {2, "右边跨", "d" "b" "bbb" "db" "d" + whole + hidden(whole) + "xxxx" "xx"},
        {2, "边跨", "d" "b" "bb" "dd" + whole + hidden(whole) + "xxxx" "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + (c.position ? c.position : ""));
        BoxPlanView v = c.position ? AsContinuous(MultiBox(c.n), c.position) : MultiBox(c.n);
        Draw(v);
        EXPECT_EQ(Inventory(), c.inventory);
    }
    // Three boxes: the half line from the route to the deck edge, the bearing line from the deck
    // edge on the left to the outer web's outer face on the right; the middle box closed from the
    // route.
    BoxPlanView v = MultiBox(3);
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    EXPECT_NEAR_POINT(all[3].points[0], 0, 0, 1e-6);
    EXPECT_NEAR_POINT(all[3].points[1], 0, -150, kCut);
    EXPECT_NEAR_POINT(all[9].points[0], 0, 0, 1e-6);
    EXPECT_NEAR_POINT(all[9].points[1], 0, 725, 1e-6);
    EXPECT_NEAR_POINT(all[11].points[0], 50, 725, 1e-6);
    EXPECT_NEAR_POINT(all[11].points[1], 50, -575, 1e-6);
    // A continuous span's pier axis runs from the deck edge to the outer web's outer face.
    BoxPlanView middleSpan = AsContinuous(MultiBox(3), "中跨");
    Draw(middleSpan);
    const PlanEntity pier = OfCode(Entities(), 'd')[1];
    EXPECT_NEAR_POINT(pier.points[0], 0, 725, 1e-6);
    EXPECT_NEAR_POINT(pier.points[1], 0, -575, 1e-6);
}

// On a circle with skew ends: every girder-end point lies on the skew line through its stake, and
// each offset line ends on it.
TEST_F(UniformPlans, SkewEndsOnACircle) {
    OpenProjectOf(kCircleRoute);
    BoxPlanView v = SingleCell();
    v.Girder.StartPitch = 60;
    v.Girder.EndPitch = 110;
    Draw(v, "1");
    const std::vector<PlanEntity> all = Entities();
    const PlanEntity& deck = all[1];
    const PlanEntity& start = all[3];
    // Start tangent along +x: the start's skew line leaves the origin at 180 - 60 degrees.
    const double a = ge::kPiShort - 60 * ge::kDegToRad;
    for (const AcGePoint3d& p : start.points) EXPECT_NEAR(p.x * std::sin(a) - p.y * std::cos(a), 0, 1e-6);
    EXPECT_NEAR_POINT(deck.points.front(), start.points[0].x, start.points[0].y, kCut);
    // The end line: through the route's end point on the line at 110 degrees to the tangent there.
    const AcGePoint3d endTop = all[4].points[0], endBottom = all[4].points[1];
    EXPECT_NEAR_POINT(deck.points.back(), endTop.x, endTop.y, kCut);
    const PlanEntity& bottom = all[2];
    EXPECT_NEAR_POINT(bottom.points.back(), endBottom.x, endBottom.y, kCut);
    // Bearing lines stay on their own skew lines: parallel to the end's at a square route.
    const AcGePoint3d g0 = all[5].points[0], g1 = all[5].points[1];
    EXPECT_NEAR(std::atan2(g0.y - g1.y, g0.x - g1.x), a, 0.01);
}

TEST_F(UniformPlans, PitchesOutsideTheHalfTurnKeepTheOldPlan) {
    BoxPlanView good = SingleCell();
    Draw(good);
    const std::string before = Inventory();
    for (double pitch : {0.0, 180.0, -45.0, 270.0}) {
        SCOPED_TRACE(pitch);
        BoxPlanView v = SingleCell();
        v.Girder.StartPitch = pitch;
        Draw(v, "2");
        EXPECT_EQ(Inventory(), before);
    }
    EXPECT_TRUE(Printed("第3跨箱梁的斜交角0度不在0到180度之间,平面图未绘制。"));
}

// Diaphragms and web changes that reach over the girder leave no room for the web and haunch lines:
// those are left out with one line on the command line, everything else is drawn.
TEST_F(UniformPlans, LinesWithoutRoomAreLeftOut) {
    for (const char* type : {"单箱单室", "单箱多室", "多箱单室"}) {
        SCOPED_TRACE(type);
        BoxPlanView v = std::string(type) == "单箱单室" ? SingleCell() : std::string(type) == "单箱多室" ? MultiCell(2)
                                                                                                   : MultiBox(2);
        v.Girder.DiaphragmWidth = 1000;
        v.Girder.WebChangeSect = 600;
        Draw(v);
        const std::vector<PlanEntity> all = Entities();
        EXPECT_FALSE(all.empty());
        for (const PlanEntity& e : all)
            for (const AcGePoint3d& p : e.points) EXPECT_LT(std::abs(p.x) + std::abs(p.y), 1e5);
    }
    const std::string transcript = Transcript();
    const std::string line = "第3跨箱梁平面图: 纵向线的起点桩号不小于终点桩号";
    std::size_t count = 0;
    for (std::size_t at = transcript.find(line); at != std::string::npos; at = transcript.find(line, at + 1)) ++count;
    EXPECT_EQ(count, 3u);  // once per plan
}

// Without a web change the thickening lies along the diaphragm face, parallel to the haunch's skew
// line: the haunch corner is the thickening's end there.
TEST_F(UniformPlans, NoWebChangeGivesTheDiaphragmCorner) {
    BoxPlanView v = SingleCell();
    v.Girder.WebChangeSect = 0;
    Draw(v);
    const std::vector<PlanEntity> all = Entities();
    const PlanEntity& haunch = all[11];
    EXPECT_NEAR_POINT(haunch.points[0], 150, -225, kCut);
    EXPECT_NEAR_POINT(haunch.points[1], 150, -200, kCut);
}

}  // namespace
