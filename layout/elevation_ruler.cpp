// The elevation ruler: its range from the project, its drawing and its edit.
#include "layout/elevation_ruler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/entity_marker.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "layout/edit_ruler_dialog.h"
#include "layout/element_pattern.h"
#include "project/vocabulary.h"
#include "route/route_rows.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "platform/ed/selection.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "shell/drawing_state.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

constexpr const char* kGroup = "Scale_V";
// The ruler stands 5 m before the first ground point; a stored ruler of that stake is the user's.
constexpr double kRulerBeforeGround = 5.0;
// The same 5 as in RulerRangeOf, so an automatic range divides into whole steps and its labels
// fall on multiples of 5.
constexpr double kStep = 5.0;

// The highest turn point the ruler must reach: those within the ground's stretch, and those
// outside it not above the higher design elevation at its ends. With none such, that design
// elevation; without one either, the highest ground.
double HighestTurnPoint(CDaoDatabase* project, const std::vector<TurnPointRow>& turnPoints, const std::vector<GroundPointRow>& ground) {
    // The first and last rows are taken as the ends of the stretch, so the ground must be in stake
    // order and not empty; Ruler turns an empty table away beforehand.
    const double sFirst = ground.front().Stake, sLast = ground.back().Stake;
    double h1 = 0, h2 = 0;
    const bool have1 = DesignElevationAtStake(project, sFirst, &h1) == 1;
    const bool have2 = DesignElevationAtStake(project, sLast, &h2) == 1;
    const bool haveEnds = have1 || have2;
    // With neither end known this is just the initial 0, so it may be used only where haveEnds is
    // true.
    const double hmax = have1 && have2 ? std::max(h1, h2) : have1 ? h1 : h2;
    bool kept = false;
    double t = 0;
    for (const TurnPointRow& p : turnPoints) {
        const bool within = sFirst <= p.TurnPointStake && p.TurnPointStake <= sLast;
        // For ground from stake 100 to 500 with design elevations 30 and 34 at its ends, a turn
        // point at stake 600 counts at elevation 33 and is passed over at 40.
        if (!within && !(haveEnds && p.TurnPointElev <= hmax)) continue;
        // The flag, not a starting value of 0, marks the first point, so elevations below 0
        // compare correctly.
        if (!kept || p.TurnPointElev > t) t = p.TurnPointElev;
        kept = true;
    }
    if (kept) return t;
    if (haveEnds) return hmax;
    double highest = ground.front().Elevation;
    for (const GroundPointRow& p : ground) highest = std::max(highest, p.Elevation);
    return highest;
}

void SaveRulerPlace(CDaoDatabase* project, const DrawingCoordinateSystems& cs, AcGePoint3d base) {
    // Both halves' projects get the same origin and base point; the other half's is skipped while
    // it is not open.
    for (CDaoDatabase* db : {project, g_HalfBridgeDatabase}) {
        if (!db) continue;
        SaveElevationOriginToProject(db, cs);
        SaveGroupBasePoint(db, kGroup, base, kLayoutStateTable);
    }
}

void AddStep(AcGePoint3d a, AcGePoint3d b, bool hatched, double totalScale) {
    // The two points are opposite corners of the box. The zero bulges further down make the hatch
    // boundary's sides straight.
    const AcGePoint3d corners[4] = {a, AcGePoint3d(b.x, a.y, 0), b, AcGePoint3d(a.x, b.y, 0)};
    AddClosedPolyline(corners, 4, nullptr, 0);
    if (!hatched) return;
    const double bulges[4] = {0, 0, 0, 0};
    AddHatch("ANSI31", 0, totalScale * 0.1, 4, corners, bulges);
}

}  // namespace

RulerRange RulerRangeOf(double lowestGround, double highestTurnPoint) {
    // Both ends move outward to a multiple of 5, and an exact multiple still moves a full 5.
    // Lowest ground 12.7 and highest point 38.4 give 12 - 2 - 5 = 5 and 38 - 3 + 5 = 40; a highest
    // point of 40 gives 45.
    const double g = std::trunc(lowestGround), t = std::trunc(highestTurnPoint);
    return {std::trunc(t - std::fmod(t, 5.0) + 5), std::trunc(g - std::fmod(g, 5.0) - 5)};
}

CString RulerLabelText(double value) {
    CString text;
    // The format writes six decimals, so a point is always found. 35 becomes "35.000000" and is
    // cut to "35"; 12.5 becomes "12.500000" and is cut to "12.5".
    text.Format("%lf", value);
    const int point = text.Find('.');
    if (text.Find(".0") >= 0) return text.Left(point);
    return text.Left(point + 2);
}

std::optional<Refusal> RulerRangeRefusal(double top, double bottom, double step) {
    // The comparisons are negated so that a value that is not a number is refused too. The step is
    // tested first because the last test divides by it. A top equal to the bottom passes and gives
    // a ruler with one label and no boxes.
    if (!(step > 0)) return Refusal("高程步长必须大于0！");
    if (!(top >= bottom)) return Refusal("最大高程不能小于最小高程！");
    if ((top - bottom) / step > kMaxRulerSteps) return Refusal("高程步长太小，标尺格数过多！");
    return {};
}

int DrawElevationRuler(CDaoDatabase* project, double stake, int style, double top, double bottom, double step,
                       const DrawingParameters& dp) {
    // The refusal is not shown from here; the edit dialog has already applied the same rule before
    // it closes.
    if (RulerRangeRefusal(top, bottom, step)) return 0;
    ScopedCurrentLayer keepLayer;
    // Without a design elevation at its stake, the ruler of a drawing without an origin stands on
    // its own bottom.
    double h = bottom;
    DesignElevationAtStake(project, stake, &h);
    DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const bool haveOrigin = ElevationOriginRecorded();
    // With an origin recorded, the foot stands at its own elevation. Without one it stands at the
    // height of the design elevation, and SECSY is then moved to fit: SECSY 0, bottom 5 and h 30
    // put the foot at y 3000 and make SECSY 2500.
    const AcGePoint3d p(stake * 100 + cs.SECSX, (haveOrigin ? bottom : h) * 100 + cs.SECSY, 0);

    double th = 0;
    GetTextStyleHeight(dp.TableTextStyle, &th);
    ScopedCmdEcho echo;
    SetCurrentLayer("表格");
    // A remainder is dropped: 5 to 42 by 5 gives 7 steps, and the ruler ends at 40.
    const int n = static_cast<int>((top - bottom) / step);
    const char* noteStyle = dp.NoteTextStyle;
    AddText(AcGePoint3d(p.x, p.y + (n + 0.5) * step * 100, 0), "(m)", noteStyle, nullptr, -1, -1, -1, -1);
    // The first text is the mark from which the ruler's entities are later collected, so nothing
    // of the ruler may be drawn before it.
    MarkLastEntity(g_EntityMarker);
    // One label more than there are steps, since both ends are labelled.
    for (int i = 0; i <= n; ++i)
        AddText(AcGePoint3d(p.x - 2 * th, p.y + i * step * 100, 0), RulerLabelText(bottom + i * step), noteStyle,
                nullptr, -1, -1, -1, -1);
    const double w = dp.SymbolScale;
    for (int i = 0; i < n; ++i) {
        const double y0 = p.y + i * step * 100, y1 = p.y + (i + 1) * step * 100;
        if (style == 0) {
            AddStep(AcGePoint3d(p.x - w, y0, 0), AcGePoint3d(p.x + w, y1, 0), i % 2 == 0, dp.TotalScale);
        } else if (style == 1) {
            AddStep(AcGePoint3d(p.x - w, y0, 0), AcGePoint3d(p.x, y1, 0), i % 2 == 0, dp.TotalScale);
            // The right column is hatched where the left one is not, which makes the checker
            // pattern. A style other than 0 or 1 leaves the labels without boxes.
            AddStep(AcGePoint3d(p.x, y0, 0), AcGePoint3d(p.x + w, y1, 0), i % 2 == 1, dp.TotalScale);
        }
    }
    SelectNewEntitiesInclusive(g_NewEntitySet);
    const int grouped = AddSelectionToGroup(kGroup);
    // The set is freed before the result is tested, so a failed grouping releases it too; the
    // origin and the projects are then left unchanged.
    acedSSFree(g_NewEntitySet);
    if (!grouped) return 0;

    // Over an origin already set the ruler stands in place and the origin stays; without one, the
    // ruler sets it, and the drawing keeps it as it keeps the ground line's.
    cs.SECSY = p.y - bottom * 100;
    if (!haveOrigin) SaveElevationOrigin(cs);
    // This has to follow the change of SECSY, or the projects would store the old origin.
    SaveRulerPlace(project, cs, p);
    return 1;
}

void Ruler() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    std::vector<GroundPointRow> ground;
    if (!ReportRowRead(ReadAllRows(project, ground), {ReadNeed::NoFailure, "数据库中不存在地形资料表！"})) return;
    if (ground.empty()) {
        RefuseInMessageBox("地形资料表中没有数据！");
        return;
    }
    const double stake = ground.front().Stake - kRulerBeforeGround;

    int style = 0;
    double storedStake = 0, top = 0, bottom = 0, step = 0;
    // The stakes are compared exactly, so the stored ruler is reused only while the first ground
    // point keeps its stake. If that moves, the range is worked out afresh.
    if (ReadRulerInfo(&style, &storedStake, &top, &bottom, &step) && storedStake == stake &&
        !RulerRangeRefusal(top, bottom, step)) {
        EraseNamedGroup(kGroup);
        DrawElevationRuler(project, storedStake, style, top, bottom, step, context.parameters);
        return;
    }

    std::vector<TurnPointRow> turnPoints;
    // A table without rows is accepted, since HighestTurnPoint can fall back on the design or
    // ground elevations.
    if (!ReportRowRead(ReadAllRows(project, turnPoints), {ReadNeed::NoFailure, "数据库中不存在竖曲线资料表！"})) return;
    double lowest = ground.front().Elevation;
    for (const GroundPointRow& p : ground) lowest = std::min(lowest, p.Elevation);
    const RulerRange range = RulerRangeOf(lowest, HighestTurnPoint(project, turnPoints, ground));

    // The old ruler is erased only after every read has succeeded, so a failed read leaves it
    // standing.
    EraseNamedGroup(kGroup);
    DrawElevationRuler(project, stake, 0, range.top, range.bottom, kStep, context.parameters);
    // Once recorded, this range is what the next Ruler run reads back and draws again for the same
    // stake.
    WriteRulerInfo(0, stake, range.top, range.bottom, kStep);
}

void EditRuler() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    AlignmentCacheScope cache;
    int style = 0;
    double stake = 0, top = 0, bottom = 0, step = 0;
    // Without a recorded ruler there is nothing to edit, and the command ends silently.
    if (!ReadRulerInfo(&style, &stake, &top, &bottom, &step)) return;
    ModuleResourceScope resources;
    CEditRulerDialog dialog(style, top, bottom, step);
    if (dialog.DoModal() != IDOK) return;
    EraseNamedGroup(kGroup);
    DrawElevationRuler(project, stake, dialog.m_style, dialog.m_top, dialog.m_bottom, dialog.m_step,
                       context.parameters);
    // The stake is written back as it was read, so Ruler still recognises the record and keeps the
    // user's style and range.
    WriteRulerInfo(dialog.m_style, stake, dialog.m_top, dialog.m_bottom, dialog.m_step);
}
