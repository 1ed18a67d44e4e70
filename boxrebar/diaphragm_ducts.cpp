// The ducts of the girder's tendons through a support diaphragm: read as the tendon sheet reads the
// tendons and placed where its sections put the ducts (BoxDuctsAt), on the diaphragm's skewed support
// line; drawn dashed in both views; and the measure by which a bar of the diaphragm meets one.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/box_rebar_table.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/tendon_ducts.h"
#include "boxrebar/view_points.h"
#include "boxrebar/web_bent_bar_growth.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "project/project_rows.h"

namespace {

constexpr double kThicknessStep = 5;  // cm between the places a duct is taken at through the thickness

}  // namespace

int CDiaphragmRebarDrawer::ReadDiaphragmDucts() {
    DrawnDucts.clear();
    PassingDucts.clear();
    // A girder with no tendon row (or a project without the table) has no ducts.
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    TendonLayoutRow layout;
    const RowRead row = ReadFirstRow(Database, layout, RowQuery::Where(TendonLayoutRow::kTable, "箱梁编号", key));
    if (row.status == RowStatus::NoRow || row.status == RowStatus::Failed) return 1;
    // The tendons as the tendon sheet reads them, with its refusal where they cannot be drawn.
    CBoxGirderRebarDrawer girder(Database, FirstSpan, LastSpan, 4, Style);
    BoxTendons tendons;
    if (!girder.LoadBoxStructure(1.0) || !girder.ReadBoxTendonTables(tendons)) return 0;
    const std::vector<SupportLine> lines = GirderSupportLines(girder.Spans);
    const DiaphragmNameParts name = ParseDiaphragmName(DiaphragmName);
    if (name.support < 0 || static_cast<std::size_t>(name.support) >= lines.size() || tendons.Stations.empty()) return 1;
    const std::size_t k = static_cast<std::size_t>(name.support);
    const SupportLine& line = lines[k];
    const double axis = girder.AxisOffset, s = std::sin(SkewAngle);
    // The duct of tendon i where the support line through the centre line's station meets it: the
    // line crosses a tendon `offset` left of the centre line at its own station.
    const auto onLine = [&](std::size_t i, double centreStation) -> std::optional<BoxDuct> {
        const auto at = [&](double station, double beyond) -> std::optional<BoxDuct> {
            for (const BoxDuct& d : BoxDuctsAt(tendons, station, beyond))
                if (d.tendon == i) return d;
            return std::nullopt;
        };
        // Its offset first where it passes nearest (a tendon anchored on a skewed end face may begin
        // past the centre line's station), then the line's station at that offset, twice more.
        std::optional<BoxDuct> duct = at(centreStation, 1e9);
        for (int pass = 0; duct && pass < 3; ++pass)
            duct = at(centreStation + SupportLineShift(line, axis - duct->offset) - SupportLineShift(line, axis), pass < 2 ? 1e9 : 0);
        return duct;
    };
    const auto place = [&](const BoxDuct& d, double at) {
        return DiaphragmDuct{static_cast<int>(d.tendon) + 1, -d.offset / s, at, d.height, d.radius};
    };
    // Shown where the tendon sheet's section at this support shows them (its stations: the girder's
    // first bearing, each span's middle and the support after it, the last bearing).
    const std::size_t index = std::min(2 * k, tendons.Stations.size() - 1);
    const double shown = tendons.Stations[index];
    const double centre = line.station + SupportLineShift(line, axis);
    for (std::size_t i = 0; i < tendons.Tendons.size(); ++i)
        if (const std::optional<BoxDuct> d = onLine(i, shown)) DrawnDucts.push_back(place(*d, shown - centre));
    // Through the thickness, its faces included.
    const int steps = std::max(1, static_cast<int>(std::ceil((ThicknessTo - ThicknessFrom) / kThicknessStep)));
    for (int j = 0; j <= steps; ++j) {
        const double at = ThicknessFrom + (ThicknessTo - ThicknessFrom) * j / steps;
        for (std::size_t i = 0; i < tendons.Tendons.size(); ++i)
            if (const std::optional<BoxDuct> d = onLine(i, centre + at)) PassingDucts.push_back(place(*d, at));
    }
    return 1;
}

AcGePoint3d CDiaphragmRebarDrawer::DuctCentre(const DiaphragmDuct& duct, AcGePoint3d base) const {
    // The elevation's centre line stands half the skewed top width from its left tip, its bottom
    // there the top's fall below the tip (BuildDiaphragmElevationOutline).
    const double s = std::sin(SkewAngle);
    return XY(base.x + TopWidth / (2 * s) + duct.across, base.y + TopWidth * TopLeftSlope / 2 + duct.height);
}

bool CDiaphragmRebarDrawer::MeetsDuct(const std::vector<AcGePoint3d>& bar, double barRadius, AcGePoint3d base) const {
    for (const DiaphragmDuct& duct : PassingDucts) {
        const AcGePoint3d c = DuctCentre(duct, base);
        for (std::size_t i = 0; i + 1 < bar.size(); ++i)
            if (DistanceToSegment(c, bar[i], bar[i + 1]) < duct.radius + barRadius) return true;
    }
    return false;
}

void CDiaphragmRebarDrawer::DrawDiaphragmDucts(AcGePoint3d elevationBase, const char* group) const {
    ScopedCurrentLayer keep("虚线");
    for (const DiaphragmDuct& duct : DrawnDucts) {
        const AcGePoint3d c = DuctCentre(duct, elevationBase);
        AddRebarDot(c, duct.radius, group, 0);
        AddText(XY(c.x, c.y - 0.35 * duct.radius), FormatNumber("N%d", duct.label), AnnotationTextStyle(Style), group,
                0.7 * duct.radius, -1, -1, -1);
    }
}

void CDiaphragmRebarDrawer::DrawDiaphragmSectionDucts(const std::vector<AcGePoint3d>& outline, const char* group) const {
    if (outline.empty()) return;
    ScopedCurrentLayer keep("虚线");
    // The section's left face is the diaphragm's ThicknessFrom; its bottom the girder's at the centre line.
    const double x0 = outline.front().x, yb = outline.front().y;
    std::map<int, std::vector<const DiaphragmDuct*>> byTendon;
    for (const DiaphragmDuct& d : PassingDucts) byTendon[d.label].push_back(&d);
    for (const auto& [label, places] : byTendon) {
        if (places.size() < 2) continue;
        for (const double side : {-1.0, 1.0}) {
            std::vector<AcGePoint3d> wall;
            for (const DiaphragmDuct* d : places)
                wall.push_back(XY(x0 + d->at - ThicknessFrom, yb + d->height + side * d->radius));
            AddPolylineRange(wall.data(), static_cast<int>(wall.size()), group, 0, 1);
        }
    }
}

CString CDiaphragmRebarDrawer::DuctNote(const std::vector<std::string>& numbers, bool skeletonAtDucts) const {
    if (DrawnDucts.empty() && PassingDucts.empty()) return CString();
    // A skeleton's chord or bent bar in a duct's way is named with the rest: it is not said to be clear.
    CString note = "图中虚线为穿过横隔梁的预应力钢束孔道，其编号及位置同预应力钢束构造图";
    if (!skeletonAtDucts) note += "；骨架钢筋已避开孔道";
    if (!numbers.empty()) {
        note += skeletonAtDucts ? "；" : "，";
        for (std::size_t i = 0; i < numbers.size(); ++i) note += (i ? "、" : "") + CString(numbers[i].c_str());
        note += "号钢筋与孔道相碰处，钢筋适当移动避让孔道";
    }
    return note + "。";
}
