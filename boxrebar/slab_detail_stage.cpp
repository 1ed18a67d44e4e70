// The slab's bar details before the numbering: the combination groups' pieces drawn side by side
// with their laps and pier lines into "<plan group>_ComSteel", each group's record replaced by one
// record per piece (A1, A2, …); then every family's record made the record of one typical bar with
// its three reference polylines on the hidden layer Travenna, in the plain plan group.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_details.h"
#include "boxrebar/slab_bar_geometry.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/print.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"

namespace {

constexpr const char* kDetailLayer = "Travenna";

AcGePoint3d DetailPoint(double x, double y) { return AcGePoint3d(x, y, 0); }

// What one slab's combination groups are made of.
struct CombinationData {
    CString mainKind, lapKind;
    int mainDia = 0, lapDia = 0;
    double cover = 0, groove = 0;
    int count = 0;
    CString info;
};

CombinationData TopCombination(const BoxRebarTable& t) {
    return {t.TopUpperLongMainKind, t.TopUpperLongLapKind, t.TopUpperLongMainDia, t.TopUpperLongLapDia,
            t.TopUpperCover,        HasEndGroove(t.GrooveDepth, t.GrooveWidth) ? t.GrooveWidth : 0,t.TopUpperLongComboCount,
            t.TopUpperLongComboInfo};
}

CombinationData BottomCombination(const BoxRebarTable& t) {
    return {t.BottomLowerLongMainKind, t.BottomLowerLongLapKind, t.BottomLowerLongMainDia, t.BottomLowerLongLapDia,
            t.BottomLowerCover,        0,                            t.BottomLowerLongComboCount,
            t.BottomLowerLongComboInfo};
}

// One group's detail at P: its title and end lines, its pieces with their pier lines, numbers and
// records. False (nothing drawn) when the group gives no pieces.
bool DrawCombinationGroup(CBoxGirderRebarDrawer& d, const CombinationData& c, const RebarBar& group,
                          const RebarCombination& ab, AcGePoint3d P, double h, DrawnMarks& marks,
                          const char* comGroup) {
    std::vector<double> spans;
    for (const BoxSectionRecord& r : d.Spans) spans.push_back(r.BoxLength);
    const double lap = CombinationLap(d.RebarTable.ConcreteGrade, c.mainDia);
    const double T = (d.Spans.back().GirderEndStake - d.Spans.front().GirderStartStake) * 100 - 2 * c.cover - 2 * c.groove;
    const double n = group.count > 0 ? static_cast<double>(group.count) : 1.0;
    std::vector<double> pieces[3];
    const double V[3] = {group.lengths[0] / n, group.lengths[1], group.lengths[2]};
    for (int i = 0; i < 3; ++i) pieces[i] = CombinationPieces(spans, c.cover, c.groove, ab.a, ab.b, lap, V[i], T);
    if (pieces[0].empty()) return false;

    const double dMain = BarOuterDiameter(c.mainKind, c.mainDia), dLap = BarOuterDiameter(c.lapKind, c.lapDia);
    auto pierLine = [&](double x) {
        SetCurrentLayer("点划线");
        AddLinePolyline(DetailPoint(x, P.y - 2.5 * h), DetailPoint(x, P.y + 2.5 * h), comGroup, -1);
    };
    pierLine(P.x);
    pierLine(P.x + 2 * c.cover + 2 * c.groove + V[0]);
    SetCurrentLayer("注释");
    CString title;
    title.Format("%s组合(%d组)", group.number.c_str(), static_cast<int>(group.count));
    AddText(DetailPoint(P.x - 4.2 * h, P.y), title, AnnotationTextStyle(d.Style), comGroup, h, 0, -1, -1);

    const bool lapRibbed = IsRibbedBar(c.lapKind);
    const int last = static_cast<int>(pieces[0].size()) - 1;
    double x = P.x + c.cover + c.groove;
    for (int k = 0; k <= last; ++k) {
        const bool pier = k % 2 == 1;
        const double y = pier ? P.y + 0.2 * h + dMain / 2 : P.y - dLap / 2 - 0.2 * h;
        const double mean = pieces[0][k];
        SetCurrentLayer("钢筋");
        const AcDbObjectId a = AddLinePolyline(DetailPoint(x, y), DetailPoint(x + mean, y), comGroup, pier ? dMain : dLap);
        SetCurrentLayer(kDetailLayer);
        const AcDbObjectId b = AddLinePolyline(DetailPoint(x, y), DetailPoint(x + pieces[1][k], y), comGroup, -1);
        const AcDbObjectId cc = AddLinePolyline(DetailPoint(x, y), DetailPoint(x + pieces[2][k], y), comGroup, -1);
        if (pier) pierLine(k == 1 ? x + ab.a : k == last - 1 ? x + mean - ab.a : x + ab.b);

        RebarBar piece = group;
        if (!pier) {
            piece.diameter = c.lapDia;
            piece.kind = lapRibbed ? RebarKind::Ribbed : RebarKind::Plain;
            piece.grade = lapRibbed ? 2 : 1;
        }
        piece.lengths = {mean, pieces[1][k], pieces[2][k]};
        const std::string number = RegisterRebarDetail(group.number, piece, a, b, cc, true);
        SetCurrentLayer("注释");
        marks.rebar.append(AddText(DetailPoint(x + mean / 2, y + h), number.c_str(), AnnotationTextStyle(d.Style),
                                   comGroup, h, 0, -1, -1));
        x += mean - lap;
    }
    return true;
}

// The vertices of the template mark's shape: its reference A, a polyline of the drawing.
std::optional<std::vector<AcGePoint3d>> TemplateShape(const std::string& mark) {
    char *a = nullptr, *b = nullptr, *c = nullptr;
    if (!ReadRebarDetailReference(mark.c_str(), &a, &b, &c)) return std::nullopt;
    ads_name name{};
    AcDbObjectId id;
    const bool named = a && acdbHandEnt(a, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk;
    std::free(a), std::free(b), std::free(c);
    if (!named || id.isNull()) return std::nullopt;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk || !entity) return std::nullopt;
    std::optional<std::vector<AcGePoint3d>> shape;
    if (const auto* line = AcDbPolyline::cast(entity)) {
        shape.emplace();
        for (unsigned i = 0; i < line->numVerts(); ++i) {
            AcGePoint3d p;
            line->getPointAt(i, p);
            shape->push_back(p);
        }
    }
    entity->close();
    return shape;
}

// The mark's record, its count standing for the bars summed into its length; none when missing.
std::optional<RebarBar> TakeRecord(const std::string& mark, double* mean) {
    std::optional<RebarBar> r = ReadRebarBar(mark);
    if (!r) return r;
    *mean = r->count > 0 ? r->lengths[0] / static_cast<double>(r->count) : r->lengths[0];
    return r;
}

void Rewrite(const RebarBar& record, AcDbObjectId a, AcDbObjectId b, AcDbObjectId c) {
    RemoveRebarBar(record.number);
    RemoveRebarDetailRecord(record.number.c_str());
    RegisterRebarDetail(record.number, record, a, b, c, false);
}

void StraightDetail(const std::string& mark, AcGePoint3d P, const char* group) {
    double V = 0;
    std::optional<RebarBar> r = TakeRecord(mark, &V);
    if (!r) return;
    r->lengths[0] = V;
    const AcDbObjectId a = AddLinePolyline(P, DetailPoint(P.x + V, P.y), group, -1);
    const AcDbObjectId b = AddLinePolyline(P, DetailPoint(P.x + r->lengths[1], P.y), group, -1);
    const AcDbObjectId c = AddLinePolyline(P, DetailPoint(P.x + r->lengths[2], P.y), group, -1);
    Rewrite(*r, a, b, c);
}

// The top family 7 goes by its template: two vertices stretch by R2, three by R3s; another count
// has no rule and leaves the mark as registered.
std::optional<ShapeRule> RuleFor(const SlabDetailMark& m, const std::vector<AcGePoint3d>& shape) {
    if (m.family != 7 || m.rule != ShapeRule::R2) return m.rule;
    if (shape.size() == 2) return ShapeRule::R2;
    if (shape.size() == 3) return ShapeRule::R3s;
    return std::nullopt;
}

void ShapedDetail(const SlabDetailMark& m, const std::vector<AcGePoint3d>& shape, const char* group) {
    const std::optional<ShapeRule> rule = RuleFor(m, shape);
    if (!rule) return;
    double V = 0;
    std::optional<RebarBar> r = TakeRecord(m.mark, &V);
    if (!r) return;
    const double L[3] = {V, r->lengths[1], r->lengths[2]};
    std::vector<AcGePoint3d> q[3];
    for (int i = 0; i < 3; ++i) q[i] = StretchBarShape(*rule, shape, L[i]);
    if (q[0].empty() || q[0].size() != q[1].size() || q[0].size() != q[2].size()) return;
    const int count = static_cast<int>(q[0].size());
    AcDbObjectId ids[3];
    for (int i = 0; i < 3; ++i) ids[i] = AddPolylineRange(q[i].data(), count, group, -1, 1);
    ComputeRebarLength(*r, count, q[0].data(), q[1].data(), q[2].data());
    Rewrite(*r, ids[0], ids[1], ids[2]);
}

// Every family's marks in turn: straight ones as they stand, templates giving their family's
// slots, shaped ones by their slot's template. A template that is missing or no polyline leaves
// the marks that need it as registered.
void FamilyDetails(const std::vector<SlabDetailMark>& marks, AcGePoint3d P, const char* group) {
    std::map<std::pair<int, int>, std::vector<AcGePoint3d>> slots;
    for (const SlabDetailMark& m : marks) {
        switch (m.role) {
            case SlabDetailMark::Straight: StraightDetail(m.mark, P, group); break;
            case SlabDetailMark::Template:
                if (auto shape = TemplateShape(m.mark)) slots[{m.family, m.slot}] = std::move(*shape);
                break;
            case SlabDetailMark::Shaped: {
                const auto it = slots.find({m.family, m.slot});
                if (it != slots.end()) ShapedDetail(m, it->second, group);
                break;
            }
        }
    }
}

}  // namespace

// Both slabs: the combination groups from P downwards, 10 h apart, then the families' details.
static void DrawSlabBarDetails(CBoxGirderRebarDrawer& d, bool top, DrawnMarks& marks, const char* group) {
    const double h = AnnotationTextHeight(d.Style);
    SetLayerState(kDetailLayer, true, false, false);
    AcGePoint3d P;
    GetPointOrOrigin(&P, "\n请定位纵向组合钢筋基点:", true);
    const CString comGroup = CString(group) + "_ComSteel";
    EraseNamedGroup(comGroup);
    const CombinationData c = top ? TopCombination(d.RebarTable) : BottomCombination(d.RebarTable);
    // The reader has cut the count to the groups A to Z.
    const int count = std::clamp(c.count, 0, kMostCombinationGroups);
    if (count > 0 && d.Spans.size() < 2)
        acutPrintf("\n单跨箱梁没有墩顶,%s纵向钢筋组合未绘制。", top ? "顶板上层" : "底板下层");
    const std::vector<RebarCombination> groups = ParseRebarCombinations(c.info, count);
    for (int j = 0; j < count && d.Spans.size() >= 2; ++j) {
        const std::string letter(1, static_cast<char>('A' + j));
        const std::optional<RebarBar> record = ReadRebarBar(letter);
        if (!record) continue;
        if (!DrawCombinationGroup(d, c, *record, groups[static_cast<std::size_t>(j)], P, h, marks, comGroup)) {
            acutPrintf("\n%s组合钢筋的墩顶钢筋(a=%g, b=%g)占满了全梁长度,该组未拆分。", letter.c_str(),
                       groups[static_cast<std::size_t>(j)].a, groups[static_cast<std::size_t>(j)].b);
            continue;
        }
        P.y -= 10 * h;
        RemoveRebarBar(letter);
        RemoveRebarDetailRecord(letter.c_str());
    }

    SetCurrentLayer(kDetailLayer);
    if (!d.Spans.empty()) {
        const BoxSectionRecord& first = d.Spans.front();
        const int N = static_cast<int>(d.Spans.size()), n = std::max(first.BoxNumber, 1);
        const bool multi = first.TransectType == "多箱单室";
        FamilyDetails(top ? TopSlabDetailMarks(N, n, multi, c.count == 0)
                          : BottomSlabDetailMarks(N, n, multi, c.count == 0, d.RebarTable.BottomUpperLongDistFullLength),
                      P, group);
    }
    SetLayerState(kDetailLayer, true, true, true);
}

void CBoxGirderRebarDrawer::DrawTopSlabCombinedBarDetails(DrawnMarks& marks, const char* group) {
    DrawSlabBarDetails(*this, true, marks, group);
}

void CBoxGirderRebarDrawer::DrawBottomSlabCombinedBarDetails(DrawnMarks& marks, const char* group) {
    DrawSlabBarDetails(*this, false, marks, group);
}
