// The one road of a rebar sheet's bars. A member drawing computes its bars once, as a list of
// RebarBar (number, kind and grade, diameter, count, length, the detail's points, hooks and length
// labels), and everything the sheet says of its steel follows from that list, nothing computed again:
//   PlaceDetails  each bar's detail (大样) with its label and length labels, and the bar's record in
//                 the drawing's rebar store, where the rebar tools and the store's schedule find it;
//   ScheduleRows  the rows of the rebar schedule (钢筋明细表), one a bar, in the order of the numbers;
//   Materials     the material table (材料数量表): the weights the schedule prints, summed by
//                 diameter mark, then the concrete.
// A sheet that schedules several members by classes of equal members (piles, columns) computes one
// list a class and hands each with the number of members it stands for.
//
// Lengths are centimetres, diameters millimetres, weights kilograms.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "draw/rebar_data_table.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"
#include "rebar/detail_placement.h"
#include "rebar/schedule.h"

// The bar data table's row of a bar of that diameter and kind (the table's first row, the 6 mm
// plain bar, for a pair it lacks); of a bar of that steel grade where a member table gives the grade
// alone (KindOfGrade); of the bar.
const RebarSpecRow& RebarSpecOf(double diameter, RebarKind kind);
const RebarSpecRow& RebarSpecOfGrade(double diameter, int grade);
const RebarSpecRow& RebarSpecOf(const RebarBar& bar);
double OuterDiameter(const RebarBar& bar);  // mm
// The length (the first) as a schedule prints it, to 0.1 cm; count × that length, in metres, and
// its weight by the table's unit weight: worked from the printed length, so that a schedule's row
// adds up as it is printed (a tie of 28.075 printed 28.1 gave 1251 of them 351.22 m, not 351.53).
// A bar whose length varies (LengthVaries) prints its mean "平均%.1lf"; its total and weight are
// the bars' true sum, count × the mean unrounded.
double ScheduledLength(const RebarBar& bar);
double TotalLength(const RebarBar& bar);
double Weight(const RebarBar& bar);

// A bar of a member drawing, whose table gives its steel grade (1 plain, 2 ribbed) and diameter: its
// number, count and one length, the detail's points; it is stored with detail style -1 and no hook
// codes, its three lengths equal.
RebarBar GradedBar(int number, int grade, double diameter, long count, double length,
                   std::vector<AcGePoint3d> points = {});

// A label on the segment between two of the bar's detail points (counted from 0): the text given,
// or the measured length.
void LabelSegment(RebarBar& bar, int from, int to, const CString& text = "");
// A bar that stands for bars of one shape whose lengths differ along the member (the stirrups under a
// sloping face, the hoops of a flare), its detail drawn at their mean: `shortest` and `longest` are its
// detail's points at the two extremes (as many as the bar's) and the lengths of those bars. The bar
// keeps the longest length in lengths[1] and the shortest in lengths[2] (its length stays the mean),
// and each segment whose length differs between the two is labelled with its range, "97.9～164.6".
void SpanBarLengths(RebarBar& bar, const std::vector<AcGePoint3d>& shortest, double shortestLength,
                    const std::vector<AcGePoint3d>& longest, double longestLength);
// The bar stands for bars from `shortest` to `longest` long, its length their mean: kept in lengths[2]
// and lengths[1] (the bar prints "平均" where they differ, LengthVaries).
void SetBarLengthRange(RebarBar& bar, double shortest, double longest);
// A label on the segment between two of the bar's detail points (counted from 0) giving what the
// segment measures over the bars it stands for, "62.4～214.3", or its one length "%.1f" where the two
// print alike.
void LabelSegmentRange(RebarBar& bar, int from, int to, double shortest, double longest);
// Another record of the same bar taken into the bar's range (two records merged into one): the longer
// of the longest, the shorter of the shortest, and each ranged segment's label widened by the other's
// ranged label of a segment as long.
void WidenBarLengths(RebarBar& bar, const RebarBar& other);

// The length labels a bar's detail draws: its labels, a range said once (the second leg of a loop
// varies as the first).
std::vector<RebarLengthLabel> LabelsToDraw(const RebarBar& bar);

// A graded bar whose detail is labelled with the measured lengths of the segments between the pairs
// of its points.
RebarBar MeasuredBar(int number, int grade, double diameter, long count, double length, std::vector<AcGePoint3d> points,
                     const std::vector<std::pair<int, int>>& labelled);

// A bar's detail once it stands: its group and the bar's points where the detail put them (a
// hoop's detail: its centre).
struct PlacedDetail {
    std::string group;
    std::vector<AcGePoint3d> points;
    std::vector<DetailTextBox> labels;  // where the detail's length labels stand
};
// Draws the bar's detail into detail.group (erased first), labels it, records the bar in the rebar
// store and fills detail.points; false when the detail could not be drawn (nothing recorded). A test
// hands in its own to refuse a bar.
using BarDetailPlacer = std::function<bool(const RebarBar& bar, PlacedDetail& detail)>;
// The drawing's own placer: "\n请定位第%d号钢筋大样基点:" is printed and nothing asked; the bar's
// points moved so that the first stands at the origin, its hooks added, drawn as one polyline in the
// style's thick line width on layer 钢筋 (a hoop: a ring whose leftmost point is the origin,
// dimensioned across 2 h below it in the style's dimension text style, with the diameters of the hoops
// it stands for when they grow); the label at the middle of the drawn points (a hoop: at its rightmost
// point); the length labels moved with the detail, reading from left to right or from bottom to top
// (on layer 注释, h beside the segment, the measured length where a label has no text), a label of a
// segment that varies over the bars named beside it and its range written under the detail
// (rebar/detail_ranges.h); the bar's basis record under its number and the detail's handle as its
// detail reference. Texts in the style's
// notes style and height h. A polyline bar of fewer than two points is refused.
bool PlaceBarDetail(const RebarBar& bar, const DrawingParameters& style, PlacedDetail& detail);
// The same drawn in the width given (the single-column cap beam's details, as wide as their bars).
bool PlaceBarDetailOfWidth(const RebarBar& bar, const DrawingParameters& style, double width, PlacedDetail& detail);
// PlaceBarDetail in the style given, as the placer PlaceDetails takes.
BarDetailPlacer DetailPlacer(const DrawingParameters& style);
// What a sheet adds to a detail once it stands (the pitches of a spiral), drawn before the next bar.
using DetailFinish = std::function<void(const RebarBar& bar, const PlacedDetail& detail)>;

// "STEEL_<number>_STYLEOBJECT": the group of a bar's detail.
std::string DetailGroupOf(const RebarBar& bar);
// Each bar's detail in list order into the group `groupOf` names (DetailGroupOf when empty), then
// what `finish` adds. False at the first bar the placer refuses: the sheet ends there, keeping what it
// drew.
bool PlaceDetails(const std::vector<RebarBar>& bars, const BarDetailPlacer& place,
                  const DetailFinish& finish = {},
                  const std::function<std::string(const RebarBar&)>& groupOf = {});

// The bars of which the member has any: a kind it has none of (a count of 0) has no detail, no mark
// and, on a sheet of one member, no schedule row.
std::vector<RebarBar> BarsCounted(std::vector<RebarBar> bars);

// The schedule's rows of the bars (RebarScheduleRowOf), in the order of their numbers.
std::vector<RebarScheduleRow> ScheduleRows(const std::vector<RebarBar>& bars);

// The material table's two rows: "材料" and "数量", then one column per diameter mark of the
// schedule in the order the schedule first lists it, "<mark>(Kg)" over the summed weight "%.1f",
// then the concrete item over its volume "%.1f" (m³). A mark whose bars weigh nothing keeps its
// column with "0.0".
struct RebarMaterials {
    std::vector<CString> items, quantities;
};
// The bars one schedule block lists and how many members of the bridge the block stands for.
struct ScheduledBars {
    std::vector<RebarBar> bars;
    int members = 1;
};
// Each bar counts with the weight its schedule row prints (rounded to weightDecimals places), times
// its block's members, so that the table adds up the schedule as printed. A null concreteItem leaves
// the concrete out (a sheet of bars alone).
RebarMaterials Materials(const std::vector<ScheduledBars>& blocks, int weightDecimals, const char* concreteItem,
                         double concreteVolume);
// A one-member sheet's: its bars at the rebar schedule's weights ("%.1lf") and "25号混凝土(#)".
RebarMaterials Materials(const std::vector<RebarBar>& bars, double concreteVolume);
