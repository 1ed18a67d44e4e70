// The tendon coordinate table's cells: details with the same stations share one row of stations,
// long rows break into bands, the last band's cells after its stations stay empty, details without
// rows are left out.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tendons/tendon_coordinate_table.h"

namespace {

using ExpectedCells = std::vector<std::string>;

TEST(TendonCoordinateTable, DetailsOfOneRowOfStationsShareItBandAfterBand) {
    const std::vector<TendonHeightRow> a = {{0, 90}, {96, 85.24}, {196.04, 80.2}, {250, 77.5}};
    const std::vector<TendonHeightRow> mirror = {{0, -90}, {96, -85.24}, {196.04, -80.2}, {250, -77.5}};
    const std::vector<TendonHeightRow> other = {{0, 70}, {120.5, 60}};
    struct Case {
        const char* what;
        std::vector<TendonCoordinateRows> details;
        int columns;
        int rows, across;
        ExpectedCells cells;
    };
    const Case cases[] = {
        {"two details on the same stations, one of other stations, three stations to a row",
         {{"N1 y(cm)", a}, {"N2 y(cm)", {}}, {"N3 y(cm)", other}, {"N1 z(cm)", mirror}},
         3,
         8,
         4,
         {"x(cm)",    "0.0",   "96.0",  "196.0", "N1 y(cm)", "90.0",  "85.2", "80.2", "N1 z(cm)", "-90.0", "-85.2",
          "-80.2",    "x(cm)", "250.0", "",      "",         "N1 y(cm)", "77.5", "",     "",         "N1 z(cm)",
          "-77.5",    "",      "",      "x(cm)", "0.0",      "120.5", "",      "N3 y(cm)", "70.0", "60.0", ""}},
        {"rows no longer than the longest detail", {{"N1 y(cm)", other}}, 40, 2, 3, {"x(cm)", "0.0", "120.5", "N1 y(cm)", "70.0", "60.0"}},
        {"no detail with rows: no table", {{"N1 y(cm)", {}}}, 40, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TendonCoordinateCells table = TendonCoordinateTableCells(c.details, c.columns);
        EXPECT_EQ(table.rows, c.rows);
        EXPECT_EQ(table.columns, c.across);
        EXPECT_EQ(table.cells, c.cells);
    }
}

}  // namespace
