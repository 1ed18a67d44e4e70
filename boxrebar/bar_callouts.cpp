// The bar marks of the box-girder views: one bar's callout, a row of bars led to one joint, and the
// boxed letters that tell a section's bars' combination groups. The callouts record their mark
// texts in RebarMarkIds, which the detail numbering rewrites at the end.
#include <cstring>
#include <memory>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "platform/db/curve.h"
#include "platform/db/polyline.h"

namespace {

constexpr const char* kNotesLayer = "注释";

}  // namespace

AcDbObjectId CBoxGirderRebarDrawer::DrawBoxRebarCallout(const char* mark, AcGePoint3d bar, int direction,
                                                        double length, const char* group) {
    // 1 right, 2 up, 3 left, 4 down: the leader's end Q and the circle's centre one h beyond it.
    static const double kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    if (direction < 1 || direction > 4) return AcDbObjectId();
    const double h = AnnotationTextHeight();
    const double dx = kSteps[direction - 1][0], dy = kSteps[direction - 1][1];
    const AcGePoint3d P(bar.x, bar.y, 0);
    const AcGePoint3d Q(P.x + dx * length, P.y + dy * length, 0);
    const AcGePoint3d C(Q.x + dx * h, Q.y + dy * h, 0);
    DrawArrowText(Q, P, "", group);
    AcDbObjectId id = DrawNumberCircle(C, mark, group, kNotesLayer);
    RebarMarkIds.append(id);
    return id;
}

AcDbObjectId CBoxGirderRebarDrawer::DrawRebarLeader(const char* mark, std::vector<AcGePoint3d> bars,
                                                    const AcDbEntity* guide, const char* group) {
    if (bars.empty() || !guide) return AcDbObjectId();
    const double h = AnnotationTextHeight();
    AcGePoint3d J;
    if (bars.front().distanceTo(bars.back()) < 1e-9) {
        // A lone bar makes no row: it is led square to the guide, carried on.
        const auto* curve = AcDbCurve::cast(guide);
        if (!curve || curve->getClosestPointTo(bars.front(), J, true) != Acad::eOk) return AcDbObjectId();
        J.z = 0;
        if (J.distanceTo(bars.front()) < 1e-9) return AcDbObjectId();
    } else {
        double a = 0;
        AngleOfPoints(bars.front(), bars.back(), &a);
        // The row's line, never in the drawing: its crossing with the guide, both carried on.
        AcGePoint3d far;
        PolarPoint(bars.front(), a, 1000.0, &far);
        AcDbPolyline row(2);
        row.addVertexAt(0, AcGePoint2d(bars.front().x, bars.front().y));
        row.addVertexAt(1, AcGePoint2d(far.x, far.y));
        AcGePoint3dArray crossings;
        row.intersectWith(guide, AcDb::kExtendBoth, crossings);
        if (crossings.length() == 1 ||
            (crossings.length() == 2 && crossings[0].distanceTo(crossings[1]) < 0.001))
            J = AcGePoint3d(crossings[0].x, crossings[0].y, 0);
        else
            return AcDbObjectId();  // a guide along the row, or one met twice
    }
    for (const AcGePoint3d& p : bars) DrawArrowText(J, p, "", group);
    double away = 0;
    AngleOfPoints(bars.front(), J, &away);
    AcGePoint3d D;
    PolarPoint(J, away, h, &D);
    AcDbObjectId id = DrawNumberCircle(D, mark, group, kNotesLayer);
    RebarMarkIds.append(id);
    return id;
}

void CBoxGirderRebarDrawer::DrawSectionMarkLabels(std::vector<AcGePoint3d> points, const char* name, int letterCount,
                                                  double y, double size, const char* group) {
    ScopedCurrentLayer scope("标注");
    if (!name || !*name) return;
    const unsigned char firstLetter = static_cast<unsigned char>(name[0]);
    const int lastLetter = firstLetter + letterCount - 1;
    int j = 0;
    const double s = size;
    for (const AcGePoint3d& p : points) {
        const double x = p.x;
        const AcGePoint3d box[4] = {{x - s / 2, y + 0.75 * s, 0}, {x + s / 2, y + 0.75 * s, 0},
                                    {x + s / 2, y - 0.75 * s, 0}, {x - s / 2, y - 0.75 * s, 0}};
        AddClosedPolyline(box, 4, group, -1);
        std::string label(1, static_cast<char>(firstLetter + j));
        ++j;
        if (firstLetter + j - 1 > lastLetter) {
            label = name;
            j = 1;
        }
        AddText(AcGePoint3d(x, y, 0), label.c_str(), AnnotationTextStyle(), group, 1.2 * s, -1, -1, -1);
    }
}
