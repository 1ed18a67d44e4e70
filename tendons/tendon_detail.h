// The detail (大样) of one prestressing tendon, shared by the box-girder tendon sheet and the cap-beam
// tendon drawings: the tendon line through its control points with circular fillets at the bends
// and a straight extension of the working length beyond each end, and its annotation: the height
// above a reference level every 100 cm, the radius and both ends of every bend, a leader note with
// the strand symbol and the tendon's length, and the tendon number in a circle.
//
// Heights stand at the end points, at the lowest or highest point of every bend that turns over, at
// both ends of every bend and every 100 cm from the middle outwards, each over the line or, where a
// bend mark rises there, under it, none on another text; a station every 100 cm within 1.5 text
// heights of a control point written beside it leaves its height to that point. Where they cannot
// all stand so (a drawing at a small scale), or where the line between two written heights would
// leave the tendon by more than 1 cm, the detail writes the control points' heights that stand and
// hands every station's height over for a table on the sheet.
//
// Points run along the tendon with increasing x (centimetres). The fillet of an inner point of
// radius R turns from the incoming leg's direction to the outgoing one's: its tangent points lie
// |tan(δ/2)| R back along the incoming leg (with the bulge tan(δ/4)) and along the outgoing leg.
// Directions are taken with atan2, so a leg toward +x has the angle atan of its slope; a leg of no
// length gives no direction and leaves its corner sharp.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The tendon's filleted polygon: its vertices and the bulge of the piece that starts at each.
struct TendonPolygon {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
};
TendonPolygon FilletTendonPolygon(int count, const AcGePoint3d* points, const double* radii);

// A profile a detail can be drawn from: at least two points, and x increasing from each point to the
// next (points at one place, or a profile that turns back, are not a tendon).
bool IsValidTendonProfile(int count, const AcGePoint3d* points);

// Draws the detail into the group (none: ungrouped): the line on layer 钢筋 in the line width given, the
// annotation on layer 注释 in the style's notes text style and height when `annotate` is not 0, heights
// written as y - base.y;
// the extension is the working length beyond each end, the strand diameter goes into the note
// ("^j%.2f"). Returns the length the note gives (the drawn line's, extensions included, unless the
// facts give it) when the note was drawn;
// 0 otherwise: no annotation asked, no single point under the line's middle for the note, or a
// profile that is not valid, which the message box "该编号大样信息无效!" says (nothing drawn).
// The current layer is the caller's again on every way out.
//
// A station of the detail and the height written for it: x from the first control point (cm).
struct TendonHeightRow {
    double x;
    double height;
};

// facts: what the drawing knows of the tendon beyond the detail: its length (cm; a box girder's
// tendon rises and turns at once, and its spatial length is neither view's line), which the note
// then gives and the function returns; whether the written heights' stations stand in a chain of
// dimensions under the detail, from its first point to its last; and where the rows of a detail
// whose heights cannot all stand on it go (every station's, in x; emptied, and left empty when
// they all stand on the detail).
struct TendonDetailFacts {
    double length = 0;  // 0: the drawn line's length
    bool stationChain = false;
    std::vector<TendonHeightRow>* table = nullptr;
};
double DrawTendonDetail(int count, const AcGePoint3d* points, const double* radii, AcGePoint3d base, int number,
                        double extension, double strandDiameter, const char* group, int annotate, double lineWidth,
                        const DrawingParameters& style, const TendonDetailFacts& facts = {});
