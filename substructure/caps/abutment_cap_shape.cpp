// The abutment cap's plan corners.
#include "substructure/caps/abutment_cap_shape.h"

#include <cmath>
#include "substructure/caps/cap_support.h"

EarWalls EarWallsOf(const CString& type) {
    EarWalls walls;
    if (type == "左右有耳墙")
        walls = {true, true, true, false};
    else if (type == "左有耳墙")
        walls = {true, true, false, false};
    else if (type == "右有耳墙")
        walls = {true, false, true, true};
    return walls;
}

AbutmentCapPlan AbutmentCapPlanAt(const AbutmentCapValues& cap, const EarWalls& walls, AcGePoint3d P) {
    const auto& a = cap.a;
    const double L = a[1], W = a[2], A = cap.CapSkewAngle, xL = -L / 2, xR = L / 2;
    const double k = std::cos(A) / std::sin(A), sA = 1 / std::sin(A), t = a[6] * sA;
    const AcGeVector3d endward(std::cos(A), std::sin(A), 0);  // along the cap end, rearwards
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };

    AbutmentCapPlan shape;
    const AcGePoint3d F1 = at(xL - W / 2 * k, -W / 2), F0 = at(xR - W / 2 * k, -W / 2);
    const AcGePoint3d B1 = at(xL + W / 2 * k, W / 2), B0 = at(xR + W / 2 * k, W / 2);
    const AcGePoint3d N0 = at(xR + W / 2 * k - a[14] * k, W / 2 - a[14]);
    const AcGePoint3d N1 = at(xL + W / 2 * k - a[14] * k, W / 2 - a[14]);
    AcGePoint3d EL = B1, ELi = B1, IL = B1, ER = B0, ERi = B0, IR = B0;
    if (walls.left) {
        EL = N1 + a[4] * endward;
        ELi = shifted(EL, t, 0);
        IL = shifted(B1, t, 0);
    }
    if (walls.right) {
        ER = N0 + a[4] * endward;
        ERi = shifted(ER, -t, 0);
        IR = shifted(B0, -t, 0);
    }
    if (a[6] != 0) {
        if (walls.left) shape.innerFaces.push_back({IL, shifted(N1, t, 0)});
        if (walls.right) shape.innerFaces.push_back({IR, shifted(N0, -t, 0)});
    }
    const double xc = walls.corbelFromRight ? xR - a[19] - a[16] : xL + a[19];
    shape.corbel = {at(xc + W / 2 * k, W / 2), at(xc + W / 2 * k + a[17] * k, W / 2 + a[17]),
                    at(xc + a[16] + W / 2 * k + a[17] * k, W / 2 + a[17]), at(xc + a[16] + W / 2 * k, W / 2)};
    // Blocks: lines parallel to the ends from the front edge to the back wall's front face.
    auto block = [&](AcGePoint3d p) { shape.blocks.push_back({p, shifted(p, (W - a[14]) * k, W - a[14])}); };
    if (a[12] >= 0) {
        if (a[12] > 0) block(shifted(F1, a[12] * sA, 0));
        block(shifted(F1, (a[12] + a[10]) * sA, 0));
    }
    if (a[13] >= 0) {
        if (a[13] > 0) block(shifted(F0, -a[13] * sA, 0));
        block(shifted(F0, -(a[13] + a[10]) * sA, 0));
    }
    if (a[5] > 0) {
        const AcGePoint3d left = B1 + a[5] * endward, right = B0 + a[5] * endward;
        if (walls.left) shape.rearEnds.push_back({shifted(left, t, 0), left});
        if (walls.right) shape.rearEnds.push_back({shifted(right, -t, 0), right});
    }
    shape.outline = {F0, F1, EL, ELi, IL, IR, ERi, ER};
    shape.rearLeft = B1;
    shape.backWallRight = N0;
    shape.backWallLeft = N1;
    return shape;
}

AbutmentCapSide AbutmentCapSideAt(const AbutmentCapValues& cap, bool mirrored, AcGePoint3d Q) {
    const auto& a = cap.a;
    const double W = a[2], sA = std::sin(cap.CapSkewAngle);
    auto at = [&](double x, double y) { return AcGePoint3d(Q.x + (mirrored ? -x : x), Q.y + y, Q.z); };
    const double back = a[14] - W / 2;         // the back wall's front face
    const double full = back - a[4] * sA;      // where the ear wall's underside leaves the cap's bottom
    const double tail = -W / 2 - a[5] * sA;    // the ear wall's free end
    const double step = -a[3] + a[7] + a[8];   // the ear wall's top
    // The wall stands the cap's full depth to a4 behind the back wall's face; its underside rises
    // from there to its tail's lower corner, a8 over the cap's bottom, and its tail is a7 high.
    return {{at(W / 2, 0), at(W / 2, -a[3]), at(full, -a[3]), at(tail, -a[3] + a[8]), at(tail, step),
             at(back, step), at(back, 0)},
            {at(W / 2, 0), at(W / 2, a[11]), at(back, a[11])},
            {at(back, a[15]), at(-W / 2, a[15]), at(-W / 2, a[15] - a[20]), at(-W / 2 - a[17], a[15] - a[20]),
             at(-W / 2 - a[17], a[15] - a[18] - a[20]), at(-W / 2, a[15] - 2 * a[18] - a[20]), at(-W / 2, -a[3])}};
}

AbutmentCapElevation AbutmentCapElevationAt(const AbutmentCapValues& cap, const EarWalls& walls, AcGePoint3d E,
                                            double scale) {
    const auto& a = cap.a;
    const double f = scale, G = cap.CapGradient, L = a[1], xL = -L / 2, xR = L / 2;
    const double t = a[6] / std::sin(cap.CapSkewAngle);
    auto top = [&](double x) { return 0.01 * G * x; };
    auto yStep = [&](double x) { return top(x) - a[3] + a[7] + a[8]; };  // the ear wall's top
    auto drawn = [&](double x, double y) { return AcGePoint3d(E.x + f * x, E.y + f * y, 0); };
    AcGePoint3d VL[3], VR[3];
    if (walls.left) {
        VL[0] = drawn(xL, yStep(xL + t / 2));
        VL[1] = drawn(xL + t, yStep(xL + t / 2));
        VL[2] = drawn(xL + t, top(xL + t) + a[15]);
    } else {
        VL[0] = VL[1] = drawn(xL, top(xL) - a[3]);
        VL[2] = drawn(xL, top(xL) + a[15]);
    }
    if (walls.right) {
        VR[2] = drawn(xR - t, top(xR - t) + a[15]);
        VR[1] = drawn(xR - t, yStep(xR - t / 2));
        VR[0] = drawn(xR, yStep(xR - t / 2));
    } else {
        VR[2] = drawn(xR, top(xR) + a[15]);
        VR[1] = VR[0] = drawn(xR, top(xR) - a[3]);
    }
    AbutmentCapElevation shape;
    shape.outline = {drawn(xR, top(xR) - a[3]), drawn(xL, top(xL) - a[3]), VL[0], VL[1], VL[2], VR[2], VR[1], VR[0]};
    if (walls.left) {
        shape.earWallEdges.push_back({drawn(xL, top(xL) - a[3] + a[8]), drawn(xL + t, top(xL) - a[3] + a[8])});
        shape.earWallEdges.push_back({drawn(xL + t, top(xL + t) - a[3]), drawn(xL + t, top(xL + t) + a[15])});
    }
    if (walls.right) {
        shape.earWallEdges.push_back({drawn(xR, top(xR) - a[3] + a[8]), drawn(xR - t, top(xR) - a[3] + a[8])});
        shape.earWallEdges.push_back({drawn(xR - t, top(xR - t) - a[3]), drawn(xR - t, top(xR - t) + a[15])});
    }
    const double xc = walls.corbelFromRight ? xR - a[19] - a[16] : xL + a[19];
    const double underside = a[15] - 2 * a[18] - a[20];
    shape.corbel = {drawn(xc, top(xc) + a[15]), drawn(xc, top(xc) + underside),
                    drawn(xc + a[16], top(xc + a[16]) + underside), drawn(xc + a[16], top(xc + a[16]) + a[15])};
    int i = 0;
    for (double below : {a[20], a[18] + a[20]})
        shape.corbelEdges[i++] = {drawn(xc, top(xc) + a[15] - below), drawn(xc + a[16], top(xc + a[16]) + a[15] - below)};
    shape.capTop = {drawn(xR, top(xR)), drawn(xL, top(xL))};
    auto block = [&](double x1, double x2) {
        const auto profile = ShearBlockProfile(x1, x2, a[11], G);
        std::array<AcGePoint3d, 4> points;
        for (int j = 0; j < 4; ++j) points[j] = drawn(profile[j].x, profile[j].y);
        shape.blocks.push_back(points);
    };
    if (a[12] >= 0) block(xL + a[12], xL + a[12] + a[10]);
    if (a[13] >= 0) block(xR - a[13], xR - a[13] - a[10]);
    return shape;
}
