// The gravity U-abutment's shape in its side view (a section along the route at the side base
// point D), from the cap's, the body's and the footing's values: the corners the abutment's drawer
// draws and dimensions, and where its rebar drawings place their bars. Drawn as given, the front
// wall lies towards -x; the drawer mirrors the start abutment about D's vertical.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"
#include "substructure/caps/cap_values.h"
#include "substructure/foundations/foundation_values.h"

struct GravityUAbutmentSide {
    // The cap with its back wall and ledge: its front top corner, down the front, along its
    // underside, up the rear to the ledge, back over the ledge to the back wall, up the back wall's
    // rear face, over its top and down its front face to the cap top.
    std::array<AcGePoint3d, 8> cap;
    // The stopper blocks seen end-on: from the cap's front top corner up their height and back to
    // the back wall.
    std::array<AcGePoint3d, 3> blocks;
    std::array<AcGePoint3d, 2> frontFace, rearFace;  // the front wall's battered faces, top to foot
    std::array<AcGePoint3d, 4> sideWall;  // the back wall's foot down to the coping, along it, down the tail
    std::array<AcGePoint3d, 2> copingUnderside;
    // The footing's lines, each drawn open or (the toe slab) closed.
    std::vector<std::vector<AcGePoint3d>> footing;
    bool footingClosed = false;
    // Where the parts meet: the front and rear faces' feet (xf, xg), the tail (xt), the back wall's
    // rear face (xw), the footing's rear end (xr); the body's foot (Yb), the coping's top at the tail
    // (Yt) and at the back wall (Yw), the footing's underside (Yf).
    double xf = 0, xg = 0, xt = 0, xw = 0, xr = 0;
    double Yb = 0, Yt = 0, Yw = 0, Yf = 0;
};

// The side walls an arrangement names (caps/gravity_u_abutment.h).
struct USideWalls;

// footingKind: 5 stepped, 6 toe slab, 0 none; footingDepth: its depth below the body (cm).
GravityUAbutmentSide GravityUAbutmentSideAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                            const UAbutmentFootingValues& footing, int footingKind,
                                            double footingDepth, AcGePoint3d D);

// The gravity U-abutment seen along the route, at full size about E (the drawer scales it and, in
// the layout form, turns it): cap[1] … cap[12], the cap's outline with its stopper blocks from the
// left block's inner top round to the right block's (cap[5] … cap[8] the cap's own corners; a side
// without a block has its four points on the cap's corner); each coping's section (inner foot, outer
// foot, outer top, inner top); W, the back wall's face over the front wall's length, which hides the
// copings behind it; the inner faces' tops and feet (innerLTop–Fl, innerRTop–Fr); the front wall's
// feet (Bl, Br) and its ends' tops under the cap (Q6w, Q7w); the ledge's line (Nl–Nr) and the back
// wall's top (Al–Ar); the footing's lines, each drawn open; the front wall's ends (xl, xr), the
// copings' undersides (yc, ycR) and the body's foot (yb).
struct GravityUAbutmentElevation {
    std::array<AcGePoint3d, 13> cap;  // [1] … [12]
    std::array<AcGePoint3d, 4> leftCoping, rightCoping;
    std::array<AcGePoint3d, 4> W;  // the cap's outline over the front wall's ends, hiding the copings
    AcGePoint3d innerLTop, Fl, innerRTop, Fr, Bl, Br, Q6w, Q7w;
    AcGePoint3d Nl, Nr, Al, Ar;
    std::vector<std::vector<AcGePoint3d>> footing;
    double xl = 0, xr = 0, yb = 0, yc = 0, ycR = 0;
    // The cap's top at x, on the crossfall through E.
    double TopAt(double x) const { return Ey + (x - Ex) * g / u; }
    double Ex = 0, Ey = 0, g = 0, u = 0;
};
GravityUAbutmentElevation GravityUAbutmentElevationAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                                      const UAbutmentFootingValues& footing, int footingKind,
                                                      double footingDepth, const USideWalls& walls, AcGePoint3d E);
