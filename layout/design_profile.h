// The design line (设计线) of the layout elevation: the route's vertical profile between the ends of
// the layout stretch, straight grade lines joined by circular vertical curves at the turn points of
// [竖曲线资料表]. The guard rails draw a line parallel to it through DrawVerticalProfile with an
// offset.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "route/route_rows.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "platform/ge/point.h"

// The command: the design line of the open project into "CenterLine_V".
void VertLine();
// Why the design line cannot be drawn over the layout stretch from [竖曲线资料表], in the one form: turn
// points whose stakes do not rise, a vertical curve no profile has (route/profile.h), a profile that
// does not reach both ends of the stretch; none where it can (or where a table cannot be read: its
// readers say so).
std::optional<Refusal> DesignLineRefusal(CDaoDatabase* db);
// Draws the design line over the layout stretch into "CenterLine_V" and stores its base point.
// 1 when drawn and stored. A profile that does not cover the stretch keeps the line drawn before.
int DrawElevationDesignLine(CDaoDatabase* db);
// Draws the profile from start to end (m) into the group, which it does not erase, raised by the
// offset d (m) for a direction not below 0 and lowered by it otherwise. 1 when drawn.
int DrawVerticalProfile(CDaoDatabase* db, const char* group, double start, double end, double direction,
                        double offset);

// One piece of the drawn profile: a grade line, or a vertical curve's arc of that radius (drawing
// units) bulging up (side -1, a crest) or down (+1, a sag) going right.
struct ProfileSegment {
    bool arc = false;
    AcGePoint3d from, to;
    double radius = 0;
    int side = 0;
};
struct ProfilePlan {
    std::vector<ProfileSegment> segments;
    bool firstRadiusWarning = false;  // the first turn point has a radius and its curve may reach in
    bool lastRadiusWarning = false;   // the last one has a radius: the line ends at the last arc's end
};
// The pieces between the stretch ends ps and pe (drawing points on the design line, already
// offset) of the turn points raised or lowered by the offset d, placed by the elevation origin.
// The turn points must be at least two, in increasing stake order.
ProfilePlan PlanVerticalProfile(const std::vector<TurnPointRow>& turnPoints, AcGePoint3d ps, AcGePoint3d pe,
                                double direction, double d, double secsx, double secsy);
