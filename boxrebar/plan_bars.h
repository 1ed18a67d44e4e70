// What the slab plans' rebar drawers build their bars with. Points are worked out in route
// coordinates (stakes to points and directions) and carried into the plan by the plan transform as
// the entities are made. A bar along the girder is an offset copy of the plan's design line cut at
// two limit lines across the girder; a bar across it a straight polyline. Offsets are positive to
// the right looking towards rising stakes; the girder axis lies at e.
//
// Limit, guide and crossing lines are construction lines in the view's group, erased by id once
// their family is drawn.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "platform/db/acad_types.h"
#include "platform/db/curve.h"

// The route's angles as the plans take them.
constexpr double kPlanHalfTurn = 3.14159265359;
constexpr double kPlanQuarterTurn = kPlanHalfTurn / 2;
constexpr double kPlanDegree = 0.017453292519944444;

struct PlanBars {
    CBoxGirderRebarDrawer& d;
    DrawnMarks& marks;  // the plan's bar marks go in it
    AcDbObjectId designLine;
    AcGeMatrix3d transform;
    const char* group;
    double e = 0;  // the girder axis from the design line
    double h = 0;  // the notes text height
    // The design line's offset copies made so far, by offset: every span's bars at one offset cut
    // their piece from one copy (the design line stays as it is while a plan is drawn).
    std::shared_ptr<std::map<double, std::unique_ptr<AcDbCurve>>> copies =
        std::make_shared<std::map<double, std::unique_ptr<AcDbCurve>>>();

    AcGePoint3d Plan(AcGePoint3d routePoint) const;
    // The route station of a plan point.
    double Stake(AcGePoint3d planPoint) const;
    // A polyline from a to b (route points) of the width, on the current layer, in the group.
    AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b, double width = -1) const;
    // The line across a girder of top width W through the route point P at the route direction az,
    // along the support's skew (degrees; 90 square), from the offset e + W/2 to e - W/2.
    AcDbObjectId LimitLine(AcGePoint3d P, double az, double skew, double W) const;
    // The design line's offset copy at the offset, cut at the two bounds; null when it cannot be made.
    AcDbObjectId Offset(double offset, AcDbObjectId bound1, AcDbObjectId bound2, const char* layer,
                        double width) const;
    // The mark's leader from its bars' points to the guide, which stays.
    void Leader(const std::string& mark, const std::vector<AcGePoint3d>& points, AcDbObjectId guide) const;
    // The mark's leader to a guide along the girder at the offset between the bounds, erased after.
    void LeaderAlong(const std::string& mark, const std::vector<AcGePoint3d>& points, double offset,
                     AcDbObjectId bound1, AcDbObjectId bound2) const;
};

// The slab's longitudinal main bars' marks: "1a", or the groups' letters in turn from "A".
std::string SlabMainMark(int groups, int j);

// How far apart (m along the route) the leaders of neighbouring marks of one row cross their bars:
// a metre, or 2.2 h where a metre would let their number circles (radius h) meet.
double LeaderStep(double h);

// The crossing of two entities, a extended by the mode: one point, or the first of two no more than
// 0.001 apart; none otherwise.
std::optional<AcGePoint3d> SingleCrossing(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode);
// Whether the two entities, neither extended, meet. A bar lying along a line does not.
bool EntitiesCross(AcDbObjectId a, AcDbObjectId b);

// The labels of the bars near one span end, on lines parallel to that end across the girder: the
// first 3h outside a girder end or 4h inside a pier, each further one 2.5h further out. A label
// takes the first line where its number circle (radius h, at its bars' lateral offset) meets no
// other circle. The lines are construction lines, erased by Erase().
struct EndLabelLines {
    AcGePoint3d base;  // the route point of the end
    double az = 0, skew = 90, width = 0;
    double outward = 0;  // the route direction in which the lines step away from the span
    double first = 0;    // the first line's distance from the end
    std::vector<AcDbObjectId> lines;
    std::vector<std::vector<double>> offsets;  // the circles' offsets on each line

    void Label(const PlanBars& pb, const std::string& mark, const std::vector<AcGePoint3d>& points, double offset);
    void Erase();
};
