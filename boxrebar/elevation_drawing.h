// What the box-girder elevation draws with, span by span: its group, the label unit h, the soffit
// level By of the spans' left ends, the groove of the free ends, the point lists handed on after the
// spans, and the rules the girder kinds share (centre lines and their labels, groove labels, soffit
// arcs, web-thickening lines). The constant-depth spans are drawn in constant_depth_elevation.cpp,
// the variable-depth ones in variable_depth_elevation.cpp.
#pragma once
#include <vector>

#include "boxrebar/box_section_record.h"
#include "platform/mfc/cstring.h"

// The label of a centre line: its text and shoulder length in h.
enum class CentreLineKind { Bearing, Pier, Symmetry };

struct ElevationDrawing {
    CString group;
    double h = 0;  // the notes text height: every label offset is a multiple of it
    double By = 0;
    double grooveWidth = 0, grooveDepth = 0;
    CString remarkStyle;  // the text style of its labels
    BoxPointList cornerPoints, outlinePoints, cavityPoints;
    std::vector<double> centreLines;  // the x of every centre line drawn so far

    // On the current layer, width -1, into the group.
    void Line(AcGePoint3d a, AcGePoint3d b) const;
    void Polyline(const BoxPointList& points, bool closed) const;
    // The soffit arc from p to q, clockwise, its radius c / (2 |sin d|) from its own chord (c its
    // length, d its angle with the horizontal), so that it leaves one end horizontally; a level
    // chord is a straight line.
    void SoffitArc(AcGePoint3d p, AcGePoint3d q) const;

    // On 点划线, from 20 under the soffit level ys to 20 over the deck yt, with its label on 附注
    // hanging from the lower end to the left (leftward) or right. A pier between two spans is the
    // right end of one and the left end of the next: its line is drawn once, by the span on its
    // left, so that its label does not stand twice (the second, into the span on the left, met
    // the previous pier's label in the middle of that span).
    void CentreLine(double x, double ys, double yt, CentreLineKind kind, bool leftward);
    // The groove label on 附注 at the groove whose middle is xm under the deck yt, pointing left
    // (leftward) or right; drawn only for a groove wider than 0.0001.
    void GrooveLabel(double xm, double yt, bool leftward) const;
};

// Where the vertical through x meets the clockwise soffit arc from p to q (by the route's chord-arc
// construction, direction -1 and side -1). A vertical that misses the arc ends on the horizontal
// stretch it meets instead: beyond p at p's height, beyond q at q's.
AcGePoint3d VerticalOnSoffitArc(double x, AcGePoint3d p, AcGePoint3d q);
// Where the vertical through x meets the line through a and b; the point at y on the vertical when
// the line is vertical itself.
AcGePoint3d VerticalOnLine(double x, AcGePoint3d a, AcGePoint3d b, double y);
// The radius of a soffit arc from p to q; 0 for a level chord.
double SoffitArcRadius(AcGePoint3d p, AcGePoint3d q);

// One span, drawn at the span's left end (Bx, By) with the structure type's rules.
void DrawConstantDepthSpan(ElevationDrawing& d, const BoxSectionRecord& r, double Bx, bool continuous);
void DrawVariableDepthSpan(ElevationDrawing& d, const BoxSectionRecord& r, double Bx, bool continuous);
