// The U-abutment body: its foot is the front wall's foot, b3 under the cap bottom.
#include "substructure/bodies/u_abutment_body.h"

#include "substructure/member_rows.h"
#include "substructure/member_values.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using UAbutmentBodyLayout = values::Item<CUAbutmentBodyDrawer, UAbutmentBodyRow>;
const UAbutmentBodyLayout kUAbutmentBodyValues[] = {
    {0, &CUAbutmentBodyDrawer::b, 1, &UAbutmentBodyRow::b1},
    {1, &CUAbutmentBodyDrawer::b, 2, &UAbutmentBodyRow::b2},
    {2, &CUAbutmentBodyDrawer::b, 3, &UAbutmentBodyRow::b3},
    {3, &CUAbutmentBodyDrawer::b, 4, &UAbutmentBodyRow::b4},
    {4, &CUAbutmentBodyDrawer::b, 5, &UAbutmentBodyRow::b5},
    {5, &CUAbutmentBodyDrawer::b, 6, &UAbutmentBodyRow::b6},
    {6, &CUAbutmentBodyDrawer::b, 7, &UAbutmentBodyRow::b7},
    {7, &CUAbutmentBodyDrawer::b, 8, &UAbutmentBodyRow::b8},
    {8, &CUAbutmentBodyDrawer::b, 9, &UAbutmentBodyRow::b9},
    {9, &CUAbutmentBodyDrawer::b, 10, &UAbutmentBodyRow::b10},
    {10, &CUAbutmentBodyDrawer::b, 11, &UAbutmentBodyRow::b11},
    {11, &CUAbutmentBodyDrawer::b, 12, &UAbutmentBodyRow::b12},
    {12, &CUAbutmentBodyDrawer::Arrangement, &UAbutmentBodyRow::b13},
};

}  // namespace

CUAbutmentBodyDrawer::CUAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CUAbutmentBodyDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    UAbutmentBodyRow row;
    if (!ReadFirstRow(db, row, MemberRowOf(UAbutmentBodyRow::kTable, PierNumber))) {
        ShowDataError("没有U台台身数据！");
        return 0;
    }
    b = {};
    values::FromRow(row, kUAbutmentBodyValues, *this);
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
    TakeOver(record, kUAbutmentBodyValues, *this);
}

BodyInterface* CUAbutmentBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kUAbutmentBodyValues, out, pierOut);
}
