// The body "圆形截面柱式墩身": a row of equal circular columns under the cap, spaced evenly along it
// (across the bridge), from [圆形截面柱式墩身信息表]. The head of the column and solid bodies.
#pragma once
#include "substructure/bodies/column_body.h"

class CCircularColumnBodyDrawer : public CColumnBodyDrawer, public CircularColumnBodyValues {
public:
    CCircularColumnBodyDrawer(int pierNumber, const PierPlacement& placement);

    // Reads n, D, H, S, replaces the stored height by the one the placement leaves under the cap
    // (written back) and validates.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    ColumnRowValues& Columns() override { return *this; }
};
