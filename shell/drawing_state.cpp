// Filling the per-drawing records at load, from the drawing's own records first and the project's
// layout table second.
#include "shell/drawing_state.h"

#include <cstdlib>
#include <utility>
#include <vector>
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "project/host_commands.h"
#include "project/module_resources.h"
#include "project/vocabulary.h"
#include "shell/drawing_projects.h"
#include "project/drawing_row_for_run.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/project_writes.h"
#include "project/registry_settings.h"

namespace {

// Text styles by sheet: 图框, 标题, 注释, 表格, 附注, 标注.
struct SheetStyles {
    const char* sheet;
    const char* styles[6];
};

const SheetStyles kSheetStyles[] = {
    {"A0", {"中文_0号", "中文_1号", "中文_3号", "中文_2号", "中文_2号", "中文_3号"}},
    {"A1", {"中文_1号", "中文_2号", "中文_4号", "中文_3号", "中文_3号", "中文_4号"}},
    {"A2", {"中文_2号", "中文_3号", "中文_5号", "中文_4号", "中文_4号", "中文_5号"}},
    {"A3", {"中文_3号", "中文_4号", "中文_6号", "中文_5号", "中文_5号", "中文_6号"}},
    {"A4", {"中文_4号", "中文_5号", "中文_6号", "中文_6号", "中文_6号", "中文_6号"}},
};

void SetScaledSettings(DrawingParameters* dp) {
    dp->DrawingUnitMm = 10;
    dp->DimensionUnitMm = 10;
    DeriveSymbolScale(*dp);
    dp->SolidLinetype = "continuous";
    dp->DashedLinetype = "Acad_iso02w100";
    dp->CenterLinetype = "Acad_iso10w100";
    dp->ExtraThickLineWidth = 0.7 * dp->SymbolScale;
    dp->MediumThickLineWidth = 0.5 * dp->SymbolScale;
    dp->ThickLineWidth = 0.35 * dp->SymbolScale;
    dp->ThinLineWidth = 0.25 * dp->SymbolScale;
}

}  // namespace

bool SheetTextStyles(const CString& sheet, DrawingParameters* dp) {
    for (const SheetStyles& row : kSheetStyles) {
        if (sheet != row.sheet) continue;
        dp->FrameTextStyle = row.styles[0];
        dp->TitleTextStyle = row.styles[1];
        dp->NoteTextStyle = row.styles[2];
        dp->TableTextStyle = row.styles[3];
        dp->RemarkTextStyle = row.styles[4];
        dp->DimTextStyle = row.styles[5];
        return true;
    }
    return false;
}

int LoadDrawingSetup(CDaoDatabase* db, const char* drawingName, DrawingParameters* out) {
    if (!db || !drawingName) return 0;
    std::vector<DrawingLayoutRow> rows;
    if (!ReadAllRows(db, rows, DrawingLayoutRowNamed(drawingName))) return 0;
    const CString family = rows.empty() ? CString() : ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    CString sheet;
    double total = 0, local = 0;
    bool found = false;
    // The last row of the name and family, in table order.
    for (auto row = rows.rbegin(); row != rows.rend() && !found; ++row) {
        if (row->DrawingName != drawingName || row->DrawingType.Find(family) < 0) continue;
        sheet = row->DrawingRange;
        total = row->TotalScale;
        local = row->LocalScale;
        found = true;
    }
    if (!found) return 0;
    // A stored scale no drawing can be drawn at (0 steps the slope lines by nothing) is a data error.
    if (!IsDrawingScale(total) || !IsDrawingScale(local)) {
        acutPrintf("\n%s中%s的绘图比例无效（TotalScale=%g，LocalScale=%g）：%s", DrawingLayoutRow::kTable, drawingName,
                   total, local, kBadDrawingScale);
        return 0;
    }
    FillDrawingSetup(sheet, total, local, ReadRegistryString(kCurrentDrawing, kDrawingObjectValue), out);
    return 1;
}

void FillDrawingSetup(const CString& sheet, double total, double local, const CString& half, DrawingParameters* out) {
    out->TotalScale = total;
    out->LocalScale = local;
    SheetTextStyles(sheet, out);
    SetScaledSettings(out);
    out->HalfBridge = HalfBridgeOf(half);
}

CString HalfBridgeOf(const CString& half) { return half == "左半桥" || half == "右半桥" ? half : CString("全桥"); }

void SetDefaultDrawingSetup() {
    DrawingParameters& dp = g_DrawingParameters;
    dp.TotalScale = 100;
    dp.LocalScale = 100;
    SheetTextStyles("A3", &dp);
    SetScaledSettings(&dp);
    dp.HalfBridge = "全桥";
    OnDrawingParametersChanged();
}

void OnDrawingParametersChanged() { SetHiddenLineWidth(g_DrawingParameters.ThinLineWidth); }

RebarDrawDefaults DefaultRebarDrawDefaults() {
    RebarDrawDefaults d;
    d.CoverThickness = 5.0;
    d.RebarColor = 5;
    d.RebarLineWidth = 0.35 * g_DrawingParameters.SymbolScale;
    d.DetailTextColor = 6;
    d.DetailTextStyle = "西文_6号";
    return d;
}

bool OnDrawingLoaded() {
    // A drawing that records which drawing it is becomes the current drawing, whatever drawing the
    // settings named last (another sheet made since, or none in a new settings home): its title,
    // its row and its set-up are its own. The settings' drawing serves only a drawing that records none.
    DrawingIdentity own;
    const bool named = LoadDrawingIdentity(&own) != 0;
    if (named) {
        for (const auto& [value, text] : {std::pair{kDrawingNameValue, own.name}, std::pair{kDrawingTypeValue, own.type},
                                         std::pair{kDrawingObjectValue, own.half}})
            if (ReadRegistryString(kCurrentDrawing, value) != text) WriteRegistryString(kCurrentDrawing, value, text);
    }
    CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    g_ParametersRecordedAtLoad = LoadDrawingParameterRecord(&g_DrawingParameters) != 0;
    if (!g_ParametersRecordedAtLoad) {
        if (!LoadDrawingSetup(g_ProjectDatabase, name, &g_DrawingParameters)) SetDefaultDrawingSetup();
        SendDdeCommand("init ");
        g_InitHandedAtLoad = true;
    } else if (named) {
        g_DrawingParameters.HalfBridge = HalfBridgeOf(own.half);
    }
    OnDrawingParametersChanged();
    return ReopenDrawingProjects();
}

int LoadDrawingCoordinateSystems(CDaoDatabase* db, const char* drawingName, DrawingCoordinateSystems* out,
                                 bool* foundRow) {
    if (foundRow) *foundRow = false;
    if (!db) return 0;
    DrawingCoordinateSystems found = *out;
    bool named = false;
    RowRead read = ForEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow& row) {
        if (row.DrawingName != drawingName) return;
        named = true;
        found.SECSX = row.SECSX;
        found.SECSY = row.SECSY;
        found.GCSX = row.GCSX;
        found.GCSY = row.GCSY;
        found.GCSA = row.GCSA;
    });
    if (!read) return 0;
    if (const DrawingLayoutRow* kept = DrawingRowForRun(drawingName)) {
        named = true;
        found.SECSX = kept->SECSX;
        found.SECSY = kept->SECSY;
        found.GCSX = kept->GCSX;
        found.GCSY = kept->GCSY;
        found.GCSA = kept->GCSA;
    }
    *out = found;
    if (foundRow) *foundRow = named;
    return 1;
}

namespace {

// Edits the layout drawing's row with the fields the writer sets, or the row kept for the run.
template <typename Fn, typename KeptFn>
int EditLayoutRow(CDaoDatabase* db, Fn setFields, KeptFn setKept) {
    if (!db) return 0;
    if (DrawingLayoutRow* kept = DrawingRowForRun(kLayoutDrawingType)) {
        setKept(*kept);
        return 1;
    }
    bool edited = false;
    RowRead read = EditEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow&, CDaoRecordset& rs) {
        rs.Edit();
        setFields(rs);
        rs.Update();
        edited = true;
        return false;
    }, DrawingLayoutRowNamed(kLayoutDrawingType));
    if (!read) {
        AfxMessageBox(RefusedWriteMessage(db, kNoDrawingLayoutTable), MB_OK);
        return 0;
    }
    if (!edited) {
        // No row to edit: said so, rather than an edit of no record.
        AfxMessageBox("没有桥型布置图绘图信息！", MB_OK);
        return 0;
    }
    return 1;
}

}  // namespace

int SavePlanOriginToProject(CDaoDatabase* db, DrawingCoordinateSystems cs) {
    return EditLayoutRow(
        db,
        [&](CDaoRecordset& rs) {
            rs.SetFieldValue("GCSX", COleVariant(cs.GCSX));
            rs.SetFieldValue("GCSY", COleVariant(cs.GCSY));
            rs.SetFieldValue("GCSA", COleVariant(cs.GCSA));
        },
        [&](DrawingLayoutRow& kept) {
            kept.GCSX = cs.GCSX;
            kept.GCSY = cs.GCSY;
            kept.GCSA = cs.GCSA;
        });
}

int SaveElevationOriginToProject(CDaoDatabase* db, DrawingCoordinateSystems cs) {
    return EditLayoutRow(
        db,
        [&](CDaoRecordset& rs) {
            rs.SetFieldValue("SECSX", COleVariant(cs.SECSX));
            rs.SetFieldValue("SECSY", COleVariant(cs.SECSY));
        },
        [&](DrawingLayoutRow& kept) {
            kept.SECSX = cs.SECSX;
            kept.SECSY = cs.SECSY;
        });
}

void ReloadRouteRecords() {
    LoadElevationOrigin(&g_DrawingCoordinateSystems);
    LoadPlanOrigin(&g_DrawingCoordinateSystems);
}

void FillTitleBlock() {
    ModuleResourceScope resources;
    if (!ReadTitleBlockRecord(&g_TitleBlock)) {
        // The project is only checked here: a project without its general table stops the filling.
        GeneralInfoRow general;
        if (g_ProjectDatabase && ReadFirstRow(g_ProjectDatabase, general).status == RowStatus::Failed) return;
        g_TitleBlock.SheetSize = "A3";
    }
    if (!ReadRebarDrawDefaults(&g_RebarDrawDefaults)) {
        g_RebarDrawDefaults = DefaultRebarDrawDefaults();
        // Said of a drawing nothing has set up: one Init set up (or the load, as the drawing the
        // settings name) keeps its settings, and its rebar defaults are the defaults until the rebar
        // tools set them.
        DrawingParameters recorded;
        if (!ReadDrawingParameterRecord(&recorded)) {
            acutPrintf("\n 图形没有进行缺省设置！\n");
            SendCommandToAcad("\x03");
        }
    }
    CString chinese, english;
    ReadSteelBarFonts(&chinese, &english);
    g_ChineseTextWidthFactor = chinese == "FSDB" ? 0.75 : 1.0;
}
