/*
 * Checks a cap beam's tendon texts, then draws its views, tables and sheet. DrawCapTendonSheet
 * runs the refusals first and empties model space once they have passed, so a refused row leaves
 * the drawing as it was. The parsed types carry the data on: CapTendonTypes fills their placements
 * and counts, DrawTendonDetails writes the detail lengths and heights into them, and the tables
 * read both afterwards. CapTendonTextRefusal parses the same texts on its own and hands on nothing
 * but its refusal.
 */
#include "tendons/cap_tendon_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "shell/rebar_sheet.h"
#include "tendons/cap_tendon_room.h"
#include "tendons/tendon_detail.h"
#include "project/refusals.h"

namespace {

// The text is passed as the argument of "%s", so a percent sign in it is printed and not taken for
// a format.
void Say(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) acutPrintf("%s", line.c_str());
}

// The detail of every type, moved so that its first control point lies at the origin; each gives
// the type's detail length. Only the first carries the title.
void DrawTendonDetails(const CapTendonDrawing& d, std::vector<CapBeamTendonType>& types, double h,
                       const DrawingParameters& style) {
    const double width = style.ThickLineWidth;
    bool first = true;
    // By reference: the length and heights written into each type here are what the quantity,
    // elongation and coordinate tables print later.
    for (CapBeamTendonType& t : types) {
        // The group carries the type's number, so type 3 replaces STEEL_3_STYLEOBJECT and leaves
        // the other details alone.
        const std::string name = FormatGroupName("STEEL_%d_STYLEOBJECT", t.number);
        const char* g = name.c_str();
        EraseNamedGroup(g);
        acutPrintf("\n请定位第%d号钢束大样基点:", t.number);
        // Minus the first control point's place in the elevation. The points and the base line
        // take the same shift, so they keep their distance from each other; the type must have at
        // least one point.
        const AcGeVector3d shift = AcGePoint3d(0, 0, 0) - TendonElevationPoint(d.beam, t.X[0], t.Y[0]);
        std::vector<AcGePoint3d> points;
        for (int k = 0; k < t.Points(); ++k) points.push_back(TendonElevationPoint(d.beam, t.X[k], t.Y[k]) + shift);
        const AcGePoint3d base = TendonDetailBase(d.beam) + shift;
        // The address of the type's heights goes in with the options; DrawCapTendonTables reads
        // them for the coordinate table.
        t.detailLength = DrawTendonDetail(t.Points(), points.data(), t.R.data(), base, t.number,
                                          d.material.workingLength, d.material.diameter, g, 1, width, style,
                                          {0, false, &t.heights});
        if (first) DrawMemberViewTitle(style, XY(base.x, base.y + TendonDetailTitleRise(d.beam, h)), "钢束大样", g);
        first = false;
    }
}

// The format must hold exactly one %d. A result longer than the buffer is cut at 159 bytes, not
// overrun.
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
    // One slot per section before any is filled, so sections[k] exists for each type and stays
    // empty where the text places nothing.
    for (CapBeamTendonType& t : parsed.types) t.sections.resize(drawing.sections.size());
    for (std::size_t k = 0; k < drawing.sections.size(); ++k) {
        const auto placements = ParseTendonSectionText(drawing.sections[k], format, parsed.lines, &lines);
        for (CapBeamTendonType& t : parsed.types) t.sections[k] = placements[t.number - 1];
    }
    // The counts come from the last section alone. A type placed in an earlier section but not
    // there is still drawn, is named in a line and goes into the tables without counts.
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

// Texts are tried in the order elevation, then sections as drawn, and the first bad line ends the
// search; the test for types without a placement comes last, since it needs the flags gathered
// from all the sections. The drawing is not touched here.
std::optional<Refusal> CapTendonTextRefusal(const CapTendonDrawing& drawing) {
    const ParsedTendonTypes parsed = ParseTendonElevationText(drawing.elevation);
    // Turns the parser's messages back into a refusal. It depends on their wording: 无效 marks a bad
    // line, and the digits after the first 第 give its number, so "第3" with 无效 quotes the third
    // line of the text. Messages worded otherwise must keep clear of 无效.
    const auto refused = [&](const CString& field, std::string_view text, const std::vector<std::string>& said,
                             const char* holds) -> std::optional<Refusal> {
        const std::vector<std::string_view> lines = TendonTextLines(text);
        for (const std::string& line : said) {
            if (line.find("无效") == std::string::npos) continue;  // a blank line places no type: said only
            const int j = std::atoi(line.c_str() + line.find("第") + std::strlen("第"));
            // atoi gives 0 where no digits follow, so this also drops a message without a line
            // number and keeps the index below in range.
            if (j < 1 || j > static_cast<int>(lines.size())) continue;
            const CString where = field + "中第" + FormatNumber("%d", j) + "行（N" + FormatNumber("%d", j) + "）";
            // The line is a view into the whole text with no terminator of its own; the copy gives
            // it one before it is handed on as a C string.
            return Refusal(BadValueText(drawing.member, drawing.table, where, std::string(lines[static_cast<std::size_t>(j - 1)]).c_str(),
                                CString("不是") + holds, "请改正" + where));
        }
        return std::nullopt;
    };
    if (auto r = refused(drawing.elevationField, drawing.elevation, parsed.refused, "可用的导线点（每点“X,Y,R”，点间以“/”分隔）"))
        return r;
    const bool single = drawing.beam.kind == CapTendonBeamKind::SingleColumn;
    // One flag per elevation line, raised once a section places it. The floor of 0 keeps a
    // negative count from becoming a huge size.
    std::vector<bool> placed(static_cast<std::size_t>(std::max(parsed.lines, 0)), false);
    // Stops at the shorter of the two lists, because a refusal has to name the section's column.
    for (std::size_t k = 0; k < drawing.sections.size() && k < drawing.sectionFields.size(); ++k) {
        std::vector<std::string> said;
        const auto placements = ParseTendonSectionText(
            drawing.sections[k], single ? TendonSectionFormat::Spacing : TendonSectionFormat::List, parsed.lines, &said);
        if (auto r = refused(drawing.sectionFields[k], drawing.sections[k], said,
                             single ? "可用的布置（“束数,每束股数@间距”，束数1至100）"
                                    : "可用的布置（“束数*每束股数@各束横向位置”，束数0至100）"))
            return r;
        // The flag records that a placement was read, whatever its count.
        for (std::size_t j = 0; j < placements.size() && j < placed.size(); ++j)
            if (placements[j]) placed[j] = true;
        if (!single) continue;
        // The single column's one section is where its tendons are seen and counted: a line of no
        // tendon leaves its type in the tables unmarked, one of tendons at no spacing stacks them.
        const std::vector<std::string_view> lines = TendonTextLines(drawing.sections[k]);
        for (std::size_t j = 0; j < placements.size() && j < lines.size(); ++j) {
            const std::optional<TendonSectionPlacement>& p = placements[j];
            if (!p) continue;
            // The count is tested before the offsets, so a second offset is read only where there
            // are at least two tendons. Two tendons at spacing 0 give equal first offsets, which
            // is enough to show that they coincide.
            const char* why = p->count == 0 ? "束数为0，横断面上没有此钢束"
                              : p->count > 1 && p->offsets[0] == p->offsets[1] ? "多于一束而间距为0，各束重叠在一处"
                                                                             : nullptr;
            if (!why) continue;
            const CString number = FormatNumber("%d", static_cast<int>(j + 1));
            const CString where = drawing.sectionFields[k] + "中第" + number + "行（N" + number + "）";
            return Refusal(BadValueText(drawing.member, drawing.table, where, std::string(lines[j]).c_str(), why,
                                "请改正" + where));
        }
    }
    // A type the elevation draws that no section places: its tendon would stand in the elevation, its
    // detail and curve table, and in no section, with no tendon counted in the tables. Named by the
    // section whose line the tables count (mid-span; the single column's one section).
    const std::size_t counted = std::min(drawing.sections.size(), drawing.sectionFields.size());
    // Being placed in one section is enough to pass. With no section to name, the test is skipped.
    for (const CapBeamTendonType& t : parsed.types) {
        const std::size_t j = static_cast<std::size_t>(t.number - 1);
        if (counted == 0 || j >= placed.size() || placed[j]) continue;
        // A section text may have fewer lines than the elevation; the refusal then quotes an empty
        // value for the missing line.
        const std::vector<std::string_view> lines = TendonTextLines(drawing.sections[counted - 1]);
        const CString number = FormatNumber("%d", t.number);
        const CString where = drawing.sectionFields[counted - 1] + "中第" + number + "行（N" + number + "）";
        const CString why = (counted > 1 ? CString("各横断面上都没有N") : CString("横断面上没有N")) + number +
                            "，立面和大样中有此钢束而横断面和数量表中没有";
        const CString format = single ? "“束数,每束股数@间距”" : "“束数*每束股数@各束横向位置”";
        return Refusal(BadValueText(drawing.member, drawing.table, where, j < lines.size() ? std::string(lines[j]).c_str() : "",
                            why,
                            "请在" + where + "写入N" + number + "的布置（" + format + "），或将" + drawing.elevationField +
                                "中第" + number + "行（N" + number + "）改为空行"));
    }
    return std::nullopt;
}

// The order matters: everything that can refuse the row stands before EmptyModelSpaceForSheet, and
// the details come before the tables, which need the lengths they return.
void DrawCapTendonSheet(const DrawingContext& context, const CapTendonDrawing& drawing,
                        std::map<int, int>& ordinals) {
    if (const std::optional<Refusal> refusal = CapTendonTextRefusal(drawing)) {
        RefuseInMessageBox(refusal->said);
        return;
    }
    std::vector<std::string> lines;
    std::vector<CapBeamTendonType> types = CapTendonTypes(drawing, lines);
    Say(lines);
    // Cleared because the sections add their own messages to the same list, and the first ones
    // would be printed twice.
    lines.clear();
    if (types.empty()) {
        acutPrintf("\n钢束立面中没有可绘制的钢束。");
        NoteRefusal("钢束立面中没有可绘制的钢束。");
        return;
    }
    if (const std::optional<Refusal> refusal =
            CapTendonBendRefusal(drawing.member, drawing.table, drawing.elevationField, types)) {
        RefuseInMessageBox(refusal->said);
        return;
    }
    // 0.05 halves the diameter and turns mm into cm: a duct of 90 mm gives a radius of 4.5 cm.
    if (const std::optional<CapTendonRefusal> refusal =
            CapTendonRoomRefusal({drawing.member, drawing.table, drawing.beam, types, drawing.elevationField,
                                  drawing.sectionFields, drawing.ductDiameter * 0.05})) {
        RefuseInMessageBox(refusal->said);
        return;
    }
    if (!EmptyModelSpaceForSheet()) return;
    // Holds until the function returns, so the views, the tables and the sheet are all made under
    // it.
    ScopedCurrentLayer layer("结构");
    const double h = AnnotationTextHeight(context.parameters);
    DrawCapTendonElevation(drawing.beam, types, h, context.parameters, context.parameters.ThickLineWidth);
    DrawTendonDetails(drawing, types, h, context.parameters);
    DrawCapTendonSections(drawing.beam, types, context.parameters, lines);
    Say(lines);
    // Without its tables the drawing gets no sheet; the views drawn so far are not removed here.
    if (!DrawCapTendonTables(context.parameters, types, drawing.material, drawing.xHeader, drawing.yHeader)) return;
    MakeRebarSheet(context, CapBeamSheetSteps(), ordinals);
}
