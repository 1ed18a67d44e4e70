// The abutment cap beam ("1类台帽"): the cap of a pile-column or rib-plate abutment, with the back
// wall standing on its rear edge, ear walls at one or both ends and a corbel behind the back wall,
// from [桩柱式、肋板式桥台帽梁信息表]. The parts below build the cap's footprint from its record
// (the ear-wall type travels in it as CapText).
#pragma once
#include <array>
#include "substructure/caps/abutment_cap_shape.h"
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"

class CAbutmentCapDrawer : public CBentCapDrawer, public AbutmentCapValues {
public:
    CAbutmentCapDrawer(int pierNumber, const PierPlacement& placement);

    // The ear-wall type is not checked here: the plan and the elevation refuse an unknown one.
    int ReadData(CDaoDatabase* db) override;
    // The start abutment's plan (pier 0) shows its ear walls at the ends swapped from the stored
    // type; the stored type itself never changes.
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    // The start abutment as drawn, its front face to the right; every other abutment mirrored.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // The ear-wall type the plan of this abutment draws.
    CString PlanEarWallType() const;
};
