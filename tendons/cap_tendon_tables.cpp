/*
 * Computes a tendon's geometry, friction and elongation and sets them out as table cells, which
 * DrawCapTendonTables draws with the notes. Control points and lengths come in cm and are mostly
 * printed in m. The curve-element table works from the slopes between control points, while the
 * elongation follows the filleted line, because it must know on which side of mid-length each turn
 * lies. Quantities and elongations read each type's detail length, and the coordinate table its
 * heights, so the details must be drawn first.
 */
#include "tendons/cap_tendon_tables.h"

#include <algorithm>
#include <cmath>

#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "drafting/notes_block.h"
#include "tendons/tendon_coordinate_table.h"
#include "tendons/tendon_detail.h"

namespace {

constexpr double kDegrees = 57.29577951307855;
constexpr double kRadians = 0.017453292519944444;
constexpr double kWobble = 0.003;  // duct wobble per metre, fixed
constexpr double kPi = 3.14159265358979323846;

// Brings an angle into (−π, π], so that a difference of two directions taken across ±π reads as
// the small turn it is: 6.2 becomes about −0.083.
double Normalized(double angle) {
    while (angle > kPi) angle -= 2 * kPi;
    while (angle <= -kPi) angle += 2 * kPi;
    return angle;
}

// A turn of the tendon spread evenly over [from, to] along its line (a sharp corner: from = to).
struct TurnStretch {
    // from and to are in cm from the first point; turn is in radians and absolute.
    double from = 0, to = 0, turn = 0;
};

// The cells form one flat list, row after row. A row must have as many cells as its table has
// columns, or all the later ones shift.
void AddRow(CStringArray& cells, std::initializer_list<CString> row) {
    for (const CString& cell : row) cells.Add(cell);
}

}  // namespace

TendonCurveElements ComputeCurveElements(const CapBeamTendonType& type) {
    TendonCurveElements out;
    const int n = type.Points();
    for (int k = 0; k < n; ++k) {
        // The end points keep these zeros for tangent, external distance and turn, and still get
        // their row.
        TendonCurveElement e{type.number, k + 1, type.X[k], type.Y[k], type.R[k], 0, 0, 0};
        if (k > 0 && k + 1 < n) {
            // Slopes stand for the legs' directions as long as X runs one way from point to point.
            // Example: k1 = −0.2, k2 = 0 and R = 1000 give a turn of 0.1974 (11.31°), a tangent of
            // 99.02 and an external distance of 4.89. The turn is positive where the line bends
            // upward along growing X.
            const double k1 = (type.Y[k] - type.Y[k - 1]) / (type.X[k] - type.X[k - 1]);
            const double k2 = (type.Y[k + 1] - type.Y[k]) / (type.X[k + 1] - type.X[k]);
            const double turn = std::atan(k2) - std::atan(k1);
            // The fillet's own tangent, as the elevation draws it.
            e.tangent = std::fabs(std::tan(turn / 2)) * type.R[k];
            e.external = std::sqrt(e.tangent * e.tangent + type.R[k] * type.R[k]) - type.R[k];
            e.turn = turn * kDegrees;
            out.theta += std::fabs(e.turn) * kRadians;
        }
        out.points.push_back(e);
    }
    return out;
}

// Walks the filleted line piece by piece, noting each turn with its place along the line, then
// divides the turns at mid-length. The length is known only after the walk, hence the two passes.
TendonEndTurns ComputeEndTurns(const CapBeamTendonType& type) {
    const int n = type.Points();
    // With fewer than three points there is no inner point and so no turn at either end.
    if (n < 3) return {};
    std::vector<AcGePoint3d> points;
    for (int k = 0; k < n; ++k) points.emplace_back(type.X[k], type.Y[k], 0);
    const TendonPolygon polygon = FilletTendonPolygon(n, points.data(), type.R.data());
    std::vector<TurnStretch> turns;
    double along = 0;
    bool heading = false;
    double direction = 0;
    for (std::size_t i = 0; i + 1 < polygon.points.size(); ++i) {
        const AcGePoint3d a = polygon.points[i], b = polygon.points[i + 1];
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // A repeated point has no direction; taking atan2 of it would put in a false corner.
        if (chord == 0) continue;
        // A bulge is the tangent of a quarter of the arc's angle. The arc leaves its chord's
        // direction by half its angle at each end: it starts at angle − arc/2 and ends at angle +
        // arc/2.
        const double angle = std::atan2(b.y - a.y, b.x - a.x), arc = 4 * std::atan(polygon.bulges[i]);
        // A corner is where this piece does not start in the direction the last one ended. The
        // first piece has nothing before it to compare with.
        if (heading && Normalized(angle - arc / 2 - direction) != 0)
            turns.push_back({along, along, std::fabs(Normalized(angle - arc / 2 - direction))});
        const double half = std::fabs(arc) / 2;
        // Arc length from the chord: for an arc of 0.2 on a chord of 199.67, half is 0.1 and the
        // length 200.0. A straight piece is taken apart because the formula would give 0/0.
        const double length = half == 0 ? chord : chord * half / std::sin(half);
        if (arc != 0) turns.push_back({along, along + length, std::fabs(arc)});
        along += length;
        direction = angle + arc / 2;
        heading = true;
    }
    // Stressed from both ends, each end's friction acts from its anchor to mid-length: a turn beyond
    // it is the other end's, one standing on it is shared.
    const double middle = along / 2, near = 1e-6 * (1 + along);
    TendonEndTurns out;
    for (const TurnStretch& t : turns) {
        double share = 0;
        // The part of the stretch before mid-length goes to the start. On a line of 1000, a turn
        // of 0.2 over 450 to 650 has a share of 50/200 = 0.25: 0.05 to the start, 0.15 to the end.
        // The clamp gives 1 or 0 where the stretch lies wholly on one side.
        if (t.to - t.from > near)
            share = std::clamp((middle - t.from) / (t.to - t.from), 0.0, 1.0);
        else
            share = std::fabs(t.from - middle) <= near ? 0.5 : (t.from < middle ? 1.0 : 0.0);
        out.start += share * t.turn;
        out.end += (1 - share) * t.turn;
    }
    return out;
}

// Example: x = 6.7 m, friction 0.25 and θ = 0.2 give u = 0.0201 + 0.05 = 0.0701 and a mean of
// 0.9658; at 1395 MPa and a modulus of 195000 MPa the elongation is about 46.3 mm.
double ComputeOneEndElongation(const CapBeamTendonType& type, double theta, const CapTendonMaterial& material) {
    const double x = (type.detailLength * 0.5 - material.workingLength) * 0.01;
    const double u = kWobble * x + material.friction * theta;
    // P / A is the control stress whatever the strands; taken as such it also holds for a type
    // without strands, where P / A would be 0 / 0.
    const double mean = u == 0 ? 1 : (1 - std::exp(-u)) / u;
    return mean * (x * material.stress / material.modulus) * 1000;
}

double TendonControlForce(const CapBeamTendonType& type, const CapTendonMaterial& material) {
    // MPa times mm² is N, and 0.001 makes it kN: 7 strands of 140 mm² at 1395 MPa give 1367.1.
    return type.strands * material.stress * material.area * 0.001;
}

void CurveElementCells(const std::vector<TendonCurveElements>& elements, const char* xHeader, const char* yHeader,
                       CStringArray& cells) {
    AddRow(cells, {"钢束编号", "导线点编号", xHeader, yHeader, "半径(m)", "外距(m)", "切线长(m)", "转角(°)"});
    for (const TendonCurveElements& type : elements)
        for (const TendonCurveElement& e : type.points)
            AddRow(cells, {FormatNumber("N%d", e.type), FormatNumber("P%d", e.point), FormatNumber("%.3f", e.X * 0.01),
                           FormatNumber("%.3f", e.Y * 0.01), FormatNumber("%.3f", e.R * 0.01), FormatNumber("%.3f", e.external * 0.01),
                           FormatNumber("%.3f", e.tangent * 0.01), FormatNumber("%.5f", e.turn)});
}

void QuantityCells(const std::vector<CapBeamTendonType>& types, double strandWeight, CStringArray& cells) {
    AddRow(cells, {"编号", "长度(cm)", "束数", "每束股数", "共长(m)", "共重(Kg)"});
    for (const CapBeamTendonType& t : types) {
        // The length of single strand over all tendons, in m: 4 tendons of 7 strands at 1500 cm
        // make 420.0. The weight is taken from this unrounded total, so it can differ slightly
        // from the printed length times the unit weight.
        const double total = static_cast<double>(t.tendons) * t.strands * t.detailLength * 0.01;
        AddRow(cells, {FormatNumber("N%d", t.number), FormatNumber("%.1f", t.detailLength), FormatNumber("%d", t.tendons),
                       FormatNumber("%d", t.strands), FormatNumber("%.1f", total), FormatNumber("%.1f", total * strandWeight)});
    }
}

CString OneEndElongationText(const CapBeamTendonType& type, const CapTendonMaterial& material) {
    // Both ends share the same length x; only their turns can set the two results apart.
    const TendonEndTurns turns = ComputeEndTurns(type);
    const CString start = FormatNumber("%.1f", ComputeOneEndElongation(type, turns.start, material));
    const CString end = FormatNumber("%.1f", ComputeOneEndElongation(type, turns.end, material));
    // The printed texts are compared, not the numbers, so 46.31 and 46.34 appear as the single
    // value 46.3.
    return start == end ? start : start + "/" + end;
}

void ForceCells(const std::vector<CapBeamTendonType>& types, const CapTendonMaterial& material, CStringArray& cells) {
    AddRow(cells, {"钢束编号", "控制张拉力(KN)", "一端引伸量(mm)"});
    for (const CapBeamTendonType& t : types)
        AddRow(cells, {FormatNumber("N%d", t.number), FormatNumber("%.1f", TendonControlForce(t, material)),
                       OneEndElongationText(t, material)});
}

// The working length comes in cm and is printed in m without trailing zeros: 80 gives 0.8.
std::string CapTendonNotesText(double workingLength) {
    // The project holds no concrete grade, stressing strength or sequence for a cap beam: the notes
    // say who states them, and the construction code's floor for the strength.
    return "附注:\n1.图中尺寸均以cm为单位。"
           "\n2.预应力盖梁现场浇筑，混凝土强度等级由设计者注明。预应力钢束采用标准强度为1860MPa的高强度低松弛"
           "预应力钢绞线，两端张拉。锚具采用OVM15型锚具。"
           "\n3.预应力钢束两端各留有" +
           std::string(static_cast<LPCTSTR>(FormatNumber("%g", workingLength * 0.01))) +
           "米长的工作长度。"
           "\n4.混凝土强度达到设计规定值后方可张拉预应力钢束，设计未规定时不低于设计强度的80%；张拉顺序由设计者注明。"
           "\n5.表中预应力钢束引伸量系按两端张拉计算的一端引伸量。";
}

constexpr int kCoordinateColumns = 40;  // stations to a row of the coordinate table

bool DrawCapTendonTables(const DrawingParameters& style, const std::vector<CapBeamTendonType>& types,
                         const CapTendonMaterial& material, const char* xHeader, const char* yHeader) {
    std::vector<TendonCurveElements> elements;
    for (const CapBeamTendonType& t : types) elements.push_back(ComputeCurveElements(t));
    struct Table {
        const char* group;
        const char* title;
        const char* prompt;
        int columns;
        CStringArray cells;
    };
    // Each column count must match the rows its cell function adds; the row count is worked out
    // from it.
    Table tables[3] = {{"Table_0", "预应力钢束曲线要素表", "\n请定位钢束曲线要素表矩形区域左上角点:", 8, {}},
                       {"Table_1", "预应力钢束数量表", "\n请定位材料数量表矩形区域左上角点:", 6, {}},
                       {"Table_2", "钢束控制张拉力及引伸量", "\n请定位控制张拉力及引伸量表矩形区域左上角点:", 3, {}}};
    CurveElementCells(elements, xHeader, yHeader, tables[0].cells);
    QuantityCells(types, material.weight, tables[1].cells);
    ForceCells(types, material, tables[2].cells);
    for (Table& t : tables) {
        // The old table goes before the corner is asked for, so a failed corner leaves this one
        // missing too, along with the later tables and the notes.
        EraseNamedGroup(t.group);
        AcGePoint3d corner(0, 0, 0);
        if (!GetPointOrOrigin(&corner, t.prompt, true)) return false;
        // The header counts as a row: four types in the force table make 15 cells, hence 5 rows of
        // 3.
        const int rows = static_cast<int>(t.cells.GetSize()) / t.columns;
        DrawTable(style, corner, rows, t.columns, &t.cells, t.title, t.group);
    }
    // The details' heights that they could not hold.
    std::vector<TendonCoordinateRows> coordinates;
    for (const CapBeamTendonType& t : types) coordinates.push_back({"N" + std::to_string(t.number) + " y(cm)", t.heights});
    DrawTendonCoordinateTable(style, AcGePoint3d(0, 0, 0), coordinates, "Table_Coordinates", kCoordinateColumns);
    DrawNotesBlock(style, CapTendonNotesText(material.workingLength).c_str(), kNotesGroup);
    return true;
}
