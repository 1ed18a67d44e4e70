// The views of a cap-beam tendon drawing: the elevation along the beam with its outline, the columns
// cut short by break lines, the axes, dimensions, section marks, title and every tendon filleted at
// its bends; the cross-sections with outline, column, axis, title and the ducts of the tendons that
// pass there, each numbered with its type. Three beams: the double-column beam of T section, the
// same of inverted-T section (a stem on top of the elevation, its own section) and the single-column
// beam with sloping top and bottom and one rectangular section on the column's axis.
//
// Every view is built at the origin, the elevation's top-left corner; a section's top lies on the
// elevation's top line (the top at the column axis for the single column), so all tops line up.
// Lengths in cm; the beam, its outlines and its control points are tendons/cap_tendon_beam.h.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "tendons/cap_tendon_beam.h"
#include "tendons/cap_tendon_types.h"

// The base point the tendon details measure heights from (before they are moved): the bottom at
// mid-span or at the column axis; and the height over it where the first detail's title stands.
AcGePoint3d TendonDetailBase(const CapTendonBeam& beam);
double TendonDetailTitleRise(const CapTendonBeam& beam, double h);

// The elevation "LM" with its title, its dimensions in the style's DimTextStyle, the tendons drawn at
// `tendonWidth`.
void DrawCapTendonElevation(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types, double h,
                            const DrawingParameters& style, double tendonWidth);

// The sections: "HDM_1" to "HDM_3" (beam end, support, mid-span) for the double-column beams, "HDM"
// for the single column; type.sections[k] holds each type's placement in section k. A type the
// section misses draws no duct there and adds a line to `lines`. The duct numbers in the style's notes
// text style, the views sized by its height.
void DrawCapTendonSections(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types,
                           const DrawingParameters& style, std::vector<std::string>& lines);

// The number of sections the beam's drawing has, and their titles.
int CapTendonSectionCount(const CapTendonBeam& beam);
