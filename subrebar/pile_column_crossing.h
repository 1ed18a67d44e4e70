// Where a column standing on a pile carries its main bars down into the pile and the pile's main
// bars crank out below the head from inside the column's bars to their own circle: somewhere the two
// kinds stand at one radius and each pile bar must pass beside a column bar. How far the pile's ring
// must be turned against the column's for the most room, and how much room that leaves.
//
// Lengths in cm; plan positions from the pile's axis, angles counter-clockwise from x; depths
// measured down from the pile head.
#pragma once
#include <vector>

#include "platform/ge/point.h"

struct PileColumnCages {
    // The pile's main bars: their number, their circle over the head and below the crank, the depth
    // the crank reaches below the head (0: none), their outer diameter. Bar i stands at angle
    // turn + 2π i / count.
    int count = 0;
    double top = 0, axis = 0, rise = 0, outer = 0;
    // The column's main bars where they pass the pile head, how far below it they reach, how much
    // they lean outwards a unit down (their flare's tangent), their outer diameter.
    std::vector<AcGePoint2d> column;
    double reach = 0, flare = 0, columnOuter = 0;
};

struct CageCrossing {
    // Whether within the column bars' reach a pile bar stands radially closer to a column bar than
    // half their two diameters, so that the one must pass beside the other, and between which
    // depths.
    bool meets = false;
    double from = 0, to = 0;
    // The turn of the pile's ring (radians, from its bar 0 at angle 0) that leaves the most room
    // between a pile bar and a column bar, and the least clear distance so left (negative: the bars
    // would run through each other whatever the turn). Only where they meet.
    double turn = 0, clear = 0;
};

CageCrossing CrossingOf(const PileColumnCages& cages);
// The band alone (meets, from, to), no turn searched.
CageCrossing CrossingBand(const PileColumnCages& cages);
// Whether the turn CrossingOf finds leaves `room` at least where the two meet: true where they do
// not meet, or some turn CrossingOf looks at leaves that room. Quicker than CrossingOf where it does:
// it stops at the first such turn.
bool CagesPassClear(const PileColumnCages& cages, double room);

// The least clear distance between the pile's bars turned by `turn` and the column's bars (distances
// above `enough` are not told apart: the result is at most `enough`).
double CagesClearDistance(const PileColumnCages& cages, double turn, double enough = 10);
