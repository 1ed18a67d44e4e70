// The body "矩形截面实体式墩身": a solid pier shaft of rectangular section whose four faces may
// batter outward with one side slope, from [矩形截面实体式墩身信息表]. In the general drawings it
// is drawn broken — a top piece three widths tall and a bottom piece three widths tall, a width
// apart between two break lines — and in the layout drawings whole.
#pragma once
#include "substructure/bodies/shaft_body.h"

class CRectSolidBodyDrawer : public CShaftBodyDrawer, public RectSolidBodyValues {
public:
    CRectSolidBodyDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    // The outline scaled by scale about the base point.
    void DrawElevation(double scale, double rotation, const char* group) override;
    // Always full size.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    ShaftValues& Shaft() override { return *this; }

    CapAbove Cap;       // the cap's depth and crossfall tilt the shaft's top
};
