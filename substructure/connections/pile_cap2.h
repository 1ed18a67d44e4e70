// The connection "2类承台": a row of n pile-cap blocks across the pier, one after another along x,
// joined over each gap by two parallel walls set back from the block faces, from [②类承台信息表].
// Its plan edges run hidden where the cap above stands on them, as the type-1 pile cap's do.
#pragma once
#include <vector>
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/connections/connection_values.h"

class CPileCap2Drawer : public CConnectDrawer, public PileCap2Values {
public:
    CPileCap2Drawer(int pierNumber, const PierPlacement& placement);

    // The block count is read as a whole number ("2.7" is 2) and must be at least 2.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    // In the layout plan the outline, the holes and the point the piles hang from turn together.
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const ConnectInterface& record) override;
    ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) override;
    bool MarksBottomInLayout() const override { return true; }

    // The plan outline about P, unturned (its shape, connections/connection_shape.h).
    std::vector<AcGePoint3d> PlanOutline(AcGePoint3d P) const;

    CapFootprint Footprint{};
};
