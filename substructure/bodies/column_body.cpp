// The column bodies' shared steps. Column i stands at x = base.x + xi; its top on the crossfall line
// through the elevation base point E: Ti = (E.x + xi, E.y + xi·g/100).
#include "substructure/bodies/column_body.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "platform/mfc/app.h"
#include "substructure/bodies/body_height_write_back.h"
#include "substructure/bodies/column_shape.h"
#include "substructure/caps/cap_values.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"
#include "substructure/view_support.h"
#include "draw/number_text.h"
#include "project/read_report.h"

// Turns a row of columns and its pier placement into a checked height, control elevations and a
// broken elevation. A column kind's reading step fetches the cap's size here, then has
// TakeHeightUnderCap set the first column's height, check the row and write the height back. The
// other columns' heights are derived from that one through ColumnHeightsAlong, for messages and
// dimensions alike. Columns() gives these steps the record of the kind being drawn, so the height
// must be in it before the elevation is drawn.
void CapWidthAndDepth(const CapInterface& cap, double* width, double* depth) {
    // Without a cap record the outputs are left untouched, so the caller's starting values stand.
    if (std::holds_alternative<std::monostate>(ReadCapRecord(cap))) return;
    const CapAbove above = CapAboveOf(cap, 0);
    *width = above.Y;
    *depth = above.Dc;
}

// A piece's points run left top, left foot, right foot, right top, so 0-1 and 2-3 are its sides.
// The break symbols close the top piece below and the foot piece above; the column's own top and
// foot edges are not drawn here.
void DrawBrokenColumnSide(const DrawingParameters& style, const ColumnSide& side,
                          void (*breakLine)(const DrawingParameters&, AcGePoint3d, AcGePoint3d, const char*),
                          double width, const char* group) {
    const auto &top = side.topPiece, &foot = side.footPiece;
    AddLinePolyline(top[0], top[1], group, width);
    AddLinePolyline(top[2], top[3], group, width);
    AddLinePolyline(foot[0], foot[1], group, width);
    AddLinePolyline(foot[2], foot[3], group, width);
    breakLine(style, top[1], top[2], group);
    breakLine(style, foot[3], foot[0], group);
}

int CColumnBodyDrawer::TakeHeightUnderCap(CDaoDatabase* db, const char* table, const char* heightColumn,
                                          double stored, const CString& badSection, double across,
                                          const char* acrossField) {
    // Returns before the height is touched, so the record keeps what it held.
    if (!GroundElevationKnown(db, Placement)) return 0;
    ColumnRowValues& columns = Columns();
    // With a pier height of 1500, three columns 500 apart, no offset, a crossfall of 2 % and a cap
    // 160 deep, the first column stands 500 from the cap centre, where the cap is 10 lower: 1500 -
    // 10 - 160 = 1330.
    const double height = Placement.PierHeight -
                          ((columns.ColumnCount - 1) * columns.Spacing * 0.5 - Placement.BodyOffsetX) *
                              Placement.Gradient * 0.01 -
                          CapDepth;
    // Set before the checks because ColumnHeight reads it from the record; a refused row therefore
    // still holds the computed height.
    columns.Height = height;
    // Only a height that makes every column is stored: a refused pier leaves its table as it was.
    CString why;
    // The checks run from count to section, spacing and height, and only the first failure is
    // told.
    if (columns.ColumnCount <= 0) {
        why.Format("[%s]的n（立柱数）为%d，须大于0，不能绘图。请修改n。", table, columns.ColumnCount);
    } else if (!badSection.IsEmpty()) {
        why.Format("[%s]的%s，须大于0，不能绘图。请修改其值。", table, static_cast<LPCTSTR>(badSection));
    } else if (columns.ColumnCount > 1 && !(std::fabs(across) < columns.Spacing)) {
        const std::string field = acrossField;
        // Cuts the field's label at its bracket, so "D（立柱直径）" becomes "D"; a label without one is
        // kept whole.
        const CString name = field.substr(0, field.find("（")).c_str();
        why = "[" + CString(table) + "]的" + acrossField + "为" + TableSizeText(across) + "，不小于S（立柱间距）" +
              TableSizeText(columns.Spacing) + "，相邻立柱相交，不能绘图。请将" + name + "改为该墩的立柱尺寸（须小于" +
              TableSizeText(columns.Spacing) + "），或将S改为该墩的立柱间距。";
    } else {
        // If the shortest column has a height above 0, all have. With H = 15, a spacing of 500 and
        // a crossfall of -2 %, three columns come to 15, 5 and -5, and the third is named in the
        // message. Equal heights name the leftmost.
        int lowest = 0;
        for (int i = 1; i < columns.ColumnCount; ++i)
            if (ColumnHeight(i) < ColumnHeight(lowest)) lowest = i;
        if (ColumnHeight(lowest) <= 0)
            why = GroundAboveCapText(Placement, ColumnName(lowest, columns.ColumnCount), ColumnHeight(lowest));
    }
    if (!why.IsEmpty()) {
        TellDataErrorOnce("墩柱数据错误！" + SupportAtStake(db, Placement) + "：" + why);
        return 0;
    }
    WriteBackBodyHeight(db, table, heightColumn, PierNumber, Placement.BentCapType.Find("台帽") >= 0, stored, height,
                        EveryColumnHeight());
    return 1;
}

double CColumnBodyDrawer::ColumnHeight(int i) const {
    const ColumnRowValues& columns = Columns();
    // Builds the row up to column i and takes its last entry, so the crossfall formula stands in
    // one place. The index counts from 0 and must not be negative.
    return ColumnHeightsAlong(columns.Height, i + 1, columns.Spacing, Placement.Gradient)[i];
}

std::vector<double> CColumnBodyDrawer::MemberHeights() const {
    const ColumnRowValues& columns = Columns();
    return ColumnHeightsAlong(columns.Height, columns.ColumnCount, columns.Spacing, Placement.Gradient);
}

CString CColumnBodyDrawer::EveryColumnHeight() const {
    const ColumnRowValues& columns = Columns();
    // The text starts by saying whose height H is, so it would be pointless for a single column or
    // for a row without crossfall or spacing.
    if (columns.ColumnCount < 2 || Placement.Gradient == 0 || columns.Spacing == 0) return {};
    CString text = "为" + ColumnName(0, columns.ColumnCount) + "之高；帽梁横坡" + FigureText(Placement.Gradient, 0.001) +
                   "%，";
    for (int i = 1; i < columns.ColumnCount; ++i)
        text += (i > 1 ? "，" : "") + ColumnName(i, columns.ColumnCount) + "高" + TableSizeText(ColumnHeight(i));
    return text;
}

std::vector<double> ColumnHeightsAlong(double first, int count, double spacing, double gradient) {
    std::vector<double> heights;
    // The gradient is in percent: a spacing of 500 at 2 % adds 10 per column, and a negative
    // gradient shortens them. A count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) heights.push_back(first + i * spacing * gradient * 0.01);
    return heights;
}

CString ColumnName(int i, int count) {
    if (count == 1) return "立柱";
    if (count == 2) return i == 0 ? "左柱" : "右柱";
    if (count == 3) return i == 0 ? "左柱" : i == 1 ? "中柱" : "右柱";
    CString name;
    name.Format("左起第%d柱", i + 1);
    return name;
}

void CColumnBodyDrawer::ComputeLowerInterface() {
    const ColumnRowValues& columns = Columns();
    const double g = Placement.Gradient;
    BottomElevation = TopElevation - (Placement.PierHeight - CapDepth) * 0.01;
    ControlElevations.clear();
    // The factor 0.0001 turns percent into a ratio and centimetres into metres: 500 at 2 % raises
    // each next top by 0.1 m.
    for (int i = 0; i < columns.ColumnCount; ++i)
        ControlElevations.push_back(BottomElevation + columns.Height * 0.01 + i * g * columns.Spacing * 0.0001);
    // The last index is inclusive: three columns starting at mark 4 end at 6.
    LastMarkIndex = FirstMarkIndex + columns.ColumnCount - 1;
}

void CColumnBodyDrawer::DrawColumnsElevation(double scale, const char* group, const ElevationForm& form) {
    const ColumnRowValues& columns = Columns();
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, D = form.width;
    const double y = Style.SymbolScale, w = Style.ThickLineWidth;
    const BrokenColumnsElevation shape = BrokenColumnsElevationAt(columns, D, Placement.Gradient, E, s);
    std::vector<AcGePoint3d> tops = shape.tops;

    ScopedCurrentLayer layer("桥梁");
    // Fills ControlElevations, which the loop below indexes by column, so it must run first.
    ComputeLowerInterface();
    const double h = NoteTextHeight(Style);
    auto scaled = [&](AcGePoint3d p) { return s != 1 ? ScaledAbout(p, s, E) : p; };
    for (int i = 0; i < columns.ColumnCount; ++i) {
        const AcGePoint3d T = tops[i];
        if (!LayoutMode) {
            // The marks stand at the unscaled tops.
            CString text = MarkText(DrawElevationTexts, ControlElevations[i], FirstMarkIndex + i);
            DrawMarkedPoint(T, text, AcGePoint3d(T.x + 0.5 * text.GetLength() * h, T.y + 2 * y, T.z), Style, group);
        }
        const auto &top = shape.topPieces[i], &foot = shape.footPieces[i];
        SetCurrentLayer("桥梁");
        // Three segments leave the fourth side of each piece open, and the break line from point 3
        // back to point 0 closes it.
        for (int k = 0; k < 3; ++k) AddLinePolyline(top[k], top[k + 1], group, w);
        for (int k = 0; k < 3; ++k) AddLinePolyline(foot[k], foot[k + 1], group, w);
        form.breakLine(Style, top[3], top[0], group);
        form.breakLine(Style, foot[3], foot[0], group);
    }
    // The marks needed the unscaled tops; from here on the axes and dimensions use scaled ones.
    for (AcGePoint3d& T : tops) T = scaled(T);
    SetCurrentLayer("点划线");
    for (const AcGePoint3d& T : tops)
        AddLinePolyline(AcGePoint3d(T.x, T.y + 2 * y, 0), AcGePoint3d(T.x, T.y - 5.3 * s * D - 2 * y, 0), group, -1);

    // The count is checked because the first column's top is read below.
    if (DrawDimensions && columns.ColumnCount > 0) {
        ViewDimensions dims(Style, group);
        const AcGePoint3d T0 = tops[0];
        const double yFoot = T0.y - 5.3 * s * D;
        const double lift = form.widthLineLiftScaled ? s * D : D;
        for (int i = 0; i < columns.ColumnCount; ++i) {
            const double x0 = T0.x - s * D / 2 + i * s * columns.Spacing;
            dims.Horizontal(AcGePoint3d(x0, yFoot, 0), AcGePoint3d(x0 + s * D, yFoot, 0),
                            AcGePoint3d(T0.x - s * D / 2, yFoot + lift, 0), DimensionText(D, Style), form.widthSize);
        }
        // One spacing fewer than there are columns, so a single column gets none.
        for (int i = 0; i + 1 < columns.ColumnCount; ++i)
            dims.Horizontal(AcGePoint3d(T0.x + i * s * columns.Spacing, T0.y, 0),
                            AcGePoint3d(T0.x + (i + 1) * s * columns.Spacing, T0.y, 0),
                            AcGePoint3d(T0.x, T0.y - s * D, 0), DimensionText(columns.Spacing, Style), "body.S");
        // The real height, although the columns are drawn broken.
        const double heightFoot = form.heightFromFirstTop ? yFoot : E.y - 5.3 * s * D;
        // The text is the stored height, since the distance between the two points is that of the
        // broken drawing.
        dims.Vertical(T0, AcGePoint3d(T0.x, heightFoot, 0), AcGePoint3d(T0.x - s * D / 2 - 4 * y, T0.y, 0),
                      DimensionText(columns.Height, Style), "body.H");
        // Where the crossfall makes the columns differ, each column's own height beside it; a drawing
        // that stands for several piers gives them under its dimension table.
        if (!LayoutMode && DrawElevationTexts && !EveryColumnHeight().IsEmpty())
            for (int i = 1; i < columns.ColumnCount; ++i) {
                const AcGePoint3d T = tops[i];
                dims.Vertical(T, AcGePoint3d(T.x, heightFoot, 0), AcGePoint3d(T.x - s * D / 2 - 4 * y, T.y, 0),
                              DimensionText(ColumnHeight(i), Style), "body.H");
            }
    }
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - 5.3 * s * D, 0);
}
