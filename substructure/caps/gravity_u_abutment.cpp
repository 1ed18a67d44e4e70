// The gravity U-abutment's data: its three tables, their checks and what it hands on.
#include "substructure/caps/gravity_u_abutment.h"

#include "project/read_report.h"
#include "substructure/caps/cap_support.h"
#include "substructure/member_rows.h"

// Fills the arrays c, b and f from three database rows and derives from them the levels that the
// views mark. ReadData has to succeed first: it takes skew and gradient from the placement, reads
// cap, body and footing in turn, and returns 0 at the first failure. FootingKind decides how f is
// to be read, so FootingDepth branches on it and ComputeLowerInterface builds on that depth. The
// cap's values can also come in and go out as a CapInterface record. USideWallsOf serves the
// views, which draw nothing when the text is unknown.
USideWalls USideWallsOf(const CString& arrangement) {
    if (arrangement == "左右有侧墙") return {true, true, true};
    if (arrangement == "左有侧墙") return {true, true, false};
    if (arrangement == "右有侧墙") return {true, false, true};
    return {};
}

CGravityUAbutmentDrawer::CGravityUAbutmentDrawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CGravityUAbutmentDrawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    GravityUAbutmentCapRow cap;
    if (const RowRead read = ReadFirstRow(db, cap, MemberRowOf(GravityUAbutmentCapRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingCapRow(PierNumber);
        return 0;
    }
    c = {};
    ReadCapRow(cap, static_cast<GravityUCapValues&>(*this));
    CapSkewAngle = Placement.SkewAngle;
    // The shapes divide by the sine of this angle, so reading stops when the check refuses it.
    if (!CheckCapSkew(CapSkewAngle)) return 0;
    // Without blocks the table's block sizes mean nothing.
    if (c[8] < 0 && c[9] < 0) c[6] = c[7] = 0;

    UAbutmentBodyRow body;
    if (const RowRead read = ReadFirstRow(db, body, MemberRowOf(UAbutmentBodyRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowDataError("没有U台台身数据！");
        return 0;
    }
    b = {};
    values::FromRow(body, UAbutmentBodyValues::Items(), static_cast<UAbutmentBodyValues&>(*this));
    // These three are divisors in the shape code, where run = height / batter. With 99999999 a 500
    // cm wall leans only 0.000005 cm.
    for (int i : {4, 5, 11})
        if (b[i] == 0) b[i] = kVerticalBatter;
    // b has just been refilled from the row, so a second read does not flip the sign back.
    if (PierNumber == 0) b[12] = -b[12];
    if (c[1] < b[1]) {
        ShowDataError("帽梁长度不能小于前墙长度！");
        return 0;
    }

    // Cleared first, so any other foundation type leaves kind 0 with zero sizes: an abutment
    // without a footing, which still returns 1.
    FootingKind = 0;
    f = {};
    if (Placement.FoundationType == "U台扩大基础(台阶形)") {
        UAbutmentSteppedFootingRow row;
        if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(UAbutmentSteppedFootingRow::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) ShowDataError("没有U台台阶状基础数据！");
            return 0;
        }
        // A negative count of steps has no footing to draw nor a bottom to mark.
        if (row.n < 0) {
            ShowDataError("U台台阶状基础的台阶数不能小于零！");
            return 0;
        }
        // f[1] is the number of steps for kind 5 but the slab's depth for kind 6, so f has no
        // meaning without FootingKind.
        FootingKind = 5;
        values::FromRow(row, SteppedItems(), static_cast<UAbutmentFootingValues&>(*this));
    } else if (Placement.FoundationType == "U台扩大基础(趾板式)") {
        UAbutmentToeSlabFootingRow row;
        if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(UAbutmentToeSlabFootingRow::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) ShowDataError("没有U台趾板式基础数据！");
            return 0;
        }
        FootingKind = 6;
        values::FromRow(row, ToeSlabItems(), static_cast<UAbutmentFootingValues&>(*this));
    }
    return 1;
}

double CGravityUAbutmentDrawer::FootingDepth() const {
    switch (FootingKind) {
    case 5: return StepCount() * f[2];
    case 6: return f[1];
    default: return 0;
    }
}

void CGravityUAbutmentDrawer::ComputeLowerInterface() {
    // Elevations are in metres, sizes in centimetres: E0 = 100, c3 = 150 and b3 = 500 give 98.5
    // and 93.5.
    const double E0 = TopElevation;
    BottomElevation = E0 - c[3] * 0.01;
    const double e1 = BottomElevation, e2 = e1 - b[3] * 0.01;
    // Without a footing its top and bottom are the body's foot.
    const double e3 = e2 - FootingDepth() * 0.01;
    const double e4 = FootingKind ? e3 + (b[9] + b[10]) * 0.01 : e2;
    ControlElevations = {E0, e1, e2, e3, e4};
    FirstMarkIndex = 1;
    LastMarkIndex = 5;
}

// Replaces the cap's values alone; body and footing stay as ReadData left them.
void CGravityUAbutmentDrawer::SetUpperInterface(const CapInterface& record) {
    ReadCapRecord(record, static_cast<GravityUCapValues&>(*this));
}

CapInterface* CGravityUAbutmentDrawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    WriteCapRecord(static_cast<const GravityUCapValues&>(*this), out);
    if (pierOut) *pierOut = PierNumber;
    return out;
}
