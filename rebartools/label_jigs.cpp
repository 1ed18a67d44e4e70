/*
 * Runs the drags that place labels shared by several bars, and draws their previews. A jig builds
 * its preview entity and calls drag(); from then on sampler() reads the cursor, update() passes
 * the point to the preview, and worldDraw() works out leaders and circles afresh from it. The last
 * cursor point of each kind of jig is held in the shared RebarTools() state, not in the jig, and
 * serves to detect an unmoved cursor.
 */
#include "rebartools/label_jigs.h"

#include "draw/plane_geometry.h"
#include "rebartools/polar.h"
#include "draw/text_styles.h"
#include "platform/db/gi.h"
#include "project/drawing_parameters.h"
#include "rebartools/rebartools_state.h"

namespace {

constexpr int kLabelJigControls = AcEdJig::kGovernedByOrthoMode | AcEdJig::kNoZeroResponseAccepted |
                                  AcEdJig::kNoNegativeResponseAccepted | AcEdJig::kAccept3dCoordinates;

// The height starts at 0, so a style for which none is delivered gives a label circle of radius 0.
double StyleHeight(const char* style) {
    double h = 0;
    GetTextStyleHeight(style, &h);
    return h;
}

// A two-point polyline from a to b.
void Leader(AcGiWorldDraw* draw, AcGePoint3d a, AcGePoint3d b, const AcGeVector3d& normal) {
    const AcGePoint3d points[2] = {a, b};
    draw->geometry().polyline(2, points, &normal);
}

// The point acquired from the base; an unmoved cursor is no change.
AcEdJig::DragStatus Sample(AcEdJig& jig, AcGePoint3d& point, AcGePoint3d base, AcGePoint3d& last) {
    // The input controls have to be set before the point is acquired, as they govern that request.
    jig.setUserInputControls(kLabelJigControls);
    const AcEdJig::DragStatus status = jig.acquirePoint(point, base);
    // Only a normal status is turned into no change, which spares a redraw. A cancel with the
    // cursor at rest must still get through to end the drag.
    if (point == last) return status != AcEdJig::kNormal ? status : AcEdJig::kNoChange;
    last = point;
    return status;
}

}  // namespace

// A null normal means the Z axis and null points mean no leaders. The points are copied, but text
// and style are kept as bare pointers and must outlive the entity. The radius uses m_h, which is
// declared before it and so is already set.
CLabelLeaderEntity::CLabelLeaderEntity(const AcGePoint3dArray* points, const AcGeVector3d* normal, const char* text,
                                       const char* style)
    : m_normal(normal ? *normal : AcGeVector3d(0, 0, 1)), m_points(points ? *points : AcGePoint3dArray()),
      m_text(text), m_style(style), m_h(StyleHeight(style)), m_radius(m_h * g_ChineseTextWidthFactor) {}

Adesk::Boolean CLabelLeaderEntity::worldDraw(AcGiWorldDraw* draw) {
    // With radius 2 and the circle at (10,0), a leader from (0,0) ends at (8,0). With the circle
    // at (1,0) the length is -1 and the leader ends at (-1,0), still on the circle.
    for (const AcGePoint3d& p : m_points) {
        // The leader ends on the circle; from a point inside the circle it points away from it.
        const AcGePoint3d onCircle = Polar(p, Angle(p, m_point), p.distanceTo(m_point) - m_radius);
        Leader(draw, onCircle, p, m_normal);
    }
    draw->geometry().circle(m_point, m_radius, m_normal);
    return Adesk::kTrue;
}

CLabelLineEntity::CLabelLineEntity(AcGePoint3d centre, const AcGePoint3dArray* points, const AcGeVector3d* normal,
                                   const char* text, const char* style)
    : m_centre(centre), m_normal(normal ? *normal : AcGeVector3d(0, 0, 1)),
      m_points(points ? *points : AcGePoint3dArray()), m_text(text), m_style(style), m_h(StyleHeight(style)),
      m_radius(m_h * g_ChineseTextWidthFactor) {}

Adesk::Boolean CLabelLineEntity::worldDraw(AcGiWorldDraw* draw) {
    // The ring has no radius of its own: it follows from the current point. At ring 10 about the
    // origin, a bar at (6,0) gets a leader 4 outwards and one at (13,0) a leader 3 inwards, both
    // ending at (10,0).
    const double ring = m_point.distanceTo(m_centre);
    draw->geometry().circle(m_centre, ring, m_normal);
    for (const AcGePoint3d& p : m_points) {
        // Along the radius through the point: outwards to the ring, or inwards from a point outside it.
        const AcGePoint3d onRing = Polar(p, Angle(m_centre, p), ring - p.distanceTo(m_centre));
        Leader(draw, onRing, p, m_normal);
    }
    draw->geometry().circle(m_point, m_radius, m_normal);
    return Adesk::kTrue;
}

// The caller's strings must stay alive until the drag is over, since only their pointers are kept
// here and in the preview.
CLabelLeaderJig::CLabelLeaderJig(const AcGePoint3dArray& points, const char* text, const char* style)
    : m_points(points), m_text(text), m_style(style) {}

void CLabelLeaderJig::DragLeader() {
    const AcGeVector3d normal(0, 0, 1);
    // The preview must exist before drag(), because update() and entity() rely on it during the
    // drag.
    m_preview = std::make_unique<CLabelLeaderEntity>(&m_points, &normal, m_text, m_style);
    drag();
}

AcEdJig::DragStatus CLabelLeaderJig::sampler() {
    // The drag is based at the first bar, or at the origin when there are no points.
    return Sample(*this, m_point, m_points.empty() ? AcGePoint3d() : m_points[0], RebarTools().leaderJigLastPoint);
}

bool CLabelLeaderJig::update() {
    m_preview->SetPoint(m_point);
    return true;
}

CLabelLineJig::CLabelLineJig(AcGePoint3d centre, const AcGePoint3dArray& points, const char* text, const char* style)
    : m_points(points), m_centre(centre), m_text(text), m_style(style) {}

void CLabelLineJig::DragRing() {
    const AcGeVector3d normal(0, 0, 1);
    // Built anew for each drag, replacing and freeing the preview of an earlier one.
    m_preview = std::make_unique<CLabelLineEntity>(m_centre, &m_points, &normal, m_text, m_style);
    drag();
}

AcEdJig::DragStatus CLabelLineJig::sampler() {
    // The base is the first bar, not the ring's centre, and the last point is kept apart from the
    // leader jig's so the two do not disturb each other.
    return Sample(*this, m_point, m_points.empty() ? AcGePoint3d() : m_points[0], RebarTools().ringJigLastPoint);
}

bool CLabelLineJig::update() {
    // Moving this one point changes both the ring's radius and the place of the label's circle.
    m_preview->SetPoint(m_point);
    return true;
}
