// The cap "2类台帽", which draws the whole gravity U-abutment: the cap with its back wall, ledge
// and stopper blocks, the U-shaped body (front wall and side walls with their copings) and the
// footing under it, stepped ("U台扩大基础(台阶形)") or with a toe slab ("U台扩大基础(趾板式)"),
// from [重力式U型桥台帽梁信息表], [U台台身信息表] and the footing's table. The body and footing
// parts the same abutment carries draw nothing.
//
// Plan coordinates (a, v): v from the cap axis, positive towards the side walls; a along the cap
// axis measured on lines parallel to the route, so the point stands at (Px + a + v·cotθc, Py + v).
#pragma once
#include <array>
#include "substructure/bodies/body_values.h"
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"
#include "substructure/foundations/foundation_values.h"

struct GravityUAbutmentElevation;

// The side walls the arrangement text names: both, the left or the right one; none known for any
// other text.
struct USideWalls {
    bool known = false;
    bool left = false, right = false;
};
USideWalls USideWallsOf(const CString& arrangement);

// The drawer is the cap's values, the body's (bodies/body_values.h) and the footing's
// (foundations/foundation_values.h), each read from its row by its own list.
class CGravityUAbutmentDrawer : public CBentCapDrawer,
                                public GravityUCapValues,
                                public UAbutmentBodyValues,
                                public UAbutmentFootingValues {
public:
    CGravityUAbutmentDrawer(int pierNumber, const PierPlacement& placement);

    // Reads and checks the cap, body and footing rows in that order; the first failure says which
    // and stops. A stored batter of 0 becomes a vertical face; the start abutment's top slope b12
    // changes sign (it is drawn mirrored).
    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // The start abutment (pier 0) mirrored about the side base point's vertical.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    // Five control elevations: cap top, cap bottom, footing top, footing bottom, side-wall top at
    // the tail; marks H1 … H5.
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // The footing's depth below the body (cm): n steps or the slab; 0 without a footing.
    double FootingDepth() const;
    int StepCount() const { return static_cast<int>(f[1]); }

    static constexpr double kVerticalBatter = 99999999;  // a stored batter of 0

    int FootingKind = 0;  // 5 stepped, 6 toe slab, 0 none

private:
    void DrawElevationDimensions(const GravityUAbutmentElevation& shape, const USideWalls& walls, double scale,
                                 const char* group);
};
