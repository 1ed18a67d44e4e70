// The U-abutment body: its foot is the front wall's foot, b3 under the cap bottom.
#include "substructure/bodies/u_abutment_body.h"

#include "project/read_report.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"

// The values, each {index in the record handed down, member, column of the table}; the gravity
// U-abutment's cap drawer reads the body's row by them too.
std::span<const UAbutmentBodyValues::Layout> UAbutmentBodyValues::Items() {
    using V = UAbutmentBodyValues;
    using R = UAbutmentBodyRow;
    static const Layout items[] = {
        {0, &V::b, 1, &R::b1},   {1, &V::b, 2, &R::b2},   {2, &V::b, 3, &R::b3},   {3, &V::b, 4, &R::b4},
        {4, &V::b, 5, &R::b5},   {5, &V::b, 6, &R::b6},   {6, &V::b, 7, &R::b7},   {7, &V::b, 8, &R::b8},
        {8, &V::b, 9, &R::b9},   {9, &V::b, 10, &R::b10}, {10, &V::b, 11, &R::b11}, {11, &V::b, 12, &R::b12},
        {12, &V::Arrangement, &R::b13},
    };
    return items;
}

CUAbutmentBodyDrawer::CUAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CUAbutmentBodyDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    UAbutmentBodyRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(UAbutmentBodyRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowDataError("没有U台台身数据！");
        return 0;
    }
    b = {};
    values::FromRow(row, UAbutmentBodyValues::Items(), *this);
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
    TakeOver(record, UAbutmentBodyValues::Items(), *this);
}

BodyInterface* CUAbutmentBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, UAbutmentBodyValues::Items(), out, pierOut);
}
