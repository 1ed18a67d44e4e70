// The body "尖端形截面实体式墩身": a solid shaft whose section is a rectangle with a pointed nose at
// each end along the cap, under a pointed type-2 cap ("尖端形帽梁"), from [尖端形截面实体式墩身信息表].
#pragma once
#include "substructure/bodies/nosed_solid_body.h"

class CPointedSolidBodyDrawer : public CNosedSolidBodyDrawer, public PointedSolidBodyValues {
public:
    CPointedSolidBodyDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    NosedSolidBodyValues& Nose() override { return *this; }
};
