// CBSLD3 and CBSLD4: a 3D solid of one double-column cap beam, of T section (from the T cap beams'
// rebar rows) or of inverted-T section (from the inverted-T rows), with its volume, moments of
// inertia and radii of gyration printed. The section lies in the XY plane at the origin, the beam
// runs along +Z from 0 to its length, and its two end chamfers are cut by planes across the whole
// width. The commands keep model space: each replaces only its own group ("CapBeamSolid3",
// "CapBeamSolid4").
#pragma once
#include <vector>
#include "caprebar/invt_cap_beam_rows.h"
#include "caprebar/t_cap_beam_rows.h"
#include "platform/ge/point.h"

class AcDb3dSolid;

// What the solid is made from: the section's corners in order, the length, which corners are the
// bottom's left and right ends (the chamfer planes run through them) and the chamfer's length
// along the beam and height at the end face.
struct CapBeamSolidShape {
    std::vector<AcGePoint3d> outline;
    double length = 0;
    int bottomLeft = 0, bottomRight = 0;
    double chamferLength = 0, chamferHeight = 0;
};
CapBeamSolidShape TCapBeamSolidShape(const DoubleColumnCapBeamRecord& row);
CapBeamSolidShape InvertedTCapBeamSolidShape(const InvertedTCapBeamRebarRecord& row);

// The beam's solid (the caller's, in no drawing), or null when the outline bounds no region (its
// sides cross) or nothing is left of the solid (a length of 0 or less, chamfers that cut it all).
// A chamfer of no length and no height is no cut.
AcDb3dSolid* BuildCapBeamSolid(const CapBeamSolidShape& shape);

void CBSLD3();
void CBSLD4();
