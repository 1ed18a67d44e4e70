// The body "矩形截面柱式墩身": a row of equal columns of rectangular section under the cap, spaced
// evenly along it, from [矩形截面柱式墩身信息表]. It works as the circular columns do; its plan shows
// rectangles, its elevation breaks the columns with the straight cut's symbol, and its side view is
// never scaled and hangs the part below BodyOffsetY to the left.
#pragma once
#include "substructure/bodies/column_body.h"

class CRectColumnBodyDrawer : public CColumnBodyDrawer, public RectColumnBodyValues {
public:
    CRectColumnBodyDrawer(int pierNumber, const PierPlacement& placement);

    // Reads n, A, B, H, S; the height as the circular columns take it. A negative B is a mirrored
    // section and passes; only 0 is refused.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;
    ColumnRowValues& Columns() override { return *this; }
};
