// Picking one edge of an entity: the graphics marker a pick leaves in the selection (acedSSNameX),
// the edge path it names, and the edge as an entity of its own. Every piece of an open and of a
// closed polyline with arcs is picked at its middle; the edge must be the line or the arc between
// the piece's vertices, running the way the bulge says. Lines, arcs and circles are their own edge.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/selection.h"
#include "editing_fixture.h"

namespace {

class SubentPick : public EditingTest {
protected:
    // The marker a pick at p leaves, as a program reads it from the selection's details.
    int markerAt(const AcGePoint3d& p) {
        ads_point at = {p.x, p.y, p.z};
        ads_name ss;
        if (acedSSGet(nullptr, at, nullptr, nullptr, ss) != RTNORM) return -1;
        resbuf* details = nullptr;
        int marker = -1;
        if (acedSSNameX(&details, ss, 0) == RTNORM) {
            // (method ename marker ...): the marker is the third item after the opening bracket.
            resbuf* rb = details;
            for (int i = 0; rb && i < 3; ++i) rb = rb->rbnext;
            if (rb && rb->restype == RTLONG) marker = static_cast<int>(rb->resval.rlong);
        }
        acutRelRb(details);
        acedSSFree(ss);
        return marker;
    }
    // The edge of the entity under the pick, through the marker and the path, as a program gets it.
    std::unique_ptr<AcDbEntity> edgeAt(AcDbObjectId id, const AcGePoint3d& p) {
        int marker = markerAt(p);
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        int n = 0;
        AcDbFullSubentPath* paths = nullptr;
        std::unique_ptr<AcDbEntity> edge;
        if (e->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, marker, p, AcGeMatrix3d(), n, paths) == Acad::eOk && n == 1) {
            EXPECT_EQ(paths[0].objectIds().last(), id);
            edge.reset(e->subentPtr(paths[0]));
        }
        delete[] paths;
        e->close();
        return edge;
    }
};

// The middle of a piece from a to b with a bulge.
AcGePoint3d pieceMiddle(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
    AcGePoint2d m((a.x + b.x) / 2, (a.y + b.y) / 2);
    // The sagitta lies to the right of travel for a counter-clockwise (positive) bulge.
    double len = a.distanceTo(b), s = bulge * len / 2;
    AcGeVector2d right((b.y - a.y) / len, -(b.x - a.x) / len);
    return AcGePoint3d(m.x + right.x * s, m.y + right.y * s, 0);
}

TEST_F(SubentPick, EveryPieceOfAPolylineIsItsLineOrArc) {
    struct Vertex {
        double x, y, bulge;
    };
    struct Case {
        const char* what;
        std::vector<Vertex> v;
        bool closed;
    };
    const Case cases[] = {
        {"open, a line, a counter-clockwise arc, a clockwise arc and a line",
         {{0, 0, 0}, {10, 0, 1}, {10, 10, -0.5}, {20, 10, 0}, {20, 20, 0}}, false},
        {"closed, its closing piece an arc", {{100, 0, 0}, {120, 0, 0.4142}, {120, 20, 0}, {100, 20, -1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* pl = new AcDbPolyline;
        for (unsigned i = 0; i < c.v.size(); ++i) pl->addVertexAt(i, AcGePoint2d(c.v[i].x, c.v[i].y), c.v[i].bulge);
        pl->setClosed(c.closed);
        AcDbObjectId id = add(pl);
        size_t pieces = c.closed ? c.v.size() : c.v.size() - 1;
        for (size_t i = 0; i < pieces; ++i) {
            SCOPED_TRACE(i);
            const Vertex &a = c.v[i], &b = c.v[(i + 1) % c.v.size()];
            AcGePoint3d mid = pieceMiddle(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), a.bulge);
            EXPECT_EQ(markerAt(mid), static_cast<int>(i + 1)) << "the marker counts pieces from 1";
            std::unique_ptr<AcDbEntity> edge = edgeAt(id, mid);
            ASSERT_NE(edge, nullptr);
            AcGePoint3d s, e;
            if (a.bulge == 0) {
                auto* line = AcDbLine::cast(edge.get());
                ASSERT_NE(line, nullptr);
                s = line->startPoint();
                e = line->endPoint();
            } else {
                auto* arc = AcDbArc::cast(edge.get());
                ASSERT_NE(arc, nullptr);
                // Arcs run counter-clockwise: a clockwise piece is the arc from its end vertex.
                arc->getStartPoint(a.bulge > 0 ? s : e);
                arc->getEndPoint(a.bulge > 0 ? e : s);
                EXPECT_NEAR(arc->totalAngle(), 4 * std::atan(std::fabs(a.bulge)), 1e-9);
            }
            EXPECT_NEAR(s.distanceTo(AcGePoint3d(a.x, a.y, 0)), 0, 1e-9);
            EXPECT_NEAR(e.distanceTo(AcGePoint3d(b.x, b.y, 0)), 0, 1e-9);
        }
    }
}

TEST_F(SubentPick, LinesArcsAndCirclesAreTheirOwnEdge) {
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, -50, 0), AcGePoint3d(10, -50, 0)));
    AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, -80, 0), 5, 0, M_PI / 2));
    AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(40, -80, 0), AcGeVector3d::kZAxis, 3));
    struct Case {
        AcDbObjectId id;
        AcGePoint3d pick;
        AcRxClass* kind;
    };
    const Case cases[] = {
        {line, AcGePoint3d(5, -50, 0), AcDbLine::desc()},
        {arc, AcGePoint3d(5 * std::cos(0.5), -80 + 5 * std::sin(0.5), 0), AcDbArc::desc()},
        {circle, AcGePoint3d(43, -80, 0), AcDbCircle::desc()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(markerAt(c.pick), 0);
        std::unique_ptr<AcDbEntity> edge = edgeAt(c.id, c.pick);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->isA(), c.kind);
        EXPECT_FALSE(edge->isDatabaseResident()) << "the edge is the caller's, in no database";
    }
    // Only edges are named, and a polyline without pieces has none.
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, line, AcDb::kForRead), Acad::eOk);
    int n = 5;
    AcDbFullSubentPath* paths = nullptr;
    EXPECT_EQ(e->getSubentPathsAtGsMarker(AcDb::kVertexSubentType, 0, AcGePoint3d(), AcGeMatrix3d(), n, paths),
              Acad::eNotApplicable);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(e->subentPtr(AcDbFullSubentPath(line, AcDbSubentId(AcDb::kEdgeSubentType, 2))), nullptr);
    e->close();
    AcDbPolyline lone;
    lone.addVertexAt(0, AcGePoint2d(0, 0));
    EXPECT_EQ(lone.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1, AcGePoint3d(), AcGeMatrix3d(), n, paths),
              Acad::eInvalidInput);
}

TEST_F(SubentPick, OpeningAnEntityRefusesOtherObjects) {
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(e, line, AcDb::kForWrite), Acad::eOk);
    ASSERT_NE(e, nullptr);
    e->close();
    EXPECT_EQ(acdbOpenAcDbEntity(e, db().namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eWrongObjectType);
    EXPECT_EQ(e, nullptr);
    AcDbObject* nod = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(nod, db().namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk)
        << "the refused object was not left open";
    nod->close();
}

}  // namespace
