/*
 * Places a bar's detail in model space with its hooks, label and lengths. A derived constructor
 * finds the shape by bar number, as stored points or as reference polylines; a placing method then
 * builds a temporary polyline, which update() moves together with m_points until the first point
 * sits at m_current. AppendShapeAndLabel hands that polyline to the drawing and draws hooks and
 * label from the moved points, so it must run after the placing. The segment or variable lengths
 * come last.
 */
#include "rebar/detail_jigs.h"

#include <cstdio>
#include <cstdlib>

#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "project/drawing_parameters.h"
#include "project/host_commands.h"
#include "rebar/bar_marks.h"
#include "rebar/detail_texts.h"
#include "rebar/label_preview.h"
#include "rebar/rebar_state.h"

namespace {

constexpr Adesk::UInt16 kDragColor = 140;
constexpr int kDetailPointControls = AcEdJig::kNoZeroResponseAccepted | AcEdJig::kNoNegativeResponseAccepted |
                               AcEdJig::kAccept3dCoordinates;  // 224

// The object of a handle text in the working database; null when there is none.
AcDbObjectId IdOfHandle(const char* text) {
    AcDbObjectId id;
    if (!text || !*text) return id;
    WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(text));
    return id;
}

bool IsPolyline(AcDbObjectId id) {
    OpenedObject<AcDbPolyline> p(id, AcDb::kForRead);
    return static_cast<bool>(p);
}

}  // namespace

CRebarDetailJig::CRebarDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base, const char* group,
                                 double width, const DrawingParameters& parameters)
    : m_number(number ? number : ""), m_bar(bar), m_base(base), m_current(base), m_width(width),
      m_parameters(parameters), m_group(group ? group : "") {}

CRebarDetailJig::~CRebarDetailJig() = default;

AcEdJig::DragStatus CRebarDetailJig::sampler() {
    setUserInputControls(kDetailPointControls);
    AcGePoint3d& last = RebarLibraryState().detailJigLastPoint;
    const DragStatus status = acquirePoint(m_current);
    if (m_current == last) return status != kNormal ? status : kNoChange;
    last = m_current;
    return status;
}

bool CRebarDetailJig::update() {
    if (m_points.empty()) return true;
    // Taken before the loop, because the loop moves m_points[0] too. Only positions are set on the
    // polyline, so its bulges stay.
    const AcGeVector3d move = m_current - m_points[0];
    for (AcGePoint3d& p : m_points) p += move;
    if (m_shape)
        for (unsigned i = 0; i < m_points.size() && i < m_shape->numVerts(); ++i)
            m_shape->setPointAt(i, AcGePoint2d(m_points[i].x, m_points[i].y));
    return true;
}

AcDbEntity* CRebarDetailJig::entity() const {
    // Stage 0 shows the shape being dragged; afterwards m_shape is empty, its polyline released to
    // the drawing, and the preview stands in.
    if (m_stage == 0) return m_shape.get();
    return m_preview.get();
}

void CRebarDetailJig::AppendShapeAndLabel() {
    m_shape->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.RebarColor));
    // release() empties m_shape, so the colour must be set before this line, and later steps reach
    // the polyline through m_shapeId.
    AppendToModelSpace(m_shapeId, m_shape.release());
    AddToNamedGroup(m_shapeId, m_group.c_str());
    const size_t n = m_points.size();
    // A point inside the shape tells the hooks which way to bend; a straight bar has no inside.
    AcGePoint3d inside(0, 0, 0);
    // The mean of the vertices: (0,0), (30,0), (30,30) give (20,10). For two points the mean lies
    // on the bar itself, hence the shift.
    for (const AcGePoint3d& p : m_points) inside += AcGeVector3d(p.x / n, p.y / n, 0);
    if (n == 2) inside += AcGeVector3d(100, 100, 0);
    // Each call takes the end point first and its neighbour second, so the end hook reads the
    // points backwards. At least two points are needed, which the callers check.
    DrawRebarDetailShape(m_bar.diameter, m_bar.startHook, m_points[0], m_points[1], inside, m_group.c_str(), m_width);
    DrawRebarDetailShape(m_bar.diameter, m_bar.endHook, m_points[n - 1], m_points[n - 2], inside, m_group.c_str(),
                         m_width);
    m_stage = 1;
    // The label hangs from the middle of the middle segment: counted from 0, 4 or 5 points give
    // points 1 and 2, and 2 points give 0 and 1.
    const AcGePoint3d a = m_points[n / 2 - 1], b = m_points[n / 2];
    m_anchor = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, a.z);
    m_p2 = m_anchor + AcGeVector3d(3 * m_h, 3 * m_h, 0);
    m_p3 = m_p2 + AcGeVector3d(6 * m_h, 0, 0);
    m_preview = std::make_unique<SteelAttribute>(m_points[0], m_p2, m_p3, DetailTextStyleId(), m_number.c_str(),
                                                 m_bar.lengths[0], RebarMarkKindOf(m_bar.grade),
                                                 static_cast<int>(m_bar.count), m_bar.diameter);
    DrawRebarDetailLabel(m_parameters, m_anchor, m_p2, m_p3, m_bar, m_group.c_str());
}

CRebarStyleDetailJig::CRebarStyleDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base,
                                           const char* group, double width, const DrawingParameters& parameters)
    : CRebarDetailJig(number, bar, base, group, width, parameters) {
    int count = 0;
    auto missing = [this] {
        acutPrintf("\n 没有建立%s号大样！", m_number.c_str());
        SendCommandToAcad("\x03");
    };
    if (!ReadRebarDetailShapeCount(m_number.c_str(), &count)) {
        missing();
        return;
    }
    if (count < 2) return;
    m_points.resize(static_cast<size_t>(count));
    if (!ReadRebarDetailShapePoints(m_number.c_str(), count, m_points.data())) {
        // DragDetail goes by the number of points, not by m_valid, so a failed read must leave
        // none.
        m_points.clear();
        missing();
        return;
    }
    m_h = DetailTextHeight(m_parameters);
    m_valid = 1;
}

void CRebarStyleDetailJig::DragDetail() {
    if (m_points.size() < 2) return;
    m_shape = std::make_unique<AcDbPolyline>(static_cast<unsigned>(m_points.size()));
    for (unsigned i = 0; i < m_points.size(); ++i) m_shape->addVertexAt(i, AcGePoint2d(m_points[i].x, m_points[i].y));
    m_shape->setColorIndex(kDragColor);
    m_shape->setConstantWidth(m_width);
    drag();
    AppendShapeAndLabel();
    DrawRebarSegmentLengths(m_parameters, m_points.data(), static_cast<int>(m_points.size()), m_group.c_str());
}

CRebarReferenceDetailJig::CRebarReferenceDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base,
                                                   const char* group, double width,
                                                   const DrawingParameters& parameters)
    : CRebarDetailJig(number, bar, base, group, width, parameters) {
    char *a = nullptr, *b = nullptr, *c = nullptr;
    const bool read = ReadRebarDetailReference(m_number.c_str(), &a, &b, &c);
    if (read) {
        const char* handles[3] = {a, b, c};
        // Each outline keeps its own index: a handle that names no polyline leaves its entry null
        // instead of shifting the next one down.
        for (int i = 0; i < 3; ++i)
            if (AcDbObjectId id = IdOfHandle(handles[i]); IsPolyline(id)) m_references[i] = id;
    }
    // The handle texts are freed only after the loop that reads them, and on a failed read too;
    // free accepts null.
    std::free(a), std::free(b), std::free(c);
    if (m_references[0].isNull()) {
        acutPrintf("\n %s号钢筋大样的参考钢筋不存在！", m_number.c_str());
        return;
    }
    m_h = DetailTextHeight(m_parameters);
    m_valid = 1;
}

// Needs m_references[0], which both callers make sure of through m_valid. The outline is copied
// with its bulges and is itself only read.
void CRebarReferenceDetailJig::StartShape() {
    OpenedObject<AcDbPolyline> a(m_references[0], AcDb::kForRead);
    const unsigned n = a->numVerts();
    m_shape = std::make_unique<AcDbPolyline>(n);
    m_points.clear();
    for (unsigned i = 0; i < n; ++i) {
        AcGePoint2d p;
        a->getPointAt(i, p);
        m_shape->addVertexAt(i, p, a->getBulgeAt(i));
        m_points.emplace_back(p.x, p.y, 0);
    }
    m_shape->setColorIndex(kDragColor);
    m_shape->setConstantWidth(m_width);
}

int CRebarReferenceDetailJig::Finish(int detailStyle) {
    if (m_points.size() < 2) {
        m_shape.reset();
        return 0;
    }
    AppendShapeAndLabel();
    if (detailStyle == 9 || detailStyle == 14) return 1;
    // Outlines B and C, where given, hold the bar's other lengths.
    OpenedObject<AcDbPolyline> shape(m_shapeId, AcDb::kForRead), b(m_references[1], AcDb::kForRead),
        c(m_references[2], AcDb::kForRead);
    DrawVariableRebarLengths(m_parameters, shape.get(), m_group.c_str(), b.get(), c.get());
    return 1;
}

int CRebarReferenceDetailJig::DragDetail(int detailStyle) {
    if (!m_valid) return 0;
    StartShape();
    // Nothing has entered the drawing yet, so dropping m_shape is all a cancelled drag needs.
    if (drag() != kNormal) {
        m_shape.reset();
        return 0;
    }
    return Finish(detailStyle);
}

int CRebarReferenceDetailJig::AppendRebarDetailAt(int detailStyle) {
    if (!m_valid) return 0;
    StartShape();
    m_current = AcGePoint3d(0, 0, 0);
    // No drag runs here, so update() must be called by hand to bring the first vertex to the
    // origin: (120,40), (150,40) become (0,0), (30,0).
    update();
    return Finish(detailStyle);
}
