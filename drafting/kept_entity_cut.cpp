// A curve is cut where it crosses the ring's edges, in the plane, and each piece is judged at its
// middle, as the clip's own cut does for arcs and lines. A face or a trace is cut as the two
// triangles it is drawn as (a face 0-1-2 and 0-2-3, a trace 0-1-3 and 0-3-2): each triangle is clipped
// to every convex loop of the boundary (an outside clip keeps what lies inside them) or has every
// loop taken out of it (an inside clip keeps what lies outside), and the convex pieces are laid out as
// fans of triangles, their heights on the plane of the triangle they came from.
#include "drafting/kept_entity_cut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>
#include "drafting/entity_cut.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/line.h"
#include "platform/ge/matrix.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEndTolerance = 1e-9;  // how far past a ring edge's ends a crossing still counts

AcGePoint2d Plan(const AcGePoint3d& p) { return {p.x, p.y}; }

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// ---- ellipses ----

AcGePoint3d PointAt(const AcDbForeignEntity::EllipseCurve& e, double t) {
    return e.centre + e.major * std::cos(t) + e.minor * std::sin(t);
}

// Where the ellipse crosses the ring's edges: parameters counted from its start, within its span.
std::vector<double> EllipseCrossings(const AcDbForeignEntity::EllipseCurve& e, const ClipRing& ring) {
    std::vector<double> out;
    const double span = e.end - e.start;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const AcGePoint2d P = ring[i], Q = ring[i + 1];
        const double dx = Q.x - P.x, dy = Q.y - P.y, length2 = dx * dx + dy * dy;
        if (length2 == 0) continue;
        // The edge's line: n . (point - P) = 0 with n across it, met where A cos t + B sin t = C.
        const double nx = -dy, ny = dx;
        const double A = nx * e.major.x + ny * e.major.y, B = nx * e.minor.x + ny * e.minor.y;
        const double C = nx * (P.x - e.centre.x) + ny * (P.y - e.centre.y);
        const double R = std::hypot(A, B);
        if (R == 0 || std::fabs(C) > R) continue;
        const double phi = std::atan2(B, A), delta = std::acos(std::clamp(C / R, -1.0, 1.0));
        for (double t : {phi + delta, phi - delta}) {
            const AcGePoint3d p = PointAt(e, t);
            const double along = ((p.x - P.x) * dx + (p.y - P.y) * dy) / length2;
            if (along < -kEndTolerance || along > 1 + kEndTolerance) continue;
            double u = std::fmod(t - e.start, kTwoPi);
            if (u < 0) u += kTwoPi;
            if (u <= span) out.push_back(u);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return b - a < 1e-12; }), out.end());
    return out;
}

int CutEllipse(ClipContext& context, const AcDbForeignEntity* entity) {
    AcDbForeignEntity::EllipseCurve e;
    if (!entity->ellipseCurve(e)) return RTERROR;
    const double span = e.end - e.start;
    const bool whole = span >= kTwoPi - 1e-9;
    const std::vector<double> cuts = EllipseCrossings(e, context.ring);
    // The pieces as spans of parameters counted from the start.
    std::vector<std::pair<double, double>> pieces;
    if (whole && !cuts.empty()) {
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) pieces.emplace_back(cuts[i], cuts[i + 1]);
        pieces.emplace_back(cuts.back(), cuts.front() + kTwoPi);
    } else {
        double from = 0;
        for (double u : cuts) {
            pieces.emplace_back(from, u);
            from = u;
        }
        pieces.emplace_back(from, span);
    }
    for (const auto& [a, b] : pieces) {
        if (b - a < 1e-9) continue;
        if (!KeptAt(context, PointAt(e, e.start + (a + b) / 2))) continue;
        const bool all = pieces.size() == 1;
        context.retained.emplace_back(all ? static_cast<AcDbEntity*>(entity->clone())
                                          : entity->ellipseArc(e.start + a, e.start + b));
    }
    return RTNORM;
}

// ---- xlines and rays ----

int CutLine(ClipContext& context, const AcDbForeignEntity* entity, bool ray) {
    AcGePoint3d base;
    AcGeVector3d dir;
    if (!entity->lineThrough(base, dir)) return RTERROR;
    const double dx = dir.x, dy = dir.y;
    if (std::hypot(dx, dy) < 1e-12) return RTERROR;  // upright: it has no place in the plane
    std::vector<double> cuts;
    const ClipRing& ring = context.ring;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const double ex = ring[i + 1].x - ring[i].x, ey = ring[i + 1].y - ring[i].y;
        const double denom = Cross(dx, dy, ex, ey);
        if (std::fabs(denom) <= 1e-15 * std::hypot(ex, ey)) continue;  // along the edge
        const double px = ring[i].x - base.x, py = ring[i].y - base.y;
        const double s = Cross(px, py, ex, ey) / denom, r = Cross(px, py, dx, dy) / denom;
        if (r < -kEndTolerance || r > 1 + kEndTolerance || (ray && s < 0)) continue;
        cuts.push_back(s);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-9; }), cuts.end());
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    std::vector<double> bounds{ray ? 0.0 : -kOpen};
    bounds.insert(bounds.end(), cuts.begin(), cuts.end());
    bounds.push_back(kOpen);
    std::vector<std::unique_ptr<AcDbEntity>> pieces;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const double a = bounds[i], b = bounds[i + 1];
        if (b - a < 1e-9) continue;
        const double middle = std::isinf(a) && std::isinf(b) ? 0 : std::isinf(a) ? b - 1 : std::isinf(b) ? a + 1 : (a + b) / 2;
        if (!KeptAt(context, base + dir * middle)) continue;
        if (!std::isinf(a) && !std::isinf(b)) {
            auto line = std::make_unique<AcDbLine>(base + dir * a, base + dir * b);
            CopyLook(line.get(), entity);
            pieces.push_back(std::move(line));
        } else if (cuts.empty()) {
            pieces.emplace_back(static_cast<AcDbEntity*>(entity->clone()));
        } else if (ray && std::isinf(b)) {
            // The far piece of a ray is the ray from the crossing on.
            std::unique_ptr<AcDbEntity> far(static_cast<AcDbEntity*>(entity->clone()));
            if (far->transformBy(AcGeMatrix3d::translation(dir * a)) != Acad::eOk) return RTERROR;
            pieces.push_back(std::move(far));
        } else {
            return RTERROR;  // an xline's far pieces would be rays: no kind of it can hold them
        }
    }
    for (auto& piece : pieces) context.retained.push_back(std::move(piece));
    return RTNORM;
}

// ---- faces and traces ----

// A corner of a convex piece, and whether the edge from it to the next corner is drawn.
struct Corner {
    AcGePoint2d at;
    bool shown = true;
};
using Piece = std::vector<Corner>;

double Area(const Piece& piece) {
    double twice = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const AcGePoint2d a = piece[i].at, b = piece[(i + 1) % piece.size()].at;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The part of the piece on the left of the line a -> b (sign +1) or on its right (sign -1), points on
// the line taken; the edges along the line are hidden.
Piece KeepSide(const Piece& piece, AcGePoint2d a, AcGePoint2d b, double sign) {
    const double length = a.distanceTo(b);
    if (piece.empty() || length == 0) return piece;
    auto side = [&](AcGePoint2d p) { return sign * Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y) / length; };
    // Each corner kept with whether the edge that ends at it is drawn.
    std::vector<Corner> ends;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Corner& S = piece[i];
        const AcGePoint2d E = piece[(i + 1) % piece.size()].at;
        const double sS = side(S.at), sE = side(E);
        const bool inS = sS >= -1e-9, inE = sE >= -1e-9;
        auto crossing = [&] {
            const double f = sS / (sS - sE);
            return AcGePoint2d(S.at.x + (E.x - S.at.x) * f, S.at.y + (E.y - S.at.y) * f);
        };
        if (inS && inE) {
            ends.push_back({E, S.shown});
        } else if (inS) {
            ends.push_back({crossing(), S.shown});
        } else if (inE) {
            ends.push_back({crossing(), false});
            ends.push_back({E, S.shown});
        }
    }
    // Corners that fall together are one, the edge of no length between them dropped.
    std::vector<Corner> clean;
    for (const Corner& c : ends)
        if (clean.empty() || !clean.back().at.isEqualTo(c.at)) clean.push_back(c);
    while (clean.size() > 1 && clean.front().at.isEqualTo(clean.back().at)) clean.erase(clean.begin());
    Piece out(clean.size());
    for (std::size_t k = 0; k < clean.size(); ++k) out[k] = {clean[k].at, clean[(k + 1) % clean.size()].shown};
    return out.size() < 3 ? Piece{} : out;
}

double Orientation(const ClipRing& loop) {
    double twice = 0;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) twice += loop[i].x * loop[i + 1].y - loop[i + 1].x * loop[i].y;
    return twice >= 0 ? 1 : -1;
}

Piece InsideLoop(Piece piece, const ClipRing& loop) {
    const double sign = Orientation(loop);
    for (std::size_t j = 0; j + 1 < loop.size() && !piece.empty(); ++j) piece = KeepSide(piece, loop[j], loop[j + 1], sign);
    return piece;
}

// The piece without the loop: the convex parts outside each of the loop's edges in turn.
std::vector<Piece> OutsideLoop(Piece piece, const ClipRing& loop) {
    const double sign = Orientation(loop);
    std::vector<Piece> parts;
    for (std::size_t j = 0; j + 1 < loop.size() && !piece.empty(); ++j) {
        Piece outside = KeepSide(piece, loop[j], loop[j + 1], -sign);
        if (!outside.empty()) parts.push_back(std::move(outside));
        piece = KeepSide(piece, loop[j], loop[j + 1], sign);
    }
    return parts;
}

// A triangle of the entity: its corners in the drawing and whether its edges are drawn.
struct Triangle {
    AcGePoint3d corner[3];
    bool shown[3];
};

// The height of the triangle's plane above a point of the plan.
double HeightAt(const Triangle& t, AcGePoint2d p) {
    const AcGePoint3d &a = t.corner[0], &b = t.corner[1], &c = t.corner[2];
    const double whole = Cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
    const double wb = Cross(p.x - a.x, p.y - a.y, c.x - a.x, c.y - a.y) / whole;
    const double wc = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y) / whole;
    return a.z + (b.z - a.z) * wb + (c.z - a.z) * wc;
}

int CutFace(ClipContext& context, const AcDbForeignEntity* entity, bool trace) {
    AcGePoint3d c[4];
    int hidden = 0;
    // A trace stands in its own plane: cut only where that is the drawing's.
    if (!entity->corners(c, hidden) || (trace && !entity->movableBy(AcGeMatrix3d::kIdentity))) return RTERROR;
    std::vector<ClipRing> single;
    const std::vector<ClipRing>& loops = ClipLoops(context.ring, single);
    for (const ClipRing& loop : loops)
        if (!IsRingConvex(loop)) return RTERROR;  // a boundary no cut made convex
    const Triangle halves[2] = {
        trace ? Triangle{{c[0], c[1], c[3]}, {true, true, true}}
              : Triangle{{c[0], c[1], c[2]}, {!(hidden & 1), !(hidden & 2), false}},
        trace ? Triangle{{c[0], c[3], c[2]}, {true, true, true}}
              : Triangle{{c[0], c[2], c[3]}, {false, !(hidden & 4), !(hidden & 8)}},
    };
    double faceArea = 0, keptArea = 0;
    std::vector<std::pair<const Triangle*, Piece>> kept;
    for (const Triangle& t : halves) {
        Piece piece;
        for (int k = 0; k < 3; ++k) piece.push_back({Plan(t.corner[k]), t.shown[k]});
        const double area = Area(piece);
        if (std::fabs(area) <= 1e-12 * (1 + std::fabs(area))) continue;  // seen edge-on
        if (area < 0) {
            // Clockwise in the plan: turned round, each edge keeping its look.
            std::reverse(piece.begin(), piece.end());
            const bool first = piece[0].shown;
            for (std::size_t k = 0; k + 1 < piece.size(); ++k) piece[k].shown = piece[k + 1].shown;
            piece.back().shown = first;
        }
        faceArea += std::fabs(area);
        std::vector<Piece> parts;
        if (context.outside) {
            for (const ClipRing& loop : loops)
                if (Piece in = InsideLoop(piece, loop); !in.empty()) parts.push_back(std::move(in));
        } else {
            parts.push_back(piece);
            for (const ClipRing& loop : loops) {
                std::vector<Piece> rest;
                for (const Piece& p : parts)
                    for (Piece& out : OutsideLoop(p, loop)) rest.push_back(std::move(out));
                parts = std::move(rest);
            }
        }
        for (Piece& p : parts) {
            const double a = std::fabs(Area(p));
            if (a <= 1e-12 * std::fabs(area)) continue;
            keptArea += a;
            kept.emplace_back(&t, std::move(p));
        }
    }
    if (faceArea == 0) return RTERROR;  // a face seen edge-on has no part in the plan to cut
    if (keptArea >= faceArea * (1 - 1e-9)) {
        context.retained.emplace_back(static_cast<AcDbEntity*>(entity->clone()));
        return RTNORM;
    }
    for (const auto& [t, p] : kept) {
        auto at = [&](std::size_t k) {
            return AcGePoint3d(p[k].at.x, p[k].at.y, HeightAt(*t, p[k].at));
        };
        // A fan of triangles from the first corner: only the piece's own edges may be drawn.
        for (std::size_t k = 1; k + 1 < p.size(); ++k) {
            const AcGePoint3d corners[4] = {at(0), at(k), at(k + 1), at(k + 1)};
            const bool shown[3] = {k == 1 && p[0].shown, p[k].shown, k + 2 == p.size() && p[k + 1].shown};
            const int hide = (shown[0] ? 0 : 1) | (shown[1] ? 0 : 2) | 4 | (shown[2] ? 0 : 8);
            context.retained.emplace_back(entity->withCorners(corners, hide));
        }
    }
    return RTNORM;
}

}  // namespace

int CutKeptEntity(ClipContext& context, const AcDbForeignEntity* entity) {
    const char* kind = entity->kind();
    if (std::strcmp(kind, "ELLIPSE") == 0) return CutEllipse(context, entity);
    if (std::strcmp(kind, "XLINE") == 0 || std::strcmp(kind, "RAY") == 0)
        return CutLine(context, entity, std::strcmp(kind, "RAY") == 0);
    if (std::strcmp(kind, "3DFACE") == 0 || std::strcmp(kind, "TRACE") == 0)
        return CutFace(context, entity, std::strcmp(kind, "TRACE") == 0);
    return RTERROR;
}
