// The foundation "台阶形扩大基础": one or more stepped spread footings side by side along the pier's
// axis, from [台阶状扩大基础信息表]; each a stack of rectangular (for a skewed footing,
// parallelogram) steps shrinking upwards. The outline of the cap above, built from the cap's record,
// hides the footing edges under it in the general plan.
#pragma once
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/foundations/foundation_values.h"

class CSteppedFootingDrawer : public CFoundationDrawer, public SteppedFootingValues {
public:
    CSteppedFootingDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    CapFootprint CapOutline{};  // about the cap's seat; empty without a cap above
};
