// The type-2 pier cap beam ("2类墩帽"): the cap of a solid pier whose plan has a straight middle
// part and a round ("圆端形帽梁") or pointed ("尖端形帽梁") end on each side, with an optional shear
// block near each end, from [②类帽梁信息表]. The solid bodies under it check its shape.
#pragma once
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"

class CPierCap2Drawer : public CBentCapDrawer, public PierCap2Values {
public:
    CPierCap2Drawer(int pierNumber, const PierPlacement& placement);

    // A round-ended cap's ends are half-circles of the cap's width, whatever R the table holds.
    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;
};
