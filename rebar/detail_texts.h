// What finishes a rebar detail (大样) once its shape lies in the drawing: the hooks at its ends, its
// label (count and diameter, length, number in a circle) and the lengths of its straight segments.
// Texts use the detail-text style of the rebar defaults at its own height h; every entity goes into
// the group given. Points are drawing units (cm), diameters mm (d × 0.1 is a diameter in cm).
#pragma once
#include <string>
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"

class AcDbPolyline;

// h: the height of the rebar defaults' detail-text style; the notes height of the parameters given when
// the drawing lacks it.
double DetailTextHeight(const DrawingParameters& parameters);
// "%.1lf" of the length, cut at its first ".0": 250.0 gives "250", 12.5 stays "12.5".
std::string SegmentLengthText(double length);

// One hook at the bar end `end`, whose neighbouring vertex is `next`; `inside` lies on the inner side
// of the bar. Codes: -1 none; 0 a 90° hook (legs of 3 diameters); 1 a 135° hook (bend radius 1.75
// diameters, tail of 3); 2 a 180° hook (the same bend, the tail back beside the bar); 3 the circular
// stirrup's overlap, an arc as long as the diameter just outside the ring whose ends end and next
// are. Arcs and tails take the width.
void DrawRebarDetailShape(int diameter, int hookCode, AcGePoint3d end, AcGePoint3d next, AcGePoint3d inside,
                          const char* group, double width);
// The label on layer 注释: the leader P1 (on the bar) - P2 - P3, the shoulder P2-P3 turned to the
// nearest of the four axis directions (its length kept), "count^diameter" (grade 1) or
// "count&diameter" above it, the length below it ("平均" before it for a bar whose lengths vary),
// and the number in a circle beyond P3. The label's points are kept in the drawing under the bar's
// number, so the label can be drawn again. The current colour is BYLAYER afterwards.
void DrawRebarDetailLabel(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                          const RebarBar& bar, const char* group);
// The length of every segment of a fixed-shape bar, beside the segment on its left (half a symbol of
// the parameters' symbol scale plus the detail text's height off it), on layer 钢筋 in the detail-text
// colour.
void DrawRebarSegmentLengths(const DrawingParameters& parameters, const AcGePoint3d* points, int count,
                             const char* group);
// The same for a bar traced from reference polylines, on layer 注释: straight segments only, and
// "C～B" where the outlines B and C (the longest and the shortest bar) give the segment lengths that
// print apart, 0.05 or more (a bar whose length varies; the shape may be one of the two).
// Nothing for a missing shape or an outline of another vertex count.
void DrawVariableRebarLengths(const DrawingParameters& parameters, const AcDbPolyline* shape, const char* group,
                              const AcDbPolyline* outlineB, const AcDbPolyline* outlineC);
