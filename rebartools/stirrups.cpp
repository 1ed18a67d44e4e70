// A point bar (点钢筋) is a closed lightweight polyline of three vertices, two half circles; its
// centre is the middle of its first two vertices. A point bar placed by the tool set belongs to the
// group of its number, which gives the stirrup its distance from the bar's centre.
#include "rebartools/stirrups.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ge/circ_arc3d.h"
#include "platform/mfc/app.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"

namespace {

struct PointBar {
    AcGePoint3d centre;
    ads_name name;
};

// Asks for a point bar until one is picked; none when the pick is cancelled or fails.
std::optional<PointBar> PickPointBar(const char* prompt) {
    for (;;) {
        PointBar bar;
        AcGePoint3d at;
        AcDbObject* picked = PickEntityOrCancel(prompt, bar.name, &at, AcDb::kForRead);
        if (!picked) return std::nullopt;
        AcDbPolyline* p = AcDbPolyline::cast(picked);
        const bool dot = p && p->isClosed() && p->numVerts() == 3;
        if (dot) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            MidPoint(&bar.centre, a, b);
        }
        picked->close();
        if (dot) return bar;
    }
}

// The dialog's diameter, or the one asked when it gave none. False when the answer was cancelled.
bool EnsureDiameter(RebarBar& bar, const char* prompt) {
    if (bar.diameter != 0) return true;
    return acedGetInt(prompt, &bar.diameter) == RTNORM;
}

// The bar's entity in its group, coloured as bars are.
void FinishPlacedBar(AcDbObjectId id, const RebarBar& bar) {
    if (OpenedObject<AcDbEntity> e(id, AcDb::kForWrite); e) e->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.RebarColor));
}

// Draws a polyline through the points (closed or not) with the rebar line width into the group.
AcDbObjectId AddBarPolyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                            const std::string& group) {
    auto* p = new AcDbPolyline(static_cast<unsigned>(points.size()));
    for (unsigned i = 0; i < points.size(); ++i)
        p->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y), bulges.empty() ? 0.0 : bulges[i]);
    p->setClosed(closed);
    p->setConstantWidth(g_RebarDrawDefaults.RebarLineWidth > 0 ? g_RebarDrawDefaults.RebarLineWidth : 0);
    AcDbObjectId id;
    AppendToModelSpace(id, p);
    AddToNamedGroup(id, group.c_str());
    return id;
}

}  // namespace

void SIDE_RECT() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 布置矩形箍筋!");
    ScopedCurrentLayer layer("钢筋");
    std::optional<PointBar> bar1 = PickPointBar("\n 选择点钢筋1:");
    if (!bar1) return;
    std::optional<PointBar> bar2 = PickPointBar("\n 选择点钢筋2:");
    if (!bar2) return;
    const int n = StoredBarCount();
    CRebarInfoDialog dialog;
    if (!AskRebarInfo(dialog, 2, 8, 0)) return;
    RebarBar bar = dialog.m_bar;
    if (!EnsureDiameter(bar, "\n 请输入钢筋直径<mm>:")) return;

    double d[2] = {0, 0};
    PointBar* bars[2] = {&*bar1, &*bar2};
    const char* prompts[2] = {"\n 请输入点钢筋<1>至箍筋中到中距离(cm):", "\n 请输入点钢筋<2>至箍筋中到中距离(cm):"};
    for (int i = 0; i < 2; ++i) {
        if (std::optional<double> fromGroup = CentreDistanceToPlacedBar(EntityGroup(bars[i]->name), bar)) {
            d[i] = *fromGroup;
        } else if (acedGetReal(prompts[i], &d[i]) != RTNORM) {
            return;
        }
        d[i] = std::fabs(d[i]);
    }
    // The corners stand away from the other point bar by each bar's distance, in x and in y.
    const AcGePoint3d c1 = bar1->centre, c2 = bar2->centre;
    const AcGePoint3d k1(c1.x + (c1.x >= c2.x ? d[0] : -d[0]), c1.y + (c1.y >= c2.y ? d[0] : -d[0]), 0);
    const AcGePoint3d k3(c2.x + (c2.x >= c1.x ? d[1] : -d[1]), c2.y + (c2.y >= c1.y ? d[1] : -d[1]), 0);
    const std::vector<AcGePoint3d> corners = {k1, AcGePoint3d(k3.x, k1.y, 0), k3, AcGePoint3d(k1.x, k3.y, 0), k1};
    const std::string group = PlacedBarGroup(bar.number);
    const AcDbObjectId id = AddClosedPolyline(corners.data(), 4, group.c_str(), g_RebarDrawDefaults.RebarLineWidth);
    FinishPlacedBar(id, bar);
    if (!dialog.m_detailPane) return;
    ComputeRebarLength(bar, 5, corners.data());
    RecordRebarBar(bar, n);
    WriteRebarDetailShape(bar.number.c_str(), 5, corners.data());
    RefreshRebarSchedule(context.parameters);
}

void SIDE_CIRCLE() {
    const DrawingContext context = CommandContext();
    ScopedCurrentLayer layer("钢筋");
    std::optional<PointBar> bars[3];
    const char* prompts[3] = {"\n 选择点钢筋1:", "\n 选择点钢筋2:", "\n 选择点钢筋3:"};
    for (int i = 0; i < 3; ++i)
        if (!(bars[i] = PickPointBar(prompts[i]))) return;
    const AcGeCircArc3d circle(bars[0]->centre, bars[1]->centre, bars[2]->centre);
    if (!circle.isValid()) {
        // Three centres on one line define no circle.
        AfxMessageBox("三个点钢筋的圆心在一条直线上，不能确定圆形箍筋!", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int n = StoredBarCount();
    CRebarInfoDialog dialog;
    if (!AskRebarInfo(dialog, 2, 14, 0)) return;
    RebarBar bar = dialog.m_bar;
    if (!EnsureDiameter(bar, "\n 请输入钢筋直径(mm):")) return;
    double d = 0;
    CString prompt;
    prompt.Format("\n 请输入点钢筋至箍筋中到中距离(cm):<%d>", 0);
    const int status = acedGetReal(prompt, &d);
    if (status != RTNORM && status != RTNONE) return;
    if (status == RTNONE) d = 0;

    // The ring is always a polyline, at any line width: its detail traces it.
    const AcGePoint3d c = circle.center();
    const double r = circle.radius() + d;
    const std::string group = PlacedBarGroup(bar.number);
    const AcDbObjectId id = AddBarPolyline({AcGePoint3d(c.x + r, c.y, 0), AcGePoint3d(c.x - r, c.y, 0), AcGePoint3d(c.x + r, c.y, 0)},
                                           {1, 1, 1}, true, group);
    FinishPlacedBar(id, bar);
    if (!dialog.m_detailPane) return;
    {
        OpenedObject<AcDbPolyline> ring(id, AcDb::kForRead);
        ComputePolylineRebarLength(bar, ring.get());
    }
    // The overlap of the ring's ends: one diameter (mm taken as cm) more.
    const double length = bar.diameter + bar.lengths[0];
    bar.lengths = {length, length, length};
    bar.startHook = 3;
    bar.endHook = kNoHook;
    RecordRebarBar(bar, n);
    WriteRebarDetailReference(bar.number.c_str(), HandleText(id).c_str(), nullptr, nullptr);
    RefreshRebarSchedule(context.parameters);
}

void SIDE_HELIX() {
    const DrawingContext context = CommandContext();
    ScopedCurrentLayer layer("钢筋");
    ads_point s, e;
    double D = 0, p = 0;
    int turns = 0;
    if (acedGetPoint(nullptr, "\n 选择螺旋箍筋的起点:", s) != RTNORM) return;
    if (acedGetPoint(s, "\n 选择螺旋箍筋的延伸方向:", e) != RTNORM) return;
    if (acedGetReal("\n 输入箍筋的缠绕直径(cm):", &D) != RTNORM) return;
    if (acedGetReal("\n 输入螺旋箍筋的螺距(cm):", &p) != RTNORM) return;
    // A spiral has at least one turn.
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetInt("\n 输入螺旋箍筋的圈数:", &turns) != RTNORM) return;

    const AcGePoint3d S(s[0], s[1], 0), E(e[0], e[1], 0);
    double a = 0;
    AngleOfPoints(S, E, &a);
    std::vector<AcGePoint3d> points;
    auto add = [&](AcGePoint3d q) {
        for (const AcGePoint3d& earlier : points)
            if (earlier == q) return;  // the end of a turn is the start of the next
        points.push_back(q);
    };
    for (int j = 0; j < turns; ++j) {
        AcGePoint3d start, middle, left, right, end;
        PolarPoint(S, a, j * p, &start);
        PolarPoint(S, a, (j + 0.5) * p, &middle);
        PolarPoint(middle, a - kHalfPi, D / 2, &right);
        PolarPoint(middle, a + kHalfPi, D / 2, &left);
        PolarPoint(S, a, (j + 1) * p, &end);
        add(start);
        add(right);
        add(left);
        add(end);
    }
    const int n = StoredBarCount();
    CRebarInfoDialog dialog;
    if (!AskRebarInfo(dialog, 2, 9, 0)) return;
    RebarBar bar = dialog.m_bar;
    const AcDbObjectId id = AddBarPolyline(points, {}, false, PlacedBarGroup(bar.number));
    FinishPlacedBar(id, bar);
    if (!dialog.m_detailPane) return;
    // The spiral's length, with the constants its schedules were always made with.
    const double length = turns * std::sqrt(D * D * 9.8696 + p * p) + D * 3.14159;
    bar.lengths = {length, length, length};
    RecordRebarBar(bar, n);
    WriteRebarDetailReference(bar.number.c_str(), HandleText(id).c_str(), nullptr, nullptr);
    RefreshRebarSchedule(context.parameters);
}
