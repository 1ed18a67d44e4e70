// Unit mappings and the restyling steps of the drafting dialogs.
#include "frame/drafting_styles.h"

#include <cstdlib>
#include "draw/dimension_styles.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "drafting/text_style_tools.h"

// The order is fixed: the index is shared with the style boxes, the change marks and the first
// five Box values of the dialogs, so a row moved here would restyle the wrong layer.
const AnnotationLayer kAnnotationLayers[5] = {
    {"图框", &DrawingParameters::FrameTextStyle}, {"标题", &DrawingParameters::TitleTextStyle},
    {"注释", &DrawingParameters::NoteTextStyle},  {"表格", &DrawingParameters::TableTextStyle},
    {"附注", &DrawingParameters::RemarkTextStyle},
};

namespace {
// The factor is 10 divided by unitMm, as a length of one drawing unit counts as 1 cm: metres give
// 10 / 1000 = 0.01.
struct DimensionUnit {
    const char* item;
    double unitMm;
    double factor;
};
constexpr DimensionUnit kDimensionUnits[] = {
    {"m(米)", 1000, 0.01}, {"dm(分米)", 100, 0.1}, {"cm(厘米)", 10, 1}, {"mm(毫米)", 1, 10}};
}  // namespace

double DrawingUnitOf(const CString& item) {
    if (item == "m") return 1000;
    if (item == "dm") return 100;
    if (item == "mm") return 1;
    return 10;
}

// Exact comparison of doubles holds because the values come from DrawingUnitOf as whole numbers.
const char* DrawingUnitItem(double unitMm) {
    if (unitMm == 1000) return "m";
    if (unitMm == 100) return "dm";
    if (unitMm == 1) return "mm";
    return "cm";
}

void DimensionUnitOf(const CString& item, double* unitMm, double* linearFactor) {
    *unitMm = 10;
    *linearFactor = 1;
    // The item texts differ, so at most one row matches; with no match the centimetre values set
    // above stay.
    for (const DimensionUnit& u : kDimensionUnits)
        if (item == u.item) {
            *unitMm = u.unitMm;
            *linearFactor = u.factor;
        }
}

const char* DimensionUnitItem(double linearFactor) {
    // Whole hundredths make the factor usable in a switch: 0.1 gives 10 and so dm, 1 gives 100 and
    // falls to the default, cm.
    switch (static_cast<int>(linearFactor * 100)) {
    case 1: return "m(米)";
    case 10: return "dm(分米)";
    case 1000: return "mm(毫米)";
    default: return "cm(厘米)";
    }
}

bool SelectExact(CComboBox& box, const CString& text) {
    int i = box.FindStringExact(-1, text);
    // When the text is not found the index is -1, which clears the selection instead of keeping
    // the former one.
    box.SetCurSel(i);
    return i >= 0;
}

CString SelectedText(const CComboBox& box) {
    CString text;
    int i = box.GetCurSel();
    // Without a selection the index is -1, for which there is no text to fetch.
    if (i >= 0) box.GetLBText(i, text);
    return text;
}

void RemakeChineseStyles(double symbolScale) {
    for (int i = 0; i < 7; ++i) {
        const TextStyleRow& row = TextStyleTable[i];
        // Heights in the table are for scale 1: a row height of 3 at symbol scale 2 gives 6.
        CreateTrueTypeTextStyle(row.name, row.fontFile, row.height * symbolScale, row.widthFactor, 0);
    }
    // Each dimension style bears the name of a text style made in the loop above, so the text
    // styles come first.
    for (int i = 0; i < 5; ++i) CreateDimStyle(TextStyleTable[i].name, TextStyleTable[i].name);
}

void UpdateChangedLayers(const bool changed[5], const DrawingParameters& dp) {
    for (int i = 0; i < 5; ++i) {
        // Unmarked layers keep their texts as they are, including styles set by hand.
        if (!changed[i]) continue;
        const CString& style = dp.*kAnnotationLayers[i].style;
        double height = 0;
        GetTextStyleHeight(style, &height);
        UpdateTextsOnLayer(kAnnotationLayers[i].layer, style, height);
    }
}

void ApplyDimensionUnit(const CString& item, DrawingParameters* dp) {
    // The name is allocated for the caller: it is copied, then freed. Without a current style the
    // name is empty.
    char* current = GetCurrentDimStyleName();
    CString style = current ? current : "";
    free(current);
    double factor = 1;
    DimensionUnitOf(item, &dp->DimensionUnitMm, &factor);
    SetDimStyleLinearFactor(style, factor);
    // Replacing the style by itself makes the dimensions already drawn take the new factor.
    ReplaceDimensionStyle(style, style);
    SetCurrentDimStyle(style);
}

void SelectCurrentStyles(CComboBox styles[5], CString lastSelected[5], CComboBox& dimStyle,
                         const DrawingParameters& dp) {
    for (int i = 0; i < 5; ++i) {
        // What the layer's texts really use goes before the stored role, which may be out of date.
        CString style = GetLayerTextStyle(kAnnotationLayers[i].layer);
        if (style.IsEmpty()) style = dp.*kAnnotationLayers[i].style;
        SelectExact(styles[i], style);
        lastSelected[i] = SelectedText(styles[i]);
    }
    char* current = GetCurrentDimStyleName();
    // The null test comes first, as a missing name cannot be looked up; free accepts null.
    if (!current || !SelectExact(dimStyle, current)) SelectExact(dimStyle, "STANDARD");
    free(current);
}
