// The guard rails. Every drawer reads the three tables and checks them before it erases anything;
// the base point of both views is the elevation x of the first abutment.
#include "layout/guard_rails.h"

#include <algorithm>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/alignment_offset_curve.h"
#include "layout/bridge_end_rows.h"
#include "layout/design_profile.h"
#include "layout/element_pattern.h"
#include "project/read_report.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

// What the rails are drawn from: the first and the last abutment (smallest and largest PierAbutNum)
// and the deck widths of the last general row.
struct GuardRailData {
    double s1 = 0, beta1 = 0;  // stake (m) and skew (radians) of the first abutment
    double s2 = 0, beta2 = 0;
    double wL = 0, wR = 0, dW = 0;
};

// False when a table cannot be read or holds nothing to draw from (said on the command line).
bool ReadGuardRails(CDaoDatabase* db, GuardRailData* d) {
    GuardRailRow fence;
    RowRead read = ReadFirstRow(db, fence);
    if (!ReportRowRead(read, kReadFailure)) return false;
    if (!read) {
        acutPrintf("\n防撞护栏信息表中没有数据，未绘制护栏。");
        return false;
    }
    std::vector<SubstructureRow> supports;
    if (!ReportRowRead(ReadAllRows(db, supports, RowQuery::All().Requiring({"PierAbutNum", "PierAbutStake", "PierAbutAngle"})), kReadFailure))
        return false;
    std::vector<GeneralInfoRow> general;
    if (!ReportRowRead(ReadAllRows(db, general,
                                RowQuery::All().Requiring({"LeftBridgeWidth", "RightBridgeWidth", "DividerWidth"})), kReadFailure))
        return false;
    if (supports.empty() || general.empty()) {
        acutPrintf("\n%s中没有数据，未绘制护栏。", supports.empty() ? "下构布置信息表" : "一般信息表");
        return false;
    }
    auto byNumber = [](const SubstructureRow& a, const SubstructureRow& b) { return a.PierAbutNum < b.PierAbutNum; };
    const SubstructureRow& first = *std::min_element(supports.begin(), supports.end(), byNumber);
    const SubstructureRow& last = *std::max_element(supports.begin(), supports.end(), byNumber);
    d->s1 = first.PierAbutStake;
    d->beta1 = first.PierAbutAngle * kDegree;
    d->s2 = last.PierAbutStake;
    d->beta2 = last.PierAbutAngle * kDegree;
    d->wL = general.back().LeftBridgeWidth;
    d->wR = general.back().RightBridgeWidth;
    d->dW = general.back().DividerWidth;
    return true;
}

AcGePoint3d BasePoint(const GuardRailData& d) {
    return AcGePoint3d(d.s1 * 100 + g_DrawingCoordinateSystems.SECSX, 0, 0);
}

// The line over the profile; its failures are the profile's own (said by it).
int DrawElevationLine(CDaoDatabase* db, const GuardRailData& d) {
    DrawVerticalProfile(db, "Fence_V", d.s1, d.s2, 1.0, 0.95);
    return SaveGroupBasePoint(db, "Fence_V", BasePoint(d), kLayoutStateTable);
}

// The rails, each 0.5 m inside a deck edge, and where the deck has a divider 0.5 m outside its
// half on both sides; a one-piece deck has no rail along its centre line. Left ones are turned
// pi - beta at the ends, right ones -beta. Every rail is tried; 1 when all were drawn.
int DrawPlanRails(CDaoDatabase* db, const GuardRailData& d) {
    const double half = d.dW * 0.5;
    struct Rail {
        bool left;
        double offset;  // m
    } const rails[] = {
        {true, half + d.wL - 0.5},
        {false, half + d.wR - 0.5},
        {true, half + 0.5},
        {false, half + 0.5},
    };
    const int count = d.dW > 0 ? 4 : 2;
    int drawn = 1;
    for (int k = 0; k < count; ++k) {
        const Rail& r = rails[k];
        const double a1 = r.left ? ge::kPiShort - d.beta1 : -d.beta1;
        const double a2 = r.left ? ge::kPiShort - d.beta2 : -d.beta2;
        if (!DrawAlignmentOffsetCurve(db, "Fence_H", d.s1, d.s2, r.offset, a1, r.offset, a2)) drawn = 0;
    }
    return drawn;
}

int DrawPlanPart(CDaoDatabase* db, const GuardRailData& d) {
    const int drawn = DrawPlanRails(db, d);
    return SaveGroupBasePoint(db, "Fence_H", BasePoint(d), kLayoutStateTable) && drawn;
}

}  // namespace

int DrawGuardRailElevation(CDaoDatabase* db) {
    SetCurrentLayer("桥梁");
    GuardRailData d;
    if (!ReadGuardRails(db, &d)) return 0;
    EraseNamedGroup("Fence_V");
    return DrawElevationLine(db, d);
}

int DrawGuardRailPlan(CDaoDatabase* db) {
    SetCurrentLayer("桥梁");
    GuardRailData d;
    if (!ReadGuardRails(db, &d)) return 0;
    EraseNamedGroup("Fence_H");
    return DrawPlanPart(db, d);
}

int DrawGuardRails(CDaoDatabase* db) {
    SetCurrentLayer("桥梁");
    GuardRailData d;
    if (!ReadGuardRails(db, &d)) return 0;
    EraseNamedGroup("Fence_H");
    EraseNamedGroup("Fence_V");
    if (!DrawElevationLine(db, d)) return 0;
    return DrawPlanPart(db, d);
}

void Fence() {
    AlignmentCacheScope cache;
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    DrawGuardRails(project);
}
