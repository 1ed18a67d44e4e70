/*
 * Runs one drag for each edge of a bar and turns the previewed polyline into the drawn bar. Each
 * drag sets the current edge, cover and base point; the sampler then reads the cursor and update
 * recomputes the vertices from them. The vertices carry over from drag to drag, so later edges
 * build on the sides already chosen.
 */
#include "rebartools/cover_offset_jig.h"

#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "rebartools/edge_bar_geometry.h"
#include "rebartools/rebartools_state.h"
#include "project/drawing_parameters.h"

namespace {

// A shape being dragged is shown in this colour.
constexpr Adesk::UInt16 kDragColor = 140;

}  // namespace

CCoverOffsetJig::CCoverOffsetJig(int n, const AcGePoint3d* A, const AcGePoint3d* B, const double* covers,
                                 const char* groupName, double width)
    : m_A(A, A + n), m_B(B, B + n), m_covers(covers, covers + (n > 1 ? n - 1 : 0)), m_width(width),
      m_group(groupName ? groupName : "") {}

CCoverOffsetJig::~CCoverOffsetJig() = default;

void CCoverOffsetJig::ShowVertices() {
    for (unsigned i = 0; i < m_A.size(); ++i) m_preview->setPointAt(i, AcGePoint2d(m_A[i].x, m_A[i].y));
}

void CCoverOffsetJig::DragSides() {
    const int n = static_cast<int>(m_A.size());
    if (n < 2) return;
    m_preview = std::make_unique<AcDbPolyline>(static_cast<unsigned>(n));
    for (int i = 0; i < n; ++i) m_preview->addVertexAt(i, AcGePoint2d(m_A[i].x, m_A[i].y));
    m_preview->setColorIndex(kDragColor);
    m_preview->setConstantWidth(m_width > 0 ? m_width : 0);
    setDispPrompt("\n 选择偏移的方向:");
    for (m_edge = 1; m_edge < n; ++m_edge) {
        m_cover = m_covers[m_edge - 1];
        // The rubber band starts at the middle of the edge being decided, which shows the user
        // which edge the side is asked for.
        MidPoint(&m_base, m_B[m_edge - 1], m_B[m_edge]);
        m_base.z = 0;
        drag();
    }
    m_preview->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.RebarColor));
    if (ClosesOnItself(m_B)) {
        CloseBar(m_A);
        ShowVertices();
    }
    // The preview gives up ownership here, so entity() returns null from now on.
    AppendToModelSpace(m_barId, m_preview.release());
    if (!m_group.empty()) AddToNamedGroup(m_barId, m_group.c_str());
}

AcEdJig::DragStatus CCoverOffsetJig::sampler() {
    setUserInputControls(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates);
    AcGePoint3d& last = RebarTools().coverJigLastPoint;
    const DragStatus status = acquirePoint(m_cursor, m_base);
    // An unmoved cursor reports no change, which spares a redraw, but a cancel or other special
    // status must still get through to end the drag.
    if (m_cursor == last) return status != kNormal ? status : kNoChange;
    last = m_cursor;
    return status;
}

bool CCoverOffsetJig::update() {
    // Only m_edge and its cover are passed, so one cursor position decides one edge's side.
    PutBarOnCursorSide(m_A, m_B, m_edge, m_cover, m_cursor);
    ShowVertices();
    return true;
}

AcDbEntity* CCoverOffsetJig::entity() const { return m_preview.get(); }
