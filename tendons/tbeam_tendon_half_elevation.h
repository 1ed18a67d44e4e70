// One tendon of a simply supported T-beam over half the beam, from its anchor at the beam end to
// mid-span: an inclined leg, one circular vertical bend, a horizontal stretch. In line mode the
// tendon line alone (inside the beam's half elevation); in detail mode (钢束大样) also its working
// length beyond the anchor, its heights above the beam bottom every 100 cm from mid-span (but where
// the anchor's or a bend end's own text stands) and at the anchor, both ends of the bend with its radius, a leader note with the strand and the whole
// tendon's length (both halves, both working lengths), the number in a circle, the aligned
// dimensions of the extension, the leg and the stretch, and the bend's length along an arc outside it.
#pragma once
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// points: P0 the anchor, P1 and P2 the ends of the bend, P3 the tendon at mid-span (right of P0);
// bulge tan(θ/4) of the arc P1 → P2; midHeight the stretch above the beam bottom (the bottom is
// taken at P3.y − midHeight). Everything goes into the group on layer 桥梁 (the line, at the
// drawing's thick width) and 注释 (the notes; the dimensions on 标注 in the dimension text style);
// the current layer is the caller's again afterwards.
void DrawTendonHalfElevation(const AcGePoint3d points[4], double bulge, double radius, double midHeight, int number,
                             double extension, double strandDiameter, const char* group, int detail,
                             const DrawingParameters& dp);

// The length the detail's note gives: 2 × (|Q0P1| + θR + |P2P3|), Q0 the end of the extension.
double HalfElevationNoteLength(const AcGePoint3d points[4], double bulge, double radius, double extension);
