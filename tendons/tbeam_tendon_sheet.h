// YYLHT, the tendon layout sheet (预应力钢束布置图) of one precast, simply supported T-beam type
// chosen in the T-beam type dialog: the beam's half elevation with every tendon, a dimensioned
// detail of each tendon lined up under it, the mid-span and beam-end sections with the tendons, and
// the tables of the tendon quantities of one beam, the control forces and the elongations. Model
// space is emptied first, every view built at the origin and put on one framed sheet. A tendon row
// the drawing cannot take is left out with a line naming it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "project/drawing_context.h"
#include "shell/rebar_sheet.h"
#include "tendons/tbeam_tendon_beam.h"
#include "tendons/tbeam_tendon_data.h"

// The tendons a sheet of the beam's type draws: every row of its table; two of one number told (the
// later's detail takes the earlier's place). Empty, told, when the table is missing, has too few
// columns or no row; empty, refused in the one form, when a row holds a field no drawing can take or
// gives no tendon (TBeamTendonRowRefusal), when its bend does not fit between its anchor and mid-span
// (TBeamTendonBendRefusal, mid-span only where the sheet draws the whole stretch), or when a duct of
// those rows cannot stand in the beam with its cover (tendons/tbeam_tendon_room.h).
std::vector<TBeamTendonRow> DrawableTBeamTendons(CDaoDatabase* project, const TBeamTendonBeam& beam, int columns,
                                                 bool wholeStretch);

// The groups' kinds and counters of the layout sheet (the elevation, the sections, the tables,
// the tendon details "N1", "N2", ...) and its alignments: the details under the elevation, the
// sections beside it.
RebarSheetSteps TBeamTendonSheetSteps(const std::vector<std::string>& detailGroups);

void DrawTBeamTendonSheet(const DrawingContext& context);
void YYLHT();
