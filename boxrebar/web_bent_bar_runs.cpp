/*
 * Lays out a girder's bent bars in elevation as polylines and answers questions about the result.
 * GirderElevationCorners gives four corners a span in the order LayOutBentBars indexes them; that
 * walks the spans for each bar entry and cuts the vertices into runs. SectionStation reads the
 * support stations at the front of the layout, RunHeightAt the height of a finished run.
 */
#include "boxrebar/web_bent_bar_runs.h"

#include <algorithm>
#include <cmath>

#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_bent_bars.h"

namespace {

AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

// The point where the line through p falling at 45° (to the right for a positive run) meets the
// level y.
AcGePoint3d FallTo(AcGePoint3d p, double y, int run) { return Pt(p.x + run * (p.y - y), y); }

}  // namespace

BentBarLayout LayOutBentBars(const BoxPointList& points, const BoxRebarTable& t, double startBearing,
                             double endBearing) {
    BentBarLayout layout;
    const std::size_t n = points.size() / 4;
    if (n == 0 || points.size() != 4 * n) return layout;
    const double dTop = BarOuterDiameter(t.TopUpperLongMainKind, static_cast<double>(t.TopUpperLongMainDia));
    const double dBot = BarOuterDiameter(t.BottomLowerLongMainKind, static_cast<double>(t.BottomLowerLongMainDia));
    const double cb = t.BottomLowerCover, ct = t.TopUpperCover;
    // Each span's corners come as bottom right, bottom left, top left, top right; another order
    // would swap the ends or levels read here.
    auto left = [&](std::size_t s) { return points[4 * s + 1].x; };
    auto right = [&](std::size_t s) { return points[4 * s].x; };
    auto bottom = [&](std::size_t s) { return points[4 * s + 1].y; };
    auto top = [&](std::size_t s) { return points[4 * s + 2].y; };

    // The supports go in first, one more than there are spans, and are counted before any bend
    // follows; SectionStation relies on that.
    std::vector<double>& P = layout.supportsAndBends;
    P.push_back(points[2].x + startBearing);
    for (std::size_t s = 0; s + 1 < n; ++s) P.push_back(points[4 * s + 3].x);
    P.push_back(points.back().x - endBearing);
    layout.supports = P.size();

    const std::vector<BentBarSpec> bent = ParseBentBarSpecs(t.SkeletonBentBarInfo, t.SkeletonBentBarCount);
    for (std::size_t i = 0; i < bent.size(); ++i) {
        // An entry is added even for a bar shown nowhere, so that entries keep the indices of the
        // parsed specs.
        std::vector<BentBarRun>& runs = layout.entries.emplace_back();
        const BentBarSpec& b = bent[i];
        const bool c1 = b.ShowAtMidSpan, c2 = b.ShowAtSupport;
        if (!c1 && !c2) continue;  // no bar, and no bends to dimension
        const double od = b.outerDiameter, ten = b.diameter;
        // Bars stack by their order: later ones shown at the supports lie above this one there,
        // earlier ones shown at midspan lie below it there. Of three such bars of outer diameter
        // 3, the middle one has 3 above and 3 below.
        double above = 0, below = 0;
        for (std::size_t j = i + 1; j < bent.size(); ++j)
            if (bent[j].ShowAtSupport) above += bent[j].outerDiameter;
        for (std::size_t j = 0; j < i; ++j)
            if (bent[j].ShowAtMidSpan) below += bent[j].outerDiameter;
        int piece = 0;
        auto pieceTail = [&]() { return std::string(1, static_cast<char>('A' + piece++)); };
        BoxPointList F;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> bends;
        for (std::size_t s = 0; s < n; ++s) {
            const bool first = s == 0, last = s + 1 == n;
            double lo = b.middleDistance, ro = b.middleDistance;
            if (first && last) lo = ro = b.endDistance + startBearing;
            else if (first) lo = b.endDistance + startBearing, ro = b.sideSpanDistance;
            else if (last) lo = b.sideSpanDistance, ro = b.endDistance + endBearing;
            // Half the sum of two diameters is the distance between the centres of touching bars.
            // With top 150, cover 5, diameters 2 and 3 and 3 above, the girder's ends get 142.5
            // and the inner supports 139.5.
            const double outerTop = top(s) - ct - (dTop + od) / 2, innerTop = top(s) - (ct + (dTop + od) / 2 + above);
            const double yb = bottom(s) + cb + (dBot + od) / 2 + below;
            const AcGePoint3d Pl = Pt(left(s) + lo, first ? outerTop : innerTop),
                              Pr = Pt(right(s) - ro, last ? outerTop : innerTop);
            // At 45° the run equals the drop: from (200, 140) down to level 10 the left leg ends
            // at x = 330.
            const AcGePoint3d Cl = FallTo(Pl, yb, 1), Cr = FallTo(Pr, yb, -1);
            const BoxPointList span = {Pt(Pl.x - ten, Pl.y), Pl, Cl, Pt(Cl.x + ten, yb), Pt(Cr.x - ten, yb), Cr, Pr,
                                       Pt(Pr.x + ten, Pr.y)};
            bool leftBend = true, rightBend = true;
            if (c2) {
                // Joined over the inner supports: the tails there go; with span parts the bottom
                // tails go too, without them the girder's end spans lose their outer bends.
                bool keep[8] = {first, true, true, !c1, !c1, true, true, last};
                if (!c1 && first) keep[0] = keep[1] = keep[2] = keep[3] = false, leftBend = false;
                if (!c1 && last && !first) keep[4] = keep[5] = keep[6] = keep[7] = false, rightBend = false;
                for (int v = 0; v < 8; ++v)
                    if (keep[v]) F.push_back(span[static_cast<std::size_t>(v)]);
                if (leftBend) bends.push_back({Pl, Cl});
                if (rightBend) bends.push_back({Cr, Pr});
            } else {
                // Each span has its own closed-off piece, tail to tail without the bottom tails,
                // marked on its right leg.
                runs.push_back({pieceTail(), {span[0], Pl, Cl, Cr, Pr, span[7]}, {{Cr, Pr}}});
            }
            // Only bends that are kept get a station, in order of entry and then span, not sorted
            // by x.
            if (leftBend) P.push_back(Pl.x);
            if (rightBend) P.push_back(Pr.x);
        }
        if (c2 && c1) {
            // Marked where it rises to each support, left of it; the legs falling from the supports
            // are left to the pieces over them and the diagonals.
            BentBarRun whole{"", F, {}};
            // The bends are stored from left to right, so a higher second point means a leg rising
            // to the support on its right.
            for (const auto& [p, q] : bends)
                if (q.y > p.y) whole.labelLegs.push_back({p, q});
            runs.push_back(whole);
        } else if (c2) {
            // Pieces over the inner supports: bottom tail, up, over the support, down, bottom tail.
            for (std::size_t p = 0; p + 6 <= F.size(); p += 6) {
                // The first span left three vertices, each inner span six and the last three, so
                // every six belong to one inner support: three from the span on its left, three
                // from the one on its right. Three spans give twelve vertices and two pieces.
                const BoxPointList bar(F.begin() + static_cast<long>(p), F.begin() + static_cast<long>(p + 6));
                runs.push_back({pieceTail(), bar, {{bar[3], bar[4]}}});
            }
        }
    }
    return layout;
}

BoxPointList GirderElevationCorners(const std::vector<double>& lengths, const std::vector<double>& depths) {
    BoxPointList corners;
    double x = 0;
    for (std::size_t s = 0; s < lengths.size() && s < depths.size(); ++s) {
        const double L = lengths[s], H = depths[s];
        // This corner order is the one LayOutBentBars expects. The bottom stays at 0, so spans of
        // different depth step at the top.
        for (const AcGePoint3d& p : {Pt(x + L, 0), Pt(x, 0), Pt(x, H), Pt(x + L, H)}) corners.push_back(p);
        x += L;
    }
    return corners;
}

std::optional<double> SectionStation(const BentBarLayout& layout, std::size_t span, int position) {
    // Three spans have four supports, so span 2 is the last that has one at its right.
    if (span + 1 >= layout.supports) return std::nullopt;
    const double a = layout.supportsAndBends[span], b = layout.supportsAndBends[span + 1];
    // At the girder's ends these are the bearings, not the end faces: a 3000 span with bearings 50
    // in gives 50, 1500 and 2950.
    return position < 0 ? a : position > 0 ? b : (a + b) / 2;
}

std::optional<double> RunHeightAt(const BentBarRun& run, double x) {
    for (std::size_t k = 0; k + 1 < run.points.size(); ++k) {
        const AcGePoint3d &p = run.points[k], &q = run.points[k + 1];
        const double lo = std::min(p.x, q.x), hi = std::max(p.x, q.x);
        if (x < lo - 1e-9 || x > hi + 1e-9) continue;
        // An upright piece has no single height and would divide by zero below, so its higher end
        // answers.
        if (hi - lo < 1e-9) return std::max(p.y, q.y);
        // On a leg from (200, 140) to (330, 10), x = 265 gives 140 - 130 * 65 / 130 = 75. The
        // first piece that covers x answers.
        return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
    }
    return std::nullopt;
}
