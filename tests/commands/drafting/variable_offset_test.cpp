// The variable-distance offset of a line, an arc, a polyline and a spline: where the new curve lies
// for the picked points, distances and side, and the kinds that give nothing.
#include <cmath>
#include <string>
#include <vector>
#include "commands/drafting/variable_offset.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/spline.h"
#include "tests/commands/drafting/curve_commands_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class VariableOffset : public CurveCommandTest {
protected:
    // Runs the command and reads back the new polyline. The result is empty unless exactly one
    // entity was added and that entity is a polyline, so a failed command shows up as a wrong
    // number of vertices.
    std::vector<AcGePoint2d> OffsetVertices(const std::string& answers) {
        const size_t before = ModelSpace().size();
        Answers(answers);
        EOffset();
        std::vector<AcGePoint2d> out;
        if (ModelSpace().size() != before + 1) return out;
        std::unique_ptr<AcDbPolyline> pl = Newest<AcDbPolyline>();
        for (unsigned i = 0; pl && i < pl->numVerts(); ++i) {
            AcGePoint2d p;
            pl->getPointAt(i, p);
            out.push_back(p);
        }
        return out;
    }
};

// The ASSERT leaves only this function, not the test that called it. It keeps the loop from
// reading past the end of the shorter list.
void ExpectVertices(const std::vector<AcGePoint2d>& expected, const std::vector<AcGePoint2d>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, actual[i].x, 1e-9);
        EXPECT_NEAR(expected[i].y, actual[i].y, 1e-9);
    }
}

// The answers are the pick of the curve, two points, the distance at each of them, and a point on
// the wanted side. The two points may lie off the line, as only their feet on it count: (10, 5)
// stands for (10, 0). With distances of 0 and 50 the new line runs from (10, 0) to (90, 50).
TEST_F(VariableOffset, ALineGivesOneSegmentBetweenTheFeet) {
    // All cases share this line. The offsets drawn by earlier cases stay in the drawing but lie 20
    // away, so the pick at (50, 0) still finds the source.
    Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    struct Case {
        const char* what;
        const char* answers;
        std::vector<AcGePoint2d> vertices;
    } cases[] = {
        {"equal distances: parallel on the side point's side", "50,0\n10,5\n90,-5\n20\n20\n50,30\n", {{10, 20}, {90, 20}}},
        {"the other side", "50,0\n10,5\n90,5\n20\n20\n50,-30\n", {{10, -20}, {90, -20}}},
        {"from 0 to 50: starting on the line at the first foot", "50,0\n10,5\n90,5\n0\n50\n50,30\n", {{10, 0}, {90, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectVertices(c.vertices, OffsetVertices(c.answers));
    }
}

// The angle and the distance both grow evenly in twenty steps of 0.05. Halfway, at 45 degrees, the
// distance is 10 + 0.5 * 20 = 20, so the radius is 80 inside and 120 outside.
TEST_F(VariableOffset, AnArcGives21PointsInsideOrOutsideItsCircle) {
    Add(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, kPi / 2));
    struct Case {
        const char* what;
        const char* answers;
        double sign;
    } cases[] = {
        {"side point inside: radii r - d", "@pick 70.7107,70.7107\n100,0\n0,100\n10\n30\n10,10\n", -1},
        {"side point outside: radii r + d", "@pick 70.7107,70.7107\n100,0\n0,100\n10\n30\n200,200\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AcGePoint2d> track = OffsetVertices(c.answers);
        ASSERT_EQ(21u, track.size());
        for (int i = 0; i <= 20; ++i) {
            double t = 0.05 * i;
            double radius = 100 + c.sign * (10 + t * 20), angle = t * kPi / 2;
            // The tolerance is wider than for the straight curves, since the points come from
            // sines and cosines multiplied by radii of about a hundred.
            EXPECT_NEAR(radius * std::cos(angle), track[i].x, 1e-6) << i;
            EXPECT_NEAR(radius * std::sin(angle), track[i].y, 1e-6) << i;
        }
    }
}

TEST_F(VariableOffset, PickedPointsAcrossAngleZeroSweepByPlainInterpolation) {
    // An arc from -45 to 45 degrees; the points picked at 350 and at 10 degrees.
    Add(new AcDbArc(AcGePoint3d(0, 0, 0), 100, -kPi / 4, kPi / 4));
    const double a1 = 350 * kPi / 180, a2 = 10 * kPi / 180;
    // to_string writes six decimals, so the picked points are slightly off their angles; the
    // comparisons below allow 1e-3 for that. The side point (200, 0) lies outside the circle,
    // which makes the radius 100 + 5 = 105.
    std::string answers = "100,0\n" + std::to_string(100 * std::cos(a1)) + "," + std::to_string(100 * std::sin(a1)) + "\n" +
                          std::to_string(100 * std::cos(a2)) + "," + std::to_string(100 * std::sin(a2)) + "\n5\n5\n200,0\n";
    std::vector<AcGePoint2d> track = OffsetVertices(answers);
    ASSERT_EQ(21u, track.size());
    EXPECT_NEAR(-105, track[10].x, 1e-3) << "halfway between 350 and 10 degrees taken as 180";
    EXPECT_NEAR(0, track[10].y, 1e-3);
}

// The points are picked at both ends, so the distances 10 and 30 belong to the first and last
// vertex and the middle one gets 20. The side point (50, 50) puts all of them above the polyline.
TEST_F(VariableOffset, APolylineGrowsItsDistanceVertexByVertex) {
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0, 0, 0);
    pl->addVertexAt(1, AcGePoint2d(100, 0), 0, 0, 0);
    pl->addVertexAt(2, AcGePoint2d(200, 0), 0, 0, 0);
    Add(pl);
    ExpectVertices({{0, 10}, {100, 20}, {200, 30}}, OffsetVertices("50,0\n0,0\n200,0\n10\n30\n50,50\n"));
}

// The command moves the control points and not points on the curve. The first gets the distance 0
// and the last 30, and the two between them get 10 and 20.
TEST_F(VariableOffset, ASplineFollowsItsOffsetControlPolygon) {
    AcGePoint3dArray fit{AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0)};
    Add(new AcDbSpline(fit, 26, 0.0));
    Answers("150,0\n0,0\n300,0\n0\n30\n150,100\n");
    EOffset();
    std::unique_ptr<AcDbSpline> offset = Newest<AcDbSpline>();
    ASSERT_TRUE(offset);
    ASSERT_EQ(2u, ModelSpace().size());
    // This has to stop the test when it fails, because the loop below asks both splines for
    // control points 0 to 3.
    ASSERT_EQ(4, offset->numControlPoints()) << "four fit points give four control points";
    // The source's control points lie on the x axis; each is moved up by 0, 10, 20 and 30.
    OpenedObject<AcDbSpline> picked(ModelSpace()[0], AcDb::kForRead);
    ASSERT_TRUE(picked);
    for (int i = 0; i < 4; ++i) {
        AcGePoint3d c, o;
        picked->getControlPointAt(i, c);
        offset->getControlPointAt(i, o);
        // All the control points lie on one horizontal line, so moving them square to it changes y
        // and leaves x alone.
        EXPECT_NEAR(c.x, o.x, 1e-9) << i;
        EXPECT_NEAR(10.0 * i, o.y, 1e-9) << i;
    }
}

// The circle, the 2D polyline and the single vertex lie apart, so each pick can meet only one of
// them.
TEST_F(VariableOffset, OtherKindsAndOneVertexGiveNothing) {
    Add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 50));
    AcGePoint3dArray vertices{AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0)};
    Add(new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices));
    auto* dot = new AcDbPolyline;
    dot->addVertexAt(0, AcGePoint2d(0, 200), 0, 0, 0);
    Add(dot);
    struct Case {
        const char* what;
        const char* answers;
    } cases[] = {
        {"a circle", "50,0\n0,0\n10,0\n5\n5\n"},
        {"a 2D polyline", "250,0\n200,0\n300,0\n5\n5\n"},
        {"a polyline of one vertex", "0,200\n0,200\n10,200\n5\n10\n0,250\n"},
        {"cancelled at the side", "250,0\n200,0\n300,0\n5\n@cancel\n"},
        {"cancelled at a distance", "50,0\n0,0\n10,0\n@cancel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<AcDbObjectId> before = ModelSpace();
        Answers(c.answers);
        EOffset();
        // Comparing the list of ids, and not just their number, would also show an entity that had
        // been replaced by a new one.
        EXPECT_EQ(before, ModelSpace());
    }
    // The test does not clear the transcript between cases, so the message of the one-vertex case
    // can still be found after the loop.
    EXPECT_TRUE(Printed("只有一个顶点"));
}

}  // namespace
