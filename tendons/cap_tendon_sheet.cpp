#include "tendons/cap_tendon_sheet.h"

#include <cstdio>

#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/ed/print.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "shell/rebar_sheet.h"
#include "tendons/cap_tendon_room.h"
#include "tendons/tendon_detail.h"
#include "project/refusals.h"

namespace {

void Say(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) acutPrintf("%s", line.c_str());
}

// The detail of every type, moved so that its first control point lies at the origin; each gives
// the type's detail length. Only the first carries the title.
void DrawTendonDetails(const CapTendonDrawing& d, std::vector<CapBeamTendonType>& types, double h,
                       const DrawingParameters& style) {
    const double width = style.ThickLineWidth;
    bool first = true;
    for (CapBeamTendonType& t : types) {
        const std::string name = FormatGroupName("STEEL_%d_STYLEOBJECT", t.number);
        const char* g = name.c_str();
        EraseNamedGroup(g);
        acutPrintf("\n请定位第%d号钢束大样基点:", t.number);
        const AcGeVector3d shift = AcGePoint3d(0, 0, 0) - TendonElevationPoint(d.beam, t.X[0], t.Y[0]);
        std::vector<AcGePoint3d> points;
        for (int k = 0; k < t.Points(); ++k) points.push_back(TendonElevationPoint(d.beam, t.X[k], t.Y[k]) + shift);
        const AcGePoint3d base = TendonDetailBase(d.beam) + shift;
        t.detailLength = DrawTendonDetail(t.Points(), points.data(), t.R.data(), base, t.number,
                                          d.material.workingLength, d.material.diameter, g, 1, width, style,
                                          {0, false, &t.heights});
        if (first) DrawMemberViewTitle(style, XY(base.x, base.y + TendonDetailTitleRise(d.beam, h)), "钢束大样", g);
        first = false;
    }
}

std::string NumberedLine(const char* format, int number) {
    char text[160];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace

std::vector<CapBeamTendonType> CapTendonTypes(const CapTendonDrawing& drawing, std::vector<std::string>& lines) {
    ParsedTendonTypes parsed = ParseTendonElevationText(drawing.elevation);
    lines.insert(lines.end(), parsed.refused.begin(), parsed.refused.end());
    const bool single = drawing.beam.kind == CapTendonBeamKind::SingleColumn;
    const TendonSectionFormat format = single ? TendonSectionFormat::Spacing : TendonSectionFormat::List;
    for (CapBeamTendonType& t : parsed.types) t.sections.resize(drawing.sections.size());
    for (std::size_t k = 0; k < drawing.sections.size(); ++k) {
        const auto placements = ParseTendonSectionText(drawing.sections[k], format, parsed.lines, &lines);
        for (CapBeamTendonType& t : parsed.types) t.sections[k] = placements[t.number - 1];
    }
    for (CapBeamTendonType& t : parsed.types) {
        if (t.sections.empty() || !t.sections.back()) {
            lines.push_back(NumberedLine(single ? "\n第%d号钢束在横断面上没有布置，束数和每束股数取0。"
                                        : "\n第%d号钢束在跨中横断面上没有布置，束数和每束股数取0。",
                                 t.number));
            continue;
        }
        t.tendons = t.sections.back()->count;
        t.strands = t.sections.back()->strands;
    }
    return parsed.types;
}

void DrawCapTendonSheet(const DrawingContext& context, const CapTendonDrawing& drawing,
                        std::map<int, int>& ordinals) {
    std::vector<std::string> lines;
    std::vector<CapBeamTendonType> types = CapTendonTypes(drawing, lines);
    Say(lines);
    lines.clear();
    if (types.empty()) {
        acutPrintf("\n钢束立面中没有可绘制的钢束。");
        NoteRefusal("钢束立面中没有可绘制的钢束。");
        return;
    }
    if (const std::optional<CString> bends =
            CapTendonBendRefusal(drawing.member, drawing.table, drawing.elevationField, types)) {
        RefuseInMessageBox(*bends);
        return;
    }
    if (const std::optional<CapTendonRoomRefusal> fault =
            CapTendonRoomFault({drawing.member, drawing.table, drawing.beam, types, drawing.elevationField,
                                drawing.sectionFields, drawing.ductDiameter * 0.05})) {
        RefuseInMessageBox(fault->text);
        return;
    }
    if (!EmptyModelSpaceForSheet()) return;
    ScopedCurrentLayer layer("结构");
    const double h = AnnotationTextHeight(context.parameters);
    DrawCapTendonElevation(drawing.beam, types, h, context.parameters, context.parameters.ThickLineWidth);
    DrawTendonDetails(drawing, types, h, context.parameters);
    DrawCapTendonSections(drawing.beam, types, context.parameters, lines);
    Say(lines);
    if (!DrawCapTendonTables(context.parameters, types, drawing.material, drawing.xHeader, drawing.yHeader)) return;
    MakeRebarSheet(context, CapBeamSheetSteps(), ordinals);
}
