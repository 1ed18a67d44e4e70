// The one member chooser of the rebar sheets: every row of a member's rebar layout table is listed by
// its label (its first column: the member number with the command's suffix, "3号墩台", or a cap
// beam's own name), whatever the other fields of that row or of other rows hold, so that one bad row
// never locks the table. A row whose label cannot stand for a member (a blank name; a number that is
// not a whole one from 0 up: a null, a text, 1.5, -1, or more than its member holds) is not listed and
// is said on the command line, naming the table and the row. A label on more than one row is listed
// once and said ("…中1号墩台有2行数据，只用第一行。"): only its first row is drawn or scheduled. Only when the user chooses a member whose row holds a value the drawing cannot take
// is that value told (in a message box through ReportRowRead, naming the member, the table, the row
// where the reader says it, and the column); nothing is drawn for it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/list_chooser_dialog.h"
#include "platform/ed/print.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"
#include "project/listed_rows.h"
#include "project/module_resources.h"
#include "project/project_rows.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "rebar/bar_sizes.h"

// The texts of a command's list: the suffix after a member number ("号墩台"), the list's caption,
// and the line printed when the table gives no member to list ("\n没有建立…。").
struct MemberChooserTexts {
    const char* suffix;
    const char* title;
    const char* missingLine;
};

// "3号承台": the number and the command's suffix, the member's label in the list and in messages.
CString MemberLabel(int number, const char* suffix);

// A row's label in the list: its own when it has one (a cap beam's name), else its number and the
// command's suffix.
template <class Row>
CString LayoutRecordLabel(const Row& row, const char* suffix) {
    if constexpr (requires { row.Label(); })
        return row.Label();
    else
        return MemberLabel(row.Number(), suffix);
}

// True when every bar diameter of the row is a bar size and every grade code a bar's grade
// (rebar/bar_sizes.h); else false, the first that is not told in a message box as the reader tells a
// value it refuses (a grade in the one form), naming the table, the member (its label) and the column.
// A sheet holds the rows it draws from to it before anything is drawn (a solid or a tendon sheet of
// the same table, which draws no bar, does not).
template <class Row>
bool BarSizesFit(const Row& row, const char* table, const char* suffix) {
    const CString member = LayoutRecordLabel(row, suffix);
    std::optional<Refusal> refusal = BarSizeRefusal(row, table, member);
    if (!refusal) refusal = BarGradeRefusal(row, table, member);
    if (refusal) TellDataErrorOnce(refusal->said);
    return !refusal;
}

// Lists every labelled row of the table, each label once, under the command's caption and gives the
// chosen row (the first of that label). None when the list is cancelled (nothing said); when the table is missing
// or lists no row (the command's missing line, and the first unreadable row's words); when the
// chosen row holds a value the drawing cannot take (told through ReportRowRead, naming the member).
// The last two are the command's refusals (project/refusals.h); a cancel is none.
// `whole`, when given (a sheet that schedules every member of the chosen one's kind), receives every
// listed row read whole, in table order, the chosen among them; each other listed row is said on the
// command line as left out of the schedule, with the reader's words. `query` may ask more columns as
// numbers than the row type does (what this drawing computes with and another reader of the table
// does not).
template <class Row>
std::optional<Row> ChooseRebarMember(CDaoDatabase* project, const MemberChooserTexts& texts,
                                     std::vector<Row>* whole = nullptr, const RowQuery& query = RowQuery::All()) {
    std::vector<ListedRow<Row>> listed;
    const RowRead walk = ListRows(project, listed, query);
    // Each label once, from its first row; a later row of the same label is said and never used.
    std::vector<CString> labelOf(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].labelled)
            labelOf[i] = LayoutRecordLabel(listed[i].row, texts.suffix);
        else
            acutPrintf("\n%s", static_cast<LPCTSTR>(listed[i].read.message));
    std::vector<bool> first(listed.size(), false);
    CStringArray labels;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!listed[i].labelled) continue;
        bool earlier = false;
        int rowsOfLabel = 0;
        for (std::size_t j = 0; j < listed.size(); ++j)
            if (listed[j].labelled && labelOf[j] == labelOf[i]) {
                earlier = earlier || j < i;
                ++rowsOfLabel;
            }
        if (earlier) continue;
        first[i] = true;
        labels.Add(labelOf[i]);
        if (rowsOfLabel > 1)
            acutPrintf("\n%s中%s有%d行数据，只用第一行。", query.TableOr(Row::kTable), static_cast<LPCTSTR>(labelOf[i]),
                       rowsOfLabel);
    }
    if (!walk || labels.GetSize() == 0) {
        acutPrintf("%s", texts.missingLine);
        NoteRefusal(texts.missingLine);
        return std::nullopt;
    }
    CString chosen;
    {
        ModuleResourceScope resources;
        CListChooserDialog list(texts.title, &labels);
        if (list.DoModal() != IDOK) return std::nullopt;
        chosen = list.m_chosen;
    }
    const ListedRow<Row>* found = nullptr;
    for (std::size_t i = 0; i < listed.size() && !found; ++i)
        if (first[i] && labelOf[i] == chosen) found = &listed[i];
    if (!found) {
        acutPrintf("%s", texts.missingLine);
        NoteRefusal(texts.missingLine);
        return std::nullopt;
    }
    if (!found->read) {
        RowRead said = found->read;
        said.message = chosen + "：" + said.message;
        NoteRefusal(said.message);
        ReportRowRead(said, {ReadNeed::Row, nullptr});
        return std::nullopt;
    }
    if (whole) {
        whole->clear();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (!first[i]) continue;
            if (listed[i].read)
                whole->push_back(listed[i].row);
            else
                acutPrintf("\n%s未计入钢筋明细表：%s", static_cast<LPCTSTR>(labelOf[i]),
                           static_cast<LPCTSTR>(listed[i].read.message));
        }
    }
    return found->row;
}
