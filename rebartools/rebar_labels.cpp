#include "rebartools/rebar_labels.h"

#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/arrow_blocks.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/system_variables.h"
#include "platform/db/object_id.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "platform/mfc/app.h"
#include "platform/win/message_box.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "rebar/polyline_geometry.h"
#include "rebartools/label_jigs.h"
#include "rebartools/polar.h"

namespace {

double LabelRadius(const DrawingParameters& style) { return AnnotationTextHeight(style) * g_ChineseTextWidthFactor; }

// The number in its circle about c.
void DrawLabelCircle(const DrawingParameters& style, AcGePoint3d c, const char* text, const char* group) {
    AddRebarDot(c, LabelRadius(style), group, -1);
    AddText(c, text, AnnotationTextStyle(style), group, AnnotationTextHeight(style), -1, -1, -1);
}

// The index of the point farthest from `from`; ties go to the later point.
size_t Farthest(const std::vector<AcGePoint3d>& points, AcGePoint3d from) {
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].distanceTo(from) >= points[best].distanceTo(from)) best = i;
    return best;
}

// The label line over the points where the bars meet it (feet or crossings, at least one): from one
// end of them to the other when the point the user gave lies between the ends, else from the end
// farther from that point to the point; the circle touches the line's end from outside.
void DrawLabelLineAndCircle(const DrawingParameters& style, const std::vector<AcGePoint3d>& on, AcGePoint3d origin,
                            AcGePoint3d given, const char* text, const char* group) {
    const AcGePoint3d a = on[Farthest(on, origin)];
    const AcGePoint3d b = on[Farthest(on, a)];
    AcGePoint3d start = a, end = given;
    if (IsPointOnSegment(a, b, given)) end = b;
    else if (b.distanceTo(given) > a.distanceTo(given)) start = b;
    AddLinePolyline(start, end, group, -1);
    DrawLabelCircle(style, Polar(end, Angle(start, end), LabelRadius(style)), text, group);
}

// Point bars of a selection, in its order: closed lightweight polylines of three vertices, their
// centres the middle of the first two vertices.
std::vector<AcGePoint3d> PointBarCentres(ads_name set) {
    std::vector<AcGePoint3d> centres;
    long n = 0;
    acedSSLength(set, &n);
    for (long i = 0; i < n; ++i) {
        ads_name e;
        AcDbObjectId id;
        if (acedSSName(set, i, e) != RTNORM || acdbGetObjectId(id, e) != Acad::eOk) continue;
        AcDbPolyline* p = nullptr;
        if (acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk || !p) continue;
        if (p->isClosed() && p->numVerts() == 3) {
            AcGePoint3d a, b, m;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            MidPoint(&m, a, b);
            centres.push_back(AcGePoint3d(m.x, m.y, 0));
        }
        p->close();
    }
    return centres;
}

// The user's selection and the label text typed after it; false when either is not given.
bool AskSelectionAndText(const char* noSelection, ads_name set, std::string* text) {
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) {
        acutPrintf(noSelection);
        return false;
    }
    char typed[kMaxInputText] = "";
    if (acedGetString(0, "\n 输入钢筋编号:", typed) != RTNORM) {
        acedSSFree(set);
        return false;
    }
    *text = typed;
    return true;
}

// The point bars the user selects and the label text; false when either is not given.
bool GatherPointBars(std::vector<AcGePoint3d>* centres, std::string* text) {
    acutPrintf("\n 请选择要标注的点钢筋:");
    ads_name set;
    if (!AskSelectionAndText("\n 没有选择 ", set, text)) return false;
    *centres = PointBarCentres(set);
    acedSSFree(set);
    return true;
}

bool RefuseNoPointBar(const std::vector<AcGePoint3d>& centres) {
    if (!centres.empty()) return false;
    MessageBox(nullptr, "您没有选中任何点钢筋!", "错误操作", MB_ICONERROR);
    return true;
}

AcGePoint3dArray ToArray(const std::vector<AcGePoint3d>& points) {
    AcGePoint3dArray a;
    for (const AcGePoint3d& p : points) a.append(p);
    return a;
}

// The label circle dragged about from the points; the last cursor position whatever the drag's end.
AcGePoint3d DragLabelCentre(const DrawingParameters& style, const AcGePoint3dArray& points, const char* text) {
    CLabelLeaderJig jig(points, text, AnnotationTextStyle(style));
    jig.DragLeader();
    return jig.m_point;
}

// Leaders from the points to the circle at c (ending on it), then the circle.
void DrawStar(const DrawingParameters& style, const AcGePoint3dArray& points, AcGePoint3d c, const char* text) {
    const double r = LabelRadius(style);
    for (const AcGePoint3d& p : points) AddLinePolyline(p, Polar(p, Angle(p, c), p.distanceTo(c) - r), nullptr, -1);
    DrawLabelCircle(style, c, text, nullptr);
}

AcGePoint3d ToPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

}  // namespace

void LabelDotsParallel(const DrawingParameters& style, const char* text, int count, const AcGePoint3d* centres,
                       AcGePoint3d E, AcGePoint3d L, const char* group) {
    if (count < 1 || !centres) return;
    if (count == 1) {
        AfxMessageBox("请选用单根钢筋标注!");
        return;
    }
    ScopedCurrentLayer layer("标注");
    const double a = Angle(centres[0], E);
    std::vector<AcGePoint3d> feet;
    for (int i = 0; i < count; ++i) {
        AcGePoint3d foot;
        // A bar whose line runs along the label line meets it nowhere: it gets no extension line.
        if (!IntersectLines(E, L, centres[i], Polar(centres[i], a, 10.0), &foot)) {
            acutPrintf("\n 点钢筋的延伸线与标注线平行!");
            continue;
        }
        AddLinePolyline(centres[i], foot, group, -1);
        feet.push_back(foot);
    }
    if (!feet.empty()) DrawLabelLineAndCircle(style, feet, E, L, text, group);
}

void LabelDotsOnCurve(const DrawingParameters& style, const AcGePoint3d* centres, int count, int number) {
    if (count < 1 || !centres) return;
    const std::string text = std::to_string(number);
    ScopedCurrentLayer layer("标注");
    const AcGePoint3dArray points = ToArray(std::vector<AcGePoint3d>(centres, centres + count));
    DrawStar(style, points, DragLabelCentre(style, points, text.c_str()), text.c_str());
}

void LabelLinearBarsParallel(const DrawingParameters& style, AcGePoint3d S, AcGePoint3d T,
                             AcGePoint3dArray crossings, const char* text, const char* group) {
    ScopedCurrentLayer layer("标注");
    std::vector<AcGePoint3d> distinct;
    for (const AcGePoint3d& c : crossings) {
        bool seen = false;
        for (const AcGePoint3d& d : distinct) seen = seen || d == c;
        if (!seen) distinct.push_back(c);
    }
    if (distinct.empty()) return;
    const double a = Angle(S, T);
    // Drawn first so that the arrowheads sit over the label line's ends.
    DrawLabelLineAndCircle(style, distinct, S, T, text, group);
    for (const AcGePoint3d& c : distinct) InsertArrowSymbol(style, c, a * kDegreesPerRadian + 180.0);
}

void LB_DP() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 点钢筋平行标注");
    std::vector<AcGePoint3d> centres;
    std::string text;
    if (!GatherPointBars(&centres, &text)) return;
    ads_point e, l;
    const ads_point first = {centres.empty() ? 0 : centres[0].x, centres.empty() ? 0 : centres[0].y, 0};
    if (acedGetPoint(first, "\n 选择延伸线方向:", e) != RTNORM) return;
    const bool ortho = GetOrthoMode();
    SetOrthoMode(true);
    const int status = acedGetPoint(e, "\n 选择标注线方向:", l);
    SetOrthoMode(ortho);
    if (status != RTNORM) return;
    LabelDotsParallel(context.parameters, text.c_str(), static_cast<int>(centres.size()), centres.data(), ToPoint(e),
                      ToPoint(l), nullptr);
}

void LB_DS() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 点钢筋星形标注");
    std::vector<AcGePoint3d> centres;
    std::string text;
    if (!GatherPointBars(&centres, &text) || RefuseNoPointBar(centres)) return;
    ScopedCurrentLayer layer("标注");
    const AcGePoint3dArray points = ToArray(centres);
    DrawStar(context.parameters, points, DragLabelCentre(context.parameters, points, text.c_str()), text.c_str());
}

void LB_DC() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 点钢筋环形标注");
    std::vector<AcGePoint3d> centres;
    std::string text;
    if (!GatherPointBars(&centres, &text) || RefuseNoPointBar(centres)) return;
    ScopedCurrentLayer layer("标注");
    AcGePoint3d g(0, 0, 0);
    for (const AcGePoint3d& p : centres) g += p.asVector() / static_cast<double>(centres.size());
    const AcGePoint3dArray points = ToArray(centres);
    CLabelLineJig ringJig(g, points, text.c_str(), AnnotationTextStyle(context.parameters));
    ringJig.DragRing();
    const AcGePoint3d R = ringJig.m_point;
    const double rho = R.distanceTo(g);
    // Out from the centre to the ring; a dot outside the ring gets a leader back to it.
    for (const AcGePoint3d& p : centres) AddLinePolyline(p, Polar(p, Angle(g, p), rho - p.distanceTo(g)), nullptr, -1);
    AddRebarDot(g, rho, nullptr, -1);
    AcGePoint3dArray ringPoint;
    ringPoint.append(R);
    const AcGePoint3d c = DragLabelCentre(context.parameters, ringPoint, text.c_str());
    const double a2 = Angle(g, c);
    AddLinePolyline(Polar(g, a2, c.distanceTo(g) - LabelRadius(context.parameters)), Polar(g, a2, rho), nullptr, -1);
    DrawLabelCircle(context.parameters, c, text.c_str(), nullptr);
}

void LB_SG() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 单根钢筋标注");
    ads_name picked;
    AcGePoint3d P;
    AcDbObject* object = PickEntityOrCancel("\n 选择标注钢筋:", picked, &P, AcDb::kForRead);
    if (!object) return;
    object->close();
    P.z = 0;
    char typed[kMaxInputText] = "";
    if (acedGetString(0, "\n 输入钢筋编号:", typed) != RTNORM) return;
    ScopedCurrentLayer layer("标注");
    AcGePoint3dArray at;
    at.append(P);
    const AcGePoint3d c = DragLabelCentre(context.parameters, at, typed);
    const double a = Angle(P, c);
    AddLinePolyline(P, Polar(P, a, P.distanceTo(c) - LabelRadius(context.parameters)), nullptr, -1);
    DrawLabelCircle(context.parameters, c, typed, nullptr);
    InsertArrowSymbol(context.parameters, P, a * kDegreesPerRadian + 180.0);
}

void LB_LP() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 直线钢筋平行标注");
    ads_name set;
    std::string text;
    if (!AskSelectionAndText("\n 没有选择到钢筋!", set, &text)) return;
    ads_point s;
    if (acedGetPoint(nullptr, "\n 选择标注起点:", s) != RTNORM) {
        acedSSFree(set);
        return;
    }
    const AcGePoint3d S(s[0], s[1], 0);
    AcGePoint3dArray at;
    at.append(S);
    AcGePoint3d c;
    {
        ScopedCurrentLayer layer("标注");
        c = DragLabelCentre(context.parameters, at, text.c_str());
    }
    const AcGePoint3d T = Polar(c, Angle(c, S), AnnotationTextHeight(context.parameters));
    AcGePoint3dArray crossings;
    long n = 0;
    acedSSLength(set, &n);
    for (long i = 0; i < n; ++i) {
        ads_name e;
        AcDbObjectId id;
        if (acedSSName(set, i, e) == RTNORM && acdbGetObjectId(id, e) == Acad::eOk)
            IntersectLineWithPolyline(S, T, id, crossings);
    }
    acedSSFree(set);
    LabelLinearBarsParallel(context.parameters, S, T, crossings, text.c_str(), nullptr);
}
