// The abutment cap's shape, from its values and the view's base point (the cap centre on the top).
// Plan: x along the cap, the front face at y = -W/2 and the rear face with the back wall at
// y = +W/2; the ends run parallel to the route. Elevation: the cap top along the crossfall about
// the centre, the back wall a15 above it, the ear walls at the ends. Side view: across the cap, the start abutment's
// front face at +W/2 and its back wall towards -x; every other abutment mirrored about Q's vertical.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "substructure/caps/cap_values.h"

// Which ends carry an ear wall, from the ear-wall type's text; neither for a text that names no
// arrangement ("左右有耳墙", "左有耳墙", "右有耳墙").
struct EarWalls {
    bool known = false;
    bool left = false, right = false;
    bool corbelFromRight = false;  // "右有耳墙" sets the corbel back from the right end
};
EarWalls EarWallsOf(const CString& type);

struct AbutmentCapPlan {
    // The cap with its ear walls: the front face's right and left corners (F0, F1), the left wall's
    // rear corner and its inner one (EL, ELi), the inner faces' feet at the rear face (IL, IR), the
    // right wall's inner and rear corners (ERi, ER). A missing wall's three points fall on the rear
    // corner of its end.
    std::array<AcGePoint3d, 8> outline;
    AcGePoint3d rearLeft;                        // the rear face's left corner
    AcGePoint3d backWallRight, backWallLeft;     // the back wall's front face, right end first
    std::array<AcGePoint3d, 4> corbel;           // behind the back wall, open along the rear face
    struct Line {
        AcGePoint3d from, to;
    };
    std::vector<Line> innerFaces;  // the ear walls' inner faces in front of the back wall
    std::vector<Line> rearEnds;    // the ear walls' rear ends, hidden
    std::vector<Line> blocks;      // the blocks' faces, parallel to the ends
};
AbutmentCapPlan AbutmentCapPlanAt(const AbutmentCapValues& cap, const EarWalls& walls, AcGePoint3d P);

// The elevation scaled by `scale` about E.
struct AbutmentCapElevation {
    using Line = AbutmentCapPlan::Line;
    // Cap, ear walls and back wall in one silhouette: the bottom's right and left ends, the left
    // wall's top (outer, inner) and the back wall's top at it, the same on the right in reverse. A
    // missing wall's two top points fall on the cap's bottom corner.
    std::array<AcGePoint3d, 8> outline;
    std::vector<Line> earWallEdges;   // hidden: each wall's lower front corner and its inner face
    std::array<AcGePoint3d, 4> corbel;  // hidden, open along the back wall's top
    std::array<Line, 2> corbelEdges;    // hidden: the corbel's faces below the back wall's top
    Line capTop;
    std::vector<std::array<AcGePoint3d, 4>> blocks;  // open profiles standing on the top
};
AbutmentCapElevation AbutmentCapElevationAt(const AbutmentCapValues& cap, const EarWalls& walls, AcGePoint3d E,
                                            double scale);

struct AbutmentCapSide {
    // The cap and the ear wall before it: the front face's top and foot, the foot of the ear wall's
    // full-depth part, its tail's lower corner and top, its top at the back wall, the back wall's
    // foot on the cap's top.
    std::array<AcGePoint3d, 7> outline;
    std::array<AcGePoint3d, 3> block;   // on the cap top at the front face, open
    // Hidden behind the ear wall, open: the back wall's top and rear face with the corbel, down to
    // the cap's bottom.
    std::array<AcGePoint3d, 7> backWall;
};
AbutmentCapSide AbutmentCapSideAt(const AbutmentCapValues& cap, bool mirrored, AcGePoint3d Q);
