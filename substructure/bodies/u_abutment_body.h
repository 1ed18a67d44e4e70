// The body "U型桥台台身" of a gravity U-abutment. The abutment's cap drawer draws every line of it
// (front wall and side walls included) from the same table, so this part draws nothing: it reads
// the abutment's row of [U台台身信息表], so that an abutment without body data is refused when the
// assembly loads, hands the values on, and sets in each view the point the part below hangs from.
#pragma once
#include <array>
#include "substructure/bodies/body_values.h"
#include "substructure/component_drawer.h"

class CUAbutmentBodyDrawer : public CPierBodyDrawer, public UAbutmentBodyValues {
public:
    CUAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement);

    // The cap's record is not read; the values are kept as stored (no batter or sign rule).
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    // The bottom elevation only: the body has no control points.
    void ComputeLowerInterface() override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
};
