// The road every substructure rebar drawing takes (PileHT, CircleBody, ...): the member chosen from
// its rebar layout table, the rows of its diameter read, completed, checked and sorted into classes,
// model space emptied, the views and details built at the origin by the command, then the schedule of the
// classes, the material table of the whole bridge, the notes, and the sheet.
// Sizes and figures in its messages and notes are written by TableSizeText and FigureText
// (draw/number_text.h).
#pragma once
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <cstddef>
#include <utility>
#include <vector>
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "rebar/bar_sheet.h"
#include "project/refusals.h"
#include "rebarsheet/member_chooser.h"
#include "rebarsheet/member_rebar_frame.h"
#include "shell/rebar_sheet.h"

// A class of equal rows: positions (from 0) in the kept rows, the first represents the class.
struct RebarLayoutClass {
    std::vector<int> rows;
};

// Each row joins the first class whose first row equals it in the compared columns, else opens a new
// class; classes in the order they are opened.
template <class Row>
std::vector<RebarLayoutClass> FormRebarClasses(const std::vector<Row>& rows) {
    std::vector<RebarLayoutClass> classes;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        bool joined = false;
        for (RebarLayoutClass& c : classes)
            if (rows[c.rows.front()].ClassColumns() == rows[i].ClassColumns()) {
                c.rows.push_back(i);
                joined = true;
                break;
            }
        if (!joined) classes.push_back({{i}});
    }
    return classes;
}

// The member list's label of a row: "3号墩台" for pier 3.
CString RebarMemberLabel(int pierNumber);

template <class Row>
struct RebarMemberChoice {
    Row chosen;
    std::vector<Row> kept;  // every row of the chosen row's key in table order, the chosen among them
                            // (the chosen row alone for a row type without a key)
    std::vector<RebarLayoutClass> classes;
    std::vector<CString> said;  // what the step that completed the rows found to say (the sheet says it)
    // Beside each kept row, where its pier's row was split by its members' heights, the members of
    // the pier it stands for ("左柱"); else empty (the whole of the vector where no row was split).
    std::vector<CString> keptMembers;
};

// The pier numbers of the chosen member's rows, each once, joined by "、" as the notes name them.
template <class Row>
std::string KeptPierNumbers(const RebarMemberChoice<Row>& choice) {
    std::string numbers;
    std::vector<int> named;
    for (const Row& row : choice.kept) {
        if (std::find(named.begin(), named.end(), row.PierNo) != named.end()) continue;
        numbers += (named.empty() ? "" : "、") + std::to_string(row.PierNo);
        named.push_back(row.PierNo);
    }
    return numbers;
}

// The chosen member of a sheet that schedules every member of its kind, the rows of its key and
// their classes (the chosen row alone, one class, for a row type without a key).
template <class Row>
RebarMemberChoice<Row> KeepMemberClasses(const Row& chosen, const std::vector<Row>& rows) {
    RebarMemberChoice<Row> choice;
    choice.chosen = chosen;
    if constexpr (requires(const Row& r) { r.Key(); }) {
        for (const Row& row : rows)
            if (row.Key() == chosen.Key()) choice.kept.push_back(row);
        choice.classes = FormRebarClasses(choice.kept);
    } else {
        choice.kept = {chosen};
        choice.classes = {{{0}}};
    }
    return choice;
}

// A bar kind the schedule lists that the chosen member has none of (a count of 0: a pile without the
// shorter main bars or the positioning bars, a column without side bars or ties): its number, the
// first kept row that has it, whose detail the sheet shows beside the chosen member's, and the
// members that have it. The views are the chosen member's, and mark only the bars it has.
template <class Row>
struct BorrowedDetail {
    std::string number;
    Row from;
    std::vector<int> havers;  // pier numbers, in table order, each once
};

// The bar kinds other classes of the schedule have and the chosen member has not, in bar-number
// order. `barsOf` gives a row's bars as its schedule block lists them.
template <class Row, class BarsOf>
std::vector<BorrowedDetail<Row>> DetailsBorrowed(const RebarMemberChoice<Row>& choice, BarsOf barsOf) {
    auto has = [&](const Row& row, const std::string& number) {
        for (const RebarBar& bar : barsOf(row))
            if (bar.count != 0 && bar.number == number) return true;
        return false;
    };
    std::vector<BorrowedDetail<Row>> borrowed;
    for (const RebarLayoutClass& c : choice.classes)
        for (const RebarBar& bar : barsOf(choice.kept[c.rows.front()])) {
            if (bar.count == 0 || has(choice.chosen, bar.number)) continue;
            if (std::any_of(borrowed.begin(), borrowed.end(), [&](const auto& b) { return b.number == bar.number; }))
                continue;
            BorrowedDetail<Row> b{bar.number, choice.kept[c.rows.front()], {}};
            for (const Row& row : choice.kept)
                if (has(row, bar.number) && std::find(b.havers.begin(), b.havers.end(), row.PierNo) == b.havers.end())
                    b.havers.push_back(row.PierNo);
            b.from = *std::find_if(choice.kept.begin(), choice.kept.end(), [&](const Row& r) { return has(r, bar.number); });
            borrowed.push_back(b);
        }
    std::sort(borrowed.begin(), borrowed.end(),
              [](const auto& a, const auto& b) { return std::atoi(a.number.c_str()) < std::atoi(b.number.c_str()); });
    return borrowed;
}

// What the sheet says of them, at the command line and in its notes: "本图视图按2号墩台绘制，2号墩台没有
// N3钢筋；N3钢筋为同列一张全桥明细表的5、6号墩台所有，其大样按5号墩台绘制。"; "" where none is borrowed.
template <class Row>
CString BorrowedDetailsLine(const RebarMemberChoice<Row>& choice, const std::vector<BorrowedDetail<Row>>& borrowed) {
    if (borrowed.empty()) return {};
    const int pier = choice.chosen.PierNo;
    std::string missing, whose;
    for (const BorrowedDetail<Row>& b : borrowed) {
        missing += (missing.empty() ? "N" : "、N") + b.number;
        std::string havers;
        for (int p : b.havers) havers += (havers.empty() ? "" : "、") + std::to_string(p);
        whose += "；N" + b.number + "钢筋为同列一张全桥明细表的" + havers + "号墩台所有，其大样按" +
                 std::to_string(b.from.PierNo) + "号墩台绘制";
    }
    CString line;
    line.Format("本图视图按%d号墩台绘制，%d号墩台没有%s钢筋%s。", pier, pier, missing.c_str(), whose.c_str());
    return line;
}

// The details a sheet places: the chosen member's bars (detailsOf(row) gives a row's detailed bars,
// none of a kind it has none of), and each borrowed kind's from its row, in bar-number order; with
// each, the row it is drawn from.
template <class Row, class DetailsOf>
std::vector<std::pair<RebarBar, Row>> DetailedBars(const RebarMemberChoice<Row>& choice,
                                                   const std::vector<BorrowedDetail<Row>>& borrowed, DetailsOf detailsOf) {
    std::vector<std::pair<RebarBar, Row>> bars;
    for (const RebarBar& bar : detailsOf(choice.chosen)) bars.push_back({bar, choice.chosen});
    for (const BorrowedDetail<Row>& b : borrowed)
        for (const RebarBar& bar : detailsOf(b.from))
            if (bar.number == b.number) bars.push_back({bar, b.from});
    std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) {
        return std::atoi(a.first.number.c_str()) < std::atoi(b.first.number.c_str());
    });
    return bars;
}

// What a sheet completes its kept rows with before they are checked: nothing.
template <class Row>
void KeepRowsAsRead(CDaoDatabase*, RebarMemberChoice<Row>&) {}

// The start of a sheet drawing: the member chosen (rebarsheet/member_chooser.h, the rows that could
// not be read said as left out), the member's classes, the kept rows completed from the other
// tables the sheet reads (complete(project, choice): what stands on a pile, which joins its class)
// and every kept row checked (each bar diameter a bar size, then check, which says what it refuses),
// the rows together (drawable(choice)), then model space and with it the rebar store emptied. None when any of it fails;
// a choice cancelled or refused leaves the drawing and its store as they were.
template <class Row>
bool RowsAllDrawable(const RebarMemberChoice<Row>&) {
    return true;
}

template <class Row, class Check, class Complete = void (*)(CDaoDatabase*, RebarMemberChoice<Row>&),
          class Drawable = bool (*)(const RebarMemberChoice<Row>&), class Heights = std::nullptr_t>
std::optional<RebarMemberChoice<Row>> StartRebarSheet(CDaoDatabase* project, const char* title,
                                                      const char* missingLine, Check check,
                                                      Complete complete = &KeepRowsAsRead<Row>,
                                                      Drawable drawable = &RowsAllDrawable<Row>,
                                                      Heights heights = nullptr) {
    // A sheet of the chosen row alone (no key) schedules no other member.
    std::vector<Row> rows;
    std::vector<Row>* whole = nullptr;
    if constexpr (requires(const Row& r) { r.Key(); }) whole = &rows;
    const std::optional<Row> chosen = ChooseRebarMember<Row>(project, {"号墩台", title, missingLine}, whole);
    if (!chosen) return std::nullopt;
    RebarMemberChoice<Row> choice = KeepMemberClasses(*chosen, rows);
    complete(project, choice);
    auto allPass = [&] {
        for (const Row& row : choice.kept)
            if (!BarSizesFit(row, Row::kTable, "号墩台") || !check(row)) {
                // Each check tells what it refuses; the sheet is refused whatever words it chose.
                // Another member's row refusing the chosen member's sheet is said to be so.
                if constexpr (requires(const Row& r) { r.PierNo; })
                    if (row.PierNo != choice.chosen.PierNo)
                        acutPrintf("\n%d号墩台的钢筋图与%d号墩台的同列一张全桥明细表，须一并检查：以上为%d号墩台的行所致，"
                                   "请修改%d号墩台的行。",
                                   choice.chosen.PierNo, row.PierNo, row.PierNo, row.PierNo);
                NoteRefusal("");
                return false;
            }
        return true;
    };
    if (!allPass()) return std::nullopt;
    // The members at the heights worked out for them (heights(project, choice), false once it has
    // said why it cannot), and checked again at them.
    if constexpr (!std::is_same_v<Heights, std::nullptr_t>) {
        if (!heights(project, choice)) {
            NoteRefusal("");
            return std::nullopt;
        }
        if (!allPass()) return std::nullopt;
    }
    if (!drawable(choice)) return std::nullopt;
    if (!EmptyModelSpaceForSheet()) return std::nullopt;
    return choice;
}

// A size a member's rebar row repeats from the table the layout drawing draws that member by (a
// column's height, a pile's length): the rebar table's column and value, and the layout table, its
// column and its value for the same member (none when that table gives the member nothing).
struct RepeatedLayoutSize {
    const char* rebarColumn;
    double rebarValue;
    const char* layoutTable;
    const char* layoutColumn;
    std::optional<double> layoutValue;
};
// The line said of a size whose two values differ by more than 0.01 ("2号墩台：圆形截面柱式墩身钢
// 筋布置信息表的BodyHeight（立柱高）为1144.378，圆形截面柱式墩身信息表的H（立柱高）为1344.378，本图按前者
// 绘制。"); ""
// when they agree or the layout gives none.
CString LayoutSizeDifference(int pierNumber, const char* rebarTable, const RepeatedLayoutSize& size);
// The same line for a member of another label ("5号桥台：…").
CString LayoutSizeDifference(const CString& member, const char* rebarTable, const RepeatedLayoutSize& size);
// Says on the command line each of a member's sizes that differs from the other table's, once (a
// line said before in `said` is not said again), and adds the lines said to `said`, which the sheet's
// notes repeat (AppendNotes).
void SayLayoutSizeDifferences(const CString& member, const char* rebarTable, const std::vector<RepeatedLayoutSize>& sizes,
                              std::vector<CString>& said);
// Says on the command line every size of a kept row (each member the schedule counts) that differs
// from the layout's, and gives the lines said, which the sheet's notes repeat (AppendNotes): the
// rebar tables keep their own copies, which the layout drawing does not change. The sheet is drawn
// from the rebar rows, as before. sizesOf(project, row) gives a row's repeated sizes.
template <class Row, class Sizes>
std::vector<CString> SayLayoutSizeDifferences(CDaoDatabase* project, const RebarMemberChoice<Row>& choice,
                                              Sizes sizesOf) {
    std::vector<CString> said;
    for (const Row& row : choice.kept)
        SayLayoutSizeDifferences(RebarMemberLabel(row.PierNo), Row::kTable, sizesOf(project, row), said);
    return said;
}

// The sheet of a substructure rebar drawing: every view's kind by its name ("LM" the elevation, "PM"
// a plan, "CM" the side view, "Note", the "STEEL_…STYLE…" details, "Table"/"TABLE", anything else an
// other view: the "DM" sections among them), the first "LM" the reference view; the first group
// holding each word of underElevation lined up under it in that order, the first "CM" beside it.
RebarSheetSteps SubstructureSheetSteps(std::initializer_list<const char*> underElevation = {"DM"});

// The members a class of the kept rows stands for (Row::Members(): piles, columns) and its pier
// numbers in table order.
template <class Row>
int ClassMembers(const RebarMemberChoice<Row>& choice, const RebarLayoutClass& c, std::vector<int>* piers = nullptr) {
    int members = 0;
    for (int i : c.rows) {
        members += choice.kept[i].Members();
        if (piers) piers->push_back(choice.kept[i].PierNo);
    }
    return members;
}
// The concrete of every class: its members times the volume of one member of its first row, m³.
template <class Row, class Volume>
double ClassesConcreteVolume(const RebarMemberChoice<Row>& choice, Volume memberVolume) {
    double volume = 0;
    for (const RebarLayoutClass& c : choice.classes)
        volume += ClassMembers(choice, c) * memberVolume(choice.kept[c.rows.front()]);
    return volume;
}

// One class's block of the schedule: the bars of one member of the class (its first row), a line
// each, the members of the bridge the class stands for (piles, columns), and the member and
// parameter cells beside each line (" " where nothing is said).
struct RebarScheduleBlock {
    std::vector<RebarBar> bars;
    int members = 0;
    std::vector<CString> pier, parameter;
};
// A block of the bars with blank member and parameter cells.
RebarScheduleBlock ClassBlock(std::vector<RebarBar> bars, int members);
// The cells of one line: the member and parameter cells, the number, the diameter text ("^%d" for
// grade 1, else "&%d"), the length "%.1f" ("平均%.1f" of the mean of bars of several lengths), the
// count, the total length "%.2f" (m) and the weight "%.2f" (kg). A bar none of which the class has
// (count 0) is not scheduled: its member and parameter texts move to the nearest line above (else
// below) whose cell is blank (piers 0 and 5 once listed a shorter main bar "Φ28 0 0 0 0" they do not
// have); where one has nowhere to go, the line stays, its length, count and totals "0".
struct RebarScheduleLine {
    CString pier, parameter;
    CString number, diameter, length, count, totalLength, weight;
};
std::vector<RebarScheduleLine> ScheduleLines(const RebarScheduleBlock& block);
// The pier numbers of a class: the first "%d", each further one ",%d".
CString ClassPierNumbers(const std::vector<int>& piers);
// The member cell of a class's block: its rows' pier numbers as ClassPierNumbers gives them, a row
// split from its pier's by height followed by the members it stands for ("1左柱,3"), so that the
// blocks of one pier's columns of two heights read apart as the sheet's note names them.
template <class Row>
CString ClassPierLabels(const RebarMemberChoice<Row>& choice, const RebarLayoutClass& c) {
    CString text;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const std::size_t row = static_cast<std::size_t>(c.rows[i]);
        CString number;
        number.Format(i == 0 ? "%d" : ",%d", choice.kept[row].PierNo);
        text += number;
        if (row < choice.keptMembers.size()) text += choice.keptMembers[row];
    }
    return text;
}

// The schedule of the blocks (each of as many lines as it schedules) with the title, its top-left
// corner at the origin, 48 h wide and 2.5 h a row, the member and parameter columns merged over
// each block, the member column headed as given; into the group (erased first).
void DrawRebarScheduleTable(const std::vector<RebarScheduleBlock>& blocks, const CString& title,
                            const DrawingParameters& style, const char* group, const char* memberHeader = "墩台编号");
// The material table of the blocks: each bar at the weight its line prints, times the members of
// its block (rebar/bar_sheet.h, Materials), then the concrete item.
RebarMaterials ClassMaterials(const std::vector<RebarScheduleBlock>& blocks, const char* concreteItem,
                              double concreteVolume);
// The material table: two rows, 9 h a column, top-left at the origin, into the group.
void DrawRebarMaterialTable(const RebarMaterials& materials, const CString& title, const DrawingParameters& style,
                            const char* group);
// The notes block: "附注:\n1.图中尺寸均以cm为单位。" followed by the drawing's lines.
void DrawRebarNotes(const DrawingParameters& style, const std::string& lines, int pierNumber);
