// The crossfall of the deck (横坡) at a stake, from the sections of constant crossfall in
// [桥面横坡资料表] and, between two sections, by the project's transition method (超高过渡方法 of
// [一般信息表]). Crossfalls are percent, positive when the left is low and the right high: a crown
// has left > 0 and right < 0, a one-way section left = right.
#pragma once
#include "platform/dao/dao.h"

// The signed crossfall fraction found last (+left/100 for a point left of the design line,
// -right/100 for one on the right): the deck falls away from the design line when positive. It
// keeps its value when no crossfall is found; 0.02 when the program starts (a member of the route's
// state object, route_state.h).
extern double& g_LastCrossfall;

enum CrossfallMethod { kByLength = 0, kCubicParabola = 1, kHigherParabola = 2 };

// Whether the crossfall at a stake was found, lies outside the sections (before the first, after the
// last), or could not be read (a table missing, a value that is not a number).
enum class CrossfallFound { Found, Outside, Failed };
CrossfallFound FindCrossfall(CDaoDatabase* db, double stake, double* left, double* right);

// 1 with both crossfalls at the stake; 0 with neither written when the table cannot be read, holds
// a value that is not a number, or the stake lies before the first or after the last section.
int CrossfallAtStake(CDaoDatabase* db, double stake, double* left, double* right);

// Both crossfalls at a stake inside the transition from a section ending at prevEnd to the next one
// starting at nextStart. The side with the larger change drives; the other side keeps its crown
// slope until the driving side passes it. Combinations without a rule (crown to another crown, a
// one-way section of slope exactly 0) give 0 and 0.
void CrossfallTransition(int method, double stake, double* left, double* right, double prevEnd, double prevLeft,
                         double prevRight, double nextStart, double nextLeft, double nextRight);
