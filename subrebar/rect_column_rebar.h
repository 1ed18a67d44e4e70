// The rebar drawing of the rectangular columns of column piers (RectBody), from
// [矩形截面柱式墩身钢筋布置信息表]: the elevation "立面" of the width face, the side view "侧面" of the
// depth face (both scaled on the section: the column 7.75 × max(B, T) high between footing and cap,
// drawn with a gap; its true height only as the text "L"), the cross-section "横断面" with its cage,
// the details of the four bars, the single-column schedule of every pier of the same width and depth
// by classes of equal piers, the bridge's material quantities for those columns and the notes.
//
//   N1 vertical bars of the width faces, corners included     2 k1 + 2 a column
//   N2 vertical bars of the depth faces between the corners  2 k2 - 2
//   N3 closed stirrups round them all, hooked at one corner   (L + La + Lt)/s + 1
//   N4 cross-ties across the depth, q a level                 (L + La + Lt)/u × q
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/rebar_layout_rows.h"

// Outer diameters of the four bars (mm).
struct RectColumnOuterDiameters {
    double od1 = 0, od2 = 0, od3 = 0, od4 = 0;
};
RectColumnOuterDiameters RectColumnOuterDiametersOf(const RectColumnRebarRecord& column);

// Values of one column row that its details and its schedule rows share (cm).
double RectColumnDrawnHeight(const RectColumnRebarRecord& column);  // Hd = 7.75 max(B, T)
double RectVerticalBarLength(const RectColumnRebarRecord& column);  // L + La + Lt
// The stirrup's hook: 9 for an outer diameter above 8.0 mm, else 5.
double RectStirrupHook(double stirrupOuter);
double RectStirrupLength(const RectColumnRebarRecord& column);
int RectStirrupCount(const RectColumnRebarRecord& column);
// The tie's tail at each end: the 90° hook allowance of its bar.
double RectTieTail(double diameter, int grade);
double RectTieLength(const RectColumnRebarRecord& column);
int RectTieCount(const RectColumnRebarRecord& column);

// Why the bars of the column's section stand closer than a bar's diameter, clear (rebarsheet/bar_room.h),
// naming the spacing and the bars, or side bars N2 thicker than the main bars N1 the stirrup wraps
// (subrebar/rect_section_rebar.h); none where they have their room.
std::optional<Refusal> RectSectionBarRoomRefusal(const RectColumnRebarRecord& column);
// Refuses (said) a row the drawing cannot work with: among them its section's bars without their room
// and a column and the pile it stands on that cannot meet as the sheets draw them
// (subrebar/column_on_pile.h).
bool CheckRectColumnRebarRow(const RectColumnRebarRecord& column);

// The four bars of one column row, with their details' points and labels.
std::vector<RebarBar> RectColumnBars(const RectColumnRebarRecord& column);

// The schedule: four rows a class, in class order; the member cell names every pier of the class.
std::vector<RebarScheduleBlock> RectColumnScheduleBlocks(const RebarMemberChoice<RectColumnRebarRecord>& choice);
double RectColumnConcreteVolume(const RebarMemberChoice<RectColumnRebarRecord>& choice);
std::string RectColumnNotes(const RebarMemberChoice<RectColumnRebarRecord>& choice);

// The elevation (the width face: k1 bars at s1, all marked "1", the cross-ties' dots) and the side
// view (the depth face: k2 bars at s2, the outer ones "1", the inner "2"); every zone of stirrups
// marked "3".
void DrawRectColumnElevationRebar(AcGePoint3d base, const RectColumnRebarRecord& column, const char* group,
                                  const DrawingParameters& style);
void DrawRectColumnSideRebar(AcGePoint3d base, const RectColumnRebarRecord& column, const char* group,
                             const DrawingParameters& style);

void RectBody();
