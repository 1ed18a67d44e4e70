// What a cap-beam tendon drawing computes from its tendons and prints after its views: the curve
// elements of every control point, each type's turn-angle sum, control force and one-end elongation
// under stressing from both ends, the quantities of strand, the three tables and the notes.
#pragma once
#include <string>
#include <vector>

#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"
#include "tendons/cap_tendon_types.h"

struct DrawingParameters;

// One control point's row of the curve-element table (lengths cm, the turn in degrees, signed).
struct TendonCurveElement {
    int type = 0, point = 0;  // N%d, P%d (from 1)
    double X = 0, Y = 0, R = 0;
    double external = 0, tangent = 0, turn = 0;
};

struct TendonCurveElements {
    std::vector<TendonCurveElement> points;
    double theta = 0;  // the sum of the absolute turns, radians
};

// At an inner point the slopes k1, k2 of the legs give the turn δ = atan k2 − atan k1, which counts
// in θ also where R is 0, the fillet's tangent |tan(δ/2)|·R (the one the elevation draws) and its
// external distance √(T² + R²) − R. The end points (and the only
// point of a one-point type) have none.
TendonCurveElements ComputeCurveElements(const CapBeamTendonType& type);

// The strand and stressing values of a drawing: strand diameter (mm), area (mm²), weight (kg/m),
// control stress and modulus (MPa), duct friction and the working length at each end (cm).
struct CapTendonMaterial {
    double diameter = 0, area = 0, weight = 0, stress = 0, modulus = 0, friction = 0, workingLength = 0;
};

// The turns (radians, absolute) between each anchor and the tendon's mid-length, along the line the
// detail draws: a fillet's turn spread evenly over its arc and shared where mid-length cuts it, a
// sharp corner standing at mid-length shared half and half. The two add up to θ.
struct TendonEndTurns {
    double start = 0, end = 0;  // the first point's anchor, the last point's
};
TendonEndTurns ComputeEndTurns(const CapBeamTendonType& type);

// ΔL (mm) of one end: x = (Ld/2 − Lw)·0.01 m from an anchor to mid-length, u = 0.003·x + μ·θ with θ
// that end's turns, the
// mean force over x from the friction loss: ΔL = (1 − e^−u)/u · x·σ/Ep · 1000. Where u is 0 (a
// straight tendon of twice the working length) the factor (1 − e^−u)/u takes its limit 1.
double ComputeOneEndElongation(const CapBeamTendonType& type, double theta, const CapTendonMaterial& material);

// The control force of one tendon of the type, kN.
double TendonControlForce(const CapBeamTendonType& type, const CapTendonMaterial& material);

// The cells of the three tables, header row first: the curve elements ("Table_0", eight columns,
// the X and Y headers of the drawing), the quantities ("Table_1", six) and the control forces and
// elongations ("Table_2", three).
void CurveElementCells(const std::vector<TendonCurveElements>& elements, const char* xHeader,
                                const char* yHeader, CStringArray& cells);
void QuantityCells(const std::vector<CapBeamTendonType>& types, double strandWeight, CStringArray& cells);
void ForceCells(const std::vector<CapBeamTendonType>& types, const CapTendonMaterial& material, CStringArray& cells);

// A type's one-end elongation as the table prints it: "%.1f" of either end's, or "start/end" where the
// tendon turns more on one side of its mid-length and the two differ.
CString OneEndElongationText(const CapBeamTendonType& type, const CapTendonMaterial& material);

// The notes of every cap-beam tendon drawing, with the working length at each end (cm).
std::string CapTendonNotesText(double workingLength);

// The three tables at the origin in the style handed, each into its group after erasing it, then the
// notes block; false when a table's corner could not be had (the rest is left out).
bool DrawCapTendonTables(const DrawingParameters& style, const std::vector<CapBeamTendonType>& types,
                         const CapTendonMaterial& material, const char* xHeader, const char* yHeader);
