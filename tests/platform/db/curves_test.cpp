// Curves: splines through their fit points, vertex polylines, and the kernel operations reached
// through the entities (intersections with extension modes, parameters off the curve).
#include <gtest/gtest.h>
#include <memory>
#include "drawing_fixture.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/spline.h"

namespace {

TEST(Spline, PassesThroughItsFitPointsWhateverOrderIsAsked) {
    AcGePoint3dArray fit{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 8, 0), AcGePoint3d(25, 5, 0), AcGePoint3d(40, 12, 0),
                         AcGePoint3d(55, 0, 0), AcGePoint3d(70, 4, 0)};
    AcDbSpline s(fit, 26, 0.0);
    ASSERT_FALSE(s.isNull());
    EXPECT_EQ(s.degree(), 3);
    EXPECT_EQ(s.numFitPoints(), 6);
    EXPECT_EQ(s.numControlPoints(), 6);
    for (const AcGePoint3d& p : fit) {
        double u = 0;
        ASSERT_EQ(s.getParamAtPoint(p, u), Acad::eOk) << p.x;
        AcGePoint3d q;
        s.getPointAtParam(u, q);
        EXPECT_NEAR(q.distanceTo(p), 0, 1e-6);
    }
    double u = 0;
    EXPECT_EQ(s.getParamAtPoint(AcGePoint3d(30, 40, 0), u), Acad::eInvalidInput);
}

TEST(Spline, TooFewDistinctPointsMakeANullSpline) {
    AcDbSpline one(AcGePoint3dArray{AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)}, 26, 0.0);
    EXPECT_TRUE(one.isNull());
    AcDbSpline two(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(4, 3, 0)}, 26, 0.0);
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(two.degree(), 1);
    double len = 0, end = 0;
    two.getEndParam(end);
    two.getDistAtParam(end, len);
    EXPECT_NEAR(len, 5, 1e-9);
}

TEST(Spline, AnUnboundedLineCutsItWhereItCrosses) {
    AcDbSpline s(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(20, 0, 0)}, 26, 0.0);
    AcDbLine cut(AcGePoint3d(10, -5, 0), AcGePoint3d(10, -4, 0));  // vertical, well below the spline
    AcGePoint3dArray pts;
    ASSERT_EQ(cut.intersectWith(&s, AcDb::kExtendThis, pts), Acad::eOk);
    ASSERT_EQ(pts.length(), 1);
    EXPECT_NEAR(pts[0].x, 10, 1e-9);
    EXPECT_NEAR(pts[0].y, 10, 1e-3);
}

TEST(VertexPolyline, VerticesComeBackInOrderOnceAppended) {
    dbtest::WorkingDb w;
    AcGePoint3dArray pts{AcGePoint3d(0, 0, 1), AcGePoint3d(5, 0, 2), AcGePoint3d(5, 5, 3)};
    AcDbObjectId id = dbtest::append(*w, new AcDb3dPolyline(AcDb::k3dSimplePoly, pts));
    AcDb3dPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
    AcGePoint3dArray seen;
    for (it->start(); !it->done(); it->step()) {
        AcDb3dPolylineVertex* v = nullptr;
        ASSERT_EQ(acdbOpenObject(v, it->objectId(), AcDb::kForRead), Acad::eOk);
        seen.append(v->position());
        v->close();
    }
    pl->close();
    EXPECT_EQ(seen, pts);
}

TEST(CurveKernel, ExtensionModesDecideWhatMeets) {
    AcDbLine line(AcGePoint3d(-20, 0, 0), AcGePoint3d(-15, 0, 0));
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
    AcGePoint3dArray bounded, extended;
    ASSERT_EQ(line.intersectWith(&circle, AcDb::kOnBothOperands, bounded), Acad::eOk);
    EXPECT_EQ(bounded.length(), 0);
    ASSERT_EQ(line.intersectWith(&circle, AcDb::kExtendThis, extended), Acad::eOk);
    EXPECT_EQ(extended.length(), 2);
    double t = 0;
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(0, 1, 0), t), Acad::eInvalidInput);
}

TEST(CurveKernel, APolylineSplitsIntoPolylinesOfItsLayer) {
    dbtest::WorkingDb w;
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(10, 0));
    pl->addVertexAt(2, AcGePoint2d(10, 10));
    pl->setColorIndex(3);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(pl->getSplitCurves(AcGePoint3dArray{AcGePoint3d(10, 5, 0)}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    for (void* p : pieces) {
        auto* c = static_cast<AcDbCurve*>(p);
        EXPECT_TRUE(c->isKindOf(AcDbPolyline::desc()));
        EXPECT_EQ(c->colorIndex(), 3);
        delete c;
    }
    delete pl;
}

}  // namespace
