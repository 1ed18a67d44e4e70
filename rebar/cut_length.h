// The cut length of a bar: the length along its shape, plus the hook allowance at each end that has
// a hook, less a bend deduction at each bend when the bar's lengths are reduced. Allowances and
// deductions come from the bar data table (draw/rebar_data_table.h) by diameter and kind; a pair
// that is not in the table takes its first row, the 6 mm plain bar.
//
// A bar whose length varies along its set passes up to three shapes of the same vertex count, one a
// length; when it passes one, the three lengths are equal. The bends are judged on the first shape.
#pragma once
#include "rebar/bar.h"
#include "platform/ge/point.h"

class AcDbPolyline;

// `count` points a chain (count - 1 straight segments); chain2 and chain3 may be null and then stand
// for chain1. The bar's three lengths are overwritten (cm).
void ComputeRebarLength(RebarBar& bar, int count, const AcGePoint3d* chain1, const AcGePoint3d* chain2 = nullptr,
                        const AcGePoint3d* chain3 = nullptr);
// The same along lightweight polylines, whose arc segments count by their arc length (the bulges of
// shape1 serve all three). shape2 and shape3 may be null and then stand for shape1; a shape with
// another vertex count than shape1 is measured as shape1. A null shape1 leaves the lengths as they
// were. The polylines are only read.
void ComputePolylineRebarLength(RebarBar& bar, const AcDbPolyline* shape1, const AcDbPolyline* shape2 = nullptr,
                                const AcDbPolyline* shape3 = nullptr);

// What a bend of that turning angle (radians, 0 to π) takes off a bar of the table row: nothing
// below 30°, the 45° deduction below 60°, the 90° deduction below a full reversal, nothing for one.
double BendDeduction(int specRow, double turn);
// The allowance of one hook code at a bar end: 0, 1, 2 for a 90°, 135° or 180° hook; any other
// code (-1 and the circular stirrup's 3 among them) adds nothing.
double HookAllowance(int specRow, int hookCode);

// The cut length (cm) of a bar through the points of the parametric drawings: the length along them,
// plus the table's 90°, 135° or 180° hook allowance for an end hook angle of 90, 135 or 180 degrees
// (any other adds nothing; a 180° hook whose row gives no allowance, as the ribbed bars' rows do, adds
// 6.25 diameters), less the bend deduction of every inner vertex by its turn (BendDeduction).
// The row of the diameter and type (0 plain, 1 ribbed); a pair the table lacks takes its first row.
double ComputeBentBarCutLength(double diameter, int type, const AcGePoint3d* points, int count, int startHookAngle,
                               int endHookAngle);
