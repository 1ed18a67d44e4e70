// YYLHT: the T-beam tendon layout sheet.
#include "tendons/tbeam_tendon_sheet.h"

#include <algorithm>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "superstructure/tbeam_section_shape.h"
#include "tendons/tbeam_tendon_beam.h"
#include "tendons/tbeam_tendon_geometry.h"
#include "tendons/tbeam_tendon_half_elevation.h"
#include "tendons/tbeam_tendon_room.h"
#include "tendons/tendons_state.h"
#include "project/refusals.h"

namespace {

// A table row with what is derived from it once, so that the elevation, details, sections and
// tables all draw from the same figures. The shape is in drawing coordinates, placed at the
// elevation's base point, not relative to the tendon's own anchor.
struct Tendon {
    TBeamTendonRow row;
    TBeamTendonShape shape;
    TBeamTendonQuantities quantities;
};

// Matches by a part of the group's name, so one rule covers a family: "OutLine_S" takes in both
// OutLine_S1 and OutLine_S2.
GroupNameRule Containing(const char* word) {
    GroupNameRule rule;
    rule.contains.push_back(word);
    return rule;
}

// The section of the beam with its tendons: the outline, a filled dot at each tendon and its number
// "N%d" in a square 3 bottom widths to the right; at the beam end each dot in a square too.
void DrawTendonSection(const DrawingContext& context, const TBeamTendonBeam& beam, const std::vector<Tendon>& tendons,
                       int which, AcGePoint3d base, double h) {
    // which = 0 is mid-span and anything else the beam end; the group, the bottom width, the title
    // and the tendon's two columns below all have to follow the same choice.
    const char* group = which == 0 ? "OutLine_S1" : "OutLine_S2";
    // Works on a copy, because the base point and scale set here belong to this one section and
    // the caller's beam is used again for the other.
    TBeamDimensions dims = beam.dims;
    dims.SectionBasePoint = base;
    dims.DimensionScale = 1.0;
    if (beam.edge)
        dims.DrawEdgeBeamSectionOutline(group, which, context.parameters);
    else
        dims.DrawMiddleBeamSectionOutline(group, which, context.parameters);
    const double width = which == 0 ? dims.BottomWidth1 : dims.BottomWidth2;
    DrawViewTitle(context.parameters, AcGePoint3d(base.x + width / 2, base.y + dims.TBeamHeight + 5 * h, 0),
                  which == 0 ? "跨中钢束横断面" : "梁端钢束横断面", group);
    ScopedCurrentLayer keepLayer("注释");
    for (const Tendon& t : tendons) {
        // The end section pairs the anchor's height with the lateral place at the beam end, the
        // same pair the room check measures there, so what was checked is what is drawn.
        const double lateral = which == 0 ? t.row.MidOffset : t.row.EndOffset;
        const double height = which == 0 ? t.row.MidHeight : t.row.AnchorHeight;
        // Lateral places count from the middle of the bottom, right positive, while base is its
        // left corner, hence the half width. With a bottom of 36, a lateral place of -10 and a
        // height of 12, the dot stands 8 right of base and 12 above it.
        const AcGePoint3d dot(base.x + width / 2 + lateral, base.y + height, 0);
        AddRebarDot(dot, 2.5, group, 5.0);
        if (which != 0) AddCentredRectangle(dot, 1.2 * h, 1.2 * h, group, 0);
        const AcGePoint3d label(dot.x + 3 * width, dot.y, 0);
        AddCentredRectangle(label, 1.2 * h, 1.2 * h, group, 0);
        AddText(label, FormatNumber("N%d", t.row.Number), AnnotationTextStyle(context.parameters), group, -1, 0, -1, -1);
    }
}

void DrawTendonTable(const char* group, const char* title, int unit, const std::vector<const char*>& headers,
                     const std::vector<std::vector<CString>>& rows, const char* prompt, double h,
                     const DrawingParameters& style) {
    // The old table goes before the point is asked for, so a point not given leaves the sheet
    // without this table; the caller still goes on to the next one.
    EraseNamedGroup(group);
    AcGePoint3d corner;
    if (!GetPointOrOrigin(&corner, prompt, true)) return;
    // The cells are one flat list, headers first and then row after row, so each row must hold as
    // many cells as there are headers or all that follow shift. Five headers and three tendons
    // give 20 cells in 4 rows.
    CStringArray cells;
    for (const char* header : headers) cells.Add(header);
    for (const std::vector<CString>& row : rows)
        for (const CString& cell : row) cells.Add(cell);
    const int rowCount = static_cast<int>(rows.size()) + 1, columns = static_cast<int>(headers.size());
    AcGePoint3d far;
    // Called for the opposite corner it writes to far; corner and far then bound the rectangle the
    // table is drawn in.
    TableTextPosition(rowCount, columns, unit, h, corner, &far);
    ScopedCurrentLayer keepLayer("表格");
    DrawUniformTableInRect(style, corner, far, rowCount, columns, 2, rowCount, 1, 1, 1, &cells, title, group);
}

// Fills the rows of all three tables in one pass, so they list the tendons in the same order, and
// only then asks for the three places one after another.
void DrawTendonTables(const TBeamTendonBeam& beam, const std::vector<Tendon>& tendons, double h,
                      const DrawingParameters& style) {
    std::vector<std::vector<CString>> quantities, forces, elongations;
    for (const Tendon& t : tendons) {
        const TBeamTendonQuantities& q = t.quantities;
        const CString number = FormatNumber("N%d", t.row.Number);
        quantities.push_back({number, FormatNumber("%.1f", q.length), FormatNumber("%d", t.row.StrandCount),
                              FormatNumber("%.1f", q.totalLength), FormatNumber("%.1f", q.totalMass)});
        forces.push_back({number, FormatNumber("%.1f", q.controlForce)});
        // Both ends are doubled from the unrounded value, so the printed figures may differ in the
        // last digit: 85.26 prints as 85.3 and its double as 170.5, not 170.6.
        elongations.push_back({number, FormatNumber("%.1f", q.elongation), FormatNumber("%.1f", 2 * q.elongation)});
    }
    CString title;
    title.Format("一片%s预应力钢束数量表", beam.Kind());
    DrawTendonTable("Table_1", title, 4, {"编号", "长度(cm)", "每束股数", "共长(m)", "共重(Kg)"}, quantities,
                    "\n请定位材料数量表矩形区域左上角点:", h, style);
    DrawTendonTable("Table_2", "钢束控制张拉力", 7, {"钢束编号", "控制张拉力(KN)"}, forces,
                    "\n请定位控制张拉力表矩形区域左上角点:", h, style);
    DrawTendonTable("Table_3", "钢束引伸量表", 7, {"钢束编号", "一端引伸量(mm)", "两端引伸量(mm)"}, elongations,
                    "\n请定位钢束引伸量表矩形区域左上角点:", h, style);
}

}  // namespace

// All or nothing: any refusal gives an empty list, which the caller takes as the sign to stop. The
// checks run from the beam to the table, to each row, and last to the rows together.
std::vector<TBeamTendonRow> DrawableTBeamTendons(CDaoDatabase* project, const TBeamTendonBeam& beam, int columns,
                                                 bool wholeStretch) {
    const CString& type = beam.dims.TBeamType;
    const double beamLength = beam.dims.TBeamLength;
    // A beam no one can build (a web, a flange or a depth of none) carries no tendon: its own rule,
    // as the general drawings say it, before any duct is measured in it.
    if (const std::optional<Refusal> refusal =
            TBeamShapeRefusal(beam.dims, beam.edge ? "边梁尺寸信息表" : "中梁尺寸信息表", beam.edge)) {
        RefuseInMessageBox(refusal->said);
        return {};
    }
    const TBeamTendonTable table = ReadTBeamTendons(project, type, columns);
    // A row no tendon can be drawn from refuses the sheet: drawn without it, the beam would lack a tendon.
    if (!table.skipped.empty()) {
        // Only the first skipped row is told; the others come up on later runs, once it is mended.
        RefuseInMessageBox(table.skipped.front());
        return {};
    }
    if (table.status != TendonTableStatus::Read) {
        if (!table.message.IsEmpty()) acutPrintf("%s", static_cast<LPCTSTR>(table.message));
        NoteRefusal(table.message);
        return {};
    }
    std::vector<TBeamTendonRow> drawable;
    for (const TBeamTendonRow& row : table.rows) {
        if (const std::optional<Refusal> refusal = TBeamTendonRowRefusal(row, type)) {
            RefuseInMessageBox(refusal->said);
            return {};
        }
        if (const std::optional<Refusal> refusal =
                TBeamTendonBendRefusal(row, wholeStretch ? std::optional<double>(beamLength) : std::nullopt, type)) {
            RefuseInMessageBox(refusal->said);
            return {};
        }
        // A tendon's number names its detail's group: the later of two of one number takes the
        // earlier's place. Said, so that a number typed twice does not lose a tendon unseen.
        const auto same = std::find_if(drawable.rbegin(), drawable.rend(),
                                       [&](const TBeamTendonRow& d) { return d.Number == row.Number; });
        // The search runs backwards, so the nearest earlier row is named: with one number in rows
        // 1, 3 and 5, row 5 is reported against row 3.
        if (same != drawable.rend())
            acutPrintf("\n%s第%d行与第%d行的编号同为%d，前者的大样由后者取代。",
                       static_cast<LPCTSTR>(TBeamTendonTableName(type)), same->Row, row.Row, row.Number);
        // Both rows of a repeated number stay in the list, so the sections and tables show both.
        // The append comes after the message because it may reallocate and leave `same` dangling.
        drawable.push_back(row);
    }
    // No return is needed: with no rows the list handed back is empty whatever the room check
    // says.
    if (drawable.empty()) {
        CString said;
        said.Format("%s中没有可画的钢束。", static_cast<LPCTSTR>(TBeamTendonTableName(type)));
        acutPrintf("\n%s", static_cast<LPCTSTR>(said));
        NoteRefusal(said);
    }
    // Needs the full list, since ducts are measured against each other as well as the beam. It
    // passes over rows that fail their own rules, so those must have been refused above.
    if (const std::optional<TBeamTendonRefusal> refusal =
            TBeamTendonRoomRefusal({beam.edge, beam.dims, drawable, wholeStretch})) {
        RefuseInMessageBox(refusal->said);
        return {};
    }
    return drawable;
}

RebarSheetSteps TBeamTendonSheetSteps(const std::vector<std::string>& detailGroups) {
    GroupNameRule details;
    // Whole names, not parts of them: "N1" is also found inside "N10".
    details.exact = detailGroups;
    // A list of no names would match every group.
    if (details.exact.empty()) details.exact.push_back("N");
    RebarSheetSteps steps;
    // The last rule names nothing and so matches every group; it stands after the rules that name
    // theirs.
    steps.kinds = {{Containing("OutLine_V"), KindElevation, 1},
                   {Containing("OutLine_S"), KindSection, 2},
                   {Containing("Table"), KindTable, 3},
                   {details, KindTable, 4},
                   {GroupNameRule{}, KindOther, 5}};
    steps.referenceView = Containing("OutLine_V");
    steps.alignments = {{details, AlignPointX}, {Containing("OutLine_S"), AlignPointY}};
    return steps;
}

void DrawTBeamTendonSheet(const DrawingContext& context) {
    const std::optional<CString> type = ChooseTBeamTendonType();
    if (!type) return;
    const std::optional<TBeamTendonBeam> beam = FindTBeamTendonBeam(context.project, *type);
    if (!beam) return;
    // The tendons' rows are read and checked while the drawing is still whole.
    const double length = beam->dims.TBeamLength;
    // True because this sheet draws each tendon through to mid-span, so a bend ending beyond it is
    // refused.
    const std::vector<TBeamTendonRow> rows = DrawableTBeamTendons(context.project, *beam, kTBeamTendonLayoutColumns, true);
    if (rows.empty()) return;
    const std::vector<CString> skew = SayTBeamTypeSkew(context.project, *beam);
    // The last way out before the old drawing is cleared; a new check that can refuse the sheet
    // belongs above this line.
    if (!EmptyModelSpaceForSheet()) return;
    const double h = AnnotationTextHeight(context.parameters);

    AcGePoint3d base;
    GetPointOrOrigin(&base, "\n请定位梁端左下角点:", true);
    TBeamDimensions elevation = beam->dims;
    elevation.ElevationBasePoint = base;
    if (beam->edge)
        elevation.DrawEdgeBeamElevationOutline("OutLine_V", context.parameters);
    else
        elevation.DrawMiddleBeamElevationOutline("OutLine_V", context.parameters);

    std::vector<Tendon> tendons;
    for (const TBeamTendonRow& row : rows) {
        // Derived from the same base as the outline, so the tendon lines fall inside the
        // elevation. The quantities start empty because they are worked out from the shape.
        Tendon t{row, DeriveTBeamTendonShape(row, base, length), {}};
        t.quantities = DeriveTBeamTendonQuantities(row, t.shape);
        tendons.push_back(t);
    }

    for (const Tendon& t : tendons) {
        const AcGePoint3d points[4] = {t.shape.P0, t.shape.P1, t.shape.P2, t.shape.P3};
        // No extension and detail 0 give the line alone, in the outline's own group, so that it
        // stays with the elevation.
        DrawTendonHalfElevation(points, t.shape.bulge, t.row.BendRadius, t.row.MidHeight, t.row.Number, 0,
                                t.row.StrandDiameter, "OutLine_V", 0, context.parameters);
    }

    std::vector<std::string> details;
    for (const Tendon& t : tendons) {
        const CString group = FormatNumber("N%d", t.row.Number);
        // Also clears a detail drawn earlier in this loop under the same number, which is how the
        // later tendon replaces it.
        EraseNamedGroup(group);
        if (std::find(details.begin(), details.end(), std::string(group)) == details.end())
            details.push_back(static_cast<LPCTSTR>(group));
        // Brings the anchor to the origin. Heights survive the shift, as they are taken from the
        // stretch: an anchor 95 up and a stretch 12 up become 0 and -83, and -83 - 12 puts the
        // beam bottom at -95.
        const AcGeVector3d move = AcGePoint3d(0, 0, 0) - t.shape.P0;
        const AcGePoint3d points[4] = {t.shape.P0 + move, t.shape.P1 + move, t.shape.P2 + move, t.shape.P3 + move};
        DrawTendonHalfElevation(points, t.shape.bulge, t.row.BendRadius, t.row.MidHeight, t.row.Number,
                                t.row.WorkingLength, t.row.StrandDiameter, group, 1, context.parameters);
        // Compares addresses, so the loop must take its tendons by reference; with a copy the test
        // would never hold and no title would be drawn.
        if (&t == &tendons.front())
            DrawViewTitle(context.parameters,
                          AcGePoint3d((points[0].x + points[3].x) / 2, (points[0].y + points[3].y) / 2 + 10 * h, 0),
                          "钢束半立面", group);
    }

    AcGePoint3d midSpan, end;
    GetPointOrOrigin(&midSpan, "\n请定位跨中横断面基点:", true);
    DrawTendonSection(context, *beam, tendons, 0, midSpan, h);
    GetPointFromBaseOrOrigin(midSpan, &end, "\n请定位梁端横断面基点:", true);
    DrawTendonSection(context, *beam, tendons, 1, end, h);

    DrawTendonTables(*beam, tendons, h, context.parameters);
    DrawTBeamTendonNotes(skew, context.parameters);
    // Comes last because it works on the groups drawn above, finding them by name; the details are
    // told apart by the names collected in their loop.
    MakeRebarSheet(context, TBeamTendonSheetSteps(details), g_TendonsState.tbeamLayoutOrdinals);
}

void YYLHT() { DrawTBeamTendonSheet(CommandContext()); }
