// The detail shape is moved by its first point; the label hangs from its anchor.
#include "rebar/detail_builders.h"

#include "draw/annotation_text.h"
#include "platform/db/polyline.h"
#include "rebar/count_label.h"
#include "rebar/label_preview.h"
#include "rebar/rebar_state.h"

namespace {

constexpr int kPointControls = AcEdJig::kNoZeroResponseAccepted | AcEdJig::kNoNegativeResponseAccepted |
                               AcEdJig::kAccept3dCoordinates;  // 224

// Acquires a point from the base; an unmoved cursor (the last point) is no change.
AcEdJig::DragStatus SamplePoint(AcEdJig& jig, AcGePoint3d& point, const AcGePoint3d& base, AcGePoint3d& last,
                                int controls = kPointControls) {
    jig.setUserInputControls(controls);
    const AcEdJig::DragStatus status = jig.acquirePoint(point, base);
    // The last point lives outside the jig, in the library state. A cancel still passes when the
    // cursor has not moved; only kNormal becomes kNoChange.
    if (point == last) return status != AcEdJig::kNormal ? status : AcEdJig::kNoChange;
    last = point;
    return status;
}

}  // namespace

CRebarPolylineJig::CRebarPolylineJig(const AcGePoint3dArray& points, double width, const double* bulges)
    : m_points(points), m_bulges(points.size(), 0.0), m_base(points.empty() ? AcGePoint3d() : points.first()),
      m_width(width) {
    // Reads one bulge per point, so the array must be at least as long as the points; null keeps
    // the zeros set above.
    if (bulges) m_bulges.assign(bulges, bulges + points.size());
}

CRebarPolylineJig::CRebarPolylineJig(AcGePoint3d centre, double radius, double width)
    : CRebarPolylineJig(AcGePoint3dArray{AcGePoint3d(centre.x - radius, centre.y, 0),
                                         AcGePoint3d(centre.x + radius, centre.y, 0),
                                         AcGePoint3d(centre.x - radius, centre.y, 0)},
                        width) {
    // A bulge is the tangent of a quarter of the arc's angle: 1 is tan 45°, a half circle. The
    // third value belongs to the last vertex, where no segment starts.
    m_bulges.assign(3, 1.0);
}

CRebarPolylineJig::~CRebarPolylineJig() = default;

int CRebarPolylineJig::BuildPolyline() {
    m_polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned>(m_points.size()));
    for (unsigned i = 0; i < m_points.size(); ++i)
        m_polyline->addVertexAt(i, AcGePoint2d(m_points[i].x, m_points[i].y), m_bulges[i], -1, -1);
    m_polyline->setConstantWidth(m_width);
    // update() moves the shape to m_current, so the origin must be set and the polyline built
    // before it: points (5,5) and (8,5) end as (0,0) and (3,0).
    m_current = AcGePoint3d(0, 0, 0);
    update();
    return 1;
}

AcEdJig::DragStatus CRebarPolylineJig::sampler() {
    return SamplePoint(*this, m_current, m_base, RebarLibraryState().polylineJigLastPoint);
}

bool CRebarPolylineJig::update() {
    if (m_points.empty()) return true;
    const AcGeVector3d move = m_current - m_points[0];
    // The move is taken before the first point changes, and that point is then set outright, so it
    // equals m_current exactly and a second call moves nothing.
    for (unsigned i = 1; i < m_points.size(); ++i) m_points[i] += move;
    m_points[0] = m_current;
    if (m_polyline)
        for (unsigned i = 0; i < m_points.size() && i < m_polyline->numVerts(); ++i)
            m_polyline->setPointAt(i, AcGePoint2d(m_points[i].x, m_points[i].y));
    return true;
}

AcDbEntity* CRebarPolylineJig::entity() const { return m_polyline.get(); }

// The text height is taken once, here. A null group becomes the empty text, which
// DrawRebarCountLabel replaces by "N" and the number.
CRebarLabelJig::CRebarLabelJig(int number, int markKind, double diameter, double length, int count,
                               AcGePoint3d anchor, const DrawingParameters& style, const char* group)
    : m_number(number), m_markKind(markKind), m_diameter(diameter), m_length(length), m_count(count),
      m_group(group ? group : ""), m_anchor(anchor), m_p1(anchor), m_p2(anchor), m_p3(anchor),
      m_style(style), m_h(AnnotationTextHeight(style)) {}

CRebarLabelJig::~CRebarLabelJig() = default;

int CRebarLabelJig::CreateLabelEntity() {
    // Each call draws another label and raises the stage; entity() offers the preview up to stage
    // 3 only.
    ++m_stage;
    m_p1 = m_anchor;
    // With h = 3 and the anchor at (0,0), the elbow is (9,9) and the shoulder ends at (27,9).
    m_p2 = m_p1 + AcGeVector3d(3 * m_h, 3 * m_h, 0);
    m_p3 = m_p2 + AcGeVector3d(6 * m_h, 0, 0);
    m_preview = std::make_unique<CSteelAttribute>(m_style, m_p1, m_p2, m_p3, NotesTextStyleId(m_style), m_number,
                                                  m_length, m_markKind, m_count, m_diameter);
    DrawRebarCountLabel(m_p1, m_p2, m_p3, m_number, m_markKind, m_diameter, m_length, m_count, m_style, m_group.c_str());
    return 1;
}

AcEdJig::DragStatus CRebarLabelJig::sampler() {
    // Nothing drags the label; the sampler only completes the jig.
    return SamplePoint(*this, m_p3, m_anchor, RebarLibraryState().labelJigLastPoint,
                       m_stage >= 3 ? kPointControls | kGovernedByOrthoMode : kPointControls);
}

bool CRebarLabelJig::update() { return true; }

AcDbEntity* CRebarLabelJig::entity() const { return m_stage >= 1 && m_stage <= 3 ? m_preview.get() : nullptr; }
