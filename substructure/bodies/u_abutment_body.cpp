// The U-abutment body: its foot is the front wall's foot, b3 under the cap bottom.
#include "substructure/bodies/u_abutment_body.h"

#include "substructure/member_rows.h"

CUAbutmentBodyDrawer::CUAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CUAbutmentBodyDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    UAbutmentBodyRow row;
    if (!ReadFirstRow(db, row, MemberRowOf(UAbutmentBodyRow::kTable, PierNumber))) {
        ShowDataError("没有U台台身数据！");
        return 0;
    }
    b = {0, row.b1, row.b2, row.b3, row.b4, row.b5, row.b6, row.b7, row.b8, row.b9, row.b10, row.b11, row.b12};
    Arrangement = row.b13;
    return 1;
}

void CUAbutmentBodyDrawer::DrawPlan(double, double, const char*) { BottomPlanPoint = PlanBasePoint; }

void CUAbutmentBodyDrawer::DrawElevation(double scale, double, const char*) {
    const AcGePoint3d E = ElevationBasePoint;
    // The body offset is taken off (the other bodies add it) and E's height kept.
    BottomElevationPoint = AcGePoint3d(E.x - scale * Placement.BodyOffsetX, E.y - scale * b[3], E.z);
    BottomElevation = TopElevation - b[3] * 0.01;
}

void CUAbutmentBodyDrawer::DrawSide(double, double, double, const char*) {
    const AcGePoint3d D = SideBasePoint;
    // At D's own height, the body offset across; unscaled.
    BottomSidePoint = AcGePoint3d(D.x + Placement.BodyOffsetY, D.y, D.z);
}

void CUAbutmentBodyDrawer::ComputeLowerInterface() { BottomElevation = TopElevation - b[3] * 0.01; }

void CUAbutmentBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    for (int i = 1; i <= 12; ++i) b[i] = record.BodyValues[i - 1];
    Arrangement = record.BodyText;
}

BodyInterface* CUAbutmentBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    *out = BodyInterface{};
    for (int i = 1; i <= 12; ++i) out->BodyValues[i - 1] = b[i];
    out->BodyText = Arrangement;
    if (pierOut) *pierOut = PierNumber;
    return out;
}
