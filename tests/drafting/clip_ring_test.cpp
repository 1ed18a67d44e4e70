// The clip tools' plane geometry: the boundary ring made from a picked outline, its convex loops, and
// where points and entities' extents lie against it.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "drafting/clip_ring.h"
#include "platform/db/line.h"

namespace {

// Checks how picked points become a closed ring, and how rings, points and extents are then
// judged. RingOf turns each outline into a ring, which goes to the function under test and is
// compared with results worked out by hand. Point classes are 0 on the boundary, 1 outside and 2
// inside; turns and orientation are 1 counter-clockwise and -1 clockwise. Area and Inside are
// independent measures for the split test, where a ring's loops must together make up the outline.
// The tests share no state.
ClipRing RingOf(std::vector<AcGePoint3d> points) { return MakeClipRing(points.data(), static_cast<int>(points.size())); }

// The signed area of a ring (its last point repeating the first).
double Area(const ClipRing& ring) {
    double a = 0;
    // Shoelace sum over the ring's edges, positive when counter-clockwise: a 100 by 50 rectangle
    // sums to 10000, halved to 5000. Testing i + 1 rather than size() - 1 keeps an empty ring from
    // wrapping the unsigned size.
    for (size_t i = 0; i + 1 < ring.size(); ++i) a += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    return a / 2;
}

// Only class 2 counts, so a point on the seam between two loops is on the boundary of both and
// comes out as not inside. Probe points must therefore keep clear of the seams.
bool Inside(const std::vector<ClipRing>& loops, AcGePoint2d p) {
    for (const ClipRing& loop : loops)
        if (ClassifyPointInRing(loop, p) == 2) return true;
    return false;
}

void ExpectRing(const std::vector<AcGePoint2d>& expected, const ClipRing& ring) {
    // Stops before the loop can index past the shorter ring. The comparison goes index by index,
    // so the starting point and the direction of the ring matter, not just its shape.
    ASSERT_EQ(expected.size(), ring.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, ring[i].x, 1e-9);
        EXPECT_NEAR(expected[i].y, ring[i].y, 1e-9);
    }
}

TEST(ClipRing, TheRingOfAPickedOutline) {
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> points;
        std::vector<AcGePoint2d> ring;
    } cases[] = {
        {"a rectangle is closed by its first point",
         {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        {"a closed outline keeps its one repeat",
         {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        {"runs of equal points collapse, heights dropped",
         {{0, 0, 5}, {0, 0, 5}, {100, 0, 5}, {100, 0, 5}, {100, 0, 5}, {100, 50, 5}, {0, 50, 5}, {0, 50, 5}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        {"a figure-eight keeps the part with its first point and the crossing",
         {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}},
         {{0, 0}, {5, 5}, {0, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the figure-eight, the edges (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5). The ring
        // goes from the first point to that crossing and on to (0,10), and the lobe through
        // (10,10) and (10,0) is dropped.
        ExpectRing(c.ring, RingOf(c.points));
    }
    EXPECT_TRUE(MakeClipRing(nullptr, 0).empty());
}

TEST(ClipRing, TurnsAndConvexity) {
    // The sign is that of the cross product of the two steps: (10,0) then (0,10) gives 100, a left
    // turn. Both collinear cases give 0, so the result alone can't tell going on from doubling
    // back.
    EXPECT_EQ(1, TurnDirection({0, 0}, {10, 0}, {10, 10}));
    EXPECT_EQ(-1, TurnDirection({0, 0}, {10, 0}, {10, -10}));
    EXPECT_EQ(0, TurnDirection({0, 0}, {10, 0}, {20, 0})) << "straight on";
    EXPECT_EQ(0, TurnDirection({0, 0}, {10, 0}, {5, 0})) << "straight back";

    EXPECT_EQ(1, IsRingConvex(RingOf({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}})));
    EXPECT_EQ(1, IsRingConvex(RingOf({{0, 0, 0}, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}}))) << "clockwise";
    EXPECT_EQ(1, IsRingConvex(RingOf({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}})))
        << "a collinear middle point is no reflex corner";
    // At (40,40) the path turns right while the other corners turn left, and that one reflex
    // corner makes the L concave.
    EXPECT_EQ(0, IsRingConvex(RingOf({{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {40, 40, 0}, {40, 100, 0}, {0, 100, 0}})));

    EXPECT_EQ(1, RingOrientation(RingOf({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}})));
    EXPECT_EQ(-1, RingOrientation(RingOf({{0, 0, 0}, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}})));
}

TEST(ClipRing, ConcaveOutlinesSplitIntoConvexLoopsCoveringThem) {
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> points;
        // A lower bound, so a split into more loops also passes. One reflex corner needs at least
        // two convex loops, and the U with its two needs three.
        size_t fewestLoops;
        std::vector<AcGePoint2d> inside, outside;
    } cases[] = {
        {"an L, counter-clockwise",
         {{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {40, 40, 0}, {40, 100, 0}, {0, 100, 0}},
         2,
         {{90, 20}, {20, 90}, {20, 20}},
         {{70, 70}, {110, 20}}},
        {"an L, clockwise",
         {{0, 0, 0}, {0, 100, 0}, {40, 100, 0}, {40, 40, 0}, {100, 40, 0}, {100, 0, 0}},
         2,
         {{90, 20}, {20, 90}, {20, 20}},
         {{70, 70}}},
        {"a U: two reflex corners",
         {{0, 0, 0}, {90, 0, 0}, {90, 90, 0}, {60, 90, 0}, {60, 30, 0}, {30, 30, 0}, {30, 90, 0}, {0, 90, 0}},
         3,
         {{15, 80}, {75, 80}, {45, 15}},
         {{45, 60}, {-5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipRing ring = RingOf(c.points);
        ASSERT_EQ(0, IsRingConvex(ring));
        std::vector<ClipRing> loops;
        // The ring's own orientation goes in with it, because a reflex corner is a right turn in a
        // counter-clockwise outline and a left turn in a clockwise one.
        ASSERT_EQ(1, SplitIntoConvexLoops(ring, RingOrientation(ring), loops));
        EXPECT_GE(loops.size(), c.fewestLoops);
        double area = 0;
        for (const ClipRing& loop : loops) {
            EXPECT_EQ(1, IsRingConvex(loop));
            EXPECT_TRUE(loop.front().isEqualTo(loop.back())) << "each loop is closed";
            // Absolute areas, so that loops or outlines wound clockwise don't cancel against the
            // others.
            area += std::fabs(Area(loop));
        }
        // For the L this is 100 x 40 + 40 x 60 = 6400, for the U 8100 - 1800 = 6300. An overlap
        // could still make up for a gap of the same size, which is why the points below are probed
        // as well.
        EXPECT_NEAR(std::fabs(Area(ring)), area, 1e-6) << "the loops cover the outline once";
        for (AcGePoint2d p : c.inside) EXPECT_TRUE(Inside(loops, p)) << p.x << "," << p.y;
        for (AcGePoint2d p : c.outside) EXPECT_FALSE(Inside(loops, p)) << p.x << "," << p.y;
    }
}

TEST(ClipRing, WhereAPointLiesAgainstTheRing) {
    const ClipRing square = RingOf({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    const ClipRing l = RingOf({{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {40, 40, 0}, {40, 100, 0}, {0, 100, 0}});
    struct Case {
        const char* what;
        // Points at one of the two local rings above, which must outlive the table.
        const ClipRing* ring;
        AcGePoint2d p;
        int where;
    } cases[] = {
        {"a vertex", &square, {100, 100}, 0},
        {"the first vertex", &square, {0, 0}, 0},
        {"on an edge", &square, {100, 30}, 0},
        {"on the bottom edge", &square, {30, 0}, 0},
        {"on the closing edge", &square, {0, 40}, 0},
        {"inside", &square, {50, 50}, 2},
        {"outside", &square, {150, 50}, 1},
        {"level with an edge, outside", &square, {150, 100}, 1},
        {"in the notch of an L", &l, {70, 70}, 1},
        {"in an arm of an L", &l, {20, 70}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The point (150,100) lies on the line of the top edge but 50 beyond its end, so being
        // level with an edge must not count as being on it.
        EXPECT_EQ(c.where, ClassifyPointInRing(*c.ring, c.p));
    }
}

TEST(ClipRing, ExtentsAgainstALoop) {
    const ClipRing square = RingOf({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    struct Case {
        const char* what;
        AcGePoint3d from, to;
        AcGe::ClipCondition condition;
        // Expected as 1 or 0: the extents lie within a loop, or they surround the loops. Both are
        // 0 when the extents cross the square or lie apart from it.
        int insideSome, enclosesEvery;
    } cases[] = {
        {"a horizontal line inside gets a rectangle 0.001 high", {10, 50, 0}, {90, 50, 0}, AcGe::kAllSegmentsInside, 1, 0},
        {"a vertical line inside", {50, 10, 0}, {50, 90, 0}, AcGe::kAllSegmentsInside, 1, 0},
        {"a line across", {-50, 50, 0}, {150, 20, 0}, AcGe::kSegmentsIntersect, 0, 0},
        {"a line apart", {200, 0, 0}, {300, 50, 0}, AcGe::kAllSegmentsOutsideZeroWinds, 0, 0},
        {"a diagonal whose extents surround the square", {-10, -10, 0}, {110, 110, 0},
         AcGe::kAllSegmentsOutsideOddWinds, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbLine line(c.from, c.to);
        // The box of the line's extents is judged, not the line. The diagonal runs through the
        // square, yet its box from -10 to 110 crosses no edge. Zero or odd winds then tell a box
        // that lies apart from one that surrounds the square.
        EXPECT_EQ(c.condition, ClassifyExtentsAgainstLoop(&line, square));
        EXPECT_EQ(c.insideSome, ExtentsInsideSomeLoop(&line, square));
        EXPECT_EQ(c.enclosesEvery, ExtentsEncloseEveryLoop(&line, square));
    }
}

}  // namespace
