// The cap beams' shared steps.
#include "substructure/caps/cap_support.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "substructure/view_support.h"

void ShowMissingCapRow(int pier) {
    CString message;
    message.Format("没有%d号墩台帽梁数据！", pier);
    ShowDataError(message);
}

// The test is for exactly 0, so a very small angle passes and gives very large offsets in views
// that divide by its sine.
int CheckCapSkew(double skew) {
    if (skew != 0) return 1;
    ShowDataError("帽梁与路线前进方向夹角不能等于零！");
    return 0;
}

void DrawCrossfallArrow(const DrawingParameters& style, AcGePoint3d E, double G, double S, const CString& text,
                        const char* group) {
    // The ends lie 5S either side of E, so each moves by 5S · G/100 = 0.05·G·S. With G = 2 and S =
    // 1 they stand 3.1 and 2.9 above E: 0.2 over a length of 10, which is 2 %.
    const AcGePoint3d right(E.x + 5 * S, E.y + 3 * S + 0.05 * G * S, 0);
    const AcGePoint3d left(E.x - 5 * S, E.y + 3 * S - 0.05 * G * S, 0);
    if (G >= 0)
        DrawArrowText(style, right, left, text, group);
    else
        DrawArrowText(style, left, right, text, group);
}

void DrawCapEndMarks(const CBentCapDrawer& cap, AcGePoint3d left, AcGePoint3d right, const char* group) {
    const DrawingParameters& style = cap.Style;
    const double h = NoteTextHeight(style), S = style.SymbolScale;
    // Both marks switch together: with fewer than two elevations neither index is read, and both
    // fall back to their letters.
    const bool values = cap.DrawElevationTexts && cap.ControlElevations.size() >= 2;
    const CString leftText = values ? MarkText(1, cap.ControlElevations[0], 0) : CString("H1");
    const CString rightText = values ? MarkText(1, cap.ControlElevations[1], 0) : CString("H2");
    // The shift is half the text's length at one h per character, so a longer text moves further
    // inwards; "H1" moves by h.
    DrawMarkedPoint(left, leftText, AcGePoint3d(left.x + leftText.GetLength() * h / 2, left.y + 2 * S, 0), style,
                    group);
    DrawMarkedPoint(right, rightText, AcGePoint3d(right.x - rightText.GetLength() * h / 2, right.y + 2 * S, 0), style,
                    group);
}

void DrawCapCentreLine(AcGePoint3d E, double depth, const DrawingParameters& style, const char* group) {
    const double S = style.SymbolScale, h = NoteTextHeight(style);
    ScopedCurrentLayer layer("点划线");
    AddLinePolyline(AcGePoint3d(E.x, E.y + 3 * S, 0), AcGePoint3d(E.x, E.y - depth - 3 * S - 10 * h, 0), group, -1);
    const char* const label[] = {"帽", "梁", "中", "心", "线"};
    // The first character stands S + h below the cap's bottom and the fifth 6h lower, at S + 7h,
    // still above the line's end.
    for (int i = 0; i < 5; ++i)
        AddText(AcGePoint3d(E.x + S + h, E.y - depth - S - h - 1.5 * h * i, 0), label[i], style.NoteTextStyle, group,
                -1, -1, -1, -1);
}

std::array<AcGePoint3d, 4> ShearBlockProfile(double x1, double x2, double height, double G, double base) {
    auto top = [&](double x) { return base + 0.01 * G * x; };
    // The height holds only at the block's middle, since the top is level and the feet follow the
    // slope. For x1 = 100, x2 = 120, height 30, G = 2 and base 0, the feet are at 2.0 and 2.4 and
    // the top at 32.2, so the sides measure 30.2 and 29.8.
    const double level = top((x1 + x2) / 2) + height;
    return {AcGePoint3d(x1, top(x1), 0), AcGePoint3d(x1, level, 0), AcGePoint3d(x2, level, 0),
            AcGePoint3d(x2, top(x2), 0)};
}
