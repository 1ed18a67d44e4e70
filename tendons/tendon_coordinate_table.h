// The tendon coordinate table (钢束坐标表) of a tendon sheet: for every detail whose heights cannot
// all stand on it (tendon_detail.h), each station, measured from the tendon's first control point,
// and the height written there, so that a site sets the duct every 100 cm and at both ends of every
// bend.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "tendons/tendon_detail.h"

// One detail's row of the table: its name ("N1 y(cm)") and its stations with their heights.
struct TendonCoordinateRows {
    std::string label;
    std::vector<TendonHeightRow> rows;
};

// The cells, row-major, `columns` stations to a row (and the label column before them): per run of
// details with the same stations, one row "x(cm)" with the stations, then one row per detail with its
// heights, band after band, the last band's cells after its stations empty. Details without rows are
// left out; none left: no cells.
struct TendonCoordinateCells {
    int rows = 0, columns = 0;
    std::vector<std::string> cells;
};
TendonCoordinateCells TendonCoordinateTableCells(const std::vector<TendonCoordinateRows>& details, int columns);

// Draws the table, titled "钢束坐标表", with its upper-left corner at `corner`, into the group
// (erased first), its cells in the notes style (as the heights on the details): rows and the
// stations' columns 1.8 and 3.6 notes text heights, the label column 5.4. False, nothing drawn,
// when no detail has rows.
bool DrawTendonCoordinateTable(const DrawingParameters& style, AcGePoint3d corner,
                               const std::vector<TendonCoordinateRows>& details, const char* group, int columns);
