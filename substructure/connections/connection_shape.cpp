// The connections' corners.
#include "substructure/connections/connection_shape.h"

#include <cmath>
#include "substructure/view_support.h"

namespace {

// The corners scaled by `scale` about `about` (left as they are at 1).
template <std::size_t N>
void Scale(std::array<AcGePoint3d, N>& corners, double scale, AcGePoint3d about) {
    if (scale != 1)
        for (AcGePoint3d& p : corners) p = ScaledAbout(p, scale, about);
}

}  // namespace

// P is the centre of the parallelogram. Length and Width are measured square to the edges, so the
// long edge is stretched to u = L / sin θ and the top edge leans t = B / tan θ past the bottom
// one. With L = 1000, B = 200 and θ = 60°, u is 1154.7 and t is 115.5, which puts the corners at x
// = +635.1, -519.6, -635.1 and +519.6 from P. The skew is in radians and must not be 0, as both
// divisions need it.
std::array<AcGePoint3d, 4> PileCap1PlanAt(const PileCap1Values& cap, AcGePoint3d P) {
    const double B = cap.Width, th = cap.Skew;
    const double u = cap.Length / std::sin(th), t = B / std::tan(th);
    return {AcGePoint3d(P.x + (u + t) / 2, P.y + B / 2, P.z), AcGePoint3d(P.x + (t - u) / 2, P.y + B / 2, P.z),
            AcGePoint3d(P.x - (u + t) / 2, P.y - B / 2, P.z), AcGePoint3d(P.x + (u - t) / 2, P.y - B / 2, P.z)};
}

// E is the middle of the top edge and stays put under scaling. The width is Length itself, not the
// longer slanted edge L / sin θ of the plan.
std::array<AcGePoint3d, 4> PileCap1ElevationAt(const PileCap1Values& cap, AcGePoint3d E, double scale) {
    const double L = cap.Length, H = cap.Thickness;
    std::array<AcGePoint3d, 4> Q = {AcGePoint3d(E.x + L / 2, E.y, E.z), AcGePoint3d(E.x - L / 2, E.y, E.z),
                                    AcGePoint3d(E.x - L / 2, E.y - H, E.z), AcGePoint3d(E.x + L / 2, E.y - H, E.z)};
    Scale(Q, scale, E);
    return Q;
}

std::array<AcGePoint3d, 4> PileCap1SideAt(const PileCap1Values& cap, AcGePoint3d D) {
    // The width across the skewed cap: 200 at 60° gives 230.9.
    const double H = cap.Thickness, b = cap.Width / std::sin(cap.Skew);
    return {AcGePoint3d(D.x + b / 2, D.y, D.z), AcGePoint3d(D.x - b / 2, D.y, D.z),
            AcGePoint3d(D.x - b / 2, D.y - H, D.z), AcGePoint3d(D.x + b / 2, D.y - H, D.z)};
}

PileCap2Plan PileCap2PlanAt(const PileCap2Values& cap, AcGePoint3d P) {
    const double a = cap.BlockLength, g = cap.Gap, e = cap.SetBack, s = cap.WallSpacing, Y = cap.BlockWidth() / 2;
    // Cotangent of the skew: a point dy above the axis moves k * dy along x, which keeps every
    // block side and wall end on the same slant. A skew of 0 would divide by zero.
    const double k = std::cos(cap.Skew) / std::sin(cap.Skew);
    const int n = cap.BlockCount;
    auto at = [&](double x, double dy) { return AcGePoint3d(x, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };
    PileCap2Plan shape;
    auto& outline = shape.outline;
    // Each gap is entered by going down the block's slanted side by e and crossing g to the next
    // block's side. With a = 300, g = 100, Y = 100, e = 30, k = 1 and a block centred on P, TL is
    // (-50, 100), TR (250, 100) and the wall runs from (220, 70) to (320, 70). That end lies on
    // the next block's side only if BlockOffset steps by a + g.
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d TL = at(P.x + cap.BlockOffset(i) - a / 2 + k * Y, Y);
        const AcGePoint3d TR = shifted(TL, a, 0);
        outline.push_back(TL);
        outline.push_back(TR);
        if (i + 1 < n) {
            const AcGePoint3d wall = shifted(TR, -k * e, -e);
            outline.push_back(wall);
            outline.push_back(shifted(wall, g, 0));
        }
    }
    // Runs backwards so that the bottom continues the ring from the last block's right side. The
    // signs are those of the top turned half a circle about P, and the last point joins the first
    // along block 0's left side.
    for (int i = n - 1; i >= 0; --i) {
        const AcGePoint3d BR = at(P.x + cap.BlockOffset(i) + a / 2 - k * Y, -Y);
        const AcGePoint3d BL = shifted(BR, -a, 0);
        outline.push_back(BR);
        outline.push_back(BL);
        if (i > 0) {
            const AcGePoint3d wall = shifted(BL, k * e, e);
            outline.push_back(wall);
            outline.push_back(shifted(wall, -g, 0));
        }
    }
    // With no spacing the holes would collapse to lines, so none are added. Otherwise each hole
    // spans from the right side of block i to the left side of block i + 1, its ends on the
    // blocks' slant.
    if (s != 0)
        for (int i = 0; i + 1 < n; ++i) {
            const double right = P.x + cap.BlockOffset(i + 1) - a / 2, left = P.x + cap.BlockOffset(i) + a / 2;
            shape.holes.push_back({AcGePoint3d(right + k * s / 2, P.y + s / 2, P.z),
                                   AcGePoint3d(left + k * s / 2, P.y + s / 2, P.z),
                                   AcGePoint3d(left - k * s / 2, P.y - s / 2, P.z),
                                   AcGePoint3d(right - k * s / 2, P.y - s / 2, P.z)});
        }
    return shape;
}

PileCap2Elevation PileCap2ElevationAt(const PileCap2Values& cap, AcGePoint3d E, double scale) {
    const double a = cap.BlockLength, g = cap.Gap, H = cap.Thickness;
    // Overall length of n blocks and n - 1 gaps: three blocks of 300 with gaps of 100 give 1100.
    const double La = (a + g) * (cap.BlockCount - 1) + a;
    PileCap2Elevation shape{{AcGePoint3d(E.x + La / 2, E.y, E.z), AcGePoint3d(E.x + La / 2, E.y - H, E.z),
                             AcGePoint3d(E.x - La / 2, E.y - H, E.z), AcGePoint3d(E.x - La / 2, E.y, E.z)},
                            {}};
    // Two entries per gap, the right face of block i and then the left face of the next. For that
    // 1100 cap they are -250, -150, 150 and 250 from E.x.
    for (int i = 0; i + 1 < cap.BlockCount; ++i) {
        const double x1 = E.x - La / 2 + i * (a + g) + a;
        shape.blockFaces.push_back(x1);
        shape.blockFaces.push_back(x1 + g);
    }
    // Only the outline is scaled, so at a scale other than 1 a caller must scale the face
    // positions about E.x itself before combining them with it.
    Scale(shape.outline, scale, E);
    return shape;
}

PileCap2Side PileCap2SideAt(const PileCap2Values& cap, AcGePoint3d D) {
    const double H = cap.Thickness, Wb = cap.BlockWidth(), t = cap.WallThickness, s = cap.WallSpacing;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };
    // The wall faces are offsets from D.x, unlike the absolute x values of the elevation's block
    // faces. Walls 50 thick and 40 apart give -70, 70, -20 and 20.
    PileCap2Side shape{{at(Wb / 2, 0), at(Wb / 2, -H), at(-Wb / 2, -H), at(-Wb / 2, 0)}, {-t - s / 2, t + s / 2}};
    // At zero spacing the two inner faces would coincide at the centre, so just the outer pair
    // remains.
    if (s != 0) shape.wallFaces.insert(shape.wallFaces.end(), {-s / 2, s / 2});
    return shape;
}

std::vector<AcGePoint3d> PileHatCentresAt(const PileHatValues& hats, AcGePoint3d P) {
    std::vector<AcGePoint3d> centres;
    for (int i = 0; i < hats.PileCount; ++i) centres.emplace_back(P.x + hats.HatOffset(i), P.y, P.z);
    return centres;
}

std::array<AcGePoint3d, 4> PileHatCornersAt(const PileHatValues& hats, AcGePoint3d c) {
    const double a = hats.SizeAlong, b = hats.SizeAcross;
    return {AcGePoint3d(c.x + a / 2, c.y + b / 2, c.z), AcGePoint3d(c.x - a / 2, c.y + b / 2, c.z),
            AcGePoint3d(c.x - a / 2, c.y - b / 2, c.z), AcGePoint3d(c.x + a / 2, c.y - b / 2, c.z)};
}

// E lies at the level of the hats' tops, and each hat reaches down by Height from there.
std::vector<std::array<AcGePoint3d, 4>> PileHatElevationAt(const PileHatValues& hats, AcGePoint3d E, double scale) {
    const double a = hats.SizeAlong, H = hats.Height;
    std::vector<std::array<AcGePoint3d, 4>> shape;
    for (int i = 0; i < hats.PileCount; ++i) {
        const double x = E.x + hats.HatOffset(i);
        std::array<AcGePoint3d, 4> K = {AcGePoint3d(x + a / 2, E.y, E.z), AcGePoint3d(x - a / 2, E.y, E.z),
                                        AcGePoint3d(x - a / 2, E.y - H, E.z), AcGePoint3d(x + a / 2, E.y - H, E.z)};
        // Scaling about the common E, not each hat's own centre, shrinks the spacing along with
        // the size: at 0.5, a hat 160 wide at offset 400 moves from 320–480 to 160–240.
        Scale(K, scale, E);
        shape.push_back(K);
    }
    return shape;
}

std::array<AcGePoint3d, 4> PileHatSideAt(const PileHatValues& hats, AcGePoint3d D) {
    const double b = hats.SizeAcross, H = hats.Height;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };
    return {at(b / 2, 0), at(-b / 2, 0), at(-b / 2, -H), at(b / 2, -H)};
}

std::vector<std::array<AcGePoint3d, 4>> TieBeamPlanAt(const TieBeamValues& beams, AcGePoint3d P) {
    const double L = beams.ClearLength, b = beams.BeamWidth;
    std::vector<std::array<AcGePoint3d, 4>> shape;
    for (int j = 0; j < beams.SpanCount; ++j) {
        // SpanOffset gives the middle of the beam, which reaches half of ClearLength to either
        // side.
        const double x = P.x + beams.SpanOffset(j);
        shape.push_back({AcGePoint3d(x + L / 2, P.y + b / 2, P.z), AcGePoint3d(x - L / 2, P.y + b / 2, P.z),
                         AcGePoint3d(x - L / 2, P.y - b / 2, P.z), AcGePoint3d(x + L / 2, P.y - b / 2, P.z)});
    }
    return shape;
}

std::vector<std::array<AcGePoint3d, 4>> TieBeamElevationAt(const TieBeamValues& beams, AcGePoint3d E, double scale) {
    const double L = beams.ClearLength, Hb = beams.BeamHeight;
    std::vector<std::array<AcGePoint3d, 4>> shape;
    for (int j = 0; j < beams.SpanCount; ++j) {
        const double x = E.x + beams.SpanOffset(j);
        std::array<AcGePoint3d, 4> corner = {AcGePoint3d(x + L / 2, E.y, E.z), AcGePoint3d(x - L / 2, E.y, E.z),
                                             AcGePoint3d(x - L / 2, E.y - Hb, E.z),
                                             AcGePoint3d(x + L / 2, E.y - Hb, E.z)};
        // E is shared by all beams here too, so they keep their relative positions at any scale.
        Scale(corner, scale, E);
        shape.push_back(corner);
    }
    return shape;
}

std::array<AcGePoint3d, 4> TieBeamSideAt(const TieBeamValues& beams, AcGePoint3d D) {
    const double b = beams.BeamWidth, Hb = beams.BeamHeight;
    // The order starts at the left top, while the hat's and type-1 cap's side views start at the
    // right top, so corner indices are not interchangeable between them.
    return {AcGePoint3d(D.x - b / 2, D.y, D.z), AcGePoint3d(D.x - b / 2, D.y - Hb, D.z),
            AcGePoint3d(D.x + b / 2, D.y - Hb, D.z), AcGePoint3d(D.x + b / 2, D.y, D.z)};
}
