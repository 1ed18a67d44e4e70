// View alignment of sheet references: by extents, by align points and by matching grip coordinates.
#include "draw/view_alignment.h"
#include <algorithm>
#include <cmath>
#include "draw/graph_tags.h"
#include "draw/opened_object.h"
#include "platform/db/block_reference.h"
#include "platform/db/symbol_tables.h"
#include "platform/mfc/app.h"

namespace {

// An absolute distance in drawing units. Building the lists and matching them share it, so
// neighbouring entries of one list are never closer than the distance at which two lists are said
// to match.
constexpr double kCoincide = 1e-10;

// The zero z keeps the entity at its elevation.
void Translate(AcDbEntity* entity, double dx, double dy) {
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
}

// The grip coordinates of the block's entities along one axis (0 x, 1 y).
void CollectBlockPoints(const AcDbBlockReference* reference, CoordinateList& list, int axis) {
    // Cleared before the block is opened, so a block that cannot be opened leaves an empty list
    // and not the caller's old one; BestMatchingShift then finds no pair.
    list.clear();
    const AcGePoint3d p = reference->position();
    const AcGeScale3d f = reference->scaleFactors();
    const double origin = axis == 0 ? p.x : p.y;
    const double scale = axis == 0 ? f.sx : f.sy;
    OpenedObject<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    if (!block) return;
    for (const AcDbObjectId& id : block->entityIds()) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
        if (!entity) continue;
        // A fresh array for each entity, so that no grips carry over from the one before.
        AcGePoint3dArray grips;
        entity->getGripPoints(grips);
        // With the position at x = 100 and a scale of 2, a grip at x = 15 lands at 130. Entities
        // give their grips in no useful order, and a negative scale reverses them, so each value
        // is sorted in on its own.
        for (const AcGePoint3d& g : grips) InsertSortedCoordinate(origin + scale * (axis == 0 ? g.x : g.y), list);
    }
}

// The shift along one axis that makes most coordinates coincide; false when no pair can be tried.
bool BestMatchingShift(const AcDbBlockReference* anchor, const AcDbBlockReference* mover, int axis,
                       double* best) {
    CoordinateList a, b;
    CollectBlockPoints(anchor, a, axis);
    CollectBlockPoints(mover, b, axis);
    // The extents serve only to choose between shifts with the same count.
    AcDbExtents ea, eb;
    anchor->getGeomExtents(ea);
    mover->getGeomExtents(eb);
    const double aMin = axis == 0 ? ea.minPoint().x : ea.minPoint().y;
    const double aMax = axis == 0 ? ea.maxPoint().x : ea.maxPoint().y;
    const double bMin = axis == 0 ? eb.minPoint().x : eb.minPoint().y;
    const double bMax = axis == 0 ? eb.maxPoint().x : eb.maxPoint().y;
    // The length the two extents share along the axis once the mover is shifted by s, negative
    // when a gap remains. With the anchor at 0..10, the mover at 20..26 and s = -18, the mover
    // stands at 2..8 and the overlap is 6.
    auto overlap = [&](double s) { return std::min(aMax, bMax + s) - std::max(aMin, bMin + s); };
    int bestCount = 0;
    // This start value decides nothing: a count is at least 1, so the first pair tried always
    // beats bestCount = 0 and sets the overlap.
    double bestOverlap = 0;
    // Both loops stop before the last entry, since a pair that starts there has nothing after it
    // to match. A list of one entry or none therefore gives no pair, and the result is false.
    for (int i = 0; i + 1 < static_cast<int>(a.size()); ++i) {
        for (int k = 0; k + 1 < static_cast<int>(b.size()); ++k) {
            double s = 0;
            const int c = CountMatchingCoordinates(i, k, a, b, &s);
            // Strictly greater here and in the overlap test below, so on a full tie the shift
            // found first stays.
            if (c > bestCount) {
                bestCount = c;
                *best = s;
                bestOverlap = overlap(s);
            } else if (c == bestCount && overlap(s) > bestOverlap) {
                *best = s;
                bestOverlap = overlap(s);
            }
        }
    }
    return bestCount > 0;
}

// The guard for the static casts in AlignToGraphGroup; classes derived from the block reference
// pass too.
bool IsBlockReference(const AcDbEntity* entity) { return entity->isKindOf(AcDbBlockReference::desc()); }

}  // namespace

// Walks down from the largest entry. The first entry below the value marks its place, and a
// near-duplicate met on the way drops it: 3 put into {1, 5} passes 5, stops at 1 and gives {1, 3,
// 5}. The list must already be ascending.
void InsertSortedCoordinate(double value, CoordinateList& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        const double v = list[i];
        if (std::abs(value - v) < kCoincide) return;
        if (v < value) {
            list.insert(list.begin() + static_cast<long>(i) + 1, value);
            return;
        }
    }
    // Reached when the list is empty or the value lies below every entry.
    list.insert(list.begin(), value);
}

// Merges the two ascending lists from just after the pair; i and k must be valid indexes. With a =
// {0, 10, 30}, b = {5, 15, 40} and i = k = 0 the shift is -5, b reads 0, 10, 35, and the result is
// 2: the pair and the 10s.
int CountMatchingCoordinates(int i, int k, const CoordinateList& a, const CoordinateList& b, double* shift) {
    const double s = a[i] - b[k];
    int matches = 0;
    std::size_t p = i + 1, q = k + 1;
    while (p < a.size() && q < b.size()) {
        const double av = a[p], bv = b[q] + s;
        // The side with the smaller coordinate moves on, because nothing later in the other list
        // can meet it. After a match both move, so a coordinate counts once.
        if (av < bv - kCoincide) ++p;
        else if (av > bv + kCoincide) ++q;
        else {
            ++matches;
            ++p;
            ++q;
        }
    }
    *shift = s;
    return 1 + matches;
}

void CollectBlockPointsX(const AcDbBlockReference* reference, CoordinateList& list) {
    CollectBlockPoints(reference, list, 0);
}

void CollectBlockPointsY(const AcDbBlockReference* reference, CoordinateList& list) {
    CollectBlockPoints(reference, list, 1);
}

void AlignBlockByMatchingX(AcDbBlockReference* anchor, AcDbBlockReference* mover) {
    double s = 0;
    if (BestMatchingShift(anchor, mover, 0, &s)) Translate(mover, s, 0);
}

void AlignBlockByMatchingY(AcDbBlockReference* anchor, AcDbBlockReference* mover) {
    double s = 0;
    if (BestMatchingShift(anchor, mover, 1, &s)) Translate(mover, 0, s);
}

// Each code sets one component, anchor minus mover, so the other axis stays put. With the anchor's
// y at 0..100 and the mover's at 20..60, top gives 40, middle 50 - 40 = 10 and bottom -20.
AcGeMatrix3d ComputeAlignmentShift(const AcDbExtents& a, const AcDbExtents& b, int code) {
    const AcGePoint3d &a0 = a.minPoint(), &a1 = a.maxPoint(), &b0 = b.minPoint(), &b1 = b.maxPoint();
    AcGeVector3d v(0, 0, 0);
    switch (code) {
    case AlignTop: v.y = a1.y - b1.y; break;
    case AlignMiddle: v.y = (a0.y + a1.y) / 2 - (b0.y + b1.y) / 2; break;
    case AlignBottom: v.y = a0.y - b0.y; break;
    case AlignLeft: v.x = a0.x - b0.x; break;
    case AlignCenter: v.x = (a0.x + a1.x) / 2 - (b0.x + b1.x) / 2; break;
    case AlignRight: v.x = a1.x - b1.x; break;
    default: break;
    }
    return AcGeMatrix3d::translation(v);
}

void AlignToGraphGroup(AcDbEntity* anchor, AcDbEntity* mover, int code) {
    if (!anchor || !mover) return;
    AcDbExtents a, b;
    anchor->geometricExtents(a);
    mover->geometricExtents(b);
    if (code == AlignMatchX || code == AlignMatchY) {
        if (!IsBlockReference(anchor) || !IsBlockReference(mover)) {
            AfxMessageBox("所选的实体不是图块", MB_OK);
            return;
        }
        // The casts are unchecked and rest on the test just above.
        auto* anchorRef = static_cast<AcDbBlockReference*>(anchor);
        auto* moverRef = static_cast<AcDbBlockReference*>(mover);
        if (code == AlignMatchX) AlignBlockByMatchingX(anchorRef, moverRef);
        else AlignBlockByMatchingY(anchorRef, moverRef);
        return;
    }
    if (code == AlignPointX || code == AlignPointY) {
        // Views tagged without an align point stand in one model coordinate system: the origin.
        AcGePoint3d p(0, 0, 0), q(0, 0, 0);
        GetAlignPoint(anchor, &p);
        GetAlignPoint(mover, &q);
        if (code == AlignPointX) Translate(mover, p.x - q.x, 0);
        else Translate(mover, 0, p.y - q.y);
        return;
    }
    // The matching and align-point codes have returned by now. A code inside this range that
    // ComputeAlignmentShift does not list yields a zero vector, so it moves nothing either.
    if (code < AlignTop || code > AlignPointX) return;
    mover->transformBy(ComputeAlignmentShift(a, b, code));
}
