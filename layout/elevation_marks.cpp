// Pier axes and numbers, span dimensions, the bridge centre's stake and the elevation's title.
#include "layout/elevation_marks.h"

#include <vector>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "drafting/leader_note.h"
#include "layout/element_pattern.h"
#include "draw/annotation_text.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "layout/span_rows.h"
#include "layout/stake_labels.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

// A point of the elevation at a stake and an elevation (m).
AcGePoint3d ElevationPoint(double stake, double elevation) {
    AcGePoint3d p(0, 0, 0);
    OffsetPointByMetres(AcGePoint3d(g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY, 0), stake,
                        elevation, &p);
    return p;
}

struct SupportLevels {
    double stake = 0, design = 0, ground = 0;
    bool onGround = true;  // the ground data reach the stake
};

}  // namespace

void DrawLayoutElevationMarks(const DrawingContext& context) {
    ElementTarget target;
    CDaoDatabase* db = ChoosePerHalfProject(context, &target);
    if (!db) return;
    DrawPierMarksAndSpans(context.project, db, context.parameters);
}

double SpanDimensionLineY(const DrawingParameters& dp, double highestDesignY) {
    return highestDesignY + 2 * AnnotationTextHeight(dp);
}

bool SpanDimensionTextTop(const DrawingParameters& dp, CDaoDatabase* db, const std::vector<SubstructureRow>& supports,
                          double* y) {
    if (supports.empty()) return false;
    double highest = 0;
    for (const SubstructureRow& s : supports) {
        double design = 0;
        if (DesignElevationAtStake(db, s.PierAbutStake, &design) != 1) return false;
        if (&s == &supports.front() || design > highest) highest = design;
    }
    // The texts stand half a text height over their line and are a text height high.
    *y = SpanDimensionLineY(dp, ElevationPoint(0, highest).y) + 1.5 * AnnotationTextHeight(dp);
    return true;
}

int DrawPierMarksAndSpans(CDaoDatabase* project, CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    GeneralInfoRow info;
    if (!ReadFirstRow(project, info)) return 0;
    std::vector<SubstructureRow> supports;
    RowRead read = ReadSupports(db, &supports);
    if (!ReportRowRead(read, {ReadNeed::NoFailure, "数据库中没有下构布置信息"})) return 0;
    if (!read) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return 0;
    }
    SpanDivisionRow division;
    read = ReadFirstRow(db, division, SpanDivisionWith("StartStake"));
    if (!ReportRowRead(read, {ReadNeed::NoFailure, "数据库中没有桥孔划分信息"})) return 0;
    if (!read) {
        RefuseInMessageBox("数据库中没有桥孔划分信息");
        return 0;
    }

    // Every design elevation first: a support without one would put its mark anywhere. A support the
    // ground data do not reach has no foot for its axis and number: they are left to its foundation,
    // which draws them under itself, and the span lengths, the bridge centre and the title are drawn.
    std::vector<SupportLevels> levels;
    for (const SubstructureRow& s : supports) {
        SupportLevels l{s.PierAbutStake, 0, 0, true};
        if (DesignElevationAtStake(db, l.stake, &l.design) != 1) {
            acutPrintf("\n%d号墩台处没有设计高程，未绘制墩台标记。", s.PierAbutNum);
            return 0;
        }
        if (GroundElevationAtStake(db, l.stake, &l.ground) != 1) {
            l.onGround = false;
            acutPrintf("\n地形资料表未覆盖%d号墩台的桩号，立面图中该墩台的轴线和编号不按地面绘制，只随其基础绘出。",
                       s.PierAbutNum);
        }
        levels.push_back(l);
    }
    double centreElevation = 0;
    if (DesignElevationAtStake(db, division.CenterStake, &centreElevation) != 1) {
        acutPrintf("\n桥中心处没有设计高程，未绘制墩台标记。");
        return 0;
    }

    const double w = dp.SymbolScale, th = AnnotationTextHeight(dp);
    const char* noteStyle = dp.NoteTextStyle;
    const int n = static_cast<int>(levels.size());
    for (int i = 0; i < n; ++i) {
        if (!levels[i].onGround) continue;
        const AcGePoint3d pd = ElevationPoint(levels[i].stake, levels[i].design);
        const AcGePoint3d pg = ElevationPoint(levels[i].stake, levels[i].ground);
        CString group;
        group.Format("PA_%d_V_Number", i);
        EraseNamedGroup(group);
        SetCurrentLayer("点划线");
        AddLinePolyline(AcGePoint3d(pd.x, pd.y + 5 * w, 0), AcGePoint3d(pg.x, pg.y - 5 * w, 0), group, -1);
        SetCurrentLayer("注释");
        const AcGePoint3d c(pg.x, pg.y - 5 * w - th, 0);
        AddRebarDot(c, th, group, -1);
        CString number;
        number.Format("%d", i);
        AddText(c, number, noteStyle, group, -1, -1, -1, -1);
    }

    // The span dimensions run on one line over the highest support.
    const SupportLevels* highest = &levels.front();
    for (const SupportLevels& l : levels)
        if (l.design > highest->design) highest = &l;
    AcGePoint3d line = ElevationPoint(highest->stake, highest->design);
    line.y = SpanDimensionLineY(dp, line.y);
    for (int i = 0; i + 1 < n; ++i) {
        CString group;
        group.Format("SpanLength_%d_V", i);
        EraseNamedGroup(group);
        DimensionBuilder span;
        span.SetAllWithAngles(ElevationPoint(levels[i].stake, levels[i].design),
                              ElevationPoint(levels[i + 1].stake, levels[i + 1].design), line, 0, kHalfPi,
                              (levels[i + 1].stake - levels[i].stake) * w, nullptr, dp.DimTextStyle,
                              group);
        span.CreateHorizontal(1.0);
    }

    const AcGePoint3d pc = ElevationPoint(division.CenterStake, centreElevation);
    EraseNamedGroup("CenterStake_V");
    DrawLeaderNote(dp, pc, AcGePoint3d(pc.x, pc.y - 3 * th, 0), "桥中心桩号",
                   BridgeCentreStakeLabel(info.LineMark, division.CenterStake), "CenterStake_V");
    EraseNamedGroup("Title_V");
    DrawViewTitle(dp, AcGePoint3d(pc.x, pc.y + 8 * th, 0), "立面", "Title_V");
    return 1;
}
