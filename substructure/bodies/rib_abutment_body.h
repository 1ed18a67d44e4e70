// The body "肋板式台身": an abutment body of n parallel rib plates under the abutment cap, side by
// side across the bridge at a constant spacing, skewed in plan by their own angle, with a battered
// face that makes each rib longer at its foot than at its top, from [肋板式台身信息表]. One control
// point per rib top, which follows the crossfall.
#pragma once
#include "substructure/component_drawer.h"

class CRibAbutmentBodyDrawer : public CPierBodyDrawer {
public:
    CRibAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement);

    // Reads and checks the ribs; the height is the table's (nothing is written back).
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // The start abutment (pier 0) as drawn; every other abutment mirrored about the base point.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    // The rib tops: TopElevation + g·xi/10000 (m).
    void ComputeLowerInterface() override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;

    // The offset of rib i's centre line across the bridge from the body's centre.
    double RibOffset(int i) const { return (i - (RibCount - 1) / 2.0) * Spacing; }
    // How far the battered face reaches out over a height (H/m); a slope of 0 is a vertical face.
    double Batter(double height) const { return Slope != 0 ? height / Slope : 0; }

    int RibCount = 0;      // n
    double TopLength = 0;  // B, a rib's length at its top, along the bridge, cm
    double Height = 0;     // H, at the abutment centre, cm
    double Thickness = 0;  // w, across the bridge, cm
    double Spacing = 0;    // S, centre to centre, cm
    double Skew = 0;       // θ, the ribs' angle in plan, radians
    double Slope = 0;      // m: the foot reaches H/m further than the top
    double CapWidth = 0;   // Y, the cap above's width: the ribs show beyond its edge
};
