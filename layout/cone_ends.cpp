/*
 * Works out where the cone at one bridge end lies and whether the ground rows can carry it.
 * ConeEndOf comes first and fills a ConeEnd; ConeEndOnGround then works from its stakes, slope and
 * top point. Both leave the caller's outputs untouched on failure.
 */
#include "layout/cone_ends.h"

#include "layout/cone_slopes_plan.h"
#include "layout/layout_stretch.h"
#include "platform/ed/print.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "route/profile.h"
#include "route/stake_text.h"

bool ConeEndOf(CDaoDatabase* db, const ConeSlopeRow& cone, const std::vector<SubstructureRow>& supports, bool atEnd,
               ConeEnd* out) {
    // front() and back() below are undefined on an empty vector.
    if (supports.empty()) return false;
    const SubstructureRow& abutment = atEnd ? supports.back() : supports.front();
    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    ConeEnd end;
    end.abutment = abutment.PierAbutNum;
    end.atEnd = atEnd;
    // Away from the bridge at either end: with an offset of 2 m, a last abutment at stake 500
    // gives 502, a first one at 100 gives 98.
    end.top = atEnd ? abutment.PierAbutStake + cone.TopOffset : abutment.PierAbutStake - cone.TopOffset;
    end.embankment = atEnd ? stretch.end : stretch.start;
    end.slope = cone.ConeSlope;
    double design = 0;
    if (DesignElevationAtStake(db, end.top, &design) != 1) return false;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    end.topPoint = AcGePoint3d(end.top * 100 + cs.SECSX, design * 100 + cs.SECSY, 0);
    *out = end;
    return true;
}

bool ConeEndOnGround(CDaoDatabase* db, const ConeEnd& end, const char* view, AcGePoint3d* crossing, double* length) {
    double ground = 0;
    // Just the return codes count here; the elevation read is dropped.
    if (GroundElevationAtStake(db, end.Low(), &ground) != 1 || GroundElevationAtStake(db, end.High(), &ground) != 1) {
        GeneralInfoRow general;
        const CString mark = ReadFirstRow(db, general) ? general.LineMark : CString("K");
        acutPrintf("\n地形资料表未覆盖%d号墩台的锥坡及其后的路堤（须自%s至%s），%s中未绘制该锥坡。", end.abutment,
                   static_cast<LPCTSTR>(FormatStakeText(mark, end.Low())),
                   static_cast<LPCTSTR>(FormatStakeText(mark, end.High())), view);
        return false;
    }
    AcGePoint3d x;
    double reach = 0;
    // Direction 1, at the bridge's end, runs the slope line towards smaller x; -1, at its start,
    // towards larger x.
    if (!LoadGroundProfile(db, end.topPoint, end.slope, end.atEnd ? 1 : -1, &x, &reach)) {
        acutPrintf("\n%d号墩台的锥坡坡线与地面线不相交，%s中未绘制该锥坡。", end.abutment, view);
        return false;
    }
    if (crossing) *crossing = x;
    if (length) *length = reach;
    return true;
}
