// The design line: grade lines and vertical curves of the turn points, cut at the ends of the
// stretch. A vertical curve starts and ends the tangent length t = R·atan|g2 - g1| / 2 from its
// turn point along the grade lines, as the profiles were designed.
#include "layout/design_profile.h"

#include <cmath>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/refusal.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "platform/mfc/app.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

constexpr const char* kGroup = "CenterLine_V";

struct Profile {
    ProfilePlan plan;
    double startElevation = 0;  // design elevation at the start, before the offset
};

// Why the turn points cannot give the design line from start to end, in the one form after the
// words each fault has been said with; none where they can.
std::optional<Refusal> TurnPointsRefusal(const std::vector<TurnPointRow>& tp, double start, double end) {
    // A stake against the one before it.
    const char* field = "TurnPointStake（变坡点桩号）";
    for (size_t i = 1; i < tp.size(); ++i)
        if (!(tp[i].TurnPointStake > tp[i - 1].TurnPointStake)) {
            CString member, why;
            member.Format("第%d个变坡点", static_cast<int>(i) + 1);
            why.Format("不大于第%d个变坡点的%s，变坡点桩号须逐点增大", static_cast<int>(i),
                       static_cast<LPCTSTR>(TableSizeText(tp[i - 1].TurnPointStake)));
            return Refusal(WordedRefusal("竖曲线资料表中的变坡点桩号必须逐点增大！",
                                 BadValueText(member, TurnPointRow::kTable, field, TableSizeText(tp[i].TurnPointStake), why)));
        }
    if (std::optional<Refusal> curve = VerticalCurvesRefusal(tp)) return curve;
    if (tp.size() < 2 || !(tp.front().TurnPointStake <= start && end <= tp.back().TurnPointStake)) {
        const CString given = tp.empty() ? CString("空")
                                         : TableSizeText(tp.front().TurnPointStake) + "至" + TableSizeText(tp.back().TurnPointStake);
        return Refusal(WordedRefusal("竖曲线资料数据不足。\n竖曲线起终点必须在桥梁起终点范围以外各30米以上！",
                             BadValueText("设计线", TurnPointRow::kTable, field, given,
                                          "须自不大于" + TableSizeText(start) + "至不小于" + TableSizeText(end) + "，且不少于两点")));
    }
    return {};
}

// The turn points read and checked, the stretch's end elevations and the plan. False when the
// profile cannot be drawn; the reason has been shown.
bool PrepareProfile(CDaoDatabase* db, double start, double end, double direction, double d, Profile* profile) {
    std::vector<TurnPointRow> tp;
    if (!ReportRowRead(ReadAllRows(db, tp), {ReadNeed::NoFailure, "数据库中不存在竖曲线资料表！"})) return false;
    if (const std::optional<Refusal> refusal = TurnPointsRefusal(tp, start, end)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    double hs = 0, he = 0;
    if (DesignElevationAtStake(db, start, &hs) != 1 || DesignElevationAtStake(db, end, &he) != 1) return false;
    const double shift = (direction >= 0 ? d : -d) * 100;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const AcGePoint3d ps(start * 100 + cs.SECSX, hs * 100 + cs.SECSY + shift, 0);
    const AcGePoint3d pe(end * 100 + cs.SECSX, he * 100 + cs.SECSY + shift, 0);
    profile->plan = PlanVerticalProfile(tp, ps, pe, direction, d, cs.SECSX, cs.SECSY);
    profile->startElevation = hs;
    return true;
}

void DrawPlan(const ProfilePlan& plan, const char* group) {
    if (plan.firstRadiusWarning)
        AfxMessageBox("竖曲线起点数据不足。\n\n第一个导线点半径不为0,系统无法确定\n该段竖曲线是否进入桥梁范围内，因此\n"
                      "第一个导线点不可用。",
                      MB_OK);
    SetCurrentLayer("路线");
    for (const ProfileSegment& s : plan.segments) {
        if (s.arc)
            AddArcByChord(s.from, s.to, s.radius, s.side, group, -1);
        else
            AddLinePolyline(s.from, s.to, group, -1);
    }
    if (plan.lastRadiusWarning)
        AfxMessageBox("竖曲线终点数据不足。\n\n终点半径不为0,系统无法确定该段竖曲线\n是否进入桥梁范围内，因此设计线只能\n"
                      "绘至倒数第二个导线点的圆弧终点。",
                      MB_OK);
}

}  // namespace

ProfilePlan PlanVerticalProfile(const std::vector<TurnPointRow>& tp, AcGePoint3d ps, AcGePoint3d pe,
                                double direction, double d, double secsx, double secsy) {
    ProfilePlan plan;
    const int n = static_cast<int>(tp.size());
    if (n < 2) return plan;
    const double shift = direction >= 0 ? d : -d;
    std::vector<double> s(n), e(n), r(n);
    std::vector<int> side(n, 0);
    for (int i = 0; i < n; ++i) {
        s[i] = tp[i].TurnPointStake;
        e[i] = tp[i].TurnPointElev + shift;
        r[i] = tp[i].TurnPointRadii;
    }
    std::vector<AcGePoint3d> q(2 * n - 2);
    q[0] = AcGePoint3d(s[0] * 100 + secsx, e[0] * 100 + secsy, 0);
    q[2 * n - 3] = AcGePoint3d(s[n - 1] * 100 + secsx, e[n - 1] * 100 + secsy, 0);
    for (int i = 1; i <= n - 2; ++i) {
        const double g1 = (e[i] - e[i - 1]) / (s[i] - s[i - 1]);
        const double g2 = (e[i + 1] - e[i]) / (s[i + 1] - s[i]);
        const bool crest = g2 <= g1;
        side[i] = crest ? -1 : 1;
        // A line parallel to the profile keeps the curves' centres: a crest's radius grows by the
        // offset, a sag's shrinks.
        if (r[i] != 0) r[i] += crest ? d : -d;
        const double t = 50 * r[i] * std::atan(std::fabs(g2 - g1));
        const double l1 = 100 * std::hypot(s[i] - s[i - 1], e[i] - e[i - 1]);
        const double l2 = 100 * std::hypot(s[i + 1] - s[i], e[i + 1] - e[i]);
        q[2 * i - 1] = AcGePoint3d(s[i - 1] * 100 + (l1 - t) * (s[i] - s[i - 1]) * 100 / l1 + secsx,
                                   e[i - 1] * 100 + (l1 - t) * (e[i] - e[i - 1]) * 100 / l1 + secsy, 0);
        q[2 * i] = AcGePoint3d(s[i] * 100 + (s[i + 1] - s[i]) * t * 100 / l2 + secsx,
                               e[i] * 100 + (e[i + 1] - e[i]) * t * 100 / l2 + secsy, 0);
    }
    const int last = 2 * n - 4;
    for (int k = 0; k <= last; ++k) {
        AcGePoint3d a = q[k], b = q[k + 1];
        if (b.x < ps.x) continue;
        if (a.x <= ps.x) a = ps;
        if (pe.x < a.x) break;
        if (pe.x <= b.x) b = pe;
        if (k == 0 && r[0] != 0) {
            if (q[1].x > ps.x) plan.firstRadiusWarning = true;
            continue;
        }
        if (k == last && r[n - 1] != 0) {
            if (a.x < pe.x) plan.lastRadiusWarning = true;
            break;
        }
        // A curve of no length (an inner turn point without a radius) and a piece cut down to a
        // point have nothing to draw.
        if (a.isEqualTo(b)) continue;
        ProfileSegment piece;
        piece.from = a;
        piece.to = b;
        if (k % 2 == 1) {
            const int m = (k + 1) / 2;
            piece.arc = true;
            piece.radius = r[m] * 100;
            piece.side = side[m];
        }
        plan.segments.push_back(piece);
    }
    return plan;
}

int DrawVerticalProfile(CDaoDatabase* db, const char* group, double start, double end, double direction,
                        double offset) {
    ScopedCurrentLayer keepLayer;
    if (start > end) return 0;
    Profile profile;
    if (!PrepareProfile(db, start, end, direction, offset, &profile)) return 0;
    DrawPlan(profile.plan, group);
    return 1;
}

std::optional<Refusal> DesignLineRefusal(CDaoDatabase* db) {
    std::vector<SubstructureRow> supports;
    std::vector<TurnPointRow> tp;
    if (!ReadSupports(db, &supports) || !ReadAllRows(db, tp)) return {};
    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    return TurnPointsRefusal(tp, stretch.start, stretch.end);
}

int DrawElevationDesignLine(CDaoDatabase* db) {
    ScopedCurrentLayer keepLayer;
    std::vector<SubstructureRow> supports;
    RowRead read = ReadSupports(db, &supports);
    if (!ReportRowRead(read, {ReadNeed::NoFailure, "数据库中无下构布置信息！"})) return 0;
    if (!read) {
        RefuseInMessageBox("数据库中无下构布置信息！");
        return 0;
    }
    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    Profile profile;
    if (!PrepareProfile(db, stretch.start, stretch.end, 0, 0, &profile)) return 0;
    EraseNamedGroup(kGroup);
    DrawPlan(profile.plan, kGroup);
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const AcGePoint3d base(stretch.start * 100 + cs.SECSX, profile.startElevation * 100 + cs.SECSY, 0);
    return SaveGroupBasePoint(db, kGroup, base, kLayoutStateTable);
}

void VertLine() {
    AlignmentCacheScope cache;
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    DrawElevationDesignLine(project);
}
