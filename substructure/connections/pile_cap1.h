// The connection "1类承台": a skewed rectangular pile cap between the body and the piles, from
// [①类承台信息表]. Its plan edges run hidden where the cap above stands on it (the cap footprint).
// The head of the connection family.
#pragma once
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/connections/connection_values.h"

class CPileCap1Drawer : public CConnectDrawer, public PileCap1Values {
public:
    CPileCap1Drawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // topElevation: the cap's top in the layout elevation, for its bottom-elevation mark.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const ConnectInterface& record) override;
    ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) override;
    bool MarksBottomInLayout() const override { return true; }

    CapFootprint Footprint{};
};
