// The type-1 pier cap beam ("1类墩帽"): a straight rectangular cap beam on top of a pier, with an
// optional chamfer along its four bottom edges and an optional shear block (挡块) standing on its
// top near each end. Read from [①类帽梁信息表]; the head of the cap family.
#pragma once
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"

class CPierCap1Drawer : public CBentCapDrawer, public PierCap1Values {
public:
    CPierCap1Drawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;
};
