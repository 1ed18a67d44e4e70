// AcDbCurve::extend: a line, an arc and an open polyline lengthened at either end to a point on that
// end's extension; a point elsewhere refused; closed curves, which have no end, refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"

namespace {

// Lengthens curves at one end and checks the returned status together with both end points
// afterwards. Each table row builds its own curve, asks for a target point, and expects either
// that the chosen end moved there or that nothing moved. The polyline built here has straight
// first and last pieces around a half circle, so growth at an end can be told from damage to the
// middle. Closed curves are tested apart, with targets that would otherwise be plausible.
std::unique_ptr<AcDbPolyline> openPolyline() {
    auto p = std::make_unique<AcDbPolyline>();
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(10, 0), 1);  // a half circle up to (10, 10), bulging east
    p->addVertexAt(2, AcGePoint2d(10, 10));
    p->addVertexAt(3, AcGePoint2d(5, 10));
    return p;
}

TEST(CurveExtend, EitherEndReachesAPointOnItsExtension) {
    struct Case {
        const char* what;
        // A factory, not a curve, because extend changes the object and rows share the same
        // shapes.
        std::function<std::unique_ptr<AcDbCurve>()> make;
        bool atStart;
        AcGePoint3d to;
        Acad::ErrorStatus status;
        // Both ends are compared, so the end not asked for must stay put, and a refusal must leave
        // the two as built.
        AcGePoint3d start, end;  // afterwards
    };
    auto line = [] { return std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)); };
    // A quarter arc about the origin from (5, 0) to (0, 5).
    auto arc = [] { return std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 5.0, 0.0, M_PI / 2); };
    // 5/√2 is about 3.54, which puts (-r2, r2) and (r2, -r2) on the circle, each 45 degrees past
    // an end of the arc. The refused point (6, -1) is about 6.08 from the centre.
    const double r2 = 5 / std::sqrt(2.0);
    const Case cases[] = {
        {"a line's end", line, false, {15, 0, 0}, Acad::eOk, {0, 0, 0}, {15, 0, 0}},
        {"a line's start", line, true, {-4, 0, 0}, Acad::eOk, {-4, 0, 0}, {10, 0, 0}},
        {"a point off the line's extension", line, false, {15, 1, 0}, Acad::eInvalidInput, {0, 0, 0}, {10, 0, 0}},
        {"a point behind the end asked for", line, false, {-4, 0, 0}, Acad::eInvalidInput, {0, 0, 0}, {10, 0, 0}},
        {"an arc's end along its circle", arc, false, {-r2, r2, 0}, Acad::eOk, {5, 0, 0}, {-r2, r2, 0}},
        {"an arc's start", arc, true, {r2, -r2, 0}, Acad::eOk, {r2, -r2, 0}, {0, 5, 0}},
        {"a point off the arc's circle", arc, true, {6, -1, 0}, Acad::eInvalidInput, {5, 0, 0}, {0, 5, 0}},
        {"an open polyline's last piece", [] { return std::unique_ptr<AcDbCurve>(openPolyline()); }, false, {-3, 10, 0},
         Acad::eOk, {0, 0, 0}, {-3, 10, 0}},
        {"an open polyline's first piece", [] { return std::unique_ptr<AcDbCurve>(openPolyline()); }, true, {-2, 0, 0},
         Acad::eOk, {-2, 0, 0}, {5, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AcDbCurve> curve = c.make();
        EXPECT_EQ(curve->extend(c.atStart, c.to), c.status);
        AcGePoint3d s, e;
        curve->getStartPoint(s);
        curve->getEndPoint(e);
        // A tolerance is needed because an arc's ends are computed from angles.
        EXPECT_NEAR(s.distanceTo(c.start), 0, 1e-9);
        EXPECT_NEAR(e.distanceTo(c.end), 0, 1e-9);
    }
    // The polyline keeps its half circle when its straight ends grow.
    auto p = openPolyline();
    ASSERT_EQ(p->extend(true, AcGePoint3d(-2, 0, 0)), Acad::eOk);
    // Index 1 still names the half circle only if extend moves vertex 0; a vertex inserted in
    // front would shift the bulge to index 2.
    EXPECT_DOUBLE_EQ(p->getBulgeAt(1), 1.0);
}

TEST(CurveExtend, ClosedCurvesHaveNoEndToLengthen) {
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
    // The target lies on the circle, so the refusal comes from the curve being closed, not from
    // the point.
    EXPECT_EQ(circle.extend(false, AcGePoint3d(5, 0, 0)), Acad::eNotApplicable);
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(0, 0));
    square.addVertexAt(1, AcGePoint2d(1, 0));
    square.addVertexAt(2, AcGePoint2d(1, 1));
    square.setClosed(true);
    // (-1, 0) is on the backward extension of the first side, a point an open polyline would
    // accept at its start.
    EXPECT_EQ(square.extend(true, AcGePoint3d(-1, 0, 0)), Acad::eNotApplicable);
    AcGePoint3d s;
    square.getStartPoint(s);
    EXPECT_EQ(s, AcGePoint3d(0, 0, 0));
}

}  // namespace
