#include "superstructure/support_pedestals.h"

#include <memory>
#include <optional>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "project/drawing_coordinate_systems.h"
#include "substructure/pier_views.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/view_placement.h"

LayoutSpanGirders ReadLayoutSpanGirders(CDaoDatabase* db, int span) {
    LayoutSpanGirders girders;
    if (span < 1 || !ReadFirstRow(db, girders.row, SpanRowOf(span))) return girders;
    girders.hasRow = true;
    if (!HasLayoutSuperstructureDrawer(girders.row.StructureType)) return girders;
    girders.drawn = true;
    std::unique_ptr<CSuperstructureDrawer> drawer = CreateLayoutSuperstructureDrawer(girders.row.StructureType);
    drawer->SetSpanNumber(span);
    girders.hasEnds = drawer->ReadLayoutGirderEnds(db, &girders.start, &girders.end);
    girders.precast = IsPrecastGirderType(girders.row.StructureType);
    return girders;
}

bool GirderEndPedestalOf(const LayoutSpanGirders& mine, const LayoutSpanGirders& theirs, int span, int support,
                         GirderEndPedestal* pedestal) {
    if (support != span - 1 && support != span) return false;
    if (!mine.hasEnds || !mine.precast || !theirs.hasEnds) return false;
    const LayoutGirderEnd& end = support == span ? mine.end : mine.start;
    if (!(end.distToBearing > 0)) return false;
    const double height = (support == span ? theirs.start : theirs.end).depth - end.depth;
    if (!(height > 0)) return false;
    *pedestal = {height, end};
    return true;
}

CString ElevationPedestalGroupName(int support, int side) {
    CString name;
    name.Format("Pedestal_%d_V%s", support, LayoutSideSuffix(side));
    return name;
}

void DrawLayoutElevationPedestals(CDaoDatabase* db, const std::vector<LayoutSpanGirders>& girders, int side,
                                  double outlineWidth) {
    const int n = static_cast<int>(girders.size()) - 2;
    const AcGePoint3d origin(g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY, 0);
    ScopedCurrentLayer layer("桥梁");
    for (int support = 0; support <= n; ++support) {
        const CString group = ElevationPedestalGroupName(support, side);
        EraseNamedGroup(group);
        // The cap's top is found where a pedestal stands on it.
        std::optional<AcGePoint3d> capTop;
        for (const int span : {support, support + 1}) {
            const int other = span == support ? span + 1 : span - 1;
            GirderEndPedestal pedestal;
            if (!GirderEndPedestalOf(girders[span], girders[other], span, support, &pedestal)) continue;
            if (!capTop) {
                double stake = 0, elevation = 0;
                if (!LayoutElevationCapTop(db, support, &stake, &elevation)) break;
                capTop.emplace();
                OffsetPointByMetres(origin, stake, elevation, &*capTop);
            }
            // From the girder end towards its mid-span, over twice the bearing distance.
            const double x0 = origin.x + pedestal.end.stake * 100;
            const double x1 = x0 + (span == support ? -2 : 2) * pedestal.end.distToBearing;
            const double y0 = capTop->y, y1 = capTop->y + pedestal.height;
            const AcGePoint3d outline[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
            AddClosedPolyline(outline, 4, group, outlineWidth);
        }
    }
}

double SectionCapTopAt(AcGePoint3d capTop, double capSlope, double x) { return capTop.y + (x - capTop.x) * capSlope; }

void DrawSectionPedestals(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop, double capSlope, double room,
                          const char* group, double outlineWidth) {
    ScopedCurrentLayer layer("桥梁");
    const auto cap = [&](double x) { return SectionCapTopAt(capTop, capSlope, x); };
    for (const SectionSoffit& s : soffits) {
        const double top = s.y - room;
        if (!(top > cap(s.left)) || !(top > cap(s.right))) continue;
        const AcGePoint3d outline[4] = {
            {s.left, cap(s.left), 0}, {s.right, cap(s.right), 0}, {s.right, top, 0}, {s.left, top, 0}};
        AddClosedPolyline(outline, 4, group, outlineWidth);
    }
}
