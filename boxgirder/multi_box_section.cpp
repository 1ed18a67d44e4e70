#include "boxgirder/multi_box_section.h"

#include <cmath>
#include <cstdio>

#include "boxgirder/section_drawing.h"

namespace {

bool IsOdd(int n) { return std::fmod(n, 2.0) != 0; }

// The outline's points by number, each written once where the rules give it.
class OutlinePoints {
public:
    OutlinePoints(const BoxSectionDims& s, double height, AcGePoint3d base)
        : s_(s), n_(s.BoxNumber), h_(height), x0_(base.x), y0_(base.y), z0_(base.z) {
        m_ = n_ / 2;
        pitch_ = s.BottomWidth + s.BottomSpace;
        halfRow_ = (n_ * s.BottomWidth + (n_ - 1) * s.BottomSpace) / 2;
        g_ = s.BottomSpace - s.ConnectWidth2 - 2 * s.ConnectWidth1;
        yb_ = y0_ + halfRow_ * s.BottomLeftSlope;
        yc_ = yb_ + h_;
        if (n_ >= 1) p_.resize(6 * n_ + 5);
    }

    // No outline (N 0, no points) for fewer than one box.
    MultiBoxOutline Build() {
        if (n_ < 1) return MultiBoxOutline{};
        EveryCount();
        if (IsOdd(n_)) {
            MiddleBox();
            for (int i = 1; i <= (n_ - 3) / 2; ++i) {
                OddChainBox(m_ - i);
                OddChainBox(m_ + i);
            }
        } else {
            for (int i = 1; i <= (n_ - 2) / 2; ++i) {
                EvenChainBox(m_ - i);
                EvenChainBox(m_ - 1 + i);
            }
        }
        MultiBoxOutline outline;
        outline.N = n_;
        outline.P = std::move(p_);
        outline.X0 = x0_;
        outline.BottomY = yb_;
        outline.CrownY = yc_;
        return outline;
    }

private:
    AcGePoint3d& P(int i) { return p_.at(i); }
    AcGePoint3d At(double x, double y) const { return AcGePoint3d(x, y, z0_); }
    // Depth d under the deck at x: the left slope left of the centre line, the right one right of it.
    double UnderLeftDeck(double x, double d) const { return yc_ - s_.TopLeftSlope * (x0_ - x) - d; }
    double UnderRightDeck(double x, double d) const { return yc_ + s_.TopRightSlope * (x - x0_) - d; }

    // The crown, the cantilevers, the outer boxes' bottoms and their flanges beside the joints.
    void EveryCount() {
        const BoxSectionDims& s = s_;
        const int n = n_;
        P(0) = At(x0_, yc_);
        P(1) = At(x0_ - s.TopWidth / 2, yc_ - s.TopLeftSlope * s.TopWidth / 2);
        P(2) = At(P(1).x, P(1).y - s.SuspendHeight1);
        P(3) = At(P(1).x + s.SuspendWidth1, P(1).y + s.TopLeftSlope * s.SuspendWidth1 - s.SuspendHeight2);
        P(4) = At(P(3).x + s.SuspendWidth2,
                  P(1).y + s.TopLeftSlope * (s.SuspendWidth1 + s.SuspendWidth2) - s.SuspendHeight3);
        P(5) = At(x0_ - halfRow_, y0_);
        P(6) = At(P(5).x + s.BottomWidth, y0_ + s.BottomLeftSlope * s.BottomWidth);
        const int last = 6 * n;
        P(last + 4) = At(x0_ + s.TopWidth / 2, yc_ + s.TopRightSlope * s.TopWidth / 2);
        P(last + 3) = At(P(last + 4).x, P(last + 4).y - s.SuspendHeight1);
        P(last + 2) =
            At(P(last + 4).x - s.SuspendWidth1, P(last + 4).y - s.TopRightSlope * s.SuspendWidth1 - s.SuspendHeight2);
        P(last + 1) = At(P(last + 2).x - s.SuspendWidth2,
                         P(last + 4).y - s.TopRightSlope * (s.SuspendWidth1 + s.SuspendWidth2) - s.SuspendHeight3);
        if (n < 2) return;  // one box: no joint, and box 0 is the middle box
        double x = P(6).x + g_ / 2;
        P(7) = At(x, UnderLeftDeck(x, s.SuspendHeight3));
        x = P(7).x + s.ConnectWidth1;
        P(8) = At(x, UnderLeftDeck(x, s.SuspendHeight4));
        P(last) = At(x0_ + halfRow_, yb_ + s.BottomRightSlope * halfRow_);
        P(last - 1) = At(P(last).x - s.BottomWidth, P(last).y - s.BottomRightSlope * s.BottomWidth);
        x = P(last - 1).x - g_ / 2;
        P(last - 2) = At(x, UnderRightDeck(x, s.SuspendHeight3));
        x = P(last - 2).x - s.ConnectWidth1;
        P(last - 3) = At(x, UnderRightDeck(x, s.SuspendHeight4));
    }

    // Odd count: the middle box, centred on the centre line; its flanges hang from the deck on the
    // sides where it has a neighbour.
    void MiddleBox() {
        const BoxSectionDims& s = s_;
        const int k = 6 * m_;
        P(k + 5) = At(x0_ - s.BottomWidth / 2, yb_ - s.BottomLeftSlope * s.BottomWidth / 2);
        P(k + 6) = At(x0_ + s.BottomWidth / 2, yb_ + s.BottomRightSlope * s.BottomWidth / 2);
        if (n_ == 1) return;
        const double root = (s.BottomWidth + g_) / 2;
        P(k + 4) = At(x0_ - root, yc_ - s.TopLeftSlope * root - s.SuspendHeight3);
        P(k + 7) = At(x0_ + root, yc_ + s.TopRightSlope * root - s.SuspendHeight3);
        double x = P(k + 4).x - s.ConnectWidth1;
        P(k + 3) = At(x, UnderLeftDeck(x, s.SuspendHeight4));
        x = P(k + 7).x + s.ConnectWidth1;
        P(k + 8) = At(x, UnderRightDeck(x, s.SuspendHeight4));
    }

    // Odd count: a box between an outer box and the middle one, from its bottom-left corner on the
    // bottom line of its half.
    void OddChainBox(int k) {
        const BoxSectionDims& s = s_;
        const double sT = k < m_ ? s.TopLeftSlope : s.TopRightSlope;
        const double sB = k < m_ ? s.BottomLeftSlope : s.BottomRightSlope;
        const int i = 6 * k;
        const double x = x0_ + (k - m_) * pitch_ - s.BottomWidth / 2;
        P(i + 5) = At(x, yb_ + sB * (x - x0_));
        P(i + 4) = At(P(i + 5).x - g_ / 2, P(i + 5).y + h_ - sT * g_ - s.SuspendHeight3);
        P(i + 3) = At(P(i + 4).x - s.ConnectWidth1,
                      P(i + 4).y - sT * s.ConnectWidth1 + s.SuspendHeight3 - s.SuspendHeight4);
        P(i + 6) = At(P(i + 5).x + s.BottomWidth, P(i + 5).y + sB * s.BottomWidth);
        P(i + 7) = At(P(i + 6).x + g_ / 2, P(i + 6).y + h_ + sT * g_ - s.SuspendHeight3);
        P(i + 8) = At(P(i + 7).x + s.ConnectWidth1,
                      P(i + 7).y + sT * s.ConnectWidth1 + s.SuspendHeight3 - s.SuspendHeight4);
    }

    // Even count: a box beside the middle joint's half, chained from its flange end farther from
    // the centre line, which hangs SuspendHeight4 under the deck: for a box left of the centre line
    // (d = +1) its left end, walking right; for one right of it (d = -1) its right end, walking left.
    void EvenChainBox(int k) {
        const BoxSectionDims& s = s_;
        const bool left = k < m_;
        const double d = left ? 1 : -1;
        const double sT = left ? s.TopLeftSlope : s.TopRightSlope;
        const double sB = left ? s.BottomLeftSlope : s.BottomRightSlope;
        const double reach = (left ? m_ - k : k - m_ + 1) * pitch_ - s.ConnectWidth2 / 2;
        const int i = 6 * k;
        const int first = left ? i + 3 : i + 8, step = left ? 1 : -1;
        P(first) = At(x0_ - d * reach, yc_ - d * sT * reach - s.SuspendHeight4);
        // Flange end to root, root to bottom corner, across the bottom, bottom corner to root, root
        // to flange end.
        const double dx[5] = {s.ConnectWidth1, g_ / 2, s.BottomWidth, g_ / 2, s.ConnectWidth1};
        const double dy[5] = {d * sT * s.ConnectWidth1 + s.SuspendHeight4 - s.SuspendHeight3,
                              d * sT * g_ + s.SuspendHeight3 - h_, d * sB * s.BottomWidth,
                              h_ + d * sT * g_ - s.SuspendHeight3,
                              d * sT * s.ConnectWidth1 + s.SuspendHeight3 - s.SuspendHeight4};
        for (int j = 0; j < 5; ++j) {
            const AcGePoint3d from = P(first + j * step);
            P(first + (j + 1) * step) = At(from.x + d * dx[j], from.y + dy[j]);
        }
    }

    const BoxSectionDims& s_;
    int n_, m_ = 0;
    double h_, x0_, y0_, z0_;
    double pitch_ = 0, halfRow_ = 0, g_ = 0, yb_ = 0, yc_ = 0;
    std::vector<AcGePoint3d> p_;
};

// The lines of box k's cell. Boxes left of the middle take the left half's top and bottom lines,
// boxes right of it the right half's; the middle box of an odd count takes the left lines at its
// left corners and the right lines at its right corners.
CellLines CellLinesOf(const MultiBoxOutline& o, const BoxSectionDims& s, int k) {
    const int n = o.N, m = n / 2;
    const double tdp = s.TopDeckPly, bdp = s.BottomDeckPly, wp = s.WebPly;
    const AcGePoint3d apex(o.X0, o.CrownY - tdp, o.P.at(0).z);
    const SectionLine topLeft{Moved(o.P.at(1), 0, -tdp), apex};
    const SectionLine topRight{apex, Moved(o.P.at(6 * n + 4), 0, -tdp)};
    const SectionLine bottomLeft{Moved(o.P.at(5), 0, bdp), Moved(o.P.at(6), 0, bdp)};
    const SectionLine bottomRight{Moved(o.P.at(6 * n - 1), 0, bdp), Moved(o.P.at(6 * n), 0, bdp)};
    const SectionLine left{Moved(o.P.at(6 * k + 4), wp, 0), Moved(o.P.at(6 * k + 5), wp, 0)};
    const SectionLine right{Moved(o.P.at(6 * k + 6), -wp, 0), Moved(o.P.at(6 * k + 7), -wp, 0)};
    bool leftCornersLeft, rightCornersLeft;
    if (k < m) {
        leftCornersLeft = rightCornersLeft = true;
    } else if (!IsOdd(n) || k > m) {
        leftCornersLeft = rightCornersLeft = false;
    } else {
        leftCornersLeft = true;
        rightCornersLeft = false;
    }
    return {left,
            leftCornersLeft ? topLeft : topRight,
            rightCornersLeft ? topLeft : topRight,
            right,
            rightCornersLeft ? bottomLeft : bottomRight,
            leftCornersLeft ? bottomLeft : bottomRight};
}

void DimensionOutline(SectionDrawing& d, const MultiBoxOutline& o) {
    const BoxSectionDims& s = d.S();
    const int n = o.N, last = 6 * n;
    const double t = d.T();
    auto P = [&o](int i) { return o.P.at(i); };
    auto below = [t](AcGePoint3d p) { return AcGePoint3d(p.x, p.y - 2 * t, p.z); };
    auto leftOf = [t](AcGePoint3d p) { return AcGePoint3d(p.x - t, p.y, p.z); };
    // The deck's halves and its width above the crown.
    const AcGePoint3d overDeck(P(0).x, P(0).y + t, P(0).z);
    d.Horizontal(P(0), P(1), overDeck);
    d.Horizontal(P(0), P(last + 4), overDeck);
    d.Horizontal(P(1), P(last + 4), AcGePoint3d(P(0).x, P(0).y + 3 * t, P(0).z));
    // The cantilevers, under their roots.
    d.Horizontal(P(2), P(3), below(P(4)));
    d.Horizontal(P(3), P(4), below(P(4)));
    d.Horizontal(P(last + 3), P(last + 2), below(P(last + 1)));
    d.Horizontal(P(last + 2), P(last + 1), below(P(last + 1)));
    // Each box: its left web's run, its bottom, its right web's run, under its bottom-left corner.
    for (int k = 0; k < n; ++k) {
        const int i = 6 * k;
        d.Horizontal(P(i + 4), P(i + 5), below(P(i + 5)));
        d.Horizontal(P(i + 5), P(i + 6), below(P(i + 5)));
        d.Horizontal(P(i + 6), P(i + 7), below(P(i + 5)));
    }
    // Each joint: the two thinning flanges and the joint, under the left flange root.
    for (int j = 0; j + 1 < n; ++j) {
        const int i = 6 * j;
        d.Horizontal(P(i + 7), P(i + 8), below(P(i + 7)));
        d.Horizontal(P(i + 8), P(i + 9), below(P(i + 7)));
        d.Horizontal(P(i + 9), P(i + 10), below(P(i + 7)));
    }
    // The cantilever thicknesses at the edges, the breaks and the roots.
    // (Where the outer or the inner part has no width, its end's depth stands at the tip or the root.)
    const bool tip = s.SuspendWidth1 > 0, outerEnd = s.SuspendWidth2 > 0;
    if (tip) d.Vertical(P(1), P(2), leftOf(P(1)));
    if (outerEnd) d.Vertical(P(3), Up(P(3), s.SuspendHeight2), leftOf(P(3)));
    d.Vertical(P(4), Up(P(4), s.SuspendHeight3), leftOf(P(4)));
    if (tip) d.Vertical(P(last + 4), P(last + 3), AcGePoint3d(P(last + 4).x + 2 * t, P(last + 4).y, P(last + 4).z));
    if (outerEnd) d.Vertical(P(last + 2), Up(P(last + 2), s.SuspendHeight2), leftOf(P(last + 2)));
    d.Vertical(P(last + 1), Up(P(last + 1), s.SuspendHeight3), leftOf(P(last + 1)));
}

}  // namespace

std::optional<Refusal> MultiBoxCountRefusal(const BoxSectionDims& s, SectionRules rules) {
    const int fewest = rules == SectionRules::Simple ? 2 : 1;
    // Fewer boxes have no outline of 6N + 5 points: nothing is drawn rather than a made-up shape.
    if (s.BoxNumber >= fewest) return std::nullopt;
    char reason[128];
    std::snprintf(reason, sizeof reason, "多箱单室箱梁的箱数为%d,少于%d个,横断面未画出。", s.BoxNumber, fewest);
    return Refusal(CString(reason));
}

MultiBoxOutline BuildMultiBoxOutline(const BoxSectionDims& s, double height, AcGePoint3d base) {
    return OutlinePoints(s, height, base).Build();
}

void DrawMultiBoxSection(SectionDrawing& d) {
    const BoxSectionDims& s = d.S();
    if (const std::optional<Refusal> refusal = MultiBoxCountRefusal(s, d.Rules())) {
        d.Refuse(refusal->said);
        return;
    }
    const MultiBoxOutline o = BuildMultiBoxOutline(s, d.H(), d.Base());
    d.Outline(o.P);
    d.SetCrown(o.P.at(0));
    if (d.IsGeneral()) DimensionOutline(d, o);
    for (int k = 0; k < o.N; ++k) {
        ChamferedCell cell;
        if (d.Cell(CellLinesOf(o, s, k), nullptr, k + 1, &cell) && d.IsGeneral()) d.ChamferLabels(cell);
    }
    const AcGePoint3d top(o.X0, o.CrownY + 20, o.P.at(0).z);
    d.CentreLine(top, AcGePoint3d(o.X0, o.CrownY + 20 - d.H() - 40, top.z));
}
