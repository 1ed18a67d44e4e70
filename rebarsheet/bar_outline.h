// Bars a sheet lays by its own rule (a cover measured along the road, or along a skewed end) stand
// inside the member's outline with their outer faces. Where a skew or a taper sharp enough carries
// them out, the sheet is refused naming one field and the range of its values that keeps every bar
// inside, the other fields as the row holds them: every sheet that lays bars so holds them to this
// rule.
//
// Lengths in cm, angles in degrees.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "draw/value_search.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// An outline with its corners in order, either way round, no three in a line, every corner turning
// the same way.
bool ConvexOutline(const std::vector<AcGePoint2d>& outline);
// How far inside a convex outline the point stands: its least distance to an edge, below 0 outside.
double DepthInside(const std::vector<AcGePoint2d>& outline, const AcGePoint2d& point);
// Each point at least `radius` inside the convex outline (a bar's outer face inside the concrete).
bool InsideBy(const std::vector<AcGePoint2d>& outline, const std::vector<AcGePoint2d>& points, double radius);

// What a refusal says of the range: "须在45至135（度）之间", "须不大于2050", "须不小于60"; where there
// is none, that no value of the field keeps the bars inside.
CString RangeText(const std::optional<FieldRange>& range, const char* unit = "");
