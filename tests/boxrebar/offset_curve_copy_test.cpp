// OffsetCurveCopy: the piece of a curve's offset copy between two bounding curves.
#include <gtest/gtest.h>

#include <cmath>

#include "boxrebar/plan_bars.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/arc.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

class OffsetCurveCopyTest : public BoxRebarTest {
protected:
    AcDbObjectId Add(AcDbEntity* e) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        return id;
    }
    AcDbObjectId Polyline(std::initializer_list<AcGePoint2d> points) {
        auto* p = new AcDbPolyline;
        unsigned i = 0;
        for (const AcGePoint2d& v : points) p->addVertexAt(i++, v);
        return Add(p);
    }
    AcDbObjectId Line(double x0, double y0, double x1, double y1) {
        return Add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    }
    // The copy of the source between the two bounds at the distance; the source is opened here and
    // the call closes it.
    AcDbObjectId Copy(AcDbObjectId source, AcDbObjectId bound1, AcDbObjectId bound2, double distance) {
        AcDbEntity* s = nullptr;
        EXPECT_EQ(acdbOpenObject(s, source, AcDb::kForRead), Acad::eOk);
        Opened<AcDbEntity> b1(bound1), b2(bound2);
        AcDbObjectId out;
        CBoxGirderRebarDrawer::OffsetCurveCopy(out, s, b1.get(), b2.get(), distance, "点划线", "copies", -1);
        return out;
    }
    // The piece's two ends.
    static void ExpectEnds(AcDbObjectId id, AcGePoint3d start, AcGePoint3d end) {
        Opened<AcDbCurve> c(id);
        ASSERT_TRUE(c);
        AcGePoint3d s, e;
        c->getStartPoint(s);
        c->getEndPoint(e);
        EXPECT_NEAR(s.distanceTo(start), 0, 1e-6) << s.x << "," << s.y;
        EXPECT_NEAR(e.distanceTo(end), 0, 1e-6) << e.x << "," << e.y;
        EXPECT_EQ(std::string(c->layer()), "点划线");
    }
};

TEST_F(OffsetCurveCopyTest, PieceBetweenTheBoundsOfTheCopyOrTheOffset) {
    const AcDbObjectId route = Polyline({{0, 0}, {1000, 0}});
    const AcDbObjectId start = Line(100, -50, 100, 50), end = Line(900, -50, 900, 50);
    const struct {
        double distance;
        double y;  // right of travel is -y
    } cases[] = {{0, 0}, {0.0009, 0}, {20, -20}, {-35, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const AcDbObjectId piece = Copy(route, start, end, c.distance);
        ExpectEnds(piece, AcGePoint3d(100, c.y, 0), AcGePoint3d(900, c.y, 0));
        EXPECT_TRUE(GroupEntityIds("copies").contains(piece));
    }
    // The source is left as it was, closed.
    Opened<AcDbPolyline> source(route);
    EXPECT_EQ(source->numVerts(), 2u);
}

TEST_F(OffsetCurveCopyTest, NoCopyWithoutACurveOrTwoClearCuts) {
    const AcDbObjectId start = Line(100, -50, 100, 50), end = Line(900, -50, 900, 50);
    const AcDbObjectId route = Polyline({{0, 0}, {1000, 0}});
    // A line is offset but not copied.
    EXPECT_TRUE(Copy(Line(0, 0, 1000, 0), start, end, 0).isNull());
    EXPECT_FALSE(Copy(Line(0, 0, 1000, 0), start, end, 5).isNull());
    // A text is no curve.
    EXPECT_TRUE(Copy(Add(new AcDbText(AcGePoint3d(0, 0, 0), "x")), start, end, 5).isNull());
    // A bound that crosses the copy twice.
    const AcDbObjectId twice = Polyline({{100, 50}, {100, -50}, {150, -50}, {150, 50}});
    EXPECT_TRUE(Copy(route, twice, end, 0).isNull());
    // A bound that meets it nowhere, even extended.
    EXPECT_TRUE(Copy(route, Line(100, 10, 200, 10), end, 0).isNull());
}

TEST_F(OffsetCurveCopyTest, BoundReachingOnlyByItsExtensionTakesTheCrossingNearerItsEnds) {
    const AcDbObjectId route = Polyline({{0, 0}, {1000, 0}});
    // An arc above the route whose circle crosses it at x = 350 and 650; its ends lie nearer 350.
    const double toRad = 3.14159265358979 / 180;
    const AcDbObjectId arc = Add(new AcDbArc(AcGePoint3d(500, 200, 0), 250, 60 * toRad, 170 * toRad));
    const AcDbObjectId end = Line(900, -50, 900, 50);
    ExpectEnds(Copy(route, arc, end, 0), AcGePoint3d(350, 0, 0), AcGePoint3d(900, 0, 0));
    // A short line whose extension crosses once.
    ExpectEnds(Copy(route, Line(200, 20, 200, 40), end, 0), AcGePoint3d(200, 0, 0), AcGePoint3d(900, 0, 0));
}

TEST_F(OffsetCurveCopyTest, CutAtAnEndOfTheCopyKeepsThePieceBetweenTheCuts) {
    const AcDbObjectId route = Polyline({{0, 0}, {1000, 0}});
    const AcDbObjectId atStart = Line(0, -50, 0, 50), end = Line(900, -50, 900, 50);
    ExpectEnds(Copy(route, atStart, end, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0));
    // Both cuts at the copy's ends: one piece, no copy.
    EXPECT_TRUE(Copy(route, atStart, Line(1000, -50, 1000, 50), 0).isNull());
}

TEST_F(OffsetCurveCopyTest, APlansBarsAtOneOffsetCutEachTheirOwnPieceFromOneCopy) {
    const AcDbObjectId route = Polyline({{0, 0}, {100, 0}, {200, 50}});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    DrawnMarks marks;
    const PlanBars bars{drawer, marks, route, AcGeMatrix3d(), "copies"};
    const AcDbObjectId a = Line(10, -20, 10, 20), b = Line(30, -20, 30, 20), c = Line(50, -20, 50, 20),
                       d = Line(90, -20, 90, 20);
    // Right of the route is below it.
    const struct {
        double offset;
        AcDbObjectId from, to;
        AcGePoint3d start, end;
    } cases[] = {{2, a, b, {10, -2, 0}, {30, -2, 0}},
                 {2, c, d, {50, -2, 0}, {90, -2, 0}},
                 {-3, a, d, {10, 3, 0}, {90, 3, 0}},
                 {2, a, b, {10, -2, 0}, {30, -2, 0}}};
    std::vector<AcDbObjectId> pieces;
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.offset) + " from x = " + std::to_string(k.start.x));
        pieces.push_back(bars.Offset(k.offset, k.from, k.to, "点划线", -1));
        ExpectEnds(pieces.back(), k.start, k.end);
    }
    EXPECT_NE(pieces.front(), pieces.back());
    EXPECT_EQ(bars.copies->size(), 2u);
    // A design line that is no curve gives no bar.
    const PlanBars noCurve{drawer, marks, Add(new AcDbText(AcGePoint3d(0, 0, 0), "x", AcDbObjectId(), 2.5)),
                           AcGeMatrix3d(), "copies"};
    EXPECT_TRUE(noCurve.Offset(2, a, b, "点划线", -1).isNull());
}

}  // namespace
