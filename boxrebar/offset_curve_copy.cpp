// OffsetCurveCopy: the piece of a curve's offset copy between two bounding curves, the way every
// box-girder plan draws its lines along the girder (axis, slab edges, cell faces): the design line is
// offset to the line's transverse position and cut where it crosses the two construction lines
// across the girder at its ends.
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/polyline.h"

namespace {

constexpr double kSamePoint = 0.001;

// The cut on the bound: its crossings with the copy; a bound that does not reach the copy is
// extended, and of two crossings of its extension the one nearer its two ends (their distances
// added) is taken. False unless one point, or two points no more than 0.001 apart, remain.
bool CutOnBound(const AcDbCurve* copy, const AcDbEntity* bound, AcGePoint3d* cut) {
    AcGePoint3dArray points;
    copy->intersectWith(bound, AcDb::kOnBothOperands, points);
    if (points.isEmpty()) {
        copy->intersectWith(bound, AcDb::kExtendArg, points);
        const auto* boundCurve = AcDbCurve::cast(bound);
        if (points.length() == 2 && points[0].distanceTo(points[1]) > kSamePoint && boundCurve) {
            AcGePoint3d start, end;
            boundCurve->getStartPoint(start);
            boundCurve->getEndPoint(end);
            const double first = points[0].distanceTo(start) + points[0].distanceTo(end);
            const double second = points[1].distanceTo(start) + points[1].distanceTo(end);
            if (first < second)
                points[1] = points[0];
            else
                points[0] = points[1];
        }
    }
    if (points.length() == 1 || (points.length() == 2 && points[0].distanceTo(points[1]) <= kSamePoint)) {
        *cut = points[0];
        return true;
    }
    return false;
}

void DeleteCurves(AcDbVoidPtrArray& curves) {
    for (void* c : curves) delete static_cast<AcDbEntity*>(c);
    curves.clear();
}

}  // namespace

// The copy made for the distance, or null: an offset (the first of its pieces), or for a distance
// below 0.001 a copy of a polyline.
AcDbCurve* CBoxGirderRebarDrawer::OffsetCopyOf(const AcDbCurve* source, double distance) {
    if (std::fabs(distance) >= kSamePoint) {
        AcDbVoidPtrArray curves;
        if (source->getOffsetCurves(distance, curves) != Acad::eOk || curves.isEmpty()) {
            DeleteCurves(curves);
            return nullptr;
        }
        auto* first = static_cast<AcDbCurve*>(curves[0]);
        curves.removeFirst();
        DeleteCurves(curves);
        return first;
    }
    if (!AcDbPolyline::cast(source)) return nullptr;
    return static_cast<AcDbCurve*>(source->clone());
}

void CBoxGirderRebarDrawer::OffsetCurveCopy(AcDbObjectId& out, AcDbEntity* source, const AcDbEntity* bound1,
                                            const AcDbEntity* bound2, double distance, const char* layer,
                                            const char* group, double width) {
    out = AcDbObjectId::kNull;
    if (!source) return;
    const auto* curve = AcDbCurve::cast(source);
    AcDbCurve* copy = curve ? OffsetCopyOf(curve, distance) : nullptr;
    source->close();
    CutCopyBetween(out, copy, bound1, bound2, layer, group, width);
}

void CBoxGirderRebarDrawer::CutCopyBetween(AcDbObjectId& out, AcDbCurve* copy, const AcDbEntity* bound1,
                                           const AcDbEntity* bound2, const char* layer, const char* group,
                                           double width) {
    out = AcDbObjectId::kNull;
    if (!copy) return;
    copy->setLayer(layer);
    if (width != -1)
        if (auto* polyline = AcDbPolyline::cast(copy)) polyline->setConstantWidth(width);

    AcGePoint3d cut1, cut2;
    if (!bound1 || !bound2 || !CutOnBound(copy, bound1, &cut1) || !CutOnBound(copy, bound2, &cut2)) {
        delete copy;
        return;
    }
    AcDbVoidPtrArray pieces;
    copy->getSplitCurves(AcGePoint3dArray{cut1, cut2}, pieces);
    delete copy;
    // Both cuts inside the copy give three pieces, the middle one wanted. A cut at an end of the
    // copy cuts nothing off: of two pieces the one between the cuts is the one that ends on both.
    AcDbCurve* piece = nullptr;
    if (pieces.length() == 3) {
        piece = static_cast<AcDbCurve*>(pieces[1]);
        pieces.removeAt(1);
    } else if (pieces.length() == 2) {
        for (int i = 0; i < 2 && !piece; ++i) {
            auto* candidate = static_cast<AcDbCurve*>(pieces[i]);
            AcGePoint3d s, e;
            candidate->getStartPoint(s);
            candidate->getEndPoint(e);
            const bool onCuts = (s.distanceTo(cut1) <= kSamePoint && e.distanceTo(cut2) <= kSamePoint) ||
                                (s.distanceTo(cut2) <= kSamePoint && e.distanceTo(cut1) <= kSamePoint);
            if (onCuts) {
                piece = candidate;
                pieces.removeAt(i);
            }
        }
    }
    DeleteCurves(pieces);
    if (!piece) return;
    AppendToModelSpace(out, piece);
    AddToNamedGroup(out, group);
}
