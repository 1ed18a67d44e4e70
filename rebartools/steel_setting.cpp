/*
 * Lays one bar along picked straight edges. PickEdges copies the edges, OffsetByCovers turns the
 * copies and covers into the bar's points and lets the engineer drag the result, and
 * SetStartReference and SetEndReference then move its ends to picked reference lines. They share
 * m_temporaries, m_A and m_barId, so the calls must come in that order; each returns 1 on success
 * and 0 otherwise. ComputeLength measures the final points.
 */
#include "rebartools/steel_setting.h"

#include <cmath>

#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/system_variables.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebartools/bar_placement.h"
#include "rebartools/cover_offset_jig.h"
#include "rebartools/edge_bar_geometry.h"
#include "rebartools/edge_picks.h"

namespace {

// Asks for an entity until one is picked; false on cancel. The printed message stands as the prompt.
bool PickEdgeEntity(const char* again, ads_name entity, ads_point at) {
    for (;;) {
        SetHighlight(0);
        const int status = acedEntSel(" ", entity, at);
        // Highlighting is switched back on before the status is looked at, so every way out of the
        // loop restores it.
        SetHighlight(1);
        if (status == RTNORM) return true;
        if (status == RTCAN) return false;
        acutPrintf("%s", again);
    }
}

// The copy's two ends when it is a line.
bool LineEnds(AcDbObjectId id, EdgeLine* line) {
    OpenedObject<AcDbLine> copy(id, AcDb::kForRead);
    if (!copy) return false;
    *line = {copy->startPoint(), copy->endPoint()};
    return true;
}

}  // namespace

void EraseObject(AcDbObjectId id) {
    // A null id, or an object that does not open for writing, is passed over without a report.
    if (id.isNull()) return;
    if (OpenedObject<AcDbObject> object(id, AcDb::kForWrite); object) object->erase();
}

CSteelSetting::CSteelSetting(int k, const double* covers, double startDistance, double endDistance,
                             const RebarBar& bar)
    : m_edgeCount(k < 1 ? 1 : k), m_startDistance(startDistance), m_endDistance(endDistance), m_bar(bar) {
    // Covers are kept as sizes without sign: {-3, 2.5} becomes {3, 2.5}, and a null pointer gives
    // zeros. The array must hold m_edgeCount values, which is one even when k is 0.
    for (int i = 0; i < m_edgeCount; ++i) m_covers.push_back(covers ? std::fabs(covers[i]) : 0.0);
}

// Copies are appended in picking order, which pairs the first edge with the first cover and so on.
// After a cancel the copies already taken stay in m_temporaries until EraseTemporaries is called.
int CSteelSetting::PickEdges() {
    for (int j = 1; j <= m_edgeCount; ++j) {
        acutPrintf("\n 选择第<%d>条边缘线:", j);
        ads_name entity;
        ads_point at;
        if (!PickEdgeEntity("\n 没有选择到边缘线,请继续选择:", entity, at)) return 0;
        AcDbObjectId copy;
        if (CopyPickedEdge(entity, at, &copy) != 1) return 0;
        EdgeLine line;
        if (!LineEnds(copy, &line)) {
            AfxMessageBox("所选的边不是直线段!", MB_OK);
            // This copy is not yet in m_temporaries, so EraseTemporaries would miss it.
            EraseObject(copy);
            EraseTemporaries();
            return 0;
        }
        m_temporaries.append(copy);
    }
    return 1;
}

int CSteelSetting::OffsetByCovers() {
    std::vector<EdgeLine> edges;
    for (AcDbObjectId id : m_temporaries) {
        EdgeLine line;
        if (!LineEnds(id, &line)) return 0;
        edges.push_back(line);
    }
    if (!FirstBarPreview(edges, m_covers, &m_A, &m_B)) {
        // Two consecutive parallel edges meet nowhere: the bar has no corner there.
        AfxMessageBox("相邻的两条边缘线平行，不能布置钢筋!", MB_OK);
        return 0;
    }
    const std::string group = PlacedBarGroup(m_bar.number);
    CCoverOffsetJig jig(static_cast<int>(m_A.size()), m_A.data(), m_B.data(), m_covers.data(), group.c_str(),
                        g_RebarDrawDefaults.RebarLineWidth);
    jig.DragSides();
    // The dragged result replaces the first preview, so trimming the ends starts from the bar as
    // it was left. A null id means there is no bar to go on with.
    m_A = jig.m_A;
    m_B = jig.m_B;
    m_barId = jig.m_barId;
    return m_barId.isNull() ? 0 : 1;
}

int CSteelSetting::SetStartReference() { return SetReference(true); }
int CSteelSetting::SetEndReference() { return SetReference(false); }

int CSteelSetting::SetReference(bool start) {
    // Needs at least two points in m_A, which is why OffsetByCovers must have succeeded. With four
    // points the end is vertex 3 and its inner neighbour vertex 2; the start uses 0 and 1.
    const size_t last = m_A.size() - 1;
    const size_t vertex = start ? 0 : last, inner = start ? 1 : last - 1;
    const double radius = start ? m_covers.front() : m_covers.back();
    // A temporary mark showing which end is being asked about, as large as that end's cover. Every
    // return below has to erase it.
    auto* circle = new AcDbCircle(m_A[vertex], AcGeVector3d(0, 0, 1), radius);
    circle->setColorIndex(4);
    AcDbObjectId circleId;
    AppendToModelSpace(circleId, circle);

    acutPrintf(start ? "\n 选择起始端点参考边缘线:" : "\n 选择终止端点参考边缘线:");
    ads_name entity;
    ads_point at;
    if (!PickEdgeEntity(start ? "\n 没有选择到起始端点参考边缘线,请继续选择:" : "\n 没有选择到终止端点参考边缘线,请继续选择:",
                        entity, at)) {
        EraseObject(circleId);
        return 0;
    }
    AcDbObjectId copy;
    if (CopyPickedEdge(entity, at, &copy) != 1) {
        EraseObject(circleId);
        return 0;
    }
    EdgeLine reference;
    if (!LineEnds(copy, &reference)) {
        AfxMessageBox("所选的边不是直线段，请重新选择!", MB_OK);
        EraseObject(circleId);
        EraseObject(copy);
        // The edge copies from PickEdges go too, so OffsetByCovers cannot be run again without new
        // picks; m_A and the drawn bar remain.
        EraseTemporaries();
        return 0;
    }
    AcGePoint3d* line = start ? m_startReference : m_endReference;
    line[0] = reference.start;
    line[1] = reference.end;
    // A reference, so that a distance changed by EndOnReference is kept in the member.
    double& distance = start ? m_startDistance : m_endDistance;
    // A working copy: when no crossing is found, neither m_A nor the drawn bar has moved.
    AcGePoint3d end = m_A[vertex];
    const bool crossed = EndOnReference(reference.start, reference.end, &distance, m_A[inner], &end);
    EraseObject(circleId);
    EraseObject(copy);
    if (!crossed) return 0;
    m_A[vertex] = end;
    // The drawn polyline is moved along with m_A, since ComputeLength reads only m_A and the two
    // must describe the same bar.
    if (OpenedObject<AcDbPolyline> bar(m_barId, AcDb::kForWrite); bar)
        bar->setPointAt(start ? 0 : bar->numVerts() - 1, AcGePoint2d(end.x, end.y));
    return 1;
}

void CSteelSetting::EraseTemporaries() {
    for (AcDbObjectId id : m_temporaries) EraseObject(id);
    m_temporaries.clear();
}

void CSteelSetting::ComputeLength() {
    // Call it after the ends are set, or the length is that of the untrimmed bar. Without
    // m_detailFlag m_bar keeps the length it has.
    if (m_detailFlag) ComputeRebarLength(m_bar, static_cast<int>(m_A.size()), m_A.data());
}
