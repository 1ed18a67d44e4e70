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

// The gravity U-abutment seen from above, placed at P and unturned (the drawer turns it about P in
// the layout form). Plan coordinates (a, v) as the drawer's (caps/gravity_u_abutment.h): a point
// stands at (P.x + a + v·cotθc, P.y + v). An end without a side wall is the front wall's open end,
// where the cap, the rear foot and the footing stop.
struct GravityUAbutmentPlan {
    struct Outline {
        std::vector<AcGePoint3d> points;
        bool closed = false;
    };
    // The walls' tops, under the copings and the cap: the front wall's front corners (T1 left, T2
    // right); the left wall's outer and inner corners at the tail (T3, T4) and its inner face's end
    // at the rear face (T5); the right wall's at the rear face (T6) and its inner and outer corners at
    // the tail (T7, T8).
    AcGePoint3d T1, T2, T3, T4, T5, T6, T7, T8;
    // The feet: the front face's at the wall's ends (M1 left, M2 right), the inner faces' at the tail
    // (M3 left, M6 right), the rear face's ends (M4, M5: where it meets the inner faces, at an open
    // end on the end line); the valleys, where the front wall's rear face meets the side walls'
    // inner faces, from V1 to M4 and V2 to M5 (V at an open end on its M).
    AcGePoint3d M1, M2, M3, M4, M5, M6, V1, V2;
    // The footing's top step or the toe slab's flat top, G1 … G8 from the left wall's outer corner at
    // the tail round the U to the front; an open end leaves out its side's two tail points.
    AcGePoint3d G1, G2, G3, G4, G5, G6, G7, G8;
    std::vector<AcGePoint3d> footing;  // closed; empty without a footing
    // The stepped footing's lower steps, or the toe slab's outline and its corner lines; each open.
    std::vector<std::vector<AcGePoint3d>> footingBelow;
    std::vector<std::vector<AcGePoint3d>> wallTops;  // hidden, each open
    // The rear and inner feet along the tail, the front foot, the front wall's ends and the valleys.
    std::vector<std::vector<AcGePoint3d>> feet;
    // The cap in front of the back wall: right front (K1), left front (K2), left and right at the
    // back wall (K3, K4); flush with an open end.
    std::array<AcGePoint3d, 4> cap;
    // The back-wall strip: each walled side's coping (closed) or, where the side walls end at the
    // back wall, a line at the coping's inner edge; an open end's line; the ledge's line and the back
    // wall's rear line; the blocks' faces.
    std::vector<Outline> backWall;
    // The walled side's coping (the left one when there is one): its outer and inner corners at the
    // tail and its inner corner at the back wall; the inner corners at the tail of the left and the
    // right coping.
    AcGePoint3d copingOuter, copingInner, copingInnerAtWall, leftCopingInner, rightCopingInner;
    // The vertical dimensions' line (x = xm, through the cap's front left corner) and the levels
    // across the route they measure: the cap's front, the back wall's front, the ledge, the back
    // wall's rear and the tail.
    double xm = 0, yFront = 0, yBackWall = 0, yLedge = 0, yRear = 0, yTail = 0;
};
// capOffsetY: the placement's offset of the cap across its axis (cm).
GravityUAbutmentPlan GravityUAbutmentPlanAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                            const UAbutmentFootingValues& footing, int footingKind,
                                            const USideWalls& walls, double capOffsetY, AcGePoint3d P);
