// The layout's rows held to their rules before the drawing starts.
#include "layout/layout_rows_check.h"

#include <vector>

#include "draw/refusal.h"
#include "layout/bridge_centre.h"
#include "layout/design_profile.h"
#include "layout/expansion_joints.h"
#include "layout/layout_stretch.h"
#include "layout/support_lines_rule.h"
#include "project/kept_rows.h"
#include "project/read_report.h"
#include "route/alignment.h"
#include "substructure/pier_abutment_assembly.h"
#include "superstructure/deck_width_rule.h"
#include "superstructure/girder_span_rule.h"
#include "superstructure/span_stakes.h"

namespace {

// Told once where it is a refusal.
bool Kept(const std::optional<Refusal>& refusal) {
    if (!refusal) return true;
    TellDataErrorOnce(refusal->said);
    return false;
}

// Every support stands across the route: an axis along it (0 or 180 degrees) meets neither the
// plan's offsets nor the design line.
bool SupportsAcrossRoute(CDaoDatabase* project) {
    std::vector<SubstructureRow> supports;
    if (!ReadAllRows(project, supports, RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutAngle"})))
        return true;
    for (const SubstructureRow& s : supports)
        if (!SkewCrossesRoute(s.PierAbutAngle)) {
            PierStandsAcrossRoute(project, s.PierAbutNum);  // which says why, in the one form
            return false;
        }
    return true;
}

// The route's elements join end to start; a table the readers cannot read is theirs to say.
std::optional<Refusal> RouteChainRefusal(CDaoDatabase* project) {
    std::vector<RouteElement> rows;
    if (!ReadRouteRows(project, &rows)) return {};
    return AlignmentJoinRefusal(rows);
}

bool LayoutRowsFitNow(CDaoDatabase* project) {
    return SpansAgreeWithStakes(project) && SupportsAcrossRoute(project) && GirdersFitTheirSpans(project) &&
           DeckWidthsAgree(project) && Kept(SupportLinesRefusal(project)) && Kept(RouteChainRefusal(project)) &&
           Kept(DesignLineRefusal(project));
}

}  // namespace

bool LayoutRowsFit(CDaoDatabase* project) {
    // Asked by every element of the layout before it draws: inside one run (LM, PM, the automatic
    // run) the rows are read for it once, until a table it read is written.
    return KeptPass(project, "LayoutRowsFit", [project] { return LayoutRowsFitNow(project); });
}

bool LayoutSheetRowsFit(CDaoDatabase* project) {
    return LayoutRowsFit(project) && Kept(ExpansionJointsRefusal(project)) && Kept(BridgeCentreRefusal(project));
}
