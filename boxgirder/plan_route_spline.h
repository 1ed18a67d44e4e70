// The offset line along the route that the constant-depth plan draws and cuts: the route's offset
// spline through the project's alignment, its ends on the two end lines at s0 and s1 (directions
// ang0 and ang1 from the route's tangent; both >= 0 left of the route, both < 0 right of it).
// Offsets in metres. Null when s0 is not below s1 or the alignment cannot give the line.
#pragma once
#include <memory>

#include "platform/dao/dao.h"
#include "platform/db/spline.h"

std::unique_ptr<AcDbSpline> PlanRouteOffsetSpline(CDaoDatabase* db, double s0, double s1, double off0, double ang0,
                                                  double off1, double ang1);
