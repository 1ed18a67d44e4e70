// The foundations' shared steps.
#include "substructure/foundations/footing_support.h"

#include <utility>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "substructure/connections/connection_support.h"
#include "substructure/foundations/pile_shape.h"
#include "substructure/view_support.h"
#include "project/refusals.h"

int PileLengthDrawable(double length, const char* table, const char* column, int pier) {
    if (length > 0) return 1;
    TellDataErrorOnce(rows::RefusedValueMessage(rows::FieldFit::OutOfRange, table, PierLabel(pier), 0, column,
                                            COleVariant(length)));
    return 0;
}

int PilesDrawable(CDaoDatabase* db, const PierPlacement& placement, const char* table,
                  std::initializer_list<PileRowCount> counts, const char* diameterField, double diameter) {
    for (const PileRowCount& count : counts)
        if (!PartValuesDrawable(db, placement, "桩基础数据错误！", table,
                                {{count.value < 1, count.field, double(count.value), "须不小于1"}}, false))
            return 0;
    return PartValuesDrawable(db, placement, "桩基础数据错误！", table, {{!(diameter > 0), diameterField, diameter, "须大于0"}},
                              false);
}

double SideBySideOffset(int count, double spacing, int i) { return -(count - 1) * spacing / 2 + i * spacing; }

int CheckFootingSkew(double skew) {
    if (skew != 0) return 1;
    RefuseInMessageBox("扩大基础斜角不能为零！");
    return 0;
}

void DrawFoundationPlanTitle(const CFoundationDrawer& part, double halfWidth, const char* group) {
    if (!part.NoConnectionAbove) return;
    const AcGePoint3d P = part.PlanBasePoint;
    DrawPartViewTitle(part.Style, AcGePoint3d(P.x, P.y + halfWidth + 6 * NoteTextHeight(part.Style), P.z), "平面", group);
}

void DrawFootingElevationMarks(const CFoundationDrawer& part, AcGePoint3d apex, double depth, const char* group) {
    const double h = NoteTextHeight(part.Style), S = part.Style.SymbolScale;
    const AcGePoint3d points[2] = {apex, AcGePoint3d(apex.x, apex.y - depth, 0)};
    for (int j = 0; j < 2; ++j) {
        const CString text = MarkText(part.DrawElevationTexts, part.ControlElevations.at(j), part.FirstMarkIndex + j);
        const AcGePoint3d p = points[j];
        DrawMarkedPoint(p, text, AcGePoint3d(p.x + text.GetLength() * h / 2, p.y + 2 * S, p.z), part.Style, group);
    }
}

void DrawFootingSideMarks(const CFoundationDrawer& part, AcGePoint3d Q, double halfWidth, double depth,
                          double topElevation, const char* group) {
    DrawBottomElevationMark(part.Style, AcGePoint3d(Q.x + halfWidth, Q.y, Q.z), topElevation, group);
    DrawBottomElevationMark(part.Style, AcGePoint3d(Q.x + halfWidth, Q.y - depth, Q.z), topElevation - depth * 0.01,
                            group);
    DrawPierNumberLabel(part, Q, depth, topElevation);
}

void DrawPierNumberLabel(const CFoundationDrawer& part, AcGePoint3d Q, double depth, double topElevation,
                         bool withLine) {
    const double S = part.Style.SymbolScale, h = NoteTextHeight(part.Style);
    CString number;
    number.Format("PA_%d_V_Number", part.PierNumber);
    EraseNamedGroup(number);
    ScopedCurrentLayer layer("点划线");
    const double deck = part.Placement.DeckDesignElevation();
    if (withLine)
        AddLinePolyline(AcGePoint3d(Q.x, Q.y + 100 * (deck - topElevation) - depth + 5 * S, Q.z),
                        AcGePoint3d(Q.x, Q.y - depth - 5 * S, 0), number, -1);
    SetCurrentLayer("注释");
    const AcGePoint3d centre(Q.x, Q.y - depth - 5 * S - h, 0);
    AddRebarDot(centre, h, number, -1);
    CString text;
    text.Format("%d", part.PierNumber);
    AddText(centre, text, part.Style.NoteTextStyle, number, -1, -1, -1, -1);
}

void DrawBrokenPile(const DrawingParameters& style, AcGePoint3d top, double D, double T, double k, AcGePoint3d about,
                    double width, const char* group) {
    const std::array<AcGePoint3d, 8> U = BrokenPileAt(top, D, T, k, about);
    for (auto [a, b] : {std::pair{0, 1}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 0}})
        AddLinePolyline(U[a], U[b], group, width);
    DrawDoubleBreakLine(style, U[1], U[6], group);
    DrawDoubleBreakLine(style, U[5], U[2], group);
}
