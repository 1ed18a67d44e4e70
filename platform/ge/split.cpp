// Cutting a curve at parameters. Lines give lines, arcs and circles give arcs, polylines give open
// polylines whose cut arc pieces keep their circle (the bulge of the part of the sweep they keep).
#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/ge/curve.h"
#include "platform/ge/segment.h"

namespace ge {

namespace {

double wrapAngle(double a) {
    a = std::fmod(a, detail::kTwoPi);
    return a < 0 ? a + detail::kTwoPi : a;
}

AcGePoint2d pointAt(const Curve& c, double param) {
    auto p = pointAtParam(c, param);
    return p ? p->convert2d() : AcGePoint2d();
}

// The polyline from parameter p0 to p1 (p1 may pass the end of a closed polyline and go round);
// segs are its segments, made once for all its parts.
Curve polylinePart(const Curve& c, const std::vector<detail::Segment>& segs, double p0, double p1) {
    int n = c.numPieces();
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
    double cur = p0;
    AcGePoint2d endPoint = segs[static_cast<std::size_t>(static_cast<int>(std::floor(p0)) % n)].at(p0 - std::floor(p0));
    while (cur < p1 - 1e-12) {
        int i = static_cast<int>(std::floor(cur + 1e-12));
        double from = std::max(0.0, cur - i);
        double to = std::min(1.0, p1 - i);
        const detail::Segment& s = segs[static_cast<std::size_t>(i % n)];
        pts.push_back(s.at(from));
        bulges.push_back(s.isArc ? std::tan(s.sweep * (to - from) / 4) : 0.0);
        endPoint = s.at(to);
        cur = i + to;
    }
    pts.push_back(endPoint);
    bulges.push_back(0);
    return Curve::polyline(std::move(pts), std::move(bulges), false, c.elevation);
}

Curve part(const Curve& c, const std::vector<detail::Segment>& segs, double p0, double p1) {
    switch (c.kind) {
    case Curve::Kind::Line:
        return Curve::line(pointAt(c, p0), pointAt(c, p1), c.elevation);
    case Curve::Kind::Arc:
    case Curve::Kind::Circle:
        return Curve::arc(c.center, c.radius, wrapAngle(p0), wrapAngle(p1), c.elevation);
    case Curve::Kind::Polyline:
        break;
    }
    return polylinePart(c, segs, p0, p1);
}

}  // namespace

std::vector<Curve> splitAtParams(const Curve& c, std::vector<double> params) {
    double lo = c.startParam(), hi = c.endParam();
    double tol = 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)});
    bool closed = c.kind == Curve::Kind::Circle || (c.kind == Curve::Kind::Polyline && c.closed);
    if (c.kind == Curve::Kind::Polyline && c.numPieces() == 0) return {c};

    std::vector<double> cuts;
    for (double p : params) {
        if (!std::isfinite(p) || p < lo - tol || p > hi + tol) continue;  // not on the curve
        if (closed) {
            if (p >= hi - tol) p = lo;  // the closing point is the start
            if (p < lo) p = lo;
        } else if (p <= lo + tol || p >= hi - tol) {
            continue;  // an end cuts nothing off
        }
        cuts.push_back(p);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [&](double x, double y) { return y - x <= tol; }), cuts.end());

    std::vector<Curve> out;
    if (cuts.empty()) {
        out.push_back(c);
        return out;
    }
    const std::vector<detail::Segment> segs =
        c.kind == Curve::Kind::Polyline ? detail::segmentsOf(c, false) : std::vector<detail::Segment>{};
    if (closed) {
        double period = hi - lo;
        for (std::size_t i = 0; i < cuts.size(); ++i)
            out.push_back(part(c, segs, cuts[i], i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + period));
        return out;
    }
    double from = lo;
    for (double p : cuts) {
        out.push_back(part(c, segs, from, p));
        from = p;
    }
    out.push_back(part(c, segs, from, hi));
    return out;
}

}  // namespace ge
