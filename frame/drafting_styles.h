// What the drawing-control dialog and the drafting settings dialogs share: the five annotation
// layers with the text-style role of each in DrawingParameters, the drawing and dimension units
// as their boxes show them, and the restyling of the drawing after a scale or style change.
#pragma once
#include "project/drawing_parameters.h"
#include "platform/mfc/afxwin.h"

// The layers 图框, 标题, 注释, 表格, 附注, in this order, with their roles.
struct AnnotationLayer {
    const char* layer;
    CString DrawingParameters::*style;
};
extern const AnnotationLayer kAnnotationLayers[5];

// 绘图单位 "m", "dm", "cm", "mm" = 1000, 100, 10, 1 millimetres; no selection gives 10.
double DrawingUnitOf(const CString& item);
// The item of a drawing unit: 1000 m, 100 dm, 1 mm, any other value cm.
const char* DrawingUnitItem(double unitMm);
// 标注单位 "m(米)" … "mm(毫米)" = 1000, 100, 10, 1 with the linear factors 0.01, 0.1, 1, 10;
// no selection gives 10 and 1.
void DimensionUnitOf(const CString& item, double* unitMm, double* linearFactor);
// The item of a linear factor read from the drawing (factor × 100 truncated: 1 m, 10 dm, 1000 mm,
// any other cm).
const char* DimensionUnitItem(double linearFactor);

// Selects the item whose text is exactly the text; nothing when it is not listed. True when found.
bool SelectExact(CComboBox& box, const CString& text);
// The text of the selected item; "" when nothing is selected.
CString SelectedText(const CComboBox& box);

// Selects in each annotation layer's box the style its texts use (the role's style when the layer
// has no text), remembering the selection, and the current dimension style ("STANDARD" when it is
// not listed).
void SelectCurrentStyles(CComboBox styles[5], CString lastSelected[5], CComboBox& dimStyle,
                         const DrawingParameters& dp);

// Remakes the seven Chinese text styles at the symbol scale, and the dimension styles of 中文_0号
// to 中文_4号.
void RemakeChineseStyles(double symbolScale);
// Gives the texts of each layer marked changed its role's style and that style's height.
void UpdateChangedLayers(const bool changed[5], const DrawingParameters& dp);
// Sets the dimension unit of dp and the linear factor of the current dimension style from the
// item, and makes its dimensions take the factor up.
void ApplyDimensionUnit(const CString& item, DrawingParameters* dp);
