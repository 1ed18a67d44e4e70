// A polyline's piece comes from the selection at the pick point: its graphics marker is the piece's
// number, counted from 1 (the closing piece of a closed polyline last).
#include "rebartools/edge_picks.h"

#include <memory>

#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "platform/db/arc.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "platform/ge/circ_arc3d.h"
#include "platform/ge/line_seg3d.h"

namespace {

// The segment index of the polyline piece under the pick point; -1 when nothing lies there or the
// selection cannot tell which piece (each way with its message where the host gives one).
int PickedPiece(ads_point pickPoint) {
    ads_name set;
    if (acedSSGet(nullptr, pickPoint, nullptr, nullptr, set) != RTNORM) {
        acutPrintf("\n 没有选择!");
        return -1;
    }
    resbuf* details = nullptr;
    const int status = acedSSNameX(&details, set, 0);
    acedSSFree(set);
    if (status != RTNORM || !details) return -1;
    // (method ent marker ...): the marker is the third item after the list's opening.
    int marker = 0;
    int item = 0;
    for (const resbuf* rb = details; rb; rb = rb->rbnext) {
        if (rb->restype == RTLB || rb->restype == RTLE) continue;
        if (++item == 3) {
            marker = static_cast<int>(rb->resval.rlong);
            break;
        }
    }
    acutRelRb(details);
    return marker - 1;
}

// The piece as a new entity outside any database: a line, or an arc; null when there is none.
std::unique_ptr<AcDbEntity> PieceOf(const AcDbPolyline* polyline, int index) {
    if (index < 0 || static_cast<unsigned>(index) >= polyline->numVerts()) return nullptr;
    const unsigned i = static_cast<unsigned>(index);
    switch (polyline->segType(i)) {
    case AcDbPolyline::kLine: {
        AcGeLineSeg3d seg;
        if (polyline->getLineSegAt(i, seg) != Acad::eOk) return nullptr;
        return std::make_unique<AcDbLine>(seg.startPoint(), seg.endPoint());
    }
    case AcDbPolyline::kArc: {
        AcGeCircArc3d arc;
        if (polyline->getArcSegAt(i, arc) != Acad::eOk) return nullptr;
        return std::make_unique<AcDbArc>(arc.center(), arc.normal(), arc.radius(), arc.startAng(), arc.endAng());
    }
    default:
        return nullptr;
    }
}

// Red, or blue for an edge that is itself red (its own colour or its layer's).
short CopyColour(const AcDbEntity* edge) {
    short colour = edge->colorIndex();
    if (colour == 256) GetLayerColorIndex(edge->layerName(), &colour);
    return colour == 1 ? 5 : 1;
}

}  // namespace

int GetPickedSegmentEnds(AcDbEntity* entity, ads_point pickPoint, AcGePoint3d* start, AcGePoint3d* end) {
    if (!entity) return 0;
    OpenedObject<AcDbEntity> closer(entity);
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        *start = line->startPoint();
        *end = line->endPoint();
        return 1;
    }
    const AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    if (!polyline) {
        acutPrintf("\n 选择的实体必须为直线或多义线！");
        return 0;
    }
    const int index = PickedPiece(pickPoint);
    if (index < 0) return 0;
    // No piece under the point: nothing was picked, whatever the points held before.
    const std::unique_ptr<AcDbEntity> piece = PieceOf(polyline, index);
    if (!piece) return 0;
    if (const AcDbLine* line = AcDbLine::cast(piece.get())) {
        *start = line->startPoint();
        *end = line->endPoint();
        return 1;
    }
    acutPrintf(" \n The SubEntity is Arc!");
    return 0;
}

int CopyPickedEdge(ads_name entity, ads_point pickPoint, AcDbObjectId* copy) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    OpenedObject<AcDbEntity> edge(id, AcDb::kForRead);
    if (!edge) return 0;
    std::unique_ptr<AcDbEntity> piece;
    if (const AcDbLine* line = AcDbLine::cast(edge.get())) {
        piece = std::make_unique<AcDbLine>(line->startPoint(), line->endPoint());
    } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(edge.get())) {
        const int index = PickedPiece(pickPoint);
        if (index < 0) return 0;
        piece = PieceOf(polyline, index);
        if (!piece) return 0;
    } else {
        return 0;
    }
    piece->setColorIndex(CopyColour(edge.get()));
    AppendToModelSpace(*copy, piece.release());
    return copy->isNull() ? 0 : 1;
}
