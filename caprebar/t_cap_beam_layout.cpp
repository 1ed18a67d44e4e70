// The T-section cap beam's bar geometry. The cages are those of every cap beam (two columns, the
// tails kept whole); the stirrups of the section are the outline's edges offset inwards and cut by
// each other. A beam end without a chamfer (抹角长度 0) is square: no bar follows a chamfer, no
// stirrup stands in an end zone and no wedge is cut off the concrete. The chamfer's height is also the
// section's slopes' under the ledges, which the stirrups follow: the rebar sheet takes none of 0.
#include "caprebar/t_cap_beam_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "draw/value_search.h"
#include "caprebar/stirrup_runs.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"

namespace {

// A column of the row no beam is drawn from.

// A list longer than this is no beam's: a cap holds a few dozen bars across its width. Its text,
// written whole on a dimension (three of them on the inverted T's plan), stays within the strings a
// drawing file holds.
constexpr std::size_t kMostSpacings = 100;
constexpr std::size_t kLongestListText = 600;
// How far a list may run past its face's far cover (rounded spacings), cm.
constexpr double kListSlack = 0.5;

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T>
bool Whole(const std::string& part, T& value) {
    const std::string s = Trimmed(part);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !s.empty() && error == std::errc() && end == s.data() + s.size();
}

AcGePoint3d Up(AcGePoint3d p, double angle, double distance) {
    AcGePoint3d out = p;
    PolarPoint(p, angle, distance, &out);
    return out;
}

double OuterDiameter(double diameter, int kind) { return GetRebarOuterDiameter(diameter, kind) * 0.1; }

std::optional<Refusal> TSectionStirrupRefusal(const TCapBeamLayout& c);

}  // namespace

double MainBarSpacingList::At(int i) const {
    return i >= 0 && i < static_cast<int>(spacings.size()) ? spacings[i] : 0;
}

double MainBarSpacingList::Sum(int from, int to) const {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += At(i);
    return sum;
}

bool ParseMainBarSpacingList(const CString& text, MainBarSpacingList* out) {
    MainBarSpacingList list;
    const std::string whole = Trimmed(static_cast<LPCTSTR>(text));
    if (whole.size() > kLongestListText) return false;
    if (whole.empty() || whole == "NULL") {
        *out = list;
        return true;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = whole.find('+', from);
        const std::string token = whole.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const std::size_t star = token.find('*');
        int count = 1;
        double spacing = 0;
        if (star != std::string::npos && !Whole(token.substr(0, star), count)) return false;
        if (!Whole(star == std::string::npos ? token : token.substr(star + 1), spacing)) return false;
        if (count < 0 || !(spacing > 0) || list.spacings.size() + count > kMostSpacings) return false;
        list.spacings.insert(list.spacings.end(), count, spacing);
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    *out = std::move(list);
    return true;
}

double TEndStirrupKeep(const DoubleColumnCapBeamRecord& r) {
    return CapEndStirrupKeep(5 + (OuterDiameter(r.TopCageDiameter, 1) + OuterDiameter(r.BottomCageDiameter, 1)) / 2,
                             r.BottomCageDiameter * 0.1, r.StirrupDiameter * 0.1);
}

std::optional<Refusal> TCapBeamSizeRefusal(const DoubleColumnCapBeamRecord& r) {
    using R = DoubleColumnCapBeamRecord;
    if (const auto size = FirstNegative(r)) return Refusal(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r)) return Refusal(size->field, size->value, kAboveZeroWhy);
    if (!(r.H - r.ChamferHeight > 0)) return Refusal(rows::LabelOf(&R::ChamferHeight), r.ChamferHeight, "不小于帽梁高度" + TableSizeText(r.H));
    // Ledges meeting under the flange make an outline crossing itself: no solid, no section.
    if (!(2 * r.Ledge < r.TopWidth))
        return Refusal(rows::LabelOf(&R::Ledge), r.Ledge, "两侧之和不小于上缘宽度" + TableSizeText(r.TopWidth) + "，两侧襟边相交");
    return std::nullopt;
}

TCapBeamLayoutResult ComputeTCapBeamLayout(const DoubleColumnCapBeamRecord& r) {
    using R = DoubleColumnCapBeamRecord;
    if (std::optional<Refusal> refusal = TCapBeamSizeRefusal(r)) return *refusal;
    // The lower part narrows from under the ledges to the bottom, or keeps its width: a bottom wider
    // than the flange less its ledges has its slopes, their bars and stirrups outside the flange.
    if (r.BottomWidth > r.TopWidth - 2 * r.Ledge)
        return Refusal(rows::LabelOf(&R::BottomWidth), r.BottomWidth,
                     "大于上缘宽度" + TableSizeText(r.TopWidth) + "减两侧襟边宽度" + TableSizeText(r.Ledge) + "所余的" +
                         FigureText(r.TopWidth - 2 * r.Ledge) + "，腹板不能上窄下宽");
    if (!(r.H - r.TopCover - r.BottomCover > 0))
        return Refusal(rows::LabelOf(&R::H), r.H,
                     "不大于上缘保护层" + TableSizeText(r.TopCover) + "与下缘保护层" + TableSizeText(r.BottomCover) +
                         "之和，骨架没有高度");
    if (r.Cages < 1) return Refusal(rows::LabelOf(&R::Cages), r.Cages, "须不小于1");
    if (r.Cages > 1 && !(r.CageSpacing > 0)) return Refusal(rows::LabelOf(&R::CageSpacing), r.CageSpacing, "骨架多于一片时须大于0");
    if (const std::optional<Refusal> refusal = CapStirrupPitchRefusal(r.ColumnTopPitch, r.DensePitch, r.CantileverPitch, r.SpanPitch, rows::LabelOf(&R::L), r.L))
        return *refusal;
    // Both columns and their tops' stirrups on the beam, every dense zone inside it, and the span's two
    // clear of each other.
    const double endKeep = TEndStirrupKeep(r);
    CapColumns columns{rows::LabelOf(&R::FirstColumn), r.FirstColumn, rows::LabelOf(&R::ColumnSpacing), r.ColumnSpacing,
                       rows::LabelOf(&R::L), r.L, rows::LabelOf(&R::ColumnAcross), r.ColumnAcross, 2,
                       ColumnTopReach(WholePart(r.ColumnAcross / r.ColumnTopPitch), r.ColumnTopPitch), endKeep,
                       r.OuterDense * r.DensePitch, {}};
    if (!AdviceSearch::Active())
        columns.draws = [&r](double first) {
            const AdviceSearch search;
            DoubleColumnCapBeamRecord changed = r;
            changed.FirstColumn = first;
            return ComputeTCapBeamLayout(changed).layout.has_value();
        };
    if (const std::optional<Refusal> refusal = CapColumnsRefusal(columns)) return *refusal;
    if (const std::optional<Refusal> refusal = TwoColumnDenseZonesRefusal(r.OuterDense, r.InnerDense, r.FirstColumn, r.ColumnSpacing, r.L,
                                                    r.ColumnAcross, r.ColumnTopPitch, r.DensePitch, endKeep))
        return *refusal;
    if (r.SideBars > 1 && !(r.SideBarPitch > 0)) return Refusal(rows::LabelOf(&R::SideBarPitch), r.SideBarPitch, "水平分布钢筋多于一根时须大于0");

    TCapBeamLayoutResult result;
    TCapBeamLayout c;
    c.row = r;
    // A list may stop short of the far cover; past it, its bars stand outside the concrete.
    const CString spacingList = "不能读作主筋间距表（如“10+3*12.5+10”，各间距大于0，至多100个）";
    if (!ParseMainBarSpacingList(r.TopBars, &c.top))
        return Refusal("上缘主筋布置方式", QuotedValue(r.TopBars), spacingList);
    if (!(c.top.Sum(0, c.top.Bars()) <= r.TopWidth - 2 * r.SideCover + kListSlack))
        return Refusal("上缘主筋布置方式", QuotedValue(r.TopBars),
                     "共宽" + TableSizeText(c.top.Sum(0, c.top.Bars())) + "，大于上缘宽度" + TableSizeText(r.TopWidth) +
                         "减两侧边缘保护层" + TableSizeText(r.SideCover));
    if (!ParseMainBarSpacingList(r.BottomBars, &c.bottom))
        return Refusal("下缘主筋布置方式", QuotedValue(r.BottomBars), spacingList);
    if (!(c.bottom.Sum(0, c.bottom.Bars()) <= r.BottomWidth - 2 * r.SideCover + kListSlack))
        return Refusal("下缘主筋布置方式", QuotedValue(r.BottomBars),
                     "共宽" + TableSizeText(c.bottom.Sum(0, c.bottom.Bars())) + "，大于下缘宽度" +
                         TableSizeText(r.BottomWidth) + "减两侧边缘保护层" + TableSizeText(r.SideCover));
    // The cages centred on the axis; their bottom bars stand in the web.
    for (int k = 0; k < r.Cages; ++k) c.cageX.push_back(r.TopWidth / 2 - ((r.Cages - 1) / 2) * r.CageSpacing + k * r.CageSpacing);
    for (double x : c.cageX)
        if (std::fabs(x - r.TopWidth / 2) > r.BottomWidth / 2 - r.SideCover + kListSlack)
            return Refusal(rows::LabelOf(&R::CageSpacing), r.CageSpacing,
                         "乘骨架片数" + TableSizeText(r.Cages) + "减1，使外侧骨架伸出下缘宽度" +
                             TableSizeText(r.BottomWidth) + "的边缘保护层" + TableSizeText(r.SideCover) + "以外");
    const std::vector<double> axes = {c.Axis(0), c.Axis(1)};
    if (!ParseBentBarText(r.BentBars, 2, &c.bent) || !BendsOnBeam(c.bent, axes, r.L))
        return Refusal("骨架弯起钢筋位置", QuotedValue(r.BentBars),
                     "不能读作每根一行的“直径@两立柱左、右弯起点距柱轴的距离/上、下层号”，或其弯起点不在帽梁上");
    // The left column's line and the right column's; a third is not read.
    std::vector<std::string> lines = CageTextLines(r.ShortBars);
    if (lines.size() > 2) lines.resize(2);
    std::string two;
    for (const std::string& line : lines) two += line + "\n";
    if (!ParseShortBarText(two.c_str(), 2, &c.shortBars) || !BendsOnBeam(c.shortBars, axes, r.L))
        return Refusal("骨架短斜筋位置", QuotedValue(r.ShortBars),
                     "不能读作每根立柱一行的短斜筋位置，或其位置不在帽梁上");
    for (const BentBarLine& line : c.bent) {
        c.mmax = std::max(c.mmax, line.kT);
        c.kmax = std::max(c.kmax, line.kB);
    }

    c.dt = r.TopCageDiameter * 0.1, c.db = r.BottomCageDiameter * 0.1;
    c.dtOther = r.TopOtherDiameter * 0.1, c.dbOther = r.BottomOtherDiameter * 0.1;
    c.ds = r.SideBarDiameter * 0.1, c.dh = r.StirrupDiameter * 0.1;
    // The outer diameters by the fields' own millimetres: a diameter made cm and back (2.8 × 10) misses
    // the bar table's row.
    c.Dt = OuterDiameter(r.TopCageDiameter, 1), c.Db = OuterDiameter(r.BottomCageDiameter, 1);
    // The stirrups round the main bars inside the concrete by their cover.
    const double stirrup = OuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade));
    for (const auto& [field, cover, bar] : {std::tuple{rows::LabelOf(&R::TopCover), r.TopCover, c.Dt}, {rows::LabelOf(&R::BottomCover), r.BottomCover, c.Db},
                                            {rows::LabelOf(&R::SideCover), r.SideCover, std::max(c.Dt, c.Db)}})
        if (const std::optional<Refusal> refusal = CapCoverRefusal(field, cover, bar, stirrup)) return *refusal;
    // The side bars between the bottom and the top main bars, a bar's room from each.
    const CapSideBarRows side{rows::LabelOf(&R::LowestSideBar), r.LowestSideBar, rows::LabelOf(&R::SideBars), r.SideBars,
                              rows::LabelOf(&R::SideBarPitch), r.SideBarPitch,
                              OuterDiameter(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade)), c.ds};
    const CapMainBarLevel bottomBars{r.BottomCover, "下缘保护层" + TableSizeText(r.BottomCover),
                                     std::max(c.Db, OuterDiameter(r.BottomOtherDiameter, 1)), std::max(c.db, c.dbOther)};
    const CapMainBarLevel topBars{r.H - r.TopCover,
                                  "帽梁高度" + TableSizeText(r.H) + "减上缘保护层" + TableSizeText(r.TopCover),
                                  std::max(c.Dt, OuterDiameter(r.TopOtherDiameter, 1)), std::max(c.dt, c.dtOther)};
    if (const std::optional<Refusal> refusal = CapSideBarsRefusal(r.Name, R::kTable, side, bottomBars, topBars)) return *refusal;
    if (const std::optional<Refusal> refusal = TSectionStirrupRefusal(c)) return *refusal;
    // Thicker bars than the cages' at a face stand through the stirrups, which wrap the cages' bars.
    if (const std::optional<Refusal> refusal = CapOtherBarsRefusal(
            {{rows::LabelOf(&R::TopOtherDiameter), r.TopOtherDiameter, rows::LabelOf(&R::TopCageDiameter), r.TopCageDiameter},
             {rows::LabelOf(&R::BottomOtherDiameter), r.BottomOtherDiameter, rows::LabelOf(&R::BottomCageDiameter), r.BottomCageDiameter}}))
        return *refusal;
    // The cages' main bars and the lists' others a bar run's room apart across each face.
    const CString apart = "请修改骨架间距、骨架片数、上、下缘主筋布置方式或边缘保护层，使骨架主筋与其余主筋重合或留足净距";
    const struct {
        FaceMainBars bars;
        double cage, other;
        const char* what;
    } faces[] = {{TopFaceBars(c), r.TopCageDiameter, r.TopOtherDiameter, "骨架主筋与上缘主筋"},
                 {BottomFaceBars(c), r.BottomCageDiameter, r.BottomOtherDiameter, "骨架主筋与下缘主筋"}};
    for (const auto& f : faces)
        if (const std::optional<Refusal> refusal = CapFaceBarsRefusal(r.Name, R::kTable, rows::LabelOf(&R::CageSpacing), r.CageSpacing,
                                                {f.bars.cages, f.bars.others, f.cage, GetRebarOuterDiameter(f.cage, 1),
                                                 f.other, GetRebarOuterDiameter(f.other, 1)},
                                                f.what, apart))
            return *refusal;
    CageBeam& b = c.beam;
    b.n = 2, b.L = r.L, b.firstColumn = r.FirstColumn, b.spacing = r.ColumnSpacing;
    b.rightEnd = r.L - r.FirstColumn - r.ColumnSpacing;
    b.topCover = r.TopCover, b.bottomCover = r.BottomCover;
    b.chamferLength = r.ChamferLength, b.chamferHeight = r.ChamferHeight;
    b.Dtop = c.Dt, b.Dbot = c.Db;
    b.theta = r.ChamferLength != 0 ? std::atan(r.ChamferHeight / r.ChamferLength) : 0;
    b.squareEnds = !(r.ChamferLength > 0 && r.ChamferHeight > 0);
    b.cutTailsAtLegs = false;
    // The cage's bars each in its own place, inside the cage.
    if (const std::optional<Refusal> refusal = CageBarsRefusal(r.Name, R::kTable,
                                         {{{"骨架弯起钢筋位置", r.BentBars, "骨架短斜筋位置", r.ShortBars, c.bent, c.shortBars},
                                           CapCageLaying(c.beam, TCageFrame(c), r.TopCageDiameter, r.BottomCageDiameter)}},
                                         RowFieldsThatDraw(r, {&R::H, &R::L, &R::FirstColumn, &R::ColumnSpacing}, ComputeTCapBeamLayout)))
        return *refusal;
    c.volume = TCapBeamVolume(r);
    result.layout = std::move(c);
    return result;
}

CageFrame TCageFrame(const TCapBeamLayout& c) { return MakeCageFrame(c.beam, 0, -c.row.H); }

namespace {

FaceMainBars FaceBars(const TCapBeamLayout& c, const MainBarSpacingList& list, double first, double thick) {
    FaceMainBars bars;
    bars.cages = c.cageX;
    for (int i = 0; i < list.Bars(); ++i) {
        const double x = first + list.Sum(0, i);
        if (std::none_of(c.cageX.begin(), c.cageX.end(), [&](double cage) { return std::fabs(cage - x) < thick; }))
            bars.others.push_back(x);
    }
    return bars;
}

}  // namespace

FaceMainBars TopFaceBars(const TCapBeamLayout& c) { return FaceBars(c, c.top, c.row.SideCover, c.Dt); }

FaceMainBars BottomFaceBars(const TCapBeamLayout& c) {
    const DoubleColumnCapBeamRecord& r = c.row;
    return FaceBars(c, c.bottom, (r.TopWidth - r.BottomWidth) / 2 + r.SideCover, c.Db);
}

TStirrupCounts CountTStirrups(const TCapBeamLayout& c) {
    const DoubleColumnCapBeamRecord& r = c.row;
    const double st = r.ColumnTopPitch, sd = r.DensePitch, sc = r.CantileverPitch;
    TStirrupCounts s;
    s.q = WholePart(r.ColumnAcross / st);
    s.reach = ColumnTopReach(s.q, st);
    // The cantilevers from the outer dense zones on to the end stirrups' keep inside the ends.
    const double keep = TEndStirrupKeep(r);
    s.nl = std::max(0, WholePart(std::floor((r.FirstColumn - r.OuterDense * sd - s.reach - keep) / sc + 1e-9)));
    s.nr = std::max(0, WholePart(std::floor((c.beam.rightEnd - r.OuterDense * sd - s.reach - keep) / sc + 1e-9)));
    return s;
}

std::vector<StirrupStation> TStirrupStations(const TCapBeamLayout& c) {
    const DoubleColumnCapBeamRecord& r = c.row;
    const TStirrupCounts s = CountTStirrups(c);
    const double st = r.ColumnTopPitch, sd = r.DensePitch, sc = r.CantileverPitch, sm = r.SpanPitch;
    const double left = c.Axis(0) - s.reach, right = c.Axis(1) + s.reach;
    std::vector<StirrupStation> out;
    for (int j = 0; j < 2; ++j)
        for (double x : ColumnTopStirrups(c.Axis(j), s.q, st)) out.push_back({x, StirrupZone::ColumnTop, j, 0});
    for (int i = 1; i <= r.OuterDense; ++i) out.push_back({left - i * sd, StirrupZone::OuterDense, 0, -1});
    for (int i = 1; i <= s.nl; ++i) out.push_back({left - r.OuterDense * sd - i * sc, StirrupZone::Cantilever, 0, -1});
    for (int i = 1; i <= r.OuterDense; ++i) out.push_back({right + i * sd, StirrupZone::OuterDense, 1, 1});
    for (int i = 1; i <= s.nr; ++i) out.push_back({right + r.OuterDense * sd + i * sc, StirrupZone::Cantilever, 1, 1});
    const double innerLeft = c.Axis(0) + s.reach, innerRight = c.Axis(1) - s.reach;
    for (int i = 1; i <= r.InnerDense; ++i) out.push_back({innerLeft + i * sd, StirrupZone::SpanDense, 0, -1});
    for (int i = 1; i <= r.InnerDense; ++i) out.push_back({innerRight - i * sd, StirrupZone::SpanDense, 0, 1});
    for (const MiddleStirrup& m : SpanMiddleStirrups(innerLeft + r.InnerDense * sd, innerRight - r.InnerDense * sd, sm))
        out.push_back({m.x, StirrupZone::SpanMiddle, 0, m.side});
    return out;
}

bool OnTheBeam(const TCapBeamLayout& c, const StirrupStation& s) {
    if (s.zone != StirrupZone::OuterDense && s.zone != StirrupZone::Cantilever) return true;
    return s.side < 0 ? s.x >= 0 : s.x <= c.row.L;
}

TPlanStirrups TPlanStirrupMarks(const TCapBeamLayout& c, const std::vector<StirrupStation>& stations) {
    const DoubleColumnCapBeamRecord& r = c.row;
    const double L = r.L, xm = L / 2, cl = r.ChamferLength;
    const CageFrame frame = TCageFrame(c);
    TPlanStirrups plan;
    double heights = 0;
    for (const StirrupStation& s : stations) {
        if (!OnTheBeam(c, s)) continue;
        TPlanMark mark;
        mark.station = &s;
        const bool outer = s.zone == StirrupZone::OuterDense || s.zone == StirrupZone::Cantilever;
        mark.b = outer ? (s.index == 0 ? r.TopWidth : r.BottomWidth) : (s.x < xm ? r.TopWidth : r.BottomWidth);
        const bool endZoneKind = outer || s.zone == StirrupZone::ColumnTop;
        mark.endZone = endZoneKind && !c.beam.squareEnds && (s.x < cl || s.x > L - cl);
        if (mark.endZone) {
            const bool leftEnd = s.x < xm;
            const AcGePoint3d a = leftEnd ? frame.q[1] : frame.q[4], b = leftEnd ? frame.q[2] : frame.q[3];
            const AcGePoint3d foot = MeetOfLines(XY(s.x, 0), XY(s.x, -1), a, b, XY(s.x, -r.H + r.BottomCover));
            mark.height = -r.TopCover - foot.y;
            heights += mark.height;
            plan.lowest = plan.endZone == 0 ? mark.height : std::min(plan.lowest, mark.height);
            plan.highest = plan.endZone == 0 ? mark.height : std::max(plan.highest, mark.height);
            ++plan.endZone;
        } else {
            ++plan.full;
        }
        const MainBarSpacingList& list = s.x < xm ? c.top : c.bottom;
        const int k = list.Bars() / 2;
        mark.anchorY = -mark.b / 2 + r.SideCover + list.Sum(0, k) - list.At(k - 1) - list.At(k) / 2;
        plan.marks.push_back(mark);
    }
    plan.averageHeight = plan.endZone > 0 ? heights / plan.endZone : 0;
    return plan;
}

std::array<AcGePoint3d, 8> TSectionOutline(const DoubleColumnCapBeamRecord& r) {
    const double Bt = r.TopWidth, Bb = r.BottomWidth, e = r.Ledge, H = r.H, side = -(H - r.ChamferHeight);
    return {XY(0, 0),           XY(0, side),           XY(e, side),       XY((Bt - Bb) / 2, -H),
            XY((Bt + Bb) / 2, -H), XY(Bt - e, side), XY(Bt, side), XY(Bt, 0)};
}

namespace {

// The section's edges offset inwards: 0 left side, 1 left ledge, 2 left slope, 3 bottom, 4 right
// slope, 5 right ledge, 6 right side, 7 top; K(p, q) where two of them cross.
struct StirrupLines {
    std::array<std::array<AcGePoint3d, 2>, 8> lines;
    explicit StirrupLines(const TCapBeamLayout& c) {
        const DoubleColumnCapBeamRecord& r = c.row;
        const std::array<AcGePoint3d, 8> o = TSectionOutline(c.row);
        const double ks = r.SideCover - c.dt / 2 - c.dh / 2, kb = r.BottomCover - c.db / 2 - c.dh / 2,
                     kt = r.TopCover - c.dt / 2 - c.dh / 2;
        const int sign[8] = {1, -1, 1, -1, -1, -1, -1, 1};
        const double by[8] = {ks, ks, ks, kb, ks, ks, ks, kt};
        for (int i = 0; i < 8; ++i) {
            lines[i] = {o[i], o[(i + 1) % 8]};
            OffsetSegmentSigned(o[i], o[(i + 1) % 8], sign[i], by[i], &lines[i][0], &lines[i][1]);
        }
    }
    AcGePoint3d K(int p, int q) const {
        return MeetOfLines(lines[p][0], lines[p][1], lines[q][0], lines[q][1], lines[p][1]);
    }
};

AcGePoint3d Mirrored(AcGePoint3d p, double Bt) { return XY(Bt - p.x, p.y); }

// The slopes' lean from the vertical: their run over their height, the ch under the flange's side
// faces (not H - ch, which would turn the tails along the slopes off them).
double SlopeAngle(const TCapBeamLayout& c) {
    const DoubleColumnCapBeamRecord& r = c.row;
    return std::atan2((r.TopWidth - r.BottomWidth) / 2 - r.Ledge, r.ChamferHeight);
}

// The upper end of the left web leg of a section with ledges: ce on up the slope's stirrup line past
// its meeting with the ledge's, into the flange (the right one is its mirror image).
AcGePoint3d WebTailLeft(const TCapBeamLayout& c, const StirrupLines& k) {
    const double alpha = SlopeAngle(c);
    return k.K(2, 1) + c.row.SideCover * AcGeVector3d(std::cos(alpha + kHalfPi), std::sin(alpha + kHalfPi), 0);
}

// The values of one length of the row (`member`, between 0 and `high`, both left out) that draw, the
// rest of the row as it is; none while a search of this kind is on (or no value draws).
std::optional<FieldRange> RangeThatDrawsOf(const DoubleColumnCapBeamRecord& r, double DoubleColumnCapBeamRecord::*member,
                                           double high) {
    if (AdviceSearch::Active()) return std::nullopt;
    const AdviceSearch search;
    return RangeThatDraws(
        [&r, member](double value) {
            DoubleColumnCapBeamRecord changed = r;
            changed.*member = value;
            return ComputeTCapBeamLayout(changed).layout.has_value();
        },
        r.*member, 0, high);
}

// How far inside the T a point stands: the deeper of the flange and the lower part (from the
// ledges' inner edges up to the top), below 0 outside both.
double DepthInsideT(const DoubleColumnCapBeamRecord& r, const AcGePoint3d& p) {
    const std::array<AcGePoint3d, 8> o = TSectionOutline(r);
    auto at = [](const AcGePoint3d& q) { return AcGePoint2d(q.x, q.y); };
    const std::vector<AcGePoint2d> flange = {at(o[0]), at(o[1]), at(o[6]), at(o[7])};
    const std::vector<AcGePoint2d> lower = {AcGePoint2d(o[2].x, 0), at(o[2]), at(o[3]), at(o[4]), at(o[5]), AcGePoint2d(o[5].x, 0)};
    const AcGePoint2d q(p.x, p.y);
    return std::max(DepthInside(flange, q), DepthInside(lower, q));
}

// The section's stirrups are the outline's edges offset inwards and cut by each other, the web legs'
// upper ends carried on up the slopes into the flange: slopes of no height (抹角高度 0) leave them no
// line, slopes nearly flat carry their corners far out of the web, and a narrow ledge carries the
// web legs' upper ends out through the flange's side faces. Every corner and end keeps the least
// clear cover of every stirrup; the refusal names the ledge width where the web legs' ends are out,
// else the slopes' height, with the values that keep it, the rest of the row as it is.
std::optional<Refusal> TSectionStirrupRefusal(const TCapBeamLayout& c) {
    using R = DoubleColumnCapBeamRecord;
    const R& r = c.row;
    const double half = OuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade)) / 2;
    const bool tails = r.Ledge > 0 && r.Legs >= 2 && r.Legs <= 7;
    const double tailClear = tails && r.ChamferHeight > 0 ? DepthInsideT(r, WebTailLeft(c, StirrupLines(c))) - half : 0;
    if (tails && r.ChamferHeight > 0 && !KeepsClearCover(tailClear)) {
        const char* field = rows::LabelOf(&R::Ledge);
        const CString what = "：[" + CString(R::kTable) + "]的" + field + "为" + TableSizeText(r.Ledge) +
                             "，腹板箍筋沿斜面伸入翼缘" + FigureText(r.SideCover) + "（" + rows::LabelOf(&R::SideCover) + "）";
        const CString change = CString("请修改") + field +
                               (AdviceSearch::Active() ? CString()
                                                       : "，该行其余各项不变时" + RangeText(RangeThatDrawsOf(r, &R::Ledge, r.TopWidth / 2)));
        return Refusal(CoverRefusal(r.Name, what, tailClear, change)->said, field);
    }
    double clear = r.ChamferHeight > 0 ? kLeastStirrupCover : -1;
    if (r.ChamferHeight > 0)
        for (const TStirrupShape& shape : TSectionStirrups(c))
            for (const AcGePoint3d& p : shape.points) clear = std::min(clear, DepthInsideT(r, p) - half);
    if (KeepsClearCover(clear)) return std::nullopt;
    const char* field = rows::LabelOf(&R::ChamferHeight);
    const CString why = r.ChamferHeight > 0 ? "横断面上缘两侧面以下至梁底的斜面过平，箍筋转角伸出腹板"
                                            : "横断面上缘两侧面以下至梁底的斜面没有高度，箍筋不能沿斜面布置";
    // Slopes too flat: the least height that draws is asked for.
    CString asked;
    if (!AdviceSearch::Active()) {
        const std::optional<FieldRange> range = RangeThatDrawsOf(r, &R::ChamferHeight, r.H);
        asked = "；该行其余各项不变时" + (range && !range->fromLow ? "须不小于" + FigureText(range->low) : RangeText(range));
    }
    return Refusal(field, r.ChamferHeight, why + asked);
}

// A leg's end beside a cage's bar (`bx`, within the leg's inset `reach` of it and a little) with the
// cage's bars stacked on that bar at the heights `ys`: where the straight leg leans into the stack,
// the end moves away from the cage along its run until every stacked bar keeps `reach` (bar and
// stirrup's half diameters) to the leg, measured square to it.
void KeepEndOffTheStack(AcGePoint3d& end, const AcGePoint3d& other, double bx, const std::vector<double>& ys,
                        double reach) {
    if (ys.empty() || std::fabs(end.x - bx) > 1.5 * reach || end.y == other.y) return;
    const double side = end.x >= bx ? 1 : -1;
    for (int pass = 0; pass < 8; ++pass) {
        const double run = (end.x - other.x) / (end.y - other.y);
        const double want = reach * std::sqrt(1 + run * run);
        double move = 0;
        for (double y : ys) {
            const double t = (y - other.y) / (end.y - other.y);  // 1 at the end, 0 at the other
            if (!(t > 0 && t < 1)) continue;
            const double short_ = want - side * (other.x + (end.x - other.x) * t - bx);
            if (short_ > 1e-9) move = std::max(move, short_ / t);
        }
        if (move <= 1e-9) return;
        end.x += side * move;
    }
}

// A leg from `top` to `bottom` kept off the bars stacked under each cage's top bar (the bent bars'
// upper runs, seen over the column) at its top end and on each cage's bottom bar (their lower runs,
// seen in the span) at its bottom end: one shape is drawn in both sections.
void KeepLegOffTheStacks(const TCapBeamLayout& c, AcGePoint3d& top, AcGePoint3d& bottom) {
    const DoubleColumnCapBeamRecord& r = c.row;
    std::vector<double> under, over;
    for (int row = 1; row < c.mmax; ++row) under.push_back(-r.TopCover - row * c.dt);
    for (int row = 1; row < c.kmax; ++row) over.push_back(-r.H + r.BottomCover + row * c.db);
    for (double x : c.cageX) {
        KeepEndOffTheStack(top, bottom, x, under, (c.dt + c.dh) / 2);
        KeepEndOffTheStack(bottom, top, x, over, (c.db + c.dh) / 2);
    }
}

}  // namespace

std::vector<TStirrupShape> TSectionStirrups(const TCapBeamLayout& c) {
    const DoubleColumnCapBeamRecord& r = c.row;
    const StirrupLines k(c);
    const double Bt = r.TopWidth, Bb = r.BottomWidth, H = r.H, ce = r.SideCover, dt = c.dt, dh = c.dh;
    const double alpha = SlopeAngle(c);
    const double yT = -(r.TopCover - dt / 2 - dh / 2), yB = -(H - r.BottomCover) - (dh + c.db) / 2;
    const int legs = r.Legs;
    const bool ledge = r.Ledge != 0;
    const int cT = c.top.Bars(), cB = c.bottom.Bars();
    const double k0 = ce - dt / 2 - dh / 2;
    // The web's ends ce up the slopes beyond the ledges' corners.
    const AcGePoint3d slopeUpRight = XY(std::cos(kHalfPi - alpha), std::sin(kHalfPi - alpha));
    const AcGePoint3d webLeft = WebTailLeft(c, k), webRight = k.K(5, 4) + ce * slopeUpRight.asVector();
    // The mirror image of a shape as its leg stands before it is kept off the stacks, then kept off
    // those on its own side (inner leg: vertices 3 and 4): the cages need not stand alike either side
    // of the axis.
    auto mirror = [&](TStirrupShape s) {
        for (AcGePoint3d& p : s.points) p = Mirrored(p, Bt);
        s.mirror = -1;
        KeepLegOffTheStacks(c, s.points[3], s.points[4]);
        return s;
    };
    // A closed shape whose top run, lower run and legs are given by their vertices.
    auto topRun = [](std::vector<AcGePoint3d> points, bool closed, std::array<int, 2> top, std::array<int, 2> lower,
                     std::array<int, 2> from) {
        TStirrupShape s;
        s.points = std::move(points);
        s.closed = closed;
        s.cut = TStirrupCut::TopRun;
        s.topRun = top, s.lowerRun = lower, s.legFrom = from;
        return s;
    };
    std::vector<TStirrupShape> shapes;
    if (legs == 2 || legs == 3) {
        if (ledge) {
            shapes.push_back({{k.K(2, 1) + AcGeVector3d(ce, 0, 0), k.K(0, 1), k.K(7, 0), k.K(7, 6), k.K(6, 5),
                               k.K(5, 4) + AcGeVector3d(-ce, 0, 0)},
                              false, TStirrupCut::None});
            shapes.push_back({{webLeft, k.K(3, 2), k.K(4, 3), webRight}, false, TStirrupCut::Web});
        } else {
            shapes.push_back(topRun({k.K(3, 2), k.K(4, 3), k.K(6, 4), k.K(7, 6), k.K(7, 0), k.K(2, 0)}, true, {3, 4},
                                    {0, 1}, {5, 2}));
        }
    }
    if (legs % 2 != 0) {
        const double top = ce + (dh + dt) / 2 + c.top.Sum(0, cT / 2);
        const double bottom = (Bt - Bb) / 2 + ce + (dh + dt) / 2 + c.bottom.Sum(0, cB / 2);
        shapes.push_back({{XY(top, yT), XY(bottom, -(H - r.BottomCover) - (dh + dt) / 2)}, false, TStirrupCut::Tie});
    }
    if (legs == 4 || legs == 5) {
        const int p = (cT - 1) / 3, rr = (cT - cB) / 2;
        const double Y = k0 + c.top.Sum(0, p), U = k0 + c.bottom.Sum(0, p - rr);
        const AcGePoint3d innerTop = XY(Bt - Y, yT), innerBottom = XY((Bt + Bb) / 2 - U, yB);
        TStirrupShape left;
        if (ledge) {
            left = {{k.K(2, 1) + AcGeVector3d(ce, 0, 0), k.K(0, 1), k.K(7, 0), innerTop, innerBottom, k.K(3, 2), webLeft},
                    false, TStirrupCut::InnerLeg};
        } else {
            left = topRun({k.K(3, 2), k.K(2, 0), k.K(7, 0), innerTop, innerBottom}, true, {2, 3}, {4, 0}, {3, 1});
        }
        const TStirrupShape right = mirror(left);
        KeepLegOffTheStacks(c, left.points[3], left.points[4]);
        shapes.push_back(left);
        shapes.push_back(right);
    }
    if (legs == 6 || legs == 7) {
        const int p = (cT - 1) / 5, rr = (cT - cB) / 2;
        const double Y1 = k0 + c.top.Sum(0, p), U1 = k0 + c.bottom.Sum(0, p - rr);
        const double Y2 = Y1 + c.top.Sum(p, 2 * p), U2 = U1 + c.bottom.Sum(p - rr, 2 * p - rr);
        std::vector<AcGePoint3d> middle = {XY(Y1, yT), XY(Bt - Y1, yT), XY((Bt + Bb) / 2 - U1, yB), XY((Bt - Bb) / 2 + U1, yB)};
        KeepLegOffTheStacks(c, middle[0], middle[3]);
        KeepLegOffTheStacks(c, middle[1], middle[2]);
        const AcGePoint3d innerTop = XY(Y2 + dt + dh, yT), innerBottom = XY((Bt - Bb) / 2 + U2 + dt + dh, yB);
        TStirrupShape left;
        if (ledge) {
            // The middle one drawn open, back to its first point.
            middle.push_back(middle[0]);
            shapes.push_back(topRun(middle, false, {0, 1}, {2, 3}, {1, 4}));
            left = topRun({k.K(2, 1) + AcGeVector3d(ce, 0, 0), k.K(0, 1), k.K(7, 0), innerTop, innerBottom, k.K(3, 2), webLeft},
                          false, {2, 3}, {4, 5}, {3, 6});
        } else {
            shapes.push_back(topRun(middle, true, {0, 1}, {2, 3}, {1, 0}));
            left = topRun({k.K(3, 2), k.K(2, 0), k.K(7, 0), innerTop, innerBottom}, true, {2, 3}, {4, 0}, {3, 1});
        }
        const TStirrupShape right = mirror(left);
        KeepLegOffTheStacks(c, left.points[3], left.points[4]);
        shapes.push_back(left);
        shapes.push_back(right);
    }
    return shapes;
}

std::vector<AcGePoint3d> FullHeightPoints(const TStirrupShape& s) {
    std::vector<AcGePoint3d> points = s.points;
    if (s.closed && !points.empty()) points.push_back(points.front());
    return points;
}

std::vector<AcGePoint3d> EndZonePoints(const TCapBeamLayout& c, const TStirrupShape& s, double average) {
    std::vector<AcGePoint3d> p = s.points;
    switch (s.cut) {
    case TStirrupCut::None:
        break;
    case TStirrupCut::Web:
        MidPoint(&p[1], s.points[0], s.points[1]);
        MidPoint(&p[2], s.points[2], s.points[3]);
        break;
    case TStirrupCut::Tie:
        p[1] = Up(p[0], -kHalfPi, average);
        break;
    case TStirrupCut::InnerLeg: {
        const double alpha = SlopeAngle(c);
        const double l = Distance2d(s.points[3], s.points[4]);
        p[4] = Up(p[3], -kHalfPi, average);
        p[5] = Up(p[5], s.mirror > 0 ? alpha + kHalfPi : kHalfPi - alpha, (l - average) / std::cos(alpha));
        break;
    }
    case TStirrupCut::TopRun: {
        AcGePoint3d a = p[s.topRun[0]], b = p[s.topRun[1]];
        OffsetSegmentSigned(p[s.topRun[0]], p[s.topRun[1]], 1, average, &a, &b);
        for (int i = 0; i < 2; ++i) {
            AcGePoint3d& lower = p[s.lowerRun[i]];
            lower = MeetOfLines(p[s.legFrom[i]], lower, a, b, lower);
        }
        // The open middle stirrup's last point is its first.
        if (!s.closed && p.size() == 5 && s.points[4] == s.points[0]) p[4] = p[0];
        break;
    }
    }
    if (s.closed && !p.empty()) p.push_back(p.front());
    return p;
}

std::array<double, 2> TSideBarPlaces(const TCapBeamLayout& c, double t) {
    const DoubleColumnCapBeamRecord& r = c.row;
    const double H = r.H, ch = r.ChamferHeight, ce = r.SideCover, Bt = r.TopWidth;
    if (!(ch > 0) || !(t > H - ch - ce) || !(t < H)) return {ce, Bt - ce};
    const std::array<AcGePoint3d, 8> o = TSectionOutline(r);
    const double along = std::max(0.0, (t - (H - ch)) / ch);
    const double face = o[2].x + (o[3].x - o[2].x) * along;
    // The stirrup's leg stands its inset off the slope, measured square to it; the bar clear inside.
    const double inset = ce - c.dt / 2 - c.dh / 2;
    const double clear = inset + (OuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade)) +
                                  OuterDiameter(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade))) / 2;
    const double square = std::cos(SlopeAngle(c));
    const double in = std::max(ce, clear / square);
    return {face + in, Bt - face - in};
}

double TCapBeamVolume(const DoubleColumnCapBeamRecord& r) {
    const double Bt = r.TopWidth, Bb = r.BottomWidth, ch = r.ChamferHeight, cl = r.ChamferLength;
    const double w0 = Bt - 2 * r.Ledge;  // the lower part's width under the flange's side faces
    const double section = Bt * (r.H - ch) + (w0 + Bb) / 2 * ch;
    // A wedge at each end: at u below the flange's side faces the chamfer's plane has cut cl·u/ch of
    // the lower part's width w(u) = w0 + (Bb - w0)·u/ch; integrated over u from 0 to ch.
    const double wedge = cl > 0 && ch > 0 ? cl * ch * (w0 / 6 + Bb / 3) : 0;
    return (section * r.L - 2 * wedge) * 1e-6;
}
