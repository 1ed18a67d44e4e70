// CircleBody: the circular columns' rebar drawing. The elevation is scaled on D, not on H: the
// footing 1.2 D high, the column 5.75 D in two pieces (1.2 D to 4.2 D, 4.45 D to 6.95 D), the cap
// 120 above it; true lengths are written as texts.
#include "subrebar/circular_column_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/bar_room.h"
#include "subrebar/circular_section_rebar.h"
#include "subrebar/sheet_heights.h"
#include "subrebar/column_on_pile.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "subrebar/layout_sizes.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/spiral_zones.h"
#include "platform/ed/print.h"
#include "project/refusals.h"

namespace {

using Column = CircularColumnRebarRecord;

// Flare angles are in degrees. A positive one leans the bar end outwards, so the tangent times a
// height gives the sideways offset at that height, negative for an inward flare.
double TopTan(const Column& c) { return std::tan(c.TopFlareAngle * ge::kDegToRad); }
double BottomTan(const Column& c) { return std::tan(c.BottomFlareAngle * ge::kDegToRad); }
// Outer diameters, mm.
double Od1(const Column& c) { return RebarSpecOfGrade(c.MainBarDiameter, c.MainBarGrade).outerDiameter; }
// Diameters stay in mm while radii and lengths here are in cm. That is why half of a summed pair
// of diameters is written as the sum divided by 20 in the radii below.
double Od2(const Column& c) { return RebarSpecOfGrade(c.StiffenerDiameter, c.StiffenerGrade).outerDiameter; }
double Od3(const Column& c) { return RebarSpecOfGrade(c.BottomRingDiameter, c.BottomRingGrade).outerDiameter; }
double Od4(const Column& c) { return RebarSpecOfGrade(c.SpiralDiameter, c.SpiralGrade).outerDiameter; }
double Od5(const Column& c) { return RebarSpecOfGrade(c.TopRingDiameter, c.TopRingGrade).outerDiameter; }

// A ring of the flared bar ends at its mean height: inside the main bars for an outward flare.
double RingRadius(const Column& c, double angle, double ringOuter) {
    // The rings sit 20, 40, 60 and 80 cm into the flare, so their mean is 1.25 × 40 = 50 cm. At 15
    // degrees the bar has moved out by about 13.4 cm there.
    const double shift = 1.25 * 40 * std::tan(angle * ge::kDegToRad);
    const double across = (Od1(c) + ringOuter) / 20;
    // With an axis radius of 69, a 15 degree flare and outer diameters of 28 and 12 mm, this gives
    // 69 - 2 + 13.4 = 80.4 cm. A zero angle takes the outside case.
    return ColumnAxisRadius(c) + (angle > 0 ? -across : across) + shift;
}


}  // namespace

// The cover runs to the main bar's centre, not to its face, so no bar radius is taken off here. D
// = 150 with a cover of 6 gives 69 cm.
double ColumnAxisRadius(const Column& c) { return c.ColumnDiameter / 2 - c.MainBarCover; }

// Each flared leg rises kFlareHeight, so its slant length is that height over the cosine; at 60
// degrees it is twice the height. CheckCircularColumnRebarRow keeps the angles inside ±90 degrees,
// where the cosine stays positive.
double ColumnMainBarLength(const Column& c) {
    return c.BodyHeight + kFlareHeight / std::cos(c.TopFlareAngle * ge::kDegToRad) +
           kFlareHeight / std::cos(c.BottomFlareAngle * ge::kDegToRad);
}

// The hoop touches the main bars from inside, so the two centre lines lie half of both outer
// diameters apart. Bars of 28 and 12 mm on an axis of 69 give 67 cm.
double ColumnStiffenerRadius(const Column& c) { return ColumnAxisRadius(c) - (Od1(c) + Od2(c)) / 20; }

// The cast drops the part of a 200 cm step left over: H = 750 gives 1 + 3 = 4 hoops, and a column
// below 200 still gets one.
int ColumnStiffenerCount(const Column& c) { return 1 + static_cast<int>(c.BodyHeight / 200); }

double ColumnBottomRingRadius(const Column& c) { return RingRadius(c, c.BottomFlareAngle, Od3(c)); }
double ColumnTopRingRadius(const Column& c) { return RingRadius(c, c.TopFlareAngle, Od5(c)); }

// The mirror of the stiffener: the spiral touches the main bars from outside, so the same half sum
// is added to the axis radius.
double ColumnSpiralRadius(const Column& c) { return ColumnAxisRadius(c) + (Od1(c) + Od4(c)) / 20; }

// Length, detail, elevation and schedule all take their zones from here instead of from the row's
// own fields. Reading the fields directly would make them disagree on a column whose zones were
// shortened.
SpiralZones ColumnSpiralZones(const Column& c) { return ZonesAlong(c.BodyHeight, c.TopDenseLength, c.BottomDenseLength); }

double ColumnSpiralLength(const Column& c) {
    const SpiralZones z = ColumnSpiralZones(c);
    // The last argument is 3 with dense zones at both ends, 2 with one and 1 with none, so a zone
    // of zero length adds nothing to it.
    return SpiralLengthOver(z, 2 * kPi * ColumnSpiralRadius(c), c.DensePitch, c.NormalPitch, 1 + (z.top != 0) + (z.foot != 0));
}

CString ShortenedColumnZonesLine(const Column& c) {
    const SpiralZones z = ColumnSpiralZones(c);
    // An empty line means the zones were laid as given; CircleBody skips it, so such a column adds
    // nothing to the notes.
    if (!z.shortened) return {};
    // These are the lengths the row asks for; the text after it gives the lengths actually laid,
    // so the reader can compare the two.
    const std::string zones = "TopDenseLength（上端加密区长）" + std::string(TableSizeText(c.TopDenseLength)) +
                              "与BottomDenseLength（下端加密区长）" + std::string(TableSizeText(c.BottomDenseLength));
    const std::string laid = "上端加密区" + std::string(TableSizeText(z.top)) + "，下端加密区" + std::string(TableSizeText(z.foot));
    return ShortenedZonesLine(static_cast<LPCTSTR>(RebarMemberLabel(c.PierNo)), Column::kTable, zones,
                              c.TopDenseLength + c.BottomDenseLength,
                              rows::LabelOf(&Column::BodyHeight) + std::string(TableSizeText(c.BodyHeight)), c.DensePitch, laid)
        .c_str();
}

// The checks stop at the first failure. Signs, zeros and counts come first because the later ones
// divide by, or space bars from, those same values.
bool CheckCircularColumnRebarRow(const Column& c) {
    const BadValue bad{RebarMemberLabel(c.PierNo), Column::kTable};
    if (const auto size = FirstNegative(c))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(c))
        return bad(size->field, size->value, kAboveZeroWhy);
    // A column of no height, or none of them, is no member to schedule.
    if (c.ColumnCount < 1) return bad(rows::LabelOf(&Column::ColumnCount), c.ColumnCount, "须不小于1");
    if (c.MainBarCount < 1) return bad(rows::LabelOf(&Column::MainBarCount), c.MainBarCount, "须不小于1");
    // The bar count is tested against the bar and column diameters before the clear distance is
    // worked out further down. A refusal here is shown and ends the check.
    if (const std::optional<Refusal> refusal = RingOfBarsRefusal(RebarMemberLabel(c.PierNo), Column::kTable,
                                                  {{rows::LabelOf(&Column::MainBarCount), c.MainBarCount},
                                                   {rows::LabelOf(&Column::MainBarDiameter), c.MainBarDiameter},
                                                   {rows::LabelOf(&Column::ColumnDiameter), c.ColumnDiameter}},
                                                  "请减少MainBarCount")) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // A spiral's pitch its bar's diameter at least (a pitch of 0.01 cm drew a polyline of millions of
    // vertices).
    const CString spiral = "小于螺旋筋直径" + FigureText(0.1 * c.SpiralDiameter);
    // The factor 0.1 turns the bar's mm into the pitch's cm: a 10 mm spiral needs a pitch of at
    // least 1 cm.
    if (c.DensePitch < 0.1 * c.SpiralDiameter) return bad(rows::LabelOf(&Column::DensePitch), c.DensePitch, spiral);
    if (c.NormalPitch < 0.1 * c.SpiralDiameter) return bad(rows::LabelOf(&Column::NormalPitch), c.NormalPitch, spiral);
    // At 90 degrees the tangent and the slant length have no usable value. Written as a negated
    // comparison, the test also refuses an angle that is not a number.
    if (!(std::fabs(c.TopFlareAngle) < 90)) return bad("TopFlareAngle", c.TopFlareAngle, "须在-90与90（度）之间");
    if (!(std::fabs(c.BottomFlareAngle) < 90))
        return bad("BottomFlareAngle", c.BottomFlareAngle, "须在-90与90（度）之间");
    // Round the column, a bar's diameter apart at least, clear; and where it stands on its pile, the
    // two meeting as the sheets draw them.
    CString what;
    what.Format("的立柱（[%s]，立柱直径ColumnDiameter %.1fcm，主筋保护层MainBarCover %.1fcm）的%d根主筋"
                "（MainBarCount，主筋直径MainBarDiameter %.0fmm，外径%.1fmm）相邻两根之间",
                Column::kTable, c.ColumnDiameter, c.MainBarCover, c.MainBarCount, c.MainBarDiameter, Od1(c));
    // The distance and both diameters are passed in cm, hence the divisions by 10. The distance is
    // taken with the outer diameter, while the last two arguments are the nominal one.
    std::optional<Refusal> refusal =
        BarRoomRefusal(static_cast<LPCTSTR>(RebarMemberLabel(c.PierNo)), static_cast<LPCTSTR>(what),
                       RingClear(c.MainBarCount, ColumnAxisRadius(c), Od1(c) / 10), c.MainBarDiameter / 10,
                       c.MainBarDiameter / 10);
    // The spiral round the main bars keeps its cover.
    if (!refusal) {
        // The cover left outside the spiral is the cover to the main bar's centre less half that
        // bar and the whole spiral bar. A cover of 6 with outer diameters of 28 and 12 mm leaves 6
        // - 1.4 - 1.2 = 3.4 cm.
        const double spiral = 0.1 * RebarSpecOfGrade(c.SpiralDiameter, c.SpiralGrade).outerDiameter;
        what.Format("的立柱（[%s]，立柱直径ColumnDiameter %.1fcm）的螺旋筋（螺旋筋直径SpiralDiameter %.0fmm）绕于主筋"
                    "（主筋保护层MainBarCover %.1fcm，计至主筋中心）以外",
                    Column::kTable, c.ColumnDiameter, c.SpiralDiameter, c.MainBarCover);
        refusal = CoverRefusal(RebarMemberLabel(c.PierNo), what, c.MainBarCover - Od1(c) / 20 - spiral,
                               "请加大主筋保护层MainBarCover");
    }
    // Each later test runs only while nothing has been refused, so the user gets one message for
    // the first thing wrong.
    if (!refusal) refusal = ColumnOnPileRefusal(c.OnPile);
    if (!refusal) return true;
    RefuseInMessageBox(refusal->said);
    return false;
}

// The bars come in the order of their numbers, 1 to 5. Their detail points use the schematic
// height in multiples of D, whereas the lengths passed to the schedule are computed from the real
// H.
std::vector<RebarBar> CircularColumnBars(const Column& c) {
    const double D = c.ColumnDiameter, r = ColumnAxisRadius(c);
    const double cosTop = std::cos(c.TopFlareAngle * ge::kDegToRad), cosBottom = std::cos(c.BottomFlareAngle * ge::kDegToRad);
    std::vector<RebarBar> bars;
    bars.push_back(GradedBar(1, c.MainBarGrade, c.MainBarDiameter, c.MainBarCount, ColumnMainBarLength(c),
                             {AcGePoint3d(r + kFlareHeight * TopTan(c), 6.95 * D + kFlareHeight, 0),
                              AcGePoint3d(r, 6.95 * D, 0), AcGePoint3d(r, 1.2 * D, 0),
                              AcGePoint3d(r + kFlareHeight * BottomTan(c), 1.2 * D - kFlareHeight, 0)}));
    // Point 0 is the upper flared end, 1 the column's top, 2 its foot and 3 the lower flared end.
    // The straight part is drawn 5.75 D long, so it is labelled H instead of a measured figure;
    // the legs get their slant lengths.
    LabelSegment(bars.back(), 2, 1, "H");
    LabelSegment(bars.back(), 1, 0, FormatNumber("%.1f", kFlareHeight / cosTop));
    LabelSegment(bars.back(), 2, 3, FormatNumber("%.1f", kFlareHeight / cosBottom));

    // The length is the circumference at the given radius plus an allowance in cm. The radius and
    // the step from one ring to the next are stored on the bar just pushed, so the push must come
    // first.
    auto hoop = [&](int number, int grade, double diameter, int count, double radius, double allowance, double step) {
        bars.push_back(GradedBar(number, grade, diameter, count, 2 * kPi * radius + allowance));
        bars.back().hoopRadius = radius;
        bars.back().hoopStep = step;
    };
    hoop(2, c.StiffenerGrade, c.StiffenerDiameter, ColumnStiffenerCount(c), ColumnStiffenerRadius(c), 20, 0);
    // Neighbouring rings are 20 cm apart in height, so the radius changes by 20 tan and the
    // diameter by 40 tan, about 10.7 cm at 15 degrees. The change is even, so four times the
    // length at the mean radius is the exact total.
    hoop(3, c.BottomRingGrade, c.BottomRingDiameter, 4, ColumnBottomRingRadius(c), 10, 40 * BottomTan(c));
    // The spiral counts as one continuous bar. Its number 4 is also what ColumnSpiralDimensions
    // looks for when the detail has been placed.
    bars.push_back(GradedBar(4, c.SpiralGrade, c.SpiralDiameter, 1, ColumnSpiralLength(c), ColumnSpiralDetailPoints(c)));
    hoop(5, c.TopRingGrade, c.TopRingDiameter, 4, ColumnTopRingRadius(c), 10, 40 * TopTan(c));
    return bars;
}

std::vector<RebarScheduleBlock> CircularColumnScheduleBlocks(const RebarMemberChoice<Column>& choice) {
    std::vector<RebarScheduleBlock> blocks;
    for (const RebarLayoutClass& k : choice.classes) {
        // The first row speaks for its whole class. This relies on the rows of a class being equal
        // in all that CircularColumnBars and the parameters below read.
        const Column& c = choice.kept[k.rows.front()];
        const int members = ClassMembers(choice, k);
        RebarScheduleBlock block = ClassBlock(CircularColumnBars(c), members);
        block.parameter[1] = FormatNumber("H=%.1f", c.BodyHeight);
        // The dense zones as laid: a column shorter than the two is dense all along.
        const SpiralZones z = ColumnSpiralZones(c);
        block.parameter[2] = FormatNumber("L1=%.1f", z.top);
        block.parameter[3] = FormatNumber("L2=%.1f", z.foot);
        block.pier[2] = ClassPierLabels(choice, k);
        blocks.push_back(block);
    }
    return blocks;
}

double CircularColumnConcreteVolume(const RebarMemberChoice<Column>& choice) {
    // The factor joins the quarter of π D² / 4 with 1e-6 from cubic cm to cubic metres. One column
    // with D = 150 and H = 600 comes to about 10.6 cubic metres.
    return ClassesConcreteVolume(
        choice, [](const Column& c) { return kPi * c.ColumnDiameter * c.ColumnDiameter * c.BodyHeight * 2.5e-7; });
}

// The numbers 2 to 5 are written into the texts, so a note put in between means renumbering those
// after it. The buffer is used twice; its first text must be appended before the second is
// formatted.
std::string CircularColumnNotes(const RebarMemberChoice<Column>& choice) {
    std::string notes = "\n2.N2钢筋为加劲箍筋，沿柱身每2米设1根。";
    char text[256];
    std::snprintf(text, sizeof text, "\n3.本图适用于直径为%.0fcm的第", choice.chosen.ColumnDiameter);
    notes += text;
    notes += KeptPierNumbers(choice);
    notes += "号墩台墩柱。";
    std::snprintf(text, sizeof text, "\n4.本图中钢筋大样标注数据为第%d号桥墩墩柱数据，全部钢筋数量请参见钢筋明细表。",
                  choice.chosen.PierNo);
    return notes + text + "\n5.主筋保护层厚度计至主筋中心。";
}

// The spiral is seen from the side as a zigzag: successive points within a run swap sides and drop
// half a pitch. The lengths are schematic here; ColumnSpiralLength gives the real one.
std::vector<AcGePoint3d> ColumnSpiralDetailPoints(const Column& c) {
    const SpiralZones z = ColumnSpiralZones(c);
    const double D = c.ColumnDiameter, L1 = z.top, L2 = z.foot, s1 = c.DensePitch;
    const double R = ColumnSpiralRadius(c);
    // Two points make one pitch, so a dense zone of 100 at a pitch of 10 has 20 points, 5 apart. A
    // zone of zero length has none and its loop is skipped.
    const int a = static_cast<int>(2 * L1 / s1);
    // The middle run at 10 a point, or dense as the rest where the column is dense all along.
    const double middle = z.normal > 0 ? 10 : s1 / 2;
    // The middle run fills what the dense zones leave of the drawn 5.75 D. With D = 150 and two
    // zones of 100, that is 662.5 / 10, cut to 66 points.
    const int b = static_cast<int>((5.75 * D - L1 - L2) / middle);
    const int k = static_cast<int>(2 * L2 / s1);
    std::vector<AcGePoint3d> points;
    // The side depends on the index within the run, not on the running total, so each run begins
    // on the left.
    auto x = [&](int q) { return q % 2 == 0 ? -R : R; };
    for (int i = 0; i < a; ++i) points.emplace_back(x(i), 6.95 * D - i * s1 / 2, 0);
    for (int j = 0; j < b; ++j) points.emplace_back(x(j), 6.95 * D - a * s1 / 2 - middle * j, 0);
    // The start is built from the point counts already laid, not from L1 and L2. The steps lost in
    // rounding therefore leave no gap between the runs.
    for (int q = 0; q < k; ++q) points.emplace_back(x(q), 6.95 * D - a * s1 / 2 - middle * b - q * s1 / 2, 0);
    return points;
}

void DrawColumnElevationRebar(AcGePoint3d base, const Column& col, const char* group, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    SetCurrentLayer("结构");
    const double h = AnnotationTextHeight(style);
    // The earlier drawing under this group name goes first, so running the command again for the
    // same pier replaces the elevation instead of drawing over it.
    EraseNamedGroup(group);
    const double D = col.ColumnDiameter, r = ColumnAxisRadius(col), d1 = col.MainBarDiameter;
    const double w = style.ThickLineWidth;
    const double top = 6.95 * D, foot = 1.2 * D;
    // All heights below are counted from the footing's underside, which lies at the base point; x
    // = 0 is the column's axis.
    auto at = [&](double x, double y) { return AcGePoint3d(base.x + x, base.y + y, 0); };
    auto line = [&](double x1, double y1, double x2, double y2, double width) {
        AddLinePolyline(at(x1, y1), at(x2, y2), group, width);
    };

    line(-0.75 * D, 0, 0.75 * D, 0, -1);
    DrawBreakLine(style, at(0.75 * D, foot), at(0.75 * D, 0), group);
    DrawBreakLine(style, at(-0.75 * D, 0), at(-0.75 * D, foot), group);
    line(0.75 * D, foot, 0.5 * D, foot, -1);
    line(-0.75 * D, foot, -0.5 * D, foot, -1);
    // The faces stop at 4.2 D and go on at 4.45 D. The gap carries the double break lines and
    // shows that the height is not to scale.
    for (double x : {0.5 * D, -0.5 * D}) {
        line(x, foot, x, 4.2 * D, -1);
        line(x, 4.45 * D, x, top, -1);
    }
    DrawDoubleBreakLine(style, at(0.5 * D, 4.2 * D), at(-0.5 * D, 4.2 * D), group);
    DrawDoubleBreakLine(style, at(-0.5 * D, 4.45 * D), at(0.5 * D, 4.45 * D), group);
    line(0.5 * D, top, 0.75 * D, top, -1);
    line(-0.5 * D, top, -0.75 * D, top, -1);
    line(0.75 * D, top + 120, -0.75 * D, top + 120, -1);
    DrawBreakLine(style, at(0.75 * D, top), at(0.75 * D, top + 120), group);
    DrawBreakLine(style, at(-0.75 * D, top + 120), at(-0.75 * D, top), group);
    DrawViewTitle(style, at(0, top + 120 + 6 * h), "立面", group);

    DimensionBuilder dimension;
    const double dimX = base.x - 0.75 * D - 2 * h;
    DimensionAlong(dimension, at(-0.75 * D, foot), at(-0.75 * D, foot - 80), dimX, "4×20", group, style.DimTextStyle);
    // The text H replaces the measured value, because the drawn 5.75 D is not the column's height.
    // The 80 cm at either end is drawn true and split as four steps of 20.
    DimensionAlong(dimension, at(-0.75 * D, foot), at(-0.75 * D, top), dimX, "H", group, style.DimTextStyle);
    DimensionAlong(dimension, at(-0.75 * D, top), at(-0.75 * D, top + 80), dimX, "4×20", group, style.DimTextStyle);

    SetCurrentLayer("钢筋");
    const double hoopX = r - (d1 + col.StiffenerDiameter) / 20;
    // Seen from the side a hoop is a straight line. The two inner ones stand 1.25 D apart, 187.5
    // for D = 150, so their dimension has to carry the fixed text 200.
    for (double y : {foot, 3.7 * D, top, 4.95 * D}) line(-hoopX, y, hoopX, y, w);
    // The hoops' spacing stands left of the column, beyond the height chain: on the right the main
    // bars' and the hoops' markers take the place.
    DimensionAlong(dimension, at(-hoopX, 4.95 * D), at(-hoopX, 3.7 * D), base.x - 0.75 * D - 4 * h, "200", group,
                   style.DimTextStyle);

    const int nb = col.MainBarCount;
    const double tanTop = TopTan(col), tanBottom = BottomTan(col);
    std::vector<double> barX;
    // Half the circle is enough: bar nb - i has the same cosine as bar i and would fall on the
    // same line. With 24 bars this draws 13 positions, from r to -r.
    for (int i = 0; i <= nb / 2; ++i) {
        const double ci = std::cos(kTwoPi * i / nb);
        // The flared end takes the same cosine as the straight part, so bars near the middle of
        // the view seem to flare less than those at its edges.
        const AcGePoint3d upper[3] = {at((r + kFlareHeight * tanTop) * ci, top + kFlareHeight), at(r * ci, top),
                                      at(r * ci, 4.45 * D)};
        const AcGePoint3d lower[3] = {at((r + kFlareHeight * tanBottom) * ci, foot - kFlareHeight), at(r * ci, foot),
                                      at(r * ci, 4.2 * D)};
        AddPolylineRange(upper, 3, group, w, 1);
        AddPolylineRange(lower, 3, group, w, 1);
        // Kept for the leaders of marker 1, which point at these same positions once the layer has
        // changed.
        barX.push_back(r * ci);
        // Bar 0 projects to x = r, which lies the cover inside the right face, so the cover is
        // dimensioned there once.
        if (i == 0)
            DimensionAcross(dimension, at(0.5 * D, 6.2 * D), at(0.5 * D - col.MainBarCover, 6.2 * D),
                            base.y + 6.2 * D + h, nullptr, group, style.DimTextStyle);
    }
    // The rings round the flared ends: inside the main bars for an outward flare.
    auto ringHalf = [&](int k, double angle, double d) {
        // At depth k the bar has moved by k tan; the ring then sits inside or outside it by the
        // same sign rule as RingRadius, which takes the single depth of 50.
        const double t = k * std::tan(angle * ge::kDegToRad);
        return angle > 0 ? r - (d1 + d) / 20 + t : r - d1 / 20 + d / 20 + t;
    };
    for (int k = 20; k <= 80; k += 20) {
        const double x5 = ringHalf(k, col.TopFlareAngle, col.TopRingDiameter);
        const double x3 = ringHalf(k, col.BottomFlareAngle, col.BottomRingDiameter);
        line(-x5, top + k, x5, top + k, w);
        line(-x3, foot - k, x3, foot - k, w);
    }
    const double R = r + (Od1(col) + col.SpiralDiameter) / 20;
    const SpiralZones zones = ColumnSpiralZones(col);
    const double L1 = zones.top, L2 = zones.foot, s1 = col.DensePitch, s2 = col.NormalPitch;
    // The zigzags run inwards from both ends, over 2 D downwards and 2.5 D upwards, and so aim at
    // the inner hoops at 4.95 D and 3.7 D. The count is in half pitches: D = 150, L1 = 100 and
    // pitches of 10 and 20 give 2 × (10 + 10) = 40.
    for (const auto& [count, start, direction, dense] :
         {std::tuple{static_cast<int>(2 * (L1 / s1 + (2 * D - L1) / s2)), top, -1, 2 * L1 / s1},
          std::tuple{static_cast<int>(2 * (L2 / s1 + (2.5 * D - L2) / s2)), foot, 1, 2 * L2 / s1}}) {
        std::vector<AcGePoint3d> zigzag = SpiralZigzag(count, R, start, direction, dense, s1, s2);
        // The points come back relative to the axis and the footing's underside, so they still
        // have to be moved to the base point.
        for (AcGePoint3d& q : zigzag) q += base.asVector();
        if (zigzag.size() >= 2) AddPolylineRange(zigzag.data(), static_cast<int>(zigzag.size()), group, w, 1);
    }

    SetCurrentLayer("注释");
    DrawMarkerLeader(style, at(0.25 * D, foot + 72.5), at(0.75 * D, 1.7 * D + 72.5), "4", group);
    // The height 4.7 D lies in the upper piece, above the gap, where the main bars are drawn
    // straight; the arrows share one start beside marker 1.
    for (double x : barX) DrawArrowText(style, at(D, 4.7 * D), at(x, 4.7 * D), "", group);
    DrawNumberCircle(style, at(D + h, 4.7 * D), "1", group, "注释");
    DrawMarkerLeader(style, at(0.25 * D, 3.7 * D), at(0.75 * D, 4.2 * D), "2", group);
    // One arrow goes to each of the four rings at either end, starting beyond the cap or the
    // footing where markers 5 and 3 stand.
    for (int k = 20; k <= 80; k += 20) {
        DrawArrowText(style, at(5, top + 120), at(5, top + k), "", group);
        DrawArrowText(style, at(5, foot - 120), at(5, foot - k), "", group);
    }
    DrawNumberCircle(style, at(5, top + 120 + h), "5", group, "注释");
    DrawNumberCircle(style, at(5, foot - 120 - h), "3", group, "注释");
}

void ColumnSpiralDimensions(const RebarBar& bar, const PlacedDetail& detail, const Column& c,
                            DimensionBuilder& dimension, const DrawingParameters& style) {
    const CString textStyle = style.DimTextStyle;
    // The callback is handed other bars' details as well; those leave here without added
    // dimensions.
    if (bar.number != "4") return;
    const std::vector<AcGePoint3d>& points = detail.points;
    const int N = static_cast<int>(points.size());
    const double h = AnnotationTextHeight(style);
    const char* g = detail.group.c_str();
    const AcGePoint3d p0 = points[0], pLast = points[N - 1];
    const SpiralZones z = ColumnSpiralZones(c);
    // The zones are measured inwards from the first and last drawn points. The middle dimension
    // takes up the rounding of the runs and the schematic height, which is why it is lettered
    // H-L1-L2.
    const AcGePoint3d l1End(p0.x, p0.y - z.top, 0), l2Start(p0.x, pLast.y + z.foot, 0);
    DimensionAcross(dimension, p0, points[1], p0.y + 2 * h, nullptr, g, textStyle);
    DimensionAlong(dimension, p0, l1End, p0.x - 2 * h, "L1", g, textStyle);
    DimensionAlong(dimension, l1End, l2Start, p0.x - 2 * h, "H-L1-L2", g, textStyle);
    DimensionAlong(dimension, l2Start, pLast, p0.x - 2 * h, "L2", g, textStyle);
    // Two pitches of the middle run, below the bar's label, which leaves the middle of the spiral up
    // to the right.
    const int m = N / 2;
    // The index is made odd and then moves by two, which keeps its side within a run; points a and
    // a + 2 there are one whole pitch apart.
    int a = m % 2 == 1 ? m : m + 1;
    // The label's height is taken midway between the two central points. The loop goes down until
    // the upper of the two dimensions, 20 above point a, is at least 2 h below it or the points
    // run out.
    const double labelY = N >= 2 ? (points[N / 2 - 1].y + points[N / 2].y) / 2 : p0.y;
    while (a + 4 < N && points[a].y + 20 + 2 * h > labelY) a += 2;
    if (a + 2 < N) {
        // 20 is one drawn pitch of the middle run, two points of 10, so the second dimension sits
        // directly on top of the first.
        const AcGeVector3d up(0, 20, 0);
        DimensionAlong(dimension, points[a], points[a + 2], points[a].x + 3 * h, nullptr, g, textStyle);
        // The pitch 20 higher touches the first: its dimension stands 3 h further out.
        DimensionAlong(dimension, points[a] + up, points[a + 2] + up, points[a].x + 6 * h, nullptr, g, textStyle);
    }
}

// The rows are chosen and checked first, then the views, details, tables and notes are drawn for
// the chosen column, and the sheet is made last. The tables and the volume take the whole choice,
// not just that column.
void CircleBody() {
    const DrawingContext context = CommandContext();
    // What stands on the piles before the rows are checked; every column then at its own height.
    const std::optional<RebarMemberChoice<Column>> choice = StartRebarSheet<Column>(
        context.project, "绘圆形截面柱式墩身钢筋构造图", "\n没有建立圆形截面柱式墩身钢筋布置信息。",
        CheckCircularColumnRebarRow, ReadColumnsOnPiles<RebarMemberChoice<Column>>, &RowsAllDrawable<Column>,
        [](CDaoDatabase* project, RebarMemberChoice<Column>& c) {
            return TakeColumnHeights(project, c, "圆形截面柱式墩身", rows::LabelOf(&Column::BodyHeight),
                                     CircularColumnLayoutSizes);
        });
    if (!choice) return;
    std::vector<CString> said;
    SayLines(choice->said, said);
    // Equal lines from several rows are printed once. Those collected in said also go into the
    // sheet's notes at the end.
    for (const Column& row : choice->kept)
        if (const CString line = ShortenedColumnZonesLine(row);
            !line.IsEmpty() && std::find(said.begin(), said.end(), line) == said.end()) {
            acutPrintf("\n%s", static_cast<LPCTSTR>(line));
            said.push_back(line);
        }
    const Column& col = choice->chosen;
    const int pier = col.PierNo;

    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位墩身钢筋立面基点:", true);
    DrawColumnElevationRebar(base, col, FormatGroupName("LM_%d", pier).c_str(), context.parameters);
    AcGePoint3d centre(0, 0, 0);
    GetPointOrOrigin(&centre, "\n请定位墩身钢筋横断面中心点:", true);
    const double od1 = Od1(col);
    // The section wants the cover to the bar's outer face, so half the outer diameter comes off. D
    // = 150, a cover of 6 and 28 mm give 4.6, and its axis radius (150 - 9.2 - 2.8) / 2 = 69
    // agrees with ColumnAxisRadius.
    DrawCircularSectionRebar(centre, col.MainBarCount, col.ColumnDiameter, od1, col.MainBarCover - od1 / 20,
                             col.StiffenerDiameter, col.SpiralDiameter, kLeadEveryBar, "1", "横断面",
                             FormatGroupName("DM_%d", pier).c_str(), context.parameters);

    DimensionBuilder dimension;
    // If the details are not placed, the command ends here without tables, notes or sheet; the two
    // views already drawn stay.
    if (!PlaceDetails(CircularColumnBars(col), DetailPlacer(context.parameters), [&](const RebarBar& bar, const PlacedDetail& detail) {
            ColumnSpiralDimensions(bar, detail, col, dimension, context.parameters);
        }))
        return;
    // The schedule and the material table share these blocks, so their steel quantities rest on
    // the same bars.
    const std::vector<RebarScheduleBlock> blocks = CircularColumnScheduleBlocks(*choice);
    DrawRebarScheduleTable(blocks, FormatNumber("全桥^%.0f墩柱单柱钢筋明细表", col.ColumnDiameter), context.parameters, "STEEL_TABLE");
    DrawRebarMaterialTable(ClassMaterials(blocks, "25号混凝土(#)", CircularColumnConcreteVolume(*choice)),
                           FormatNumber("全桥^%.0f墩柱材料数量表", col.ColumnDiameter), context.parameters,
                           FormatGroupName("Table2_%d", pier).c_str());
    DrawRebarNotes(context.parameters, AppendNotes(CircularColumnNotes(*choice), said), pier);
    MakeRebarSheet(context, SubstructureSheetSteps(), g_CircularColumnRebarOrdinals);
}
