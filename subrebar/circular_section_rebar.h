// The cross-section of a round member with its bars, shared by the pile and the circular-column
// drawings: the outline, the spiral outside the main bars, the stiffening hoop inside them, the main
// bars as filled dots evenly round the axis circle, leaders from the chosen bars to the marker in the
// middle, the title above and the diameter dimensioned below.
#pragma once
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// Which main bars get a leader to the marker: every one, the odd ones or the even ones (from 0).
enum SectionLeaders { kLeadEveryBar = 0, kLeadOddBars = 1, kLeadEvenBars = 2 };

// D the member's diameter, c its cover to the main bars' outer face (cm); diameters mm. The main
// bars' axis circle has the diameter D - 2c - 0.1 × mainDiameter, the spiral's D - 2c + 0.1 ×
// spiralDiameter and the hoop's D - 2c - 0.2 × mainDiameter - 0.1 × stiffenerDiameter. The main bars'
// dots are filled out to barRadius (cm), a detail's bars at their size; 0: to the thick line width,
// the sheet's bar dot. Without the stiffener: a section where no stiffening hoop stands.
void DrawCircularSectionRebar(AcGePoint3d centre, int count, double D, double mainDiameter, double c,
                              double stiffenerDiameter, double spiralDiameter, int leaderMode, const char* marker,
                              const char* title, const char* group, const DrawingParameters& style,
                              double barRadius = 0, bool withStiffener = true);
