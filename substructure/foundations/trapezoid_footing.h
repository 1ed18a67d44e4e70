// The foundation "梯形扩大基础": one or more trapezoid spread footings side by side along the
// pier's axis, from [梯形扩大基础信息表]; each a base slab with upright sides under a frustum whose
// faces slope in from the slab's edges to a smaller top. The cap outline hides the edges under the
// cap in the general plan, as under a stepped footing.
#pragma once
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/foundations/foundation_values.h"

class CTrapezoidFootingDrawer : public CFoundationDrawer, public TrapezoidFootingValues {
public:
    CTrapezoidFootingDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    // The base, and the top face with the four hips where the footing tapers both ways.
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    CapFootprint CapOutline{};
};
