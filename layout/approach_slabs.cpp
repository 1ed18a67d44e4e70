// The approach slabs. A slab's section is drawn level from its top start point and turned by the
// host's ROTATE about that point to the grade between its ends, so its top keeps the slab's length.
// Both drawers read and check everything before they erase what they drew before.
#include "layout/approach_slabs.h"

#include <cmath>
#include <optional>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/entity_marker.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "draw/refusal.h"
#include "layout/bridge_end_rows.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "project/row_sizes.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"

namespace {


struct SlabData {
    std::vector<ApproachSlabRecord> slabs;  // the two drawn
    double pavement = 0;                    // thickness over the slab, drawing units
};

// Why a slab's row draws no slab, in the one form: a length, width or thickness not above 0, a bottom
// width below 0, or bottom widths that run past each other along the slab (its soffit folded back);
// none where it draws.
std::optional<Refusal> SlabSizesRefusal(const ApproachSlabRecord& s) {
    const CString member = s.Position + "桥头搭板";
    if (const std::optional<RowSize> size = FirstNegative(s))
        return Refusal(BadValueText(member, ApproachSlabRecord::kTable, size->field, TableSizeText(size->value), kNotBelowZeroWhy));
    if (const std::optional<RowSize> size = FirstNotAbove(s))
        return Refusal(BadValueText(member, ApproachSlabRecord::kTable, size->field, TableSizeText(size->value), kAboveZeroWhy));
    const double bottoms = s.StartBotWidth1 + s.StartBotWidth2 + s.EndBotWidth1 + s.EndBotWidth2;
    if (bottoms > s.Length)
        return Refusal(BadValueText(member, ApproachSlabRecord::kTable, "Length", TableSizeText(s.Length),
                                    "小于两端底面宽之和" + TableSizeText(bottoms) + "（StartBotWidth1、StartBotWidth2、EndBotWidth1、EndBotWidth2）",
                                    "请将Length改为不小于" + TableSizeText(bottoms) + "，或减小两端底面宽"));
    return {};
}

// The two slabs and the pavement; false when the slabs cannot be drawn (told, except a missing
// table, which ends quietly).
bool ReadSlabs(CDaoDatabase* db, SlabData* d) {
    if (!ReportRowRead(ReadAllRows(db, d->slabs), kReadFailure)) return false;
    if (d->slabs.size() < 2) {
        acutPrintf("\n桥头搭板信息表中应有起点和终点两行数据。");
        return false;
    }
    d->slabs.resize(2);
    for (const ApproachSlabRecord& s : d->slabs)
        if (const std::optional<Refusal> refusal = SlabSizesRefusal(s)) {
            // Said once a run, whichever of the slabs' views asks first.
            if (FirstTelling(refusal->said)) acutPrintf("\n%s", static_cast<LPCTSTR>(refusal->said));
            return false;
        }
    GeneralInfoRow info;
    if (ReadFirstRow(db, info).status == RowStatus::Failed) return false;
    PavementRow pavement;
    if (ReadFirstRow(db, pavement)) d->pavement = pavement.CenterThickness;
    return true;
}

// The slab's top start point in the elevation: under the pavement at the design elevation.
bool TopStart(CDaoDatabase* db, const ApproachSlabRecord& s, double pavement, AcGePoint3d* p) {
    double e = 0;
    if (DesignElevationAtStake(db, s.StartStake, &e) != 1) return false;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    *p = AcGePoint3d(s.StartStake * 100 + cs.SECSX, e * 100 + cs.SECSY - pavement, 0);
    return true;
}

struct SlabSection {
    AcGePoint3d top;     // (x0, y0)
    double angle = 0;    // of the grade, radians
};

// Turns the entity just drawn about the point by the angle with the host's ROTATE.
bool RotateLastEntity(AcGePoint3d base, double angle) {
    MarkLastEntity(g_EntityMarker);
    ads_name set;
    if (!SelectNewEntitiesInclusive(set)) return false;
    {
        ScopedCmdEcho quiet;
        ads_point at = {base.x, base.y, 0};
        acedCommand(RTSTR, "ROTATE", RTPICKS, set, RTSTR, "", RTPOINT, at, RTREAL, angle * ge::kRadToDeg,
                    RTNONE);
    }
    acedSSFree(set);
    return true;
}

}  // namespace

int DrawApproachSlabElevation(CDaoDatabase* db) {
    SlabData d;
    if (!ReadSlabs(db, &d)) return 0;
    SlabSection sections[2];
    for (int i = 0; i < 2; ++i) {
        const ApproachSlabRecord& s = d.slabs[i];
        double e2 = 0;
        if (!TopStart(db, s, d.pavement, &sections[i].top) ||
            DesignElevationAtStake(db, s.StartStake + s.Length * 0.01, &e2) != 1)
            return 0;
        const AcGePoint3d end(sections[i].top.x + s.Length, e2 * 100 + g_DrawingCoordinateSystems.SECSY - d.pavement, 0);
        AngleOfPoints(sections[i].top, end, &sections[i].angle);
    }

    EraseNamedGroup("Gangplank_V");
    {
        ScopedCurrentLayer layer("虚线");
        for (int i = 0; i < 2; ++i) {
            const ApproachSlabRecord& s = d.slabs[i];
            const double x0 = sections[i].top.x, y0 = sections[i].top.y, xe = x0 + s.Length;
            const AcGePoint3d outline[8] = {{x0, y0, 0},
                                            {x0, y0 - s.EndHeight, 0},
                                            {x0 + s.StartBotWidth1, y0 - s.EndHeight, 0},
                                            {x0 + s.StartBotWidth1 + s.StartBotWidth2, y0 - s.CenterHeight, 0},
                                            {xe - s.EndBotWidth1 - s.EndBotWidth2, y0 - s.CenterHeight, 0},
                                            {xe - s.EndBotWidth1, y0 - s.EndHeight, 0},
                                            {xe, y0 - s.EndHeight, 0},
                                            {xe, y0, 0}};
            AddClosedPolyline(outline, 8, "Gangplank_V", 0);
            if (!RotateLastEntity(sections[i].top, sections[i].angle)) return 0;
        }
    }
    return SaveGroupBasePoint(db, "Gangplank_V", sections[1].top, kLayoutStateTable);
}

int DrawApproachSlabPlan(CDaoDatabase* db) {
    SlabData d;
    if (!ReadSlabs(db, &d)) return 0;
    for (const ApproachSlabRecord& s : d.slabs)
        if (s.DivideNum < 1) {
            acutPrintf("\n桥头搭板的分块数必须大于0。");
            return 0;
        }
    PlacedAlignment route;
    const RowRead alignment = LoadAlignment(db, &route);
    if (!alignment) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(alignment.message));
        return 0;
    }
    // Each slab's two edges, n + 1 points across the road each.
    std::vector<AcGePoint3d> edges[2][2];
    for (int i = 0; i < 2; ++i) {
        const ApproachSlabRecord& s = d.slabs[i];
        const double stakes[2] = {s.StartStake, s.StartStake + s.Length * 0.01};
        const double widths[2] = {s.StartWidth, s.EndWidth};
        const double angles[2] = {s.StartAngle * ge::kDegToRad, s.EndAngle * ge::kDegToRad};
        for (int k = 0; k < 2; ++k) {
            AcGePoint3d p;
            double along = 0;
            if (!PointAtStake(route, stakes[k], &p) || !DirectionAtStake(route, stakes[k], &along)) {
                acutPrintf("\n桥头搭板不在路线范围内，未绘制。");
                return 0;
            }
            // From the left edge point across to the right, the strips of equal width.
            const double across = along + angles[k];
            const AcGePoint3d left(p.x + widths[k] / 2 * std::cos(across), p.y + widths[k] / 2 * std::sin(across), 0);
            const double back = across - kPi;
            for (int j = 0; j <= s.DivideNum; ++j) {
                const double t = widths[k] / s.DivideNum * j;
                edges[i][k].emplace_back(left.x + t * std::cos(back), left.y + t * std::sin(back), 0);
            }
        }
    }
    AcGePoint3d base;
    if (!TopStart(db, d.slabs[1], d.pavement, &base)) return 0;

    EraseNamedGroup("Gangplank_H");
    ScopedCurrentLayer layer("虚线");
    for (int i = 0; i < 2; ++i) {
        const std::vector<AcGePoint3d>& a = edges[i][0];
        const std::vector<AcGePoint3d>& b = edges[i][1];
        for (size_t j = 0; j + 1 < a.size(); ++j) {
            const AcGePoint3d strip[4] = {a[j], a[j + 1], b[j + 1], b[j]};
            AddClosedPolyline(strip, 4, "Gangplank_H", 0);
        }
    }
    return SaveGroupBasePoint(db, "Gangplank_H", base, kLayoutStateTable);
}
