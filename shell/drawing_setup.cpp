// Every step makes or updates what it needs, so running the set-up twice gives the same drawing.
#include "shell/drawing_setup.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>
#include "draw/arrow_blocks.h"
#include "draw/system_variables.h"
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "project/vocabulary.h"
#include "shell/drawing_projects.h"
#include "shell/drawing_state.h"
#include "project/project_database.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_row_for_run.h"
#include "project/general_rows.h"
#include "project/project_writes.h"
#include "project/refusals.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"
#include "shell/text_style_fonts.h"

namespace {

const LayerDefRow* FindLayerRow(const char* name) {
    for (const LayerDefRow& row : LayerDefTable)
        if (CString(row.name) == name) return &row;
    return nullptr;
}

// The set-up's names that the drawing holds with other settings, by kind, and whether its current
// dimension settings were kept otherwise: what a set-up that keeps them says once it is done.
struct HeldOtherwise {
    std::vector<CString> layers, textStyles, dimStyles;
    bool currentDimSettings = false;  // the drawing's current dimension style and settings
};

// Whether the set-up makes or updates the thing of that name: always when it replaces what the drawing
// holds; when it keeps that, only where the drawing holds none of it (one held otherwise is noted).
template <class HeldOtherwiseFn>
bool MakesIt(HeldSettings held, bool exists, const char* name, std::vector<CString>& noted, HeldOtherwiseFn otherwise) {
    if (held == HeldSettings::Replaced || !exists) return true;
    if (otherwise()) noted.push_back(name);
    return false;
}

// The layers of the names; "Travenna" (the system's own) is made off, frozen and locked.
void CreateLayers(std::span<const char* const> names, HeldSettings held, HeldOtherwise& noted) {
    for (const char* name : names) {
        const LayerDefRow* row = FindLayerRow(name);
        if (!row) continue;
        const bool own = CString(name) == "Travenna";
        if (!MakesIt(held, LayerExists(name), name, noted.layers, [&] {
                return LayerHeldOtherwise(name, row->linetype, row->colorIndex) ||
                       (own && LayerStateHeldOtherwise(name, true, true, true));
            }))
            continue;
        CreateLayer(row->name, row->linetype, row->colorIndex);
        if (own) SetLayerState(name, true, true, true);
    }
}

// The fixed height the set-up gives the text style of row k: its paper height at the drawing's
// symbol scale, two thirds of it in TrueType (the drawing's font list, when it holds one).
double SetUpTextHeight(int k, const std::optional<DrawingFonts>& fonts) {
    const double height = TextStyleTable[k].height * g_DrawingParameters.SymbolScale;
    return fonts && fonts->trueType ? height * kTrueTypeHeightFactor : height;
}

std::optional<DrawingFonts> DrawingFontsListed() {
    DrawingFonts fonts;
    return ReadDrawingFonts(&fonts) ? std::optional(fonts) : std::nullopt;
}

void CreateTextStyles(HeldSettings held, HeldOtherwise& noted) {
    const std::optional<DrawingFonts> fonts = DrawingFontsListed();
    for (int k = 0; k < kTextStyleCount; ++k) {
        const TextStyleRow& row = TextStyleTable[k];
        const double height = SetUpTextHeight(k, fonts);
        AcDbObjectId id;
        const bool exists = GetTextStyleId(row.name, &id) != 0;
        if (!fonts || !fonts->trueType) {
            const char* font = fonts ? static_cast<LPCTSTR>(fonts->western) : row.fontFile;
            const char* bigFont = fonts ? static_cast<LPCTSTR>(fonts->chinese) : row.bigFontFile;
            if (MakesIt(held, exists, row.name, noted.textStyles, [&] {
                    return ShxTextStyleHeldOtherwise(row.name, font, bigFont, height, row.widthFactor, 0);
                }))
                CreateShxTextStyle(row.name, font, bigFont, height, row.widthFactor, 0);
        } else {
            const char* face = k < 7 ? static_cast<LPCTSTR>(fonts->chinese) : kTrueTypeMarker;
            if (MakesIt(held, exists, row.name, noted.textStyles, [&] {
                    return TrueTypeTextStyleHeldOtherwise(row.name, face, height, row.widthFactor, 0);
                }))
                CreateTrueTypeTextStyle(row.name, face, height, row.widthFactor, 0);
        }
    }
    if (!fonts) WriteDrawingFonts("FSDB", "FSDB_E");
}

// Each text style's dimension style, for the text style of its name as the drawing holds it.
void CreateDimStyles(HeldSettings held, HeldOtherwise& noted) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (const TextStyleRow& row : TextStyleTable) {
        const bool exists = db && !db->recordId(db->dimStyleTableId(), row.name).isNull();
        if (MakesIt(held, exists, row.name, noted.dimStyles, [&] { return DimStyleHeldOtherwise(row.name, row.name); }))
            CreateDimStyle(row.name, row.name);
    }
}

// The dimension style of the drawing's dimension texts made current, with its settings. A drawing
// whose current dimension style or settings came with its file keeps them where the set-up keeps what
// it holds.
void SetCurrentDimensionSettings(HeldSettings held, HeldOtherwise& noted) {
    const char* style = g_DrawingParameters.DimTextStyle;
    if (held == HeldSettings::Kept && DrawingGaveDimensionSettings()) {
        noted.currentDimSettings = CurrentDimSettingsHeldOtherwise(style);
        return;
    }
    if (!SetCurrentDimStyle(style)) AfxMessageBox("设置当前缺省标注风格失败！", MB_OK);
}

// "图层 钢筋、标注；文字样式 中文_3号" and so on: what the set-up kept otherwise than it sets it.
void SayHeldOtherwise(const HeldOtherwise& noted) {
    CString said;
    auto add = [&](const char* kind, const std::vector<CString>& names) {
        if (names.empty()) return;
        said += said.IsEmpty() ? "" : "；";
        said += kind;
        for (std::size_t i = 0; i < names.size(); ++i) said += (i == 0 ? " " : "、") + names[i];
    };
    add("图层", noted.layers);
    add("文字样式", noted.textStyles);
    add("标注样式", noted.dimStyles);
    if (noted.currentDimSettings) said += CString(said.IsEmpty() ? "" : "；") + "当前标注样式及标注变量（$DIMSTYLE、$DIMSCALE 等）";
    if (said.IsEmpty()) return;
    acutPrintf("\n本图已有本系统所用的下列名称，其设置与本系统的不同，保留本图原有的设置：%s。运行 Init 则按本系统设置。",
               static_cast<LPCTSTR>(said));
}

// The drawing's "DRAWING_PARAMETER" record made to hold the parameters; one that holds them already
// is left as it is (a new record would be a change of the drawing). False when the drawing's
// dictionary cannot be had.
bool KeepDrawingParameters(const DrawingParameters& dp) {
    DrawingParameters recorded;
    if (ReadDrawingParameterRecord(&recorded)) {
        recorded.HalfBridge = dp.HalfBridge;  // not recorded
        if (recorded == dp) return true;
    }
    return SaveDrawingParameterRecord(dp) != 0;
}

}  // namespace

void LoadDrawingState(SetUpParameters parameters, HeldSettings held) {
    CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    CString family = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    if (name.IsEmpty()) return;
    bool rowFound = false;
    if (g_ProjectDatabase) LoadDrawingCoordinateSystems(g_ProjectDatabase, name, &g_DrawingCoordinateSystems, &rowFound);
    // The elevation origin the drawing's row gives is set, as one the drawing keeps is: every layout
    // element then places itself by it alike. An origin the drawing keeps stays the drawing's. A row
    // still at (0, 0), as every new row is, gives none: the ground line or the ruler sets it.
    DrawingCoordinateSystems kept;
    if (LoadElevationOrigin(&kept) == 1) {
        g_DrawingCoordinateSystems.SECSX = kept.SECSX;
        g_DrawingCoordinateSystems.SECSY = kept.SECSY;
    } else if (rowFound && family == kLayoutDrawingType && ElevationOriginGiven(g_DrawingCoordinateSystems)) {
        SaveElevationOrigin(g_DrawingCoordinateSystems);
    }
    if (parameters == SetUpParameters::FromLayoutRow && !LoadDrawingSetup(g_ProjectDatabase, name, &g_DrawingParameters))
        SetDefaultDrawingSetup();
    OnDrawingParametersChanged();
    if (!KeepDrawingParameters(g_DrawingParameters)) return;
    HeldOtherwise noted;
    CreateTextStyles(held, noted);
    CreateArrowBlock();
    CreateLeaderBlock();
    CreateDimStyles(held, noted);
    if (family == kLayoutDrawingType) {
        static const char* const layers[] = {"图框", "标注", "注释", "表格", "标题", "附注", "虚线",
                                             "点划线", "桥梁", "地形地物", "地质", "水文", "路线", "排图"};
        CreateLayers(layers, held, noted);
    } else {
        static const char* const layers[] = {"图框", "标注", "注释", "表格", "标题", "附注", "虚线",
                                             "点划线", "桥梁", "结构", "钢筋", "Travenna", "排图"};
        CreateLayers(layers, held, noted);
    }
    SetCurrentDimensionSettings(held, noted);
    SayHeldOtherwise(noted);
}

void SetUpLoadedDrawing() {
    // The set-up changes the drawing in memory only: opening a drawing never writes its file (what
    // another program keeps in it would be lost to a write nobody asked for). A save keeps the set-up.
    // A drawing that records which drawing it is was set up by Init: it is set up again as its own.
    // Any other (a new drawing, another program's file, one of an earlier version) gains what it
    // lacks and keeps every layer and style it holds of the set-up's names as it is.
    DrawingIdentity own;
    const bool recorded = LoadDrawingIdentity(&own) != 0;
    // Known by the drawing's own record: a drawing read from a file that records no Init was set up
    // by none, whatever drawing the settings home names (one drawn in an earlier run, another file);
    // the layers it holds are its file's. A new drawing holds what its set-up at load gave it alone,
    // the drawing the home names (nothing when the home names none).
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool readFromFile = db && db->fileSeen().identity.known();
    g_LoadedWithoutInit = !recorded && (readFromFile || ReadRegistryString(kCurrentDrawing, kDrawingNameValue).IsEmpty());
    if (recorded)
        LoadDrawingState(SetUpParameters::AsSet, HeldSettings::Replaced);
    else
        LoadDrawingState(SetUpParameters::FromLayoutRow, HeldSettings::Kept);
}

namespace {

// Says that the drawing is to be set up by Init first, and why (`lacking`), and notes the refusal.
void SayNotSetUp(const CString& lacking, const char* as) {
    CString said;
    if (as)
        said.Format("当前图形尚未用 Init 设置为%s（%s）：先运行 Init，选择%s。", as, static_cast<LPCTSTR>(lacking), as);
    else
        said.Format("当前图形尚未用 Init 设置（%s）：先运行 Init。", static_cast<LPCTSTR>(lacking));
    acutPrintf("\n%s", static_cast<LPCTSTR>(said));
    NoteRefusal(said);
}

}  // namespace

bool DrawingSetUpWith(std::span<const char* const> layers, const char* as) {
    for (const char* layer : layers) {
        if (LayerExists(layer)) continue;
        SayNotSetUp(CString("没有图层 ") + layer, as);
        return false;
    }
    // The layers of a drawing loaded without a record of Init are its own (another program's drawing
    // may hold layers of these names), whatever its set-up at load gave it: only Init, which records
    // it, sets it up.
    DrawingIdentity own;
    if (g_LoadedWithoutInit && !LoadDrawingIdentity(&own)) {
        SayNotSetUp("图中没有 Init 的记录", as);
        return false;
    }
    return true;
}

bool DrawingSetUpByInit() {
    if (std::all_of(std::begin(kLayoutDrawingLayers), std::end(kLayoutDrawingLayers), LayerExists))
        return DrawingSetUpWith(kLayoutDrawingLayers);
    return DrawingSetUpWith(kSheetDrawingLayers);
}

namespace {

// The scales into the first row of the name (and of a type holding the type, when one is given);
// with a type and no such row, a new row of the drawing: its name, "Draw<n>" after the n rows
// there, the type, the sheet, the scales, the icon "图标1", no corner icon and zeros.
DrawingSetup::Result WriteDrawingRow(CDaoDatabase* db, const DrawingSetup::Drawing& drawing, double total,
                                     double local, const CString& sheet) {
    using DrawingSetup::Result;
    const bool named = !drawing.type.IsEmpty();
    CString totalText, localText;
    totalText.Format("%lf", total);
    localText.Format("%lf", local);
    long rows = 0;
    bool found = false;
    RowRead written = EditEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow& row, CDaoRecordset& rs) {
        if (row.DrawingName != drawing.name || (named && row.DrawingType.Find(drawing.type) < 0)) {
            ++rows;
            return true;
        }
        found = true;
        rs.Edit();
        rs.SetFieldValue("TotalScale", static_cast<LPCTSTR>(totalText));
        rs.SetFieldValue("LocalScale", static_cast<LPCTSTR>(localText));
        if (named) rs.SetFieldValue("DrawingRange", static_cast<LPCTSTR>(sheet));
        rs.Update();
        return false;
    });
    if (!written) return Result::TableFailed;
    if (found) return Result::Applied;
    if (!named) return Result::NoRow;
    CString id;
    id.Format("Draw%ld", rows + 1);
    const bool added = static_cast<bool>(WriteRows(db, DrawingLayoutRow::kTable, RowQuery::All(), [&](CDaoRecordset& rs) {
        rs.AddNew();
        rs.SetFieldValue("DrawingName", static_cast<LPCTSTR>(drawing.name));
        rs.SetFieldValue("DrawingFile", static_cast<LPCTSTR>(id));
        rs.SetFieldValue("DrawingType", static_cast<LPCTSTR>(drawing.type));
        rs.SetFieldValue("DrawingRange", static_cast<LPCTSTR>(sheet));
        rs.SetFieldValue("TotalScale", static_cast<LPCTSTR>(totalText));
        rs.SetFieldValue("LocalScale", static_cast<LPCTSTR>(localText));
        rs.SetFieldValue("IconType", "图标1");
        rs.SetFieldValue("CornerIcon", "不绘制");
        for (int i = 8; i < rs.GetFieldCount(); ++i) rs.SetFieldValue(i, "0");
        rs.Update();
    }));
    return added ? Result::Applied : Result::TableFailed;
}

// The row a drawing named with its type keeps for the run when the project cannot take it: the one
// kept already, else the project's row as WriteDrawingRow would find it, else a new row's values;
// with the sheet and scales chosen.
DrawingLayoutRow RowForRun(CDaoDatabase* db, const DrawingSetup::Drawing& drawing, double total, double local,
                           const CString& sheet) {
    DrawingLayoutRow row;
    if (const DrawingLayoutRow* kept = DrawingRowForRun(drawing.name, drawing.type)) {
        row = *kept;
    } else {
        bool found = false;
        ForEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow& r) {
            found = r.DrawingName == drawing.name && r.DrawingType.Find(drawing.type) >= 0;
            if (found) row = r;
            return !found;
        });
        if (!found) {
            row.DrawingName = drawing.name;
            row.DrawingType = drawing.type;
            row.IconType = "图标1";
            row.CornerIcon = "不绘制";
        }
    }
    row.DrawingRange = sheet;
    row.TotalScale = total;
    row.LocalScale = local;
    return row;
}

}  // namespace

DrawingSetup::Result DrawingSetup::Apply(const Drawing& drawing, double total, double local, const CString& sheet) {
    DrawingParameters& dp = g_DrawingParameters;
    const bool named = !drawing.type.IsEmpty();
    if (named && g_ProjectDatabase) {
        // The parameters the drawing's row gives, as the set-up after the dialog takes them.
        FillDrawingSetup(sheet, total, local, dp.HalfBridge, &dp);
    } else {
        dp.TotalScale = total;
        dp.LocalScale = local;
        DeriveSymbolScale(dp);
    }
    OnDrawingParametersChanged();
    SetLtScale(0.2 * dp.SymbolScale);
    if (!g_ProjectDatabase) {
        // A drawing of no project keeps its scales in itself; one named alone needs its row.
        if (!named) return Result::TableFailed;
        SaveDrawingIdentity({drawing.name, drawing.type, dp.HalfBridge});
        SaveDrawingParameterRecord(dp);
        return Result::Applied;
    }
    if (DrawingLayoutRow* kept = named ? nullptr : DrawingRowForRun(drawing.name)) {
        // The drawing's row is the run's (the project could not take it): the scales go there.
        kept->TotalScale = total;
        kept->LocalScale = local;
        SaveDrawingParameterRecord(dp);
        return Result::Applied;
    }
    Result row = WriteDrawingRow(g_ProjectDatabase, drawing, total, local, sheet);
    if (named && row == Result::TableFailed && !g_ProjectDatabase->fileProblem().IsEmpty()) {
        // A project file that cannot take the row: the drawing is set up for this run alone.
        g_DrawingRowForRun = RowForRun(g_ProjectDatabase, drawing, total, local, sheet);
        row = Result::NotInProject;
    } else if (named && row == Result::Applied) {
        g_DrawingRowForRun.reset();
    }
    if (row != Result::Applied && row != Result::NotInProject) return row;
    if (named) {
        WriteRegistryString(kCurrentDrawing, kDrawingNameValue, drawing.name);
        WriteRegistryString(kCurrentDrawing, kDrawingTypeValue, drawing.type);
        WriteRegistryString(kCurrentDrawing, kDrawingObjectValue, dp.HalfBridge);
        SaveDrawingIdentity({drawing.name, drawing.type, dp.HalfBridge});
        RecordDrawingProjects(g_ProjectDatabase, g_HalfBridgeDatabase);
    }
    SaveDrawingParameterRecord(dp);
    return row;
}
