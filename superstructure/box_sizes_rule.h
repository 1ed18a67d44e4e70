// The sizes a box girder's rows give that no girder has. A girder table ([...立面、平面信息表]) and a
// section table ([...箱梁横断面信息表]) hold lengths, heights, widths and thicknesses (cm), the
// sections' slopes (per cent) and the girder ends' pitches (degrees, 90 a square end). No box has a
// size below 0; none a length, a depth, a deck or bottom width, or a slab (a cantilever's too) or web thickness of 0; no
// end a pitch of 0, 180 or beyond (every skew distance divides by its sine); no section widths across
// (cantilevers, webs, haunches) past its deck or its bottom, nor a cantilever deeper than the girder
// where it stands (BoxWidthRefusal, BoxCellRefusal). Every box sheet (the
// general drawing, the rebar and tendon sheets, the diaphragm sheet) holds the girders and sections
// it draws to this rule before it draws (BoxGirderSizesRefusal, superstructure/box_girder_kinds.h;
// BoxSectionSizesRefusal, superstructure/box_girder_drawer.h) and refuses in the one form:
// "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的BoxHeight为-180，不能小于0，不能用于绘图。请修改BoxHeight。"
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"

// One number of a box table's row: its column, its value as the table holds it, and whether its
// row type declares it above 0 (rows::kAboveZero: a length, a depth, a width, a slab or a web).
struct BoxRowNumber {
    const char* column;
    double value;
    bool aboveZero = false;
};

// The first number of the row that no box girder has, said in the one form naming the member
// ("第3跨", "第3跨跨中断面（3_跨中）"), the table, the column and the value; none where every one fits.
// Each number in the row's order is refused below 0 ("不能小于0"), then at 0 where declared above 0
// ("须大于0"), before the next. The pitches are held only where `pitches` (a sheet that draws the
// girder's ends by them).
std::optional<Refusal> BoxRowRefusal(const CString& member, const char* table, const std::vector<BoxRowNumber>& numbers,
                                     bool pitches = true);

// A section's cell stands between its slabs: the girder's depth at the section less the top and the
// bottom slab and the chamfers' legs along the web leaves the cell a height. Where it leaves none,
// the refusal in the one form naming the section's fields and the girder's depth (its table and
// column), and what to change; none where the cell has a height. Lengths as the tables hold them.
struct BoxCellFacts {
    CString member;            // "第3跨跨中断面（3_跨中）"
    const char* sectionTable;  // "单箱单室箱梁横断面信息表"
    const char* girderTable;   // "连续等截面箱梁立面、平面信息表"
    const char* depthColumn;   // "BoxHeight"
    double depth = 0;
    double topDeckPly = 0, bottomDeckPly = 0, topChamfer = 0, bottomChamfer = 0;
    // The cantilever's root (SuspendHeight3): the outer webs run from the bottom up to it, so it is no
    // deeper than the girder (refused after the cell, naming SuspendHeight3 and the depth).
    double rootHeight = 0;
    // The cantilevers, where given: each of their depths (SuspendHeight1 at the deck's edge,
    // SuspendHeight2 SuspendWidth1 in from it, SuspendHeight3 at the root SuspendWidth2 further in) no
    // deeper than the girder where it stands, on both sides: the depth at the centre line with the
    // deck's fall and the bottom's line carried out to that place (the girder is 174 deep at a web
    // face 300 out under a 2 % crossfall and a level bottom). Every part that is out is named.
    struct Cantilevers {
        double tipHeight = 0, outerHeight = 0;
        double topWidth = 0, suspendWidth1 = 0, suspendWidth2 = 0;
        double topLeftSlope = 0, topRightSlope = 0, bottomLeftSlope = 0, bottomRightSlope = 0;  // fractions, along +x
    };
    std::optional<Cantilevers> cantilevers = std::nullopt;
};
std::optional<Refusal> BoxCellRefusal(const BoxCellFacts& facts);

// A section's widths across. The bottom holds the webs (WebPly, a multi-cell table's OutWebPly and
// CenterWebPly between the cells) and in every cell a bottom haunch (CavityBotWidth) at each lower
// corner; where they reach BottomWidth a cell's haunches meet and leave its floor, and the floor's
// upper bar, no length. The deck of a single cell holds both cantilevers (SuspendWidth1 and
// SuspendWidth2 from each edge to the outer web's face at the root), the webs and a top haunch
// (CavityTopWidth) at each upper corner; past TopWidth its top haunches cross. (The cells of a
// multi-cell box stand over their floors, the section views raising the inner webs upright from the
// divided bottom: their tops are not held here.) The refusal in the one form names every
// field that adds up, its value, the sum, the width and a change that fits (the largest part a
// section may lack shrunk, or the width widened, in whole centimetres); none where they fit (a
// haunch of 0 is none). The webs run from the cantilevers' roots down to the bottom's corners: a
// bottom wider than the roots (webs flaring out under the deck, a box no one builds) is refused
// naming TopWidth, SuspendWidth1, SuspendWidth2 and BottomWidth, with the shorter cantilever, the
// narrower bottom or the wider deck that stands the webs upright. Lengths as the table holds them.
struct BoxWidthFacts {
    CString member;             // "第3跨跨中断面（3_跨中）"
    const char* table = "";     // "单箱单室箱梁横断面信息表"
    const char* webColumn = "WebPly";  // a multi-cell table's "OutWebPly"
    int cells = 1;              // the cells side by side in the box (BoxNumber of a multi-cell table)
    bool cellsOverFloor = false;  // a multi-cell box: the cells' tops stand over their floors, unheld
    double topWidth = 0, bottomWidth = 0, suspendWidth1 = 0, suspendWidth2 = 0;
    double webPly = 0, centreWebPly = 0, topHaunch = 0, bottomHaunch = 0;
};
std::optional<Refusal> BoxWidthRefusal(const BoxWidthFacts& facts);

// A girder no longer than its span: BoxLength (cm, as the girder table holds it) against the span's
// SpanLength (m) of [上构布置明细表]; the refusal naming both tables and both values, none where it fits.
std::optional<Refusal> BoxLengthRefusal(int span, const char* girderTable, double boxLength, double spanLength);

// The numbers of a row of a box table's row type, scaled lengths turned back into the table's own.
template <class Row>
std::vector<BoxRowNumber> BoxRowNumbers(const Row& row, double scale) {
    std::vector<BoxRowNumber> numbers;
    for (const rows::Column<Row>& column : Row::Columns())
        if (const std::optional<double> value = column.number(column, row))
            numbers.push_back({column.name, (column.flags & rows::kScaled) && scale > 0 ? *value / scale : *value,
                               (column.flags & rows::kAboveZero) != 0});
    return numbers;
}
