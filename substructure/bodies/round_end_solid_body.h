// The body "圆端形截面实体式墩身": a solid shaft whose section is a rectangle with a half-circle at
// each end along the cap, under a round-ended type-2 cap ("圆端形帽梁"), from
// [圆端形截面实体式墩身信息表].
#pragma once
#include "substructure/bodies/nosed_solid_body.h"

class CRoundEndSolidBodyDrawer : public CNosedSolidBodyDrawer, public RoundEndSolidBodyValues {
public:
    CRoundEndSolidBodyDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    NosedSolidBodyValues& Nose() override { return *this; }
};
