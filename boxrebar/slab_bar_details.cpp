#include "boxrebar/slab_bar_details.h"

#include <cmath>

#include "boxrebar/slab_marks.h"

std::vector<double> CombinationPieces(const std::vector<double>& spans, double c, double g, double a, double b,
                                      double lap, double V, double T) {
    const int N = static_cast<int>(spans.size());
    if (N < 2) return {};
    const double S = 2 * ((N - 2) * b + a);
    if (T == S) return {};
    const double K = (V - S) / (T - S);
    std::vector<double> pieces;
    pieces.push_back((spans.front() - c - g - a) * K + lap);
    if (N == 2) {
        pieces.push_back(2 * a);
    } else {
        pieces.push_back(b + a);
        for (int i = 1; i <= N - 2; ++i) {
            pieces.push_back((spans[static_cast<std::size_t>(i)] - 2 * b) * K + 2 * lap);
            pieces.push_back(i == N - 2 ? b + a : 2 * b);
        }
    }
    pieces.push_back((spans.back() - c - g - a) * K + lap);
    return pieces;
}

double CombinationLap(int concreteGrade, int diameter) { return (concreteGrade >= 20 ? 40 : 35) * diameter * 0.1; }

namespace {

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

// The point of the line through p and q at x; q's height where the line stands upright.
AcGePoint3d OnLineAtX(AcGePoint3d p, AcGePoint3d q, double x) {
    if (q.x == p.x) return At(x, q.y);
    return At(x, p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x));
}

}  // namespace

std::vector<AcGePoint3d> StretchBarShape(ShapeRule rule, const std::vector<AcGePoint3d>& P, double L) {
    const std::size_t m = P.size();
    switch (rule) {
        case ShapeRule::R5: {
            if (m != 5) return {};
            const double x = P[2].x;
            const double s = P[0].x <= P[4].x ? 1 : -1;
            return {At(x - s * L / 2, P[0].y), At(x - s * L / 2, P[1].y), P[2], At(x + s * L / 2, P[3].y),
                    At(x + s * L / 2, P[4].y)};
        }
        case ShapeRule::R3r: {
            if (m != 3) return {};
            const double s = P[0].x <= P[2].x ? 1 : -1;
            const bool straight = P[0].distanceTo(P[1]) == 0 || P[1].distanceTo(P[2]) == 0;
            const double r = straight ? 1 : std::fabs((P[0].x - P[1].x) / (P[0].x - P[2].x));
            if (r == 1) {
                const double w = std::fabs(P[0].x - P[2].x);
                return {At(P[0].x - s * (L - w) / 2, P[0].y), P[1], At(P[2].x + s * (L - w) / 2, P[2].y)};
            }
            return {At(P[1].x - s * r * L, P[0].y), P[1], At(P[1].x + s * (1 - r) * L, P[2].y)};
        }
        case ShapeRule::R2: {
            if (m < 2) return {};
            const double w = std::fabs(P[0].x - P[1].x), s = P[0].x <= P[1].x ? 1 : -1;
            return {At(P[0].x - s * (L - w) / 2, P[0].y), At(P[1].x + s * (L - w) / 2, P[1].y)};
        }
        case ShapeRule::R3s: {
            if (m != 3) return {};
            return {OnLineAtX(P[1], P[0], P[1].x - L / 2), P[1], OnLineAtX(P[1], P[2], P[1].x + L / 2)};
        }
        case ShapeRule::R1: {
            if (m < 2) return {};
            return {P[0], At(P[0].x - L, P[1].y)};
        }
    }
    return {};
}

namespace {

struct MarkList {
    std::vector<SlabDetailMark> marks;
    void Straight(int family, const std::string& mark) {
        marks.push_back({SlabDetailMark::Straight, mark, 0, ShapeRule::R2, family});
    }
    void Template(int family, const std::string& mark, int slot, ShapeRule rule) {
        marks.push_back({SlabDetailMark::Template, mark, slot, rule, family});
    }
    void Shaped(int family, const std::string& mark, int slot, ShapeRule rule) {
        marks.push_back({SlabDetailMark::Shaped, mark, slot, rule, family});
    }
};

std::string Mark(char digit, int k) { return std::string(1, digit) + MarkSuffix(k); }

}  // namespace

std::vector<SlabDetailMark> TopSlabDetailMarks(int N, int n, bool multi, bool withoutGroups) {
    MarkList l;
    if (withoutGroups) l.Straight(1, "1a");
    l.Straight(2, "2a"), l.Straight(2, "2b");
    l.Straight(3, "3a"), l.Straight(3, "3b");
    const int f4 = N * n + (multi ? n - 1 : 0);
    for (int k = 0; k < f4; ++k) l.Straight(4, Mark('4', k));
    l.Template(5, "5a", 0, ShapeRule::R5);
    l.Shaped(5, "5b", 0, ShapeRule::R5), l.Shaped(5, "5c", 0, ShapeRule::R5);
    l.Template(6, "6a", 0, ShapeRule::R3r), l.Template(6, "6b", 1, ShapeRule::R3r);
    for (const char* m : {"6c", "6d"}) l.Shaped(6, m, 0, ShapeRule::R3r);
    for (const char* m : {"6e", "6f"}) l.Shaped(6, m, 1, ShapeRule::R3r);

    // Family 7: the cells' templates, runs of four marks per cell over all spans, then the joints'
    // templates and two marks per joint. The rule goes by the template's vertex count.
    const int F7 = (4 * N + 1) * n;
    const int last7 = multi ? F7 + 3 * n - 4 : F7 - 1;
    for (int k = 0; k <= last7; ++k) {
        const std::string m = Mark('7', k);
        if (k < n)
            l.Template(7, m, k, ShapeRule::R2);
        else if (k < F7)
            l.Shaped(7, m, ((k - n) / 4) % n, ShapeRule::R2);
        else if (k <= F7 + n - 2)
            l.Template(7, m, n + (k - F7), ShapeRule::R2);
        else
            l.Shaped(7, m, n + (k - n - F7 + 1) / 2, ShapeRule::R2);
    }
    // Family 8: left and right templates per cell, runs of eight marks per cell alternating left
    // and right; then the joints' pairs and four marks per joint.
    const int F8 = (8 * N + 2) * n;
    const int last8 = multi ? F8 + 6 * n - 7 : F8 - 1;
    for (int k = 0; k <= last8; ++k) {
        const std::string m = Mark('8', k);
        if (k < 2 * n) {
            l.Template(8, m, k, ShapeRule::R2);
        } else if (k < F8) {
            const int q = (k - 2 * n) / 8, r = k - 2 * n - 8 * q;
            l.Shaped(8, m, 2 * (q % n) + r % 2, ShapeRule::R2);
        } else if (k <= F8 + 2 * n - 3) {
            l.Template(8, m, 2 * n + (k - F8), ShapeRule::R2);
        } else {
            const int j = k - F8 - 2 * n + 2, q = j / 4, r = j - 4 * q;
            l.Shaped(8, m, 2 * n + 2 * q + r % 2, ShapeRule::R2);
        }
    }
    return l.marks;
}

std::vector<SlabDetailMark> BottomSlabDetailMarks(int N, int n, bool multi, bool withoutGroups, bool throughLength) {
    MarkList l;
    const int t = multi ? n : 1;
    if (withoutGroups) l.Straight(1, "1a");
    for (int k = 0; k < (throughLength ? n : N * n); ++k) l.Straight(2, Mark('2', k));
    for (int k = 0; k < 3 * t; ++k) {
        if (k < t)
            l.Template(3, Mark('3', k), k, ShapeRule::R1);
        else
            l.Shaped(3, Mark('3', k), k % t, ShapeRule::R1);
    }
    for (int k = 0; k < (4 * N + 1) * t; ++k) {
        if (k < t)
            l.Template(4, Mark('4', k), k, ShapeRule::R2);
        else
            l.Shaped(4, Mark('4', k), ((k - t) / 4) % t, ShapeRule::R2);
    }
    for (int k = 0; k < (8 * N + 2) * n; ++k) {
        if (k < 2 * n)
            l.Template(5, Mark('5', k), k, ShapeRule::R2);
        else
            l.Shaped(5, Mark('5', k), ((k - 2 * n) / 4) % (2 * n), ShapeRule::R2);
    }
    return l.marks;
}
