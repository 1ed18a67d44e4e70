// The type-3 pier cap beam ("3类墩帽"): a cap beam of stepped section, a high part and beside it a
// lower ledge across its width, so that two spans with bearings at different levels rest on one
// cap; shear blocks may stand on either, from [③类帽梁信息表].
#pragma once
#include <array>
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"

class CPierCap3Drawer : public CBentCapDrawer, public PierCap3Values {
public:
    CPierCap3Drawer(int pierNumber, const PierPlacement& placement);

    // A cap without a step (c4 = c5) or without one of its parts is the type-1 cap's to draw.
    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    // One control point, the cap top at the centre ("H1").
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;
};
