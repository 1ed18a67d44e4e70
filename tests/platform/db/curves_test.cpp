// Curves: splines through their fit points, vertex polylines, and the kernel operations reached
// through the entities (intersections with extension modes, parameters off the curve).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/circle.h"
#include "platform/db/ent_list.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/spline.h"
#include "platform/db/symbol_tables.h"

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

// The extents are computed once and kept: every way the curve can change must drop them.
TEST(Spline, ExtentsFollowTheCurveWhicheverWayItChanges) {
    dbtest::WorkingDb w;
    AcGePoint3dArray fit{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 8, 0), AcGePoint3d(20, 0, 0)};
    AcDbObjectId id = dbtest::append(*w, new AcDbSpline(fit, 4, 0.0));
    auto extents = [&] {
        AcDbSpline* s = nullptr;
        EXPECT_EQ(acdbOpenObject(s, id, AcDb::kForRead), Acad::eOk);
        AcDbExtents e;
        EXPECT_EQ(s->getGeomExtents(e), Acad::eOk);
        s->close();
        return e;
    };
    EXPECT_NEAR(extents().maxPoint().x, 20, 1e-9);
    EXPECT_EQ(extents().minPoint().x, extents().minPoint().x);  // asked again: the same box

    AcDbSpline* s = nullptr;
    ASSERT_EQ(acdbOpenObject(s, id, AcDb::kForWrite), Acad::eOk);
    s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));
    s->close();
    EXPECT_NEAR(extents().minPoint().x, 100, 1e-9);
    EXPECT_NEAR(extents().maxPoint().x, 120, 1e-9);

    ASSERT_EQ(acdbOpenObject(s, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(s->setControlPointAt(s->numControlPoints() - 1, AcGePoint3d(150, 0, 0)), Acad::eOk);
    s->close();
    EXPECT_NEAR(extents().maxPoint().x, 150, 1e-9);

    // A data list that moves every control point 50 down.
    resbuf* list = db::entGetList(id);
    for (resbuf* r = list; r; r = r->rbnext)
        if (r->restype == 10) r->resval.rpoint[1] -= 50;
    ASSERT_EQ(db::entModList(list), Acad::eOk);
    acutRelRb(list);
    EXPECT_LT(extents().maxPoint().y, -40);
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

// A spline of three cubic spans (six fit points give six control points).
AcGePoint3dArray ThreeSpanFit() {
    return AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 8, 1), AcGePoint3d(25, 5, 0),
                            AcGePoint3d(40, 12, 2), AcGePoint3d(55, 0, 0), AcGePoint3d(70, 4, 0)};
}

TEST(Spline, RaisedInDegreeItKeepsItsShape) {
    for (int degree : {5, 25}) {
        SCOPED_TRACE(degree);
        const AcDbSpline before(ThreeSpanFit(), 26, 0.0);
        ASSERT_EQ(3, before.numControlPoints() - before.degree());
        AcDbSpline raised(ThreeSpanFit(), 26, 0.0);
        ASSERT_EQ(Acad::eOk, raised.elevateDegree(degree));
        EXPECT_EQ(degree, raised.degree());
        EXPECT_EQ(0, raised.numFitPoints()) << "the fit data goes";
        EXPECT_EQ(raised.numControlPoints() + degree + 1, raised.numKnots());
        double a = 0, b = 0, ra = 0, rb = 0;
        before.getStartParam(a);
        before.getEndParam(b);
        raised.getStartParam(ra);
        raised.getEndParam(rb);
        ASSERT_DOUBLE_EQ(a, ra);
        ASSERT_DOUBLE_EQ(b, rb);
        for (int i = 0; i < 100; ++i) {
            double u = a + (b - a) * i / 99;
            AcGePoint3d p, q;
            ASSERT_EQ(Acad::eOk, before.getPointAtParam(u, p));
            ASSERT_EQ(Acad::eOk, raised.getPointAtParam(u, q));
            EXPECT_NEAR(0, p.distanceTo(q), 1e-9) << "at " << u;
        }
    }
    AcDbSpline one(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0), AcGePoint3d(20, 0, 0), AcGePoint3d(30, 5, 0)},
                   26, 0.0);
    ASSERT_EQ(Acad::eOk, one.elevateDegree(25));
    EXPECT_EQ(26, one.numControlPoints()) << "a one-span cubic at degree 25";
    EXPECT_EQ(Acad::eInvalidInput, one.elevateDegree(25)) << "not above the present degree";
    EXPECT_EQ(Acad::eInvalidInput, one.elevateDegree(3));
    AcDbSpline null;
    EXPECT_EQ(Acad::eInvalidInput, null.elevateDegree(5));
}

TEST(Spline, ARaisedSplineReadsBackFromItsFile) {
    dbtest::WorkingDb w;
    auto* s = new AcDbSpline(ThreeSpanFit(), 26, 0.0);
    ASSERT_EQ(Acad::eOk, s->elevateDegree(25));
    const int controlPoints = s->numControlPoints();
    dbtest::append(*w, s);
    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_raised_spline.dxf";
    ASSERT_EQ(Acad::eOk, w->saveAs(path)) << w->lastError();
    AcDbDatabase back(false, true);
    ASSERT_EQ(Acad::eOk, back.readDxfFile(path)) << back.lastError();
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, back.getBlockTable(table, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, table->getAt("*Model_Space", model, AcDb::kForRead));
    table->close();
    std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    ASSERT_EQ(1u, ids.size());
    AcDbSpline* read = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(read, ids[0], AcDb::kForRead));
    EXPECT_EQ(25, read->degree());
    EXPECT_EQ(controlPoints, read->numControlPoints());
    read->close();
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
