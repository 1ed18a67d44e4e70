// The body "肋板式台身": an abutment body of n parallel rib plates under the abutment cap, side by
// side across the bridge at a constant spacing, skewed in plan by their own angle, with a battered
// face that makes each rib longer at its foot than at its top, from [肋板式台身信息表]. One control
// point per rib top, which follows the crossfall.
#pragma once
#include "substructure/bodies/body_values.h"
#include "substructure/component_drawer.h"

class CRibAbutmentBodyDrawer : public CPierBodyDrawer, public RibAbutmentBodyValues {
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
    // Rib i's height: H, the height at the abutment's centre, and the crossfall's rise g·xi/100 to
    // its top, the feet standing level.
    double RibHeight(int i) const;
    // Every rib's height, from the left of the elevation.
    std::vector<double> MemberHeights() const override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    // The ribs stand on a pile cap `capWidth` along the bridge (B of `capTable`): the tallest rib's
    // foot, B + H/m, no longer than it. "" where it fits; else the one form's refusal naming m（前坡）
    // with the least m and the least cap width that draw (a 12 m rib, B 100, m 4: 400 on a cap of
    // 250, m to 8 or the cap's B to 400).
    CString FootOffPileCap(CDaoDatabase* db, double capWidth, const char* capTable) const;

    double CapWidth = 0;   // Y, the cap above's width: the ribs show beyond its edge
};
