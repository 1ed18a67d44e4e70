// The foundation "单排桩基础": one row of bored piles along the pier's transverse axis, with an
// optional tie beam above them, from [单排桩基础信息表] (and the tie beam's height from
// [系梁信息表]). The head of the foundation family.
#pragma once
#include "substructure/component_drawer.h"
#include "substructure/foundations/foundation_values.h"

class CSingleRowPileDrawer : public CFoundationDrawer, public SingleRowPileValues {
public:
    CSingleRowPileDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // topElevation: the foundation's top in the layout elevation, for its marks and the pier label.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    // The piles stand directly under the cap and serve as its columns.
    bool IsColumnCase() const { return Placement.BodyType == "无" && Placement.ConnectType == "无"; }

    double TieBeamHeight = 0;  // T, cm; 0 without a tie beam
};
