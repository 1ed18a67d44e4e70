#include "rebartools/edge_bars.h"

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"
#include "rebartools/steel_setting.h"

namespace {

// One placement along k edges; detailStyle goes into the bar record, closable says whether the
// edges may close round an outline (then no reference edges are asked).
void PlaceEdgeBar(const char* message, int k, int detailStyle, bool closable) {
    const DrawingContext context = CommandContext();
    acutPrintf("%s", message);
    ScopedCurrentLayer layer("钢筋");
    if (k < 1) return;
    const int n = StoredBarCount();
    CRebarInfoDialog dialog;
    if (!AskRebarInfo(dialog, k, detailStyle, 0)) return;
    CSteelSetting setting(k, dialog.m_covers.data(), dialog.m_startDistance, dialog.m_endDistance, dialog.m_bar);
    // A bar that failed leaves nothing: its polyline, the group it alone was in, the edges' copies.
    auto fail = [&setting] {
        EraseObject(setting.m_barId);
        const std::string group = PlacedBarGroup(setting.m_bar.number);
        if (IsNamedGroupEmpty(group.c_str())) EraseNamedGroup(group.c_str());
        setting.EraseTemporaries();
    };
    if (!setting.PickEdges()) {
        setting.EraseTemporaries();
        return;
    }
    if (!setting.OffsetByCovers()) return fail();
    const bool closed = closable && setting.m_B.front() == setting.m_B.back();
    if (!closed) {
        if (!setting.SetStartReference()) return fail();
        if (!setting.SetEndReference()) return fail();
    }
    setting.EraseTemporaries();
    setting.SetDetailFlag(dialog.m_detailPane);
    setting.ComputeLength();
    if (setting.m_barId.isNull()) return;
    const RebarBar& bar = setting.m_bar;
    const int points = static_cast<int>(setting.m_A.size());
    if (dialog.m_detailPane) {
        RecordRebarBar(bar, n);
        WriteRebarDetailShape(bar.number.c_str(), points, setting.m_A.data());
        RefreshRebarSchedule(context.parameters);
    }
    if (OpenedObject<AcDbPolyline> polyline(setting.m_barId, AcDb::kForWrite); polyline)
        WriteRebarPlacementSetting(polyline.get(), bar.number.c_str(), points, dialog.m_detailPane ? 1 : 0,
                                   setting.m_startReference, setting.m_endReference, setting.m_startDistance,
                                   setting.m_endDistance, setting.m_covers.data(), setting.m_A.data(),
                                   setting.m_B.data());
}

}  // namespace

void SIDE_ONE() { PlaceEdgeBar("\n 布置一条边钢筋!", 1, 1, false); }
void SIDE_TWO() { PlaceEdgeBar("\n 布置两条边钢筋!", 2, 2, false); }
void SIDE_THREE() { PlaceEdgeBar("\n 布置三条边钢筋!", 3, 3, true); }
void SIDE_FOUR() { PlaceEdgeBar("\n 布置四条边钢筋!", 4, 4, true); }
void SIDE_FIVE() { PlaceEdgeBar("\n 布置五条边钢筋!", 5, 5, true); }
void SIDE_SIX() { PlaceEdgeBar("\n 布置六条边钢筋!", 6, 6, true); }

void SIDE_POLYGON() {
    acutPrintf("\n 布置多边形钢筋!");
    // The count is asked before anything else; a cancelled answer or a count below 1 ends the command.
    int k = 0;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetInt("\n 请输入钢筋边数:", &k) != RTNORM || k < 1) return;
    PlaceEdgeBar("", k, 7, true);
}
