// The foundation "台阶形扩大基础": one or more stepped spread footings side by side along the pier's
// axis, from [台阶状扩大基础信息表]; each a stack of rectangular (for a skewed footing,
// parallelogram) steps shrinking upwards. The outline of the cap above, built from the cap's record,
// hides the footing edges under it in the general plan.
#pragma once
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"

class CSteppedFootingDrawer : public CFoundationDrawer {
public:
    CSteppedFootingDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    // Step j (0 the bottom one): half its length along x and half its width.
    double HalfLength(int j) const { return BaseLength / 2 - j * StepOffsetX; }
    double HalfWidth(int j) const { return BaseWidth / 2 - j * StepOffsetY; }

    int FootingCount = 0;     // m
    int StepCount = 0;        // N
    double BaseLength = 0;    // a, cm
    double BaseWidth = 0;     // b, cm
    double StepHeight = 0;    // t, cm
    double StepOffsetX = 0;   // dx, each step's set-back per side along x
    double StepOffsetY = 0;   // dy, the same along y
    double FootingSpacing = 0;  // p, cm
    double FootingSkew = 0;   // θ, radians
    CapFootprint CapOutline{};  // about the cap's seat; empty without a cap above
};
