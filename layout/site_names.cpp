// The site-name arrows. A name is centred by its length in bytes (a Chinese character counts two),
// half a text height a byte, so it stands clear of the arrow whatever it holds. Where the elevation
// ruler stands beyond the arrow's tip, the name goes over the arrow instead.
#include "layout/site_names.h"

#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "layout/element_pattern.h"
#include "draw/annotation_text.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {

// Whether the box of a name centred at `at` (half a text height a byte wide, a text height high)
// meets the elevation ruler's group.
bool MeetsRuler(AcGePoint3d at, const CString& name, double th) {
    const AcDbObjectIdArray ruler = GroupEntityIds("Scale_V");
    if (ruler.isEmpty()) return false;
    AcDbExtents e;
    GetEntitiesExtents(&e, ruler);
    const double half = name.GetLength() * th * 0.25;
    return at.x + half > e.minPoint().x && at.x - half < e.maxPoint().x && at.y + th / 2 > e.minPoint().y &&
           at.y - th / 2 < e.maxPoint().y;
}

// The arrow with its tip at the anchor, pointing away from the bridge (side -1 backward, +1
// forward), and the name beyond the tip. 1 when its base point (the name's) was stored.
int DrawSite(CDaoDatabase* db, AcGePoint3d a, int side, const CString& name, const char* group, double th,
             const char* noteStyle) {
    EraseNamedGroup(group);
    const double k = -side;  // the arrow's body lies towards the bridge
    const AcGePoint3d arrow[7] = {a,
                                  {a.x + k * th / 2, a.y + th, 0},
                                  {a.x + k * th / 2, a.y + th / 2, 0},
                                  {a.x + k * th, a.y + th / 2, 0},
                                  {a.x + k * th, a.y - th / 2, 0},
                                  {a.x + k * th / 2, a.y - th / 2, 0},
                                  {a.x + k * th / 2, a.y - th, 0}};
    AddClosedPolyline(arrow, 7, group, 0);
    AcGePoint3d at(a.x + side * name.GetLength() * th * 0.5, a.y, 0);
    if (MeetsRuler(at, name, th)) at = AcGePoint3d(a.x + k * th / 2, a.y + 2 * th, 0);
    if (!name.IsEmpty()) AddText(at, name, noteStyle, group, -1, -1, -1, -1);
    return SaveGroupBasePoint(db, group, at, kLayoutStateTable);
}

}  // namespace

int DrawSiteNames(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    SetCurrentLayer("注释");
    ScopedCmdEcho echo;
    std::vector<GeneralInfoRow> info;
    if (!ReportRowRead(ReadAllRows(db, info), kReadFailure)) return 0;
    const GeneralInfoRow names = info.empty() ? GeneralInfoRow{} : info.back();
    std::vector<SubstructureRow> supports;
    const RowRead read = ReadSupports(db, &supports);
    if (!ReportRowRead(read, kReadFailure)) return 0;
    if (!read) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return 0;
    }
    const double s1 = supports.front().PierAbutStake, s2 = supports.back().PierAbutStake;
    double h1 = 0, h2 = 0;
    if (DesignElevationAtStake(db, s1, &h1) != 1 || DesignElevationAtStake(db, s2, &h2) != 1) return 0;

    const double th = AnnotationTextHeight(dp);
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const AcGePoint3d a((s1 - 20) * 100 + cs.SECSX, (h1 + 2) * 100 + cs.SECSY, 0);
    const AcGePoint3d b((s2 + 20) * 100 + cs.SECSX, (h2 + 2) * 100 + cs.SECSY, 0);
    if (!DrawSite(db, a, -1, names.BackwardSite, "BackwardSite_V", th, dp.NoteTextStyle)) return 0;
    return DrawSite(db, b, 1, names.ForwardSite, "ForwardSite_V", th, dp.NoteTextStyle);
}

void SiteName() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawSiteNames(context.project, context.parameters);
}
