// The road of a cap-beam tendon drawing once its row is read: the tendon types parsed, the elevation
// with the tendons, a detail per type (its first control point at the origin), the sections with the
// ducts, the curve-element, quantity and force tables, the notes, and the sheet. Every view is built
// at the origin in its own group; the sheet arranges them on one framed sheet.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "draw/refusal.h"
#include "project/drawing_context.h"
#include "tendons/cap_tendon_tables.h"
#include "tendons/cap_tendon_views.h"

struct CapTendonDrawing {
    CString member;     // the row's name
    const char* table = "";
    CapTendonBeam beam;
    CapTendonMaterial material;
    double ductDiameter = 0;            // mm, 波纹管直径
    std::string elevation;              // the elevation text
    std::vector<std::string> sections;  // one section text per section, in the order they are drawn
    // The texts' columns: the elevation's, each section's in the order they are drawn.
    CString elevationField = "钢束立面";
    std::vector<CString> sectionFields = {"梁端钢束横断面", "支点钢束横断面", "跨中钢束横断面"};
    const char* xHeader = "到梁端距离X(m)";
    const char* yHeader = "到梁底距离Y(m)";
};

// The tendon types of the drawing with their placements per section and the counts the tables take
// (from the last section: mid-span, or the single column's only one). What is left out (lines,
// types, placements) and a type without tendons in that section (0 tendons of 0 strands) are said in
// `lines`.
std::vector<CapBeamTendonType> CapTendonTypes(const CapTendonDrawing& drawing, std::vector<std::string>& lines);

// The refusal, in the one form, of a tendon text with a line no tendon can be drawn from: an
// elevation line whose numbers no drawing can hold, a section line that is no placement (a count or
// strands that are no number, below 0 or above 100, an offset no drawing can hold; in the single
// column's one section a count of 0, or tendons more than one at a spacing of 0), or a type of the
// elevation no section text places (its line empty in each), naming the row, the text, the type's
// line and what it holds; none where every line can be drawn.
std::optional<Refusal> CapTendonTextRefusal(const CapTendonDrawing& drawing);

// The sheet from the parsed row on: its tendon types parsed, then model space emptied and the
// drawing made; ordinals are the command's kind counters. An elevation text without a type to draw: a
// line, and the drawing as it was; a text line no tendon can be drawn from, a type whose bends make no
// tendon or a duct that cannot stand in the beam (tendons/cap_tendon_room.h): refused, and the
// drawing as it was.
void DrawCapTendonSheet(const DrawingContext& context, const CapTendonDrawing& drawing,
                        std::map<int, int>& ordinals);
