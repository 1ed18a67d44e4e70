// The single-column cap beam's geometry. The end segments' covers are lines parallel to the segment
// bottoms; where the bottom runs on with the slope of the sloped bottom (no end segment), a bar
// that would meet a parallel cover line keeps its straight end instead.
#include "caprebar/single_column_cap_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "caprebar/cage_fit.h"
#include "caprebar/cap_beam_layout.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "project/refusals.h"
#include "rebar/cut_length.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/bar_room.h"
#include "caprebar/stirrup_runs.h"

namespace {

// A column of the row no beam is drawn from.

constexpr double kQuarterPi = 0.785398163397;

// A point and a second one along the angle.
std::array<AcGePoint3d, 2> Line(AcGePoint3d p, double angle) { return {p, Polar(p, angle, 100)}; }

// Diameters are given in millimetres, the beam's sizes in centimetres; from here on the outer
// diameters are in centimetres too.
double OuterCm(double diameter, int kind) { return GetRebarOuterDiameter(diameter, kind) * 0.1; }

// The offsets of a cage bar from the main bars: the main bar's half, the bars of the type nearer to
// it on that face, its own half.
struct Offsets {
    double top = 0, bottom = 0;
};
// `a` and `b` are the bar's layer numbers at the top and the bottom. The comparison is strict, so
// neither the bar itself nor another of its layer counts. With oT 3.0, an own diameter of 2.8 and
// one 2.8 bar in layer 1, a bar in layer 2 stands 1.5 + 1.4 + 2.8 = 5.7 under N1's centre line.
Offsets CageOffsets(const SingleColumnCapLayout& c, const SingleColumnCageType& type, int a, int b, double own) {
    Offsets o{c.oT / 2 + own / 2, c.oB / 2 + own / 2};
    for (const BentBarLine& bar : type.bent) {
        const double outer = OuterCm(bar.d, 1);
        if (bar.kT < a) o.top += outer;
        if (bar.kB < b) o.bottom += outer;
    }
    return o;
}

// The lower bend of a bar coming down at 45° from `from` on the left of the axis (`reach` its
// distance from the axis), onto the line offBot over the bottom cover: on the sloped bottom while it
// stays there, else on the left end segment's cover line; then the tail 10 outer diameters long
// along that bottom. {bend, tail end}.
std::array<AcGePoint3d, 2> LeftBend(const SingleColumnCapLayout& c, AcGePoint3d from, double reach, double offBot,
                                    double outer) {
    const double lower = c.yb() + c.row.BottomCover + offBot + c.i3 * (from.x - c.xA());
    // Going t to the left at 45° the bar drops t while the bottom line drops i3 × t, so they meet
    // where t (1 - i3) equals the height between them. From 90 over the line with i3 0.1, t is
    // 100: the line there lies 10 lower, and 90 + 10 is the drop.
    const double t = (from.y - lower) / (1 - c.i3);
    if (reach + t <= c.B2) {
        const AcGePoint3d bend(from.x - t, from.y - t, 0);
        const double theta = std::atan(c.i3);
        return {bend, bend - 10 * outer * AcGeVector3d(std::cos(theta), std::sin(theta), 0)};
    }
    // Past B2 the sloped bottom has ended. The cover is taken square to the end segment here,
    // whereas on the sloped bottom above it is taken vertically.
    const std::array<AcGePoint3d, 2> cover = c.LeftCoverLine(c.row.BottomCover + offBot);
    const AcGePoint3d bend = MeetOfLines(cover[0], cover[1], from, Polar(from, 3.9269908169875, 100), from);
    const double s = std::atan(c.sL);
    return {bend, bend - 10 * outer * AcGeVector3d(std::cos(s), std::sin(s), 0)};
}

// LeftBend mirrored. To the right the sloped bottom rises by i3 towards the bar, so the divisor
// becomes 1 + i3: from 110 over the line with i3 0.1, t is 100, since the line has come up 10 by
// then. `reach` is again a positive distance, compared with B3.
std::array<AcGePoint3d, 2> RightBend(const SingleColumnCapLayout& c, AcGePoint3d from, double reach, double offBot,
                                     double outer) {
    const double lower = c.yb() + c.row.BottomCover + offBot + c.i3 * (from.x - c.xA());
    const double t = (from.y - lower) / (1 + c.i3);
    if (reach + t <= c.B3) {
        const AcGePoint3d bend(from.x + t, from.y - t, 0);
        const double theta = std::atan(c.i3);
        return {bend, bend + 10 * outer * AcGeVector3d(std::cos(theta), std::sin(theta), 0)};
    }
    const std::array<AcGePoint3d, 2> cover = c.RightCoverLine(c.row.BottomCover + offBot);
    const AcGePoint3d bend = MeetOfLines(cover[0], cover[1], from, Polar(from, -0.7853981633975, 100), from);
    const double s = std::atan(c.sR);
    return {bend, bend + 10 * outer * AcGeVector3d(std::cos(s), std::sin(s), 0)};
}

// The fields of the beam's shape a refusal of bars out of their concrete may ask a value of.
std::vector<BeamFieldThatDraws> ShapeFields(const SingleColumnCapBeamRecord& r) {
    using R = SingleColumnCapBeamRecord;
    // A trial value is tested by running the whole layout again with that one field changed, so
    // ComputeSingleColumnCapLayout is entered a second time from within its own refusal.
    return RowFieldsThatDraw(r, {&R::B1, &R::B2, &R::B3, &R::B4, &R::H1, &R::H2, &R::EndDistance, &R::LowestSideBar, &R::SideBarPitch},
                             ComputeSingleColumnCapLayout);
}

// The beam's outline as the bars are held to it.
std::vector<AcGePoint2d> Concrete(const SingleColumnCapLayout& c) {
    std::vector<AcGePoint2d> outline;
    for (const AcGePoint3d& p : c.Outline()) outline.emplace_back(p.x, p.y);
    return outline;
}

// The elevation's main bars, side bars and stirrups, each with its outer face kLeastStirrupCover inside
// the beam: the first that is not, with the value of the shape's field nearest its own that keeps them.
std::optional<Refusal> BarsInBeamRefusal(const SingleColumnCapLayout& c) {
    using R = SingleColumnCapBeamRecord;
    // The bars are checked in the order they are put in the list, and the first that fails decides
    // the refusal; the later ones are then not looked at.
    const std::vector<AcGePoint2d> outline = Concrete(c);
    struct Bar {
        CString what;
        std::vector<AcGePoint3d> points;
        double outer;
    };
    std::vector<Bar> bars;
    const auto n1 = SingleColumnTopBar(c);
    const auto n2 = SingleColumnBottomBar(c);
    bars.push_back({"上缘主筋N1", {n1.begin(), n1.end()}, c.oT});
    bars.push_back({"下缘主筋N2", {n2.begin(), n2.end()}, c.oB});
    const SingleColumnSideBars side = SingleColumnSideBarLayout(c);
    for (std::size_t k = 0; k < side.bars.size(); ++k)
        bars.push_back({"自下第" + FormatNumber("%d", static_cast<int>(k) + 1) + "层水平分布钢筋", {side.bars[k][0], side.bars[k][1]}, c.oS});
    for (const SingleColumnStirrup& s : SingleColumnStirrups(c))
        bars.push_back({"x=" + FigureText(s.x) + "处的箍筋", {s.top, s.bottom}, c.oG});
    // N2 runs on from its end legs towards the axis, never back under N1's leg.
    const auto folds = [&n2] {
        // Points 1 to 5 should run from left to right along the bottom; the upright legs' free
        // ends 0 and 6 are left out. Equal x is allowed, because points 1 and 2, or 4 and 5,
        // coincide where there is no end segment under the leg.
        for (std::size_t k = 2; k < n2.size() - 1; ++k)
            if (n2[k].x < n2[k - 1].x - 1e-6) return true;
        return false;
    };
    for (const Bar& bar : bars) {
        const BarClearance clear = BarClearOfFaces(outline, bar.points, bar.outer);
        // N2 is known by its place in the list, so it has to stay the second bar pushed, and the
        // loop has to go by reference for the addresses to compare.
        const bool back = &bar == &bars[1] && folds();
        if (clear.clear >= kLeastStirrupCover - 1e-6 && !back) continue;
        const CString why = bar.what + (back ? CString("沿端段底面折回，与上缘主筋N1的端部竖段相交") : clear.clear < 0 ? "伸出混凝土，于x=" + FigureText(clear.at.x) + "处外缘在表面以外" + FigureText(-clear.clear)
                                                        : "于x=" + FigureText(clear.at.x) + "处外缘距混凝土表面仅" +
                                                              FigureText(clear.clear) + "，" + ShortOfClearCover());
        // During a search for a better value the bare refusal is enough. Without this return a
        // trial layout that fails here would begin a search of its own, and its trials further
        // ones.
        if (AdviceSearch::Active()) return Refusal(rows::LabelOf(&R::H1), c.row.H1, why);
        const std::optional<NearestDrawing> field = NearestFieldThatDraws(ShapeFields(c.row));
        // No single field mends it, so the refusal is put on the height H1 and says so.
        if (!field) return Refusal(rows::LabelOf(&R::H1), c.row.H1, why + "，帽梁各部尺寸单改一项都不能使各筋留在混凝土内");
        double value = 0;
        // The search gives back a label, and the value the row holds now is found through it. The
        // list has to name the same fields as ShapeFields; one left out would be reported with the
        // value 0.
        for (double R::*m : {&R::B1, &R::B2, &R::B3, &R::B4, &R::H1, &R::H2, &R::EndDistance, &R::LowestSideBar, &R::SideBarPitch})
            if (CString(rows::LabelOf(m)) == field->label) value = c.row.*m;
        return Refusal(BadValueText(c.row.Name, R::kTable, field->label, TableSizeText(value),
                                                 why + "；该行其余各项不变时" + field->label + field->range,
                                                 CString("请将") + field->label + "改为" + TableSizeText(field->value)), field->label);
    }
    return std::nullopt;
}

}  // namespace

// The origin is the beam's upper-left corner with y upwards, so the top starts at 0 and has risen
// by 2 at x = 100 with i1 0.02. Right of the axis i2 is counted from the axis, so a top falling to
// the right has a negative i2.
double SingleColumnCapLayout::Top(double x) const { return x <= xA() ? i1 * x : yA() + i2 * (x - xA()); }

// Three straight pieces: the left end segment, the sloped bottom through the axis and the right
// end segment. They join without a step because sL and sR are worked out from the heights at those
// joints; a change to either formula has to keep that.
double SingleColumnCapLayout::Bottom(double x) const {
    if (x <= B1) return -H2 + sL * x;
    if (x <= xA() + B3) return yb() + i3 * (x - xA());
    return yb() + i3 * B3 + sR * (x - xA() - B3);
}

// The points go round from the upper-left corner along the top and back along the bottom. Callers
// take them by index: 7 and 3 are the bottom corners the cover lines start from, and the
// elevation's dimensions use the others. With B1 or B4 zero, two neighbouring bottom points
// coincide, but there are still eight.
std::array<AcGePoint3d, 8> SingleColumnCapLayout::Outline() const {
    const double a = xA(), e = xE(), top = yA(), bottom = yb();
    const double right = top + L2 * i2;
    return {AcGePoint3d(0, 0, 0),           AcGePoint3d(a, top, 0),
            AcGePoint3d(e, right, 0),       AcGePoint3d(e, right - HR, 0),
            AcGePoint3d(a + B3, bottom + B3 * i3, 0), AcGePoint3d(a, bottom, 0),
            AcGePoint3d(a - B2, bottom - B2 * i3, 0), AcGePoint3d(0, -H2, 0)};
}

// The end segment's bottom moved inwards square to itself by `cover`. The two points returned only
// fix the line and its direction; they are not the ends of anything.
std::array<AcGePoint3d, 2> SingleColumnCapLayout::LeftCoverLine(double cover) const {
    const double s = std::atan(sL);
    return Line(Polar(Outline()[7], s + kHalfPi, cover), s);
}

// Starts at the lower right corner, and the half turn makes the second point lie towards the axis
// instead of outside the beam.
std::array<AcGePoint3d, 2> SingleColumnCapLayout::RightCoverLine(double cover) const {
    const double s = std::atan(sR);
    return Line(Polar(Outline()[3], s + kHalfPi, cover), s + kPi);
}

// The layout gives all four entries their letters, also those with no cage, so a pointer that is
// not null does not mean the type is present; `cages` tells that.
const SingleColumnCageType* SingleColumnCapLayout::TypeOf(char letter) const {
    for (const SingleColumnCageType& t : types)
        if (t.letter == letter) return &t;
    return nullptr;
}

namespace {

// The outermost stirrups stand the row's end distance in, and the side bars run past N1's end legs
// there by half their and the top bar's outer diameters: both keep the cover to the end. The end
// distance with the least that keeps both where it falls short; none where it keeps them.
std::optional<Refusal> EndStirrupCoverRefusal(const SingleColumnCapLayout& c) {
    using R = SingleColumnCapBeamRecord;
    const SingleColumnCapBeamRecord& r = c.row;
    const double sideReach = (c.oS + c.oT) / 2;
    // The governing part is whichever reaches further towards the end. With oS 1.4, oT 2.8 and oG
    // 1.2, a side bar reaches 2.1 past N1's leg and needs 0.7 more for its own half, 2.8 in all,
    // against the stirrup's 0.6.
    const double least = LeastCoverToCentre(std::max(c.oG / 2, c.oS / 2 + sideReach));
    if (r.EndDistance < least - 1e-9)
        return Refusal(rows::LabelOf(&R::EndDistance), r.EndDistance,
                     !KeepsClearCover(r.EndDistance - c.oG / 2)
                         ? "（量至箍筋中心）减箍筋半径" + FigureText(c.oG / 2) + "，" + ShortOfClearCover() +
                               "（须不小于" + FigureText(least) + "）"
                         : "水平分布钢筋伸出主筋端部竖段" + FigureText(sideReach) + "，其端头距梁端" +
                               ShortOfClearCover() + "（须不小于" + FigureText(least) + "）");
    return std::nullopt;
}

}  // namespace

// The checks go from the plain fields to the derived sizes and then to the laid bars, since each
// stage computes with what the earlier ones have let through. The first refusal ends the work, and
// no layout is returned with it.
SingleColumnCapLayoutResult ComputeSingleColumnCapLayout(const SingleColumnCapBeamRecord& r) {
    using R = SingleColumnCapBeamRecord;
    SingleColumnCapLayoutResult result;
    if (const auto size = FirstNegative(r)) return Refusal(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r)) return Refusal(size->field, size->value, kAboveZeroWhy);
    // The section divides by Legs - 1 when it spreads the legs over the cages.
    if (r.Legs < 2) return Refusal(rows::LabelOf(&R::Legs), r.Legs, "须不小于2");
    // The beam's length is its four parts'.
    if (const std::optional<Refusal> refusal = CapStirrupPitchRefusal(
            {{rows::LabelOf(&R::ColumnTopPitch), r.ColumnTopPitch}, {rows::LabelOf(&R::DensePitch), r.DensePitch}, {rows::LabelOf(&R::ArmPitch), r.ArmPitch}}, nullptr,
            r.B1 + r.B2 + r.B3 + r.B4))
        return *refusal;
    const std::string letters = static_cast<LPCTSTR>(r.Cages);
    // The word NULL counts as an empty field. Two cages are the least, because the cage spacing
    // divides by their number less one.
    if (letters.size() < 2 || letters == "NULL")
        return Refusal("骨架布置方式", QuotedValue(letters == "NULL" ? CString() : r.Cages),
                     "须至少给出两片骨架（每片一个字母A～D）");
    // Keeps letter - 'A' within 0 to 3, which the views rely on to index the cage numbers.
    if (letters.find_first_not_of("ABCD") != std::string::npos)
        return Refusal("骨架布置方式", QuotedValue(r.Cages), "只能由字母A～D组成");

    SingleColumnCapLayout c;
    c.row = r;
    c.B1 = r.B1, c.B2 = r.B2, c.B3 = r.B3, c.B4 = r.B4, c.H1 = r.H1, c.H2 = r.H2, c.C = r.C;
    // The row gives the slopes in per cent: 2 becomes 0.02.
    c.i1 = r.i1 * 0.01, c.i2 = r.i2 * 0.01, c.i3 = r.i3 * 0.01;
    c.L1 = c.B1 + c.B2, c.L2 = c.B3 + c.B4;
    // Without a left end segment the row's H2 is replaced by the height the slopes leave at the
    // end. With H1 150, B2 400, i1 0.02 and i3 0.01 it is 150 - 0.01 × 400 = 146. This has to come
    // before HR, which takes over H2 when there is a right end segment.
    if (c.B1 == 0) c.H2 = c.H1 + (c.i3 - c.i1) * c.B2;
    c.HR = c.B4 == 0 ? c.H1 - (c.i3 - c.i2) * c.B3 : c.H2;
    // The slope that brings the end segment's bottom to the sloped bottom at x = B1. With level
    // slopes, B1 300, H2 80 and H1 140 it is (80 - 140) / 300 = -0.2, and sR on a like right side
    // is 0.2. With no segment the slope i3 stands in, which also avoids dividing by zero.
    c.sL = c.B1 == 0 ? c.i3 : ((c.B1 + c.B2) * c.i1 + c.H2 - c.H1 - c.i3 * c.B2) / c.B1;
    c.sR = c.B4 == 0 ? c.i3 : ((c.B4 + c.B3) * c.i2 + c.H1 - c.HR - c.i3 * c.B3) / c.B4;
    // Without a left arm the left end's height follows from the slopes.
    if (!(c.H2 > 0))
        return Refusal(rows::LabelOf(&R::H2), r.H2,
                     c.B1 == 0 ? "（帽梁长度B1为0）按帽梁高度H1及坡度算得左端高" + FigureText(c.H2) + "，须大于0"
                               : CString("须大于0"));
    if (!(c.HR > 0))
        return c.B4 == 0 ? Refusal(rows::LabelOf(&R::i2), r.i2, "（帽梁长度B4为0）使右端高算得" + FigureText(c.HR) + "，须大于0")
                         : Refusal(rows::LabelOf(&R::H2), r.H2, "须大于0");
    c.oT = OuterCm(r.TopBarDiameter, 1);
    c.oB = OuterCm(r.BottomBarDiameter, 1);
    c.oS = OuterCm(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade));
    c.oG = OuterCm(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade));
    // The stirrups round the main bars inside the concrete by their cover, the outermost inside the
    // beam's ends, and the dense zones either side of the column short of the outermost.
    for (const auto& [field, cover, bar] : {std::tuple{rows::LabelOf(&R::TopCover), r.TopCover, c.oT}, {rows::LabelOf(&R::BottomCover), r.BottomCover, c.oB},
                                            {rows::LabelOf(&R::SideCover), r.SideCover, std::max(c.oT, c.oB)}})
        if (const std::optional<Refusal> refusal = CapCoverRefusal(field, cover, bar, c.oG)) return *refusal;
    // The cages across the width between the side covers, a bar run's room apart.
    const int cages = static_cast<int>(letters.size());
    if (const std::optional<Refusal> refusal = BarRunRefusal(
            r.Name, R::kTable,
            {rows::LabelOf(&R::C), r.C, (r.C - 2 * r.SideCover) / (cages - 1), "骨架主筋",
             std::max(r.TopBarDiameter, r.BottomBarDiameter), 10 * std::max(c.oT, c.oB)},
            "请加大帽梁宽度C、减少骨架片数（骨架布置方式）或减小边缘保护层"))
        return Refusal(refusal->said, rows::LabelOf(&R::C));
    if (const std::optional<Refusal> refusal = EndStirrupCoverRefusal(c)) return *refusal;
    {
        // `reach` is half the length the whole pitches take up over the column, as zP in
        // SingleColumnZones, and `keep` is where the outermost stirrup stands from the end, as in
        // SingleColumnStirrups. The checks hold for the drawn stirrups just as long as these
        // formulas agree.
        const double g = (c.oT + c.oB) / 2, reach = WholePart(r.ColumnAcross / r.ColumnTopPitch) * r.ColumnTopPitch / 2;
        const double keep = r.EndDistance + g;
        // The column and its top's stirrups on the beam, then the dense zones beside them.
        if (const std::optional<Refusal> refusal = SingleColumnOnBeamRefusal({rows::LabelOf(&R::B2), rows::LabelOf(&R::B3), rows::LabelOf(&R::ColumnAcross),
                                                        r.B1, r.B2, r.B3, r.B4, r.ColumnAcross, reach, keep,
                                                        r.Dense * r.DensePitch}))
            return *refusal;
        if (const std::optional<Refusal> refusal = CapDenseZonesRefusal({{rows::LabelOf(&R::Dense), r.Dense, "", 0, c.L1, false, keep},
                                                   {rows::LabelOf(&R::Dense), r.Dense, "", 0, c.L2, false, keep}},
                                                  reach, r.DensePitch))
            return *refusal;
    }
    // The centre distance of an N1 leg and an N2 leg side by side, which sets N2's end legs inside
    // N1's.
    c.g = (c.oT + c.oB) / 2;
    c.e = r.EndDistance;
    c.n = static_cast<int>(letters.size());
    c.sC = (c.C - 2 * r.SideCover) / (c.n - 1);

    static const char* const kBent[] = {"骨架A弯起钢筋位置", "骨架B弯起钢筋位置", "骨架C弯起钢筋位置", "骨架D弯起钢筋位置"};
    static const char* const kShort[] = {"骨架A短斜筋位置", "骨架B短斜筋位置", "骨架C短斜筋位置", "骨架D短斜筋位置"};
    for (int t = 0; t < 4; ++t) {
        SingleColumnCageType& type = c.types[t];
        type.letter = static_cast<char>('A' + t);
        type.cages = static_cast<int>(std::count(letters.begin(), letters.end(), type.letter));
        // The bar texts of a type no cage uses are not read, so a bad text there refuses nothing.
        if (type.cages == 0) continue;
        if (!ParseBentBarText(r.BentBars(t), 1, &type.bent) || !BendsOnBeam(type.bent, {c.xA()}, c.xE()))
            return Refusal(kBent[t], QuotedValue(r.BentBars(t)),
                         "不能读作每根一行的“直径@立柱左、右弯起点距柱轴的距离/上、下层号”，或其弯起点不在帽梁上");
        // Only the first line: the beam has one column.
        const std::vector<std::string> lines = CageTextLines(r.ShortBars(t));
        std::vector<std::vector<ShortBarItem>> items;
        if (!ParseShortBarText(lines.empty() ? "" : lines.front().c_str(), 1, &items) ||
            !BendsOnBeam(items, {c.xA()}, c.xE()))
            return Refusal(kShort[t], QuotedValue(r.ShortBars(t)), "首行不能读作立柱的短斜筋位置，或其位置不在帽梁上");
        type.shortBars = items.front();
        // The layers are counted for the section at the axis. Short bars to one side do not pass
        // there, so of them just those with x = 0, the peaks, are taken in.
        for (const BentBarLine& bar : type.bent) type.topLayers = std::max(type.topLayers, bar.kT);
        for (const ShortBarItem& item : type.shortBars)
            if (item.x == 0) type.topLayers = std::max(type.topLayers, item.kT);
    }
    // The side bars between the bottom and the top main bars at the column's axis, where the section
    // is drawn, a bar's room from each and from the stacked top bars of the outermost cages, which
    // stand by the faces.
    int topRows = 1;
    for (const char letter : {letters.front(), letters.back()})
        if (const SingleColumnCageType* type = c.TypeOf(letter)) topRows = std::max(topRows, type->topLayers);
    if (const std::optional<Refusal> refusal = CapSideBarsRefusal(
            r.Name, R::kTable,
            {rows::LabelOf(&R::LowestSideBar), r.LowestSideBar, rows::LabelOf(&R::SideBars), r.SideBars,
             rows::LabelOf(&R::SideBarPitch), r.SideBarPitch, c.oS, r.SideBarDiameter * 0.1},
            {r.BottomCover, "下缘保护层" + TableSizeText(r.BottomCover), c.oB, r.BottomBarDiameter * 0.1},
            {r.H1 - r.TopCover - (topRows - 1) * c.oT,
             "帽梁高度H1 " + TableSizeText(r.H1) + "减上缘保护层" + TableSizeText(r.TopCover) +
                 (topRows > 1 ? "减骨架上层叠筋" + TableSizeText(topRows - 1) + "层" : CString("")),
             c.oT, r.TopBarDiameter * 0.1}))
        return *refusal;
    // Every cage's bars each in its own place, inside the cage between N1's end legs.
    std::vector<CageOfType> laid;
    for (int t = 0; t < 4; ++t) {
        const SingleColumnCageType& type = c.types[t];
        if (type.cages == 0) continue;
        CageLaying laying;
        // A layer stands on the bent bars laid above it, as the lines stand.
        laying.bent = [&c, &type](std::size_t index, const std::vector<BentBarLine>& lines) {
            SingleColumnCageType changed = type;
            changed.bent = lines;
            return SingleColumnBentBar(c, changed, index);
        };
        // The column index is ignored, as there is one column. One short bar is replaced in the
        // copy, and the bent bars are replaced with it because the short bar's offsets depend on
        // their layers.
        laying.shortBar = [&c, &type](int, std::size_t item, const ShortBarItem& bar, const std::vector<BentBarLine>& lines) {
            SingleColumnCageType changed = type;
            changed.bent = lines;
            changed.shortBars[item] = bar;
            return SingleColumnShortBar(c, changed, item);
        };
        const auto n1 = SingleColumnTopBar(c);
        const auto n2 = SingleColumnBottomBar(c);
        laying.top = {n1.begin(), n1.end()};
        laying.bottom = {n2.begin(), n2.end()};
        laying.topDiameter = r.TopBarDiameter, laying.bottomDiameter = r.BottomBarDiameter;
        laying.left = n1.front().x, laying.right = n1.back().x;
        laying.concrete = Concrete(c);
        laying.offMainBars = true;
        laid.push_back({{kBent[t], r.BentBars(t), kShort[t], r.ShortBars(t), type.bent, {type.shortBars}}, laying});
    }
    if (const std::optional<Refusal> refusal = CageBarsRefusal(r.Name, R::kTable, laid, ShapeFields(r))) return *refusal;
    if (const std::optional<Refusal> refusal = BarsInBeamRefusal(c)) return *refusal;
    // The volume is worked out last, on a layout that has passed the checks, and c is moved from
    // only after that.
    c.volume = SingleColumnCapVolume(c);
    result.layout = std::move(c);
    return result;
}

// The end legs stop 10 above the bottom. The points run left to right with the axis at index 2,
// which the cage view uses for the label and the chains.
std::array<AcGePoint3d, 5> SingleColumnTopBar(const SingleColumnCapLayout& c) {
    const double cT = c.row.TopCover, left = c.e, right = c.xE() - c.e;
    return {AcGePoint3d(left, c.Bottom(left) + 10, 0), AcGePoint3d(left, c.Top(left) - cT, 0),
            AcGePoint3d(c.xA(), c.yA() - cT, 0), AcGePoint3d(right, c.Top(right) - cT, 0),
            AcGePoint3d(right, c.Bottom(right) + 10, 0)};
}

std::array<AcGePoint3d, 7> SingleColumnBottomBar(const SingleColumnCapLayout& c) {
    const double cB = c.row.BottomCover, left = c.e + c.g, right = c.xE() - c.e - c.g;
    std::array<AcGePoint3d, 7> q;
    q[0] = AcGePoint3d(left, c.Top(left) - 10, 0);
    q[3] = AcGePoint3d(c.xA(), c.yb() + cB, 0);
    const AcGePoint3d alongBottom = q[3] + AcGeVector3d(100, 100 * c.i3, 0);
    // Over an end segment the vertical rise is the cover times √(1 + sL²), which makes it the
    // cover square to the slope: cover 4 and slope 0.75 give 5. Point 2 is where this line meets
    // the one along the sloped bottom. Otherwise points 1 and 2 coincide, so the bar keeps seven
    // points and the axis stays at index 3.
    if (c.e <= c.B1) {
        q[1] = AcGePoint3d(left, c.Bottom(left) + cB * std::sqrt(1 + c.sL * c.sL), 0);
        q[2] = MeetOfLines(q[1], q[1] + AcGeVector3d(100, 100 * c.sL, 0), q[3], alongBottom, q[1]);
    } else {
        q[1] = q[2] = AcGePoint3d(left, c.Bottom(c.e) + cB, 0);
    }
    if (c.e <= c.B4) {
        q[5] = AcGePoint3d(right, c.Bottom(right) + cB * std::sqrt(1 + c.sR * c.sR), 0);
        q[4] = MeetOfLines(q[5], q[5] + AcGeVector3d(100, 100 * c.sR, 0), q[3], alongBottom, q[5]);
    } else {
        q[4] = q[5] = AcGePoint3d(right, q[3].y + c.i3 * (c.L2 - c.e - c.g), 0);
    }
    q[6] = AcGePoint3d(right, c.Top(right) - 10, 0);
    return q;
}

std::vector<AcGePoint3d> SingleColumnBentBar(const SingleColumnCapLayout& c, const SingleColumnCageType& type,
                                             std::size_t line) {
    const BentBarLine& bar = type.bent[line];
    const double o = OuterCm(bar.d, 1), x1 = bar.offsets[0], x2 = bar.offsets[1];
    const Offsets off = CageOffsets(c, type, bar.kT, bar.kB, o);
    const AcGePoint3d r3(c.xA(), c.yA() - c.row.TopCover - off.top, 0);
    // The offsets are measured from the axis, negative to the left, and the bar keeps parallel to
    // the top on both sides: with i1 0.02 and x1 -150 the left bend lies 3 under the point at the
    // axis.
    const AcGePoint3d r2(c.xA() + x1, r3.y + c.i1 * x1, 0), r4(c.xA() + x2, r3.y + c.i2 * x2, 0);
    const auto left = LeftBend(c, r2, std::fabs(x1), off.bottom, o);
    const auto right = RightBend(c, r4, std::fabs(x2), off.bottom, o);
    // From the left tail to the right tail, so that 1-2 and 4-5 are the inclined legs and 3 is the
    // axis; the cage view depends on these places.
    return {left[1], left[0], r2, r3, r4, right[0], right[1]};
}

std::vector<AcGePoint3d> SingleColumnShortBar(const SingleColumnCapLayout& c, const SingleColumnCageType& type,
                                              std::size_t item) {
    const ShortBarItem& bar = type.shortBars[item];
    const double o = OuterCm(bar.d, 1), p = bar.x, cT = c.row.TopCover;
    const Offsets off = CageOffsets(c, type, bar.kT, bar.kB, o);
    // The sign of x chooses the form. To the left of the axis, the upper tail runs back towards
    // the axis along the top for 10 outer diameters, 28 for a bar of 2.8, and the leg goes down to
    // the left. The four points start at that upper tail.
    if (p < 0) {
        const AcGePoint3d s1(c.xA() + p, c.Top(c.xA() + p) - cT - off.top, 0);
        const double a = std::atan(c.i1);
        const auto bend = LeftBend(c, s1, std::fabs(p), off.bottom, o);
        return {s1 + 10 * o * AcGeVector3d(std::cos(a), std::sin(a), 0), s1, bend[0], bend[1]};
    }
    if (p > 0) {
        const AcGePoint3d s1(c.xA() + p, c.Top(c.xA() + p) - cT - off.top, 0);
        const double a = std::atan(c.i2);
        const auto bend = RightBend(c, s1, p, off.bottom, o);
        // Mirrored: the upper tail points left, towards the axis. The order is still from the
        // upper tail to the lower one, so that points 1 and 2 are the inclined leg on either side.
        return {s1 - 10 * o * AcGeVector3d(std::cos(a), std::sin(a), 0), s1, bend[0], bend[1]};
    }
    // A peak over the axis: two short 45° shoulders, then down both ways.
    const double r = 3 * o, s45 = std::sin(kQuarterPi);
    const AcGePoint3d s3(c.xA(), c.yA() - cT - off.top, 0);
    // The shoulders are the 45° points of an arc of three outer diameters about the axis, so the
    // legs leave along its tangent. For an outer diameter of 2, r is 6 and the shoulders stand
    // 4.24 to the side and 1.76 under the peak.
    const AcGePoint3d s2(c.xA() - r * s45, s3.y - r * (1 - s45), 0), s4(c.xA() + r * s45, s2.y, 0);
    const auto left = LeftBend(c, s2, r * s45, off.bottom, o);
    const auto right = RightBend(c, s4, r * s45, off.bottom, o);
    return {left[1], left[0], s2, s3, s4, right[0], right[1]};
}

SingleColumnSideBars SingleColumnSideBarLayout(const SingleColumnCapLayout& c) {
    SingleColumnSideBars out;
    const SingleColumnCapBeamRecord& r = c.row;
    const double cB = r.BottomCover, reach = (c.oS + c.oT) / 2, xL = c.e + c.g, xR = c.xE() - c.e - c.g;
    const double along = std::atan(c.i3);
    const AcGeVector3d unit(std::cos(along), std::sin(along), 0);
    const std::array<AcGePoint3d, 2> leftCover = c.LeftCoverLine(cB), rightCover = c.RightCoverLine(cB);
    // The sine of the angle between the end segment and the side bars. It is zero where both have
    // one slope; the tests below then keep the straight end, as the lines do not meet and the
    // division would be by zero.
    const double leftTurn = std::sin(std::fabs(std::atan(c.sL) - along));
    const double rightTurn = std::sin(std::fabs(std::atan(c.sR) - along));
    double sum = 0;
    for (int k = 0; k < r.SideBars; ++k) {
        const AcGePoint3d q(c.xA(), c.yb() + r.LowestSideBar + k * r.SideBarPitch, 0), q2 = q + 100 * unit;
        AcGePoint3d left, right;
        // Left: onto the end segment's cover line when the bar runs under the end stirrup's foot there.
        const AcGePoint3d foot = MeetOfLines(AcGePoint3d(xL, 0, 0), AcGePoint3d(xL, -1, 0), leftCover[0], leftCover[1],
                                      AcGePoint3d(xL, c.Bottom(xL) + cB, 0));
        // The left side is the bar's height at the end stirrup, the right side the cover line's
        // height there. A bar at or under it ends on the cover line, run on until its centre line
        // lies half of both diameters beyond, measured square to that line: a distance of 2 at a
        // sine of 0.2 is 10 along the bar.
        if (q.y - (c.L1 - c.e - c.g) * c.i3 <= foot.y && leftTurn > 1e-12)
            left = MeetOfLines(q, q2, leftCover[0], leftCover[1], q) - (c.oS + c.oB) / 2 / leftTurn * unit;
        else
            left = AcGePoint3d(c.e, q.y + c.i3 * (c.e - c.xA()), 0) - AcGeVector3d(reach, c.i3 * reach, 0);
        const AcGePoint3d rightFoot = MeetOfLines(AcGePoint3d(xR, 0, 0), AcGePoint3d(xR, -1, 0), rightCover[0],
                                           rightCover[1], AcGePoint3d(xR, c.Bottom(xR) + cB, 0));
        if (q.y + (c.L2 - c.e - c.g) * c.i3 <= rightFoot.y && rightTurn > 1e-12)
            right = MeetOfLines(q, q2, rightCover[0], rightCover[1], q) + (c.oS + c.oB) / 2 / rightTurn * unit;
        else
            right = AcGePoint3d(c.xE() - c.e, q.y + c.i3 * (c.xE() - c.e - c.xA()), 0) +
                    AcGeVector3d(reach, c.i3 * reach, 0);
        out.bars.push_back({left, right});
        out.lengths.push_back(Distance2d(left, right));
        sum += out.lengths.back();
    }
    // With no side bars there is nothing to average and the division is skipped. Otherwise the
    // record stands for them all: it starts at the last bar's left end and extends the average
    // length in x.
    if (!out.bars.empty()) {
        out.average = sum / static_cast<double>(out.bars.size());
        const auto& last = out.bars.back();
        out.record = {last[0], AcGePoint3d(last[0].x + out.average, last[1].y, 0)};
    }
    return out;
}

int ArmStirrupCount(double rest, double spacing) {
    const double q = rest / spacing;
    // A remainder over half a pitch earns another stirrup, exactly half does not: 175 at 20 is
    // 8.75 and gives 9, 170 gives 8. A rest of half a pitch or less gives 0, which the callers
    // have to allow for.
    const int w = WholePart(q);
    return q - w > 0.5 ? w + 1 : w;
}

SingleColumnStirrupZones SingleColumnZones(const SingleColumnCapLayout& c) {
    const SingleColumnCapBeamRecord& r = c.row;
    SingleColumnStirrupZones z;
    z.nP = WholePart(r.ColumnAcross / r.ColumnTopPitch);
    z.zP = z.nP * r.ColumnTopPitch / 2;
    z.half = z.nP / 2;
    z.Dz = r.Dense * r.DensePitch;
    // What is left between the dense zone and the outermost stirrup. With L1 600, zP 100, Dz 100,
    // e 8 and both half diameters together 3 it is 389; at a pitch of 20 that gives 19 stirrups,
    // and remL, the gap next to the outermost, is 389 - 18 × 20 = 29. Owing to the rounding this
    // gap is at most one and a half pitches when an arm has a stirrup.
    z.restL = c.L1 - z.zP - z.Dz - c.e - c.oT / 2 - c.oB / 2;
    z.restR = c.L2 - z.zP - z.Dz - c.e - c.oT / 2 - c.oB / 2;
    z.nAL = ArmStirrupCount(z.restL, r.ArmPitch);
    z.nAR = ArmStirrupCount(z.restR, r.ArmPitch);
    z.remL = z.restL - (z.nAL - 1) * r.ArmPitch;
    z.remR = z.restR - (z.nAR - 1) * r.ArmPitch;
    return z;
}

std::vector<SingleColumnStirrup> SingleColumnStirrups(const SingleColumnCapLayout& c) {
    const SingleColumnCapBeamRecord& r = c.row;
    const SingleColumnStirrupZones z = SingleColumnZones(c);
    const double sP = r.ColumnTopPitch, sD = r.DensePitch, sA = r.ArmPitch, xA = c.xA(), xE = c.xE();
    // The stirrup runs round the outside of the main bars, so its centre line lies half of both
    // diameters beyond theirs: oG 1.2 and oT 2.8 put it 2.0 over N1.
    const double cT = r.TopCover, cB = r.BottomCover, up = (c.oG + c.oT) / 2, down = (c.oG + c.oB) / 2;
    std::vector<SingleColumnStirrup> out;
    // u: the stirrup's distance from the axis along the sloped bottom, counted by zone.
    auto add = [&](SingleColumnZone zone, int k, double x, StirrupGroup group, double u) {
        SingleColumnStirrup s{x, zone, k, group, {}, {}};
        const double topY = zone == SingleColumnZone::ColumnTop && k > z.half ? c.yA() + c.i2 * (k - z.half) * sP
                                                                                : c.Top(x);
        s.top = AcGePoint3d(x, topY - cT + up, 0);
        // On the sloped bottom the foot follows from u, so u has to agree with x. On an end
        // segment u is not used: the foot is found by dropping a vertical onto the cover line and
        // going on by `down`, lengthened for the slope.
        if (group == LeftSlope || group == RightSlope) {
            s.bottom = AcGePoint3d(x, c.yb() + c.i3 * u + cB - down, 0);
        } else {
            const bool left = group == LeftEnd;
            const std::array<AcGePoint3d, 2> cover = left ? c.LeftCoverLine(cB) : c.RightCoverLine(cB);
            const double slope = left ? c.sL : c.sR;
            const AcGePoint3d foot = MeetOfLines(s.top, s.top - AcGeVector3d(0, c.H1, 0), cover[0], cover[1], s.top);
            s.bottom = foot - AcGeVector3d(0, std::sqrt(1 + slope * slope) * down, 0);
        }
        out.push_back(s);
    };
    // The zones are listed one after another, the column's first, so the result is not in order of
    // x. The column's zone holds both its end stirrups; the dense zones leave those out, which is
    // why the left one counts from 0 and the right one from 1.
    for (int k = 0; k <= z.nP; ++k)
        add(SingleColumnZone::ColumnTop, k, xA - z.zP + k * sP, k <= z.half ? LeftSlope : RightSlope, (k - z.half) * sP);
    for (int k = 0; k < r.Dense; ++k)
        add(SingleColumnZone::LeftDense, k, xA - z.zP - z.Dz + k * sD,
            z.half * sP + (r.Dense - k) * sD <= c.B2 ? LeftSlope : LeftEnd, -(z.Dz + z.zP - k * sD));
    const double leftArm = xA - z.zP - z.Dz - (z.nAL - 1) * sA;
    // Stirrup 0 is the outermost, set by the end distance; from 1 on they stand a pitch apart up
    // to one pitch short of the dense zone, so the odd gap remL falls beside stirrup 0. The max
    // keeps the outermost even where the arm's count is 0.
    for (int k = 0; k < std::max(z.nAL, 1); ++k) {
        const double x = k == 0 ? c.e + c.g : leftArm + (k - 1) * sA;
        const double u = k == 0 ? -((z.nAL - 1) * sA + z.zP + z.Dz + z.remL)
                                : -((z.nAL - 1) * sA + z.Dz + z.zP - (k - 1) * sA);
        add(SingleColumnZone::LeftArm, k, x, x <= c.B1 ? LeftEnd : LeftSlope, u);
    }
    for (int k = 1; k <= r.Dense; ++k)
        add(SingleColumnZone::RightDense, k, xA + z.zP + k * sD,
            z.half * sP + k * sD <= c.B3 ? RightSlope : RightEnd, z.zP + k * sD);
    for (int k = 1; k <= std::max(z.nAR, 1); ++k) {
        // On the right the outermost comes last, and again it is placed from the beam's end and
        // not by the pitch.
        const bool last = k == std::max(z.nAR, 1);
        const double x = last ? xE - c.e - c.g : xA + z.zP + z.Dz + k * sA;
        const double u = last ? (z.nAR - 1) * sA + z.zP + z.Dz + z.remR : z.zP + z.Dz + k * sA;
        add(SingleColumnZone::RightArm, k, x, xE - x <= c.B4 ? RightEnd : RightSlope, u);
    }
    return out;
}

StirrupGroupSums SumStirrupGroups(const std::vector<SingleColumnStirrup>& stirrups) {
    StirrupGroupSums sums;
    for (const SingleColumnStirrup& s : stirrups) {
        const double length = Distance2d(s.top, s.bottom);
        // The first stirrup of a group sets the shortest and the longest; compared with a starting
        // value of zero, the shortest would stay zero. A group without stirrups keeps its initial
        // figures.
        const bool first = sums.count[s.group]++ == 0;
        sums.sum[s.group] += length;
        sums.shortest[s.group] = first ? length : std::min(sums.shortest[s.group], length);
        sums.longest[s.group] = first ? length : std::max(sums.longest[s.group], length);
    }
    return sums;
}

int LeaderRow(const SingleColumnCapLayout& c, StirrupGroup group) {
    // Tenths in whole numbers: a product such as 5 × 0.6 is 3, not one less.
    const int n1 = c.n - 1;
    // With equal top slopes the right slope's group shares the left's row. For six cages n1 is 5,
    // and the rows are 3 for the left slope, 4 for the right, 0 for the left end and 1 for the
    // right end.
    if (group == RightSlope && c.i1 == c.i2) group = LeftSlope;
    switch (group) {
        case LeftSlope: return n1 * 6 / 10;
        case RightSlope: return n1 * 9 / 10;
        case LeftEnd: return 0;
        case RightEnd: return n1 * 3 / 10;
    }
    return 0;
}

SingleColumnSection SingleColumnSectionStirrups(const SingleColumnCapLayout& c) {
    const SingleColumnCapBeamRecord& r = c.row;
    const int nL = r.Legs, n1 = c.n - 1;
    // The distance from a main bar's centre to the leg beside it, taken for the thicker of N1 and
    // N2 so that the leg clears both.
    const double yT = c.yA(), cS = r.SideCover, cc = (std::max(c.oT, c.oB) + c.oG) / 2;
    const double top = yT - r.TopCover + c.oT / 2 + c.oG / 2, bottom = yT - c.H1 + r.BottomCover - c.oB / 2 - c.oG / 2;
    SingleColumnSection s;
    s.hAx = top - bottom;
    std::vector<double> xs(nL, 0);
    // The leg at cage j (the whole part of i (n - 1)/(nL - 1), in whole numbers).
    for (int i = 0; i < nL / 2; ++i) {
        // The right half mirrors the left, so rounding down moves the legs alike on both sides.
        // Five cages and four legs give j 0 and 1, that is, the legs stand at cages 0 and 1 and at
        // the same two counted from the right.
        const int j = i * n1 / (nL - 1);
        xs[i] = cS + j * c.sC - cc;
        xs[nL - 1 - i] = c.C - cS - j * c.sC + cc;
    }
    const int m = (nL - 1) / 2;
    if (nL % 2 == 1) xs[m] = cS + (m * n1 / (nL - 1)) * c.sC - cc;
    for (double x : xs) {
        s.legTops.emplace_back(x, top, 0);
        s.legBottoms.emplace_back(x, bottom, 0);
    }
    // A loop's width from the cages its legs stand at, so that loops equally wide are so to the last
    // bit (their cut lengths compare exactly).
    const int sh = (nL + 1) / 2;
    for (int i = 0; i < nL / 2; ++i) {
        // Loop i joins leg i with leg i + sh, so the loops overlap; jr is the right leg's cage
        // counted from the right side. For five cages and four legs the loops take legs 0-2 and
        // 1-3, with jl + jr equal to 1 in both, hence one width.
        const int jl = i * n1 / (nL - 1), jr = (nL - 1 - sh - i) * n1 / (nL - 1);
        const double width = (c.C - 2 * cS + 2 * cc) - (jl + jr) * c.sC;
        const double x = xs[i], right = x + width;
        s.loops.push_back({AcGePoint3d(x, top, 0), AcGePoint3d(x, bottom, 0), AcGePoint3d(right, bottom, 0),
                           AcGePoint3d(right, top, 0)});
        s.loopWidths.push_back(width);
    }
    // An odd number of legs leaves the middle one without a partner, and it becomes the tie.
    if (nL % 2 == 1) s.tie = std::array<AcGePoint3d, 2>{s.legTops[m], s.legBottoms[m]};
    return s;
}

// Once round the loop and back to its first corner, with a hook end before and after. That makes
// seven points, the number passed on for the cut length.
std::array<AcGePoint3d, 7> LoopRecordShape(const SingleColumnCapLayout& c, const std::array<AcGePoint3d, 4>& v) {
    const double hook = c.row.SideBarDiameter * 0.1 < 1.0 ? 5.0 : 9.0;
    return {v[0] + AcGeVector3d(0, hook, 0), v[0], v[1], v[2], v[3], v[0], v[0] - AcGeVector3d(hook, 0, 0)};
}

std::vector<LoopType> SingleColumnLoopTypes(const SingleColumnCapLayout& c, const SingleColumnSection& section, int kind) {
    std::vector<LoopType> types;
    for (std::size_t i = 0; i < section.loops.size(); ++i) {
        const std::array<AcGePoint3d, 7> shape = LoopRecordShape(c, section.loops[i]);
        // Measured on the loop laid at the origin by its width and leg.
        const double w = section.loopWidths[i];
        const std::array<AcGePoint3d, 7> measured =
            LoopRecordShape(c, {AcGePoint3d(0, 0, 0), AcGePoint3d(0, -section.hAx, 0), AcGePoint3d(w, -section.hAx, 0),
                                AcGePoint3d(w, 0, 0)});
        const double cut = ComputeBentBarCutLength(c.row.StirrupDiameter, kind, measured.data(), 7, 0, 0);
        // The first loop of a length lends its shape to the type and later ones add to the count.
        // In the four-leg case with equal widths this gives one type with a count of 2.
        auto same = std::find_if(types.begin(), types.end(), [&](const LoopType& t) { return t.cutLength == cut; });
        if (same != types.end())
            ++same->count;
        else
            types.push_back({shape, cut, 1});
    }
    return types;
}

double SingleColumnCapVolume(const SingleColumnCapLayout& c) {
    // `a` and `b` are what the height gains over the left and right end segments towards the
    // column, so the volume is four trapezoids times the width C, turned from cubic centimetres
    // into cubic metres. With level slopes, ends of 300 from 80 to 140 high, inner parts of 100 at
    // 140 and C 180 it is 94000 × 180 × 1e-6 = 16.92.
    const double a = (c.i1 - c.sL) * c.B1, b = (c.sR - c.i2) * c.B4;
    return c.C *
           ((c.H2 + a / 2) * c.B1 + (c.H2 + a + c.H1) / 2 * c.B2 + (c.H1 + c.HR + b) / 2 * c.B3 + (c.HR + b / 2) * c.B4) *
           1e-6;
}
