// The tendon coordinate table: the details' stations and heights, band after band.
#include "tendons/tendon_coordinate_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "draw/table.h"
#include "platform/mfc/collections.h"

namespace {

// Values that would round to zero are set to it, so -0.04 prints as "0.0" and not "-0.0".
std::string OneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
    return text;
}

// The tolerance is half the printed tenth: stations at 100.00 and 100.04 count as one, 100.00 and
// 100.06 do not.
bool SameStations(const std::vector<TendonHeightRow>& a, const std::vector<TendonHeightRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k].x - b[k].x) >= 0.05) return false;
    return true;
}

}  // namespace

TendonCoordinateCells TendonCoordinateTableCells(const std::vector<TendonCoordinateRows>& details, int columns) {
    TendonCoordinateCells table;
    // Runs of details (in their order) sharing the stations of the run's first.
    std::vector<std::vector<const TendonCoordinateRows*>> runs;
    std::size_t longest = 0;
    for (const TendonCoordinateRows& d : details) {
        if (d.rows.empty()) continue;
        longest = std::max(longest, d.rows.size());
        // Comparing with the run's first detail keeps small differences from adding up along a
        // run. A detail may join a run begun several details earlier, so rows can leave the order
        // of `details`.
        auto run = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return SameStations(r[0]->rows, d.rows); });
        if (run == runs.end()) runs.push_back({&d});
        else run->push_back(&d);
    }
    if (runs.empty() || columns < 1) return table;
    // No wider than the longest detail needs: 12 allowed columns and at most 7 stations give 7,
    // plus the label column.
    const std::size_t across = std::min<std::size_t>(static_cast<std::size_t>(columns), longest);
    table.columns = static_cast<int>(across) + 1;
    // Pads short rows with empty strings, so that the cell count stays rows times columns, as the
    // row-major layout requires.
    auto row = [&](const std::string& label, const std::vector<TendonHeightRow>& rows, std::size_t from, bool x) {
        table.cells.push_back(label);
        for (std::size_t k = from; k < from + across; ++k)
            table.cells.push_back(k < rows.size() ? OneDecimal(x ? rows[k].x : rows[k].height) : std::string());
        ++table.rows;
    };
    for (const auto& run : runs) {
        const std::vector<TendonHeightRow>& stations = run[0]->rows;
        // With 25 stations and 10 across, the bands start at 0, 10 and 20 and the last has 5 empty
        // cells; a run of two details then takes 3 × 3 = 9 rows.
        for (std::size_t from = 0; from < stations.size(); from += across) {
            row("x(cm)", stations, from, true);
            for (const TendonCoordinateRows* d : run) row(d->label, d->rows, from, false);
        }
    }
    return table;
}

bool DrawTendonCoordinateTable(const DrawingParameters& style, AcGePoint3d corner,
                               const std::vector<TendonCoordinateRows>& details, const char* group, int columns) {
    // Erasing comes before the empty check, so a table drawn earlier disappears even when no
    // detail needs one now.
    EraseNamedGroup(group);
    const TendonCoordinateCells table = TendonCoordinateTableCells(details, columns);
    if (table.rows == 0) return false;
    // The cells in the notes style, as the heights on the details they stand for.
    DrawingParameters cellStyle = style;
    cellStyle.TableTextStyle = AnnotationTextStyle(style);
    const double th = AnnotationTextHeight(style), unit = 1.8 * th;
    std::vector<int> rowWeights(static_cast<std::size_t>(table.rows), 2), columnWeights(static_cast<std::size_t>(table.columns), 4);
    columnWeights[0] = 6;
    CStringArray cells;
    for (const std::string& c : table.cells) cells.Add(c.c_str());
    // The rectangle must agree with the weights above: 6 to 4 is the label column's 3 units to a
    // station's 2, and a row is one unit high. Eleven columns make 3 + 2 × 10 = 23 units.
    const AcGePoint3d far(corner.x + unit * (3 + 2 * (table.columns - 1)), corner.y - unit * table.rows, 0);
    DrawWeightedTableInRect(cellStyle, corner, far, table.rows, table.columns, rowWeights.data(), columnWeights.data(),
                            &cells, "钢束坐标表", group);
    return true;
}
