// The foundation types "U台扩大基础(台阶形)" and "U台扩大基础(趾板式)". A gravity U-abutment is
// drawn whole, footing included, by its cap drawer from the cap's own footing tables; these two
// members only fill the assembly's foundation slot: they read nothing, draw nothing and add no
// control elevations, and carry their payload unchanged from SetUpperInterface to
// GetLowerInterface. The two differ only in their kind and payload size.
#pragma once
#include <array>
#include "substructure/component_drawer.h"

class CUAbutmentFootingPlaceholder : public CFoundationDrawer {
public:
    CUAbutmentFootingPlaceholder(int pierNumber, const PierPlacement& placement, int kind, int payloadWords);

    int ReadData(CDaoDatabase*, CapInterface) override { return 1; }
    void DrawPlan(double, double, const char*) override {}
    void DrawElevation(double, double, const char*) override {}
    void DrawSide(double, double, double, const char*) override {}
    void ComputeLowerInterface() override {}
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    const int Kind;
    const int PayloadWords;
    std::array<double, 12> Payload{};  // zero until SetUpperInterface stores any
};

class CUAbutmentSteppedFootingDrawer : public CUAbutmentFootingPlaceholder {
public:
    CUAbutmentSteppedFootingDrawer(int pierNumber, const PierPlacement& placement)
        : CUAbutmentFootingPlaceholder(pierNumber, placement, 5, 10) {}
};

class CUAbutmentToeSlabFootingDrawer : public CUAbutmentFootingPlaceholder {
public:
    CUAbutmentToeSlabFootingDrawer(int pierNumber, const PierPlacement& placement)
        : CUAbutmentFootingPlaceholder(pierNumber, placement, 6, 12) {}
};
