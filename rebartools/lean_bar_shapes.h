// The shapes of the diagonal bars (斜筋) between picked lines: one-way, symmetric, asymmetric, with a
// bent arc at the bottom, and the zigzag (multi-direction) bar. Each bar runs at its cover inside
// every picked line: its bends sit on offset line 1, its diagonals rise at 45° to offset line 2 (or
// 3, 4) and end in straight legs as long as the bar's diameter in mm taken as drawing units (a 12 mm
// bar gets 12 cm legs). Plane geometry in the XY plane, drawing units (cm); the shapes are built once
// for the first preview and again for every drag sample.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "rebartools/edge_bar_geometry.h"

// The diagonal directions.
inline constexpr double kLean45 = 0.7853981633975;
inline constexpr double kLean135 = 3 * kLean45;
inline constexpr double kLean225 = 5 * kLean45;
inline constexpr double kLean315 = 7 * kLean45;
// A diagonal that never meets its line (parallel to it) ends this far from its start.
inline constexpr double kLeanParallelReach = 30;
// Half the flat piece of a bend on line 1.
inline constexpr double kLeanHalfBend = 10;

// The picked lines of a bar with their covers and what follows from them: the centroid G of the
// bounding lines' end points, each line's direction and its normal pointing inward (towards G).
struct LeanLines {
    std::vector<EdgeLine> lines;  // line 1, 2, ... in picking order
    std::vector<double> covers;   // cm, one a line
    double diameter = 0;          // mm: the legs' length in drawing units
    AcGePoint3d G;
    std::vector<double> theta;   // direction start -> end
    std::vector<double> inward;  // normal towards G
};
// centroidLines: how many of the lines give G (2, or 3 for the asymmetric bar).
LeanLines MakeLeanLines(const std::vector<EdgeLine>& lines, const std::vector<double>& covers, double diameter,
                        int centroidLines);

// The foot of the point on the line (the point itself on a line without length).
AcGePoint3d FootOnLine(const EdgeLine& line, AcGePoint3d p);
// The point's foot on line k (0-based) moved out by the cover along the normal: the point put onto
// the offset line.
AcGePoint3d OntoOffsetLine(const LeanLines& l, int k, double normal, AcGePoint3d p);
// From p along alpha to offset line k with its normal; 30 units out when parallel.
AcGePoint3d DiagonalEnd(const LeanLines& l, int k, double normal, AcGePoint3d p, double alpha);
// The straight leg from p along line k, pointing away from the diagonal that arrives along alpha.
AcGePoint3d LegEnd(const LeanLines& l, int k, AcGePoint3d p, double alpha);

// One-way bar V0 ... V3: the leg on offset line 1, the diagonal, the leg along line 2. Built: R is
// moved onto offset line 1 (the drag base) and V0 = R. Dragged: V1 follows the cursor on offset line
// 1 and V0 lies a leg back towards R.
void BuildSingleLean(const LeanLines& l, AcGePoint3d* R, AcGePoint3d V[4]);
void DragSingleLean(const LeanLines& l, AcGePoint3d R, AcGePoint3d cursor, AcGePoint3d V[4]);

// Symmetric bar V0 ... V5 (and the asymmetric one, whose right half runs to line 3): the left bend
// V2 and the right bend V3, 20 apart around R on offset line 1, each with its diagonal and leg.
// Stage 0 drags the left bend, stage 1 the right one.
void BuildSymmetricLean(const LeanLines& l, AcGePoint3d* R, AcGePoint3d V[6]);
void DragSymmetricLean(const LeanLines& l, int stage, AcGePoint3d cursor, AcGePoint3d V[6]);

// The bar with a bent 90° arc between V2 and V3 at its bottom, touching offset line 1 at R (moved
// there): the bend radius is 0.175 d for a plain bar, 0.3 d for a ribbed one. The bulge of V2 is
// returned. A drag moves the whole bottom along offset line 1.
double ArcLeanBendRadius(int diameter, int kind);
double BuildArcLean(const LeanLines& l, int kind, AcGePoint3d* R, AcGePoint3d V[6]);

// The zigzag bar over n positioning points on line 1, up to line 2 and back between them, its ends on
// line 1 (lines 3 and 4 equal to line 1) or rising to lines 3 and 4. Four lines.
struct MultiLeanBar {
    int n = 0;
    int e3 = 1, e4 = 1;
    double alphaA = kLean135, alphaB = kLean45;
    std::vector<AcGePoint3d> P;  // the positioning points, on offset line 1
    std::vector<AcGePoint3d> V;  // 4n - 4 + e3 + e4 vertices
};
MultiLeanBar BuildMultiLean(const LeanLines& l, const std::vector<AcGePoint3d>& points);
// The vertex stage s moves (0 ... 2n - 1): the left point of P[s / 2] for even s, the right one for
// odd s.
int MultiLeanDraggedVertex(const MultiLeanBar& bar, int stage);
void DragMultiLean(const LeanLines& l, MultiLeanBar& bar, int stage, AcGePoint3d cursor);
