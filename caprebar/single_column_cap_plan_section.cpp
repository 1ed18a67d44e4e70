// The single-column cap beam's plan "PM" (origin at its upper-left corner) and its section "HDM" at
// the pier axis (origin at its left side, the top at the elevation's top over the axis). The plan:
// the outline with the hidden lines where the bottom changes slope, the column, the top main bars,
// every stirrup with its leader from beyond the right end in its height group's row, the zones'
// dimensions. The section: the cages' dots under their letters, the side bars led down to their
// number, the stirrups' loops and the tie, which it records, group by group, each number in a circle
// beside its group's leaders in the plan.
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_layout.h"
#include "caprebar/dimension_chain.h"
#include "caprebar/plan_columns.h"
#include "caprebar/single_column_cap_rebar.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "rebar/cut_length.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

constexpr const char* kCapPlan = "PM";
constexpr const char* kCapSection = "HDM";

// A filled dot as thick as the bar.
void Dot(AcGePoint3d p, double diameter) { AddRebarPoint(p, diameter / 2, kCapSection, diameter / 2); }

// The groups the records take, in order, with the stirrups each stands for: the end groups, then the
// slope groups, one merged group when the top's two slopes are equal. A group without stirrups
// adds nothing (it has no height to average).
struct RecordedGroup {
    int count = 0;
    double average = 0, shortest = 0, longest = 0;
    StirrupGroup label = LeftSlope;
};
std::vector<RecordedGroup> RecordedGroups(const SingleColumnCapRun& run) {
    const StirrupGroupSums& g = run.groups;
    std::vector<RecordedGroup> out;
    auto add = [&](StirrupGroup group, StirrupGroup label) {
        if (g.count[group] > 0) out.push_back({g.count[group], g.Average(group), g.shortest[group], g.longest[group], label});
    };
    add(LeftEnd, LeftEnd);
    add(RightEnd, RightEnd);
    if (run.layout.i1 == run.layout.i2 && g.count[LeftSlope] > 0 && g.count[RightSlope] > 0) {
        // Both slopes alike: one group, at the mean of all its stirrups.
        const int count = g.count[LeftSlope] + g.count[RightSlope];
        out.push_back({count, (g.sum[LeftSlope] + g.sum[RightSlope]) / count,
                       std::min(g.shortest[LeftSlope], g.shortest[RightSlope]),
                       std::max(g.longest[LeftSlope], g.longest[RightSlope]), LeftSlope});
    } else if (run.layout.i1 == run.layout.i2) {
        add(g.count[LeftSlope] > 0 ? LeftSlope : RightSlope, LeftSlope);
    } else {
        add(LeftSlope, LeftSlope);
        add(RightSlope, RightSlope);
    }
    return out;
}

// The stirrup records: each loop type in each group at the group's height, then the tie; each number
// in a circle in the plan, h right of its group's label point and 2h right of the one before at that
// point (groups whose leaders share a row share it).
void RecordLoopsAndTies(SingleColumnCapRun& run, const SingleColumnSection& section) {
    const SingleColumnCapLayout& c = run.layout;
    const double d = c.row.StirrupDiameter, hAx = section.hAx;
    const std::vector<RecordedGroup> groups = RecordedGroups(run);
    // A label point, where its next circle goes and the numbers it shows (a bar of two groups whose
    // leaders share a row is shown there once).
    struct Row {
        AcGePoint3d at, next;
        std::vector<int> shown;
    };
    std::vector<Row> next;
    auto circle = [&](StirrupGroup label, int number) {
        const AcGePoint3d at = run.labels[label];
        auto it = std::find_if(next.begin(), next.end(), [&](const Row& r) { return r.at == at; });
        if (it == next.end()) it = next.insert(next.end(), {at, at + AcGeVector3d(run.h, 0, 0), {}});
        if (std::find(it->shown.begin(), it->shown.end(), number) != it->shown.end()) return;
        it->shown.push_back(number);
        CString text;
        text.Format("%d", number);
        DrawNumberCircle(run.style, it->next, text, kCapPlan, "注释");
        it->next.x += 2 * run.h;
    };
    // A group's stirrups differ in height where the beam's depth changes along it: recorded at their
    // mean height with the range from the lowest to the highest.
    for (const RecordedGroup& group : groups)
        for (const LoopType& type : SingleColumnLoopTypes(c, section, KindCodeOf(run.grade))) {
            auto at = [&](double height) {
                CapBars::Sized loop{{type.shape.begin(), type.shape.end()}, type.cutLength - 2 * hAx + 2 * height};
                for (int corner : {2, 3}) loop.points[corner].y += hAx - height;
                return loop;
            };
            circle(group.label, run.bars.AddRange(run.grade, d, type.count * group.count, at(group.average),
                                                  at(group.shortest), at(group.longest)));
        }
    if (!section.tie) return;
    const std::array<AcGePoint3d, 2>& tie = *section.tie;
    const double cut = ComputeBentBarCutLength(d, KindCodeOf(run.grade), tie.data(), 2, 180, 180);
    for (const RecordedGroup& group : groups) {
        auto at = [&](double height) {
            return CapBars::Sized{{tie[0], tie[1] + AcGeVector3d(0, hAx - height, 0)}, cut - hAx + height};
        };
        circle(group.label, run.bars.AddRange(run.grade, d, group.count, at(group.average), at(group.shortest),
                                              at(group.longest), 180, 180));
    }
}

}  // namespace

void DrawSingleColumnCapPlan(SingleColumnCapRun& run) {
    const SingleColumnCapLayout& c = run.layout;
    const SingleColumnCapBeamRecord& r = c.row;
    const double h = run.h, C = c.C, xP = c.xA(), xE = c.xE(), e = c.e, g = c.g, cS = r.SideCover;
    EraseNamedGroup(kCapPlan);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋平面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const double xs[] = {0, c.B1, c.L1, c.L1 + c.B3, xE};
    std::vector<AcGePoint3d> t;
    for (double x : xs) t.push_back(XY(x, 0));
    for (int i = 4; i >= 0; --i) t.push_back(XY(xs[i], -C));
    AddClosedPolyline(t.data(), 10, kCapPlan, -1);
    SetCurrentLayer("虚线");
    if (c.B1 > 0) AddLinePolyline(t[1], t[8], kCapPlan, -1);
    if (c.B4 > 0) AddLinePolyline(t[3], t[6], kCapPlan, -1);
    DrawPlanColumn(XY(xP, -C / 2), r.ColumnShape, r.ColumnAlong, r.ColumnAcross, kCapPlan);

    SetCurrentLayer("标注");
    DimensionBuilder d;
    DimensionAlong(d, t[0], t[9], -2 * h, nullptr, kCapPlan, run.style.DimTextStyle);
    DimensionChain ends(false, -C - 2 * h, -1, h, kCapPlan, run.style.DimTextStyle);
    ends.Add(t[9], XY(e, -C));
    ends.Add(XY(e, -C), XY(xE - e, -C));
    ends.Add(XY(xE - e, -C), t[5]);
    const double below = ends.Draw();
    DimensionAcross(d, t[9], t[5], -C - 4 * h - below, nullptr, kCapPlan, run.style.DimTextStyle);

    SetCurrentLayer("钢筋");
    for (int k = 0; k < c.n; ++k) AddLinePolyline(XY(e, -cS - k * c.sC), XY(xE - e, -cS - k * c.sC), kCapPlan, c.oT);
    // Every stirrup across the width, led from beyond the right end in its group's row; the last
    // leader's start is where the group's numbers go.
    const double topY = -cS + (c.oG + c.oT) / 2, length = C - 2 * cS + std::max(c.oT, c.oB) + c.oG;
    for (const SingleColumnStirrup& s : SingleColumnStirrups(c)) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(s.x, topY), XY(s.x, topY - length), kCapPlan, c.oG);
        const double y = -cS - (LeaderRow(c, s.group) + 0.5) * c.sC;
        DrawArrowText(run.style, XY(xE + 2 * h, y), XY(s.x, y), "", kCapPlan);
        run.labels[s.group] = XY(xE + 2 * h, y);
    }
    if (c.i1 == c.i2) run.labels[RightSlope] = run.labels[LeftSlope];

    // The zones along the top edge.
    SetCurrentLayer("标注");
    const SingleColumnStirrupZones z = SingleColumnZones(c);
    const double sP = r.ColumnTopPitch, sD = r.DensePitch, sA = r.ArmPitch, leftEnd = e + g, rightEnd = xE - e - g;
    DimensionChain zones(false, 2 * h, 1, h, kCapPlan, run.style.DimTextStyle);
    zones.Add(XY(xP - z.zP, 0), XY(xP + z.zP, 0), SpacingChainText(z.nP, sP));
    zones.Add(XY(xP - z.zP - z.Dz, 0), XY(xP - z.zP, 0), SpacingChainText(r.Dense, sD));
    zones.Add(XY(leftEnd, 0), XY(leftEnd + z.remL, 0));
    zones.Add(XY(leftEnd + z.remL, 0), XY(leftEnd + z.remL + (z.nAL - 1) * sA, 0), SpacingChainText(z.nAL - 1, sA));
    zones.Add(XY(xP + z.zP, 0), XY(xP + z.zP + z.Dz, 0), SpacingChainText(r.Dense, sD));
    zones.Add(XY(rightEnd - z.remR, 0), XY(rightEnd, 0));
    zones.Add(XY(xP + z.zP + z.Dz, 0), XY(rightEnd - z.remR, 0), SpacingChainText(z.nAR - 1, sA));
    // The ends to the end stirrups, which stand at N2's end legs, e + g in.
    zones.Add(XY(0, 0), XY(leftEnd, 0));
    zones.Add(XY(rightEnd, 0), XY(xE, 0));
    const double above = zones.Draw();

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(xP, 7 * h + above), "平面", kCapPlan);
}

void DrawSingleColumnCapSection(SingleColumnCapRun& run) {
    const SingleColumnCapLayout& c = run.layout;
    const SingleColumnCapBeamRecord& r = c.row;
    const double h = run.h, C = c.C, H1 = c.H1, D = r.ColumnAlong, yT = c.yA(), cS = r.SideCover, sC = c.sC;
    EraseNamedGroup(kCapSection);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位横断面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const AcGePoint3d box[4] = {XY(0, yT), XY(C, yT), XY(C, yT - H1), XY(0, yT - H1)};
    AddClosedPolyline(box, 4, kCapSection, -1);
    const double foot = yT - 1.6 * H1;
    AddLinePolyline(XY((C - D) / 2, yT - H1), XY((C - D) / 2, foot), kCapSection, -1);
    AddLinePolyline(XY((C + D) / 2, yT - H1), XY((C + D) / 2, foot), kCapSection, -1);
    DrawBreakLine(run.style, XY((C - D) / 2, foot), XY((C + D) / 2, foot), kCapSection);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(C / 2, yT + 2 * h), XY(C / 2, yT + 2 * h - 1.6 * H1 - 4 * h), kCapSection, -1);

    SetCurrentLayer("标注");
    DimensionBuilder d;
    DimensionAcross(d, box[3], box[2], yT - 1.6 * H1 - 2 * h, nullptr, kCapSection, run.style.DimTextStyle);
    DimensionAlong(d, box[3], box[0], -5 * h, nullptr, kCapSection, run.style.DimTextStyle);
    DimensionAcross(d, XY((C - D) / 2, yT - H1), XY((C + D) / 2, yT - H1), yT - H1 - 2 * h, nullptr, kCapSection,
                    run.style.DimTextStyle);

    // The width chain over the section, then the cages: the top layer's dots (a letter other than A
    // to D would keep the count before it: the row is refused), the bottom bar's, and the letter in
    // its box over the chain. The boxes stand 5.5h over the top, or higher where they would reach
    // down to the chain's texts.
    SetCurrentLayer("标注");
    DimensionChain across(false, yT + 2 * h, 1, h, kCapSection, run.style.DimTextStyle);
    across.Add(XY(0, yT), XY(cS, yT));
    across.Add(XY(cS, yT), XY(C - cS, yT), SpacingChainText(c.n - 1, sC));
    across.Add(XY(C - cS, yT), XY(C, yT));
    const double boxTop = std::max(yT + 5.5 * h, yT + 4 * h + across.Draw() + 1.5 * sC);
    const std::string letters = static_cast<LPCTSTR>(r.Cages);
    for (int k = 0; k < c.n; ++k) {
        const double x = cS + k * sC;
        const SingleColumnCageType* type = c.TypeOf(letters[k]);
        SetCurrentLayer("钢筋");
        for (int j = 0; j < (type ? type->topLayers : 1); ++j) Dot(XY(x, yT - r.TopCover - j * c.oT), c.oT);
        Dot(XY(x, yT - H1 + r.BottomCover), c.oB);
        SetCurrentLayer("注释");
        const AcGePoint3d label[4] = {XY(x - sC / 2, boxTop), XY(x + sC / 2, boxTop), XY(x + sC / 2, boxTop - 1.5 * sC),
                                      XY(x - sC / 2, boxTop - 1.5 * sC)};
        AddClosedPolyline(label, 4, kCapSection, -1);
        AddText(XY(x, boxTop - 0.75 * sC), letters.substr(k, 1).c_str(), AnnotationTextStyle(run.style), kCapSection, 1.2 * sC,
                0, -1, -1);
    }

    // The side bars inside the outermost stirrup legs, against them, each led down to under the
    // section, the number under both.
    const SingleColumnSection section = SingleColumnSectionStirrups(c);
    const double leftInside = section.legTops.front().x + (c.oG + c.oS) / 2;
    const double rightInside = section.legTops.back().x - (c.oG + c.oS) / 2, leaderEnd = yT - H1 - 2 * h;
    for (int k = 0; k < r.SideBars; ++k) {
        const double y = yT - H1 + r.LowestSideBar + k * r.SideBarPitch;
        const AcGePoint3d dots[2] = {XY(leftInside, y), XY(rightInside, y)};
        const double angles[2] = {3.9269908169875, -0.7853981633975};
        for (int side = 0; side < 2; ++side) {
            SetCurrentLayer("钢筋");
            Dot(dots[side], c.oS);
            SetCurrentLayer("注释");
            AcGePoint3d bend = dots[side];
            PolarPoint(dots[side], angles[side], 1.8 * h, &bend);
            const AcGePoint3d leader[3] = {dots[side], bend, XY(bend.x, leaderEnd)};
            AddPolylineRange(leader, 3, kCapSection, -1, 1);
            if (k == r.SideBars - 1 && run.sideBarNumber > 0) {
                CString number;
                number.Format("%d", run.sideBarNumber);
                DrawNumberCircle(run.style, XY(bend.x, leaderEnd - h), number, kCapSection, "注释");
            }
        }
    }
    SetCurrentLayer("标注");
    DimensionChain depths(true, -3 * h, -1, h, kCapSection, run.style.DimTextStyle);
    depths.Add(XY(0, yT), XY(0, yT - r.TopCover));
    depths.Add(XY(0, yT - r.TopCover), XY(0, yT - H1 + r.BottomCover));
    depths.Add(XY(0, yT - H1 + r.BottomCover), XY(0, yT - H1));
    depths.Draw();
    if (r.SideBars > 0) {
        const double lowest = yT - H1 + r.LowestSideBar, highest = lowest + (r.SideBars - 1) * r.SideBarPitch;
        DimensionChain side(true, C + 4 * h, 1, h, kCapSection, run.style.DimTextStyle);
        side.Add(XY(C, yT - H1), XY(C, lowest));
        side.Add(XY(C, lowest), XY(C, highest), SpacingChainText(r.SideBars - 1, r.SideBarPitch));
        side.Add(XY(C, highest), XY(C, yT));
        side.Draw();
    }

    // The stirrups: the loops and the tie, then their records.
    SetCurrentLayer("钢筋");
    run.grade = CapBeamGradeCode(r.StirrupGrade, run.grade);
    for (const auto& loop : section.loops) AddClosedPolyline(loop.data(), 4, kCapSection, c.oG);
    if (section.tie) AddLinePolyline((*section.tie)[0], (*section.tie)[1], kCapSection, c.oG);
    RecordLoopsAndTies(run, section);

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(C / 2, std::max(yT + 9 * h, boxTop + 3 * h)), "Ⅰ-Ⅰ", kCapSection);
}
