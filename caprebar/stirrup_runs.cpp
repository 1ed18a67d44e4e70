/*
 * Turns counts and pitches into stirrup positions along a cap beam, reads finished positions back
 * into dimension pieces, and refuses rows whose stirrups cannot be laid out. The column top's
 * reach is the shared measure: the positions start from it and the dense zone check subtracts it
 * from the room. The refusals divide by pitches, so the pitch check belongs before the zone check.
 * Lengths are in cm, and positions closer than kSame count as one.
 */
#include "caprebar/stirrup_runs.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"

namespace {

constexpr double kSame = 1e-6;  // cm: positions and pitches equal to this are one

// How far from its column a zone lies: the column top, the dense zones, the rest.
int Rank(StirrupZone zone) {
    switch (zone) {
    case StirrupZone::ColumnTop: return 0;
    case StirrupZone::OuterDense:
    case StirrupZone::SpanDense: return 1;
    case StirrupZone::Cantilever:
    case StirrupZone::SpanMiddle: return 2;
    }
    // Reached only by a value outside the enumerators above; it counts as furthest from the
    // column.
    return 2;
}

}  // namespace

double ColumnTopReach(int count, double pitch) { return count > 1 ? (count - 1) * pitch / 2 : 0; }

// Four stirrups at 10 about axis 100 reach 15, giving 85, 95, 105 and 115. A count of 0 gives an
// empty list.
std::vector<double> ColumnTopStirrups(double axis, int count, double pitch) {
    std::vector<double> out;
    const double first = axis - ColumnTopReach(count, pitch);
    for (int j = 0; j < count; ++j) out.push_back(first + j * pitch);
    return out;
}

double CapEndStirrupKeep(double leg, double legBar, double stirrup) { return leg + (legBar + stirrup) / 2; }

// The ends themselves are not returned, as the dense stirrups already stand there. From 0 to 110
// at 20, each side holds two: 20 and 40, 70 and 90; the gap of 30 is split by one at 55.
std::vector<MiddleStirrup> SpanMiddleStirrups(double from, double to, double pitch) {
    std::vector<MiddleStirrup> out;
    if (!(to - from > kSame) || !(pitch > 0)) return out;
    // The small addition keeps a half that is an exact multiple of the pitch from losing a stirrup
    // to rounding.
    const int perSide = static_cast<int>(std::floor((to - from) / 2 / pitch + 1e-9));
    for (int j = 1; j <= perSide; ++j) out.push_back({from + j * pitch, -1});
    const double left = from + perSide * pitch, right = to - perSide * pitch, gap = right - left;
    if (gap > pitch + kSame) {
        const int spaces = static_cast<int>(std::ceil(gap / pitch - 1e-9));
        for (int k = 1; k < spaces; ++k) out.push_back({left + gap * k / spaces, 0});
    }
    // Counts down so that positions still come out left to right. From 0 to 80 at 20 both runs
    // reach 40; the left run has placed it, so the right one skips it.
    for (int j = perSide; j >= 1; --j) {
        const double x = to - j * pitch;
        if (j == perSide && gap < kSame) continue;  // the runs meet: one stirrup there
        out.push_back({x, 1});
    }
    return out;
}

// Takes the stations by value because it sorts them. Fewer than two stations give no pieces.
std::vector<StirrupChainPiece> StirrupChainPieces(std::vector<StirrupStation> stations) {
    std::stable_sort(stations.begin(), stations.end(),
                     [](const StirrupStation& a, const StirrupStation& b) { return a.x < b.x; });
    std::vector<StirrupChainPiece> pieces;
    int pieceRank = -1;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const StirrupStation &a = stations[i], &b = stations[i + 1];
        const double space = b.x - a.x;
        if (space < kSame) continue;
        // The higher rank wins, so the space from the last column top stirrup to the first dense
        // one is dimensioned with the dense zone.
        const int rank = std::max(Rank(a.zone), Rank(b.zone));
        // Rank is compared as well as pitch: column top stirrups at 0, 10, 20 and a dense one at
        // 30 give two pieces, 0 to 20 and 20 to 30, though all spaces are 10.
        if (!pieces.empty() && rank == pieceRank && std::fabs(space - pieces.back().pitch) < kSame &&
            std::fabs(pieces.back().to - a.x) < kSame) {
            pieces.back().to = b.x;
            ++pieces.back().spaces;
        } else {
            pieces.push_back({a.x, b.x, 1, space});
            pieceRank = rank;
        }
    }
    return pieces;
}

std::optional<Refusal> CapStirrupPitchRefusal(std::initializer_list<CapStirrupPitch> pitches,
                                                   const char* lengthField, double length) {
    // Must come first, as the closest pitch is a divisor below. The negated test also catches a
    // value that is not a number.
    for (const CapStirrupPitch& p : pitches)
        if (!(p.pitch > 0)) return Refusal(p.field, p.pitch, "须大于0");
    // On a tie the pitch listed first stays, and so is the one named.
    const CapStirrupPitch* closest = nullptr;
    for (const CapStirrupPitch& p : pitches)
        if (!closest || p.pitch < closest->pitch) closest = &p;
    if (!closest || !(length / closest->pitch > kMostCapStirrups)) return std::nullopt;
    if (!lengthField)
        return Refusal(closest->field, closest->pitch, "使箍筋多于" + TableSizeText(kMostCapStirrups) + "道");
    return Refusal(
        lengthField, length,
        "按最小的箍筋间距" + TableSizeText(closest->pitch) + "排多于" + TableSizeText(kMostCapStirrups) + "道箍筋");
}

std::optional<Refusal> CapStirrupPitchRefusal(double columnTop, double dense, double cantilever, double span,
                                                   const char* lengthField, double length) {
    return CapStirrupPitchRefusal(
        {{"柱顶箍筋间距", columnTop}, {"箍筋加密间距", dense}, {"悬臂箍筋间距", cantilever}, {"跨中箍筋间距", span}},
        lengthField, length);
}

// The larger count goes first because the refusal reports the first field and count; on a tie the
// left side does.
CapDenseZone SpanDenseZone(const char* leftField, int left, const char* rightField, int right, double spacing) {
    return left >= right ? CapDenseZone{leftField, left, rightField, right, spacing, true}
                         : CapDenseZone{rightField, right, leftField, left, spacing, true};
}

std::optional<Refusal> CapDenseZonesRefusal(const std::vector<CapDenseZone>& zones, double reach, double pitch) {
    for (const CapDenseZone& z : zones) {
        // An end keeps its 5 of cover; a span's two column tops each take their reach.
        const double room = z.span ? z.room - 2 * reach : z.room - reach - z.keep;
        // A span's two sides share one room. With 500 between axes, a reach of 30 and a pitch of
        // 10, room is 440; 25 and 20 stirrups take 450 and are refused.
        const double taken = (z.count + (z.span ? z.other : 0)) * pitch;
        if (taken <= room + 1e-6) continue;
        // Compares the text, not the pointers: one field for both sides means changing it changes
        // both.
        const bool one = z.span && std::string_view(z.field) == z.otherField;
        // With separate fields the other side's length is deducted first: (440 - 200) / 10 gives
        // 24. With one field each stirrup counts twice: 440 / 20 gives 22. Never below 0, even
        // where no room is left.
        const int most = std::max(0, static_cast<int>(std::floor(
                                         (room - (z.span && !one ? z.other * pitch : 0)) / (one ? 2 * pitch : pitch) + 1e-9)));
        CString why;
        if (z.span)
            why = (one ? CString("两侧") : CString("与") + z.otherField + TableSizeText(z.other) + "两侧") + "加密区共" +
                  TableSizeText(z.count + (one ? z.count : z.other)) + "个，按箍筋加密间距" + TableSizeText(pitch) + "长" +
                  FigureText(taken) + "，长于立柱间距" + TableSizeText(z.room) + "减两柱柱顶箍筋所占" + FigureText(2 * reach) +
                  "后的" + FigureText(room) + "，两侧加密箍筋相互穿过（至多" + TableSizeText(most) + "个）";
        else
            why = "按箍筋加密间距" + TableSizeText(pitch) + "长" + FigureText(taken) + "，长于最外一道柱顶箍筋（距立柱中线" +
                  FigureText(reach) + "）至帽梁端（距立柱中线" + TableSizeText(z.room) + "，梁端留" + FigureText(z.keep) + "）的" +
                  FigureText(room) +
                  "，箍筋伸出帽梁（至多" + TableSizeText(most) + "个）";
        return Refusal(z.field, z.count, why);
    }
    return std::nullopt;
}

// Checks the left end, the right end, then the span, and reports the first that does not fit. The
// inner field is passed for both sides, so its count is taken twice. topPitch must be above 0, as
// it divides here.
std::optional<Refusal> TwoColumnDenseZonesRefusal(int outer, int inner, double first, double spacing,
                                                       double length, double across, double topPitch,
                                                       double densePitch, double keep) {
    const char *out = "边柱外侧箍筋加密个数", *in = "边柱内侧箍筋加密个数";
    return CapDenseZonesRefusal({{out, outer, "", 0, first, false, keep},
                               {out, outer, "", 0, length - first - spacing, false, keep},
                               SpanDenseZone(in, inner, in, inner, spacing)},
                              ColumnTopReach(WholePart(across / topPitch), topPitch), densePitch);
}
