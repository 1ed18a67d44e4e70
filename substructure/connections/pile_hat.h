// The connection "桩帽": one small cap on top of each pile of a single-row pile foundation, circular
// ("圆形截面") or rectangular in plan, from [桩帽信息表] and the piles' count and spacing in
// [单排桩基础信息表].
#pragma once
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/connections/connection_values.h"

class CPileHatDrawer : public CConnectDrawer, public PileHatValues {
public:
    CPileHatDrawer(int pierNumber, const PierPlacement& placement);

    // Only on single-row piles; no value of the hat is checked.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    // Without piles (n = 0) no hat is drawn and no dimension placed.
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    // The section type travels in the record's text; the numbers follow in ConnectValues.
    void SetUpperInterface(const ConnectInterface& record) override;
    ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) override;

    double CapWidth = 0;     // Y, the cap footprint's width (0 without a cap)
    CapFootprint Footprint{};
};
