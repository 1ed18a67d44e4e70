// The footprint of the pier caps and the gravity U-abutment cap is a rectangle of half-length X and
// width Y; the type-1 abutment cap is skewed and carries the corbel behind its back wall.
#include "substructure/caps/cap_footprint.h"

#include <cmath>
#include "platform/mfc/app.h"

namespace {

CapFootprint Rectangle(double X, double Y) {
    CapFootprint f;
    f[0] = AcGePoint3d(X, Y / 2, 0);
    f[1] = AcGePoint3d(-X, Y / 2, 0);
    f[2] = AcGePoint3d(-X, -Y / 2, 0);
    for (int i = 3; i < 8; ++i) f[i] = AcGePoint3d(X, -Y / 2, 0);
    return f;
}

// half: the rectangles' half-length as a part of the cap's length (1 for the pile caps and pile
// hats, which take the whole length, 1/2 for the footings).
int BuildOutline(const CapInterface& cap, double half, CapFootprint* out) {
    const auto& r = cap.CapValues;
    switch (cap.CapKind) {
    case 1: *out = Rectangle(half * r[0], r[1]); return 1;
    case 2: *out = Rectangle(half * (r[1] + 2 * r[2]), r[3]); return 1;
    case 3: *out = Rectangle(half * r[0], r[1] + r[2]); return 1;
    case 5: *out = Rectangle(half * r[0], r[1]); return 1;
    case 4: break;
    default: *out = CapFootprint{}; return 1;
    }
    const double Lc = r[0], Bc = r[1], G = r[15], W = r[16], F = r[18], alpha = r[20];
    double e = 0;  // the corbel's offset from the left end
    if (cap.CapText == "左右有耳墙" || cap.CapText == "左有耳墙") {
        e = F;
    } else if (cap.CapText == "右有耳墙") {
        e = Lc - G - F;
    } else {
        AfxMessageBox("耳墙类型错误！");
        return 0;
    }
    // The ends run at the cap's angle: an angle of 0 has no outline.
    if (alpha == 0) {
        AfxMessageBox("帽梁与路线前进方向夹角不能等于零！");
        return 0;
    }
    const double k = std::cos(alpha) / std::sin(alpha);
    CapFootprint& f = *out;
    f[0] = AcGePoint3d(Lc / 2 - k * Bc / 2, -Bc / 2, 0);
    f[1] = f[0] - AcGeVector3d(Lc, 0, 0);
    f[2] = f[1] + AcGeVector3d(k * Bc, Bc, 0);
    f[3] = f[2] + AcGeVector3d(e, 0, 0);
    f[4] = f[3] + AcGeVector3d(k * W, W, 0);
    f[5] = f[4] + AcGeVector3d(G, 0, 0);
    f[6] = f[5] - AcGeVector3d(k * W, W, 0);
    f[7] = AcGePoint3d(Lc / 2 + k * Bc / 2, Bc / 2, 0);
    return 1;
}

}  // namespace

int BuildCapFootprint(const CapInterface& cap, CapFootprint* out) { return BuildOutline(cap, 1, out); }

int BuildFootingCapOutline(const CapInterface& cap, CapFootprint* out) { return BuildOutline(cap, 0.5, out); }

double CapFootprintWidth(const CapInterface& cap) {
    const auto& r = cap.CapValues;
    switch (cap.CapKind) {
    case 1:
    case 4:
    case 5: return r[1];
    case 2: return r[3];
    case 3: return r[1] + r[2];
    default: return 0;
    }
}
