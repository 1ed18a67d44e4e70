// HDM and the steps of a bridge cross-section that the automatic layout run shares.
#include "layout/cross_section.h"

#include <cmath>
#include <string>

#include "draw/dimension_text_placement.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "project/vocabulary.h"
#include "superstructure/view_placement.h"
#include "draw/text_styles.h"
#include "frame/view_title_dialog.h"
#include "layout/auto_layout.h"
#include "layout/section_attribute_dialog.h"
#include "layout/section_parts.h"
#include "layout/span_rows.h"
#include "project/read_report.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/drawing_row_for_run.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "superstructure/section_magnification.h"
#include "project/refusals.h"
#include "substructure/bodies/body_height_write_back.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

// Ask for the second point of the cut until it lies straight above or below the first; false on
// a cancel. Ortho is on while asking.
bool AskSecondPoint(AcGePoint3d p1, AcGePoint3d* p2) {
    OrthoOnScope ortho;
    for (;;) {
        if (GetPointFromBaseOrOrigin(p1, p2, "\n请定位剖切点位置第二点:", false) != 1) return false;
        if (p2->x == p1.x) return true;
        AfxMessageBox("无效的第二点。", MB_OK);
    }
}

// The section's base point offered: the one stored for the group, unless it is unusable.
AcGePoint3d OfferedBasePoint(CDaoDatabase* project, const CString& group) {
    AcGePoint3d stored(0, 0, 0);
    LoadGroupBasePoint(project, kLayoutStateTable, group, &stored);
    const double sum = stored.x + stored.y;
    if (sum > 1e-20 && sum < 1e20) return stored;
    return AcGePoint3d(-10000, 0, 0);
}

}  // namespace

bool FindCutSupport(CDaoDatabase* db, double stake, CutSupport* cut) {
    std::vector<SubstructureRow> supports;
    // A stake that is no number is said with its row and field, not as a missing table.
    if (!ReportRowRead(ReadSupportsOnce(db, &supports), {ReadNeed::Rows, "数据库中没有下构布置信息"})) return false;
    if (stake > supports.back().PierAbutStake || stake < supports.front().PierAbutStake) {
        AfxMessageBox("剖切点超出桥梁范围。", MB_OK);
        return false;
    }
    for (const SubstructureRow& row : supports)
        if (row.PierAbutStake >= stake) {
            cut->pier = row.PierAbutNum;
            cut->skew = row.PierAbutAngle * kDegree;
            return true;
        }
    return false;  // not reached: the last support's stake is not below the cut's
}

bool SectionHalfCalls(const GeneralInfoRow& info, const CutSupport& cut, const CString& halfBridge,
                      std::vector<HalfCall>* calls) {
    *calls = MatchHalfCalls(SectionHalfTable(), info.TransectType, halfBridge, info.LeftOrRight, -1);
    for (const HalfCall& call : *calls)
        if (call.offset != HalfOffset::None && std::fabs(std::sin(cut.skew)) < 1e-9) {
            RefuseInMessageBox("剖切点处墩台的斜交角度为0或180度，无法确定左右半桥横断面的位置。");
            return false;
        }
    return true;
}

CString SectionGroupName(int span, int R) {
    CString name;
    name.Format("_%d_%d_", span, R);
    return name;
}

double CutMarkStroke(const DrawingParameters& dp) { return 3 * dp.SymbolScale; }

void DrawCutMarks(AcGePoint3d p1, AcGePoint3d p2, const CString& number, const CString& direction, int span,
                  const DrawingParameters& dp) {
    const int R = SectionDirectionCode(direction);
    CString group;
    group.Format("Title_%d_Cross_%d_V", span, R);
    EraseNamedGroup(group);
    SetCurrentLayer("标题");
    const double s = dp.SymbolScale;
    // The upper mark's stroke runs down from p1, the lower one's up from p2; a sectional view's
    // marks turn to the side looked at, a mid-span view's are plain strokes.
    for (int end = 0; end < 2; ++end) {
        const AcGePoint3d p = end == 0 ? p1 : p2;
        const double along = end == 0 ? -CutMarkStroke(dp) : CutMarkStroke(dp);
        const double tick = R == 0 ? 0 : 2 * R * s;
        const AcGePoint3d pts[3] = {AcGePoint3d(p.x + tick, p.y, 0), p, AcGePoint3d(p.x, p.y + along, 0)};
        AddPolylineRange(pts, 3, group, dp.ThickLineWidth, 1);
        const AcGePoint3d at = R == 0 ? AcGePoint3d(p.x + 2 * s, p.y + along / 2, 0) : AcGePoint3d(p.x + 4 * R * s, p.y, 0);
        AddText(at, number, dp.NoteTextStyle, group, -1, -1, -1, -1);
    }
}

bool SaveSectionScale(CDaoDatabase* project, double localScale) {
    if (DrawingLayoutRow* kept = DrawingRowForRun(kLayoutDrawingType)) {
        kept->LocalScale = localScale;  // the project could not take the drawing's row
        return true;
    }
    CString scale;
    scale.Format("%lf", localScale);
    bool edited = false;
    const RowRead read = EditEachRow<DrawingLayoutRow>(
        project,
        [&](const DrawingLayoutRow&, CDaoRecordset& rs) {
            rs.Edit();
            rs.SetFieldValue("LocalScale", static_cast<LPCTSTR>(scale));
            rs.Update();
            edited = true;
            return false;
        },
        DrawingLayoutRowNamed(kLayoutDrawingType));
    if (read.status == RowStatus::Failed) {
        RefuseInMessageBox(kDrawingLayoutTableFailed);
        return false;
    }
    if (!edited) {
        RefuseInMessageBox("没有桥型布置图绘图信息！");
        return false;
    }
    return true;
}

void DrawSectionTitle(CDaoDatabase* project, AcGePoint3d B, const CString& title, double m, const CString& group,
                      const DrawingParameters& dp) {
    ScopedCurrentLayer layer("标题");
    double h = 0;
    GetTextStyleHeight(dp.TitleTextStyle, &h);
    const double s = dp.SymbolScale;
    const double y = B.y + 4 * h * m;
    AddText(AcGePoint3d(B.x, y, 0), title, dp.TitleTextStyle, group, -1, -1, -1, -1);
    AddLinePolyline(AcGePoint3d(B.x - 5 * s, y - h, 0), AcGePoint3d(B.x + 5 * s, y - h, 0), group,
                    dp.MediumThickLineWidth);
    AddLinePolyline(AcGePoint3d(B.x - 5 * s, y - h - s, 0), AcGePoint3d(B.x + 5 * s, y - h - s, 0), group, -1);
    SaveGroupBasePoint(project, group, B, kLayoutStateTable);
}

void DrawSectionHalves(CDaoDatabase* project, const std::vector<HalfCall>& calls, const GeneralInfoRow& info, const CutSupport& cut,
                       AcGePoint3d B, double stake, int span, int pier, const CString& content,
                       const CString& direction, double m, const DrawingParameters& dp, SectionPartsDrawer draw,
                       const CString& title) {
    const double across = std::fabs(std::sin(cut.skew));
    std::vector<BearingRoom> rooms;
    for (const HalfCall& call : calls) {
        AcGePoint3d base = B;
        if (call.offset == HalfOffset::Left) base.x = B.x - 100 * info.Dist1 * m / across;
        if (call.offset == HalfOffset::Right) base.x = B.x + 100 * info.Dist2 * m / across;
        if (CDaoDatabase* db = HalfCallDatabase(call, project))
            rooms.push_back(draw(project, db, call.side, stake, span, pier, content, direction, m, base, dp));
    }
    // The automatic run's elevation has said every short support on the terminal.
    SayBearingRoom(rooms, title, !g_AutoLayoutRunning);
}

void HDM() {
    AlignmentCacheScope cache;
    BodyHeightsWrittenWhenDrawn heights;
    DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutSpansReady(project)) return;
    GeneralInfoRow info;
    if (ReadFirstRow(project, info).status == RowStatus::Failed) return;
    AcGePoint3d p1, p2;
    if (GetPointOrOrigin(&p1, "\n请定位剖切点位置第一点:", false) != 1) return;
    p2 = p1;
    if (!AskSecondPoint(p1, &p2)) return;
    const double stake = (p1.x - g_DrawingCoordinateSystems.SECSX) * 0.01;
    CutSupport cut;
    if (!FindCutSupport(project, stake, &cut)) return;
    std::vector<HalfCall> calls;
    if (!SectionHalfCalls(info, cut, context.half, &calls)) return;

    ModuleResourceScope resources;
    CViewTitleDialog title;
    if (title.DoModal() != IDOK) return;
    CSectionAttributeDialog attributes(cut.pier, cut.pier);
    if (attributes.DoModal() != IDOK) return;
    const int span = attributes.m_span, pier = attributes.m_pier;
    const CString content = attributes.m_content, direction = attributes.m_direction;

    DrawCutMarks(p1, p2, title.m_number, direction, span, context.parameters);
    double m = 1;
    const MagnificationAnswer answer = SectionMagnification(&context.parameters, &m, true);
    if (answer == MagnificationAnswer::Cancelled) return;
    // The drawing keeps the section scale asked for.
    g_DrawingParameters.LocalScale = context.parameters.LocalScale;
    if (answer == MagnificationAnswer::Asked && !SaveSectionScale(project, context.parameters.LocalScale)) return;

    const CString group = SectionGroupName(span, SectionDirectionCode(direction));
    EraseNamedGroup(group);
    AcGePoint3d B = OfferedBasePoint(project, group);
    CString prompt;
    prompt.Format("\n请定位横断面图基点<%lf,%lf>:", B.x, B.y);
    GetPointOrOrigin(&B, prompt, false);
    DrawSectionTitle(project, B, title.m_titleText, m, group, context.parameters);
    DrawSectionHalves(project, calls, info, cut, B, stake, span, pier, content, direction, m, context.parameters,
                      DrawSectionParts, title.m_titleText);
    // The section's dimension texts are set apart as soon as it is drawn, as a sheet's arrangement
    // sets them: a magnified section's short pieces printed theirs over each other ("20" on "150").
    for (const std::string& name : GroupNames())
        if (name.find(static_cast<const char*>(group)) != std::string::npos) ClearGroupDimensionTexts(name.c_str());
}
