// Whether a tendon's bend table makes a tendon: its control points in a row along x, each inner point
// turning the tendon on a circular fillet of its radius. A fillet of radius R at a point that turns
// the tendon by Δ reaches R·|tan(Δ/2)| back along the incoming leg and as far along the outgoing one
// (the detail lays it so), and |k2 − k1|·R/2 along x either way (the views evaluate it so). Two
// fillets that share a leg must fit on it together, and one beside an end point must fit on its leg
// alone: a larger one would run the tendon back on itself, its length and its coordinates no longer
// the line drawn (the T-beam's one bend, drawn by its tangents alone, keeps only the first measure).
// Every tendon sheet (the box girder's, the T-beam's, the cap beams') asks this one
// rule before it draws, and refuses a table that breaks it, naming the point, its value and the
// value that mends it.
//
// Units are the caller's, as long as x, y and the radii share them.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// Why a bend table makes no tendon. `point` is the point named (from 0).
struct BendTableFlaw {
    enum class Kind {
        FewPoints,       // fewer than two points
        XNotRising,      // the point's x is not past the point before it (`other`): one place, or turning back
        NegativeRadius,  // a radius below 0
        FilletsOverlap,  // the point's fillet and `other`'s do not fit on the leg between them
    };
    Kind kind = Kind::FewPoints;
    int point = 0;
    int other = -1;
    bool otherBends = false;  // FilletsOverlap: whether `other` has a fillet (not an end point, not a sharp corner)
    // FilletsOverlap: the two fillets' reach on the leg and the leg's length, along the leg (their
    // tangent lengths) or, where that binds, along x.
    double reach = 0, otherReach = 0, leg = 0;
    bool alongX = false;
    // The largest radius at `point` that fits with every other radius as it is; none when no fillet
    // at all fits there beside its neighbours'.
    std::optional<double> largest;
    // A radius for every point with which all the fillets fit (each shrunk in proportion on a leg
    // they overrun, to a multiple of the unit below it; a radius that fits kept), for
    // FilletsOverlap and NegativeRadius.
    std::vector<double> fitting;
};

// The first fault of the table, scanning its points in order; none when it makes a tendon. The
// fitting radii are written to multiples of `unit`. `alongX`: whether the tendon is also evaluated
// along x (the box girder's and the cap beams' views), else only laid by its tangents (the T-beam's).
std::optional<BendTableFlaw> BendTableFlawOf(const std::vector<AcGePoint3d>& points,
                                                 const std::vector<double>& radii, double unit, bool alongX = true);

// Whether the table makes a tendon (no fault): what a change a refusal asks for must keep.
bool TendonBendsFit(const std::vector<AcGePoint3d>& points, const std::vector<double>& radii);

// The words of a refusal of a bend table, in the refusal form's parts: the field named and its
// value, why it cannot be drawn and the change asked ("请将导线点3的半径R改为90；另将…"). A point is
// named by `point` (its place from 0 → "导线点3", "第3点"); its radius field and its x field by the
// texts following its name ("的半径R", "的X坐标"); values are written as the table holds them,
// `scale` times the rule's (0.01 for a table in metres of points given in centimetres).
struct TendonBendNames {
    std::function<CString(int)> point;
    CString count = "导线点数";
    const char* radius = "的R";
    const char* x = "的X";
    double scale = 1;
};
struct TendonBendWords {
    CString field;
    double value = 0;
    CString why;
    CString change;
};
TendonBendWords BendTableFlawWords(const BendTableFlaw& fault, const std::vector<AcGePoint3d>& points,
                                     const std::vector<double>& radii, const TendonBendNames& names);
