// Slope lines between two curves, the quarter cone plan and the cone fan: where each line starts and
// how far it runs, what a missed curve leaves out, and what the degenerate inputs draw.
#include <cmath>
#include <memory>
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "drafting/slope_lines.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Radians in one degree; the standard trigonometric functions and the arc's end angle below take
// radians.
constexpr double kDegree = 3.14159265358979323846 / 180;

// A line of the drawing, opened for read while a drawer works with it.
class Curve {
public:
    // The append supplies the id that the open needs, so the entity must join model space first.
    // If the open fails, entity_ stays null and get() hands out null.
    explicit Curve(AcDbEntity* entity) {
        AcDbObjectId id;
        AppendToModelSpace(id, entity);
        acdbOpenObject(entity_, id, AcDb::kForRead);
    }
    // Closes without deleting: the entity belongs to the drawing and stays in model space after
    // the Curve is gone.
    ~Curve() {
        if (entity_) entity_->close();
    }
    const AcDbEntity* get() const { return entity_; }

private:
    AcDbEntity* entity_ = nullptr;
};

// Handed out by pointer so that one owner closes the entity, at the end of its scope. The drawer
// must therefore be called while that owner is still alive.
std::unique_ptr<Curve> Line(AcGePoint3d a, AcGePoint3d b) { return std::make_unique<Curve>(new AcDbLine(a, b)); }

struct Segment {
    AcGePoint3d from, to;
};

// Compares in drawing order, start and end separately, so a line drawn from the other end fails.
// Only x and y are compared. A failed ASSERT leaves this helper but not the test that called it.
void ExpectSegments(const std::vector<Segment>& expected, const Drawn& d, double tol = 1e-9) {
    ASSERT_EQ(expected.size(), d.polylines.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before the indexing below, which would otherwise read past a shorter polyline.
        ASSERT_EQ(2u, d.polylines[i].vertices.size());
        EXPECT_NEAR(expected[i].from.x, d.polylines[i].vertices[0].x, tol);
        EXPECT_NEAR(expected[i].from.y, d.polylines[i].vertices[0].y, tol);
        EXPECT_NEAR(expected[i].to.x, d.polylines[i].vertices[1].x, tol);
        EXPECT_NEAR(expected[i].to.y, d.polylines[i].vertices[1].y, tol);
    }
}

class SlopeLines : public SymbolTest {};

TEST_F(SlopeLines, AlternateShortAndLongFromTheUpperCurve) {
    // P and Q only bound the range in x. Positions start at the smaller x and step by the spacing,
    // with the far end left out: from 0 to 100 at 50 gives 0 and 50, not 100. Lines alternate
    // between 0.6 and 0.9 of the gap between the curves, so across a gap of 100 the first runs
    // from y 100 to 40 and the second from 100 to 10.
    struct Case {
        const char* what;
        AcGePoint3d baseFrom, baseTo, bottomFrom, bottomTo, P, Q;
        double spacing;
        AcGeVector3d direction;
        std::vector<Segment> lines;
    } cases[] = {
        {"base above: from the base down, at 0, 30, 60, 90 and not 100", {-50, 100, 0}, {150, 100, 0},
         {-50, 0, 0}, {150, 0, 0}, {0, 50, 0}, {100, 50, 0}, 30, {0, -1, 0},
         {{{0, 100, 0}, {0, 40, 0}}, {{30, 100, 0}, {30, 10, 0}}, {{60, 100, 0}, {60, 40, 0}},
          {{90, 100, 0}, {90, 10, 0}}}},
        {"base below: from the bottom line down", {-50, 0, 0}, {150, 0, 0}, {-50, 100, 0}, {150, 100, 0},
         {0, 50, 0}, {100, 50, 0}, 30, {0, -1, 0},
         {{{0, 100, 0}, {0, 40, 0}}, {{30, 100, 0}, {30, 10, 0}}, {{60, 100, 0}, {60, 40, 0}},
          {{90, 100, 0}, {90, 10, 0}}}},
        {"the points in either order", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0}, {100, 50, 0},
         {0, 50, 0}, 50, {0, -1, 0}, {{{0, 100, 0}, {0, 40, 0}}, {{50, 100, 0}, {50, 10, 0}}}},
        // The bottom spans x 20 to 70 only: 0 and 90 are left out and 30 stays a long line.
        {"missed positions keep the rhythm", {-50, 100, 0}, {150, 100, 0}, {20, 0, 0}, {70, 0, 0}, {0, 50, 0},
         {100, 50, 0}, 30, {0, -1, 0}, {{{30, 100, 0}, {30, 10, 0}}, {{60, 100, 0}, {60, 40, 0}}}},
        {"upwards: from the lower curve up", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0}, {0, 50, 0},
         {60, 50, 0}, 30, {0, 1, 0}, {{{0, 0, 0}, {0, 60, 0}}, {{30, 0, 0}, {30, 90, 0}}}},
        {"a direction of no length is downwards", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0},
         {0, 50, 0}, {40, 50, 0}, 30, {0, 0, 0}, {{{0, 100, 0}, {0, 40, 0}}, {{30, 100, 0}, {30, 10, 0}}}},
        {"the two points level in x: nothing", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0},
         {50, 0, 0}, {50, 90, 0}, 30, {0, -1, 0}, {}},
        {"a spacing of zero: nothing", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0}, {0, 50, 0},
         {100, 50, 0}, 0, {0, -1, 0}, {}},
        {"a negative spacing: nothing", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0}, {0, 50, 0},
         {100, 50, 0}, -30, {0, -1, 0}, {}},
        // Without a bound these ran without end, keeping every line drawn.
        {"a spacing far too small: nothing", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0}, {0, 50, 0},
         {100, 50, 0}, 1e-5, {0, -1, 0}, {}},
        {"a spacing that never moves x: nothing", {-50, 100, 0}, {150, 100, 0}, {-50, 0, 0}, {150, 0, 0},
         {0, 50, 0}, {100, 50, 0}, 1e-300, {0, -1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases draw into the same group, so the lines of the case before have to go before
        // this one is read.
        EraseNamedGroup("slope");
        auto base = Line(c.baseFrom, c.baseTo);
        auto bottom = Line(c.bottomFrom, c.bottomTo);
        const bool drawn = DrawSlopeLines(base->get(), bottom->get(), c.P, c.Q, c.spacing, "slope", c.direction);
        // Only the two tiny positive spacings, 1e-5 and 1e-300, count as refused. Zero, negative
        // spacing and points level in x also draw nothing, yet return true. The 0.01 here merely
        // separates the cases of this table.
        EXPECT_EQ(drawn, !(c.spacing > 0 && c.spacing < 0.01)) << "a spacing refused says so";
        Drawn d = Group("slope");
        ExpectSegments(c.lines, d);
        for (const auto& p : d.polylines) EXPECT_EQ("其它", p.layer) << "on the current layer";
    }
}

// Any curve serves: the top of a half circle over a straight foot.
TEST_F(SlopeLines, ACurvedBase) {
    // Centre (50, 0) and radius 100, so the arc stands sqrt(100² - 50²), about 86.6, above x = 0
    // and exactly 100 above x = 50. The short line at 0 keeps 0.4 of that height, about 34.6, and
    // the long one at 50 ends at y 10.
    auto base = std::make_unique<Curve>(new AcDbArc(AcGePoint3d(50, 0, 0), 100, 0, 180 * kDegree));
    auto bottom = Line({-100, 0, 0}, {200, 0, 0});
    DrawSlopeLines(base->get(), bottom->get(), {0, 0, 0}, {60, 0, 0}, 50, "slope", {0, -1, 0});
    const double top0 = std::sqrt(100.0 * 100 - 50 * 50);  // over x = 0
    ExpectSegments({{{0, top0, 0}, {0, 0.4 * top0, 0}}, {{50, 100, 0}, {50, 10, 0}}}, Group("slope"));
}

// A plan is eight polylines in fixed order: the foot at index 0, five spokes at 1 to 5 and the two
// edges at 6 and 7. Swapping the ends may change only the order of the edges; foot and spokes are
// held to the same numbers for both groups.
TEST_F(SlopeLines, ConePlanRunsCounterClockwiseWhicheverEndComesFirst) {
    const AcGePoint3d C(0, 0, 0), S(100, 0, 0), E(0, 50, 0);
    DrawConeSlopePlan(C, S, E, "given");
    DrawConeSlopePlan(C, E, S, "swapped");
    for (const char* group : {"given", "swapped"}) {
        SCOPED_TRACE(group);
        Drawn d = Group(group);
        ASSERT_EQ(8u, d.polylines.size());
        const DrawnPolyline& foot = d.polylines[0];
        ASSERT_EQ(61u, foot.vertices.size());
        // Sixty steps of 1.5 degrees cover the quarter from S to E, hence 61 vertices. Vertex 20,
        // for example, is at 30 degrees: (86.6, 25).
        for (size_t k = 0; k < 61; ++k) {
            double t = 1.5 * k * kDegree;
            EXPECT_NEAR(100 * std::cos(t), foot.vertices[k].x, 1e-9) << k;
            EXPECT_NEAR(50 * std::sin(t), foot.vertices[k].y, 1e-9) << k;
        }
        // Spokes start at 13.5 degrees and follow every 15, which puts them in line with foot
        // vertices 9, 19, 29, 39 and 49. Each runs from C to a half or two thirds of the way to
        // the foot, in turn; the first ends near (48.6, 5.8).
        struct Spoke {
            double degrees, share;
        } spokes[] = {{13.5, 0.5}, {28.5, 2.0 / 3}, {43.5, 0.5}, {58.5, 2.0 / 3}, {73.5, 0.5}};
        std::vector<Segment> lines;
        for (const Spoke& s : spokes)
            lines.push_back({C, {s.share * 100 * std::cos(s.degrees * kDegree), s.share * 50 * std::sin(s.degrees * kDegree), 0}});
        Drawn spokesOnly;
        // Takes the spokes out by index, since ExpectSegments insists on the exact number of
        // polylines and on two vertices in each.
        spokesOnly.polylines.assign(d.polylines.begin() + 1, d.polylines.begin() + 6);
        ExpectSegments(lines, spokesOnly);
        for (const auto& p : d.polylines) EXPECT_EQ("其它", p.layer);
    }
    // The edges go to the ends as the caller named them.
    Drawn given = Group("given"), swapped = Group("swapped");
    ExpectSegments({{C, S}, {C, E}}, Drawn{{given.polylines[6], given.polylines[7]}, {}, {}, {}});
    // The second call passed E ahead of S, so here polyline 6 runs to E and polyline 7 to S.
    ExpectSegments({{C, E}, {C, S}}, Drawn{{swapped.polylines[6], swapped.polylines[7]}, {}, {}, {}});
}

TEST_F(SlopeLines, ConePlanOnSkewedAxes) {
    // A skewed abutment: CE leans; CS and CE stay conjugate semi-diameters of the foot.
    DrawConeSlopePlan({10, 20, 0}, {110, 20, 0}, {60, 70, 0}, "skew");
    Drawn d = Group("skew");
    ASSERT_EQ(8u, d.polylines.size());
    const auto& foot = d.polylines[0].vertices;
    double t = 45 * kDegree;
    // A foot point is C + cos t · CS + sin t · CE, with CS = (100, 0) and CE = (50, 50). Vertex 30
    // is at 45 degrees, which gives about (116.1, 55.4).
    EXPECT_NEAR(10 + 100 * std::cos(t) + 50 * std::sin(t), foot[30].x, 1e-9);
    EXPECT_NEAR(20 + 50 * std::sin(t), foot[30].y, 1e-9);
    // Vertex 60 is at 90 degrees, where the cosine term vanishes and the foot ends on E itself.
    EXPECT_NEAR(60, foot[60].x, 1e-9);
    EXPECT_NEAR(70, foot[60].y, 1e-9);
}

TEST_F(SlopeLines, ConePlanWithoutAnEllipseDrawsNothing) {
    DrawConeSlopePlan({0, 0, 0}, {100, 0, 0}, {-40, 0, 0}, "flat");  // E on the line CS
    DrawConeSlopePlan({0, 0, 0}, {0, 0, 0}, {0, 50, 0}, "flat");     // S on C
    // Counts model space rather than the group, so an entity drawn but not put into "flat" would
    // be noticed too.
    EXPECT_EQ(0u, ModelSpaceEntities().count());
}

// Flat ground 500 below the apex at (100, 600); the 1 : 1.5 rays meet it 125 apart.
TEST_F(SlopeLines, ConeFanReachesTheGround) {
    auto ground = Line({-1000, 100, 0}, {2000, 100, 0});
    const AcGePoint3d apex(100, 600, 0);
    DrawConeSlopeElevation(apex, 1.5, ground->get(), -1, "fan");
    // Seven rays divide the ground between the vertical and the outline. A drop of 500 at 1 : 1.5
    // reaches 750 sideways, so the outline ends at x 850 and the feet are 750 / 6 = 125 apart. The
    // two outer rays run their full length; those between stop at 0.6 and 0.9 in turn, the second
    // at (175, 300) and the third at (325, 150).
    ExpectSegments({{apex, {100, 100, 0}},
                    {apex, {100 + 0.6 * 125, 600 - 0.6 * 500, 0}},
                    {apex, {100 + 0.9 * 250, 600 - 0.9 * 500, 0}},
                    {apex, {100 + 0.6 * 375, 600 - 0.6 * 500, 0}},
                    {apex, {100 + 0.9 * 500, 600 - 0.9 * 500, 0}},
                    {apex, {100 + 0.6 * 625, 600 - 0.6 * 500, 0}},
                    {apex, {850, 100, 0}}},
                   Group("fan"));
    EXPECT_FALSE(Printed("锥坡不能完全与地面线相交"));
    // Towards -x the reference points run from the outline's foot to the vertical.
    DrawConeSlopeElevation(apex, 1.5, ground->get(), 1, "left");
    Drawn left = Group("left");
    ASSERT_EQ(7u, left.polylines.size());
    // With side 1 the outline comes first, its foot at 100 - 750 = -650, and the vertical comes
    // last.
    EXPECT_NEAR(-650, left.polylines[0].vertices[1].x, 1e-9);
    EXPECT_NEAR(100, left.polylines[6].vertices[1].x, 1e-9);
}

TEST_F(SlopeLines, ConeFanStopsWhereARayMissesTheGround) {
    auto ground = Line({-1000, 100, 0}, {500, 100, 0});  // ends before the rays at 600, 725 and 850
    DrawConeSlopeElevation({100, 600, 0}, 1.5, ground->get(), -1, "fan");
    EXPECT_TRUE(Printed("锥坡不能完全与地面线相交,请适当延伸地面线!"));
    // The feet at 100, 225, 350 and 475 lie on the ground line, which ends at 500. The message
    // therefore does not mean that the group is empty.
    EXPECT_EQ(4u, Group("fan").polylines.size()) << "the lines drawn before stay";
}

TEST_F(SlopeLines, ConeFanTakesOnlyCrossingsAheadOfTheApex) {
    // A circle about the apex is crossed behind the apex first along each ray's line.
    auto ground = std::make_unique<Curve>(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 300));
    DrawConeSlopeElevation({0, 0, 0}, 1.5, ground->get(), -1, "fan");
    Drawn d = Group("fan");
    ASSERT_EQ(7u, d.polylines.size());
    // The vertical ray runs its full length, to the circle's lowest point 300 below the apex.
    ExpectSegments({{{0, 0, 0}, {0, -300, 0}}}, Drawn{{d.polylines[0]}, {}, {}, {}});
    for (const auto& p : d.polylines) EXPECT_LT(p.vertices[1].y, 0) << "every line runs down";

    // Ground only above the apex: behind every ray.
    auto above = Line({-1000, 200, 0}, {1000, 200, 0});
    DrawConeSlopeElevation({0, 0, 0}, 1.5, above->get(), -1, "above");
    // Here the very first ray finds no ground ahead of it, so the message comes with no line drawn
    // at all.
    EXPECT_EQ(0u, Group("above").count());
    EXPECT_TRUE(Printed("锥坡不能完全与地面线相交"));
}

}  // namespace
