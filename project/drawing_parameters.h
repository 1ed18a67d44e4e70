// The per-drawing records: the drafting settings of the current drawing, the title-block fields and
// the rebar drawing defaults, with their one instance each (in the base's state object). The drawing services below the shell
// read them and keep them in the drawing; the shell fills them when a drawing is loaded.
#pragma once
#include "platform/mfc/cstring.h"

// Scales, linetypes, text styles and line widths of the current drawing. Fields 1 to 18 are what the
// drawing's "DRAWING_PARAMETER" record keeps, in this order.
struct DrawingParameters {
    double TotalScale = 0;       // drawing units per unit of paper
    double LocalScale = 0;       // cross-section scale
    double DrawingUnitMm = 0;    // millimetres per drawing unit
    double DimensionUnitMm = 0;  // millimetres per dimension unit
    double SymbolScale = 0;      // paper millimetres to drawing units (text heights, widths, symbols)
    CString SolidLinetype;
    CString DashedLinetype;
    CString CenterLinetype;
    CString DimTextStyle;
    CString FrameTextStyle;
    CString TitleTextStyle;
    CString NoteTextStyle;
    CString TableTextStyle;
    CString RemarkTextStyle;
    double ExtraThickLineWidth = 0;   // 特粗
    double MediumThickLineWidth = 0;  // 中粗
    double ThickLineWidth = 0;        // 粗
    double ThinLineWidth = 0;         // 细
    CString HalfBridge;               // "全桥", "左半桥" or "右半桥"; not stored in the drawing
    bool operator==(const DrawingParameters&) const = default;
};

// A drawing scale (the n of 1:n) a drawing can be drawn at: above 0 and kept whole by the six
// decimals the project stores it with, and no larger than 1:1000000. A scale of 0 would step every
// scaled spacing (slope lines, hatches) by nothing.
inline bool IsDrawingScale(double n) { return n >= 0.001 && n <= 1e6; }
inline constexpr const char kBadDrawingScale[] = "绘图比例须在0.001与1000000之间。";

// Paper millimetres to drawing units, derived here and nowhere else: the overall scale over the
// millimetres a drawing unit holds (10 when the unit is not set).
inline void DeriveSymbolScale(DrawingParameters& dp) {
    dp.SymbolScale = dp.TotalScale / (dp.DrawingUnitMm > 0 ? dp.DrawingUnitMm : 10);
}

// The title-block fields, in the order of the drawing's "DRAWING_FRAME_MESSAGE" record. Only
// SheetSize is read elsewhere; the unnamed numbers are carried as they were stored.
struct TitleBlock {
    CString DeptName;
    CString ProjectName;
    CString BridgeName;
    CString DrawingName;
    CString SheetSize = "A3";
    double Real1 = 0;
    int Int1 = 0;
    int Int2 = 0;
    double Real2 = 0;
    double Real3 = 0;
    int Int3 = 0;
    CString TemplateFileName;
};

// Defaults of the interactive rebar drawings ("STEEL_DRAW_ATTRIBUTE").
struct RebarDrawDefaults {
    double CoverThickness = 0;  // cm
    int RebarColor = 0;         // colour index
    double RebarLineWidth = 0;  // drawing units
    int DetailTextColor = 0;    // colour index
    CString DetailTextStyle;
};

// The current drawing's settings: all zero until the first drawing is loaded (members of the base's
// state object, project_state.h).
extern DrawingParameters& g_DrawingParameters;
extern TitleBlock& g_TitleBlock;
extern RebarDrawDefaults& g_RebarDrawDefaults;
// Whether the drawing held its parameters (its "DRAWING_PARAMETER" record) as it was loaded: a drawing
// of this system. Another program's file and a new drawing are given the record by their set-up at
// load, which makes them no drawing of the project's (a member of the base's state object).
extern bool& g_ParametersRecordedAtLoad;
// Whether the drawing the host loaded recorded no Init and was read from a file (whatever drawing the
// settings home names), or is new and its load set nothing up (a home that names no drawing): layers
// of the set-up's names it holds (another program's, on the same layer standard) are no sign of a
// set-up, and the drawing commands wait for Init, which records it (a member of the base's state
// object).
extern bool& g_LoadedWithoutInit;
// 0.75 when the SteelBar Chinese font is "FSDB", else 1.0; read by the rebar labels.
extern double& g_ChineseTextWidthFactor;
