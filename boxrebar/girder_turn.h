// A girder's route in plan as far as its lengths need it: the direction the route heads every metre
// along the girder. A line beside the route runs longer outside a curve and shorter inside it: over a
// stretch, by its distance from the route times the angle the route turns through there, so that a
// web's bars, and the tendons in it, are longer or shorter than the girder's developed length by
// what their own stretch of the curve gives them.
//
// Stations are centimetres along the girder from its start (the elevation's x from the girder's
// start), stakes metres; directions radians counter-clockwise in the plan, a distance right of the
// route positive (the side the plans' offsets count positive).
#pragma once
#include <vector>

#include "platform/dao/dao.h"

struct GirderTurn {
    double step = 100;               // cm between two directions
    std::vector<double> directions;  // at stations 0, step, 2 step, …, carried on without a jump of a turn

    // The angle the route turns through from station x0 to x1, counter-clockwise positive: the
    // directions interpolated between their stations and carried on beyond the first and the last;
    // 0 without two directions (a straight girder, or a route that could not be read).
    double Between(double x0, double x1) const;
    // The run in plan, from station x0 to x1, of a line `right` cm right of the route.
    double RunBeside(double x0, double x1, double right) const { return x1 - x0 + right * Between(x0, x1); }
};

// The route's directions from startStake to endStake (metres), evenly a metre apart or a little less,
// the last at endStake. False,
// the turn left empty, where [平曲线资料表] cannot be read or a stake lies on none of its elements.
bool ReadGirderTurn(CDaoDatabase* db, double startStake, double endStake, GirderTurn* turn);
