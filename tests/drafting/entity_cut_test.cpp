// Cutting single entities at the clip boundary: which pieces each side keeps, in which direction
// and at which height, arcs staying arcs, polylines coming out open and straight, and the older
// polylines as lightweight ones.
#include <cmath>
#include <memory>
#include <vector>
#include "drafting/clip_context.h"
#include "drafting/entity_cut.h"
#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/symbol_tables.h"
#include "tests/common/app_test.h"

namespace {

// Runs single entities through the clip and checks the pieces left in the context's retained list.
// A test builds a context with the side to keep and the boundary, passes it to CutEntity or
// CutBlockReference, then reads the list. Pieces add up in a context, so each cut gets a new one
// and the counts belong to that entity alone. The context holds the pieces; the tests only look at
// them through cast pointers. The last test needs no context, as it checks the distances and the
// order of points along an entity.
class EntityCut : public AppTest {
protected:
    // A context on the square (0, 0)-(100, 100), keeping the inside (outside clipping) or not.
    std::unique_ptr<ClipContext> Context(bool keepInside, std::vector<AcGePoint3d> outline = {}) {
        auto c = std::make_unique<ClipContext>(&db());
        // The flag names the side that is cut away: with 1, a line from x = -50 to 150 keeps its
        // part from 0 to 100.
        c->outside = keepInside ? 1 : 0;
        if (outline.empty()) outline = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        // EXPECT rather than ASSERT, because this helper returns a value and ASSERT needs a void
        // function. A refused boundary is reported, but the test goes on with the context.
        EXPECT_EQ(RTNORM, c->SetClipBoundary(outline.data(), static_cast<int>(outline.size())));
        return c;
    }
};

struct Segment {
    AcGePoint3d from, to;
};

// Pieces must come in the expected order and run from start to end in the expected direction. The
// points are compared in three dimensions, so a wrong height fails too.
void ExpectLines(const std::vector<Segment>& expected, const ClipContext& c) {
    ASSERT_EQ(expected.size(), c.retained.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const AcDbLine* line = AcDbLine::cast(c.retained[i].get());
        ASSERT_NE(nullptr, line);
        EXPECT_TRUE(line->startPoint().isEqualTo(expected[i].from)) << line->startPoint().x << "," << line->startPoint().y;
        EXPECT_TRUE(line->endPoint().isEqualTo(expected[i].to)) << line->endPoint().x << "," << line->endPoint().y;
    }
}

TEST_F(EntityCut, ALineCrossingTwiceKeepsTheSideOfTheClip) {
    // The ends have different heights on purpose. The pieces come out flat at the end point's 7,
    // not at the heights 4 and 6 that the slope would give at the two crossings.
    AcDbLine line(AcGePoint3d(-50, 50, 3), AcGePoint3d(150, 50, 7));
    line.setLayer("0");
    line.setColorIndex(3);
    auto inside = Context(true);
    ASSERT_EQ(RTNORM, CutEntity(*inside, &line));
    ExpectLines({{{0, 50, 7}, {100, 50, 7}}}, *inside);
    EXPECT_EQ(3, inside->retained[0]->colorIndex()) << "a piece takes the entity's colour";

    auto outside = Context(false);
    ASSERT_EQ(RTNORM, CutEntity(*outside, &line));
    ExpectLines({{{-50, 50, 7}, {0, 50, 7}}, {{100, 50, 7}, {150, 50, 7}}}, *outside);

    // The same line drawn from right to left: its piece must run from x = 100 to 0, keeping the
    // direction of the entity and not that of the boundary.
    AcDbLine backwards(AcGePoint3d(150, 50, 0), AcGePoint3d(-50, 50, 0));
    auto again = Context(true);
    ASSERT_EQ(RTNORM, CutEntity(*again, &backwards));
    ExpectLines({{{100, 50, 0}, {0, 50, 0}}}, *again);
}

TEST_F(EntityCut, ACircleKeepsItsInsideArcs) {
    // The circle meets the edge x = 100 at y = 20 and y = 80 and reaches no other edge, so there
    // is one arc on each side.
    AcDbCircle circle(AcGePoint3d(100, 50, 0), AcGeVector3d(0, 0, 1), 30);
    auto c = Context(true);
    ASSERT_EQ(RTNORM, CutEntity(*c, &circle));
    ASSERT_EQ(1u, c->retained.size());
    const AcDbArc* arc = AcDbArc::cast(c->retained[0].get());
    ASSERT_NE(nullptr, arc) << "pieces of circles stay arcs";
    EXPECT_NEAR(30, arc->radius(), 1e-9);
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    EXPECT_NEAR(100, s.x, 1e-6);
    EXPECT_NEAR(100, e.x, 1e-6);
    AcGePoint3d mid;
    // Both halves of the circle have their ends at x = 100, so the end points can't tell which one
    // was kept. The midpoint can: it is at x = 70 for the inside half and 130 for the other.
    ASSERT_EQ(RTNORM, PieceMidpoint(arc, mid));
    EXPECT_NEAR(70, mid.x, 1e-6) << "the half inside the square";
}

TEST_F(EntityCut, PolylinesComeOutOpenStraightAndLightweight) {
    // A closed polyline whose closing segment runs inside the square.
    AcDbPolyline closed;
    const AcGePoint2d pts[4] = {{50, 50}, {150, 50}, {150, 80}, {50, 80}};
    // Only the first segment is bulged. It leaves the square through x = 100, and the segment at y
    // = 80 comes back in, so the path is cut twice.
    for (unsigned i = 0; i < 4; ++i) closed.addVertexAt(i, pts[i], i == 0 ? 0.4 : 0, 0, 0);
    closed.setClosed(true);
    closed.setElevation(12);
    auto c = Context(true);
    ASSERT_EQ(RTNORM, CutEntity(*c, &closed));
    ASSERT_EQ(2u, c->retained.size()) << "the inside path comes out in the pieces either side of the first vertex";
    for (const auto& piece : c->retained) {
        const AcDbPolyline* pl = AcDbPolyline::cast(piece.get());
        ASSERT_NE(nullptr, pl);
        EXPECT_FALSE(pl->isClosed());
        EXPECT_EQ(12, pl->elevation());
        for (unsigned i = 0; i < pl->numVerts(); ++i) {
            // Starts at 1 so that a bulge that was never read fails the check instead of passing
            // as 0.
            double bulge = 1;
            pl->getBulgeAt(i, bulge);
            EXPECT_EQ(0, bulge) << "bulged pieces come out straight";
        }
    }
    // The second piece starts where the path comes back in at (100,80), passes (50,80) and follows
    // the closing segment. It stops at the first vertex, (50,50), and isn't joined to the piece
    // that starts there.
    const AcDbPolyline* last = AcDbPolyline::cast(c->retained[1].get());
    AcGePoint2d from, to;
    last->getPointAt(0, from);
    last->getPointAt(last->numVerts() - 1, to);
    EXPECT_TRUE(from.isEqualTo(AcGePoint2d(100, 80)));
    EXPECT_TRUE(to.isEqualTo(AcGePoint2d(50, 50))) << "through the closing segment to the first vertex";

    // The path enters at (0,20), turns at (50,20) and leaves at (50,100), which gives the three
    // vertices expected of both older kinds.
    AcGePoint3dArray vertices{AcGePoint3d(-50, 20, 4), AcGePoint3d(50, 20, 4), AcGePoint3d(50, 150, 4)};
    AcDb3dPolyline threeD(AcDb::k3dSimplePoly, vertices);
    AcDb2dPolyline twoD(AcDb::k2dSimplePoly, vertices, 9);
    // The casts give both pointers one type, which the braced list needs.
    for (const AcDbEntity* e : {static_cast<const AcDbEntity*>(&threeD), static_cast<const AcDbEntity*>(&twoD)}) {
        auto k = Context(true);
        ASSERT_EQ(RTNORM, CutEntity(*k, e));
        ASSERT_EQ(1u, k->retained.size());
        const AcDbPolyline* pl = AcDbPolyline::cast(k->retained[0].get());
        ASSERT_NE(nullptr, pl) << "older polylines come out lightweight";
        ASSERT_EQ(3u, pl->numVerts());
        AcGePoint2d v;
        pl->getPointAt(0, v);
        EXPECT_TRUE(v.isEqualTo(AcGePoint2d(0, 20)));
        pl->getPointAt(2, v);
        EXPECT_TRUE(v.isEqualTo(AcGePoint2d(50, 100)));
    }
}

TEST_F(EntityCut, APointOnTheBoundaryBelongsToTheOutside) {
    struct Case {
        const char* what;
        AcGePoint3d at;
        // An outside clip is Context(true), which keeps the inside. In each case exactly one of
        // the two clips keeps the point, so a point on the boundary is neither lost nor doubled.
        bool keptByOutsideClip, keptByInsideClip;
    } cases[] = {
        {"on the boundary", {100, 30, 0}, false, true},
        {"inside", {50, 30, 0}, true, false},
        {"outside", {150, 30, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbPoint point(c.at);
        auto keepInside = Context(true), keepOutside = Context(false);
        ASSERT_EQ(RTNORM, CutEntity(*keepInside, &point));
        ASSERT_EQ(RTNORM, CutEntity(*keepOutside, &point));
        EXPECT_EQ(c.keptByOutsideClip ? 1u : 0u, keepInside->retained.size());
        EXPECT_EQ(c.keptByInsideClip ? 1u : 0u, keepOutside->retained.size());
    }
}

TEST_F(EntityCut, ALineAcrossTheSeamOfTwoLoopsStaysWhole) {
    // An L, cut into its two convex loops along y = 40: the line in its upright arm runs across
    // that seam, inside the L, crossing no edge.
    const std::vector<AcGePoint3d> l = {{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {40, 40, 0}, {40, 100, 0}, {0, 100, 0}};
    auto c = Context(true, l);
    std::vector<ClipRing> loops;
    ASSERT_EQ(1, SplitIntoConvexLoops(c->ring, RingOrientation(c->ring), loops));
    // The line spans y = 10 to 80, so its extents cross the seam at y = 40 in both loops. It must
    // still be kept whole, since it meets no edge of the L itself.
    AcDbLine line(AcGePoint3d(20, 10, 0), AcGePoint3d(20, 80, 5));
    for (const ClipRing& loop : loops)
        EXPECT_EQ(AcGe::kSegmentsIntersect, ClassifyExtentsAgainstLoop(&line, loop)) << "no loop settles it";
    ASSERT_EQ(RTNORM, CutEntity(*c, &line));
    // Even uncut, the line comes out flat at its end point's height of 5.
    ExpectLines({{{20, 10, 5}, {20, 80, 5}}}, *c);
    // This context cuts the inside away, and the line lies wholly within the L, so nothing may
    // remain.
    auto inside = Context(false, l);
    ASSERT_EQ(RTNORM, CutEntity(*inside, &line));
    EXPECT_TRUE(inside->retained.empty());
}

// A block that holds itself, crossing the boundary, is not expanded over and over: its reference
// stays as it was, and the clip says which block.
TEST_F(EntityCut, ABlockThatHoldsItselfIsNotExpanded) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, db().getBlockTable(table, AcDb::kForWrite));
    auto* self = new AcDbBlockTableRecord;
    self->setName("SELF");
    AcDbObjectId selfId;
    // The record is added while still empty, because the reference placed inside it below needs
    // its id.
    ASSERT_EQ(Acad::eOk, table->add(selfId, self));
    table->close();
    // The line runs from x = -50 to 50, so the block crosses the boundary at x = 0 and the clip
    // can't settle it as wholly inside or outside. The reference beside it closes the circle.
    for (AcDbEntity* e : std::vector<AcDbEntity*>{new AcDbLine(AcGePoint3d(-50, 50, 0), AcGePoint3d(50, 50, 0)),
                                                  new AcDbBlockReference(AcGePoint3d(0, 0, 0), selfId)}) {
        ASSERT_EQ(Acad::eOk, self->appendAcDbEntity(e));
        // Once appended, the entities belong to the block, so they are closed and not deleted
        // here.
        e->close();
    }
    self->close();
    AcDbBlockReference reference(AcGePoint3d(0, 0, 0), selfId);
    std::unique_ptr<ClipContext> c = Context(true);
    // The refusal must come back as RTERROR with no pieces left, so that the caller can tell it
    // from a cut that kept nothing.
    EXPECT_EQ(RTERROR, c->CutBlockReference(&reference));
    EXPECT_TRUE(c->retained.empty());
    EXPECT_NE(Transcript().find("块\"SELF\"包含其自身，不能裁剪，保持原样。"), std::string::npos) << TranscriptUtf8();
}

TEST_F(EntityCut, DistancesAndOrderAlongAPolyline) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), 0, 0, 0);
    pl.addVertexAt(1, AcGePoint2d(100, 0), 0, 0, 0);
    pl.addVertexAt(2, AcGePoint2d(100, 100), 0, 0, 0);
    // The whole first segment, 100, plus 50 up the second.
    EXPECT_NEAR(150, DistanceAlongEntity(&pl, AcGePoint3d(100, 50, 0)), 1e-9);
    EXPECT_NEAR(30, DistanceAlongEntity(&pl, AcGePoint3d(30, 0, 0)), 1e-9);
    // Given at distances 150, 30 and 100, the points must be sorted in place to 30, 100, 150. Two
    // of them share x = 100, so sorting by x alone would not settle their order.
    AcGePoint3dArray points{AcGePoint3d(100, 50, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(100, 0, 0)};
    SortAlongEntity(points, &pl);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(30, 0, 0)));
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(100, 50, 0)));
}

}  // namespace
