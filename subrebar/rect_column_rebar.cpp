// RectBody: the rectangular columns' rebar drawing. The two face views are scaled on the section:
// the footing 1.5 La high, the column Hd = 7.75 max(B, T) high with a gap from 15/31 to 16/31 of it,
// the cap 1.5 Lt above; the stirrups are laid out over that drawn height.
#include "subrebar/rect_column_rebar.h"

#include <algorithm>
#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/column_on_pile.h"
#include "subrebar/rect_section_rebar.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "subrebar/sheet_heights.h"
#include "subrebar/layout_sizes.h"

namespace {

using RectColumn = RectColumnRebarRecord;

// One face of the column: W wide, k intervals of sp between its bars.
struct RectFace {
    // Half of W lies on each side of the view's base point. The outline widens to 2 W at the
    // footing and 1.8 W at the cap.
    double W;
    // k intervals mean k + 1 bars, so a loop over the bars runs from 0 to k inclusive.
    int k;
    double sp;
    bool elevation;  // the width face, with the cross-ties' dots; else the side view
};

// Draws one whole face into the named group: outline, dimensions, bars, stirrups with their marks
// and, in the elevation, the tie dots. The group is erased first, so drawing the same pier again
// replaces its view instead of stacking a second one on it. The base point is the middle of the
// footing's bottom edge. Lengths are in cm and outer diameters in mm, hence the divisions by 10
// and 20 below.
void DrawRectFace(AcGePoint3d base, const RectColumn& c, const RectFace& f, const char* group,
                  const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    SetCurrentLayer("结构");
    const double h = AnnotationTextHeight(style);
    EraseNamedGroup(group);
    const RectColumnOuterDiameters bars = RectColumnOuterDiametersOf(c);
    const double w = style.ThickLineWidth;
    const double W = f.W, Hd = RectColumnDrawnHeight(c), La = c.BottomAnchorage, Lt = c.TopAnchorage;
    // The gap is 1/31 of the drawn height. With a larger side of 120 and La = 40, Hd is 930 and yb
    // is 60, so the column breaks off at 510 and goes on at 540.
    const double yb = 1.5 * La, yt = yb + Hd, gapBottom = yb + 15 * Hd / 31, gapTop = yb + 16 * Hd / 31;
    // half is the distance from the axis to the outermost bar's centre: 5 intervals of 20 give 50.
    const double capTop = yt + 1.5 * Lt, half = f.k * f.sp / 2;
    auto at = [&](double x, double y) { return AcGePoint3d(base.x + x, base.y + y, 0); };
    auto line = [&](double x1, double y1, double x2, double y2, double width) {
        AddLinePolyline(at(x1, y1), at(x2, y2), group, width);
    };

    line(W, 0, -W, 0, -1);
    DrawBreakLine(style, at(W, yb), at(W, 0), group);
    DrawBreakLine(style, at(-W, 0), at(-W, yb), group);
    line(W, yb, W / 2, yb, -1);
    line(-W / 2, yb, -W, yb, -1);
    line(W / 2, gapBottom, W / 2, yb, -1);
    line(-W / 2, yb, -W / 2, gapBottom, -1);
    DrawBreakLine(style, at(W / 2, gapBottom), at(-W / 2, gapBottom), group);
    DrawBreakLine(style, at(W / 2, gapTop), at(-W / 2, gapTop), group);
    line(W / 2, yt, W / 2, gapTop, -1);
    line(-W / 2, gapTop, -W / 2, yt, -1);
    line(W / 2, yt, 0.9 * W, yt, -1);
    line(-0.9 * W, yt, -W / 2, yt, -1);
    DrawBreakLine(style, at(0.9 * W, capTop), at(0.9 * W, yt), group);
    DrawBreakLine(style, at(-0.9 * W, yt), at(-0.9 * W, capTop), group);
    line(0.9 * W, capTop, -0.9 * W, capTop, -1);
    DrawViewTitle(style, at(0, capTop + 6 * h), f.elevation ? "立面" : "侧面", group);

    DimensionBuilder dimension;
    const double leftLine = base.x - W - 2 * h;
    // The bars start at La / 2, so from there to the footing's top at 1.5 La is exactly one
    // anchorage length La.
    DimensionAlong(dimension, at(-W, La / 2), at(-W, yb), leftLine, nullptr, group, style.DimTextStyle);
    // The column is not drawn to its true height, so this dimension carries the letter L and not a
    // figure.
    DimensionAlong(dimension, at(-W, yt), at(-W, yb), leftLine, "L", group, style.DimTextStyle);
    DimensionAlong(dimension, at(-W, yt), at(-W, yt + Lt), leftLine, nullptr, group, style.DimTextStyle);

    SetCurrentLayer("钢筋");
    // Bar 0 stands at -half and bar k at +half, which keeps the run centred on the column's axis.
    auto barX = [&](int i) { return -half + i * f.sp; };
    for (int i = 0; i <= f.k; ++i) {
        // Each bar is drawn in two pieces so that nothing crosses the gap. Together with the gap
        // they span La + Hd + Lt, the same extent RectColumnBars gives the detail of a vertical
        // bar.
        line(barX(i), La / 2, barX(i), gapBottom, w);
        line(barX(i), gapTop, barX(i), yt + Lt, w);
    }
    const double belowLine = base.y - 3 * h;
    // The three dimensions below the footing add up to W: edge to first bar, the chain of bar
    // intervals, last bar to edge.
    DimensionAcross(dimension, at(-W / 2, yb), at(-half, La / 2), belowLine, nullptr, group, style.DimTextStyle);
    DimensionAcross(dimension, at(half, La / 2), at(-half, La / 2), belowLine, RebarChainText(f.k, f.sp), group,
                    style.DimTextStyle);
    DimensionAcross(dimension, at(half, La / 2), at(W / 2, yb), belowLine, nullptr, group, style.DimTextStyle);

    // The stirrups over the drawn height: n at s in the middle, m + 1 at sE in each end zone.
    const double s = c.StirrupSpacing, sE = s;
    // Whole spacings in the drawn height, not in the real one: 930 at 15 gives 62. The division
    // relies on CheckRectColumnRebarRow having refused a spacing smaller than the stirrup's
    // diameter.
    const int n = static_cast<int>(Hd / s);
    // Spacings in each end zone, from the mean of the two anchorages: 40 and 40 at 15 give 2.
    const int m = static_cast<int>(0.5 * (La + Lt) / sE);
    // Half of what whole spacings leave over in the column and the two anchorages. With Hd = 930,
    // La = Lt = 40 and s = 15 the leftovers are 0, 10 and 10, so r0 is 10. The first stirrup then
    // stands at 30, and the last at 30 + 66 × 15 = 1020, 10 from either end of bars running from
    // 20 to 1030.
    const double r0 = (Hd - n * s + La + Lt - static_cast<int>(La / sE) * sE - static_cast<int>(Lt / sE) * sE) / 2;
    // The half spacing in 10.5 s keeps the mark's leaders between two stirrups rather than on top
    // of one.
    const double y0 = La / 2 + r0, Ym = y0 + 10.5 * s;

    SetCurrentLayer("注释");
    if (f.elevation) {
        // One arrow goes to every bar from the same height, so a single number circle serves the
        // whole row.
        for (int i = 0; i <= f.k; ++i) DrawArrowText(style, at(-W + h, Ym), at(barX(i), Ym), "", group);
        DrawNumberCircle(style, at(-W, Ym), "1", group, "注释");
    } else {
        // The bars between the corners are N2; a face of one interval has none to mark.
        for (int i = 1; i <= f.k - 1; ++i) DrawArrowText(style, at(-W + h, Ym), at(barX(i), Ym), "", group);
        if (f.k >= 2) DrawNumberCircle(style, at(-W, Ym), "2", group, "注释");
        // The outer bars' mark stands 2 s lower, or further when the two number circles would meet.
        const double y1 = Ym - std::max(2 * s, 2.5 * h);
        DrawArrowText(style, at(-W + h, y1), at(barX(0), y1), "", group);
        DrawArrowText(style, at(-W + h, y1), at(barX(f.k), y1), "", group);
        DrawNumberCircle(style, at(-W, y1), "1", group, "注释");
    }

    // The stirrup's centre line lies half of each outer diameter beyond the outer bar's centre.
    // Dividing by 20 halves the sum and turns mm into cm: 28 and 12 mm give 2 cm.
    const double X = half + (bars.od1 + bars.od3) / 20;
    // The leaders must rise between bars. With k = 4 a bar stands on the axis, so half an interval
    // off it is free. With k = 5 the bars nearest the axis stand at ±sp / 2, so a whole interval
    // off it is free. The upper zone takes the mirrored place.
    const double xa = f.k % 2 == 0 ? -f.sp / 2 : -f.sp, xb = -xa;
    const double ys = f.elevation ? y0 : y0 + (bars.od3 + bars.od4) / 20;
    const double stirrupLine = base.x + 1.5 * W;
    // Each call switches to the bar layer for the stirrup and ends on the annotation layer. The
    // dimensions and number circles after each loop rely on that, since they do not set a layer
    // themselves.
    auto stirrup = [&](double y, AcGePoint3d from, double arrowX) {
        SetCurrentLayer("钢筋");
        line(-X, y, X, y, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, from, at(arrowX, y), "", group);
    };
    // The lower and the middle zone's leaders rise from one place, where their mark stands once.
    for (int j = 0; j <= m; ++j) stirrup(ys + j * sE, at(xa, 3 * h), xa);
    DimensionAlong(dimension, at(X, ys), at(X, ys + m * sE), stirrupLine, RebarChainText(m, sE), group,
                   style.DimTextStyle);
    // Starts at 1 because the lower zone has already drawn the stirrup where the two zones meet.
    for (int i = 1; i <= n; ++i) stirrup(ys + m * sE + i * s, at(xa, 3 * h), xa);
    DrawNumberCircle(style, at(xa, 2 * h), "3", group, "注释");
    // The letter N stands in for the count, because the n drawn here follows from the drawn
    // height. The value of N for each class is given by RectColumnScheduleBlocks.
    DimensionAlong(dimension, at(X, ys + m * sE), at(X, ys + m * sE + n * s), stirrupLine,
                   FormatNumber("N×%.1lf", s), group, style.DimTextStyle);
    // The upper zone begins on the middle zone's last stirrup, so that one gets a leader from
    // below and another from above.
    const double upper = ys + m * sE + n * s;
    for (int j = 0; j <= m; ++j) stirrup(upper + j * sE, at(xb, capTop + h), xb);
    DrawNumberCircle(style, at(xb, capTop + 2 * h), "3", group, "注释");
    DimensionAlong(dimension, at(X, upper), at(X, upper + m * sE), stirrupLine, RebarChainText(m, sE), group,
                   style.DimTextStyle);

    if (f.elevation) {
        SetCurrentLayer("钢筋");
        // The section view calls the same function with the same offset, so a dot here and a tie
        // line there have the same x. Change the placing in CrossTiePositions, not in one of the
        // views.
        const std::vector<double> ties = CrossTiePositions(f.k, f.sp, c.TiesPerLevel, (bars.od1 + bars.od4) / 20);
        // Levels go on while they stay below the height the stirrups cover: 66 spacings of 15 are
        // 990, and at 40 a level that is 24.75, so l runs from 0 to 24. A level spacing of zero
        // would never end the loop; the row check refuses it beforehand.
        for (int l = 0; l < (n + 2 * m) * s / c.TieLevelSpacing; ++l)
            for (double x : ties) AddRebarPoint(at(x, y0 + (bars.od3 + bars.od4) / 20 + l * c.TieLevelSpacing), w, group, w);
    }
}

}  // namespace

// The order of the four lookups is the order of od1 to od4: main bar, side bar, stirrup, tie.
// Diameter and grade together pick the bar's data.
RectColumnOuterDiameters RectColumnOuterDiametersOf(const RectColumn& c) {
    return {RebarSpecOfGrade(c.MainBarDiameter, c.MainBarGrade).outerDiameter,
            RebarSpecOfGrade(c.SideBarDiameter, c.SideBarGrade).outerDiameter,
            RebarSpecOfGrade(c.StirrupDiameter, c.StirrupGrade).outerDiameter,
            RebarSpecOfGrade(c.TieDiameter, c.TieGrade).outerDiameter};
}

// Serves the drawing only; lengths, counts and volumes go by BodyHeight. As 7.75 is 31 / 4, the
// gap of 1/31 comes out as a quarter of the larger side.
double RectColumnDrawnHeight(const RectColumn& c) { return 7.75 * std::max(c.SectionWidth, c.SectionDepth); }

// The true length of N1 and N2: a body of 600 with anchorages of 40 and 40 gives 680. The stirrup
// and tie counts are taken over this same length.
double RectVerticalBarLength(const RectColumn& c) { return c.BodyHeight + c.BottomAnchorage + c.TopAnchorage; }

double RectStirrupHook(double stirrupOuter) { return stirrupOuter > 8.0 ? 9.0 : 5.0; }

// Sums the centre line of the closed stirrup and its two hooks. Bar runs of 100 and 80, outer
// diameters of 28 and 12 mm and a hook of 9 give 2 × (100 + 80 + 8 + 9) = 394. The polyline built
// in RectColumnBars has the same length, so the two must change together.
double RectStirrupLength(const RectColumn& c) {
    const RectColumnOuterDiameters bars = RectColumnOuterDiametersOf(c);
    return 2 * (c.WidthBarIntervals * c.WidthBarSpacing + c.DepthBarIntervals * c.DepthBarSpacing +
                0.2 * (bars.od1 + bars.od3) + RectStirrupHook(bars.od3));
}

// The 1 adds the stirrup at the start of the first spacing: 680 at 15 is 45 whole spacings and 46
// stirrups.
int RectStirrupCount(const RectColumn& c) { return static_cast<int>(RectVerticalBarLength(c) / c.StirrupSpacing) + 1; }

double RectTieTail(double diameter, int grade) { return RebarSpecOfGrade(diameter, grade).hook90; }

// Two tails plus the straight run between them. The run passes outside the main bars of both
// faces, half of each outer diameter at either end, which makes 0.1 × (od1 + od4) in cm.
double RectTieLength(const RectColumn& c) {
    const RectColumnOuterDiameters bars = RectColumnOuterDiametersOf(c);
    return 2 * RectTieTail(c.TieDiameter, c.TieGrade) + c.DepthBarIntervals * c.DepthBarSpacing +
           0.1 * (bars.od1 + bars.od4);
}

// The levels are cut to a whole number before they are multiplied: 680 at 30 is 22 levels, and 3
// ties a level make 66, not 68.
int RectTieCount(const RectColumn& c) {
    return static_cast<int>(RectVerticalBarLength(c) / c.TieLevelSpacing) * c.TiesPerLevel;
}

namespace {

// Hands the row to the cage rules shared through rect_section_rebar, with the field names their
// messages quote. The values are matched to RectCage by position alone, so their order here must
// follow its declaration.
RectCage RectColumnCage(const RectColumn& c) {
    const RectColumnOuterDiameters od = RectColumnOuterDiametersOf(c);
    return {c.WidthBarIntervals, c.WidthBarSpacing, c.DepthBarIntervals, c.DepthBarSpacing,
            c.MainBarDiameter, od.od1, c.SideBarDiameter, od.od2,
            "宽度面钢筋间距WidthBarSpacing", "厚度面钢筋间距DepthBarSpacing",
            rows::LabelOf(&RectColumn::MainBarDiameter), rows::LabelOf(&RectColumn::SideBarDiameter)};
}

}  // namespace

std::optional<Refusal> RectSectionBarRoomRefusal(const RectColumn& c) {
    const RectCage cage = RectColumnCage(c);
    // The text leaves its bracket open on purpose; RectCageBarRoomRefusal adds the spacing and
    // closes it.
    if (std::optional<Refusal> room = RectCageBarRoomRefusal(static_cast<LPCTSTR>(RebarMemberLabel(c.PierNo)),
                                                             "的立柱（[" + std::string(RectColumn::kTable) + "]", cage))
        return room;
    return RectCageSideBarRefusal(RebarMemberLabel(c.PierNo), RectColumn::kTable, cage);
}

// Tests run from the plainest to the most derived, and the first failure is reported and ends the
// check. The order matters: signs and counts are settled before products, spacings and covers are
// worked out from them.
bool CheckRectColumnRebarRow(const RectColumn& c) {
    // A column of no width, depth or height has nothing to reinforce (a null section width drew the
    // bars of a column 0 wide without a word).
    const BadValue bad{RebarMemberLabel(c.PierNo), RectColumn::kTable};
    using R = RectColumn;
    const CString width = rows::LabelOf(&R::SectionWidth), depth = rows::LabelOf(&R::SectionDepth),
                  height = rows::LabelOf(&R::BodyHeight), stirrups = rows::LabelOf(&R::StirrupSpacing),
                  tieLevels = rows::LabelOf(&R::TieLevelSpacing), widthSpacing = rows::LabelOf(&R::WidthBarSpacing),
                  depthSpacing = rows::LabelOf(&R::DepthBarSpacing),
                  widthIntervals = rows::LabelOf(&R::WidthBarIntervals),
                  depthIntervals = rows::LabelOf(&R::DepthBarIntervals), ties = rows::LabelOf(&R::TiesPerLevel);
    // Comes before the above-zero test so that a negative figure is refused with its own reason.
    if (const auto size = FirstNegative(c))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(c))
        return bad(size->field, size->value, kAboveZeroWhy);
    // None of them is no member to schedule.
    if (c.ColumnCount < 1) return bad(rows::LabelOf(&R::ColumnCount), c.ColumnCount, "须不小于1");
    // With no interval in the depth, RectColumnBars would count 2 × 0 - 2 = -2 side bars.
    if (c.DepthBarIntervals < 1) return bad(depthIntervals, c.DepthBarIntervals, "须不小于1");
    // The main bars of a face stand inside it, and a level's ties each hold a bar of the width face:
    // counts beyond these no column holds (32767 ties a level drew for minutes).
    if (c.WidthBarIntervals * c.WidthBarSpacing >= c.SectionWidth)
        return bad(widthIntervals, c.WidthBarIntervals,
                   "乘" + widthSpacing + TableSizeText(c.WidthBarSpacing) + "为" +
                       TableSizeText(c.WidthBarIntervals * c.WidthBarSpacing) + "，不小于" + width +
                       TableSizeText(c.SectionWidth),
                   "请减少WidthBarIntervals或减小WidthBarSpacing");
    // Equality is refused too: 5 intervals of 20 in a depth of 100 would put the bar centres on
    // the concrete faces.
    if (c.DepthBarIntervals * c.DepthBarSpacing >= c.SectionDepth)
        return bad(depthIntervals, c.DepthBarIntervals,
                   "乘" + depthSpacing + TableSizeText(c.DepthBarSpacing) + "为" +
                       TableSizeText(c.DepthBarIntervals * c.DepthBarSpacing) + "，不小于" + depth +
                       TableSizeText(c.SectionDepth),
                   "请减少DepthBarIntervals或减小DepthBarSpacing");
    if (c.TiesPerLevel > c.WidthBarIntervals + 1)
        return bad(ties, c.TiesPerLevel,
                   "多于宽度面的钢筋根数（WidthBarIntervals+1）" + TableSizeText(c.WidthBarIntervals + 1));
    // Stirrups and tie levels one bar's diameter apart at least (a spacing of 0.001 with the intervals
    // a face holds drew 72 MB without a word); the bars of the section by the rule of every section.
    auto diameter = [](double d, int grade) { return 0.1 * RebarSpecOfGrade(d, grade).diameter; };
    if (const std::optional<Refusal> refusal = RectSectionBarRoomRefusal(c)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // The stirrup round the main bars, centred in each face, keeps its cover to the face.
    const RectColumnOuterDiameters od = RectColumnOuterDiametersOf(c);
    // How far the stirrup reaches beyond a main bar's centre: half the main bar and the whole
    // stirrup, in cm. Outer diameters of 28 and 12 mm give 1.4 + 1.2 = 2.6.
    const double stirrup = 0.05 * od.od1 + 0.1 * od.od3;
    // The last figure of each run is the distance from the face to the first bar's centre. A width
    // of 120 with a run of 100 gives 10, and a reach of 2.6 leaves 7.4 as cover.
    for (const FaceBarRun& run :
         {FaceBarRun{"宽度面钢筋间隔数WidthBarIntervals", c.WidthBarIntervals, "宽度面钢筋间距WidthBarSpacing",
                     c.WidthBarSpacing, "截面宽度SectionWidth", c.SectionWidth,
                     (c.SectionWidth - c.WidthBarIntervals * c.WidthBarSpacing) / 2},
          FaceBarRun{"厚度面钢筋间隔数DepthBarIntervals", c.DepthBarIntervals, "厚度面钢筋间距DepthBarSpacing",
                     c.DepthBarSpacing, "截面厚度SectionDepth", c.SectionDepth,
                     (c.SectionDepth - c.DepthBarIntervals * c.DepthBarSpacing) / 2}})
        if (!FaceBarsReach(RebarMemberLabel(c.PierNo), "[" + CString(RectColumn::kTable) + "]", "立柱主筋", run, stirrup,
                           "箍筋绕于其外", kLeastStirrupCover))
            return false;
    // This lower limit also keeps zero out of the divisions by StirrupSpacing in the drawing and
    // the counts.
    if (c.StirrupSpacing < diameter(c.StirrupDiameter, c.StirrupGrade))
        return bad(stirrups, c.StirrupSpacing, "小于箍筋直径" + FigureText(diameter(c.StirrupDiameter, c.StirrupGrade)));
    if (c.TieLevelSpacing < diameter(c.TieDiameter, c.TieGrade))
        return bad(tieLevels, c.TieLevelSpacing, "小于拉筋直径" + FigureText(diameter(c.TieDiameter, c.TieGrade)));
    // The closer of the two spacings gives the most rows, so testing it covers both: 600 at 15 is
    // 40 rows. The message names the spacing that decided, the stirrups' when they are equal.
    if (c.BodyHeight / std::min(c.StirrupSpacing, c.TieLevelSpacing) > kMostBarsInARow)
        return bad(height, c.BodyHeight,
                   "按" + CString(c.StirrupSpacing <= c.TieLevelSpacing ? stirrups : tieLevels) +
                       TableSizeText(std::min(c.StirrupSpacing, c.TieLevelSpacing)) + "排多于" +
                       TableSizeText(kMostBarsInARow) + "层",
                   "请修改BodyHeight、StirrupSpacing或TieLevelSpacing");
    // Where the column stands straight on its pile, the two meeting as the sheets draw them.
    if (const std::optional<Refusal> refusal = ColumnOnPileRefusal(c.OnPile)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    return true;
}

// Builds N1 to N4 in number order. Lengths and counts come from the helpers above and are true
// sizes, while the points of the vertical bars use the drawn height. A column with one depth
// interval still gets its N2 entry, with a count of 0; RectBody filters such bars out of the
// details.
std::vector<RebarBar> RectColumnBars(const RectColumn& c) {
    const RectColumnOuterDiameters od = RectColumnOuterDiametersOf(c);
    const double k1s1 = c.WidthBarIntervals * c.WidthBarSpacing, k2s2 = c.DepthBarIntervals * c.DepthBarSpacing;
    const double La = c.BottomAnchorage, Lt = c.TopAnchorage;
    std::vector<RebarBar> bars;

    // The label keeps L as a letter and adds only the anchorages: 40 and 40 read "L+80.0".
    const CString legText = FormatNumber("L+%.1f", La + Lt);
    auto vertical = [&](int number, int grade, int count, double diameter) {
        bars.push_back(GradedBar(number, grade, diameter, count, RectVerticalBarLength(c),
                                 {AcGePoint3d(0, La / 2, 0), AcGePoint3d(0, La / 2 + RectColumnDrawnHeight(c) + La + Lt, 0)}));
        LabelSegment(bars.back(), 0, 1, legText);
    };
    // The corners belong to N1 alone. With 5 width and 4 depth intervals this makes 12 and 6 bars,
    // together the 18 places round the cage.
    vertical(1, c.MainBarGrade, 2 * c.WidthBarIntervals + 2, c.MainBarDiameter);
    vertical(2, c.SideBarGrade, 2 * c.DepthBarIntervals - 2, c.SideBarDiameter);

    const double e = RectStirrupHook(od.od3);
    const double a3 = k1s1 / 2 + (od.od1 + od.od3) / 20, b3 = k2s2 / 2 + (od.od1 + od.od3) / 20;
    std::vector<AcGePoint3d> points;
    // The path starts one hook length to the right of the upper right corner, runs round the other
    // three corners and ends one hook length above that same corner. Both hooks therefore leave
    // from one point, and the outline closes there.
    for (const auto& [x, y] : {std::pair{a3 + e, b3}, {-a3, b3}, {-a3, -b3}, {a3, -b3}, {a3, b3 + e}})
        points.emplace_back(x, y, 0);
    RebarBar stirrup = GradedBar(3, c.StirrupGrade, c.StirrupDiameter, RectStirrupCount(c), RectStirrupLength(c), points);
    // Points 2 and 1 bound the left side, which is the depth; points 2 and 3 bound the bottom,
    // which is the width.
    LabelSegment(stirrup, 2, 1, FormatNumber("%.1f", k2s2 + 0.1 * (od.od1 + od.od3)));
    LabelSegment(stirrup, 2, 3, FormatNumber("%.1f", k1s1 + 0.1 * (od.od1 + od.od3)));
    // The hook's run, from the corner it leaves.
    stirrup.labels.push_back({AcGePoint3d(points[3].x, points[0].y, 0), points[0], FormatNumber("%.0f", e).str()});
    // The vector takes a copy, so the labels have to be on the stirrup before this line.
    bars.push_back(stirrup);

    // r is the tail and w4 half the straight run. Both tails turn to the same side, and 2 r + 2 w4
    // equals RectTieLength.
    const double r = RectTieTail(c.TieDiameter, c.TieGrade), w4 = k2s2 / 2 + (od.od1 + od.od4) / 20;
    bars.push_back(GradedBar(4, c.TieGrade, c.TieDiameter, RectTieCount(c), RectTieLength(c),
                             {AcGePoint3d(r, w4, 0), AcGePoint3d(0, w4, 0), AcGePoint3d(0, -w4, 0), AcGePoint3d(r, -w4, 0)}));
    LabelSegment(bars.back(), 2, 1, FormatNumber("%.1f", k2s2 + 0.1 * (od.od1 + od.od4)));
    return bars;
}

std::vector<RebarScheduleBlock> RectColumnScheduleBlocks(const RebarMemberChoice<RectColumn>& choice) {
    std::vector<RebarScheduleBlock> blocks;
    for (const RebarLayoutClass& k : choice.classes) {
        // The class's first row stands for all its members, which the header describes as equal
        // piers, so a class must hold at least one row.
        const RectColumn& c = choice.kept[k.rows.front()];
        RebarScheduleBlock block = ClassBlock(RectColumnBars(c), ClassMembers(choice, k));
        block.pier[1] = ClassPierLabels(choice, k);
        block.parameter[1] = FormatNumber("L=%.1f", c.BodyHeight);
        // Whole spacings in the body height alone, without anchorages: 600 at 15 gives N=40. This
        // is the N of the "N×" dimension in the views, not the stirrup count of the schedule.
        block.parameter[2].Format("N=%d", static_cast<int>(c.BodyHeight / c.StirrupSpacing));
        blocks.push_back(block);
    }
    return blocks;
}

double RectColumnConcreteVolume(const RebarMemberChoice<RectColumn>& choice) {
    // The factor turns cm³ into m³: 120 × 100 × 600 is 7.2 m³ for one column.
    return ClassesConcreteVolume(
        choice, [](const RectColumn& c) { return c.SectionWidth * c.SectionDepth * c.BodyHeight * 1e-6; });
}

std::string RectColumnNotes(const RebarMemberChoice<RectColumn>& choice) {
    std::string notes = "\n2.本图适用于第";
    notes += KeptPierNumbers(choice);
    notes += "号墩台墩柱。";
    char text[256];
    std::snprintf(text, sizeof text, "\n3.本图中钢筋大样标注数据为第%d号桥墩墩柱数据，全部钢筋数量请参见钢筋明细表。",
                  choice.chosen.PierNo);
    return notes + text + "\n4.图中钢筋位置尺寸均计至钢筋中心。";
}

void DrawRectColumnElevationRebar(AcGePoint3d base, const RectColumn& c, const char* group,
                                  const DrawingParameters& style) {
    DrawRectFace(base, c, {c.SectionWidth, c.WidthBarIntervals, c.WidthBarSpacing, true}, group, style);
}

void DrawRectColumnSideRebar(AcGePoint3d base, const RectColumn& c, const char* group,
                             const DrawingParameters& style) {
    DrawRectFace(base, c, {c.SectionDepth, c.DepthBarIntervals, c.DepthBarSpacing, false}, group, style);
}

// Runs the command from the project's rows to the finished sheet. The rows are read and checked
// first, then the three views of the chosen column are placed, then the bar details, tables and
// notes. Messages collected on the way in said are written into the notes at the end.
void RectBody() {
    const DrawingContext context = CommandContext();
    // What stands on the piles before the rows are checked; every column then at its own height.
    const std::optional<RebarMemberChoice<RectColumn>> choice = StartRebarSheet<RectColumn>(
        context.project, "绘矩形截面柱式墩身钢筋构造图", "\n没有建立矩形截面柱式墩身钢筋布置信息。",
        CheckRectColumnRebarRow, ReadColumnsOnPiles<RebarMemberChoice<RectColumn>>, &RowsAllDrawable<RectColumn>,
        [](CDaoDatabase* project, RebarMemberChoice<RectColumn>& c) {
            return TakeColumnHeights(project, c, "矩形截面柱式墩身", rows::LabelOf(&RectColumn::BodyHeight),
                                     RectColumnLayoutSizes);
        });
    // Without a choice the command ends before it has asked for a point or drawn anything.
    if (!choice) return;
    std::vector<CString> said;
    SayLines(choice->said, said);
    // The views show the chosen column; a bar kind the schedule lists that it has none of is
    // detailed from a column that has it, said.
    const std::vector<BorrowedDetail<RectColumn>> borrowed = DetailsBorrowed(*choice, RectColumnBars);
    if (const CString line = BorrowedDetailsLine(*choice, borrowed); !line.IsEmpty()) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
    const RectColumn& col = choice->chosen;
    const int pier = col.PierNo;

    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位墩身钢筋立面基点:", true);
    // The pier number is part of each group name, so views of different piers stay side by side
    // and only the same pier's view is replaced.
    DrawRectColumnElevationRebar(base, col, FormatGroupName("LM_%d", pier).c_str(), context.parameters);
    AcGePoint3d side(0, 0, 0);
    GetPointOrOrigin(&side, "\n请定位墩身钢筋侧面基点:", true);
    DrawRectColumnSideRebar(side, col, FormatGroupName("CM_%d", pier).c_str(), context.parameters);
    AcGePoint3d centre(0, 0, 0);
    GetPointOrOrigin(&centre, "\n请定位墩身钢筋横断面中心点:", true);
    const RectColumnOuterDiameters bars = RectColumnOuterDiametersOf(col);
    DrawRectSectionRebar(centre, col.SectionWidth, col.SectionDepth, col.WidthBarIntervals, col.WidthBarSpacing,
                         col.DepthBarIntervals, col.DepthBarSpacing, bars.od1, bars.od3, bars.od4, col.TiesPerLevel,
                         "横断面", FormatGroupName("DM_%d", pier).c_str(), context.parameters);

    // The details of the bars the chosen column has, and of those it has none of from a column that
    // has them.
    std::vector<RebarBar> details;
    for (const auto& [bar, from] :
         DetailedBars(*choice, borrowed, [](const RectColumn& c) { return BarsCounted(RectColumnBars(c)); }))
        details.push_back(bar);
    // Stopping here leaves the three views in the drawing but makes no tables, notes or sheet.
    if (!PlaceDetails(details, DetailPlacer(context.parameters))) return;
    // Built once and used for both tables, so the material quantities are added up from the very
    // rows the schedule shows.
    const std::vector<RebarScheduleBlock> blocks = RectColumnScheduleBlocks(*choice);
    DrawRebarScheduleTable(blocks, "矩形墩柱单柱钢筋明细表", context.parameters, "STEEL_TABLE");
    DrawRebarMaterialTable(ClassMaterials(blocks, "30号混凝土(#)", RectColumnConcreteVolume(*choice)), "矩形墩柱材料数量表",
                           context.parameters, FormatGroupName("Table2_%d", pier).c_str());
    DrawRebarNotes(context.parameters, AppendNotes(RectColumnNotes(*choice), said), pier);
    MakeRebarSheet(context, SubstructureSheetSteps(), g_RectColumnRebarOrdinals);
}
