// The inverted-T cap beam's bar geometry. A beam without chamfer (B2 or H5 of 0) is square at its
// ends: N2 turns at the bottom cover, no bar follows a chamfer, no stirrup stands in a chamfer zone
// and no wedge is cut off the concrete.
#include "caprebar/invt_cap_beam_layout.h"

#include <algorithm>
#include <cmath>

#include "caprebar/stirrup_runs.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "project/refusals.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"

namespace {

// A column of the row no beam is drawn from.

// How far a list may run past its ledge's, stem's or bottom's far cover (rounded spacings), cm.
constexpr double kListSlack = 0.5;

constexpr double kSame = 1e-9;

// Where the lines ab and cd cross; `fallback` when they are parallel.
AcGePoint3d CrossingOr(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d fallback) {
    AcGePoint3d out;
    return IntersectLines(a, b, c, d, &out) ? out : fallback;
}

// A ribbed bar's outer diameter, cm, from its diameter in mm.
double RibbedOuterCm(double diameter) { return GetRebarOuterDiameter(diameter, 1) * 0.1; }

// A line of the section: two points on it.
struct Line {
    AcGePoint3d a, b;
};
Line Horizontal(double y) { return {XY(0, y), XY(1, y)}; }
Line Vertical(double x) { return {XY(x, 0), XY(x, 1)}; }
// The line pq moved d towards the point `inside`.
Line Inset(AcGePoint3d p, AcGePoint3d q, double d, AcGePoint3d inside) {
    AcGeVector3d n(-(q.y - p.y), q.x - p.x, 0);
    const double length = std::hypot(n.x, n.y);
    if (length == 0) return {p, q};
    n = n / length;
    if ((inside - p).dotProduct(n) < 0) n = -n;
    return {p + d * n, q + d * n};
}
AcGePoint3d Cross(const Line& l, const Line& m) { return CrossingOr(l.a, l.b, m.a, m.b, l.a); }

}  // namespace

InvtCapBeamLayoutResult CheckInvtCapBeamSizes(const InvertedTCapBeamRebarRecord& record) {
    using R = InvertedTCapBeamRebarRecord;
    if (const auto size = FirstNegative(record)) return Refusal(size->field, size->value, kNotBelowZeroWhy);
    InvtCapBeamLayoutResult result;
    if ((record.W1 == 0 && record.H2 != 0) || record.W2 > record.W) {
        result.unreasonable = true;
        return result;
    }
    InvertedTCapBeamRebarRecord r = record;
    if (r.W2 < r.W && r.H4 == 0) r.W2 = r.W;
    if (const auto size = FirstNotAbove(r)) return Refusal(size->field, size->value, kAboveZeroWhy);
    // The bottom as drawn: one the row leaves narrower than the whole width under no H4 is the whole
    // width, so the row's own is not held above 0.
    if (!(r.W2 > 0)) return Refusal(rows::LabelOf(&R::W2), r.W2, "须大于0");
    if (r.W1 > r.W) return Refusal(rows::LabelOf(&R::W1), r.W1, "大于帽梁全宽W " + TableSizeText(r.W));
    if (!(r.H1 + r.H2 > 0)) return Refusal(rows::LabelOf(&R::H2), r.H2, "与帽梁高度H1 " + TableSizeText(r.H1) + "之和须大于0");
    if (r.H4 > std::min(r.H1, r.H3))
        return Refusal(rows::LabelOf(&R::H4), r.H4,
                     "大于帽梁高度H1 " + TableSizeText(r.H1) + "与H3 " + TableSizeText(r.H3) + "中的较小者");
    if (2 * r.B2 > r.B1) return Refusal(rows::LabelOf(&R::B2), r.B2, "两端之和大于帽梁长度B1 " + TableSizeText(r.B1));
    if (!(r.H5 < r.H1)) return Refusal(rows::LabelOf(&R::H5), r.H5, "不小于帽梁高度H1 " + TableSizeText(r.H1));
    return result;
}

double InvtEndStirrupKeep(const InvertedTCapBeamRebarRecord& r) {
    return CapEndStirrupKeep(5 + (RibbedOuterCm(r.TopCageDiameter) + RibbedOuterCm(r.BottomCageDiameter)) / 2,
                             r.BottomCageDiameter * 0.1, r.StirrupDiameter * 0.1);
}

namespace {

// The four main bar lists read into the layout, each within its ledge, stem or bottom between the
// covers: past them its bars stand outside the concrete (a list may stop short). A list that does not
// read, or one wider than its part, is refused naming it, with the width that holds it where one
// draws; none where every list stands.
std::optional<Refusal> InvtMainBarListsRefusal(const InvertedTCapBeamRebarRecord& record, InvtCapBeamLayout& c) {
    using R = InvertedTCapBeamRebarRecord;
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double ledge = (r.W - r.W1) / 2 - 2 * r.SideCover;
    auto within = [](const MainBarSpacingList& list, double room) { return list.Sum(0, list.Bars()) <= room + kListSlack; };
    // Without a stem its list runs from the middle of the top towards the right face.
    const double stem = (r.W1 > 0 ? r.W1 : r.W / 2) - 2 * r.SideCover;
    const struct {
        const char* column;
        const CString& list;
        MainBarSpacingList* parsed;
        double room;
        const char* where;
    } lists[] = {{"上缘左侧主筋布置方式", r.TopLeftBars, &c.topLeft, ledge, "左侧襟边"},
                 {"上缘中部主筋布置方式", r.TopMiddleBars, &c.topMiddle, stem, "中部"},
                 {"上缘右侧主筋布置方式", r.TopRightBars, &c.topRight, ledge, "右侧襟边"},
                 {"下缘主筋布置方式", r.BottomBars, &c.bottom, r.W2 - 2 * r.SideCover, "帽梁底宽W2"}};
    for (const auto& l : lists) {
        if (!ParseMainBarSpacingList(l.list, l.parsed))
            return Refusal(l.column, QuotedValue(l.list),
                         "不能读作主筋间距表（如“10+3*12.5+10”，各间距大于0，至多100个）");
        if (!within(*l.parsed, l.room)) {
            const CString why = "共宽" + TableSizeText(l.parsed->Sum(0, l.parsed->Bars())) + "，大于" + l.where +
                                "减两侧边缘保护层" + TableSizeText(r.SideCover) + "所余的" + FigureText(l.room);
            // A list that stood in the widths as they were: the width that holds it, its part as wide
            // as the list and the covers (a ledge's taken from the stem or added to the whole), the
            // one of least change that draws.
            if (AdviceSearch::Active()) return Refusal(l.column, QuotedValue(l.list), why);
            const double need = l.parsed->Sum(0, l.parsed->Bars()) + 2 * r.SideCover;
            std::vector<std::pair<double R::*, double>> widths;
            if (l.room == ledge)
                widths = {{&R::W1, FigureAtMost(r.W - 2 * need, false)}, {&R::W, FigureAtLeast(r.W1 + 2 * need, false)}};
            else if (l.parsed == &c.topMiddle)
                widths = {{r.W1 > 0 ? &R::W1 : &R::W, FigureAtLeast(r.W1 > 0 ? need : 2 * need, false)}};
            else
                widths = {{&R::W2, FigureAtLeast(need, false)}};
            std::optional<std::pair<double R::*, double>> asked;
            for (const auto& [member, value] : widths) {
                if (asked && std::fabs(value - record.*member) >= std::fabs(asked->second - record.*asked->first)) continue;
                const AdviceSearch search;
                InvertedTCapBeamRebarRecord changed = record;
                changed.*member = value;
                if (ComputeInvtCapBeamLayout(changed).layout) asked = std::pair{member, value};
            }
            if (!asked) return Refusal(l.column, QuotedValue(l.list), why);
            return Refusal(BadValueText(r.Name, R::kTable, l.column, QuotedValue(l.list), why,
                                       CString("请修改") + l.column + "，或将" + rows::LabelOf(asked->first) + "改为" +
                                           TableSizeText(asked->second)), l.column);
        }
    }
    return std::nullopt;
}

}  // namespace

InvtCapBeamLayoutResult ComputeInvtCapBeamLayout(const InvertedTCapBeamRebarRecord& record) {
    using R = InvertedTCapBeamRebarRecord;
    InvtCapBeamLayoutResult result = CheckInvtCapBeamSizes(record);
    if (result.unreasonable || result.refusal) return result;
    InvtCapBeamLayout c;
    c.row = record;
    InvertedTCapBeamRebarRecord& r = c.row;
    if (r.W2 < r.W && r.H4 == 0) r.W2 = r.W;
    if (!(r.H1 + r.H2 - r.TopCover - r.BottomCover > 0))
        return Refusal(rows::LabelOf(&R::TopCover), r.TopCover,
                     "与下缘保护层" + TableSizeText(r.BottomCover) + "之和不小于帽梁高度H1+H2 " +
                         TableSizeText(r.H1 + r.H2) + "，骨架没有高度");
    if (r.Legs < 2 || r.Legs > 9) return Refusal(rows::LabelOf(&R::Legs), r.Legs, "须在2至9之间");
    if (const std::optional<Refusal> refusal = CapStirrupPitchRefusal(r.ColumnTopPitch, r.DensePitch, r.CantileverPitch, r.SpanPitch, rows::LabelOf(&R::B1), r.B1))
        return *refusal;
    // Both columns and their tops' stirrups on the beam, every dense zone inside it, and the span's two
    // clear of each other.
    const double endKeep = InvtEndStirrupKeep(r);
    CapColumns columns{rows::LabelOf(&R::A), r.A, rows::LabelOf(&R::C), r.C, rows::LabelOf(&R::B1), r.B1,
                       rows::LabelOf(&R::E), r.E, 2, ColumnTopReach(WholePart(r.E / r.ColumnTopPitch), r.ColumnTopPitch),
                       endKeep, r.OuterDense * r.DensePitch, {}};
    if (!AdviceSearch::Active())
        columns.draws = [&record](double first) {
            const AdviceSearch search;
            InvertedTCapBeamRebarRecord changed = record;
            changed.A = first;
            return ComputeInvtCapBeamLayout(changed).layout.has_value();
        };
    if (const std::optional<Refusal> refusal = CapColumnsRefusal(columns)) return *refusal;
    if (const std::optional<Refusal> refusal = TwoColumnDenseZonesRefusal(r.OuterDense, r.InnerDense, r.A, r.C, r.B1, r.E, r.ColumnTopPitch,
                                                    r.DensePitch, endKeep))
        return *refusal;
    if (r.SideBars > 1 && !(r.SideBarPitch > 0)) return Refusal(rows::LabelOf(&R::SideBarPitch), r.SideBarPitch, "水平分布钢筋多于一根时须大于0");
    if (const std::optional<Refusal> refusal = InvtMainBarListsRefusal(record, c)) return *refusal;
    // The cages stand at stem bars spread evenly from the first to the last (one: the middle one).
    const int stemBars = c.topMiddle.Bars();
    // The cages carry the beam's main bars along it (N1, N2 and the bent bars): a beam of none has
    // nothing for its cage view, elevation and schedule to show, as the T cap's.
    if (r.Cages < 1) return Refusal(rows::LabelOf(&R::Cages), r.Cages, "须不小于1");
    if (r.Cages > stemBars) return Refusal(rows::LabelOf(&R::Cages), r.Cages, "多于上缘中部主筋的根数" + TableSizeText(stemBars));
    for (int k = 0; k < r.Cages; ++k) {
        const int i = r.Cages == 1 ? (stemBars - 1) / 2
                                   : static_cast<int>(std::lround(static_cast<double>(k) * (stemBars - 1) / (r.Cages - 1)));
        c.cageX.push_back((r.W - r.W1) / 2 + r.SideCover + c.topMiddle.Sum(0, i));
    }
    const std::vector<double> axes = {c.Axis(0), c.Axis(1)};
    if (!ParseBentBarText(r.BentBars, 2, &c.bent) || !BendsOnBeam(c.bent, axes, r.B1))
        return Refusal("骨架弯起钢筋位置", QuotedValue(r.BentBars),
                     "不能读作每根一行的“直径@两立柱左、右弯起点距柱轴的距离/上、下层号”，或其弯起点不在帽梁上");
    // The left column's line and the right column's; a third is not read.
    std::vector<std::string> lines = CageTextLines(r.ShortBars);
    if (lines.size() > 2) lines.resize(2);
    std::string two;
    for (const std::string& line : lines) two += line + "\n";
    if (!ParseShortBarText(two.c_str(), 2, &c.shortBars) || !BendsOnBeam(c.shortBars, axes, r.B1))
        return Refusal("骨架短斜筋位置", QuotedValue(r.ShortBars),
                     "不能读作每根立柱一行的短斜筋位置，或其位置不在帽梁上");
    for (const BentBarLine& line : c.bent) {
        c.maxI = std::max(c.maxI, line.kT);
        c.maxJ = std::max(c.maxJ, line.kB);
    }

    c.sideGrade = CapBeamGradeCode(r.SideBarGrade, 2);
    c.stirrupGrade = CapBeamGradeCode(r.StirrupGrade, 2);
    c.dt = r.TopCageDiameter * 0.1, c.db = r.BottomCageDiameter * 0.1;
    c.dtOther = r.TopOtherDiameter * 0.1, c.dbOther = r.BottomOtherDiameter * 0.1;
    c.ds = r.SideBarDiameter * 0.1, c.dh = r.StirrupDiameter * 0.1;
    c.Dt = RibbedOuterCm(r.TopCageDiameter), c.Db = RibbedOuterCm(r.BottomCageDiameter);
    // The stirrups round the main bars inside the concrete by their cover.
    const double stirrup = GetRebarOuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade)) * 0.1;
    for (const auto& [field, cover, bar] : {std::tuple{rows::LabelOf(&R::TopCover), r.TopCover, c.Dt}, {rows::LabelOf(&R::BottomCover), r.BottomCover, c.Db},
                                            {rows::LabelOf(&R::SideCover), r.SideCover, std::max(c.Dt, c.Db)}})
        if (const std::optional<Refusal> refusal = CapCoverRefusal(field, cover, bar, stirrup)) return *refusal;
    // The side bars up the bottom flange's outer faces, between the bottom main bars and the lower
    // ledge's top bars, a bar's room from each.
    const bool leftLower = r.H1 <= r.H3;
    const CapSideBarRows side{rows::LabelOf(&R::LowestSideBar), r.LowestSideBar, rows::LabelOf(&R::SideBars), r.SideBars,
                              rows::LabelOf(&R::SideBarPitch), r.SideBarPitch,
                              GetRebarOuterDiameter(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade)) * 0.1, c.ds};
    const CapMainBarLevel bottomBars{r.BottomCover, "下缘保护层" + TableSizeText(r.BottomCover),
                                     std::max(c.Db, RibbedOuterCm(r.BottomOtherDiameter)), std::max(c.db, c.dbOther)};
    const CapMainBarLevel topBars{std::min(r.H1, r.H3) - r.TopCover,
                                  CString(leftLower ? "帽梁高度H1 " : "帽梁高度H3 ") + TableSizeText(std::min(r.H1, r.H3)) +
                                      "减上缘保护层" + TableSizeText(r.TopCover),
                                  std::max(c.Dt, RibbedOuterCm(r.TopOtherDiameter)), std::max(c.dt, c.dtOther)};
    if (const std::optional<Refusal> refusal = CapSideBarsRefusal(r.Name, R::kTable, side, bottomBars, topBars)) return *refusal;
    // Thicker bars than the cages' at a face stand through the stirrups, which wrap the cages' bars.
    if (const std::optional<Refusal> refusal = CapOtherBarsRefusal(
            {{rows::LabelOf(&R::TopOtherDiameter), r.TopOtherDiameter, rows::LabelOf(&R::TopCageDiameter), r.TopCageDiameter},
             {rows::LabelOf(&R::BottomOtherDiameter), r.BottomOtherDiameter, rows::LabelOf(&R::BottomCageDiameter), r.BottomCageDiameter}}))
        return *refusal;
    // The cages' bottom bars (under their stem bars) and the bottom list's others a bar run's room apart.
    std::vector<double> bottomOthers;
    for (const InvtOtherBar& bar : InvtBottomOtherBars(c)) bottomOthers.push_back(bar.x);
    if (const std::optional<Refusal> refusal = CapFaceBarsRefusal(
            r.Name, R::kTable, rows::LabelOf(&R::Cages), r.Cages,
            {c.cageX, bottomOthers, r.BottomCageDiameter, GetRebarOuterDiameter(r.BottomCageDiameter, 1), r.BottomOtherDiameter,
             GetRebarOuterDiameter(r.BottomOtherDiameter, 1)},
            "骨架主筋与下缘主筋", "请修改骨架片数、上缘中部主筋布置方式、下缘主筋布置方式或边缘保护层，使骨架主筋与下缘主筋重合或留足净距"))
        return *refusal;
    c.Dc = r.H1 + r.H2 - r.TopCover - r.BottomCover;
    c.chamfered = r.B2 > 0 && r.H5 > 0;
    c.a = r.B2 != 0 ? std::atan(r.H5 / r.B2) : 0;
    c.nColTop = WholePart(r.E / r.ColumnTopPitch);
    CageBeam& b = c.beam;
    b.n = 2, b.L = r.B1, b.firstColumn = r.A, b.spacing = r.C, b.rightEnd = r.B1 - r.A - r.C;
    b.topCover = r.TopCover, b.bottomCover = r.BottomCover;
    b.chamferLength = c.chamfered ? r.B2 : 0, b.chamferHeight = c.chamfered ? r.H5 : 0;
    b.Dtop = c.Dt, b.Dbot = c.Db;
    b.theta = c.chamfered ? c.a : 0;
    b.squareEnds = !c.chamfered;
    b.cutTailsAtLegs = false;
    // The cage's bars each in its own place, inside the cage.
    if (const std::optional<Refusal> refusal = CageBarsRefusal(r.Name, R::kTable,
                                         {{{"骨架弯起钢筋位置", r.BentBars, "骨架短斜筋位置", r.ShortBars, c.bent, c.shortBars},
                                           CapCageLaying(c.beam, InvtCageViewFrame(c), r.TopCageDiameter, r.BottomCageDiameter)}},
                                         RowFieldsThatDraw(r, {&R::H1, &R::B1, &R::A, &R::C}, ComputeInvtCapBeamLayout)))
        return *refusal;
    c.volume = InvtCapBeamVolume(r);
    result.layout = std::move(c);
    return result;
}

CageFrame InvtCageFrame(const InvtCapBeamLayout& c) { return MakeCageFrame(c.beam, c.row.H2, -c.row.H1); }

namespace {

// The top of the concrete over x across the section: the left ledge's, the stem's, the right ledge's.
double LevelOver(const InvtCapBeamLayout& c, double x) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    if (x < (r.W - r.W1) / 2) return 0;
    if (x > (r.W + r.W1) / 2) return -r.H1 + r.H3;
    return r.H2;
}

bool AtACage(const InvtCapBeamLayout& c, double x, double thick) {
    return std::any_of(c.cageX.begin(), c.cageX.end(), [&](double cage) { return std::fabs(cage - x) < thick; });
}

}  // namespace

std::vector<InvtOtherBar> InvtTopOtherBars(const InvtCapBeamLayout& c) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double ce = r.SideCover;
    std::vector<InvtOtherBar> bars;
    for (int i = 0; i < c.topLeft.Bars(); ++i) bars.push_back({ce + c.topLeft.Sum(0, i), 0});
    for (int i = 0; i < c.topMiddle.Bars(); ++i) {
        const double x = (r.W - r.W1) / 2 + ce + c.topMiddle.Sum(0, i);
        if (!AtACage(c, x, c.Dt)) bars.push_back({x, r.H2});
    }
    for (int i = c.topRight.Bars() - 1; i >= 0; --i) bars.push_back({r.W - ce - c.topRight.Sum(0, i), -r.H1 + r.H3});
    return bars;
}

std::vector<InvtOtherBar> InvtBottomOtherBars(const InvtCapBeamLayout& c) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    std::vector<InvtOtherBar> bars;
    for (int i = 0; i < c.bottom.Bars(); ++i) {
        const double x = (r.W - r.W2) / 2 + r.SideCover + c.bottom.Sum(0, i);
        if (!AtACage(c, x, c.Db)) bars.push_back({x, LevelOver(c, x)});
    }
    return bars;
}

CageFrame InvtCageViewFrame(const InvtCapBeamLayout& c) {
    return MakeCageFrame(c.beam, 0, -(c.row.H1 + c.row.H2));
}

std::vector<StirrupStation> InvtStirrupStations(const InvtCapBeamLayout& c) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double s1 = r.ColumnTopPitch, s2 = r.DensePitch, s3 = r.CantileverPitch, s4 = r.SpanPitch;
    const int nOut = r.OuterDense, nIn = r.InnerDense;
    const double reach = ColumnTopReach(c.nColTop, s1);
    std::vector<StirrupStation> out;
    for (int k = 0; k < 2; ++k)
        for (double x : ColumnTopStirrups(c.Axis(k), c.nColTop, s1)) out.push_back({x, StirrupZone::ColumnTop, k, 0});
    const double leftDense = c.Axis(0) - reach, rightDense = c.Axis(1) + reach;
    // The cantilevers' last stirrups inside the main bars' end legs.
    const double keep = InvtEndStirrupKeep(r);
    const int left = std::max(0, WholePart(std::floor((leftDense - nOut * s2 - keep) / s3 + 1e-9)));
    const int right = std::max(0, WholePart(std::floor((r.B1 - rightDense - nOut * s2 - keep) / s3 + 1e-9)));
    for (int m = 1; m <= nOut; ++m) out.push_back({leftDense - m * s2, StirrupZone::OuterDense, 0, -1});
    for (int m = 1; m <= left; ++m) out.push_back({leftDense - nOut * s2 - m * s3, StirrupZone::Cantilever, 0, -1});
    for (int m = 1; m <= nOut; ++m) out.push_back({rightDense + m * s2, StirrupZone::OuterDense, 1, 1});
    for (int m = 1; m <= right; ++m) out.push_back({rightDense + nOut * s2 + m * s3, StirrupZone::Cantilever, 1, 1});
    const double innerLeft = c.Axis(0) + reach, innerRight = c.Axis(1) - reach;
    for (int m = 1; m <= nIn; ++m) out.push_back({innerLeft + m * s2, StirrupZone::SpanDense, 0, -1});
    for (int m = 1; m <= nIn; ++m) out.push_back({innerRight - m * s2, StirrupZone::SpanDense, 0, 1});
    for (const MiddleStirrup& m : SpanMiddleStirrups(innerLeft + nIn * s2, innerRight - nIn * s2, s4))
        out.push_back({m.x, StirrupZone::SpanMiddle, 0, m.side});
    std::erase_if(out, [&](const StirrupStation& s) { return s.x < 0 || s.x > r.B1; });
    return out;
}

ElevationStirrup InvtElevationStirrup(const InvtCapBeamLayout& c, const CageFrame& f, double x) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double low = -r.H1 + r.BottomCover;
    ElevationStirrup e{XY(x, r.H2 - r.TopCover), XY(x, low), false};
    if (!c.chamfered) return e;
    if (x < f.q[2].x) e.bottom = CrossingOr(e.top, e.bottom, f.q[1], f.q[2], e.bottom);
    else if (x > f.q[3].x) e.bottom = CrossingOr(e.top, e.bottom, f.q[3], f.q[4], e.bottom);
    e.cut = e.bottom.y > low;
    return e;
}

InvtStirrupSplit SplitInvtStirrups(const InvtCapBeamLayout& c, const std::vector<StirrupStation>& stations) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const CageFrame f = InvtCageFrame(c);
    InvtStirrupSplit split;
    double heights = 0;
    for (const StirrupStation& s : stations) {
        if (c.chamfered && (s.x < r.B2 || s.x > r.B1 - r.B2)) {
            const bool leftEnd = s.x < r.B1 / 2;
            const AcGePoint3d top = XY(s.x, r.H2 - r.TopCover);
            const AcGePoint3d foot = CrossingOr(top, XY(s.x, 0), leftEnd ? f.q[1] : f.q[3], leftEnd ? f.q[2] : f.q[4],
                                          XY(s.x, -r.H1 + r.BottomCover));
            const double height = top.y - foot.y;
            heights += height;
            split.lowest = split.chamfer == 0 ? height : std::min(split.lowest, height);
            split.highest = split.chamfer == 0 ? height : std::max(split.highest, height);
            ++split.chamfer;
        } else {
            ++split.full;
        }
    }
    split.meanHeight = split.chamfer > 0 ? heights / split.chamfer : 0;
    return split;
}

std::array<AcGePoint3d, 10> InvtSectionOutline(const InvtCapBeamLayout& c) { return InvtSectionOutline(c.row); }

std::array<AcGePoint3d, 10> InvtSectionOutline(const InvertedTCapBeamRebarRecord& r) {
    const double W = r.W, W1 = r.W1, W2 = r.W2;
    return {XY(0, 0),
            XY((W - W1) / 2, 0),
            XY((W - W1) / 2, r.H2),
            XY((W + W1) / 2, r.H2),
            XY((W + W1) / 2, -r.H1 + r.H3),
            XY(W, -r.H1 + r.H3),
            XY(W, -r.H1 + r.H4),
            XY((W + W2) / 2, -r.H1),
            XY((W - W2) / 2, -r.H1),
            XY(0, -r.H1 + r.H4)};
}

std::array<double, 2> InvtFacesAt(const InvtCapBeamLayout& c, double t) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double W = r.W, W1 = r.W1, W2 = r.W2;
    double left = 0, right = W;
    if (t < r.H4 && r.H4 > 0) {
        const double in = (W - W2) / 2 * (1 - t / r.H4);
        left = in, right = W - in;
    }
    if (t > r.H1) left = (W - W1) / 2;
    if (t > r.H3) right = (W + W1) / 2;
    return {left, right};
}

std::array<double, 2> InvtSideBarPlaces(const InvtCapBeamLayout& c, double t) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const std::array<double, 2> faces = InvtFacesAt(c, t);
    double in = r.SideCover;
    if (t < r.H4 && r.H4 > 0 && r.W2 < r.W) {
        // The stirrup's leg stands its inset off the slope, measured square to it; the bar clear inside.
        const double inset = r.SideCover - c.dbOther / 2 - c.dh / 2;
        const double clear = inset + (GetRebarOuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade)) +
                                      GetRebarOuterDiameter(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade))) * 0.05;
        in = std::max(in, clear / std::cos(std::atan2((r.W - r.W2) / 2, r.H4)));
    }
    return {faces[0] + in, faces[1] - in};
}

InvtSectionStirrups InvtStirrups(const InvtCapBeamLayout& c, double raise) {
    const InvertedTCapBeamRebarRecord& r = c.row;
    const std::array<AcGePoint3d, 10> o = InvtSectionOutline(c);
    const double W = r.W, W1 = r.W1, W2 = r.W2, dh = c.dh, dt = c.dt;
    const double s = r.SideCover - c.dtOther / 2 - dh / 2;  // the outer faces' inset
    const double s0 = r.SideCover - dt / 2 - dh / 2;        // the stem faces'
    const double xL = (W - W1) / 2, xR = (W + W1) / 2, bL = (W - W2) / 2, bR = (W + W2) / 2;
    const double yT = r.H2 - (r.TopCover - dt / 2 - dh / 2);
    const double yB = -r.H1 + r.BottomCover - (c.db + dh) / 2 + raise;
    const AcGePoint3d inside = XY(W / 2, -r.H1 / 2);
    const Line ledgeLeft = Horizontal(-(r.TopCover - c.dtOther / 2 - dh / 2));
    const Line ledgeRight = Horizontal(-r.H1 + r.H3 - (r.TopCover - c.dtOther / 2 - dh / 2));
    const Line outerLeft = Vertical(s), outerRight = Vertical(W - s), bottom = Horizontal(yB);
    const double slopeInset = r.SideCover - c.dbOther / 2 - dh / 2;
    InvtSectionStirrups out;
    std::array<AcGePoint3d, 8>& p = out.outer;
    p[1] = Cross(ledgeLeft, outerLeft);
    p[6] = Cross(outerRight, ledgeRight);
    if (W2 < W) {
        const Line slopeLeft = Inset(o[9], o[8], slopeInset, inside), slopeRight = Inset(o[6], o[7], slopeInset, inside);
        p[2] = Cross(outerLeft, slopeLeft);
        p[5] = Cross(slopeRight, outerRight);
        // A bottom run lifted over the slopes' tops meets the outer faces.
        p[3] = yB >= p[2].y ? Cross(outerLeft, bottom) : Cross(slopeLeft, bottom);
        p[4] = yB >= p[5].y ? Cross(bottom, outerRight) : Cross(bottom, slopeRight);
        if (yB >= p[2].y) p[2] = p[3];
        if (yB >= p[5].y) p[5] = p[4];
    } else {
        p[2] = p[3] = Cross(outerLeft, bottom);
        p[4] = p[5] = Cross(bottom, outerRight);
    }
    // The open ends on the ledge tops, by how the stem stands between them: an end runs on into the
    // stem past its inset line where the stem rises above its ledge, and stops short of the stem's
    // face where its ledge stands higher than the stem's top (past that face it would be in the air).
    const double H2 = r.H2, top = r.H1 + r.H2, right = r.H3;
    double start = 0, end = 0;
    if (std::fabs(H2) > kSame && std::fabs(top - right) > kSame) {
        start = H2 > 0 ? (xL + s0) + 10 - p[1].x : (W - W1) / 2 - s - 2.5;
        end = top > right ? p[6].x - ((xR - s0) - 10) : (W - W1) / 2 - s - 2.5;
    } else if (H2 > kSame) {
        start = (W - W1) / 2 + 10, end = (W + W1) / 2 - s - 2.5;
    } else if (H2 < -kSame) {
        start = (W - W1) / 2 - s - 2.5, end = (W + W1) / 2 + 10;
    } else if (r.H1 > r.H3 + kSame) {
        start = (W + W1) / 2 - s - 2.5, end = (W - W1) / 2 + 10;
    } else if (r.H1 < r.H3 - kSame) {
        start = (W + W1) / 2 + 10, end = (W - W1) / 2 - s - 2.5;
    } else {
        start = 0, end = W - 2 * s;
    }
    p[0] = p[1] + AcGeVector3d(start, 0, 0);
    p[7] = p[6] + AcGeVector3d(-end, 0, 0);

    // The inner stirrups on the stem, each top-left, top-right, bottom-right, bottom-left.
    auto box = [&](double x1, double x2, double x3, double x4) {
        out.inner.push_back({XY(x1, yT), XY(x2, yT), XY(x3, yB), XY(x4, yB)});
    };
    const MainBarSpacingList &t = c.topMiddle, &b = c.bottom;
    const int n = t.Bars(), m = b.Bars(), legs = r.Legs;
    if (legs == 4 || legs == 5) {
        box(xL + s0, xR - s0, xR - s0, xL + s0);
    } else if (legs == 6 || legs == 7) {
        const double S = s0 + t.Sum(0, (n - 1) / 3);
        box(xR - S, xR - s0, xR - s0, xR - S);
        box(xL + s0, xL + S, xL + S, xL + s0);
    } else if (legs == 8 || legs == 9) {
        const int k = static_cast<int>(0.2 * (n - 1) + 0.5), kb = k + (m - n) / 2;
        const double A1 = s0 + t.Sum(0, k), B1 = s0 + b.Sum(0, kb);
        const double A2 = A1 + t.Sum(k, 2 * k), B2 = B1 + b.Sum(kb, kb + k), d = dh + dt;
        box(xL + A1, xR - A1, bR - B1, bL + B1);
        box(xL + s0, xL + A2 + d, bL + B2 + d, xL + s0);
        box(xR - A2 - d, xR - s0, xR - s0, bR - B2 - d);
    }
    if (legs % 2 == 1) {
        // Measured inward from the right faces: the stem's at the top, the outer face's at the bottom.
        const double lap = (dh + dt) / 2 + r.SideCover;
        const double upper = xR - (lap + t.Sum(0, static_cast<int>(t.spacings.size()) / 2));
        const double lower = W - ((W - W2) / 2 + lap + b.Sum(0, static_cast<int>(b.spacings.size()) / 2));
        out.tie = {XY(upper, yT), XY(lower, -(r.H1 - r.BottomCover) - (dh + dt) / 2 + raise)};
    }
    // The braces from the lowest side bar at each face to the opposite stem corner.
    const std::array<double, 2> lowest = InvtSideBarPlaces(c, r.LowestSideBar);
    const double yLow = -r.H1 + r.LowestSideBar;
    out.braces[0] = {XY(lowest[0], yLow), XY(xR - s0, yT)};
    out.braces[1] = {XY(lowest[1], yLow), XY(xL + s0, yT)};
    return out;
}

std::vector<AcGePoint3d> ClosedStirrupRecord(const std::array<AcGePoint3d, 4>& k, double stirrupCm) {
    const double delta = stirrupCm < 1 ? 5 : 9;
    return {k[0] + AcGeVector3d(-delta, 0, 0), k[1], k[2], k[3], k[0] + AcGeVector3d(0, delta, 0)};
}

namespace {

// The section's width at t above the underside: one run across (the section has no notch at any height).
double WidthAt(const std::array<AcGePoint3d, 10>& o, double y) {
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < 10; ++i) {
        const AcGePoint3d &p = o[i], &q = o[(i + 1) % 10];
        if ((p.y - y) * (q.y - y) > 0 || p.y == q.y) {
            if (p.y == y) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
            continue;
        }
        const double x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    return hi > lo ? hi - lo : 0;
}

}  // namespace

double InvtCapBeamVolume(const InvertedTCapBeamRebarRecord& r) {
    InvtCapBeamLayout c;
    c.row = r;
    const std::array<AcGePoint3d, 10> o = InvtSectionOutline(c);
    double area = 0;
    for (int i = 0; i < 10; ++i) area += o[i].x * o[(i + 1) % 10].y - o[(i + 1) % 10].x * o[i].y;
    area = std::fabs(area) / 2;
    double wedge = 0;
    if (r.B2 > 0 && r.H5 > 0) {
        // At t above the underside the chamfer's plane has cut B2 (1 - t/H5) off the length of the
        // width w(t): wedge = B2/H5 ∫ (H5 - t) w(t) dt over 0..H5. w is linear between the outline's
        // corner heights, so Simpson's rule is exact on each piece.
        std::vector<double> cuts = {0, r.H5};
        for (const AcGePoint3d& p : o)
            if (p.y + r.H1 > 0 && p.y + r.H1 < r.H5) cuts.push_back(p.y + r.H1);
        std::sort(cuts.begin(), cuts.end());
        auto f = [&](double t) { return (r.H5 - t) * WidthAt(o, t - r.H1); };
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double a = cuts[i], b = cuts[i + 1];
            // Inside the piece: the ends' widths as the piece sees them.
            const double e = (b - a) * 1e-9;
            wedge += (b - a) / 6 * (f(a + e) + 4 * f((a + b) / 2) + f(b - e));
        }
        wedge *= r.B2 / r.H5;
    }
    return (area * r.B1 - 2 * wedge) * 1e-6;
}
