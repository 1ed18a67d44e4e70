// The rebar drawing of the circular columns of column piers (CircleBody), from
// [圆形截面柱式墩身钢筋布置信息表]: the column's elevation "立面" (schematic: 5.75 D high in two pieces,
// the cap above and the footing below), its cross-section "横断面", the details of its five bars,
// the single-column schedule of every pier of that diameter by classes of equal piers, the bridge's
// material quantities for those columns and the notes, on one framed sheet.
//
//   N1 main bars, flared at both ends into the cap and the footing (nb a column)
//   N2 stiffening hoops inside the main bars, every 2 m (1 + H/200)
//   N3 four rings round the flared bottom ends, 20 cm apart
//   N4 the spiral outside the main bars, dense at both ends
//   N5 four rings round the flared top ends
#pragma once
#include <string>
#include <vector>
#include "draw/dimension_builder.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/rebar_layout_rows.h"
#include "subrebar/spiral_zones.h"

// Values of one column row that its details and its schedule rows share (cm).
double ColumnAxisRadius(const CircularColumnRebarRecord& column);       // r = D/2 - c, N1's axis
double ColumnMainBarLength(const CircularColumnRebarRecord& column);    // H and both flared legs
double ColumnStiffenerRadius(const CircularColumnRebarRecord& column);  // N2
int ColumnStiffenerCount(const CircularColumnRebarRecord& column);
// The rings N3 and N5 at their mean height (50 cm into the cap or footing): inside the main bars
// when the bars flare outwards (a positive angle), outside them otherwise.
double ColumnBottomRingRadius(const CircularColumnRebarRecord& column);
double ColumnTopRingRadius(const CircularColumnRebarRecord& column);
double ColumnSpiralRadius(const CircularColumnRebarRecord& column);     // N4, R4
// N4's dense zones at the top and the foot of the column as laid (subrebar/spiral_zones.h): a column
// shorter than the two the row gives is dense all along.
SpiralZones ColumnSpiralZones(const CircularColumnRebarRecord& column);
double ColumnSpiralLength(const CircularColumnRebarRecord& column);
// What the sheet says of a column whose dense zones it shortened; "" where it laid them as given.
CString ShortenedColumnZonesLine(const CircularColumnRebarRecord& column);

// Refuses (said) a row the drawing cannot work with: among them bars round the column closer than a
// bar's diameter (rebarsheet/bar_room.h), and a column and the pile it stands on that cannot meet as
// the sheets draw them (subrebar/column_on_pile.h).
bool CheckCircularColumnRebarRow(const CircularColumnRebarRecord& column);

// The five bars of one column row, with their details' points, labels and hoops.
std::vector<RebarBar> CircularColumnBars(const CircularColumnRebarRecord& column);
// The dimensions the spiral's detail adds once it stands: its width, the dense runs and two pitches;
// in the dimension style of the parameters given.
void ColumnSpiralDimensions(const RebarBar& bar, const PlacedDetail& detail, const CircularColumnRebarRecord& column,
                            DimensionBuilder& dimension, const DrawingParameters& style);

// The schedule: five rows a class, in class order.
std::vector<RebarScheduleBlock> CircularColumnScheduleBlocks(const RebarMemberChoice<CircularColumnRebarRecord>& choice);
double CircularColumnConcreteVolume(const RebarMemberChoice<CircularColumnRebarRecord>& choice);
std::string CircularColumnNotes(const RebarMemberChoice<CircularColumnRebarRecord>& choice);
// The spiral detail's points before they are moved: the top dense run, the middle run at 10 a point
// (dense where the column is dense all along) and the bottom dense run, each starting on the left.
std::vector<AcGePoint3d> ColumnSpiralDetailPoints(const CircularColumnRebarRecord& column);

void DrawColumnElevationRebar(AcGePoint3d base, const CircularColumnRebarRecord& column, const char* group,
                              const DrawingParameters& style);

void CircleBody();
