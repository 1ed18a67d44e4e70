// The pier and abutment commands. The view and table commands find their piers in the current
// drawing's name (chosen in the range dialog when none is current) and hand the drawing to the
// substructure; EditPA works from a picked pier group of the layout drawing, whose name says the
// pier, the half bridge and the view.
#include "superstructure/pier_commands.h"

#include <algorithm>
#include <cstdlib>

#include "frame/range_dialogs.h"
#include "platform/companion/pier_library.h"
#include "platform/dao/quote.h"
#include "platform/mfc/app.h"
#include "draw/edit_picks.h"
#include "project/drawing_context.h"
#include "project/read_report.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/project_connection.h"
#include "shell/rebar_sheet.h"
#include "draw/named_groups.h"
#include "substructure/component_drawer.h"
#include "substructure/layout_pier_count.h"
#include "substructure/pier_abutment_assembly.h"
#include "substructure/pier_elevation_table.h"
#include "substructure/pier_size_table.h"
#include "substructure/pier_views.h"
#include "substructure/placement_rows.h"
#include "project/refusals.h"
#include "substructure/bodies/body_height_write_back.h"

namespace {

constexpr const char* kSplitDifferent = "分离式(左右半桥不同)";

// The bracketed list of a drawing's name: after the first "(" (the whole name without one), before
// the ")" that closes it.
CString BracketedList(const CString& name) {
    const int open = name.Find('(');
    CString list = open >= 0 ? name.Mid(open + 1) : name;
    const int close = list.Find(')');
    if (close >= 0) list = list.Left(close);
    return list;
}

// The current drawing, or the one chosen in the substructure range dialog when none is current;
// empty when none is chosen.
CString CurrentSubstructureDrawing(const DrawingContext& context) {
    CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    if (name.IsEmpty()) {
        ModuleResourceScope resources;
        CLowerRangeDialog range(context.project, nullptr);
        if (range.DoModal() == IDOK) name = range.m_chosenName;
    }
    return name;
}

enum class PierView { Elevation, Plan, Side };

void DrawPierView(const DrawingContext& context, PierView view) {
    if (!SheetDrawingSetUp()) return;
    // A pier's rows are read for its check and again for its view: each slip said once a run.
    ToldOnceScope toldOnce;
    BodyHeightsWrittenWhenDrawn heights;
    const CString name = CurrentSubstructureDrawing(context);
    if (name.IsEmpty()) return;
    int single = 0;
    const int pier = FirstPierOfDrawingName(name, &single);
    if (!LookUpPierRecord(context.project, pier) || !PierStandsAcrossRoute(context.project, pier)) return;
    const AcGePoint3d origin(0, 0, 0);
    switch (view) {
    case PierView::Elevation: {
        AcGePoint3d base(0, 0, 0);
        DrawPierElevationView(context.project, pier, context.parameters, single, &base);
        break;
    }
    case PierView::Plan: DrawPierPlanView(context.project, pier, context.parameters, origin); break;
    case PierView::Side: DrawPierSideView(context.project, pier, context.parameters, origin); break;
    }
}

bool EndsWith(const CString& text, const char* end) { return text.Right(2) == end; }

CString Replaced(CString text, char from, char to) {
    text.Replace(CString(from), CString(to));
    return text;
}

// The layout table's row count and the pier's offset across the route (its column 10, cm) from
// the database the pier was edited in; false (told) when the table or the pier's row is missing.
bool ReadPierLayoutOffset(CDaoDatabase* db, int pier, int* rowCount, double* offset) {
    std::vector<SubstructureRow> rows;
    const RowRead read = ReadAllRows(db, rows);
    // The last row of the pier counts, as a walk back from the end finds it.
    const SubstructureRow* found = nullptr;
    for (const SubstructureRow& row : rows)
        if (row.PierAbutNum == pier) found = &row;
    if (!read || !found) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return false;
    }
    *rowCount = static_cast<int>(rows.size());
    *offset = found->BriCntrToCapX;
    return true;
}

// The refusal of a pier whose member's table, as its type in [下构布置信息表] names it, holds no row
// of the pier; "" when each member has its row or its type keeps no table. A table that cannot be
// read is refused in its reader's words. A pier of a drawing of several may also be left out of the
// drawing's name.
CString MissingMemberRow(CDaoDatabase* project, const CString& drawingName, bool several, const SubstructureRow& row) {
    const struct {
        const CString& type;
        const char* part;
    } members[] = {{row.BentCapType, "帽梁"}, {row.BodyType, "墩台身"}, {row.ConnectType, "连接构件"}, {row.FoundationType, "基础"}};
    for (const auto& member : members) {
        const char* table = DimensionTableOfType(member.type);
        if (!*table) continue;
        CString sql;
        sql.Format("SELECT %s FROM %s WHERE %s = %d;", static_cast<LPCTSTR>(dao::quoteName("PierAbutmentNum")),
                   static_cast<LPCTSTR>(dao::quoteName(table)), static_cast<LPCTSTR>(dao::quoteName("PierAbutmentNum")),
                   row.PierAbutNum);
        TableCells cells;
        if (const RowRead read = ReadQueryCells(project, table, sql, &cells); !read) return read.message;
        if (!cells.rows.empty()) continue;
        CString said, otherwise;
        said.Format("数据错误：%d号墩台：[%s]中没有该墩台的行（[%s]中其%s类型为%s），不能用于绘图。请在[%s]中补%d号墩台的行",
                    row.PierAbutNum, table, SubstructureRow::kTable, member.part, static_cast<LPCTSTR>(member.type), table,
                    row.PierAbutNum);
        if (several)
            otherwise.Format("，或改图名“%s”（初始化 > 绘图目标），去掉%d", static_cast<LPCTSTR>(drawingName), row.PierAbutNum);
        return said + otherwise + "。";
    }
    return "";
}

}  // namespace

bool LookUpPierRecord(CDaoDatabase* project, int pier) {
    SubstructureRow row;
    const RowRead read = ReadFirstRow(project, row, SubstructureRowOf(pier));
    if (read || read.status == RowStatus::NoRow) return true;
    RefuseInMessageBox("\n当前项目无指定墩台记录。");
    return false;
}

int FirstPierOfDrawingName(const CString& drawingName, int* singlePier) {
    CString list = BracketedList(drawingName);
    const int comma = list.Find(',');
    *singlePier = comma < 0 ? 1 : 0;
    if (comma >= 0) list = list.Left(comma);
    return std::atoi(list);
}

std::vector<int> PiersOfDrawingName(const CString& drawingName) {
    const CString list = BracketedList(drawingName);
    std::vector<int> piers;
    int start = 0;
    for (;;) {
        const int comma = list.Find(',', start);
        piers.push_back(std::atoi(list.Mid(start, comma < 0 ? list.GetLength() - start : comma - start)));
        if (comma < 0) return piers;
        start = comma + 1;
    }
}

PierGroup ReadPierGroup(const CString& groupName, const CString& transectType, const CString& leftOrRight) {
    PierGroup g;
    CString name = groupName;
    name.MakeUpper();
    const int first = name.Find('_');
    if (first >= 0) {
        const int second = name.Find('_', first + 1);
        g.pier = std::atoi(second >= 0 ? name.Mid(first + 1, second - first - 1) : name.Mid(first + 1));
        const char letter = second >= 0 && second + 1 < name.GetLength() ? name[second + 1] : 0;
        if (letter == 'H') {
            g.kind = 1;
            g.companion = Replaced(name, 'H', 'V');
        } else if (letter == 'V') {
            g.kind = 2;
            g.companion = Replaced(name, 'V', 'H');
        } else if (letter == 'S') {
            g.kind = 3;
        }
    }
    const bool differentHalves = transectType == kSplitDifferent;
    const bool halfNamed = EndsWith(name, "_L") || EndsWith(name, "_R");
    g.isPier = name.Left(3) == "PA_" && (!differentHalves || halfNamed);
    if (differentHalves)
        g.otherHalf = (EndsWith(name, "_L") && leftOrRight == "右半桥") || (EndsWith(name, "_R") && leftOrRight == "左半桥");
    if (transectType == "整体式") {
        g.numberGroup = name + "_NUMBER";
    } else {
        g.numberGroup = name.Left(name.GetLength() - 2) + "_NUMBER";
        g.side = EndsWith(name, "_L") ? -1 : EndsWith(name, "_R") ? 1 : 0;
    }
    return g;
}

bool IsAbutmentDrawing(const CString& drawingName) { return drawingName.Find("桥台") >= 0; }

bool PiersOfDrawingNameDrawable(CDaoDatabase* project, const CString& drawingName, bool abutments) {
    std::vector<SubstructureRow> rows;
    if (!ReadAllRows(project, rows)) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return false;
    }
    const std::vector<int> piers = PiersOfDrawingName(drawingName);
    for (int pier : piers) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const SubstructureRow& r) { return r.PierAbutNum == pier; });
        CString said;
        if (row == rows.end())
            said.Format("%s：%d号墩台不在[%s]中。图名括号中的编号选定所画的墩台：改图名（初始化 > 绘图目标），"
                        "或在[%s]中补%d号墩台的行。",
                        static_cast<LPCTSTR>(drawingName), pier, SubstructureRow::kTable, SubstructureRow::kTable, pier);
        else if ((row->BentCapType.Find("台帽") >= 0) != abutments)
            said.Format("%s：%d号为%s（[%s]中盖梁类型为%s），不能列入%s一般构造图。改图名（初始化 > 绘图目标），去掉%d。",
                        static_cast<LPCTSTR>(drawingName), pier, abutments ? "桥墩" : "桥台", SubstructureRow::kTable,
                        static_cast<LPCTSTR>(row->BentCapType), abutments ? "桥台" : "桥墩", pier);
        else
            said = MissingMemberRow(project, drawingName, piers.size() > 1, *row);
        if (!said.IsEmpty()) {
            RefuseInMessageBox(said);
            return false;
        }
    }
    // Several piers share the dimension table: one that does not fit it refuses the sheet.
    if (piers.size() > 1) {
        const PierSizeTable table(project, piers);
        if (table.refusal) {
            RefuseInMessageBox(table.refusal->said);
            return false;
        }
        if (!table.Valid) {
            ShowDataError("您所选择的墩台数据不完整!");
            return false;
        }
    }
    // Each pier read whole, as its views and tables read it: a value no view can take is said by
    // its reader, and a foundation its rows cannot give, which the layout leaves out and draws the
    // rest, refuses the sheet.
    for (int pier : piers) {
        if (!PierStandsAcrossRoute(project, pier)) return false;
        const PierAbutmentAssembly assembly(pier, project);
        if (!assembly.IsAssemblyLoaded() || assembly.FoundationUnread) {
            NoteRefusal("");
            return false;
        }
    }
    return true;
}

void DrawPierSizeTableOf(const DrawingContext& context, const CString& drawingName) {
    PierSizeTable table(context.project, PiersOfDrawingName(drawingName));
    if (table.Valid) {
        table.DrawPierSizeTable(context.parameters);
    } else if (table.refusal) {
        RefuseInMessageBox(table.refusal->said);
    } else if (PiersOfDrawingName(drawingName).size() < 2) {
        // The table lists what differs between the drawing's piers: one pier has none.
        CString said;
        said.Format("%s只画%d号墩台：尺寸参数表列出同图各墩台不同的尺寸，一个墩台不列此表（其尺寸注在图上）。"
                    "要列表，改图名（初始化 > 绘图目标），在括号中列出同类的几个墩台，以逗号分开。",
                    static_cast<LPCTSTR>(drawingName), PiersOfDrawingName(drawingName).front());
        RefuseInMessageBox(said);
    } else {
        ShowDataError("您所选择的墩台数据不完整!");
    }
}

void DrawPierElevationTableOf(const DrawingContext& context, const CString& drawingName) {
    DrawPierElevationTable(context.project, PiersOfDrawingName(drawingName), context.parameters);
}

void DTLM() { DrawPierView(CommandContext(), PierView::Elevation); }
void DTPM() { DrawPierView(CommandContext(), PierView::Plan); }
void DTCM() { DrawPierView(CommandContext(), PierView::Side); }

void ElevTbl() {
    if (!SheetDrawingSetUp()) return;
    ToldOnceScope toldOnce;
    BodyHeightsWrittenWhenDrawn heights;
    const DrawingContext context = CommandContext();
    const CString name = CurrentSubstructureDrawing(context);
    // The piers the drawing names, held to what its views hold them to: one slip, one remedy.
    if (!name.IsEmpty() && PiersOfDrawingNameDrawable(context.project, name, IsAbutmentDrawing(name)))
        DrawPierElevationTableOf(context, name);
}

void DimTbl() {
    if (!SheetDrawingSetUp()) return;
    ToldOnceScope toldOnce;
    BodyHeightsWrittenWhenDrawn heights;
    const DrawingContext context = CommandContext();
    const CString name = CurrentSubstructureDrawing(context);
    // The piers the drawing names, held to what its views hold them to: one slip, one remedy.
    if (!name.IsEmpty() && PiersOfDrawingNameDrawable(context.project, name, IsAbutmentDrawing(name)))
        DrawPierSizeTableOf(context, name);
}

void EditPA() {
    const DrawingContext context = CommandContext();
    ToldOnceScope toldOnce;
    BodyHeightsWrittenWhenDrawn heights;
    CDaoDatabase* const project = context.project;
    ModuleResourceScope resources;
    GeneralInfoRow general;
    // Without the bridge's general row neither the half nor the offsets are known: say so.
    if (const RowRead read = ReadFirstRow(project, general, RowQuery::All()); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息表");
        return;
    }
    const double offL = (general.DividerWidth + general.LeftBridgeWidth) / 2;
    const double offR = (general.DividerWidth + general.RightBridgeWidth) / 2;
    PierGroup pier;
    for (;;) {
        char* picked = nullptr;
        if (!PickEntityToEdit(&picked)) return;
        const CString group = picked ? picked : "";
        std::free(picked);
        pier = ReadPierGroup(group, general.TransectType, general.LeftOrRight);
        if (pier.isPier) break;
        AfxMessageBox("所选实体不是墩台模型。", MB_OK);
    }
    CDaoDatabase* db = project;
    if (pier.otherHalf) {
        // Without the other half's project the pier library has nothing to edit.
        db = OtherHalfProject();
        if (!db) return;
    }
    if (companion::PierLibrary().EditPier(db, pier.pier) == 0) return;
    int rowCount = 0;
    double crossOffset = 0;
    if (!ReadPierLayoutOffset(db, pier.pier, &rowCount, &crossOffset)) return;
    g_LayoutPierCount = rowCount;
    EraseNamedGroup(pier.numberGroup);
    const double offset = (pier.side < 0 ? offL : pier.side > 0 ? offR : 0) + crossOffset * 0.01;
    auto plan = [&] { DrawPierInLayoutPlan(db, pier.pier, rowCount, context.parameters, pier.side, offset); };
    auto elevation = [&] {
        DrawPierInLayoutElevation(db, pier.pier, g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY,
                                  context.parameters, pier.side);
    };
    if (pier.kind == 1) {
        plan();
        if (GroupExists(pier.companion)) elevation();
    } else if (pier.kind == 2) {
        elevation();
        if (GroupExists(pier.companion)) plan();
    }
}
