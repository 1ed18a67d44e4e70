// The rebar schedule (钢筋明细表): every bar of the drawing's rebar store as a row of number,
// diameter, single length, count, total length, unit weight and total weight, in the numeric order of
// the bar numbers. A drawing holds one schedule, the group "STEEL_TABLE"; its top-left corner is kept
// in the drawing so that the tools can redraw it in place after bars change. Every rebar drawing
// draws its bars' schedule with DrawRebarSchedule under its own title.
#pragma once
#include <array>
#include <string>
#include <vector>
#include "rebar/bar.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

struct DrawingParameters;

inline constexpr int kRebarScheduleColumns = 7;
using RebarScheduleRow = std::array<std::string, kRebarScheduleColumns>;
extern const RebarScheduleRow kRebarScheduleHeader;

// The bars in ascending order of the integer value of their numbers (the leading digits, as atoi
// reads them; none counts as 0); bars of equal value keep their order. Any number of bars.
std::vector<RebarBar> SortedByBarNumber(std::vector<RebarBar> bars);
// One bar's cells: the number as stored; "^d" for grade 1, else "&d"; the length "%.1lf" (cm), or
// "平均%.1lf" of the mean for a bar whose length varies; the count; the total length count × length
// "%.2lf" (m); the unit weight of the bar data table for the diameter and kind "%.3lf" (kg/m; a pair
// not in the table takes the 6 mm plain bar's); the total weight "%.1lf" (kg) (TotalLength, Weight).
RebarScheduleRow RebarScheduleRowOf(const RebarBar& bar);

// Draws the schedule of the bars (in the order of their numbers) with the title as a table in the
// style handed, its top-left corner at topLeft, into the group "STEEL_TABLE" (the previous schedule
// goes), and records the corner and the bar count. No bars draw nothing, say so and cancel what the host has pending (Ctrl+C): the
// schedule that was there stays.
void DrawRebarSchedule(const DrawingParameters& style, AcGePoint3d topLeft, CString title,
                       const std::vector<RebarBar>& bars);
// The same of the store's bars.
void DrawRebarSchedule(const DrawingParameters& style, AcGePoint3d topLeft, CString title);
// Redraws the schedule at its recorded corner, titled "钢筋明细表", when the drawing has one (its
// record and its group); otherwise nothing.
void RefreshRebarSchedule(const DrawingParameters& style);

// The schedule row of a cap-beam drawing that fills its own schedule: appends the number, "&%.0f"
// (grade 2) or "^%.0f" of the diameter, the length "%.1f" (cm), the count, the total length "%.2f"
// (m) and the total weight "%.1f" (kg) by the bar data table's unit weight of the diameter and the
// kind the grade gives.
void AppendRebarScheduleRow(int number, double diameter, int grade, double length, int count, CStringArray* cells);
