// Cut lengths of bars given as point chains or as polylines with arcs.
#include "rebar/cut_length.h"

#include <cmath>
#include <vector>

#include "draw/plane_geometry.h"
#include "draw/polyline_points.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"

namespace {

// Bounds of the bend classes; π is the shortened one the deductions were always judged with.
constexpr double kThirtyDegrees = 0.5235987755983333;
constexpr double kSixtyDegrees = 1.0471975511966667;
// What a U-hook adds to a bar's cut length, in its diameters.
constexpr double kUHookDiameters = 6.25;
// The shortened π lies a hair above the true half turn that a bar running straight back measures:
// such a reversal is a full turn back, not a bend, whatever the rounding of its angles.
constexpr double kReversalTolerance = 1e-9;

// The turning angle at b of the chain a -> b -> c, in [0, π].
double TurnAt(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c) {
    double a1 = 0, a2 = 0;
    AngleOfPoints(a, b, &a1);
    AngleOfPoints(b, c, &a2);
    double t = std::fabs(a2 - a1);
    if (t > kPi) t = kTwoPi - t;
    return t;
}

void AddHooks(RebarBar& bar, int row) {
    const double hooks = HookAllowance(row, bar.startHook) + HookAllowance(row, bar.endHook);
    for (double& length : bar.lengths) length += hooks;
}

void Deduct(RebarBar& bar, double deduction) {
    for (double& length : bar.lengths) length -= deduction;
}

// The length of segment i of a shape, an arc when the bulge is not 0: chord × θ / (2 sin(θ/2)).
double SegmentLength(const AcGePoint3dArray& points, unsigned i, double bulge) {
    const double chord = points[i].distanceTo(points[i + 1]);
    if (bulge == 0) return chord;
    const double theta = 4 * std::atan(bulge);
    return chord * theta / (2 * std::sin(theta / 2));
}

}  // namespace

double HookAllowance(int specRow, int hookCode) {
    const RebarSpecRow& row = RebarSpecTable[specRow];
    switch (hookCode) {
        case kHook90: return row.hook90;
        case kHook135: return row.hook135;
        case kHook180: return row.hook180;
        default: return 0;
    }
}

double BendDeduction(int specRow, double turn) {
    const RebarSpecRow& row = RebarSpecTable[specRow];
    if (turn < kThirtyDegrees) return 0;
    if (turn < kSixtyDegrees) return row.bend45;
    if (turn < kPi - kReversalTolerance) return row.bend90;
    return 0;
}

void ComputeRebarLength(RebarBar& bar, int count, const AcGePoint3d* chain1, const AcGePoint3d* chain2,
                        const AcGePoint3d* chain3) {
    if (!chain2) chain2 = chain1;
    if (!chain3) chain3 = chain1;
    bar.lengths = {0, 0, 0};
    const AcGePoint3d* chains[3] = {chain1, chain2, chain3};
    for (int i = 1; i < count; ++i)
        for (int k = 0; k < 3; ++k) bar.lengths[k] += chains[k][i - 1].distanceTo(chains[k][i]);
    const int row = LookupRebarSpecIndex(bar.diameter, static_cast<int>(bar.kind));
    AddHooks(bar, row);
    if (bar.lengthReduction != 1) return;
    for (int i = 1; i + 1 < count; ++i) Deduct(bar, BendDeduction(row, TurnAt(chain1[i - 1], chain1[i], chain1[i + 1])));
}

void ComputePolylineRebarLength(RebarBar& bar, const AcDbPolyline* shape1, const AcDbPolyline* shape2,
                                const AcDbPolyline* shape3) {
    if (!shape1) return;
    const unsigned n = shape1->numVerts();
    // A shape that cannot be walked with shape1's segments stands for shape1, as a missing one does.
    auto same = [&](const AcDbPolyline* s) { return s && s->numVerts() == n ? s : shape1; };
    const AcGePoint3dArray points[3] = {PolylineVertices(shape1), PolylineVertices(same(shape2)), PolylineVertices(same(shape3))};
    bar.lengths = {0, 0, 0};
    for (unsigned i = 0; i + 1 < n; ++i) {
        const double bulge = shape1->getBulgeAt(i);
        for (int k = 0; k < 3; ++k) bar.lengths[k] += SegmentLength(points[k], i, bulge);
    }
    const int row = LookupRebarSpecIndex(bar.diameter, static_cast<int>(bar.kind));
    AddHooks(bar, row);
    if (bar.lengthReduction != 1) return;
    // Vertices next to an arc keep their length: only bends between two straight pieces count.
    for (unsigned i = 0; i + 2 < n; ++i) {
        if (shape1->getBulgeAt(i) != 0 || shape1->getBulgeAt(i + 1) != 0) continue;
        Deduct(bar, BendDeduction(row, TurnAt(points[0][i], points[0][i + 1], points[0][i + 2])));
    }
}

double ComputeBentBarCutLength(double diameter, int type, const AcGePoint3d* points, int count, int startHookAngle,
                               int endHookAngle) {
    double length = 0;
    for (int i = 0; i + 1 < count; ++i) length += Distance2d(points[i], points[i + 1]);
    const int row = FindRebarRow(diameter, type);
    // A U-hook the table gives no allowance (the ribbed bars' rows) takes 6.25 diameters: a tie drawn
    // with its hooks is cut with them.
    auto hook = [&](int angle) {
        const double allowance =
            HookAllowance(row, angle == 90 ? kHook90 : angle == 135 ? kHook135 : angle == 180 ? kHook180 : kNoHook);
        return angle == 180 && allowance == 0 ? kUHookDiameters * diameter * 0.1 : allowance;
    };
    length += hook(startHookAngle) + hook(endHookAngle);
    for (int i = 1; i + 1 < count; ++i) length -= BendDeduction(row, TurnAt(points[i - 1], points[i], points[i + 1]));
    return length;
}
