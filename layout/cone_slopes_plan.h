// The cone slopes (锥坡) in the layout plan: at each end of the bridge the quarter-ellipse cone in
// front of the abutment, the toe line of the embankment's side slopes from the cone back to where
// the drawn embankment stops (20 m behind the abutment, 30 m behind a U abutment), a break line
// there, and slope-indication lines across the side slopes. One group per side of the deck and per
// end: "Prick_H_QD_L", "Prick_H_QD_R" at the start, "Prick_H_ZD_L", "Prick_H_ZD_R" at the end.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The command: both ends of every half the drawing shows, once the plan's design line is drawn.
void PrickPm();
// One end of the bridge from db: the first cone row and abutment at the start, the last at the end.
// The sides drawn are those of the halves db holds and the drawing shows. 1 when drawn; 0 when the
// data or the route give no geometry (said), the groups then left as they were, but for an end whose
// cone the ground data cannot give (ConeEndOnGround): its sides are erased, as the elevation leaves
// that cone out too.
int DrawLayoutConeSlopePlanStart(CDaoDatabase* db, const DrawingParameters& dp);
int DrawLayoutConeSlopePlanEnd(CDaoDatabase* db, const DrawingParameters& dp);
// Where the cone's slope line from its top point in the elevation (falling 1 in m towards
// increasing stake for direction < 0, towards decreasing stake otherwise) meets the ground profile
// of [地形资料表]: the first ground segment in stake order that holds the crossing. 1 with the
// crossing and its distance from the top (m); 0 when no segment holds one or the table cannot be
// read.
int LoadGroundProfile(CDaoDatabase* db, AcGePoint3d top, double m, int direction, AcGePoint3d* crossing,
                      double* length);
