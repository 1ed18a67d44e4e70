// The T-beam tendon rows, their half profile, quantities and one-end elongation.
#include "tendons/tbeam_tendon_data.h"

#include <algorithm>
#include <cmath>

#include "platform/dao/quote.h"
#include "platform/ge/measure.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "draw/number_text.h"
#include "project/refusals.h"

namespace {

// The factor equals kRightAngle / 90 to the digits written, so the two constants belong together:
// changing one alone would move the limit that TBeamTendonRowRefusal holds the bend angle to.
constexpr double kDegree = 0.017453292519944444;
constexpr double kRightAngle = 1.570796326795;

// The limits keep the cast from wrapping: 40000 becomes 32767, where a bare cast to 16 bits would
// give -25536.
short AsShort(double number) {
    const long long whole = rows::ClampToInteger(number);
    return static_cast<short>(whole < -32768 ? -32768 : whole > 32767 ? 32767 : whole);
}

// The row's numbers in column order, or the 0-based column that holds none a drawing can take. The
// columns past those the drawing reads, as far as the positioning bars' (the duct's diameter), are
// taken where the table has them and they hold numbers.
std::optional<int> TakeRow(const std::vector<COleVariant>& cells, int columns, TBeamTendonRow& row) {
    // Starting from zeros matters: a column that is absent or not taken stays 0, so a table
    // without the duct's diameter yields DuctDiameter 0, which TBeamTendonRowRefusal turns down.
    double v[kTBeamTendonPositioningColumns] = {};
    const int present = std::min(static_cast<int>(cells.size()), kTBeamTendonPositioningColumns);
    for (int c = 0; c < present; ++c) {
        bool isNumber = false;
        const double value = rows::NumberOfField(cells[c], &isNumber);
        if (!isNumber || !IsMeasure(value)) {
            // With columns = 18, a text at index 17 rejects the row, while a text at index 18 only
            // ends the reading and leaves the duct at 0.
            if (c < columns) return c;
            break;
        }
        v[c] = value;
    }
    row.Number = AsShort(v[0]);
    row.StrandDiameter = v[1];
    row.StrandArea = v[2];
    row.StrandCount = AsShort(v[3]);
    row.StrandMass = v[4];
    row.ControlStress = v[5];
    row.Modulus = v[6];
    row.Friction = v[7];
    row.AnchorHeight = v[8];
    row.EndOffset = v[9];
    row.MidHeight = v[10];
    row.MidOffset = v[11];
    row.AnchorDistance = v[12];
    // From here on the row holds radians and centimetres: 30 becomes 0.5236 and a radius of 12 m
    // becomes 1200. Messages must convert back before they show the table's figure.
    row.BendAngle = v[13] * kDegree;
    row.BendRadius = v[14] * 100;
    row.WorkingLength = v[15];
    row.PlanStraight = v[16];
    row.PlanRadius = v[17] * 100;
    row.DuctDiameter = v[18];
    return std::nullopt;
}

}  // namespace

CString TBeamTendonTableName(const CString& type) { return type + "钢束信息表"; }

TBeamTendonTable ReadTBeamTendons(CDaoDatabase* project, const CString& type, int columns) {
    TBeamTendonTable table;
    const CString name = TBeamTendonTableName(type);
    TableCells cells;
    // The status is still its default, Missing, when this returns.
    if (!ReadQueryCells(project, name, "Select * From " + dao::quoteName(name), &cells)) {
        table.message.Format("\n数据库中没有%s。", static_cast<LPCTSTR>(name));
        return table;
    }
    // This test must come before the rows are taken: TakeRow does not report a needed column that
    // is absent, and the field name looked up below relies on the bad index being under the field
    // count.
    if (static_cast<int>(cells.fields.size()) < columns) {
        table.status = TendonTableStatus::FewColumns;
        table.message.Format("\n%s只有%d列，钢束数据需要%d列。", static_cast<LPCTSTR>(name),
                             static_cast<int>(cells.fields.size()), columns);
        return table;
    }
    for (std::size_t r = 0; r < cells.rows.size(); ++r) {
        TBeamTendonRow row;
        if (const std::optional<int> bad = TakeRow(cells.rows[r], columns, row)) {
            const CString at = "第" + FormatNumber("%d", static_cast<int>(r) + 1) + "行";
            const CString field = at + "第" + FormatNumber("%d", *bad + 1) + "列（" +
                                  cells.fields[static_cast<std::size_t>(*bad)].m_strName + "）";
            const COleVariant& cell = cells.rows[r][static_cast<std::size_t>(*bad)];
            table.skipped.push_back(BadValueText(type, name, field, cell.vt == VT_NULL ? CString() : VariantToText(cell),
                                                 "不是可用的数值", "请在" + field + "填入数值"));
            continue;
        }
        // Counted over the whole table, skipped rows included, so a message points at the right
        // place: when row 2 is left out, the next one is still row 3.
        row.Row = static_cast<int>(r) + 1;
        table.rows.push_back(row);
    }
    // Also reached when rows exist but each was refused; `skipped` then still carries the reasons.
    if (table.rows.empty()) {
        table.status = TendonTableStatus::Empty;
        table.message.Format("\n%s中没有钢束数据。", static_cast<LPCTSTR>(name));
        return table;
    }
    table.status = TendonTableStatus::Read;
    return table;
}

// Needs θ strictly between 0 and 90°, as the tangent divides the drop. With the anchor at (0,
// 110), the stretch at 10, θ = 45° and R = 100, xv is 100, T is 41.42, P1 is (70.71, 39.29) and P2
// is (141.42, 10). Nothing here checks that P1 lies past the anchor or P2 before mid-span.
TBeamTendonShape DeriveTBeamTendonShape(const TBeamTendonRow& row, AcGePoint3d base, double beamLength) {
    TBeamTendonShape s;
    const double theta = row.BendAngle;
    s.P0 = AcGePoint3d(base.x + row.AnchorDistance, base.y + row.AnchorHeight, base.z);
    s.P3 = AcGePoint3d(base.x + beamLength / 2, base.y + row.MidHeight, base.z);
    s.xv = s.P0.x + (s.P0.y - s.P3.y) / std::tan(theta);
    s.T = row.BendRadius * std::tan(theta / 2);
    s.P1 = AcGePoint3d(s.xv - s.T * std::cos(theta), s.P3.y + s.T * std::sin(theta), base.z);
    s.P2 = AcGePoint3d(s.xv + s.T, s.P3.y, base.z);
    // Positive because the path turns counter-clockwise, from descending to level.
    s.bulge = std::tan(theta / 4);
    return s;
}

// Reports the first failing field only. The tests written as !(a > b) also refuse a value that is
// not a number, which a plain <= would let through.
std::optional<Refusal> TBeamTendonRowRefusal(const TBeamTendonRow& row, const CString& type) {
    const CString table = TBeamTendonTableName(type);
    const CString name = "第" + FormatNumber("%d", row.Row) + "行（N" + FormatNumber("%d", row.Number) + "）";
    const auto bad = [&](const char* field, double value, const CString& why, const CString& change) {
        return Refusal(BadValueText(type, table, name + "的" + field, TableSizeText(value), why, "请将" + name + "的" + field + change));
    };
    if (!(row.BendAngle > 0 && row.BendAngle < kRightAngle))
        return bad("弯起角", row.BendAngle / kDegree, "不在0°与90°之间", "改为大于0°且小于90°的值");
    // Zero is allowed: T is then 0 and both bend ends fall on the vertex. For a negative radius
    // the sign is dropped in the advice, so -12 m suggests 12.
    if (row.BendRadius < 0)
        return bad("竖弯半径", row.BendRadius * 0.01, "小于0", "改为" + TableSizeText(-row.BendRadius * 0.01));
    if (!(row.AnchorHeight > row.MidHeight))
        return bad("锚固点高", row.AnchorHeight, "不高于跨中高" + TableSizeText(row.MidHeight) + "，钢束须自锚点弯下",
                   "改为大于" + TableSizeText(row.MidHeight) + "的值，或将跨中高改为小于" + TableSizeText(row.AnchorHeight) + "的值");
    if (!(row.Modulus > 0))
        return bad("弹性模量", row.Modulus, "须大于0", "改为钢绞线的弹性模量（如195000）");
    // A duct of no diameter is none: the sheets drew the tendon without its duct and held no cover.
    if (!(row.DuctDiameter > 0))
        return bad("管道直径", row.DuctDiameter, "须大于0（mm）", "改为所用波纹管的直径（如55）");
    return std::nullopt;
}

// Averages a stress that decays exponentially along the stretch. The result has the unit of x; the
// exact test for 0 avoids dividing 0 by 0.
double SegmentElongation(double sigma, double modulus, double x, double kappa) {
    if (kappa == 0) return sigma / modulus * x;
    return sigma / modulus * x * (1 - std::exp(-kappa)) / kappa;
}

// The order is that of the tendon from the stressed anchor inward, since each stretch starts with
// the stress the one before it left. Only the bend adds μθ: 5 m at μ = 0.25 and θ = 0.2 gives κ =
// 0.015 + 0.05 = 0.065. The sum is in metres, hence the 1000.
double TBeamOneEndElongation(const TBeamTendonRow& row, double leg, double bend, double stretch) {
    const double sigma = row.ControlStress, e = row.Modulus, mu = row.Friction;
    const double kLeg = kTendonWobble * leg;
    const double dl1 = SegmentElongation(sigma, e, leg, kLeg);
    const double sigma1 = sigma * std::exp(-kLeg);
    const double kBend = kTendonWobble * bend + mu * row.BendAngle;
    const double dl2 = SegmentElongation(sigma1, e, bend, kBend);
    const double sigma2 = sigma1 * std::exp(-kBend);
    const double dl3 = SegmentElongation(sigma2, e, stretch, kTendonWobble * stretch);
    return 1000 * (dl1 + dl2 + dl3);
}

TBeamTendonQuantities DeriveTBeamTendonQuantities(const TBeamTendonRow& row, const TBeamTendonShape& shape) {
    TBeamTendonQuantities q;
    q.leg = shape.P0.distanceTo(shape.P1) / 100;
    // The arc's own length, not its chord.
    q.bend = row.BendAngle * row.BendRadius / 100;
    q.stretch = shape.P2.distanceTo(shape.P3) / 100;
    // Back to centimetres before the working length joins: 5 + 3 + 7 m with 70 cm gives 2 × (1500
    // + 70) = 3140.
    q.length = 2 * (100 * (q.leg + q.bend + q.stretch) + row.WorkingLength);
    // mm² times MPa is newtons: 5 strands of 140 mm² at 1395 MPa give 976.5 kN.
    q.controlForce = row.StrandCount * row.StrandArea * row.ControlStress * 0.001;
    // Covers the half from anchor to mid-span, without the working length.
    q.elongation = TBeamOneEndElongation(row, q.leg, q.bend, q.stretch);
    q.totalLength = row.StrandCount * q.length * 0.01;
    q.totalMass = row.StrandCount * row.StrandMass * q.length * 0.01;
    return q;
}
