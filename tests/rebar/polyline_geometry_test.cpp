// Polyline geometry: a rebar moved to new covers from its outline, and a line's crossings with a
// polyline.
#include "rebar/polyline_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "platform/db/polyline.h"
#include "tests/common/route_drawing_test.h"

namespace {

// Runs two operations on polylines kept in a drawing and compares the resulting points with
// hand-computed ones. Covers draws a rebar, lets RebuildPolylineWithEdgeCovers move its edges,
// then checks both the caller's arrays and the entity read back through Vertices. Crossings puts a
// polyline into model space and hands its id with two points to IntersectLineWithPolyline. Both
// compare through ExpectPoints, position by position, so a case fixes the order of its points too.
class PolylineGeometry : public RouteDrawingTest {
protected:
    std::vector<AcGePoint3d> Vertices(AcDbObjectId id) {
        std::vector<AcGePoint3d> v;
        AcDbPolyline* pl = nullptr;
        if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk) return v;
        for (unsigned i = 0; i < pl->numVerts(); ++i) {
            AcGePoint3d p;
            pl->getPointAt(i, p);
            v.push_back(p);
        }
        pl->close();
        return v;
    }
};

void ExpectPoints(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_LT(got[i].distanceTo(want[i]), 1e-9) << i;
}

// ---- covers ----

struct CoverCase {
    const char* name;
    // One point per rebar vertex, and one cover per edge between them. A closed shape repeats its
    // first point at the end, so five points make four edges.
    std::vector<AcGePoint3d> outline;
    std::vector<AcGePoint3d> rebar;
    std::vector<double> covers;
    // Two points on the line each open end is measured from; the closed cases leave them at the
    // origin.
    AcGePoint3d startRef[2], endRef[2];
    double startCover, endCover;
    std::vector<AcGePoint3d> rebuilt;
    // Covers come back without their sign: -5 goes in and 5 comes out.
    std::vector<double> coversAfter;
};

class Covers : public PolylineGeometry, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covers, TheRebarAndThePolylineTakeTheMovedEdges) {
    // A copy, because the rebuild writes into rebar and covers while GetParam returns a const
    // reference.
    CoverCase c = GetParam();
    const int count = static_cast<int>(c.rebar.size());
    AcDbObject* opened = AddPolylineRangeOpened(c.rebar.data(), count, nullptr, 0, 1);
    ASSERT_NE(opened, nullptr);
    const AcDbObjectId id = opened->objectId();
    RebuildPolylineWithEdgeCovers(AcDbPolyline::cast(opened), count, c.startRef, c.endRef, &c.startCover,
                                  &c.endCover, c.covers.data(), c.rebar.data(), c.outline.data());
    // Closed before Vertices opens the same id for reading, which is refused while an object is
    // open for write.
    opened->close();
    ExpectPoints(c.rebar, c.rebuilt);
    ExpectPoints(Vertices(id), c.rebuilt);
    EXPECT_EQ(c.covers, c.coversAfter);
}

// In OpenEndsOnTheReferences the start lies 5 from the line x = 0 and the end 5 from y = 50, so
// the old ends at x = 10 and y = 40 move to 5 and 45; the corner is where the moved edges y = 5
// and x = 95 meet.
INSTANTIATE_TEST_SUITE_P(
    Cases, Covers,
    ::testing::Values(
        CoverCase{"ClosedRectangleShrinks",
                  {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}},
                  {{3, 3, 0}, {97, 3, 0}, {97, 47, 0}, {3, 47, 0}, {3, 3, 0}},
                  {5, 5, 5, 5},
                  {},
                  {},
                  0,
                  0,
                  {{5, 5, 0}, {95, 5, 0}, {95, 45, 0}, {5, 45, 0}, {5, 5, 0}},
                  {5, 5, 5, 5}},
        // A negative cover puts the edge on the other side of its outline segment.
        CoverCase{"NegativeCoverCrosses",
                  {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}},
                  {{3, 3, 0}, {97, 3, 0}, {97, 47, 0}, {3, 47, 0}, {3, 3, 0}},
                  {-5, 5, 5, 5},
                  {},
                  {},
                  0,
                  0,
                  {{5, -5, 0}, {95, -5, 0}, {95, 45, 0}, {5, 45, 0}, {5, -5, 0}},
                  {5, 5, 5, 5}},
        CoverCase{"OpenEndsOnTheReferences",
                  {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}},
                  {{10, 3, 0}, {97, 3, 0}, {97, 40, 0}},
                  {5, 5},
                  {{0, 0, 0}, {0, 50, 0}},
                  {{0, 50, 0}, {100, 50, 0}},
                  5,
                  5,
                  {{5, 5, 0}, {95, 5, 0}, {95, 45, 0}},
                  {5, 5}},
        // Two edges in one line have no crossing: the vertex stays on the moved edge.
        CoverCase{"StraightOnThroughAVertex",
                  {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}},
                  {{0, 3, 0}, {50, 3, 0}, {100, 3, 0}},
                  {5, 5},
                  {{0, -10, 0}, {0, 10, 0}},
                  {{100, -10, 0}, {100, 10, 0}},
                  0,
                  0,
                  {{0, 5, 0}, {50, 5, 0}, {100, 5, 0}},
                  {5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- crossings ----

struct CrossingCase {
    const char* name;
    std::vector<AcGePoint3d> vertices;
    std::vector<double> bulges;
    bool closed;
    // Two points that fix an endless line: in ClosingSegmentFirst they stop at x = -4, yet
    // crossings at x = 0 and x = 10 are expected.
    AcGePoint3d a, b;
    std::vector<AcGePoint3d> crossings;
};

class Crossings : public PolylineGeometry, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Crossings, InOrderEachOnce) {
    const CrossingCase& c = GetParam();
    auto* pl = new AcDbPolyline();
    for (unsigned i = 0; i < c.vertices.size(); ++i)
        pl->addVertexAt(i, AcGePoint2d(c.vertices[i].x, c.vertices[i].y), c.bulges.empty() ? 0.0 : c.bulges[i]);
    pl->setClosed(c.closed);
    AcDbObjectId id;
    AppendToModelSpace(id, pl);
    AcGePoint3dArray found;
    // The result is a flag, not a count: ArcTwice finds two points and still returns 1.
    EXPECT_EQ(IntersectLineWithPolyline(c.a, c.b, id, found), c.crossings.empty() ? 0 : 1);
    ExpectPoints(found, c.crossings);
}

// A chord 5 from the centre of a circle of radius 10 has a half length of √(10² - 5²) = √75 ≈
// 8.66, which puts the crossings near x = 1.34 and x = 18.66.
const double kHalfChord = std::sqrt(75.0);

// A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle; positive runs
// counterclockwise, below a chord drawn left to right.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crossings,
    ::testing::Values(
        CrossingCase{"ThroughAVertex", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {}, false, {5, -5, 0}, {15, 5, 0},
                     {{10, 0, 0}}},
        CrossingCase{"ClosingSegmentFirst",
                     {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                     {},
                     true,
                     {-5, 5, 0},
                     {-4, 5, 0},
                     {{0, 5, 0}, {10, 5, 0}}},
        // A half circle below the chord from (0, 0) to (20, 0), met twice by y = -5.
        CrossingCase{"ArcTwice",
                     {{0, 0, 0}, {20, 0, 0}},
                     {1.0, 0.0},
                     false,
                     {-5, -5, 0},
                     {25, -5, 0},
                     {{10 - kHalfChord, -5, 0}, {10 + kHalfChord, -5, 0}}},
        CrossingCase{"Missing", {{0, 0, 0}, {10, 0, 0}}, {}, false, {0, 5, 0}, {10, 5, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolylineGeometry, OnlyALightweightPolylineIsCrossed) {
    const AcDbObjectId text =
        AddText(AcGePoint3d(0, 0, 0), "注", "注释文字", nullptr, -1, -1, -1, -1);
    AcGePoint3dArray found;
    // A point put in beforehand shows that the refused call neither adds to the array nor clears
    // it.
    found.append(AcGePoint3d(1, 2, 3));
    EXPECT_EQ(IntersectLineWithPolyline(AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0), text, found), 0);
    EXPECT_EQ(found.length(), 1);
}

}  // namespace
