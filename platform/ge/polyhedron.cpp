// The polyhedron's sweep, cut and integrals. The cut works on corner indices: a corner on the plane
// keeps its index and an edge that crosses it gets one new corner, shared by the two faces of that
// edge, so the pieces of the faces and the faces of the cut meet edge for edge without matching
// coordinates. The integrals sum signed tetrahedra from the origin over a fan of each face, which is
// exact for non-convex faces too.
#include "platform/ge/polyhedron.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace ge {

namespace {

constexpr double kTwoPi = 6.283185307179586;

using Loop = std::vector<int>;
struct Segment {
    int from, to;
};

double sizeOf(const Polyhedron& p) {
    if (p.vertices.empty()) return 0;
    AcGePoint3d lo = p.vertices.front(), hi = lo;
    for (const AcGePoint3d& v : p.vertices)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    return lo.distanceTo(hi);
}

// The angle from `from` to `to` turning clockwise about the normal, in (0, 2π].
double clockwiseAngle(const AcGeVector3d& from, const AcGeVector3d& to, const AcGeVector3d& normal) {
    double a = std::atan2(-from.crossProduct(to).dotProduct(normal), from.dotProduct(to));
    if (a <= 1e-12) a += kTwoPi;
    return a;
}

// Joins directed segments into closed loops, each taken round the region on its left (seen from
// the normal's side). Where two pieces touch at a corner the loop goes on along the edge first met
// turning clockwise from the way back, so that it stays round one piece. Empty when a segment leads
// nowhere.
std::vector<Loop> joinSegments(const std::vector<Segment>& segments, const std::vector<AcGePoint3d>& at,
                               const AcGeVector3d& normal) {
    std::multimap<int, size_t> from;
    for (size_t k = 0; k < segments.size(); ++k) from.emplace(segments[k].from, k);
    std::vector<bool> used(segments.size(), false);
    std::vector<Loop> loops;
    for (size_t s = 0; s < segments.size(); ++s) {
        if (used[s]) continue;
        used[s] = true;
        Loop loop{segments[s].from};
        int start = segments[s].from, prev = segments[s].from, here = segments[s].to;
        while (here != start) {
            loop.push_back(here);
            size_t best = segments.size();
            double bestAngle = 0;
            auto [lo, hi] = from.equal_range(here);
            for (auto it = lo; it != hi; ++it) {
                if (used[it->second]) continue;
                double a = clockwiseAngle(at[prev] - at[here], at[segments[it->second].to] - at[here], normal);
                if (best == segments.size() || a < bestAngle) {
                    best = it->second;
                    bestAngle = a;
                }
            }
            if (best == segments.size()) return {};
            used[best] = true;
            prev = here;
            here = segments[best].to;
        }
        if (loop.size() >= 3) loops.push_back(loop);
    }
    return loops;
}

// Is p inside the face's loop (not on it)? Decided in the coordinate plane the face is least
// slanted to.
bool insideLoop(const Loop& loop, const std::vector<AcGePoint3d>& at, const AcGeVector3d& normal, const AcGePoint3d& p) {
    int drop = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(normal[k]) > std::fabs(normal[drop])) drop = k;
    int u = (drop + 1) % 3, v = (drop + 2) % 3;
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const AcGePoint3d &a = at[loop[i]], &b = at[loop[j]];
        if ((a[v] > p[v]) != (b[v] > p[v]) && p[u] < (b[u] - a[u]) * (p[v] - a[v]) / (b[v] - a[v]) + a[u])
            inside = !inside;
    }
    return inside;
}

bool adjacentInLoop(const Loop& loop, int a, int b) {
    for (size_t i = 0; i < loop.size(); ++i) {
        int x = loop[i], y = loop[(i + 1) % loop.size()];
        if ((x == a && y == b) || (x == b && y == a)) return true;
    }
    return false;
}

// Jacobi rotations of a symmetric 3 × 3 matrix: its eigenvalues and unit eigenvectors (columns of v).
void eigenSymmetric(double a[3][3], double values[3], double v[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v[i][j] = i == j ? 1 : 0;
    for (int sweep = 0; sweep < 50; ++sweep) {
        double off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
        double scale = std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]);
        if (off <= 1e-15 * scale || off == 0) break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0) continue;
                double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < 3; ++k) {
                    double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) {
                    double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 3; ++k) {
                    double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    for (int i = 0; i < 3; ++i) values[i] = a[i][i];
}

}  // namespace

AcGeVector3d areaNormal(const Polyhedron& p, const std::vector<int>& face) {
    AcGeVector3d n(0, 0, 0);
    for (size_t i = 0; i < face.size(); ++i) {
        const AcGePoint3d &a = p.vertices[face[i]], &b = p.vertices[face[(i + 1) % face.size()]];
        n += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return n * 0.5;
}

void compact(Polyhedron& p) {
    std::vector<int> map(p.vertices.size(), -1);
    std::vector<AcGePoint3d> kept;
    for (Loop& f : p.faces)
        for (int& i : f) {
            if (map[i] < 0) {
                map[i] = static_cast<int>(kept.size());
                kept.push_back(p.vertices[i]);
            }
            i = map[i];
        }
    p.vertices = std::move(kept);
}

Polyhedron extrudeOutline(const std::vector<AcGePoint2d>& outline, double elevation, double height) {
    Polyhedron p;
    int n = static_cast<int>(outline.size());
    if (n < 3 || height == 0 || !std::isfinite(height)) return p;
    double low = std::min(elevation, elevation + height), high = std::max(elevation, elevation + height);
    for (const AcGePoint2d& q : outline) p.vertices.emplace_back(q.x, q.y, low);
    for (const AcGePoint2d& q : outline) p.vertices.emplace_back(q.x, q.y, high);
    Loop bottom, top;
    for (int i = 0; i < n; ++i) {
        bottom.push_back(n - 1 - i);
        top.push_back(n + i);
        int j = (i + 1) % n;
        // The outline runs counter-clockwise, so the outside is on the right of each edge.
        p.faces.push_back({i, j, n + j, n + i});
    }
    p.faces.push_back(bottom);
    p.faces.push_back(top);
    return p;
}

bool slice(Polyhedron& p, const AcGePoint3d& origin, const AcGeVector3d& normal) {
    if (p.empty() || normal.isZeroLength()) return false;
    const AcGeVector3d n = normal.normal();
    const double tol = 1e-9 * std::max(1.0, sizeOf(p));
    std::vector<AcGePoint3d> at = p.vertices;
    std::vector<double> d;
    bool above = false, below = false;
    for (const AcGePoint3d& v : at) {
        double s = (v - origin).dotProduct(n);
        if (std::fabs(s) <= tol) s = 0;
        d.push_back(s);
        above |= s > 0;
        below |= s < 0;
    }
    if (!below) return true;
    if (!above) {
        p = Polyhedron();
        return true;
    }
    // One new corner per crossing edge.
    std::map<std::pair<int, int>, int> crossings;
    auto crossing = [&](int a, int b) {
        std::pair<int, int> key(std::min(a, b), std::max(a, b));
        auto it = crossings.find(key);
        if (it != crossings.end()) return it->second;
        const int lo = key.first, hi = key.second;
        double t = d[lo] / (d[lo] - d[hi]);
        at.push_back(at[lo] + (at[hi] - at[lo]) * t);
        d.push_back(0);
        int id = static_cast<int>(at.size()) - 1;
        crossings.emplace(key, id);
        return id;
    };

    std::vector<Loop> faces;
    for (const Loop& face : p.faces) {
        bool anyAbove = false, anyBelow = false;
        for (int i : face) {
            anyAbove |= d[i] > 0;
            anyBelow |= d[i] < 0;
        }
        AcGeVector3d fn = areaNormal(p, face);
        if (!anyAbove && !anyBelow) {
            // A face in the plane stays where the body lies on the kept side of it.
            if (fn.dotProduct(n) < 0) faces.push_back(face);
            continue;
        }
        if (!anyBelow) {
            faces.push_back(face);
            continue;
        }
        if (!anyAbove) continue;
        Loop loop;
        for (size_t i = 0; i < face.size(); ++i) {
            int a = face[i], b = face[(i + 1) % face.size()];
            loop.push_back(a);
            if ((d[a] > 0 && d[b] < 0) || (d[a] < 0 && d[b] > 0)) loop.push_back(crossing(a, b));
        }
        std::vector<Segment> kept;
        for (size_t i = 0; i < loop.size(); ++i) {
            int a = loop[i], b = loop[(i + 1) % loop.size()];
            if (d[a] < 0 || d[b] < 0) continue;
            // An edge in the plane stays where the face lies on the kept side of it.
            if (d[a] == 0 && d[b] == 0 && fn.crossProduct(at[b] - at[a]).dotProduct(n) <= 0) continue;
            kept.push_back({a, b});
        }
        // Along the cut the face keeps the stretches inside it, run so that the kept part is on the
        // left: the direction n × fn.
        const AcGeVector3d along = n.crossProduct(fn);
        Loop on;
        for (int i : loop)
            if (d[i] == 0 && std::find(on.begin(), on.end(), i) == on.end()) on.push_back(i);
        std::sort(on.begin(), on.end(), [&](int a, int b) {
            return (at[a] - origin).dotProduct(along) < (at[b] - origin).dotProduct(along);
        });
        for (size_t k = 0; k + 1 < on.size(); ++k) {
            int a = on[k], b = on[k + 1];
            if (adjacentInLoop(loop, a, b)) continue;
            AcGePoint3d mid = at[a] + (at[b] - at[a]) * 0.5;
            if (insideLoop(loop, at, fn, mid)) kept.push_back({a, b});
        }
        std::vector<Loop> pieces = joinSegments(kept, at, fn);
        if (pieces.empty()) return false;
        faces.insert(faces.end(), pieces.begin(), pieces.end());
    }
    // The cut's faces: every edge in the plane that no kept face runs the other way, turned round.
    std::map<std::pair<int, int>, int> directed;
    for (const Loop& f : faces)
        for (size_t i = 0; i < f.size(); ++i) ++directed[{f[i], f[(i + 1) % f.size()]}];
    std::vector<Segment> open;
    for (const auto& [edge, count] : directed) {
        auto [a, b] = edge;
        if (d[a] == 0 && d[b] == 0 && !directed.count({b, a})) open.push_back({b, a});
    }
    if (!open.empty()) {
        std::vector<Loop> caps = joinSegments(open, at, -n);
        if (caps.empty()) return false;
        Polyhedron probe{at, {}};
        for (const Loop& cap : caps)
            if (areaNormal(probe, cap).dotProduct(n) > 0) return false;  // a hole in the cut
        faces.insert(faces.end(), caps.begin(), caps.end());
    }
    p.vertices = std::move(at);
    p.faces = std::move(faces);
    compact(p);
    return true;
}

void transform(Polyhedron& p, const AcGeMatrix3d& m) {
    for (AcGePoint3d& v : p.vertices) v.transformBy(m);
    if (m.det() < 0)
        for (Loop& f : p.faces) std::reverse(f.begin(), f.end());
}

MassProperties massProperties(const Polyhedron& p) {
    MassProperties mp;
    double volume = 0, first[3] = {0, 0, 0}, second[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // The sums are taken from a corner of the body, not from the world's origin: far from the origin
    // the tetrahedra would be large and cancel each other, taking the precision with them.
    const AcGePoint3d r = p.vertices.empty() ? AcGePoint3d() : p.vertices.front();
    for (const Loop& f : p.faces) {
        for (size_t i = 1; i + 1 < f.size(); ++i) {
            const AcGePoint3d a = AcGePoint3d::kOrigin + (p.vertices[f[0]] - r),
                              b = AcGePoint3d::kOrigin + (p.vertices[f[i]] - r),
                              c = AcGePoint3d::kOrigin + (p.vertices[f[i + 1]] - r);
            // The tetrahedron (origin, a, b, c), signed by the face's turn.
            double v = a.asVector().dotProduct(b.asVector().crossProduct(c.asVector())) / 6;
            volume += v;
            for (int k = 0; k < 3; ++k) first[k] += v * (a[k] + b[k] + c[k]) / 4;
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) {
                    double sj = a[j] + b[j] + c[j], sk = a[k] + b[k] + c[k];
                    second[j][k] += v / 20 * (a[j] * a[k] + b[j] * b[k] + c[j] * c[k] + sj * sk);
                }
        }
    }
    if (!p.vertices.empty()) {
        mp.low = mp.high = p.vertices.front();
        for (const AcGePoint3d& v : p.vertices)
            for (int k = 0; k < 3; ++k) {
                mp.low[k] = std::min(mp.low[k], v[k]);
                mp.high[k] = std::max(mp.high[k], v[k]);
            }
    }
    mp.volume = volume;
    if (!(volume > 0)) return mp;
    // Back to the world's axes.
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) second[j][k] += r[j] * first[k] + r[k] * first[j] + r[j] * r[k] * volume;
    for (int k = 0; k < 3; ++k) first[k] += r[k] * volume;
    mp.centroid = AcGePoint3d(first[0] / volume, first[1] / volume, first[2] / volume);
    for (int k = 0; k < 3; ++k) {
        int j = (k + 1) % 3, l = (k + 2) % 3;
        mp.momInertia[k] = second[j][j] + second[l][l];
        mp.prodInertia[k] = second[k][j];
        mp.radiiGyration[k] = std::sqrt(mp.momInertia[k] / volume);
    }
    // The inertia tensor about the centroid, then its principal values and axes.
    double c[3] = {mp.centroid.x, mp.centroid.y, mp.centroid.z};
    double centred[3][3], tensor[3][3];
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) centred[j][k] = second[j][k] - volume * c[j] * c[k];
    double trace = centred[0][0] + centred[1][1] + centred[2][2];
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) tensor[j][k] = (j == k ? trace : 0) - centred[j][k];
    double values[3], vectors[3][3];
    eigenSymmetric(tensor, values, vectors);
    std::array<int, 3> order = {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    for (int k = 0; k < 3; ++k) {
        mp.prinMoments[k] = values[order[k]];
        mp.prinAxes[k] = AcGeVector3d(vectors[0][order[k]], vectors[1][order[k]], vectors[2][order[k]]);
    }
    return mp;
}

std::vector<std::pair<int, int>> edges(const Polyhedron& p) {
    std::vector<std::pair<int, int>> out;
    std::map<std::pair<int, int>, bool> seen;
    for (const Loop& f : p.faces)
        for (size_t i = 0; i < f.size(); ++i) {
            std::pair<int, int> e(std::min(f[i], f[(i + 1) % f.size()]), std::max(f[i], f[(i + 1) % f.size()]));
            if (seen.emplace(e, true).second) out.push_back(e);
        }
    return out;
}

}  // namespace ge
