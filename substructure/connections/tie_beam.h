// The connection "系梁": the beams that tie neighbouring piles of a single-row pile foundation, one
// in each span between two piles, from [系梁信息表] and the piles' row of [单排桩基础信息表]. It
// takes no height out of the pier: its bottom elevation is its top and it adds no control point.
#pragma once
#include "substructure/component_drawer.h"
#include "substructure/connections/connection_values.h"

class CTieBeamDrawer : public CConnectDrawer, public TieBeamValues {
public:
    CTieBeamDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const ConnectInterface& record) override;
    ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) override;
};
