// The rebar drawings' parameters come from the drawing's record or the sheet's table; their widths,
// colours, text sizes and fonts from the older rebar module's settings when the drawing has none.
#include "shell/rebar_drawing_setup.h"

#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "project/registry_settings.h"

int FillDrawingParameters(const char* sheet, double scale, DrawingParameters* dp) {
    DrawingParameters record;
    bool hasRecord = ReadDrawingParameterRecord(&record) != 0;
    if (hasRecord) {
        *dp = record;
    } else {
        static const struct {
            const char* sheet;
            const char* styles[6];  // 标注, 图框, 标题, 注释, 表格, 附注
        } table[] = {
            {"A0", {"标注_2号", "中文_0号", "中文_1号", "中文_3号", "中文_2号", "中文_2号"}},
            {"A1", {"标注_3号", "中文_1号", "中文_2号", "中文_4号", "中文_3号", "中文_3号"}},
            {"A2", {"标注_4号", "中文_2号", "中文_3号", "中文_5号", "中文_4号", "中文_4号"}},
            {"A3", {"标注_5号", "中文_3号", "中文_4号", "中文_5号", "中文_5号", "中文_5号"}},
            {"A4", {"标注_6号", "中文_4号", "中文_5号", "中文_6号", "中文_6号", "中文_6号"}},
        };
        bool found = false;
        for (const auto& row : table) {
            if (CString(sheet) != row.sheet) continue;
            dp->DimTextStyle = row.styles[0];
            dp->FrameTextStyle = row.styles[1];
            dp->TitleTextStyle = row.styles[2];
            dp->NoteTextStyle = row.styles[3];
            dp->TableTextStyle = row.styles[4];
            dp->RemarkTextStyle = row.styles[5];
            found = true;
        }
        if (!found) return 0;
    }
    double base[4] = {0.7, 0.5, 0.35, 0.25};
    if (hasRecord && record.SymbolScale != 0) {
        base[0] = record.ExtraThickLineWidth / record.SymbolScale;
        base[1] = record.MediumThickLineWidth / record.SymbolScale;
        base[2] = record.ThickLineWidth / record.SymbolScale;
        base[3] = record.ThinLineWidth / record.SymbolScale;
    } else if (!hasRecord) {
        double w[4];
        if (ReadSteelBarLineWidths(&w[0], &w[1], &w[2], &w[3]))
            for (int i = 0; i < 4; ++i) base[i] = w[i];
    }
    dp->TotalScale = dp->LocalScale = scale;
    dp->DrawingUnitMm = dp->DimensionUnitMm = 10;
    DeriveSymbolScale(*dp);
    dp->SolidLinetype = "continuous";
    dp->DashedLinetype = "Acad_iso02w100";
    dp->CenterLinetype = "Acad_iso10w100";
    dp->ExtraThickLineWidth = base[0] * dp->SymbolScale;
    dp->MediumThickLineWidth = base[1] * dp->SymbolScale;
    dp->ThickLineWidth = base[2] * dp->SymbolScale;
    dp->ThinLineWidth = base[3] * dp->SymbolScale;
    return 1;
}

void ApplyDraftingStyles(DrawingParameters dp) {
    double s = dp.SymbolScale;
    CreateArrowBlock();
    short colors[8];
    bool steelColors = ReadSteelBarLayerColors(colors) != 0;
    for (int i = 0; i < 8; ++i)
        SetLayerLinetypeAndColor(LayerDefTable[i].name, LayerDefTable[i].linetype,
                                 steelColors ? colors[i] : LayerDefTable[i].colorIndex);
    double h[7], widthFactor = 0;
    bool found = ReadTextHeightRecord(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &widthFactor) ||
                 ReadSteelBarTextSizes(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &widthFactor);
    if (found) {
        for (int k = 0; k < 7; ++k) TextStyleTable[k].height = TextStyleTable[k + 7].height = h[k];
        for (TextStyleRow& row : TextStyleTable) row.widthFactor = widthFactor;
    }
    CString chinese, english;
    ReadSteelBarFonts(&chinese, &english);
    if (chinese.IsEmpty()) chinese = "宋体";
    if (english.IsEmpty()) english = "CORVANE";
    for (const TextStyleRow& row : TextStyleTable)
        CreateTrueTypeTextStyle(row.name, "宋体", row.height * s, row.widthFactor, 0);
    for (int k = 0; k < kTextStyleCount; ++k) {
        const TextStyleRow& row = TextStyleTable[k];
        bool isChinese = k < 7;
        if (chinese == "FSDB")
            CreateShxTextStyle(row.name, english, isChinese ? static_cast<LPCTSTR>(chinese) : "", row.height * s,
                               row.widthFactor, 0);
        else
            CreateTrueTypeTextStyle(row.name, isChinese ? chinese : english, row.height * s, row.widthFactor, 0);
    }
    for (const TextStyleRow& row : TextStyleTable) CreateDimStyle(row.name, row.name);
}
