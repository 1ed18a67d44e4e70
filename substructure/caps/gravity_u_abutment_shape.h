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

// footingKind: 5 stepped, 6 toe slab, 0 none; footingDepth: its depth below the body (cm).
GravityUAbutmentSide GravityUAbutmentSideAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                            const UAbutmentFootingValues& footing, int footingKind,
                                            double footingDepth, AcGePoint3d D);
