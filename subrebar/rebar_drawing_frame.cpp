// The shared steps of the substructure rebar drawings: the member's label, the data check, the
// schedule and material tables and the notes.
#include "subrebar/rebar_drawing_frame.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/rebar_data_table.h"
#include "draw/table.h"
#include "drafting/notes_block.h"
#include "platform/mfc/app.h"
#include "subrebar/member_rebar_frame.h"

CString RebarMemberLabel(int pierNumber) {
    CString label;
    label.Format("%d号墩台", pierNumber);
    return label;
}

// The rules work on fragments of group names, so a group drawn under a name with none of these
// fragments gets no kind here. The elevation, LM, is the reference view. Each word in
// underElevation adds its own alignment in X, ahead of the one in Y for the sections, CM; an empty
// list leaves only the latter.
RebarSheetSteps SubstructureSheetSteps(std::initializer_list<const char*> underElevation) {
    auto holding = [](std::initializer_list<const char*> words) {
        GroupNameRule rule;
        for (const char* w : words) rule.contains.push_back(w);
        return rule;
    };
    RebarSheetSteps steps;
    steps.kinds = {{holding({"LM"}), KindElevation},          {holding({"PM"}), KindPlan},
                   {holding({"CM"}), KindSection},            {holding({"Note"}), KindNotes},
                   {holding({"STEEL_", "STYLE"}), KindRebarDetail}, {holding({"Table"}), KindTable},
                   {holding({"TABLE"}), KindTable}};
    steps.referenceView = holding({"LM"});
    for (const char* word : underElevation) steps.alignments.push_back({holding({word}), AlignPointX, true});
    steps.alignments.push_back({holding({"CM"}), AlignPointY, true});
    return steps;
}

bool BadRebarValue(int pierNumber, const char* column) {
    return BadMemberValue(RebarMemberLabel(pierNumber), column);
}

// Takes the diameter in mm and the length in cm, and leaves the line's pier and parameter cells
// for the caller to fill. For 4 bars of 507.6 cm the total is 4 * 507.6 * 0.01 = 20.304 m, printed
// as 20.30; the weight is worked from the unrounded 20.304.
void FillRebarScheduleLine(RebarScheduleLine& line, int number, double diameter, int grade, double length, int count) {
    line.number.Format("%d", number);
    // This text, grade mark included, is also the key by which DrawRebarMaterialTable groups the
    // bars, so a change of format changes its columns as well.
    line.diameter.Format(grade == 1 ? "^%.0f" : "&%.0f", diameter);
    line.length.Format("%.1f", length);
    line.count.Format("%d", count);
    const double metres = count * length * 0.01;
    line.totalLength.Format("%.2f", metres);
    // Grades count from 1 here, while the unit weight lookup is passed a grade counted from 0.
    line.weight.Format("%.2f", metres * GetRebarUnitWeight(diameter, grade - 1));
}

CString ClassPierNumbers(const std::vector<int>& piers) {
    CString text;
    for (std::size_t i = 0; i < piers.size(); ++i) {
        CString number;
        number.Format(i == 0 ? "%d" : ",%d", piers[i]);
        text += number;
    }
    return text;
}

// The cells go in as one flat list, row by row, so the eight headings and the eight fields of a
// line must keep the same order and number.
void DrawRebarScheduleTable(const std::vector<RebarScheduleBlock>& blocks, const CString& title, const char* group) {
    CStringArray cells;
    for (const char* header : {"墩台编号", "参数", "钢筋编号", "直径(mm)", "长度(cm)", "根数", "共长(m)", "共重(Kg)"})
        cells.Add(header);
    int rows = 0;
    for (const RebarScheduleBlock& block : blocks)
        for (const RebarScheduleLine& l : block.lines) {
            for (const CString* cell : {&l.pier, &l.parameter, &l.number, &l.diameter, &l.length, &l.count,
                                        &l.totalLength, &l.weight})
                cells.Add(*cell);
            ++rows;
        }
    // One figure serves the whole table and comes from the first block, so the blocks need equal
    // numbers of lines. Without blocks it is 1 and only the heading row is left.
    const int perClass = blocks.empty() ? 1 : static_cast<int>(blocks.front().lines.size());
    AcGePoint3d corner(0, 0, 0), opposite;
    GetPointOrOrigin(&corner, "\n请定位钢筋明细表矩形区域左上角点:", true);
    TableTextPosition(rows + 1, 8, 4, AnnotationTextHeight(), corner, &opposite);
    EraseNamedGroup(group);
    DrawUniformTableInRect(corner, opposite, rows + 1, 8, 2, rows + 1, perClass, 1, 2, &cells, title, group);
}

// Builds a table of two rows, names above quantities, with one column for each distinct diameter
// text in order of first appearance and the concrete last.
void DrawRebarMaterialTable(const std::vector<RebarScheduleBlock>& blocks, const char* concreteItem,
                            double concreteVolume, const CString& title, const char* group) {
    CStringArray items, values;
    items.Add("材料");
    values.Add("数量");
    std::vector<CString> counted;
    for (const RebarScheduleBlock& block : blocks)
        for (const RebarScheduleLine& line : block.lines) {
            if (line.diameter.IsEmpty()) continue;
            bool seen = false;
            // The whole text is compared, so ^12 and &12 get a column each.
            for (const CString& text : counted) seen = seen || text == line.diameter;
            if (seen) continue;
            counted.push_back(line.diameter);
            // The schedule's own weights (as printed) of every block, times the members it stands for.
            double total = 0;
            for (const RebarScheduleBlock& b : blocks) {
                double sum = 0;
                for (const RebarScheduleLine& l : b.lines)
                    if (l.diameter == line.diameter) sum += std::atof(l.weight);
                // With lines of 120.55 and 30.25 in a block of 3 members, and 50.10 in a block of
                // 1, the total is 3 * 150.80 + 50.10 = 502.5.
                total += b.members * sum;
            }
            items.Add(line.diameter + "(Kg)");
            CString value;
            value.Format("%.1f", total);
            values.Add(value);
        }
    items.Add(concreteItem);
    CString volume;
    volume.Format("%.1f", concreteVolume);
    values.Add(volume);
    const int columns = static_cast<int>(values.GetSize());
    // Appending the values turns items into the row-by-row list the table takes. This works only
    // while every name added above has its value, as the column count is read from values alone.
    for (int i = 0; i < columns; ++i) items.Add(values[i]);

    AcGePoint3d corner(0, 0, 0), far;
    GetPointOrOrigin(&corner, "\n请定位材料数量表矩形区域左上角点:", true);
    TableTextPosition(2, columns, 6, AnnotationTextHeight(), corner, &far);
    // The second corner may lie on either side of the first, so the two are sorted into top left
    // and bottom right, with y pointing up.
    const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    const AcGePoint3d bottomRight(std::max(corner.x, far.x), std::min(corner.y, far.y), 0);
    EraseNamedGroup(group);
    const std::vector<int> rowWeights(2, 1), columnWeights(columns, 1);
    DrawWeightedTableInRect(topLeft, bottomRight, 2, columns, rowWeights.data(), columnWeights.data(), &items, title,
                            group);
}

// The lines are joined straight onto the first note, so they must begin with their own line break
// and number from 2.
void DrawRebarNotes(const std::string& lines, int pierNumber) {
    const std::string text = "附注:\n1.图中尺寸均以cm为单位。" + lines;
    CString group;
    group.Format("Note_%d", pierNumber);
    DrawNotesBlock(text.c_str(), group);
}
