// The lower transverse bars of the top slab's plan, one half of a run at a time: square bars at the
// stations from the girder's (or the zone's) end inward; near a skewed end the square bars that
// reach past the end line give way to bars parallel to the end, until such a bar no longer meets
// the first square bar left inside. Each bar's haunch parts are drawn as bars of their own.
#pragma once
#include <string>
#include <vector>

#include "boxrebar/top_slab_lower_plan.h"

// What a half draws with. Offsets from the design line; points and directions of the route.
struct TransverseHalf {
    std::vector<AcGePoint3d> stations;  // in the order drawn: from the end inward
    std::vector<double> azimuths;
    double near = 0, far = 0;  // the square bar from the offset near to far
    AcDbObjectId endLine;      // what a square bar must not cross
    double skew = 90;          // of that end, degrees
    double direction = 0;      // the plan direction of bars parallel to the end
    AcDbObjectId pivotLine;    // where a square bar meets it, the parallel bar turns about
    bool firstTurnsAtPivotStart = false;  // the first station's parallel bar turns about pivot's
    bool pivotAtItsEnd = false;           // start point, or with this its end point
    AcDbObjectId barEnds[2];
    bool haunch[2] = {false, false};  // left and right haunch parts, between their end lines
    AcDbObjectId haunchEnds[2][2];
    // The crossing lines of the labels: square bars, parallel bars, their haunch parts.
    AcDbObjectId crossSquare, crossParallel, crossSquareHaunch[2], crossParallelHaunch[2];
    bool listSquare = true;            // the square bars' crossings are collected
    bool listSquareAtSquareEnd = false;  // also those crossing the end line at a square end
    // The marks of the parallel bars and of their haunch parts, with the families' sizes.
    std::string parallelMark, parallelHaunchMark[2];
    int dia = 0, haunchDia = 0;
    CString kind, haunchKind;
    double width = 0, haunchWidth = 0;
};

// What a half leaves: the square bars that gave way, the square bars' haunch parts, and the
// crossing lists of the labels (the square bars' and their haunch parts' at most 35 points).
struct TransverseHalfResult {
    int replaced = 0;
    int squareHaunch[2] = {0, 0};
    std::vector<AcGePoint3d> square, parallel, squareHaunchPoints[2], parallelHaunch[2];
};

TransverseHalfResult DrawTransverseHalf(const LowerPlanFrame& f, const TransverseHalf& half);

// The bar through the pivot point along the direction, cut at the two bar-end lines; null when it
// misses one of them. With haunch lines set, its haunch parts are drawn, registered under the
// half's haunch marks and their crossings added to the lists.
AcDbObjectId ParallelBar(const LowerPlanFrame& f, AcGePoint3d pivot, double direction, const AcDbObjectId ends[2],
                         double width);
// The part of the bar between the two lines, as a bar of the width; null when it misses one.
AcDbObjectId BarPart(const LowerPlanFrame& f, AcDbObjectId bar, AcDbObjectId from, AcDbObjectId to, double width);
// The line at the offset from the route point, across the route at the direction there, then
// 1000 along it: a crossing line of the labels.
AcDbObjectId CrossingLine(const LowerPlanFrame& f, AcGePoint3d routePoint, double az, double offset);
// The bar's crossing with the crossing line (carried on), added to the list when it has room.
void AddCrossing(AcDbObjectId line, AcDbObjectId bar, std::vector<AcGePoint3d>& list, std::size_t room = 100000);
