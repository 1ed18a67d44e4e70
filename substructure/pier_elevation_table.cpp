// One assembly serves every pier of the table in turn.
#include "substructure/pier_elevation_table.h"

#include <algorithm>
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "substructure/pier_views.h"

void DrawPierElevationTable(CDaoDatabase* db, const std::vector<int>& piers, const DrawingParameters& dp) {
    if (piers.size() < 2) return;
    PierAbutmentAssembly assembly;
    std::vector<std::vector<double>> values;
    for (int pier : piers) {
        // A pier that does not load has said why; its points would be made of unread data.
        if (!assembly.LoadAssembly(pier, db)) return;
        values.push_back(CollectControlElevations(assembly));
        // The table has one column a control point: piers of other parts (or a part left out, said
        // where it was loaded) do not fit one table. Said, not left as an empty run.
        if (values.back().size() != values.front().size()) {
            acutPrintf("\n%d号墩台有%d个控制点，%d号墩台有%d个，不能列入同一张控制点高程表，未绘制。", pier,
                       static_cast<int>(values.back().size()), piers.front(), static_cast<int>(values.front().size()));
            return;
        }
    }
    const int c = static_cast<int>(values.front().size());
    const int rows = static_cast<int>(piers.size()) + 1;
    CStringArray cells;
    cells.Add("墩台编号");
    CString cell;
    for (int k = 1; k <= c; ++k) {
        cell.Format("H%d(m)", k);
        cells.Add(cell);
    }
    for (size_t i = 0; i < piers.size(); ++i) {
        cell.Format("%d", piers[i]);
        cells.Add(cell);
        for (double v : values[i]) {
            cell.Format("%.3lf", v);
            cells.Add(cell);
        }
    }
    EraseNamedGroup("PA_Elevation_Table");
    AcGePoint3d corner, far;
    GetPointOrOrigin(&corner, "\n请定位墩台控制点高程表矩形区域左上角点:", true);
    TableTextPosition(rows, c + 1, 4, TextStyleHeightOrDefault(dp.NoteTextStyle), corner, &far);
    DrawTable(dp, AcGePoint3d(std::min(corner.x, far.x), std::max(corner.y, far.y), 0), rows, c + 1, &cells,
              "控制点高程表", "PA_Elevation_Table");
}
