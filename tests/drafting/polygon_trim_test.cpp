// Clearing inside a polygon: what is cut, erased and left, the temporary boundary never left behind,
// the snap and echo settings afterwards, and the centroid the inner fences are drawn towards.
#include <cmath>
#include <vector>
#include "drafting/polygon_trim.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/sysvar.h"
#include "tests/commands/drafting/curve_commands_fixture.h"

namespace {

// Places lines and circles about a 100 by 100 square, clears the square and compares what is left
// in model space. Entities lying wholly inside the inner ring are erased, while those crossing the
// boundary are cut at the boundary itself. The centroid is checked separately on bare point
// arrays. Line and Circle return the id of what they add, which the tests later pass to Alive.
class PolygonTrim : public CurveCommandTest {
protected:
    AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) { return Add(new AcDbLine(a, b)); }
    AcDbObjectId Circle(AcGePoint3d c, double r) { return Add(new AcDbCircle(c, AcGeVector3d(0, 0, 1), r)); }
};

// The first corner is not repeated at the end; four points are enough for the closed square.
const AcGePoint3d kSquare[4] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};

// The direction of the corners does not matter. For the L, the areas 4000 and 2400 weigh the two
// centres, which gives (38.75, 38.75).
TEST_F(PolygonTrim, TheCentroidOfThePolygonsRegion) {
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> points;
        int found;
        AcGePoint3d centroid;
    } cases[] = {
        {"a square", {kSquare, kSquare + 4}, 1, {50, 50, 0}},
        {"a square given clockwise", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 1, {50, 50, 0}},
        // Two rectangles: 100 x 40 about (50, 20) and 40 x 60 about (20, 70).
        {"an L", {{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {40, 40, 0}, {40, 100, 0}, {0, 100, 0}}, 1,
         {(4000 * 50 + 2400 * 20) / 6400.0, (4000 * 20 + 2400 * 70) / 6400.0, 0}},
        {"two points bound nothing", {{0, 0, 0}, {100, 0, 0}}, 0, {-1, -1, -1}},
        {"three points on a line", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1 on each axis, so the failing cases show that the result is left untouched.
        AcGePoint3d centroid(-1, -1, -1);
        EXPECT_EQ(c.found, PolygonCentroid(c.points.data(), static_cast<int>(c.points.size()), &centroid));
        EXPECT_NEAR(c.centroid.x, centroid.x, 1e-9);
        EXPECT_NEAR(c.centroid.y, centroid.y, 1e-9);
        EXPECT_NEAR(c.centroid.z, centroid.z, 1e-9);
    }
}

TEST_F(PolygonTrim, EntitiesInsideGoAndThoseOutsideTheRingStay) {
    AcDbObjectId shortLine = Line({20, 20, 0}, {40, 30, 0});
    AcDbObjectId smallCircle = Circle({60, 60, 0}, 10);
    // The corners are about 70.7 from the centre, so a radius of 200 meets neither the boundary
    // nor the ring.
    AcDbObjectId enclosing = Circle({50, 50, 0}, 200);
    // Between the boundary and the ring 1 % inside it, touching neither.
    AcDbObjectId inTheBand = Line({99.6, 40, 0}, {99.6, 60, 0});
    AcDbObjectId outside = Line({150, 0, 0}, {150, 100, 0});
    const size_t before = ModelSpace().size();
    TrimInsidePolygon(kSquare, 4);
    EXPECT_FALSE(Alive(shortLine));
    EXPECT_FALSE(Alive(smallCircle));
    EXPECT_TRUE(Alive(enclosing)) << "a circle round the whole polygon is not selected";
    EXPECT_TRUE(Alive(inTheBand)) << "the ring does not reach the band along the boundary";
    EXPECT_TRUE(Alive(outside));
    EXPECT_EQ(before - 2, ModelSpace().size()) << "the temporary boundary is gone";
}

TEST_F(PolygonTrim, CrossingEntitiesLoseTheirPieceInside) {
    // This line crosses two sides and leaves two pieces; the next crosses only the left side and
    // leaves one, which makes the three lines expected below.
    AcDbObjectId across = Line({-50, 50, 0}, {150, 50, 0});
    AcDbObjectId endingInside = Line({-50, 30, 0}, {50, 30, 0});
    ed::setSysvar("OSMODE", ed::intValue(35, RTSHORT));
    // Set to 0 so that the 1 expected afterwards shows echo being switched on, not put back as it
    // was.
    ed::setSysvar("CMDECHO", ed::intValue(0, RTSHORT));
    TrimInsidePolygon(kSquare, 4);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines = Lines();
    // Points are compared within a tolerance, start with start and end with end, so a piece
    // running the other way would not match.
    auto has = [&](AcGePoint3d a, AcGePoint3d b) {
        for (const auto& l : lines)
            if (l.first.isEqualTo(a) && l.second.isEqualTo(b)) return true;
        return false;
    };
    EXPECT_EQ(3u, lines.size());
    EXPECT_TRUE(has({-50, 50, 0}, {0, 50, 0})) << "a line across keeps its two outer pieces";
    EXPECT_TRUE(has({100, 50, 0}, {150, 50, 0}));
    EXPECT_TRUE(has({-50, 30, 0}, {0, 30, 0})) << "a line ending inside keeps its outer piece";
    EXPECT_TRUE(Alive(across)) << "the first piece keeps the entity";
    EXPECT_TRUE(Alive(endingInside));
    EXPECT_EQ(35, ed::sysvarInt("OSMODE", -1)) << "the snaps come back";
    EXPECT_EQ(1, ed::sysvarInt("CMDECHO", -1)) << "command echo ends on";
    EXPECT_EQ(3u, ModelSpace().size()) << "no temporary boundary left";
}

TEST_F(PolygonTrim, NothingHappensWithoutARegion) {
    // Both lines meet each of the collapsed shapes below, so a clearing that went ahead could cut
    // or erase them.
    AcDbObjectId across = Line({-50, 0, 0}, {150, 0, 0});
    AcDbObjectId inside = Line({40, -1, 0}, {60, 1, 0});
    const std::vector<AcDbObjectId> before = ModelSpace();
    // A new entity uses up a handle even if it is erased later, so an unchanged seed proves more
    // than an unchanged entity list.
    const AcDbHandle seed = db().handseed();
    struct Case {
        const char* what;
        AcGePoint3d centre;
        double width, height;
    } rectangles[] = {
        {"no width", {50, 0, 0}, 0, 10},
        {"no height", {50, 0, 0}, 100, 0},
    };
    for (const Case& c : rectangles) {
        SCOPED_TRACE(c.what);
        TrimInsideRectangle(c.centre, c.width, c.height, 0);
        EXPECT_EQ(before, ModelSpace());
        EXPECT_EQ(seed, db().handseed()) << "no temporary entity was made";
    }
    const AcGePoint3d twoPoints[2] = {{0, 0, 0}, {100, 0, 0}};
    TrimInsidePolygon(twoPoints, 2);
    EXPECT_EQ(before, ModelSpace()) << "a two-point polygon clears nothing and leaves no boundary";
    EXPECT_TRUE(Alive(across));
    EXPECT_TRUE(Alive(inside));
}

}  // namespace
