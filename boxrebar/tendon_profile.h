// A box girder tendon's control polygon as a view places it, in drawing units: each control point
// (metres from the design span origin, as stored) at (X − originX)·100 + base.x and
// (Y or Z − originY)·100 + base.y, its bend radius R·100; and the filleted profile's ordinate at any
// x of the view.
#pragma once
#include <optional>
#include <vector>

#include "boxrebar/tendon_records.h"
#include "platform/ge/point.h"

struct TendonViewProfile {
    std::vector<AcGePoint3d> points;
    std::vector<double> radii;
    std::vector<double> xs, ys;

    TendonViewProfile(const std::vector<TendonControlPoint>& control, double originX, double originY, AcGePoint3d base);
    int Count() const { return static_cast<int>(points.size()); }
    // Whether a profile and its detail can be drawn from it (at least two points, x rising).
    bool Valid() const;
    // The ordinate at x; none beyond the ends or where the fillets leave no value.
    std::optional<double> At(double x) const;
};
