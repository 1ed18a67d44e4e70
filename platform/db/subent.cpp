// Edge sub-entities: which edge a graphics marker names, and the edge as an entity of its own.
#include "platform/db/subent.h"
#include <cmath>
#include <limits>
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"

namespace {

// The number of edges: a polyline's pieces, one for any other curve.
int edgeCount(const AcDbCurve* c) {
    if (auto* pl = AcDbPolyline::cast(c)) {
        int n = static_cast<int>(pl->numVerts());
        // Fewer than two vertices give no edge, so the range checks in both callers refuse every
        // index. Four vertices give 4 edges when closed and 3 when open.
        if (n < 2) return 0;
        return pl->isClosed() ? n : n - 1;
    }
    return 1;
}

// The polyline piece (from 1) nearest to p; 0 when there is none.
int nearestEdge(const AcDbPolyline* pl, const AcGePoint3d& p) {
    ge::Curve c;
    // 0 is below the first edge number, so the caller's range check turns it into an error.
    if (!pl->toGeCurve(c)) return 0;
    int best = 0;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int i = 0; i < c.numPieces(); ++i) {
        ge::Piece g = c.piece(i);
        // Each piece becomes an open polyline of two vertices, so the distance is to that piece
        // alone. Its bulge sits on the first vertex.
        ge::Curve one = ge::Curve::polyline({g.start, g.end}, {g.bulge, 0}, false);
        // Both points are put at height 0, so the pick's z does not affect the choice.
        double d = ge::closestPoint(one, AcGePoint3d(p.x, p.y, 0)).distanceTo(AcGePoint3d(p.x, p.y, 0));
        // Strictly less: on a tie, as at a vertex shared by pieces 1 and 2, the lower number
        // stays.
        if (d < bestDist) {
            best = i + 1;
            bestDist = d;
        }
    }
    return best;
}

void copyLook(AcDbEntity* to, const AcDbEntity* from) {
    // A null layer or linetype id is skipped, which leaves the target's own setting.
    if (!from->layerId().isNull()) to->setLayer(from->layerId());
    to->setColorIndex(from->colorIndex());
    if (!from->linetypeId().isNull()) to->setLinetype(from->linetypeId());
    to->setLinetypeScale(from->linetypeScale());
}

// Piece i (from 0) of a polyline as a line or a counter-clockwise arc.
AcDbEntity* polylinePiece(const AcDbPolyline* pl, unsigned i) {
    double z = pl->elevation();
    AcGePoint2d a, b;
    pl->getPointAt(i, a);
    // The modulo closes the loop: with 4 vertices, piece 3 runs from vertex 3 to vertex 0.
    pl->getPointAt((i + 1) % pl->numVerts(), b);
    if (pl->segType(i) != AcDbPolyline::kArc) return new AcDbLine(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z));
    AcGeCircArc2d arc;
    pl->getArcSegAt(i, arc);
    AcGePoint2d c = arc.center();
    // For a clockwise quarter from (0,1) to (1,0) about the origin, sa is pi/2 and ea is 0. The
    // swap makes it 0 to pi/2.
    double sa = std::atan2(a.y - c.y, a.x - c.x), ea = std::atan2(b.y - c.y, b.x - c.x);
    // An arc runs counter-clockwise: a clockwise piece (negative bulge) is the arc from its end.
    if (pl->getBulgeAt(i) < 0) std::swap(sa, ea);
    return new AcDbArc(AcGePoint3d(c.x, c.y, z), arc.radius(), sa, ea);
}

}  // namespace

Acad::ErrorStatus AcDbEntity::getSubentPathsAtGsMarker(AcDb::SubentType, int, const AcGePoint3d&, const AcGeMatrix3d&,
                                                       int& numPaths, AcDbFullSubentPath*& subentPaths, int,
                                                       AcDbObjectId*) const {
    numPaths = 0;
    subentPaths = nullptr;
    return Acad::eNotApplicable;
}

AcDbEntity* AcDbEntity::subentPtr(const AcDbFullSubentPath&) const { return nullptr; }

Acad::ErrorStatus AcDbCurve::getSubentPathsAtGsMarker(AcDb::SubentType type, int gsMark, const AcGePoint3d& pickPoint,
                                                      const AcGeMatrix3d&, int& numPaths,
                                                      AcDbFullSubentPath*& subentPaths, int, AcDbObjectId*) const {
    numPaths = 0;
    subentPaths = nullptr;
    if (type != AcDb::kEdgeSubentType) return Acad::eNotApplicable;
    int n = edgeCount(this), edge = gsMark;
    if (auto* pl = AcDbPolyline::cast(this)) {
        // A marker within 1..n is taken as it is; the pick point decides only for others, such as
        // 0.
        if (edge < 1 || edge > n) edge = nearestEdge(pl, pickPoint);
    } else if (edge == 0) {
        edge = 1;
    }
    // Reached by a polyline without edges, and by another curve whose marker is neither 0 nor 1.
    if (edge < 1 || edge > n) return Acad::eInvalidInput;
    numPaths = 1;
    // An array from new[], handed to the caller even for one path.
    subentPaths = new AcDbFullSubentPath[1];
    subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(AcDb::kEdgeSubentType, edge));
    return Acad::eOk;
}

AcDbEntity* AcDbCurve::subentPtr(const AcDbFullSubentPath& path) const {
    const AcDbSubentId& sub = path.subentId();
    int n = edgeCount(this);
    if (sub.type() != AcDb::kEdgeSubentType || sub.index() < 1 || sub.index() > n) return nullptr;
    AcDbEntity* edge = nullptr;
    if (auto* pl = AcDbPolyline::cast(this)) {
        edge = polylinePiece(pl, static_cast<unsigned>(sub.index() - 1));
    } else {
        ge::Curve c;
        if (!toGeCurve(c)) return nullptr;
        edge = fromGeCurve(c, nullptr);
    }
    // The new entity has only geometry until here; it goes to the caller outside any database.
    copyLook(edge, this);
    return edge;
}
