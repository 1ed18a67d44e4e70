// The section views of a box girder: for every span its mid-span section and those support sections
// that differ from what is already drawn, each into a group of its own at one point, the bottom-edge
// centre of the sections, which they leave for the elevation drawn after them (the command's sheet
// arrangement moves the groups apart later). Each section hands its faces (outline, boxes and cells)
// to its title and section rebar, and back; the last one's stay for the webs' elevation
// and plans. The first also measures the slab width lists the plans read, which it hands back, and
// leaves each family's bars in the record the later sections draw them from.
#include <algorithm>
#include <cmath>
#include <utility>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "rebar/rebar_store_clearing.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/skewed_end_section.h"
#include "draw/dimension_text_placement.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "platform/ed/print.h"

namespace {

// The faces of the shape as the section draws them: the cells that have their corners, from the left
// (the boxes of a multi-box section are built from the centre out; the slab bars read the cells from
// the left).
SectionFaces FacesOf(const BoxSectionShape& shape) {
    SectionFaces faces{shape.outline, shape.boxes, {}};
    for (const SectionCell& cell : shape.cells)
        if (cell.Built()) faces.cells.push_back(cell.outline);
    std::stable_sort(faces.cells.begin(), faces.cells.end(), [](const BoxPointList& a, const BoxPointList& b) {
        return a.front().x < b.front().x;
    });
    return faces;
}

// The outline as drawn: a vertex that repeats the one before it (a cantilever's root as deep as the
// girder at the web's foot, the two one point) is drawn once, so that no edge of no length stands in it.
BoxPointList Drawn(const BoxPointList& outline) {
    BoxPointList drawn;
    for (const AcGePoint3d& p : outline)
        if (drawn.empty() || std::fabs(p.x - drawn.back().x) > 1e-9 || std::fabs(p.y - drawn.back().y) > 1e-9)
            drawn.push_back(p);
    return drawn;
}

}  // namespace

CString BoxSectionGroupName(int firstSpan, int lastSpan, int span, int position) {
    CString name;
    name.Format("Box_%d_%d_S_%d_%d", firstSpan, lastSpan, span, position);
    return name;
}

int CBoxGirderRebarDrawer::DrawBoxSectionViews(bool alignToElevation, GirderSheetViews& views,
                                               const BoxTendons* tendons) {
    ClearRebarStore();
    views.widths = {};
    views.lastSection = {};
    views.bars = {};
    // A web-rebar drawing returns after its two sections; the layer comes back on that way out too.
    ScopedCurrentLayer keepLayer;
    if (Spans.size() != static_cast<std::size_t>(LastSpan - FirstSpan + 1)) return 0;  // not loaded
    AcGePoint3d point;
    GetPointOrOrigin(&point, "\n请定位箱梁横断面图底缘中心点:", true);
    if (alignToElevation) point.y = views.bases.elevation.y;
    views.bases.section = point;
    const bool everySection = Mode == 4 || Mode == 9;
    const BoxSectionRecord& first = Spans.front();
    auto draw = [&](int span, int position, bool isFirst) {
        const CString group = BoxSectionGroupName(FirstSpan, LastSpan, span, position);
        EraseNamedGroup(group);
        DrawnBoxSection drawn = DrawBoxSection(span, point, views.bases.section, position, group, isFirst, views.bars,
                                               views.marks, tendons);
        if (isFirst) views.widths = std::move(drawn.widths);
        views.lastSection = std::move(drawn.faces);
    };
    for (int span = FirstSpan; span <= LastSpan; ++span) {
        const BoxSectionRecord& r = Spans[static_cast<std::size_t>(span - FirstSpan)];
        if (span == FirstSpan) {
            draw(span, 0, true);
            draw(span, -1, false);
            if (Mode == 3) return 1;
            if (first.EndHeightL != first.EndHeightR || everySection) draw(span, 1, false);
        } else {
            if (r.CenterHeight != first.CenterHeight || everySection) draw(span, 0, false);
            if (r.EndHeightR != first.EndHeightR || everySection) draw(span, 1, false);
        }
    }
    if (Mode == 4 && tendons) DrawTendonQuantityTable(*tendons);
    return 1;
}

std::optional<SkewedEndCut> CBoxGirderRebarDrawer::EndCutOf(int span, int position, double centreX) const {
    const bool start = span == FirstSpan && position == -1, end = span == LastSpan && position == 1;
    if (!start && !end) return std::nullopt;
    const std::vector<SupportLine> lines = GirderSupportLines(Spans);
    std::vector<TendonSpan> spans;
    for (const BoxSectionRecord& r : Spans) spans.push_back({r.GirderStartStake, r.GirderEndStake, r.DistToBearing});
    const std::vector<double> stations = TendonSectionStations(spans);
    if (lines.empty() || stations.empty()) return std::nullopt;
    return SkewedEndCutOf(start ? lines.front() : lines.back(), start, start ? stations.front() : stations.back(),
                          AxisOffset, centreX);
}

DrawnBoxSection CBoxGirderRebarDrawer::DrawBoxSection(int span, AcGePoint3d point, AcGePoint3d base, int position,
                                                      const char* group, bool isFirst, SectionBars& bars,
                                                      DrawnMarks& marks, const BoxTendons* tendons) {
    const BoxSectionRecord record = Spans[static_cast<std::size_t>(span - FirstSpan)];
    const BoxSectionShape shape = BuildBoxSectionShape(record, position, point);
    DrawnBoxSection drawn{FacesOf(shape), {}};
    const SectionFaces& section = drawn.faces;
    {
        ScopedCurrentLayer keepLayer("结构");
        AcDbObjectId id;
        const std::optional<SkewedEndCut> cut = Mode == 4 ? EndCutOf(span, position, point.x) : std::nullopt;
        if (!cut) {
            AddClosedPolylineFromArray(id, Drawn(section.outline), group, -1);
        } else {
            // The concrete the section cuts, and dashed the end's part beyond the skewed end face.
            const BoxPointList there = PolygonSideOf(section.outline, cut->x, cut->concreteLeft);
            const BoxPointList beyond = PolygonSideOf(section.outline, cut->x, !cut->concreteLeft);
            if (!there.empty()) AddClosedPolylineFromArray(id, Drawn(there), group, -1);
            SetCurrentLayer("虚线");
            if (!beyond.empty()) AddClosedPolylineFromArray(id, Drawn(beyond), group, -1);
            SetCurrentLayer("结构");
        }
        SetCurrentLayer("虚线");
        for (std::size_t i = 0; i < shape.cells.size(); ++i) {
            const SectionCell& cell = shape.cells[i];
            // Parallel faces give no corner; a vertex made up at the origin would pull the cell
            // across the drawing, so the cell is left out and said so.
            if (!cell.Built()) {
                acutPrintf("\n箱梁横断面第%d个箱室的边线平行,求不出角点,该箱室未画出。", static_cast<int>(i) + 1);
                continue;
            }
            AddClosedPolylineFromArray(id, cell.outline, group, -1);
        }
    }
    if (isFirst) {
        drawn.widths = MeasureSlabWidthLists(record, position, shape, RebarTable);
        bars.top.baseX = bars.bottom.baseX = point.x;
    }
    DrawSectionTitle(record, span, position, section, group);
    const double offsetY = base.y - point.y;
    switch (Mode) {
        case 1: DrawTopSlabSectionRebar(section, base.x, offsetY, bars.top, marks, group, isFirst, position); break;
        case 2:
            DrawBottomSlabSectionRebar(section, base.x, offsetY, bars.bottom, marks, group, isFirst, position);
            break;
        case 3: DrawWebSectionRebar(section, offsetY, bars.webs, marks, group, isFirst, static_cast<std::size_t>(span - FirstSpan), position); break;
        case 4:
            if (tendons) DrawTendonSectionMarks(span, point, position, *tendons, group);
            break;
        case 9:
            DrawTopSlabSectionRebar(section, base.x, offsetY, bars.top, marks, group, isFirst, position);
            DrawBottomSlabSectionRebar(section, base.x, offsetY, bars.bottom, marks, group, isFirst, position);
            DrawWebSectionRebar(section, offsetY, bars.webs, marks, group, isFirst, static_cast<std::size_t>(span - FirstSpan), position);
            break;
        default: break;
    }
    // A section is small beside its texts: the dimension texts that meet a bar mark or another
    // text move clear once everything is drawn.
    ClearGroupDimensionTexts(group);
    return drawn;
}
