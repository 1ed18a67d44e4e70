// The tendons of one precast T-beam type as the T-beam tendon drawings read and derive them: the rows
// of the type's own table "<type>钢束信息表", read by column position (columns 0 and 3 16-bit
// integers, the others numbers); each tendon's half profile from the beam end to mid-span (an
// inclined leg from the anchor, one circular vertical bend, a horizontal stretch), its length, its
// control force and its elongation when stressed from one end.
//
// Lengths in centimetres; the table gives the bend angle in degrees and the two radii in metres,
// which the row holds in radians and centimetres.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

struct TBeamTendonRow {
    short Number = 0;            // 0: the tendon number
    double StrandDiameter = 0;   // 1: mm
    double StrandArea = 0;       // 2: mm² of one strand
    short StrandCount = 0;       // 3: strands per tendon
    double StrandMass = 0;       // 4: kg per metre of one strand
    double ControlStress = 0;    // 5: σcon, MPa
    double Modulus = 0;          // 6: MPa
    double Friction = 0;         // 7: μ
    double AnchorHeight = 0;     // 8: the anchor above the beam bottom
    double EndOffset = 0;        // 9: lateral position at the beam end, from the beam's centre line
    double MidHeight = 0;        // 10: the horizontal stretch above the beam bottom
    double MidOffset = 0;        // 11: lateral position at mid-span
    double AnchorDistance = 0;   // 12: the anchor from the beam end
    double BendAngle = 0;        // 13: θ, radians
    double BendRadius = 0;       // 14: R, cm
    double WorkingLength = 0;    // 15: straight beyond the anchor
    double PlanStraight = 0;     // 16: the straight plan stretch before the plan bend
    double PlanRadius = 0;       // 17: cm; 0 no plan bend
    double DuctDiameter = 0;     // 18: mm
    int Row = 0;                 // its place in the table, from 1
};

// The columns the layout drawing reads (0 to 17) and the positioning-bar drawing (0 to 18).
inline constexpr int kTBeamTendonLayoutColumns = 18;
inline constexpr int kTBeamTendonPositioningColumns = 19;

// "<type>钢束信息表".
CString TBeamTendonTableName(const CString& type);

enum class TendonTableStatus {
    Read,         // rows read (those that could not be read named in `skipped`)
    Missing,      // the project cannot open the table
    FewColumns,   // fewer columns than the drawing reads: told
    Empty,        // no row (or none readable): told
};

struct TBeamTendonTable {
    TendonTableStatus status = TendonTableStatus::Missing;
    std::vector<TBeamTendonRow> rows;  // in the table's order
    CString message;                   // the line that tells a Missing, FewColumns or Empty table
    std::vector<CString> skipped;      // the refusal of each row with a field that holds no number a drawing can take
};

// Reads the type's table, every row in its order and without a limit on their number; the table's
// name goes into the query as a quoted name. The duct's diameter (column 18) is read where the table
// has it as a number, also by a drawing that needs only the columns before it. A row with a null or a text in a column read, or a
// number no drawing can hold, is left out with the refusal naming its place and field.
TBeamTendonTable ReadTBeamTendons(CDaoDatabase* project, const CString& type, int columns);

// The half profile relative to the base point B (the bottom of the beam at its end): P0 the anchor,
// P1 and P2 the ends of the bend, P3 the stretch at mid-span; xv the vertex of the leg and the
// stretch, T the tangent length, bulge tan(θ/4) of the arc P1 → P2.
struct TBeamTendonShape {
    AcGePoint3d P0, P1, P2, P3;
    double xv = 0, T = 0, bulge = 0;
};
TBeamTendonShape DeriveTBeamTendonShape(const TBeamTendonRow& row, AcGePoint3d base, double beamLength);

// The refusal, in the one form, of a row no tendon can be drawn from, or none: θ not between 0 and
// 90°, a bend radius below 0, the anchor not above the stretch, a modulus not above 0; naming the
// type's table, the row and tendon, the field, its value and the value to write. Whether its bend
// fits between the anchor and mid-span is TBeamTendonBendRefusal's
// (tendons/tbeam_tendon_geometry.h).
std::optional<Refusal> TBeamTendonRowRefusal(const TBeamTendonRow& row, const CString& type);

struct TBeamTendonQuantities {
    double leg = 0, bend = 0, stretch = 0;  // m: |P0P1|, θR, |P2P3|
    double length = 0;                      // cm: the whole tendon, both halves, working lengths included
    double controlForce = 0;                // kN
    double elongation = 0;                  // mm at one end
    double totalLength = 0;                 // m: strands × length
    double totalMass = 0;                   // kg
};
TBeamTendonQuantities DeriveTBeamTendonQuantities(const TBeamTendonRow& row, const TBeamTendonShape& shape);

// The wobble coefficient per metre of duct.
inline constexpr double kTendonWobble = 0.003;

// The elongation of one stretch (m) of duct at the stress σ entering it: σ/E·x·(1 − e^(−κ))/κ with
// κ = kx + μθ; where κ is 0 (no length, no wobble and no turn) its limit σ/E·x. The stress leaving it
// is σ·e^(−κ).
double SegmentElongation(double sigma, double modulus, double x, double kappa);
// The one-end elongation (mm) over leg, bend and stretch, stress carried from each to the next.
double TBeamOneEndElongation(const TBeamTendonRow& row, double leg, double bend, double stretch);
