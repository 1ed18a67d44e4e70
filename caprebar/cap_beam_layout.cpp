// The multi-column cap beam's bar geometry. The cages' bars are built point by point from the
// cage texts; a bend left out (offset 0) ends the bar with a tail there. A beam end without a
// chamfer is square: the bottom main bar turns at the bottom cover and no bar follows a chamfer.
#include "caprebar/cap_beam_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "caprebar/cap_beam_member_checks.h"
#include "caprebar/stirrup_runs.h"
#include "draw/plane_geometry.h"
#include "platform/ge/short_pi.h"
#include "draw/rebar_data_table.h"
#include "rebar/cut_length.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"

namespace {

// A column of the row no beam is drawn from.

// A tail from `from` towards `end` cut back where it crosses the line cd ahead of it, when that is
// nearer than the tail is long.
AcGePoint3d CutTail(AcGePoint3d from, AcGePoint3d end, AcGePoint3d c, AcGePoint3d d, double tail) {
    AcGePoint3d x;
    // The crossing may lie anywhere on the two lines, so it is checked for being ahead and near.
    // With a tail of 30, a crossing 12 ahead shortens it to 12, while one behind `from` or 40
    // ahead leaves `end` as it is.
    if (!IntersectLines(from, end, c, d, &x)) return end;
    const AcGeVector3d ahead = end - from;
    if ((x - from).dotProduct(ahead) < 0) return end;
    return Distance2d(from, x) < tail ? x : end;
}

// The factor 0.1 turns millimetres into the centimetres the geometry is in.
double OuterDiameter(double diameter, int kind) { return GetRebarOuterDiameter(diameter, kind) * 0.1; }

}  // namespace

// When the lines have no meeting point the fallback is returned, so callers always get a usable
// point and choose themselves what stands in for it.
AcGePoint3d MeetOfLines(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d fallback) {
    AcGePoint3d out;
    return IntersectLines(a, b, c, d, &out) ? out : fallback;
}

int CapBeamGradeCode(const CString& text, int previous) {
    if (text == "Ⅰ级") return 1;
    if (text == "Ⅱ级") return 2;
    return previous;
}

// Every text but "Ⅰ级" gives 1, whereas CapBeamGradeCode keeps the previous grade for a text it
// does not know.
int CapBeamBarKind(const CString& text) { return text == "Ⅰ级" ? 0 : 1; }

namespace {

// Indexed by cage type, 0 to 3 for the letters A to D, in step with CapBeamRebarLayout's types.
const char* const kBentBarColumns[] = {"骨架A弯起钢筋位置", "骨架B弯起钢筋位置", "骨架C弯起钢筋位置", "骨架D弯起钢筋位置"};
const char* const kShortBarColumns[] = {"骨架A短斜筋位置", "骨架B短斜筋位置", "骨架C短斜筋位置", "骨架D短斜筋位置"};

// Every cage text of the cages the beam has that is written for another number of columns than its
// own, in one refusal naming each with what it gives and how each is to be written; "" where none is.
CString CageTextsForOtherColumns(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    std::vector<std::string> given, bent, shorter;
    for (int t = 0; t < 4; ++t) {
        if (c.types[t].cages == 0) continue;
        const std::string letter(1, c.types[t].letter);
        std::string line;
        int offsets = 0, lines = 0;
        if (BentBarLineForOtherColumns(r.BentBars(t), c.n, &line, &offsets)) {
            // Two offsets belong to one column, so an even number is reported as columns: 6
            // offsets read as 3 columns. An odd number such as 5 cannot be split that way and is
            // reported as bend points.
            const std::string counted = offsets % 2 == 0 ? std::to_string(offsets / 2) + "根立柱的弯起点（" +
                                                               std::to_string(offsets) + "个）"
                                                         : std::to_string(offsets) + "个弯起点";
            given.push_back(std::string(kBentBarColumns[t]) +
                            (bent.empty() ? "（骨架" + letter + "的弯起钢筋，每根一行：直径@各立柱左、右弯起点距柱轴的距离/上、下层号）"
                                          : std::string()) +
                            "为“" + line + "”，给出" + counted);
            // Added only after the text above is built, because an empty list is what makes that
            // text explain the format; later columns are named without the explanation.
            bent.push_back(kBentBarColumns[t]);
        }
        if (ShortBarLinesForOtherColumns(r.ShortBars(t), c.n, &lines)) {
            given.push_back(std::string(kShortBarColumns[t]) +
                            (shorter.empty() ? "（骨架" + letter + "的短斜筋，每根立柱一行）" : std::string()) + "有" +
                            std::to_string(lines) + "行，是" + std::to_string(lines) + "根立柱的");
            shorter.push_back(kShortBarColumns[t]);
        }
    }
    // The empty text means that every cage text fits; ComputeCapBeamLayout tests for it and goes
    // on.
    if (given.empty()) return "";
    auto joined = [](const std::vector<std::string>& items, const char* by) {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : by) + items[i];
        return text;
    };
    const std::string columns = std::to_string(c.n);
    std::string change = "请按该帽梁的" + columns + "根立柱改写";
    if (!bent.empty())
        change += joined(bent, "、") + "：每行给出每根立柱左右两个弯起点，共" + std::to_string(2 * c.n) + "个" +
                  (shorter.empty() ? "" : "；改写");
    if (!shorter.empty()) change += joined(shorter, "、") + "：每根立柱一行，至多" + columns + "行";
    CString refused;
    refused.Format("数据错误：%s的[%s]中%s，而该帽梁立柱个数为%d，不能绘图。%s。", static_cast<LPCTSTR>(r.Name),
                   CapBeamRebarRecord::kTable, joined(given, "；").c_str(), c.n, change.c_str());
    return refused;
}

}  // namespace

// Works on a copy of the record and returns either a refusal or the full layout. The checks come
// before the values that rely on them, as divisors or indexes, so a new calculation belongs after
// the checks on its inputs. Callbacks handed to the column and cage checks run this same function
// again on changed records.
CapBeamLayoutResult ComputeCapBeamLayout(const CapBeamRebarRecord& record) {
    using R = CapBeamRebarRecord;
    // The record is tested as given, before the top fields are zeroed below, so a negative value
    // there is refused even on a beam without a step.
    if (const auto size = FirstNegative(record)) return Refusal(size->field, size->value, kNotBelowZeroWhy);
    CapBeamLayoutResult result;
    CapBeamRebarLayout c;
    c.row = record;
    CapBeamRebarRecord& r = c.row;
    c.hasTop = r.StepWidth > 0.0001 && r.StepDepth > 0.0001;
    // With the step's fields at zero, later sums can include StepWidth and StepDepth without
    // asking whether there is a step, and leftover values in the unused top fields cannot reach
    // the geometry.
    if (!c.hasTop) {
        r.StepWidth = r.StepDepth = 0;
        r.Block2Thickness = r.Block2Height = r.Block2Left = r.Block2Right = 0;
        r.TopBarPitch = r.TopBarDiameter = r.TopStirrupDiameter = 0;
        r.TopLegs = 0;
    }
    c.n = r.ColumnCount;
    // One letter stands for one cage in its place across the beam, so "ABBA" is four cages.
    c.cages = static_cast<int>(std::string(static_cast<LPCTSTR>(r.Cages)).size());
    if (const auto size = FirstNotAbove(r)) return Refusal(size->field, size->value, kAboveZeroWhy);
    if (c.n < 1) return Refusal(rows::LabelOf(&R::ColumnCount), c.n, "须不小于1");
    // Written as a negated range test, which also refuses a value that is not a number. At 0 or
    // 180 the sine that PlanStirrups and StirrupTypes divide by would vanish.
    if (!(r.Skew > 0 && r.Skew < 180)) return Refusal(rows::LabelOf(&R::Skew), r.Skew, "须大于0且小于180（度）");
    // The cage spacing divides by cages - 1, so one cage alone has none.
    if (c.cages < 2) return Refusal("骨架布置方式", QuotedValue(r.Cages), "须至少给出两片骨架（每片一个字母A～D）");
    // Letters outside A to D would match none of the four types, yet would still count as cages in
    // the spacing.
    for (char letter : std::string(static_cast<LPCTSTR>(r.Cages)))
        if (letter < 'A' || letter > 'D') return Refusal("骨架布置方式", QuotedValue(r.Cages), "只能由字母A～D组成");
    // MainStirrups divides by Legs - 1, and TopStirrups by TopLegs - 1, which is why the next
    // check exists for a stepped beam.
    if (r.Legs < 2) return Refusal(rows::LabelOf(&R::Legs), r.Legs, "须不小于2");
    if (c.hasTop && r.TopLegs < 2) return Refusal(rows::LabelOf(&R::TopLegs), r.TopLegs, "帽梁顶部有台阶时须不小于2");
    if (const std::optional<Refusal> refusal = CapStirrupPitchRefusal(r.ColumnTopPitch, r.DensePitch, r.CantileverPitch, r.SpanPitch, rows::LabelOf(&R::L), r.L))
        return *refusal;
    if (r.SideBars < 1) return Refusal(rows::LabelOf(&R::SideBars), r.SideBars, "须不小于1");
    if (r.SideBars > 1 && !(r.SideBarPitch > 0))
        return Refusal(rows::LabelOf(&R::SideBarPitch), r.SideBarPitch, "水平分布钢筋多于一根时须大于0");
    if (c.hasTop && !(r.TopBarPitch > 0)) return Refusal(rows::LabelOf(&R::TopBarPitch), r.TopBarPitch, "帽梁顶部有台阶时须大于0");
    if (!(c.CageHeight() > 0))
        return Refusal(rows::LabelOf(&R::H), r.H,
                     "不大于帽梁顶部高度" + TableSizeText(r.StepDepth) + "、上缘保护层" + TableSizeText(r.TopCover) +
                         "与下缘保护层" + TableSizeText(r.BottomCover) + "之和，骨架没有高度");
    if (!(r.W - r.StepWidth - 2 * r.SideCover > 0))
        return Refusal(rows::LabelOf(&R::SideCover), r.SideCover,
                     "两侧之和不小于帽梁宽度" + TableSizeText(r.W) + "减帽梁顶部宽度" + TableSizeText(r.StepWidth) +
                         "，骨架没有宽度");

    // A chamfer needs both its length and its height; with either at zero the end is treated as
    // square, and the branches that follow a chamfer are skipped.
    c.squareEnds = !(r.ChamferLength > 0 && r.ChamferHeight > 0);
    c.theta = r.ChamferLength != 0 ? std::atan(r.ChamferHeight / r.ChamferLength) : 0;
    c.skew = r.Skew * ge::kDegToRad;
    // The spacing runs between the centre lines of the outer cages: a width of 200 with side
    // covers of 5 and five cages gives 190 / 4 = 47.5.
    c.sp = (r.W - 2 * r.SideCover) / (c.cages - 1);
    // What remains beyond the last axis: L 1200, a first column at 200 and three columns 400 apart
    // leave 1200 - 200 - 800 = 200.
    c.rightEnd = r.L - r.FirstColumn - (c.n - 1) * r.ColumnSpacing;
    c.Dtop = OuterDiameter(r.TopMainDiameter, 1);
    c.Dbot = OuterDiameter(r.BottomMainDiameter, 1);
    // The end stirrups inside the main bars' end legs: the bottom bar's, beside the top bar's 5 in.
    c.endKeep = CapEndStirrupKeep(5 + (c.Dtop + c.Dbot) / 2, r.BottomMainDiameter * 0.1, r.StirrupDiameter * 0.1);
    {
        // Every column and its top's stirrups on the beam, every dense zone inside it, and those of a
        // span clear of each other.
        const double reach = ColumnTopReach(static_cast<int>(r.ColumnAcross / r.ColumnTopPitch), r.ColumnTopPitch);
        CapColumns columns{rows::LabelOf(&R::FirstColumn), r.FirstColumn, rows::LabelOf(&R::ColumnSpacing),
                           r.ColumnSpacing, rows::LabelOf(&R::L), r.L, rows::LabelOf(&R::ColumnAcross),
                           r.ColumnAcross, c.n, reach, c.endKeep, r.EdgeOuterDense * r.DensePitch, {}};
        // The callback runs the whole calculation again with another first column. It is set only
        // outside an AdviceSearch, and the nested run holds one, so that the nested run does not
        // start a search of its own.
        if (!AdviceSearch::Active())
            columns.draws = [&record](double first) {
                const AdviceSearch search;
                CapBeamRebarRecord changed = record;
                changed.FirstColumn = first;
                return ComputeCapBeamLayout(changed).layout.has_value();
            };
        if (const std::optional<Refusal> refusal = CapColumnsRefusal(columns)) return *refusal;
        const char *outer = rows::LabelOf(&R::EdgeOuterDense), *edge = rows::LabelOf(&R::EdgeInnerDense),
                   *inner = rows::LabelOf(&R::InnerDense);
        std::vector<CapDenseZone> zones = {{outer, r.EdgeOuterDense, "", 0, r.FirstColumn, false, c.endKeep},
                                           {outer, r.EdgeOuterDense, "", 0, c.rightEnd, false, c.endKeep}};
        // One zone pair for each span. The sides next to the first and last column take the edge
        // count; with two columns the only span is both first and last, so both its sides do.
        for (int i = 0; i + 1 < c.n; ++i)
            zones.push_back(SpanDenseZone(i == 0 ? edge : inner, i == 0 ? r.EdgeInnerDense : r.InnerDense,
                                          i == c.n - 2 ? edge : inner, i == c.n - 2 ? r.EdgeInnerDense : r.InnerDense,
                                          r.ColumnSpacing));
        if (const std::optional<Refusal> refusal = CapDenseZonesRefusal(zones, reach, r.DensePitch)) return *refusal;
    }
    c.Dstirrup = OuterDiameter(r.StirrupDiameter, CapBeamBarKind(r.StirrupGrade));
    c.DtopBar = c.hasTop ? OuterDiameter(r.TopBarDiameter, CapBeamBarKind(r.TopBarGrade)) : 0;
    c.DtopStirrup = c.hasTop ? OuterDiameter(r.TopStirrupDiameter, CapBeamBarKind(r.TopStirrupGrade)) : 0;
    // The stirrups round the main bars inside the concrete by their cover.
    for (const auto& [field, cover, bar] : {std::tuple{rows::LabelOf(&R::TopCover), r.TopCover, c.Dtop}, {rows::LabelOf(&R::BottomCover), r.BottomCover, c.Dbot},
                                            {rows::LabelOf(&R::SideCover), r.SideCover, std::max(c.Dtop, c.Dbot)}})
        if (const std::optional<Refusal> refusal = CapCoverRefusal(field, cover, bar, c.Dstirrup)) return *refusal;
    // The values are given by position, so their order has to follow CageBeam's members, and the
    // diameters, theta, rightEnd and squareEnds must be set by now.
    c.beam = {c.n, r.L, r.FirstColumn, r.ColumnSpacing, c.rightEnd, r.TopCover, r.BottomCover, r.ChamferLength,
              r.ChamferHeight, c.Dtop, c.Dbot, c.theta, c.squareEnds, true};
    // The two end triangles together take ChamferLength * ChamferHeight off the elevation's area.
    // For L 1200, H 160, W 200 and chamfers of 60 by 60: (1140 * 60 + 1200 * 100) * 200 / 1000000
    // = 37.68 cubic metres.
    c.volume = ((r.L - r.ChamferLength) * r.ChamferHeight + r.L * (r.H - r.ChamferHeight)) * r.W * 0.000001;

    std::vector<double> axes;
    for (int i = 0; i < c.n; ++i) axes.push_back(r.FirstColumn + i * r.ColumnSpacing);
    for (int t = 0; t < 4; ++t) {
        CageType& type = c.types[t];
        type.letter = static_cast<char>('A' + t);
        type.cages = static_cast<int>(std::count(static_cast<LPCTSTR>(r.Cages),
                                                 static_cast<LPCTSTR>(r.Cages) + r.Cages.GetLength(), type.letter));
    }
    // Needs the cage counts set just above. It comes before the parsing, so that texts written for
    // another number of columns are named together instead of stopping at the first one that
    // cannot be read.
    if (const CString said = CageTextsForOtherColumns(c); !said.IsEmpty()) return Refusal(said);
    for (int t = 0; t < 4; ++t) {
        CageType& type = c.types[t];
        // The texts of a type the beam has no cage of are not read, so they may hold anything.
        if (type.cages == 0) continue;
        if (!ParseBentBarText(r.BentBars(t), c.n, &type.bent) || !BendsOnBeam(type.bent, axes, r.L))
            return Refusal(kBentBarColumns[t], QuotedValue(r.BentBars(t)),
                         "不能读作每根一行的“直径@各立柱左、右弯起点距柱轴的距离/上、下层号”，或其弯起点不在帽梁上");
        if (!ParseShortBarText(r.ShortBars(t), c.n, &type.shortBars) || !BendsOnBeam(type.shortBars, axes, r.L))
            return Refusal(kShortBarColumns[t], QuotedValue(r.ShortBars(t)), "不能读作每根立柱一行的短斜筋位置，或其位置不在帽梁上");
        for (const BentBarLine& line : type.bent) {
            type.maxKT = std::max(type.maxKT, line.kT);
            type.maxKB = std::max(type.maxKB, line.kB);
        }
    }
    // Every cage's bars each in its own place, inside the cage.
    const CageFrame view = CageViewFrame(c);
    std::vector<CageOfType> cages;
    for (int t = 0; t < 4; ++t) {
        const CageType& type = c.types[t];
        if (type.cages == 0) continue;
        cages.push_back({{kBentBarColumns[t], r.BentBars(t), kShortBarColumns[t], r.ShortBars(t), type.bent, type.shortBars},
                         CapCageLaying(c.beam, view, r.TopMainDiameter, r.BottomMainDiameter)});
    }
    if (const std::optional<Refusal> refusal = CageBarsRefusal(r.Name, R::kTable, cages,
                                         RowFieldsThatDraw(r, {&R::H, &R::L, &R::FirstColumn, &R::ColumnSpacing}, [](const R& changed) {
                                             // The sheet draws where its side bars stand between the main bars too.
                                             CapBeamLayoutResult computed = ComputeCapBeamLayout(changed);
                                             // Dropping the layout makes a row whose side bars are
                                             // refused look like one that does not draw, so the
                                             // search has only one thing to test.
                                             if (computed.layout && CapBeamSideBarsRefusal(*computed.layout))
                                                 computed.layout.reset();
                                             return computed;
                                         })))
        return *refusal;
    // The layout is moved out last: the cage layings above hold references to c.beam until the
    // cage check is done.
    result.layout = std::move(c);
    return result;
}

// The six points run from the left leg's top round to the right leg's top. Other code relies on
// the indexes: 0-1 and 4-5 are the legs, 1-2 and 3-4 the chamfer runs, 2-3 the bottom run.
std::array<AcGePoint3d, 6> BottomMainBar(const CageBeam& b, double cageTop, double bottom) {
    const double off = (b.Dbot + b.Dtop) / 2, cB = b.bottomCover, L = b.L;
    std::array<AcGePoint3d, 6> q;
    // The leg stands half of both diameters inside the top bar's leg at 5, so the two touch side
    // by side, and it starts 10 below the cage top.
    q[0] = XY(5 + off, cageTop - 10);
    // Points 1 and 2 coincide at a square end, which keeps six points and the same indexes for
    // both kinds of end.
    if (b.squareEnds) {
        q[1] = q[2] = XY(q[0].x, bottom + cB);
    } else {
        const double th = b.theta;
        // Where the leg and the bottom run meet the line along the chamfer at the bottom cover.
        q[1] = XY(q[0].x, bottom + b.chamferHeight - ((off + 5) * std::tan(th) - cB / std::cos(th)));
        // The chamfer's line moved inward by the cover meets the bottom run here. With a chamfer
        // of 60 by 60 and a cover of 7, x = 60 - 7 + 9.9 = 62.9.
        q[2] = XY(b.chamferLength - cB / std::tan(th) + cB / std::sin(th), bottom + cB);
    }
    // The right half mirrors the left about L / 2, so a change to the left end carries over by
    // itself.
    q[3] = XY(L - q[2].x, q[2].y);
    q[4] = XY(L - q[1].x, q[1].y);
    q[5] = XY(q[4].x, q[0].y);
    return q;
}

CageFrame MakeCageFrame(const CageBeam& beam, double top, double bottom) {
    CageFrame f;
    f.top = top;
    f.bottom = bottom;
    f.q = BottomMainBar(beam, top, bottom);
    return f;
}

// The two frames hold the same cage and differ only in where y = 0 lies. With H 200 and StepDepth
// 40 this one runs from -40 to -200, and the cage view's from 0 to -160.
CageFrame ElevationCageFrame(const CapBeamRebarLayout& c) { return MakeCageFrame(c.beam, -c.row.StepDepth, -c.row.H); }

CageFrame CageViewFrame(const CapBeamRebarLayout& c) { return MakeCageFrame(c.beam, 0, -(c.row.H - c.row.StepDepth)); }

std::array<AcGePoint3d, 4> TopMainBar(const CageBeam& b, const CageFrame& f) {
    // The end legs stop 10 above the chamfer's upper edge, or 10 above the underside at an end
    // without chamfer height.
    const double low = f.bottom + b.chamferHeight + 10, high = f.top - b.topCover;
    return {XY(5, low), XY(5, high), XY(b.L - 5, high), XY(b.L - 5, low)};
}

namespace {

// What every cage bar of a diameter needs: its outer diameter, its tail, the layers' heights, the
// 45° drop between two layers and the shift that lays it on the bottom main bar along a chamfer.
struct CageBarGeometry {
    double dOut, t10, shift;
    const CageBeam& c;
    const CageFrame& f;
    CageBarGeometry(const CageBeam& beam, const CageFrame& frame, double d)
        : dOut(OuterDiameter(d, 1)), t10(10 * dOut), c(beam), f(frame) {
        // Moves a bar's centre off the bottom bar's by half of both diameters, measured square to
        // the chamfer but travelled along a 45° leg; 0.707 takes the x or y part. With theta 45°
        // and both diameters 3, that is 3 / 1 * 0.707 = 2.12.
        shift = ((dOut + c.Dbot) / 2) / std::sin(c.theta + ge::kQuarterPiShort) * 0.707;
    }
    // Layer 2 touches the main bar, and each further layer lies one diameter deeper. With the top
    // at 0, a cover of 7 and both diameters 3, layer 2 is at -10 and layer 3 at -13.
    double YT(int k) const { return f.top - c.topCover - (dOut + c.Dtop) / 2 - (k - 2) * dOut; }
    double YB(int k) const { return f.bottom + c.bottomCover + (dOut + c.Dbot) / 2 + (k - 2) * dOut; }
    // Equals YT(kT) - YB(kB). As the legs stand at 45°, the same number serves as their vertical
    // and their horizontal run.
    double Drop(int kT, int kB) const {
        return (f.top - f.bottom - c.topCover - c.bottomCover) - (c.Dtop + c.Dbot) / 2 - (kT + kB - 3) * dOut;
    }
    // Whether a 45° leg from a bend `reach` from the beam end would come down over the chamfer.
    bool ReachesChamfer(int kT, int kB, double reach) const {
        // Compares the leg's approximate horizontal run with the room between the bend and the
        // chamfer's end. A cage 146 high, layers 2 and 2 and a diameter of 3 give 134; a bend 170
        // from the end with a chamfer of 60 leaves 110, so the leg reaches the chamfer.
        const double cage = f.top - f.bottom - c.topCover - c.bottomCover;
        return !c.squareEnds && cage - (kT + kB) * dOut > reach - c.chamferLength;
    }
    // A leg's foot moved onto the left or right chamfer run, and the tail that follows the chamfer up.
    void OntoLeftChamfer(AcGePoint3d from, AcGePoint3d& foot, AcGePoint3d& tail) const {
        // The foot is moved first, since the tail on the next line is measured from its new place.
        // If the lines do not meet, the old foot is shifted instead.
        foot = MeetOfLines(from, foot, f.q[1], f.q[2], foot) + AcGeVector3d(shift, shift, 0);
        tail = foot + AcGeVector3d(-std::cos(c.theta) * t10, std::sin(c.theta) * t10, 0);
    }
    void OntoRightChamfer(AcGePoint3d from, AcGePoint3d& foot, AcGePoint3d& tail) const {
        foot = MeetOfLines(from, foot, f.q[3], f.q[4], foot) + AcGeVector3d(-shift, shift, 0);
        tail = foot + AcGeVector3d(std::cos(c.theta) * t10, std::sin(c.theta) * t10, 0);
    }
    AcGePoint3d CutLeft(AcGePoint3d foot, AcGePoint3d tail) const {
        // A tail is cut at the bottom main bar's end leg, so that it does not run past that leg.
        return c.cutTailsAtLegs ? CutTail(foot, tail, f.q[0], f.q[1], t10) : tail;
    }
    AcGePoint3d CutRight(AcGePoint3d foot, AcGePoint3d tail) const {
        return c.cutTailsAtLegs ? CutTail(foot, tail, f.q[4], f.q[5], t10) : tail;
    }
};

}  // namespace

// Builds all the points as if no bend were left out, fits the two ends to the chamfers and legs,
// then removes the missing bends and walks what is left. An offset of exactly 0 marks a missing
// bend, so a bend on the column's axis itself cannot be given.
std::vector<AcGePoint3d> BentBarPoints(const CageBeam& c, const CageFrame& f, const BentBarLine& bar) {
    const CageBarGeometry g(c, f, bar.d);
    const int n = c.n;
    const double yT = g.YT(bar.kT), drop = g.Drop(bar.kT, bar.kB);
    // Four points a column and one tail at each end. For column i, 4i + 2 and 4i + 3 are the bends
    // at the top, 4i + 1 and 4i + 4 their feet; `at` holds the places and `p` which of them the
    // bar has.
    std::vector<std::optional<AcGePoint3d>> p(4 * n + 2);
    std::vector<AcGePoint3d> at(4 * n + 2);
    for (int i = 0; i < n; ++i) {
        at[4 * i + 2] = XY(c.Axis(i) + bar.offsets[2 * i], yT);
        at[4 * i + 3] = XY(c.Axis(i) + bar.offsets[2 * i + 1], yT);
        at[4 * i + 1] = at[4 * i + 2] + AcGeVector3d(-drop, -drop, 0);
        at[4 * i + 4] = at[4 * i + 3] + AcGeVector3d(drop, -drop, 0);
    }
    at[0] = at[1] + AcGeVector3d(-g.t10, 0, 0);
    at[4 * n + 1] = at[4 * n] + AcGeVector3d(g.t10, 0, 0);
    // Legs that come down over a chamfer follow it on the bottom main bar.
    if (g.ReachesChamfer(bar.kT, bar.kB, c.firstColumn + bar.offsets[0])) g.OntoLeftChamfer(at[2], at[1], at[0]);
    // Cutting comes after the chamfer step, which may have moved both the foot and the tail.
    at[0] = g.CutLeft(at[1], at[0]);
    if (g.ReachesChamfer(bar.kT, bar.kB, c.rightEnd - bar.offsets[2 * n - 1]))
        g.OntoRightChamfer(at[4 * n - 1], at[4 * n], at[4 * n + 1]);
    at[4 * n + 1] = g.CutRight(at[4 * n], at[4 * n + 1]);
    for (int j = 0; j < 4 * n + 2; ++j) p[j] = at[j];
    // A bend goes together with its foot, and at the outermost columns with the end tail too, so
    // no tail is left hanging without its foot.
    for (int i = 0; i < n; ++i) {
        if (bar.offsets[2 * i] == 0) {
            p[4 * i + 2].reset();
            p[4 * i + 1].reset();
            if (i == 0) p[0].reset();
        }
        if (bar.offsets[2 * i + 1] == 0) {
            p[4 * i + 3].reset();
            p[4 * i + 4].reset();
            if (i == n - 1) p[4 * n + 1].reset();
        }
    }
    // The points in order; a tail in front of the first present point after a gap, a tail after
    // the last one before a gap, where the bar ends.
    std::vector<AcGePoint3d> points;
    // With one column and offsets {0, 60}, points 0 to 2 are missing: step 2 puts a tail before
    // point 3, steps 3 and 4 add points 3 and 4, and the last step adds the end tail, point 5. The
    // bar has four points.
    for (int j = 0; j <= 4 * n; ++j) {
        const std::optional<AcGePoint3d>&here = p[j], &next = p[j + 1];
        if (!here && next) {
            points.push_back(*next + AcGeVector3d(-g.t10, 0, 0));
        } else if (here && !next) {
            points.push_back(*here);
            points.push_back(*here + AcGeVector3d(g.t10, 0, 0));
            return points;
        } else if (here) {
            points.push_back(*here);
        }
        if (j == 4 * n && next) points.push_back(*next);
    }
    return points;
}

// The sign of x picks the shape: above 0 a bar falling to the right, below 0 its mirror image,
// listed from its upper tail and so running from right to left, and 0 a peak over the column's
// axis.
std::vector<AcGePoint3d> ShortBarPoints(const CageBeam& c, const CageFrame& f, int column, const ShortBarItem& bar) {
    const CageBarGeometry g(c, f, bar.d);
    const double y1 = g.YT(bar.kT), yb = g.YB(bar.kB), drop = g.Drop(bar.kT, bar.kB), xi = c.Axis(column);
    const bool first = column == 0, last = column == c.n - 1;
    if (bar.x > 0) {
        const AcGePoint3d p1 = XY(xi + bar.x, y1), p0 = p1 + AcGeVector3d(-g.t10, 0, 0);
        AcGePoint3d p2 = p1 + AcGeVector3d(drop, -drop, 0), p3 = p2 + AcGeVector3d(g.t10, 0, 0);
        // Only the last column's bar is tested against the right chamfer. OntoRightChamfer changes
        // p2 and p3 in place, so CutRight below works on the moved points.
        if (last && g.ReachesChamfer(bar.kT, bar.kB, c.rightEnd - bar.x)) g.OntoRightChamfer(p1, p2, p3);
        return {p0, p1, p2, g.CutRight(p2, p3)};
    }
    if (bar.x < 0) {
        const AcGePoint3d p1 = XY(xi + bar.x, y1), p0 = p1 + AcGeVector3d(g.t10, 0, 0);
        AcGePoint3d p2 = p1 + AcGeVector3d(-drop, -drop, 0), p3 = p2 + AcGeVector3d(-g.t10, 0, 0);
        if (first && g.ReachesChamfer(bar.kT, bar.kB, c.firstColumn + bar.x)) g.OntoLeftChamfer(p1, p2, p3);
        return {p0, p1, p2, g.CutLeft(p2, p3)};
    }
    // A peak over the axis, its two legs down to the bottom layer.
    const double t = 2.121 * g.dOut;
    // The shoulders lie on a circle of radius 3 dOut whose top is the peak, at the points where a
    // 45° leg touches it, as 2.121 is 3 times the sine of 45°. With dOut 3 they stand 6.36 to each
    // side and 2.64 below the peak.
    const AcGePoint3d p3 = XY(xi, y1), p2 = XY(xi - t, y1 - 3 * g.dOut + t), p4 = XY(xi + t, y1 - 3 * g.dOut + t);
    // At 45° the foot lies as far out from the shoulder as it lies below it.
    AcGePoint3d p1 = XY(p2.x - (p2.y - yb), yb), p5 = XY(p4.x + (p4.y - yb), yb);
    AcGePoint3d p0 = p1 + AcGeVector3d(-g.t10, 0, 0), p6 = p5 + AcGeVector3d(g.t10, 0, 0);
    // The peak's legs are tested by where their feet fall: outside the ends of the bottom run they
    // would stand over a chamfer.
    if (!c.squareEnds && first && p1.x < f.q[2].x) g.OntoLeftChamfer(p2, p1, p0);
    if (!c.squareEnds && last && p5.x > f.q[3].x) g.OntoRightChamfer(p4, p5, p6);
    return {g.CutLeft(p1, p0), p1, p2, p3, p4, p5, g.CutRight(p5, p6)};
}

// The functions keep the beam by reference and the frame by copy, so the beam has to outlive the
// returned laying.
CageLaying CapCageLaying(const CageBeam& beam, const CageFrame& frame, double top, double bottom) {
    CageLaying laying;
    laying.bent = [&beam, frame](std::size_t index, const std::vector<BentBarLine>& lines) {
        return BentBarPoints(beam, frame, lines[index]);
    };
    laying.shortBar = [&beam, frame](int column, std::size_t, const ShortBarItem& item, const std::vector<BentBarLine>&) {
        return ShortBarPoints(beam, frame, column, item);
    };
    const auto n1 = TopMainBar(beam, frame);
    laying.top = {n1.begin(), n1.end()};
    laying.bottom = {frame.q.begin(), frame.q.end()};
    laying.topDiameter = top, laying.bottomDiameter = bottom;
    // The limits of the cage are the top bar's end legs, 5 inside each end of the beam.
    laying.left = n1[0].x, laying.right = n1[3].x;
    if (!beam.squareEnds) laying.chamferRuns = {{frame.q[1], frame.q[2]}, {frame.q[3], frame.q[4]}};
    return laying;
}

StirrupCounts CountStirrups(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    StirrupCounts s;
    const double sd = r.DensePitch, st = r.ColumnTopPitch, sc = r.CantileverPitch;
    // The cast drops the fraction: a column 145 wide with stirrups 10 apart counts 14.
    s.up = static_cast<int>(r.ColumnAcross / st);
    s.reach = ColumnTopReach(s.up, st);
    // The cantilevers from the outer dense zones to the end stirrups' keep inside the ends.
    s.cl = static_cast<int>((r.FirstColumn - s.reach - r.EdgeOuterDense * sd - c.endKeep) / sc);
    // The dropped remainder stays as a gap near the beam's end. With 200 to the end, reach 75,
    // five dense spaces of 10, a keep of 10 and a pitch of 15, 65 / 15 gives 4 stirrups.
    s.cr = static_cast<int>((c.rightEnd - s.reach - r.EdgeOuterDense * sd - c.endKeep) / sc);
    return s;
}

// Stations are added zone by zone and not sorted by x. The index is a column for the column-top
// and outer zones and a span for the zones between columns; side is negative on the left and
// positive on the right.
std::vector<StirrupStation> StirrupStations(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    const StirrupCounts s = CountStirrups(c);
    const double sd = r.DensePitch, st = r.ColumnTopPitch, sc = r.CantileverPitch, sm = r.SpanPitch;
    const int n = c.n;
    std::vector<StirrupStation> out;
    for (int i = 0; i < n; ++i)
        for (double x : ColumnTopStirrups(c.Axis(i), s.up, st)) out.push_back({x, StirrupZone::ColumnTop, i, 0});
    // The outer zones are stepped outward from the column-top zone's reach. Their counters start
    // at 1, so that no station is put on that limit itself.
    const double leftFace = c.Axis(0) - s.reach, rightFace = c.Axis(n - 1) + s.reach;
    for (int j = 1; j <= r.EdgeOuterDense; ++j) out.push_back({leftFace - j * sd, StirrupZone::OuterDense, 0, -1});
    for (int j = 1; j <= s.cl; ++j)
        out.push_back({leftFace - r.EdgeOuterDense * sd - j * sc, StirrupZone::Cantilever, 0, -1});
    for (int j = 1; j <= r.EdgeOuterDense; ++j) out.push_back({rightFace + j * sd, StirrupZone::OuterDense, n - 1, 1});
    for (int j = 1; j <= s.cr; ++j)
        out.push_back({rightFace + r.EdgeOuterDense * sd + j * sc, StirrupZone::Cantilever, n - 1, 1});
    for (int i = 0; i + 1 < n; ++i) {
        // The dense zones beside the edge columns are the edge columns' own.
        const int dl = i == 0 ? r.EdgeInnerDense : r.InnerDense, dr = i == n - 2 ? r.EdgeInnerDense : r.InnerDense;
        // The dense zones grow inward from both columns, and SpanMiddleStirrups is given only the
        // stretch that remains between them.
        const double left = c.Axis(i) + s.reach, right = c.Axis(i + 1) - s.reach;
        for (int j = 1; j <= dl; ++j) out.push_back({left + j * sd, StirrupZone::SpanDense, i, -1});
        for (int j = 1; j <= dr; ++j) out.push_back({right - j * sd, StirrupZone::SpanDense, i, 1});
        for (const MiddleStirrup& m : SpanMiddleStirrups(left + dl * sd, right - dr * sd, sm))
            out.push_back({m.x, StirrupZone::SpanMiddle, i, m.side});
    }
    return out;
}

ElevationStirrup ElevationStirrupAt(const CageBeam& c, const CageFrame& f, const StirrupStation& s) {
    const double low = f.bottom + c.bottomCover;
    ElevationStirrup e{XY(s.x, -c.topCover), XY(s.x, low), false};
    // Only the outer zones are tested against the chamfers; stirrups over the columns and in the
    // spans are drawn down to the bottom cover.
    const bool outer = s.zone == StirrupZone::OuterDense || s.zone == StirrupZone::Cantilever;
    if (!outer || c.squareEnds) return e;
    if (s.x < f.q[2].x) e.bottom = MeetOfLines(e.top, e.bottom, f.q[1], f.q[2], e.bottom);
    else if (s.x > f.q[3].x) e.bottom = MeetOfLines(e.top, e.bottom, f.q[3], f.q[4], e.bottom);
    // Whether it is cut is read from the resulting foot, so a stirrup that found no meeting with
    // the chamfer run, and kept the low foot, counts as full.
    e.cut = e.bottom.y > low;
    return e;
}

namespace {

// The chamfer height of a plan stirrup: at its middle, from the top cover down to the bottom main
// bar's chamfer run of its end.
double ChamferHeightAt(const CapBeamRebarLayout& c, const CageFrame& f, double x) {
    // The half of the beam that x lies in decides which end's chamfer run is used, so x is
    // expected near one of the ends.
    const bool left = x < c.row.L / 2;
    const AcGePoint3d a = left ? f.q[1] : f.q[3], b = left ? f.q[2] : f.q[4];
    const AcGePoint3d foot = MeetOfLines(XY(x, 0), XY(x, -1), a, b, XY(x, f.bottom + c.row.BottomCover));
    return -c.row.TopCover - foot.y;
}

}  // namespace

// Sorts the stations into straight stirrups and ones turned parallel to a skewed end. In this plan
// x = 0 is the middle of the left end, and y runs from -W / 2 to W / 2.
PlanStirrupField PlanStirrups(const CapBeamRebarLayout& c, const std::vector<StirrupStation>& stations) {
    const CapBeamRebarRecord& r = c.row;
    const double th = c.skew, half = r.W / 2, cE = r.SideCover, L = r.L, ChL = r.ChamferLength;
    const bool skewed = std::fabs(th - ge::kHalfPiShort) > 1e-12;
    const double R = half / std::sin(th);
    const AcGePoint3d UL = XY(R * std::cos(th), R * std::sin(th)), LL = XY(-UL.x, -UL.y);
    // Between xL and xR a straight stirrup has concrete over the full width. With W 200 and a skew
    // of 60°, the left corners are at x = 57.7 and -57.7, so xL is 57.7 and xR is L - 57.7.
    const double xL = std::max(UL.x, LL.x), xR = std::min(LL.x + L, UL.x + L);
    // A turned stirrup keeps its middle at x while its ends move opposite ways. For a half width
    // of 100, a cover of 5 and 60°, the lower end moves by -54.8 and the upper by 54.8.
    const double lowerShift = skewed ? -(half - cE) / std::tan(th) : 0;
    const double upperShift = skewed ? -(half - cE) / std::tan(ge::kPiShort - th) : 0;
    const CageFrame frame = ElevationCageFrame(c);
    PlanStirrupField field;
    auto add = [&](std::vector<PlanStirrup>& list, double x, bool turned, StirrupCategory category,
                   const StirrupStation* station) {
        // The stirrup holds a pointer into the caller's stations, so that vector must stay
        // unchanged for as long as the field is used. The stirrups along the skewed ends have no
        // station and hold null.
        PlanStirrup s{XY(x + (turned ? lowerShift : 0), -half + cE), XY(x + (turned ? upperShift : 0), half - cE), category,
                      station};
        list.push_back(s);
        field.counts[category] += 1;
        if (category == SkewedInChamfer || category == InChamfer) {
            const double height = ChamferHeightAt(c, frame, x);
            // The count has already been raised, so 1 marks the category's first stirrup, which
            // sets both extremes. The heights are only summed here; StirrupTypes divides them by
            // the count.
            const bool first = field.counts[category] == 1;
            field.heights[category] += height;
            field.lowest[category] = first ? height : std::min(field.lowest[category], height);
            field.highest[category] = first ? height : std::max(field.highest[category], height);
        }
    };
    auto straight = [&](double x) { return x < ChL || x > L - ChL ? InChamfer : Normal; };
    for (const StirrupStation& s : stations) {
        const double x = s.x;
        switch (s.zone) {
        case StirrupZone::ColumnTop:
            // Only the first and last columns can have stirrups cut by a skewed end; those past xL
            // or xR are turned, and the rest of the column stays straight.
            if (skewed && s.index == 0 && x < xL)
                add(field.stirrups, x, true, x >= ChL ? Skewed : SkewedInChamfer, &s);
            else if (skewed && s.index == c.n - 1 && x > xR)
                add(field.stirrups, x, true, x > L - ChL ? SkewedInChamfer : Skewed, &s);
            else
                add(field.stirrups, x, false, straight(x), &s);
            break;
        case StirrupZone::OuterDense:
        case StirrupZone::Cantilever:
            // Outer stations between the beam's end and xL or xR are passed over here, because the
            // loops below fill that stretch with turned stirrups at their own spacing.
            if ((s.side < 0 && x >= xL) || (s.side > 0 && x <= xR)) add(field.stirrups, x, false, straight(x), &s);
            break;
        default:
            add(field.stirrups, x, false, Normal, &s);
        }
    }
    if (skewed) {
        // Along each skewed end, from the outermost station inward, until a turned stirrup lies
        // wholly inside the beam.
        double outerLeft = 1e300, outerRight = -1e300;
        for (const StirrupStation& s : stations) {
            if (s.zone != StirrupZone::OuterDense && s.zone != StirrupZone::Cantilever) continue;
            if (s.side < 0) outerLeft = std::min(outerLeft, s.x);
            else outerRight = std::max(outerRight, s.x);
        }
        const double step = r.CantileverPitch;
        // The start value 1e300 remains when no outer station stands on this side, and the loop is
        // then skipped. With shifts of 54.8, xL 57.7, a first station at 10 and steps of 15,
        // stirrups stand at 10 to 100, and 115 ends the loop.
        for (double x = outerLeft; outerLeft < 1e300 && x < L; x += step) {
            if (std::min(x + lowerShift, x + upperShift) > xL) break;
            add(field.leftEnd, x, true, x >= ChL ? Skewed : SkewedInChamfer, nullptr);
        }
        for (double x = outerRight; outerRight > -1e300 && x > 0; x -= step) {
            if (std::max(x + lowerShift, x + upperShift) < xR) break;
            add(field.rightEnd, x, true, x > L - ChL ? SkewedInChamfer : Skewed, nullptr);
        }
    }
    return field;
}

// The half spacing puts the point between two cages, and each category gets its own gap so that
// callouts spread out. The division is whole: with five cages or fewer g is 0, and all categories
// share the first gap.
AcGePoint3d StirrupCalloutPoint(const CapBeamRebarLayout& c, const PlanStirrup& s) {
    const int g = (c.cages - 1) / 5;
    double along = c.sp * ((s.category + 1) * g + 0.5);
    // A turned stirrup crosses the cages at a slant, so the distance along it is longer by 1 / sin
    // of the skew.
    if (s.category == Skewed || s.category == SkewedInChamfer) along /= std::sin(c.skew);
    const AcGeVector3d up = (s.upper - s.lower).normal();
    return s.lower + along * up;
}

std::array<AcGePoint3d, 4> StirrupBox::Corners() const {
    const AcGePoint3d bl = topLeft - AcGeVector3d(0, height, 0);
    return {topLeft, bl, bl + AcGeVector3d(width, 0, 0), topLeft + AcGeVector3d(width, 0, 0)};
}

namespace {

// The boxes and the tie of m legs; width(i, j) the width between legs i and j.
template <class Width>
SectionStirrups JoinLegs(std::vector<StirrupLeg> legs, Width width) {
    SectionStirrups s;
    const int m = static_cast<int>(legs.size());
    for (int i = 0; i < m / 2; ++i) {
        // Pairing across half the legs makes the boxes overlap: six legs give 0-3, 1-4 and 2-5;
        // five give 0-3 and 1-4, with leg 2 left as the tie.
        const int j = i + (m + 1) / 2;
        s.boxes.push_back({legs[i].top, width(i, j), legs[i].top.y - legs[i].bottom.y});
    }
    if (m % 2 == 1) s.tie = legs[(m - 1) / 2];
    s.legs = std::move(legs);
    return s;
}

}  // namespace

SectionStirrups MainStirrups(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    const int m = r.Legs;
    const double ratio = static_cast<double>(c.cages - 1) / (m - 1);
    // The larger main bar sets the distance, so one straight leg passes outside both the top and
    // the bottom bar.
    const double hd = (std::max(c.Dtop, c.Dbot) + c.Dstirrup) / 2, cE = r.SideCover;
    const double top = -r.StepDepth - r.TopCover + c.Dtop / 2 + c.Dstirrup / 2;
    const double bottom = -r.H + r.BottomCover - c.Dbot / 2 - c.Dstirrup / 2;
    // Leg i and its mirror m - 1 - i stand at the same cage k from either side.
    std::vector<int> k(m, 0);
    std::vector<StirrupLeg> legs(m);
    for (int i = 0; i < m / 2; ++i) {
        // The cage number is rounded down for the left half and mirrored for the right, which
        // keeps the stirrups symmetrical. Six cages and four legs give a ratio of 1.67: leg 1
        // stands at cage 1 and leg 2 at cage 4.
        k[i] = k[m - 1 - i] = static_cast<int>(i * ratio);
        legs[i] = {XY(cE + k[i] * c.sp - hd, top), XY(cE + k[i] * c.sp - hd, bottom)};
        const double x = r.W - cE - k[i] * c.sp + hd;
        legs[m - 1 - i] = {XY(x, top), XY(x, bottom)};
    }
    if (m % 2 == 1) {
        const int km = static_cast<int>(((m - 1) / 2) * ratio);
        // The tie slants across its cage's bars, its top on their left and its foot on their
        // right.
        legs[(m - 1) / 2] = {XY(cE + km * c.sp - hd, top), XY(cE + km * c.sp + hd, bottom)};
    }
    const double across = r.W - 2 * cE + 2 * hd;
    // Holds only for a left leg i and a right leg j, the pairs JoinLegs makes: each moves inward
    // from its own side, so both distances come off the full width.
    return JoinLegs(legs, [&](int i, int j) { return across - (k[i] + k[j]) * c.sp; });
}

SectionStirrups TopStirrups(const CapBeamRebarLayout& c) {
    if (!c.hasTop) return {};
    const CapBeamRebarRecord& r = c.row;
    const int m = r.TopLegs;
    const int t = TopDistributionBarCount(c);
    // The legs are spread over the top distribution bars as MainStirrups spreads them over the
    // cages, but counted from the left only.
    const double ratio = static_cast<double>(t - 1) / (m - 1);
    const double j = (c.DtopStirrup + c.DtopBar) / 2, cE = r.SideCover, pitch = r.TopBarPitch;
    const double top = -r.TopCover + j, bottom = -r.H + r.BottomCover - c.Dbot / 2 - c.DtopStirrup / 2;
    std::vector<int> k(m);
    std::vector<StirrupLeg> legs(m);
    for (int i = 0; i < m; ++i) {
        k[i] = static_cast<int>(i * ratio);
        legs[i] = {XY(cE + k[i] * pitch - j, top), XY(cE + k[i] * pitch - j, bottom)};
    }
    const double last = r.W - r.StepWidth - cE + j;
    // The last leg is set from the far side, not from a bar number, because the bars at their
    // pitch need not fill the width exactly.
    legs[m - 1] = {XY(last, top), XY(last, bottom)};
    if (m % 2 == 1) {
        StirrupLeg& middle = legs[(m - 1) / 2];
        middle.bottom.x = middle.top.x + 2 * j;
    }
    const double across = r.W - r.StepWidth - 2 * cE + 2 * j;
    // A box that ends at the last leg is measured to the far side; between two other legs the
    // width is a whole number of pitches.
    return JoinLegs(legs, [&](int a, int b) { return b == m - 1 ? across - k[a] * pitch : (k[b] - k[a]) * pitch; });
}

std::vector<StirrupType> StirrupTypes(const CapBeamRebarLayout& c, const std::vector<StirrupBox>& boxes,
                                      const PlanStirrupField& field, double diameter, int kind) {
    const double e = c.row.SideBarDiameter * 0.1 >= 1 ? 9 : 5;
    std::vector<StirrupType> types;
    for (const StirrupBox& box : boxes)
        for (StirrupCategory category : {Normal, SkewedInChamfer, Skewed, InChamfer}) {
            const int count = field.counts[category];
            // Leaving out empty categories also keeps the division by count below from being by
            // zero.
            if (count == 0) continue;
            // The box from its top-left corner: its width and the heights of its two legs (in a chamfer
            // category the mean of its stations' heights, and their extremes).
            double width = box.width;
            // The same as dividing by the sine of the skew: a box 100 wide at 60° becomes 115.5.
            if (category == Skewed || category == SkewedInChamfer)
                width += (1 / std::sin(c.skew) - 1) * box.width;  // parallel to the skewed end
            const bool chamfer = category == SkewedInChamfer || category == InChamfer;
            // The plan's heights run between the main bars' centre lines; half of each main bar
            // and one stirrup diameter bring them to the stirrup's own centre line, as
            // MainStirrups measures it.
            const double legs = (c.Dtop + c.Dbot) / 2 + c.Dstirrup;
            auto boxOf = [&](double height, std::array<AcGePoint3d, 5>& shape) {
                const std::array<AcGePoint3d, 5> local = {XY(0, e), XY(0, -height), XY(width, -height), XY(width, 0),
                                                          XY(-e, 0)};
                // The shape is moved to the box's place in the section, while the cut length is
                // taken from the local points; the move does not alter it.
                for (int v = 0; v < 5; ++v) shape[v] = box.topLeft + local[v].asVector();
                return ComputeBentBarCutLength(diameter, kind, local.data(), 5, 0, 0);
            };
            StirrupType type;
            type.cutLength = boxOf(chamfer ? field.heights[category] / count + legs : box.height, type.shape);
            type.lowestCut = boxOf(chamfer ? field.lowest[category] + legs : box.height, type.lowest);
            type.highestCut = boxOf(chamfer ? field.highest[category] + legs : box.height, type.highest);
            type.count = count;
            type.category = category;
            // Types merge on exactly equal cut lengths alone; the first one found keeps its shape
            // and category, takes on the count and widens its extremes.
            auto same = std::find_if(types.begin(), types.end(),
                                     [&](const StirrupType& t) { return t.cutLength == type.cutLength; });
            if (same == types.end()) {
                types.push_back(type);
                continue;
            }
            same->count += count;
            if (type.lowestCut < same->lowestCut) same->lowestCut = type.lowestCut, same->lowest = type.lowest;
            if (type.highestCut > same->highestCut) same->highestCut = type.highestCut, same->highest = type.highest;
        }
    return types;
}

SideBars HorizontalDistributionBars(const CapBeamRebarLayout& c, const CageFrame& f) {
    const CapBeamRebarRecord& r = c.row;
    return HorizontalBars(f, r.L, r.SideBars, r.LowestSideBar, r.SideBarPitch);
}

SideBars HorizontalBars(const CageFrame& f, double L, int count, double lowest, double pitch) {
    SideBars s;
    // An empty result keeps the division by count and the reading of the last row from running on
    // nothing.
    if (count < 1) return s;
    double total = 0;
    for (int k = 0; k < count; ++k) {
        const double y = f.bottom + lowest + k * pitch;
        AcGePoint3d a = XY(5, y), b = XY(L - 5, y);
        // Only rows between the bottom run and the upper end of the chamfer run are shortened. At
        // a square end points 1 and 2 coincide, so no row passes. With L 1200, chamfers of 60 by
        // 60 and a cover of 7, a row 20 up starts at 49.9 and is 1100.2 long.
        if (f.q[2].y < y && y < f.q[1].y) {
            a = MeetOfLines(a, b, f.q[1], f.q[2], a);
            // Using the moved `a` is harmless, since it still lies on the same level row and gives
            // the same line.
            b = MeetOfLines(a, b, f.q[3], f.q[4], b);
        }
        s.bars.push_back({a, b});
        s.lengths.push_back(Distance2d(a, b));
        total += s.lengths.back();
    }
    s.average = total / count;
    // The mean length about the middle of the highest row (which the chamfers may shorten too).
    const AcGePoint3d middle = s.bars.back()[0] + 0.5 * (s.bars.back()[1] - s.bars.back()[0]);
    // A line of the mean length, which need not match the drawn row; DrawCapBeamElevation records
    // the bar along it.
    s.record = {middle + AcGeVector3d(-s.average / 2, 0, 0), middle + AcGeVector3d(s.average / 2, 0, 0)};
    return s;
}

// The width between the covers is cut to whole centimetres, divided by the pitch, and one is added
// for the first bar: 200 - 80 - 10 = 110 at a pitch of 15 gives 8. Call it only for a beam with a
// top step, as the pitch is zeroed otherwise.
int TopDistributionBarCount(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    return static_cast<int>(static_cast<int>(r.W - r.StepWidth - 2 * r.SideCover) / r.TopBarPitch + 1);
}
