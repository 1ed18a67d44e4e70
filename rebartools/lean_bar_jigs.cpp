/*
 * Turns the shape calculations for diagonal bars into interactive drags. Each constructor reduces
 * the picked lines and covers to m_lines and builds a first shape in m_V; DragBar then makes the
 * preview and runs drag() once for each stage. Within a drag, sampler() leaves the constrained
 * cursor in m_cursor, and update() reads it, recomputes m_V and moves the preview that entity()
 * hands out. MakePreview therefore has to come before the first drag() and AppendBar after the
 * last, because AppendBar gives the preview away.
 */
#include "rebartools/lean_bar_jigs.h"

#include <cmath>
#include "draw/dimension_builder.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"
#include "rebartools/offset_tip.h"
#include "rebartools/rebartools_state.h"

namespace {

// A shape being dragged is shown in this colour.
constexpr Adesk::UInt16 kLeanDragColor = 140;
// No offset is larger than this: a point typed far outside the drawing stays a finite whole number.
constexpr double kLargestOffset = 1e9;

// The value also indexes leanJigLastPoint, so that array needs a slot for each kind.
enum LeanKind { kOneWay, kSymmetric, kAsymmetric, kArc, kMulti };

// Truncates towards zero: 12.9 gives 12 and -12.9 gives -12. The limit is applied before the cast
// because converting a double that does not fit into a long is undefined.
long WholeUnits(double d) {
    if (!std::isfinite(d)) return 0;
    return static_cast<long>(std::trunc(std::fmax(-kLargestOffset, std::fmin(kLargestOffset, d))));
}

LeanLines LeanLinesOf(std::vector<EdgeLine> lines, std::vector<double> covers, const RebarBar& bar, int centroidLines) {
    return MakeLeanLines(lines, covers, bar.diameter, centroidLines);
}

}  // namespace

// A null group name becomes an empty string, which later steps read as "no group". m_R and m_V are
// left for the derived constructors to fill.
CLeanBarJig::CLeanBarJig(int kind, const RebarBar& bar, LeanLines lines, const char* groupName, double width, const DrawingParameters& style)
    : m_kind(kind), m_bar(bar), m_lines(std::move(lines)), m_group(groupName ? groupName : ""), m_width(width),
      m_style(style) {}

CLeanBarJig::~CLeanBarJig() {
    // A tip whose window was destroyed from outside has deleted itself already.
    if (m_tip && (!m_tipWindow || ::IsWindow(m_tipWindow))) delete m_tip;
    RemoveJigMouseFilter();
}

// m_tip may dangle once its window is gone, so the stored window handle is tested instead of the
// object. Go through this before using the tip during a drag.
COffsetTipDialog* CLeanBarJig::Tip() const { return m_tip && ::IsWindow(m_tipWindow) ? m_tip : nullptr; }

// Null before MakePreview and again after AppendBar.
AcDbEntity* CLeanBarJig::entity() const { return m_preview.get(); }

void CLeanBarJig::MakePreview(double bulge2) {
    m_preview = std::make_unique<AcDbPolyline>(static_cast<unsigned>(m_V.size()));
    m_preview->setColorIndex(kLeanDragColor);
    m_preview->setConstantWidth(m_width > 0 ? m_width : 0);
    // A bulge belongs to the segment that starts at its vertex, so index 2 bends the piece from V2
    // to V3. It is the tangent of a quarter of the arc's angle: 90° gives tan 22.5° = 0.414.
    for (unsigned i = 0; i < m_V.size(); ++i)
        m_preview->addVertexAt(i, AcGePoint2d(m_V[i].x, m_V[i].y), i == 2 ? bulge2 : 0.0, -1, -1);
}

void CLeanBarJig::StartTip() {
    InstallJigMouseFilter();
    m_tip = new COffsetTipDialog;
    // Without a window the drag still runs, only without the offsets shown; Tip() then returns
    // null.
    if (!m_tip->Create()) {
        delete m_tip;
        m_tip = nullptr;
        return;
    }
    m_tipWindow = m_tip->GetSafeHwnd();
    CRect r;
    m_tip->GetWindowRect(&r);
    m_tipWidth = r.Width();
    m_tipHeight = r.Height();
    const CPoint mouse = JigMousePosition();
    m_tip->MoveWindow(mouse.x + 50, mouse.y + 145, m_tipWidth, m_tipHeight);
}

AcEdJig::DragStatus CLeanBarJig::SampleFrom(const AcGePoint3d* base, int clamp, bool wholeUnits) {
    setUserInputControls(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates);
    AcGePoint3d p;
    const DragStatus status = base ? acquirePoint(p, *base) : acquirePoint(p);
    if (base) {
        // The whole point falls back to the base, not just its x. With base (100, 50) and clamp
        // -1, a cursor at (130, 70) becomes (100, 50) and both offsets are 0.
        if ((clamp < 0 && p.x > base->x) || (clamp > 0 && p.x < base->x)) p = *base;
        if (wholeUnits) {
            m_dx = WholeUnits(p.x - base->x);
            m_dy = WholeUnits(p.y - base->y);
            // The distance from the base is whole, not the coordinate: base x 100.4 and cursor x
            // 87.9 give -12.5, cut to -12, so the point lands at 88.4.
            p = AcGePoint3d(base->x + m_dx, base->y + m_dy, base->z);
        }
    }
    // An unusable coordinate keeps the previous sample. This matters for the arc bar, which
    // samples without a base; whole-unit offsets have already turned such a value into 0.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) p = m_cursor;
    m_cursor = p;
    AcGePoint3d& last = RebarTools().leanJigLastPoint[m_kind];
    // Compared after clamping and rounding, so a move within the same whole unit causes no redraw.
    // Only kNormal is replaced; a cancel or other status still reaches drag().
    if (p == last) return status == kNormal ? kNoChange : status;
    last = p;
    return status;
}

// Only positions change; the width and the bulge stay as MakePreview set them.
void CLeanBarJig::ShowVertices() {
    if (!m_preview) return;
    for (unsigned i = 0; i < m_V.size() && i < m_preview->numVerts(); ++i)
        m_preview->setPointAt(i, AcGePoint2d(m_V[i].x, m_V[i].y));
}

void CLeanBarJig::ShowTip() {
    if (!Tip()) return;
    CString text;
    text.Format("ΔX= %ld  ΔY= %ld", m_dx, m_dy);
    const CPoint mouse = JigMousePosition();
    // The width follows the text, 8 a character plus 5: 20 characters give 165.
    m_tip->MoveWindow(mouse.x + 50, mouse.y + 145, 8 * text.GetLength() + 5, m_tipHeight);
    m_tip->SetTipText(text);
}

// texts is indexed alongside bends and must be at least as long. Any answer but Yes skips the
// dimensions only; the callers still add the bar.
void CLeanBarJig::OfferPositioningDimensions(const std::vector<AcGePoint3d>& bends, const std::vector<long>& texts) {
    if (MessageBox(nullptr, "是否标注钢筋定位尺寸", "SteelBar", MB_YESNO) != IDYES) return;
    const EdgeLine& one = m_lines.lines[0];
    const AcGePoint3d F1 = FootOnLine(one, m_R);
    const AcGePoint3d T(F1.x, F1.y + 3 * m_style.SymbolScale, F1.z);
    for (size_t i = 0; i < bends.size(); ++i) {
        CString text;
        text.Format("%ld", texts[i]);
        DimensionBuilder dimension;
        dimension.SetAllWithAngles(F1, FootOnLine(one, bends[i]), T, 0, 0, 1.0, text, m_style.DimTextStyle,
                                   m_group.empty() ? nullptr : m_group.c_str());
        dimension.CreateRotated();
    }
    acutPrintf("\n 已标注钢筋定位尺寸!");
}

void CLeanBarJig::AppendBar() {
    if (!m_preview) return;
    m_preview->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.RebarColor));
    // release() gives up ownership, so a second call finds no preview and does nothing. m_V
    // remains for the caller's length and detail.
    AppendToModelSpace(m_barId, m_preview.release());
    if (!m_group.empty() && !m_barId.isNull()) AddToNamedGroup(m_barId, m_group.c_str());
}

// One-way bar.

CSingleLeanBarJig::CSingleLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1,
                                     AcGePoint3d S2, AcGePoint3d E2, double c1, double c2, const char* groupName,
                                     double width, const DrawingParameters& style)
    : CLeanBarJig(kOneWay, bar, LeanLinesOf({{S1, E1}, {S2, E2}}, {c1, c2}, bar, 2), groupName, width, style) {
    m_R = R;
    m_V.resize(4);
    BuildSingleLean(m_lines, &m_R, m_V.data());
}

void CSingleLeanBarJig::DragBar() {
    MakePreview();
    ModuleResourceScope resources;
    StartTip();
    drag();
    RemoveJigMouseFilter();
    // With a single stage m_dx still belongs to this bend; its sign is dropped, so -12 is written
    // as 12.
    OfferPositioningDimensions({m_V[1]}, {std::labs(m_dx)});
    AppendBar();
}

// No clamp: the bend may go to either side of R.
AcEdJig::DragStatus CSingleLeanBarJig::sampler() { return SampleFrom(&m_R, 0, true); }

bool CSingleLeanBarJig::update() {
    DragSingleLean(m_lines, m_R, m_cursor, m_V.data());
    ShowVertices();
    ShowTip();
    return true;
}

// Symmetric and asymmetric bars.

CSymmetricLeanBarJig::CSymmetricLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1,
                                           AcGePoint3d S2, AcGePoint3d E2, double c1, double c2,
                                           const char* groupName, double width, const DrawingParameters& style)
    : CSymmetricLeanBarJig(kSymmetric, bar, R, LeanLinesOf({{S1, E1}, {S2, E2}}, {c1, c2}, bar, 2), groupName, width, style) {}

CSymmetricLeanBarJig::CSymmetricLeanBarJig(int kind, const RebarBar& bar, AcGePoint3d R, LeanLines lines,
                                           const char* groupName, double width, const DrawingParameters& style)
    : CLeanBarJig(kind, bar, std::move(lines), groupName, width, style) {
    m_R = R;
    m_V.resize(6);
    BuildSymmetricLean(m_lines, &m_R, m_V.data());
}

CAsymmetricLeanBarJig::CAsymmetricLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1,
                                             AcGePoint3d S2, AcGePoint3d E2, AcGePoint3d S3, AcGePoint3d E3,
                                             double c1, double c2, double c3, const char* groupName, double width, const DrawingParameters& style)
    : CSymmetricLeanBarJig(kAsymmetric, bar, R, LeanLinesOf({{S1, E1}, {S2, E2}, {S3, E3}}, {c1, c2, c3}, bar, 3),
                           groupName, width, style) {}

void CSymmetricLeanBarJig::DragBar() {
    MakePreview();
    ModuleResourceScope resources;
    StartTip();
    for (m_stage = 0; m_stage < 2; ++m_stage) drag();
    // The loop leaves 2, which is no stage; go back to the right bend.
    m_stage = 1;
    RemoveJigMouseFilter();
    // Measured from the vertices because m_dx holds only the last stage, the right bend. R at x
    // 100 and V2 at 72.6 give 27.
    OfferPositioningDimensions({m_V[2], m_V[3]}, {WholeUnits(std::fabs(m_R.x - m_V[2].x)),
                                                   WholeUnits(std::fabs(m_R.x - m_V[3].x))});
    AppendBar();
}

AcEdJig::DragStatus CSymmetricLeanBarJig::sampler() { return SampleFrom(&m_R, m_stage == 0 ? -1 : 1, true); }

bool CSymmetricLeanBarJig::update() {
    DragSymmetricLean(m_lines, m_stage, m_cursor, m_V.data());
    ShowVertices();
    ShowTip();
    return true;
}

// The bar with a bent arc.

CArcLeanBarJig::CArcLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1, AcGePoint3d S2,
                               AcGePoint3d E2, double c1, double c2, const char* groupName, double width, const DrawingParameters& style)
    : CLeanBarJig(kArc, bar, LeanLinesOf({{S1, E1}, {S2, E2}}, {c1, c2}, bar, 2), groupName, width, style) {
    m_R = R;
    m_V.resize(6);
    // The bulge is kept for MakePreview; it is negative when G lies below V2.
    m_bulge = BuildArcLean(m_lines, static_cast<int>(m_bar.kind), &m_R, m_V.data());
}

void CArcLeanBarJig::DragBar() {
    MakePreview(m_bulge);
    drag();
    AppendBar();
}

// Without a base m_dx and m_dy stay 0 and the cursor is taken unrounded.
AcEdJig::DragStatus CArcLeanBarJig::sampler() { return SampleFrom(nullptr, 0, false); }

bool CArcLeanBarJig::update() {
    m_R = m_cursor;
    BuildArcLean(m_lines, static_cast<int>(m_bar.kind), &m_R, m_V.data());
    ShowVertices();
    return true;
}

// The zigzag bar.

CMultiLeanBarJig::CMultiLeanBarJig(const RebarBar& bar, int n, const AcGePoint3d* points, const EdgeLine lines[4],
                                   const double covers[4], const char* groupName, double width, const DrawingParameters& style)
    : CLeanBarJig(kMulti, bar, LeanLinesOf({lines[0], lines[1], lines[2], lines[3]}, {covers[0], covers[1], covers[2], covers[3]}, bar, 2),
                  groupName, width, style) {
    // A count below 1 gives an empty shape, for which DragBar returns at once and m_barId stays
    // null.
    m_shape = BuildMultiLean(m_lines, std::vector<AcGePoint3d>(points, points + (n > 0 ? n : 0)));
    m_V = m_shape.V;
}

void CMultiLeanBarJig::DragBar() {
    if (m_V.empty()) return;
    MakePreview();
    ModuleResourceScope resources;
    StartTip();
    for (m_stage = 0; m_stage < 2 * m_shape.n; ++m_stage) drag();
    // sampler() indexes P by m_stage / 2. For three points the stages are 0 to 5; a leftover 6
    // would read P[3], past the end.
    m_stage = 2 * m_shape.n - 1;
    RemoveJigMouseFilter();
    AppendBar();
}

AcEdJig::DragStatus CMultiLeanBarJig::sampler() {
    // Each positioning point is the base of its own two bends: stage 4 drags the left bend of
    // P[2], stage 5 the right one.
    const AcGePoint3d base = m_shape.P[m_stage / 2];
    return SampleFrom(&base, m_stage % 2 == 0 ? -1 : 1, true);
}

bool CMultiLeanBarJig::update() {
    DragMultiLean(m_lines, m_shape, m_stage, m_cursor);
    // DragMultiLean changes m_shape.V only; without this copy the preview and the recorded bar
    // would keep the old vertices.
    m_V = m_shape.V;
    ShowVertices();
    ShowTip();
    return true;
}
