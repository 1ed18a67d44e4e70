// KDJC1GJ: the footing's row, its derived counts and gaps, the station run the views spread their
// bars with, the eight bars and the command.
#include "subrebar/stepped_footing_rebar.h"

#include <cmath>
#include <string>

#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/rebar_data_table.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "rebarsheet/bar_room.h"
#include "shell/rebar_sheet.h"
#include "subrebar/layout_sizes.h"

const MemberRebarTexts kSteppedFootingTexts = {
    "号墩台", "绘台阶状扩大基础钢筋构造图", "\n没有建立台阶状扩大基础钢筋布置信息。", "%d号墩台基础钢筋明细表",
    "\n请定位基础钢筋明细表矩形区域左上角点:", "%d号墩台基础材料数量表"};


StationRunResult StationRun(double start, int direction, double gap, double spacing, int most,
                            std::optional<double> bound, bool lastGap) {
    StationRunResult run;
    run.end = start;
    double x = start;
    for (int i = 0; i < most; ++i) {
        if (i > 0) x += direction * (i == 1 || (lastGap && i == most - 1) ? gap : spacing);
        run.end = x;
        if (bound && (direction > 0 ? x > *bound : x < *bound)) return run;
        run.stations.push_back(x);
    }
    return run;
}

int FitSpacings(double length, double spacing) {
    const int whole = WholePart(length / spacing);
    return std::fmod(length, spacing) == 0 ? whole : whole - 1;
}

SteppedFootingBarLayout ComputeSteppedFootingLayout(const SteppedFootingRebarRecord& r) {
    SteppedFootingBarLayout f;
    const double W = r.UpperStepWidth, L = r.UpperStepLength, P = r.WidthProjection, Q = r.LengthProjection;
    const double H1 = r.UpperStepHeight, H2 = r.LowerStepHeight;
    for (int k = 1; k <= 8; ++k) f.o[k] = RebarSpecOfGrade(r.Diameter(k), r.Grade(k)).outerDiameter * 0.1;
    auto fit = FitSpacings;
    // Whole spacings, rounded down: a step lower than its covers holds less than none (-1), which
    // the check refuses, not 0 with a gap of less than nothing left over.
    auto whole = [](double quotient) { return WholePart(std::floor(quotient)); };
    f.nL = fit(L - 10, r.LengthSpacing);
    f.eL = ((L - 10) - f.nL * r.LengthSpacing) / 2;
    f.nW = fit(W - 10, r.WidthSpacing);
    f.eW = ((W - 10) - f.nW * r.WidthSpacing) / 2;
    f.nQ = whole(Q / r.ProjectionSpacing);
    f.rQ = Q - f.nQ * r.ProjectionSpacing;
    f.nP = whole(P / r.WidthSpacing);
    f.rP = P - f.nP * r.WidthSpacing;
    f.nU = whole(H1 / r.UpperSideSpacing) - 1;
    f.rU = H1 - f.nU * r.UpperSideSpacing;
    f.nD = whole((H2 - 10) / r.LowerSideSpacing);
    f.rD = (H2 - 10) - f.nD * r.LowerSideSpacing;
    f.c1 = f.rQ != 0 ? 2 * f.nQ + 2 : 2 * f.nQ;
    f.c2 = f.eL != 0 ? f.nL + 3 : f.nL + 1;
    f.volume = ((2 * Q + L) * (2 * P + W) * H2 + H1 * L * W) * 1e-6;
    return f;
}

bool CheckSteppedFootingRecord(const SteppedFootingRebarRecord& r, const SteppedFootingBarLayout& f) {
    using R = SteppedFootingRebarRecord;
    const CString member = MemberLabel(r.PierAbutmentNumber, kSteppedFootingTexts.suffix);
    const BadValue bad{member, SteppedFootingRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    // Each size holds a count of its spacing: none below zero (a size shorter than its covers), none
    // past a row's most.
    const struct {
        int count;
        const char* column;
        double size;
        const char* spacingColumn;
        double spacing;
    } counts[] = {{f.nL, rows::LabelOf(&R::UpperStepLength), r.UpperStepLength, "LengthSpacing", r.LengthSpacing},
                  {f.nW, rows::LabelOf(&R::UpperStepWidth), r.UpperStepWidth, "WidthSpacing", r.WidthSpacing},
                  {f.nQ, rows::LabelOf(&R::LengthProjection), r.LengthProjection, "ProjectionSpacing", r.ProjectionSpacing},
                  {f.nP, rows::LabelOf(&R::WidthProjection), r.WidthProjection, "WidthSpacing", r.WidthSpacing},
                  {f.nU, rows::LabelOf(&R::UpperStepHeight), r.UpperStepHeight, "UpperSideSpacing", r.UpperSideSpacing},
                  {f.nD, rows::LabelOf(&R::LowerStepHeight), r.LowerStepHeight, "LowerSideSpacing", r.LowerSideSpacing}};
    for (const auto& c : counts) {
        const std::string column = c.column;
        const CString change = ("请修改" + column.substr(0, column.find("（")) + "或" + c.spacingColumn).c_str();
        if (c.count < 0)
            return bad(c.column, c.size,
                       CString("按") + c.spacingColumn + " " + TableSizeText(c.spacing) + "排不下一个间距", change);
        if (c.count > kMostBarsInARow)
            return bad(c.column, c.size,
                       CString("按") + c.spacingColumn + " " + TableSizeText(c.spacing) + "排多于" +
                           TableSizeText(kMostBarsInARow) + "个间距",
                       change);
    }
    // The bars stand a bar apart, clear (rebarsheet/bar_room.h), held to the thickest of N1 to N7 (N8
    // are the ties): every run its spacing, the last bar of the projection and of the lower step's
    // sides at what is left over from the bar before it, and the corner bars, 5 from one another.
    int thickest = 1;
    for (int k = 2; k <= 7; ++k)
        if (f.o[k] > f.o[thickest]) thickest = k;
    CString bars;
    bars.Format("N%d钢筋", thickest);
    const double nominal = r.Diameter(thickest), outer = 10 * f.o[thickest];
    const double least = LeastRunSpacing(outer, nominal);
    if (least > 5 + 1e-9) {
        CString column;
        column.Format("BarDiameter%d", thickest);
        return bad(column, nominal,
                   "台阶角部钢筋中心相距5，小于其所能排的最小间距" + FigureText(FigureAtLeast(least, false)),
                   "请减小" + column);
    }
    const struct {
        double spacing;
        const char* column;
    } spacings[] = {{r.LengthSpacing, rows::LabelOf(&R::LengthSpacing)}, {r.ProjectionSpacing, rows::LabelOf(&R::ProjectionSpacing)},
                    {r.UpperSideSpacing, rows::LabelOf(&R::UpperSideSpacing)}, {r.LowerSideSpacing, rows::LabelOf(&R::LowerSideSpacing)},
                    {r.WidthSpacing, rows::LabelOf(&R::WidthSpacing)}};
    for (const auto& s : spacings)
        if (const std::optional<Refusal> refusal = BarRunRefusal(member, SteppedFootingRebarRecord::kTable,
                                                                 {s.column, s.spacing, s.spacing, bars, nominal, outer})) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    auto leftOver = [&](const char* column, double size, double left, const char* spacingColumn) {
        const std::string name = column;
        return bad(column, size,
                   CString("按") + spacingColumn + "排后余" + FigureText(left, 0.01) + "，最后一根钢筋距相邻钢筋小于" + bars +
                       "所能排的最小间距" + FigureText(FigureAtLeast(least, false)),
                   ("请修改" + name.substr(0, name.find("（")) + "或" + spacingColumn).c_str());
    };
    if (f.rQ > 0 && f.rQ < least - 1e-9)
        return leftOver(rows::LabelOf(&R::LengthProjection), r.LengthProjection, f.rQ, "ProjectionSpacing");
    if (f.rD < least - 1e-9) return leftOver(rows::LabelOf(&R::LowerStepHeight), r.LowerStepHeight, f.rD, "LowerSideSpacing");
    // N1 lie in the projection along the length: a projection without one leaves a bar marked in
    // the views that no schedule lists.
    if (f.c1 < 1)
        return bad(rows::LabelOf(&R::LengthProjection), r.LengthProjection,
                   "按ProjectionSpacing " + TableSizeText(r.ProjectionSpacing) + "排不下N1钢筋", "请加大LengthProjection");
    return true;
}

std::vector<SteppedFootingBar> SteppedFootingBars(const SteppedFootingRebarRecord& r,
                                                  const SteppedFootingBarLayout& f,
                                                  const SteppedFootingViewCounts& views, double h) {
    const double W = r.UpperStepWidth, L = r.UpperStepLength, P = r.WidthProjection, Q = r.LengthProjection;
    const double H1 = r.UpperStepHeight, H2 = r.LowerStepHeight;
    auto row = [&](int k) { return RowBarSpec(r, k); };
    auto bar = [&](int k, int count, double length, std::vector<AcGePoint3d> points,
                   const std::vector<std::pair<int, int>>& labelled) {
        return MeasuredBar(k, r.Grade(k), r.Diameter(k), count, length, std::move(points), labelled);
    };
    auto sum = [](const std::vector<AcGePoint3d>& points) {
        double length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
        return length;
    };
    const std::vector<std::pair<int, int>> three = {{0, 1}, {1, 2}, {2, 3}}, five = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    const std::vector<AcGePoint3d> n1 = {XY(5, -H1 - H2 / 2 + 5), XY(5, -H1 - H2 + 5), XY(2 * P + W - 5, -H1 - H2 + 5),
                                         XY(2 * P + W - 5, -H1 - H2 / 2 + 5)};
    std::vector<SteppedFootingBar> bars;
    bars.push_back(bar(1, f.c1, (2 * P + W - 10) + H2 - 2 * row(1).bend90, n1, three));
    bars.push_back(bar(2, f.c2, (W - 10) + 2 * H1 + H2 - 2 * row(2).bend90,
                       {XY(P + 5, -5 - H1 - H2 / 2), XY(P + 5, -5), XY(P + W - 5, -5), XY(P + W - 5, -5 - H1 - H2 / 2)},
                       three));
    bars.push_back(bar(3, f.c2, 6 * P + 2 * H2 + W - 30 - 4 * row(3).bend90,
                       {XY(2 * P + 5, -H1 - 5), XY(5, -H1 - 5), XY(5, -H1 - H2 + 5), XY(2 * P + W - 5, -H1 - H2 + 5),
                        XY(2 * P + W - 5, -H1 - 5), XY(W - 5, -H1 - 5)},
                       five));
    bars.push_back(bar(4, f.c1 + 2 * f.nD, (2 * P + W - 10) + H2 - 2 * row(4).bend90, n1, three));
    const double legs = L * 0.6666666666666666;
    bars.push_back(bar(5, 2 * f.nU + 2, (W - 10) + L * 1.3333333333333333 - 2 * row(5).bend90,
                       {XY(P + 5, -Q - 5 - legs), XY(P + 5, -Q - 5), XY(P + W - 5, -Q - 5), XY(P + W - 5, -Q - 5 - legs)},
                       {{0, 1}}));
    bars.push_back(bar(6, 2 * views.K6, sum(views.n6) - 4 * row(6).bend90, views.n6, five));
    const double leg = views.n7.size() == 6 ? views.n7[2].y - views.n7[1].y : 0;
    const double top = views.n7.size() == 6 ? views.n7[3].x - views.n7[2].x : 0;
    bars.push_back(bar(7, 2 * views.K7, 2 * leg + top - 2 * row(7).bend90 + 2 * row(7).hook90, views.n7,
                       {{1, 2}, {2, 3}, {3, 4}}));
    std::vector<AcGePoint3d> n8;
    if (views.n7.size() == 6) {
        const AcGePoint3d bottom = views.n7[1], upper = views.n7[2];
        n8 = {bottom + AcGeVector3d(h, 0, 0), bottom, upper, upper + AcGeVector3d(h, 0, 0)};
    }
    bars.push_back(bar(8, views.K8 * 2 * views.K7, leg + 2 * row(8).hook90, n8, n8.empty() ? std::vector<std::pair<int, int>>{}
                                                                                         : std::vector<std::pair<int, int>>{{1, 2}}));
    return bars;
}

void DrawSteppedFootingRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    std::optional<SteppedFootingBarLayout> computed;
    const std::optional<SteppedFootingRebarRecord> row = StartMemberSheet<SteppedFootingRebarRecord>(
        context.project, kSteppedFootingTexts, [&](const SteppedFootingRebarRecord& r) {
            computed = ComputeSteppedFootingLayout(r);
            return CheckSteppedFootingRecord(r, *computed);
        });
    if (!row) return;
    const SteppedFootingBarLayout& layout = *computed;
    SetCurrentLayer("结构");
    const double h = AnnotationTextHeight(context.parameters), w = context.parameters.ThickLineWidth;
    const int number = row->PierAbutmentNumber;
    std::vector<CString> said;
    SayLayoutSizeDifferences(MemberLabel(number, kSteppedFootingTexts.suffix), SteppedFootingRebarRecord::kTable,
                             SteppedFootingLayoutSizes(context.project, *row), said);
    SteppedFootingViewCounts counts;
    DrawSteppedFootingElevation(*row, layout, h, w, context.parameters, FormatGroupName("LM_%d", number).c_str());
    DrawSteppedFootingPlan(*row, layout, h, w, context.parameters, FormatGroupName("PM_%d", number).c_str(), counts);
    DrawSteppedFootingSideView(*row, layout, h, w, context.parameters, FormatGroupName("CM_%d", number).c_str(),
                               counts);
    const std::vector<RebarBar> bars = SteppedFootingBars(*row, layout, counts, h);
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kSteppedFootingTexts, number, bars);
    DrawMaterialTable(kSteppedFootingTexts, number, Materials(bars, layout.volume), context.parameters);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(true), said).c_str());
    ArrangeRebarSheet(context, kSteppedFootingTexts, g_MemberRebarOrdinals["KDJC1GJ"]);
}

void KDJC1GJ() {
    const DrawingContext context = CommandContext();
    DrawSteppedFootingRebarSheet(context, DetailPlacer(context.parameters));
}
