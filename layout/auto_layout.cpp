// _autoDrawBridgeLayout and its question-free cross-sections.
#include "layout/auto_layout.h"

#include <algorithm>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "layout/cross_section.h"
#include "layout/elevation_marks.h"
#include "layout/layout_views.h"
#include "layout/section_parts.h"
#include "layout/sheet_arrangement.h"
#include "layout/span_rows.h"
#include "layout/support_room.h"
#include "layout/layout_state_rows.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"
#include "project/project_writes.h"
#include "project/read_report.h"
#include "substructure/pier_abutment_assembly.h"
#include "substructure/pier_views.h"
#include "project/refusals.h"
#include "substructure/bodies/body_height_write_back.h"

namespace {

const char* const kNumbers[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ"};

PierTypeNames TypesOf(const SubstructureRow& row) {
    return {row.BentCapType, row.BodyType, row.ConnectType, row.FoundationType};
}

// The elevation design line's stored base point: the height the cuts are drawn about.
bool ReadDesignLineHeight(CDaoDatabase* project, double* y) {
    std::vector<GroupBasePointRow> rows;
    if (!ReadLayoutStateRows(project, &rows)) return false;
    const GroupBasePointRow* row = FindLayoutStateRow(rows, "CenterLine_V");
    if (!row) {
        RefuseInMessageBox("桥型布置图绘图状态表中没有立面设计线(CenterLine_V)的基点，无法定位横断面。");
        return false;
    }
    *y = *row->BasePointY;
    return true;
}

// How far the lower cut mark lies below the lowest foundation of the support a section shows, and
// under the design line when that support cannot be read (drawing units).
constexpr double kCutBelowFoundation = 200;
constexpr double kCutBelowDesignLine = 2500;

// The y of a cut's lower end: below the lowest control point of the support the section shows (its
// pile tips or footing), so that the cut runs through the whole support it draws.
double CutBottomY(CDaoDatabase* project, double designLineY, int support) {
    const double fallback = designLineY - kCutBelowDesignLine;
    PierAbutmentAssembly assembly(support, project);
    if (!assembly.IsAssemblyLoaded()) return fallback;
    const std::vector<double> elevations = CollectControlElevations(assembly);
    if (elevations.empty()) return fallback;
    const double lowest = *std::min_element(elevations.begin(), elevations.end());
    return lowest * 100 + g_DrawingCoordinateSystems.SECSY - kCutBelowFoundation;
}

// A command of the run on the command line with its one point; the run goes on whatever it did.
// The elements inside switch the echo on again when they end: off again before each command.
void RunWithPoint(const char* command, double x, double y) {
    CmdEchoOff();
    ads_point p = {x, y, 0};
    acedCommand(RTSTR, command, RTPOINT, p, RTNONE);
}

}  // namespace

bool AutoSection::operator==(const AutoSection& o) const {
    return span == o.span && CString(direction) == o.direction;
}

std::vector<AutoSection> ChooseAutoSections(const std::vector<CString>& spanTypes,
                                            const std::vector<PierTypeNames>& piers) {
    std::vector<AutoSection> sections;
    const int N = static_cast<int>(piers.size()) - 1;
    if (N < 1 || static_cast<int>(spanTypes.size()) < N) return sections;
    auto span = [&](int a) -> const CString& { return spanTypes[a - 1]; };
    for (int a = 1; a <= N; ++a) {
        if (a == 1) {
            sections.push_back({1, "向左"});
            continue;
        }
        if (a == N) {
            sections.push_back({N, "向右"});
            continue;
        }
        bool skip = span(a) == span(N) && piers[a - 1] == piers[N - 1];
        if (a == 2) skip = skip || (span(2) == span(1) && piers[1] == piers[0]);
        for (int j = 2; a >= 3 && j <= a - 1 && !skip; ++j)
            skip = span(j) == span(a) && piers[j - 1] == piers[a - 1];
        if (!skip) sections.push_back({a, "向右"});
    }
    return sections;
}

CString AutoSectionNumber(int k) {
    if (k >= 0 && k < static_cast<int>(std::size(kNumbers))) return kNumbers[k];
    CString digits;
    digits.Format("%d", k + 1);
    return digits;
}

CString AutoSectionTitle(int k) {
    const CString n = AutoSectionNumber(k);
    return n + "—" + n;
}

bool DrawAutoCrossSection(DrawingContext& context, AcGePoint3d upper, AcGePoint3d lower, const CString& number,
                          const CString& title, const CString& direction, const CString& content, AcGePoint3d base) {
    CDaoDatabase* const project = context.project;
    GeneralInfoRow info;
    if (ReadFirstRow(project, info).status == RowStatus::Failed) return false;
    const double stake = (upper.x - g_DrawingCoordinateSystems.SECSX) * 0.01;
    CutSupport cut;
    if (!FindCutSupport(project, stake, &cut)) return false;
    std::vector<HalfCall> calls;
    if (!SectionHalfCalls(info, cut, context.half, &calls)) return false;
    const int span = cut.pier;
    const int pier = direction == "向左" ? cut.pier - 1 : cut.pier;

    DrawingParameters& dp = context.parameters;
    DrawCutMarks(upper, lower, number, direction, span, dp);
    double m = dp.LocalScale > 0 ? dp.TotalScale / dp.LocalScale : 1;
    const bool settled = m <= 1;
    if (settled) {
        dp.LocalScale = dp.TotalScale;
        m = 1;
    }
    const CString group = SectionGroupName(span, SectionDirectionCode(direction));
    EraseNamedGroup(group);
    DrawSectionTitle(project, base, title, m, group, dp);
    DrawSectionHalves(project, calls, info, cut, base, stake, span, pier, content, direction, m, dp, DrawAutoSectionParts,
                      title);
    return settled;
}

void autoDrawBridgeLayout() {
    DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    // Spans that disagree with their supports' stakes are refused before the old sheet is erased.
    if (!LayoutSheetReady(project)) return;
    AlignmentCacheScope cache;
    // The base point of every view, committed once the run has drawn unrefused.
    ProjectWriteBatch writes(g_ProjectDatabase, ProjectWriteBatch::KeptUnlessRefused);
    // The column heights the piers work out are written once the whole sheet is drawn: a run refused
    // anywhere (the elevation, the plan, a section) leaves the bodies' tables as they were.
    BodyHeightsWrittenWhenDrawn heights;
    // The elevation, the plan and the sections each read the piers: a pier's data error is told once.
    ToldOnceScope toldOnce;
    // The elevation measures the room at every support; the sections read those figures.
    SupportRoomMemoScope supportRooms;
    struct Running {
        Running() { g_AutoLayoutRunning = true; }
        ~Running() { g_AutoLayoutRunning = false; }
    } running;
    acedSetStatusBarProgressMeter("绘图中…", 1, 10);
    acedSetStatusBarProgressMeterPos(0);
    struct Restore {
        ~Restore() { acedRestoreStatusBar(); }
    } restore;

    EraseArrangedViews();
    int n = 0;
    if (!ReadLastSupportNumber(project, &n)) return;
    acedSetStatusBarProgressMeterPos(1);
    for (int i = 1; i <= n; ++i) {
        EraseSectionBlocks(i);
        acedSetStatusBarProgressMeterPos(2);
    }

    ScopedCmdEcho echo;  // on again however the run ends
    RunWithPoint("LM", 0, 0);
    acedSetStatusBarProgressMeterPos(4);
    {
        CmdEchoOff();
        ads_point p = {0, -6000, 0};
        acedCommand(RTSTR, "PM", RTPOINT, p, RTREAL, 0.0, RTNONE);
    }
    acedSetStatusBarProgressMeterPos(6);
    RunWithPoint("FactTbl", 0, -3000);
    acedSetStatusBarProgressMeterPos(7);

    std::vector<SubstructureRow> supports;
    if (!ReportRowRead(ReadSupportsOnce(project, &supports), {ReadNeed::Rows, "数据库中没有下构布置信息"})) return;
    if (supports.size() < 2) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return;
    }
    std::vector<SpanRow> spanRows;
    if (!ReadAllRows(project, spanRows, RowQuery::OrderBy(SpanRow::kTable, "SpanNumber"))) {
        RefuseInMessageBox("数据库中没有上构布置信息");
        return;
    }
    if (spanRows.size() + 1 < supports.size()) {
        RefuseInMessageBox("上构布置信息的跨数少于下构布置的跨数，无法选择横断面。");
        return;
    }
    double Y = 0;
    if (!ReadDesignLineHeight(project, &Y)) return;

    // The upper cut marks stand at the middle of their spans, where the span lengths are written:
    // their strokes end half a text height over those texts when the design line leaves too little
    // room under them.
    double top = Y + 800, textTop = 0;
    if (SpanDimensionTextTop(context.parameters, project, supports, &textTop))
        top = std::max(top, textTop + 0.5 * AnnotationTextHeight(context.parameters) +
                                CutMarkStroke(context.parameters));

    std::vector<PierTypeNames> piers;
    for (const SubstructureRow& row : supports) piers.push_back(TypesOf(row));
    std::vector<CString> spanTypes;
    for (const SpanRow& row : spanRows) spanTypes.push_back(row.StructureType);
    int k = 0;
    bool scaleSettled = false;
    for (const AutoSection& section : ChooseAutoSections(spanTypes, piers)) {
        const double middle = (supports[section.span - 1].PierAbutStake + supports[section.span].PierAbutStake) / 2;
        const double x = g_DrawingCoordinateSystems.SECSX + 100 * middle;
        const SubstructureRow& shown = supports[CString(section.direction) == "向左" ? section.span - 1 : section.span];
        const double bottom = CutBottomY(project, Y, shown.PierAbutNum);
        scaleSettled |= DrawAutoCrossSection(context, AcGePoint3d(x, top, 0), AcGePoint3d(x, bottom, 0),
                                             AutoSectionNumber(k), AutoSectionTitle(k), section.direction,
                                             "上下部构造均绘", AcGePoint3d(0, 10000, 0));
        ++k;
    }
    // The drawing keeps the section scale the sections settled on.
    g_DrawingParameters.LocalScale = context.parameters.LocalScale;

    acedSetStatusBarProgressMeterPos(8);
    {
        ScopedCmdEcho arrange;  // the sections' commands left it on
        BridgeLayoutArrange();
        acedSetStatusBarProgressMeterPos(9);
    }
    // The project's row of the drawing takes the section scale only now that the sheet is drawn.
    if (scaleSettled) SaveSectionScale(project, context.parameters.LocalScale);
    acedSetStatusBarProgressMeterPos(10);
}
