// Every step makes or updates what it needs, so running the set-up twice gives the same drawing.
#include "shell/drawing_setup.h"

#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "drafting/drawing_save.h"
#include "platform/mfc/afxwin.h"
#include "shell/drawing_state.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/text_style_fonts.h"

namespace {

const LayerDefRow* FindLayerRow(const char* name) {
    for (const LayerDefRow& row : LayerDefTable)
        if (CString(row.name) == name) return &row;
    return nullptr;
}

void CreateLayers(const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (const LayerDefRow* row = FindLayerRow(names[i])) CreateLayer(row->name, row->linetype, row->colorIndex);
}

void CreateTextStyles() {
    double s = g_DrawingParameters.SymbolScale;
    DrawingFonts fonts;
    if (!ReadDrawingFonts(&fonts)) {
        for (const TextStyleRow& row : TextStyleTable)
            CreateShxTextStyle(row.name, row.fontFile, row.bigFontFile, row.height * s, row.widthFactor, 0);
        WriteDrawingFonts("FSDB", "FSDB_E");
        return;
    }
    for (int k = 0; k < kTextStyleCount; ++k) {
        const TextStyleRow& row = TextStyleTable[k];
        if (!fonts.trueType) {
            CreateShxTextStyle(row.name, fonts.western, fonts.chinese, row.height * s, row.widthFactor, 0);
        } else {
            const char* face = k < 7 ? static_cast<LPCTSTR>(fonts.chinese) : kTrueTypeMarker;
            CreateTrueTypeTextStyle(row.name, face, row.height * s * kTrueTypeHeightFactor, row.widthFactor, 0);
        }
    }
}

}  // namespace

void LoadDrawingState() {
    CString name = ReadRegistryString("Current Drawing", "DrawingName");
    CString family = ReadRegistryString("Current Drawing", "DrawingType");
    if (name.IsEmpty()) return;
    if (g_ProjectDatabase) LoadDrawingCoordinateSystems(g_ProjectDatabase, name, &g_DrawingCoordinateSystems);
    if (!LoadDrawingSetup(g_ProjectDatabase, name, &g_DrawingParameters)) SetDefaultDrawingSetup();
    if (!SaveDrawingParameterRecord(g_DrawingParameters)) return;
    CreateTextStyles();
    CreateArrowBlock();
    CreateLeaderBlock();
    for (const TextStyleRow& row : TextStyleTable) CreateDimStyle(row.name, row.name);
    if (family == "桥型布置图") {
        static const char* const layers[] = {"图框", "标注", "注释", "表格", "标题", "附注", "虚线",
                                             "点划线", "桥梁", "地形地物", "地质", "水文", "路线", "排图"};
        CreateLayers(layers, 14);
    } else {
        static const char* const layers[] = {"图框", "标注", "注释", "表格", "标题", "附注", "虚线",
                                             "点划线", "桥梁", "结构", "钢筋", "Travenna", "排图"};
        CreateLayers(layers, 13);
        SetLayerState("Travenna", true, true, true);
    }
    if (!SetCurrentDimStyle(g_DrawingParameters.DimTextStyle)) AfxMessageBox("设置当前缺省标注风格失败！", MB_OK);
    SaveCurrentDrawing();
}
