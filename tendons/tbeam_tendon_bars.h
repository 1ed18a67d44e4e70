// YYLDWJ, the tendon-positioning-bar sheet (钢束定位钢筋图) of one precast, simply supported T-beam
// type: a section of the half beam every 100 cm from mid-span toward the beam end, each with its
// axis, the base line at the beam bottom and every duct at its lateral place and height there
// (tendons/tbeam_tendon_geometry.h), numbered with the tendon's row in its table; six sections to a
// row, rows downward. A plan radius below half the plan move (no pair of arcs) is said in a line
// naming the tendon.
#pragma once
#include <vector>

#include "project/drawing_context.h"
#include "tendons/tbeam_tendon_geometry.h"

// Where section k stands: centre cx, base line cy, and its row's allowance m (the greatest duct
// height at the row's last section, of the tendons sampled there, and not below 0). The count is
// the first tendon's samples; ht is the notes text height, the sections 10·ht apart.
struct SectionPlace {
    double cx = 0, cy = 0, m = 0;
};
std::vector<SectionPlace> PlaceTendonSections(const std::vector<std::vector<TendonSectionPoint>>& samples, double ht);

void DrawTBeamTendonBarSheet(const DrawingContext& context);
void YYLDWJ();
