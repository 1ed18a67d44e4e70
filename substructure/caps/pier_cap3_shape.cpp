// The type-3 pier cap's corners.
#include "substructure/caps/pier_cap3_shape.h"

#include <cmath>
#include "substructure/caps/cap_support.h"

// Turns the values of a stepped cap into the corner points of three views and draws nothing
// itself. Each function needs only the cap's values and its own base point, so they may be called
// in any order, but they must read the values alike: c[1] and c[2] are the widths of the high part
// and the ledge, c[3] and c[4] their depths above the soffit, c[5] and c[7] the chamfer's run
// along and across the cap, c[6] its height.
PierCap3Plan PierCap3PlanAt(const PierCap3Values& cap, AcGePoint3d P) {
    const auto& c = cap.c;
    const double L = c[0], W = c[1] + c[2], A = cap.CapSkewAngle;
    // A point y off the centre line moves y * k along the cap, which keeps the ends at the skew
    // angle; sin A must not be 0. sA turns a distance square to an end into one along the edge.
    const double k = std::cos(A) / std::sin(A), sA = 1 / std::sin(A);
    // With c[1] = 80 and c[2] = 120 this is 20: the high part spans 20 to 100, the ledge -100 to
    // 20.
    const double ys = (c[2] - c[1]) / 2;  // the step between the high part and the ledge
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };
    PierCap3Plan shape;
    auto& Q = shape.outline;
    Q = {at(L / 2 + W / 2 * k, W / 2), at(-L / 2 + W / 2 * k, W / 2), at(-L / 2 - W / 2 * k, -W / 2),
         at(L / 2 - W / 2 * k, -W / 2)};
    shape.step = {at(L / 2 + ys * k, ys), at(-L / 2 + ys * k, ys)};
    shape.soffit = {shifted(Q[0], -c[5] - c[7] * k, -c[7]), shifted(Q[1], c[5] - c[7] * k, -c[7]),
                    shifted(Q[2], c[5] + c[7] * k, c[7]), shifted(Q[3], -c[5] + c[7] * k, c[7])};
    // d along the edge from its corner.
    using BlockLine = PierCap3Plan::BlockLine;
    auto highLine = [&](AcGePoint3d corner, double d) {
        const AcGePoint3d p = shifted(corner, d, 0);
        return BlockLine{p, shifted(p, -(W / 2 - ys) * k, -(W / 2 - ys))};
    };
    auto ledgeLine = [&](AcGePoint3d corner, double d) {
        const AcGePoint3d p = shifted(corner, d, 0);
        return BlockLine{p, shifted(p, (ys + W / 2) * k, ys + W / 2)};
    };
    auto blockPair = [&](auto line, AcGePoint3d corner, double setback, double thickness, double sign) {
        if (setback < 0) return;
        if (setback > 0) shape.blockLines.push_back(line(corner, sign * setback * sA));
        shape.blockLines.push_back(line(corner, sign * (setback + thickness) * sA));
    };
    blockPair(highLine, Q[1], c[10], c[8], 1);
    blockPair(highLine, Q[0], c[11], c[8], -1);
    blockPair(ledgeLine, Q[2], c[14], c[12], 1);
    blockPair(ledgeLine, Q[3], c[15], c[12], -1);
    return shape;
}

PierCap3Elevation PierCap3ElevationAt(const PierCap3Values& cap, AcGePoint3d E, double scale) {
    const auto& c = cap.c;
    const double f = scale, G = cap.CapGradient, L = c[0];
    const double xL = -L / 2, xR = L / 2;
    auto top = [&](double x) { return 0.01 * G * x; };
    // Cap units about E to the drawing.
    auto drawn = [&](double x, double y) { return AcGePoint3d(E.x + f * x, E.y + f * y, 0); };
    auto drawnPoint = [&](AcGePoint3d p) { return drawn(p.x, p.y); };
    // A block's four vertices, or four times the end vertex when the block is absent.
    auto block = [&](double setback, double x1, double x2, double height, double base, AcGePoint3d end,
                     AcGePoint3d* out) {
        const auto profile = ShearBlockProfile(x1, x2, height, G, base);
        // Repeating the end vertex keeps the later indices fixed; the extra edges have no length.
        for (int i = 0; i < 4; ++i) out[i] = drawnPoint(setback >= 0 ? profile[i] : end);
    };
    PierCap3Elevation shape;
    auto& main = shape.high;
    // The left block runs from its inner face outwards and the right one from its outer face
    // inwards, so the outline keeps one direction round.
    block(c[10], xL + c[10] + c[8], xL + c[10], c[9], 0, AcGePoint3d(xL, top(xL), 0), main.data());
    main[4] = drawn(xL, top(xL));
    main[5] = drawn(xL, top(xL) - c[3] + c[6]);
    main[6] = drawn(xL + c[5], top(xL + c[5]) - c[3]);
    main[7] = drawn(xR - c[5], top(xR - c[5]) - c[3]);
    main[8] = drawn(xR, top(xR) - c[3] + c[6]);
    main[9] = drawn(xR, top(xR));
    block(c[11], xR - c[11], xR - c[11] - c[8], c[9], 0, AcGePoint3d(xR, top(xR), 0), main.data() + 10);
    // With c[3] = 150 and c[4] = 90 the ledge lies 60 below the high part's top.
    const double ledgeBase = -c[3] + c[4];
    auto& ledge = shape.ledge;
    ledge[0] = drawn(xR, top(xR));
    ledge[1] = drawn(xR, top(xR) + ledgeBase);
    block(c[15], xR - c[15], xR - c[15] - c[12], c[13], ledgeBase, AcGePoint3d(xR, top(xR) + ledgeBase, 0),
          ledge.data() + 2);
    block(c[14], xL + c[14] + c[12], xL + c[14], c[13], ledgeBase, AcGePoint3d(xL, top(xL) + ledgeBase, 0),
          ledge.data() + 6);
    ledge[10] = drawn(xL, top(xL) + ledgeBase);
    ledge[11] = drawn(xL, top(xL));
    return shape;
}

PierCap3Side PierCap3SideAt(const PierCap3Values& cap, AcGePoint3d Q) {
    const auto& c = cap.c;
    const double W = c[1] + c[2];
    auto at = [&](double x, double y) { return AcGePoint3d(Q.x + x, Q.y + y, Q.z); };
    // The high part is c[1] wide from the left face, so the last two corners share the step's x.
    return {{at(-W / 2, 0), at(-W / 2, -c[3] + c[6]), at(-W / 2 + c[7], -c[3]), at(W / 2 - c[7], -c[3]),
             at(W / 2, -c[3] + c[6]), at(W / 2, -c[3] + c[4]), at(-W / 2 + c[1], -c[3] + c[4]),
             at(-W / 2 + c[1], 0)}};
}
