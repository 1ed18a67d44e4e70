// The columns of a column sheet (CircleBody, RectBody) and the shaft of a solid body's (SolidBody) at
// the heights the layout works out for them (substructure/body_heights.h), never at a height another
// command writes into a table: every column is drawn and scheduled at its own height, the same as
// the layout and the pier drawing show it, whatever was drawn before. Under a sloped cap a pier's row becomes one row a height its columns
// stand at (two columns 2068.347 and 2048.847 high are two rows of one column each, two classes of
// the schedule); the row's own BodyHeight, where it differs, is said beside the heights drawn.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "project/project_rows.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "substructure/body_heights.h"

// Heights that the table's three decimals keep apart.
inline bool SameColumnHeight(double a, double b) { return std::fabs(a - b) <= 0.0005; }

// The line said of a row whose BodyHeight (`label` its column's label) is not every column's height
// as worked out; "" where it is. The chosen pier's line says which column its details show.
CString ColumnRowHeightLine(int pier, const char* rebarTable, const char* label, double bodyHeight,
                            const BodyHeights& heights, bool chosen);

// Says at the command line each line not said before and adds it to `said`, which the notes repeat.
void SayLines(const std::vector<CString>& lines, std::vector<CString>& said);

// Completes a column sheet's kept rows (and the chosen one) with their columns' heights, splits the
// rows of columns of several heights, forms the classes again and keeps the lines to say in
// choice.said: first each size the row repeats that the layout's table gives otherwise
// (sizesOf(project, row), subrebar/layout_sizes.h), then its height against its columns'. A kept row
// whose support's body is not of the sheet's kind (`bodyType`) keeps its own height. The sheet has
// checked its rows as read (a value no member has is refused as ever), and checks them again. False where a
// kept pier cannot be loaded: what the load said, and which sheet it keeps from being drawn.
template <class Choice, class Sizes, class Row = decltype(Choice::chosen)>
bool TakeColumnHeights(CDaoDatabase* project, Choice& choice, const char* bodyType, const char* label, Sizes sizesOf) {
    auto keep = [&](const CString& line) {
        if (!line.IsEmpty() && std::find(choice.said.begin(), choice.said.end(), line) == choice.said.end())
            choice.said.push_back(line);
    };
    for (const Row& row : choice.kept)
        for (const RepeatedLayoutSize& size : sizesOf(project, row)) keep(LayoutSizeDifference(row.PierNo, Row::kTable, size));
    std::vector<Row> rows;
    std::vector<CString> members;  // beside each of `rows`
    std::optional<Row> chosen;
    for (const Row& row : choice.kept) {
        const std::optional<BodyHeights> heights = ComputeBodyHeights(project, row.PierNo);
        if (!heights) {
            acutPrintf("\n%d号墩台的立柱高须按布置算出（见上），%d号墩台的钢筋图未绘制。", row.PierNo, choice.chosen.PierNo);
            return false;
        }
        if (heights->bodyType != bodyType || heights->members.empty()) {
            rows.push_back(row);
            members.emplace_back();
            if (row.PierNo == choice.chosen.PierNo && !chosen) chosen = row;
            continue;
        }
        const bool isChosen = row.PierNo == choice.chosen.PierNo;
        keep(ColumnRowHeightLine(row.PierNo, Row::kTable, label, row.BodyHeight, *heights, isChosen));
        const std::vector<double>& h = heights->members;
        const std::size_t first = rows.size();
        bool alike = true;
        for (double v : h) alike = alike && SameColumnHeight(v, h.front());
        if (alike) {
            Row at = row;
            at.BodyHeight = h.front();
            rows.push_back(at);
            members.emplace_back();
        } else {
            // One row a height, its columns counted and named, in the order from the left.
            std::vector<Row> split;
            std::vector<CString> named;
            for (std::size_t i = 0; i < h.size(); ++i) {
                const CString name = BodyMemberName(heights->bodyType, static_cast<int>(i), static_cast<int>(h.size()));
                auto same = std::find_if(split.begin(), split.end(), [&](const Row& r) { return SameColumnHeight(r.BodyHeight, h[i]); });
                if (same != split.end()) {
                    ++same->ColumnCount;
                    named[same - split.begin()] += "、" + name;
                    continue;
                }
                Row at = row;
                at.BodyHeight = h[i];
                at.ColumnCount = 1;
                split.push_back(at);
                named.push_back(name);
            }
            rows.insert(rows.end(), split.begin(), split.end());
            members.insert(members.end(), named.begin(), named.end());
        }
        // The details show the chosen pier's first column from the left.
        if (isChosen && !chosen) chosen = rows[first];
    }
    choice.kept = rows;
    choice.keptMembers = members;
    if (chosen) choice.chosen = *chosen;
    choice.classes = FormRebarClasses(choice.kept);
    return true;
}

// The line said of a solid body's row whose height (`label` its column's label) is not the shaft's
// as worked out; "" where it is.
CString ShaftRowHeightLine(int pier, const char* rebarTable, const char* label, double stored, double height);

// A solid body's sheet: the chosen row's H the shaft's height as worked out, the line said where the
// row gives another kept in choice.said. A support whose body is not of the sheet's kind keeps the
// row's own. False where the support cannot be loaded, after what the load said.
template <class Choice, class Row = decltype(Choice::chosen)>
bool TakeShaftHeight(CDaoDatabase* project, Choice& choice, const char* bodyType, const char* label) {
    const int pier = choice.chosen.PierNo;
    const std::optional<BodyHeights> heights = ComputeBodyHeights(project, pier);
    if (!heights) {
        acutPrintf("\n%d号墩台的墩身高须按布置算出（见上），其钢筋图未绘制。", pier);
        return false;
    }
    if (heights->bodyType != bodyType || heights->members.empty()) return true;
    const double height = heights->members.front();
    if (const CString line = ShaftRowHeightLine(pier, Row::kTable, label, choice.chosen.H, height); !line.IsEmpty())
        choice.said.push_back(line);
    choice.chosen.H = height;
    for (Row& row : choice.kept)
        if (row.PierNo == pier) row.H = height;
    return true;
}

