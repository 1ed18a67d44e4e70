// Small helpers shared by the curve kernel tests: readable curve builders and point matchers.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "platform/ge/curve.h"

inline std::ostream& operator<<(std::ostream& os, const AcGePoint3d& p) {
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const AcGePoint2d& p) { return os << "(" << p.x << ", " << p.y << ")"; }

namespace gets {

constexpr double kPi = 3.141592653589793;
constexpr double kNear = 1e-9;

inline ge::Curve line(double x1, double y1, double x2, double y2) { return ge::Curve::line({x1, y1}, {x2, y2}); }

// A polyline from x, y, bulge triples.
inline ge::Curve pline(std::vector<std::vector<double>> v, bool closed = false) {
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
    for (const auto& t : v) {
        pts.emplace_back(t[0], t[1]);
        bulges.push_back(t.size() > 2 ? t[2] : 0.0);
    }
    return ge::Curve::polyline(pts, bulges, closed);
}

inline bool near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = kNear) { return a.distanceTo(b) <= tol; }

// The points, in order, within tolerance of the expected x, y pairs.
inline ::testing::AssertionResult samePoints(const std::vector<AcGePoint3d>& got,
                                             const std::vector<std::pair<double, double>>& want, double tol = kNear) {
    bool ok = got.size() == want.size();
    for (std::size_t i = 0; ok && i < got.size(); ++i)
        ok = std::hypot(got[i].x - want[i].first, got[i].y - want[i].second) <= tol;
    if (ok) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "got";
    for (const auto& p : got) r << " " << p;
    r << "; want";
    for (const auto& p : want) r << " (" << p.first << ", " << p.second << ")";
    return r;
}

}  // namespace gets
