// The shared steps of the substructure rebar drawings: the member's label, the data check, the
// schedule and material tables and the notes.
#include "rebarsheet/rebar_drawing_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "rebar/bar_marks.h"
#include "draw/table.h"
#include "drafting/notes_block.h"
#include "platform/mfc/app.h"
#include "rebarsheet/member_rebar_frame.h"

CString RebarMemberLabel(int pierNumber) { return MemberLabel(pierNumber, "号墩台"); }

// Sorts the sheet's groups by words in their names and says how the views line up with the
// elevation. Groups named with an `underElevation` word are aligned to the reference view by
// AlignPointX, those with "CM" by AlignPointY, so a view whose group name holds none of these
// words gets no alignment.
RebarSheetSteps SubstructureSheetSteps(std::initializer_list<const char*> underElevation) {
    auto holding = [](std::initializer_list<const char*> words) {
        GroupNameRule rule;
        for (const char* w : words) rule.contains.push_back(w);
        return rule;
    };
    RebarSheetSteps steps;
    // "STEEL_" and "STYLE" share one rule, while "Table" and "TABLE" need a rule each, because the
    // two spellings name the same kind and a name holds one or the other.
    steps.kinds = {{holding({"LM"}), KindElevation},          {holding({"PM"}), KindPlan},
                   {holding({"CM"}), KindSection},            {holding({"Note"}), KindNotes},
                   {holding({"STEEL_", "STYLE"}), KindRebarDetail}, {holding({"Table"}), KindTable},
                   {holding({"TABLE"}), KindTable}};
    steps.referenceView = holding({"LM"});
    for (const char* word : underElevation) steps.alignments.push_back({holding({word}), AlignPointX, true});
    steps.alignments.push_back({holding({"CM"}), AlignPointY, true});
    return steps;
}

// Builds the member's text from the pier number, 5 giving "5号墩台", and leaves the comparison to the
// overload below.
CString LayoutSizeDifference(int pierNumber, const char* rebarTable, const RepeatedLayoutSize& size) {
    CString member;
    member.Format("%d号墩台", pierNumber);
    return LayoutSizeDifference(member, rebarTable, size);
}

// Returns the remark that two tables give one size differently, or "" where there is nothing to
// say. The text states that the drawing follows the first value named, so a caller must draw from
// `rebarValue`. With 150 in the rebar table, a layout value of 150.005 stays silent and 150.5 is
// reported.
CString LayoutSizeDifference(const CString& member, const char* rebarTable, const RepeatedLayoutSize& size) {
    // The empty optional is tested first, since the comparison dereferences it. Writing the test
    // as a negated ">" also makes a NaN difference return "".
    if (!size.layoutValue || !(std::fabs(*size.layoutValue - size.rebarValue) > 0.01)) return "";
    CString line;
    line.Format("%s：%s的%s为%s，%s的%s为%s，本图按前者绘制。", static_cast<LPCTSTR>(member), rebarTable, size.rebarColumn,
                static_cast<LPCTSTR>(TableSizeText(size.rebarValue)), size.layoutTable, size.layoutColumn,
                static_cast<LPCTSTR>(TableSizeText(*size.layoutValue)));
    return line;
}

// `said` is both input and output: a line already in it, from this call or an earlier one, is
// neither printed nor added again, so passing the same vector through several calls says each
// difference once.
void SayLayoutSizeDifferences(const CString& member, const char* rebarTable, const std::vector<RepeatedLayoutSize>& sizes,
                              std::vector<CString>& said) {
    for (const RepeatedLayoutSize& size : sizes) {
        const CString line = LayoutSizeDifference(member, rebarTable, size);
        if (line.IsEmpty() || std::find(said.begin(), said.end(), line) != said.end()) continue;
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
}

// Leaves the pier and parameter cells as single spaces, which Blank counts as empty. Both are
// sized before `bars` is moved, as its size can't be relied on afterwards.
RebarScheduleBlock ClassBlock(std::vector<RebarBar> bars, int members) {
    RebarScheduleBlock block;
    block.pier.assign(bars.size(), " ");
    block.parameter.assign(bars.size(), " ");
    block.bars = std::move(bars);
    block.members = members;
    return block;
}

namespace {

bool Blank(const CString& cell) { return cell.IsEmpty() || cell == " "; }

// Moves the cell's text of line `from` to the nearest line above it (else below) whose cell is blank
// and which stays; false when there is none.
bool MoveCell(std::vector<RebarScheduleLine>& lines, const std::vector<bool>& stays, std::size_t from,
              CString RebarScheduleLine::*cell) {
    // A blank cell has nothing to lose, so it counts as moved.
    if (Blank(lines[from].*cell)) return true;
    std::vector<std::size_t> order;
    for (std::size_t k = from; k-- > 0;) order.push_back(k);
    for (std::size_t k = from + 1; k < lines.size(); ++k) order.push_back(k);
    for (std::size_t k : order)
        if (stays[k] && Blank(lines[k].*cell)) {
            lines[k].*cell = lines[from].*cell;
            // Blanked because the line itself may still be kept for its other cell, and would then
            // show this text twice.
            lines[from].*cell = " ";
            return true;
        }
    return false;
}

}  // namespace

// Writes one line per bar, then drops the lines of bars with count 0 after handing their pier and
// parameter texts to lines that remain.
std::vector<RebarScheduleLine> ScheduleLines(const RebarScheduleBlock& block) {
    std::vector<RebarScheduleLine> lines;
    std::vector<bool> stays;
    for (std::size_t i = 0; i < block.bars.size(); ++i) {
        const RebarBar& bar = block.bars[i];
        RebarScheduleLine line;
        line.pier = i < block.pier.size() ? block.pier[i] : CString(" ");
        line.parameter = i < block.parameter.size() ? block.parameter[i] : CString(" ");
        line.number = bar.number.c_str();
        line.diameter = RebarDiameterText(bar.grade, bar.diameter).c_str();
        if (bar.count == 0) {
            line.length = line.count = line.totalLength = line.weight = "0";
        } else {
            // A bar with a count must hold at least one length, since the first is read here.
            line.length.Format(LengthVaries(bar) ? "平均%.1f" : "%.1f", bar.lengths[0]);
            line.count.Format("%ld", bar.count);
            line.totalLength.Format("%.2f", TotalLength(bar));
            line.weight.Format("%.2f", Weight(bar));
        }
        lines.push_back(line);
        stays.push_back(bar.count != 0);
    }
    // A block of no bar at all keeps its lines, as the table needs one at least.
    if (std::find(stays.begin(), stays.end(), true) == stays.end()) return lines;
    // With counts 0, 4, 0 and a pier text on the first line only, the text moves down to the
    // second line and the other two go. If the pier text moves but the parameter can't, the line
    // stays with its pier cell blank. A line kept this way can take texts from the lines after it.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!stays[i] && !(MoveCell(lines, stays, i, &RebarScheduleLine::pier) &&
                           MoveCell(lines, stays, i, &RebarScheduleLine::parameter)))
            stays[i] = true;  // its texts have nowhere else to stand
    std::vector<RebarScheduleLine> scheduled;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (stays[i]) scheduled.push_back(lines[i]);
    return scheduled;
}

// Joins the numbers with commas in the order given: 3, 4, 7 becomes "3,4,7", and an empty list
// gives "".
CString ClassPierNumbers(const std::vector<int>& piers) {
    CString text;
    for (std::size_t i = 0; i < piers.size(); ++i) {
        CString number;
        number.Format(i == 0 ? "%d" : ",%d", piers[i]);
        text += number;
    }
    return text;
}

// Fills `cells` row by row, eight to a row with the headers first, and draws them as one table in
// which `blockRows` tells how many rows belong to each block.
void DrawRebarScheduleTable(const std::vector<RebarScheduleBlock>& blocks, const CString& title,
                            const DrawingParameters& style, const char* group,
                            const char* memberHeader) {
    CStringArray cells;
    for (const char* header : {memberHeader, "参数", "钢筋编号", "直径(mm)", "长度(cm)", "根数", "共长(m)", "共重(Kg)"})
        cells.Add(header);
    int rows = 0;
    std::vector<int> blockRows;
    for (const RebarScheduleBlock& block : blocks) {
        const std::vector<RebarScheduleLine> lines = ScheduleLines(block);
        for (const RebarScheduleLine& l : lines) {
            for (const CString* cell : {&l.pier, &l.parameter, &l.number, &l.diameter, &l.length, &l.count,
                                        &l.totalLength, &l.weight})
                cells.Add(*cell);
            ++rows;
        }
        // A block without lines adds no entry, so the entries always sum to `rows`, the header not
        // counted.
        if (!lines.empty()) blockRows.push_back(static_cast<int>(lines.size()));
    }
    AcGePoint3d corner(0, 0, 0), opposite;
    GetPointOrOrigin(&corner, "\n请定位钢筋明细表矩形区域左上角点:", true);
    TableTextPosition(rows + 1, 8, 4, AnnotationTextHeight(style), corner, &opposite);
    // Erased before drawing, because the new table goes into a group of the same name.
    EraseNamedGroup(group);
    DrawBlockTableInRect(style, corner, opposite, rows + 1, 8, 2, blockRows, 1, 2, &cells, title, group);
}

// Hands each block's bars on with its member count, unscaled, for Materials to total.
RebarMaterials ClassMaterials(const std::vector<RebarScheduleBlock>& blocks, const char* concreteItem,
                              double concreteVolume) {
    std::vector<ScheduledBars> scheduled;
    for (const RebarScheduleBlock& block : blocks) scheduled.push_back({block.bars, block.members});
    return Materials(scheduled, 2, concreteItem, concreteVolume);
}

// Draws two rows, the items above their quantities. The column count comes from the quantities, so
// both lists must be equally long or cells would land in the wrong row; three materials make six
// cells.
void DrawRebarMaterialTable(const RebarMaterials& materials, const CString& title, const DrawingParameters& style,
                            const char* group) {
    CStringArray items;
    for (const CString& item : materials.items) items.Add(item);
    for (const CString& quantity : materials.quantities) items.Add(quantity);
    const int columns = static_cast<int>(materials.quantities.size());

    AcGePoint3d corner(0, 0, 0), far;
    GetPointOrOrigin(&corner, "\n请定位材料数量表矩形区域左上角点:", true);
    TableTextPosition(2, columns, 6, AnnotationTextHeight(style), corner, &far);
    // Sorts the two corners, so the rectangle is right whichever way `far` lies from `corner`: (0,
    // 0) and (60, -20) give those same points as top left and bottom right.
    const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    const AcGePoint3d bottomRight(std::max(corner.x, far.x), std::min(corner.y, far.y), 0);
    EraseNamedGroup(group);
    const std::vector<int> rowWeights(2, 1), columnWeights(columns, 1);
    DrawWeightedTableInRect(style, topLeft, bottomRight, 2, columns, rowWeights.data(), columnWeights.data(), &items,
                            title, group);
}

// `lines` is joined directly to note 1, so it must bring its own line break and numbering, such as
// "\n2.…". The group name, "Note_5" for pier 5, holds the word by which SubstructureSheetSteps
// recognises notes.
void DrawRebarNotes(const DrawingParameters& style, const std::string& lines, int pierNumber) {
    const std::string text = "附注:\n1.图中尺寸均以cm为单位。" + lines;
    CString group;
    group.Format("Note_%d", pierNumber);
    DrawNotesBlock(style, text.c_str(), group);
}
