// The abutment cap beam ("1类台帽"): the cap of a pile-column or rib-plate abutment, with the back
// wall standing on its rear edge, ear walls at one or both ends and a corbel behind the back wall,
// from [桩柱式、肋板式桥台帽梁信息表]. The parts below build the cap's footprint from its record
// (the ear-wall type travels in it as CapText).
#pragma once
#include <array>
#include "substructure/component_drawer.h"

// Which ends carry an ear wall, from the ear-wall type's text; neither for a text that names no
// arrangement ("左右有耳墙", "左有耳墙", "右有耳墙").
struct EarWalls {
    bool known = false;
    bool left = false, right = false;
    bool corbelFromRight = false;  // "右有耳墙" sets the corbel back from the right end
};
EarWalls EarWallsOf(const CString& type);

class CAbutmentCapDrawer : public CBentCapDrawer {
public:
    CAbutmentCapDrawer(int pierNumber, const PierPlacement& placement);

    // The ear-wall type is not checked here: the plan and the elevation refuse an unknown one.
    int ReadData(CDaoDatabase* db) override;
    // The start abutment's plan (pier 0) shows its ear walls at the ends swapped from the stored
    // type; the stored type itself never changes.
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // The start abutment as drawn, its front face to the right; every other abutment mirrored.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // The ear-wall type the plan of this abutment draws.
    CString PlanEarWallType() const;

    // a[1] … a[20] by the table's column numbers (a[9] unused: the ear-wall type is text):
    // a1 length L, a2 width W (front face to rear face), a3 height; a4 from the back wall's front face
    // rearwards to the ear wall's front edge, a5 the ear wall's length behind the rear face, a6 its
    // thickness, a7 its front step's height, a8 its lower front corner above the cap bottom; a10, a11
    // the blocks' thickness and height, a12, a13 their setbacks from the left and right end (negative:
    // no block); a14, a15 the back wall's thickness and height above the cap top; a16 … a20 the
    // corbel's length, projection behind the back wall, depth, setback from the cap end and drop
    // below the back wall's top.
    std::array<double, 21> a{};
    CString EarWallType;
    double CapSkewAngle = 0;  // A, radians
    double CapGradient = 0;   // G, %
};
