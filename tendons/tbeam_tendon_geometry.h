// The geometry of a T-beam tendon that its sheets and its duct rule share: the elevation profile
// (the layout sheet's shape, the working length before the anchor) and the lateral place from the
// plan geometry. At mid-span the duct lies at column 11; counting from mid-span toward the end it
// runs straight for X (column 16), then moves to column 9 on two arcs of the plan radius Rp of
// opposite turn, each taking half the move h = |column 9 − column 11| over sqrt(Rp·h − h²/4); beyond
// them it lies at column 9. A plan radius of 0 keeps column 11 everywhere; a radius below h/2 (no
// such pair of arcs) takes column 11 up to X and column 9 after it.
#pragma once
#include <memory>
#include <vector>

#include "draw/refusal.h"
#include "platform/db/polyline.h"
#include "tendons/tbeam_tendon_data.h"

// A duct at one section: its lateral offset a, height y, and the section's distance x from the beam end.
struct TendonSectionPoint {
    double a = 0, y = 0, x = 0;
};

// The elevation profile (x from the beam end, y above the beam bottom): the anchor moved back by the
// working length along the leg, the bend's ends with the arc between them, mid-span. In no drawing.
std::unique_ptr<AcDbPolyline> TendonProfile(const TBeamTendonRow& row, double beamLength);

// The duct's lateral offset at the distance from mid-span.
double TendonLateralOffset(const TBeamTendonRow& row, double fromMidSpan);
// False when the plan radius cannot make the two arcs (0 < Rp < h/2).
bool HasPlanArcs(const TBeamTendonRow& row);

// The samples from mid-span (x = L/2) every 100 cm while x is not less than the anchor's distance
// from the end; they stop at a section whose vertical misses the profile.
std::vector<TendonSectionPoint> SampleTendon(const TBeamTendonRow& row, double beamLength);

// Whether the row's one vertical bend fits between its anchor and mid-span: the tendon's half
// profile as a bend table (tendons/tendon_bends.h), the anchor, the vertex of the leg and the
// stretch with the bend radius, and mid-span (with no beam length, as the positioning bars read it,
// the stretch runs on as far as the bend needs). The refusal in the one form, naming the type's
// tendon table, the row and its bend radius (or its bend angle, where the vertex lies past mid-span
// and no radius serves) and the value that mends it; none where it fits. For a row
// TBeamTendonRowRefusal passes.
std::optional<Refusal> TBeamTendonBendRefusal(const TBeamTendonRow& row, std::optional<double> beamLength,
                                              const CString& type);
