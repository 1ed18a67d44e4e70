// The four record choosers: one road over the table of what each reads, shows and says.
#include "boxrebar/girder_choosers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include "frame/list_chooser_dialog.h"
#include "platform/ed/print.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "project/refusals.h"

namespace {

struct Chooser {
    const char* table;
    const char* title;
    const char* missing;  // printed when the table cannot be read
};

constexpr Chooser kBoxGirder = {"上构布置明细表", "绘箱梁一般构造图", "\n没有建立上构布置信息。"};
constexpr Chooser kBoxRebar = {"钢筋混凝土箱梁普通钢筋布置信息表", "绘钢筋混凝土箱梁普通钢筋布置图",
                               "\n没有建立钢筋混凝土箱梁普通钢筋布置信息。"};
constexpr Chooser kBoxTendon = {"钢筋混凝土箱梁预应力钢束布置信息表", "绘钢筋混凝土箱梁预应力钢束布置图",
                                "\n没有建立钢筋混凝土箱梁预应力钢束布置信息。"};
constexpr Chooser kDiaphragm = {"钢筋混凝土横隔梁普通钢筋布置信息表", "绘钢筋混凝土箱梁普通钢筋构造图",
                                "\n没有建立钢筋混凝土横隔梁普通钢筋布置信息。"};

// The kind of a single-span entry by the first word its structure type holds.
struct SpanKind {
    const char* word;
    const char* kind;
};
constexpr SpanKind kSpanKinds[] = {
    {"简支等截面", "简支等截面箱梁"},
    {"简支变截面", "简支变截面箱梁"},
    {"连续等截面", "连续等截面箱梁(单跨)"},
    {"连续变截面", "连续变截面箱梁(单跨)"},
};

CString KeyText(int a, int b) {
    CString s;
    s.Format("(%d,%d)", a, b);
    return s;
}

// The table's first two columns of every row, as texts, by position; false (told) when it cannot be read.
bool ReadFirstColumns(CDaoDatabase* db, const Chooser& c, std::vector<std::pair<CString, CString>>* rowsOut) {
    TableCells cells;
    if (!db || !ReadTableCells(db, c.table, &cells)) {
        acutPrintf("%s", c.missing);
        NoteRefusal(c.missing);
        return false;
    }
    for (const std::vector<COleVariant>& row : cells.rows)
        rowsOut->push_back({row.size() > 0 ? VariantToText(row[0]) : CString(),
                            row.size() > 1 ? VariantToText(row[1]) : CString()});
    return true;
}

// The list under the chooser's title; the chosen entry, or false when cancelled. An empty list is
// shown all the same, and said: there is nothing to choose from.
bool ChooseEntry(const Chooser& c, const CStringArray& items, CString* chosen) {
    if (items.GetSize() == 0) {
        acutPrintf("%s", c.missing);
        NoteRefusal(c.missing);
    }
    ModuleResourceScope resources;
    CListChooserDialog dialog(c.title, &items, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    *chosen = dialog.m_chosen;
    return true;
}

// The chosen entry's key; an entry whose key cannot be read (a span number no int holds, as a
// number column of 1e308 gives) is said, not left as a command that silently does nothing.
bool ReadChosenKey(const CString& chosen, int* first, int* last) {
    if (ReadGirderKey(chosen, first, last)) return true;
    acutPrintf("\n所选的“%s”中没有可用的跨号，未绘制。", static_cast<LPCTSTR>(chosen));
    NoteRefusal("所选的“" + chosen + "”中没有可用的跨号，未绘制。");
    return false;
}

// The list of the first column's texts, as the table holds them.
void ChooseByFirstColumn(CDaoDatabase* db, const Chooser& c, CString* chosenOut, int* first, int* last) {
    std::vector<std::pair<CString, CString>> read;
    if (!ReadFirstColumns(db, c, &read)) return;
    CStringArray items;
    for (const auto& r : read) items.Add(r.first);
    CString chosen;
    if (!ChooseEntry(c, items, &chosen)) return;
    if (!ReadChosenKey(chosen, first, last)) return;
    if (chosenOut) *chosenOut = chosen;
}

// A number of a key as atoi reads it (text that is no number is 0); false when it is beyond an int.
bool KeyNumber(const std::string& text, int* number) {
    errno = 0;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    *number = static_cast<int>(n);
    return true;
}

}  // namespace

CStringArray BoxGirderEntries(const std::vector<std::pair<CString, CString>>& spanTypes) {
    CStringArray items;
    int runFirst = 0, runLast = 0;  // a run is open when both are at least 1
    for (const auto& [span, type] : spanTypes) {
        if (type.Find("箱梁") < 0) continue;
        const char* kind = "箱梁(单跨)";
        for (const SpanKind& k : kSpanKinds)
            if (type.Find(k.word) >= 0) {
                kind = k.kind;
                break;
            }
        items.Add("(" + span + "," + span + ")" + kind);
        if (type.Find("连续") < 0) continue;
        const int n = std::atoi(span);
        if (runFirst < 1 || runLast < 1) {
            runFirst = runLast = n;
        } else if (n == runLast + 1) {
            runLast = n;
        } else {
            items.Add(KeyText(runFirst, runLast) + "连续箱梁(多跨)");
            runFirst = runLast = n;
        }
    }
    if (runFirst >= 1 && runLast >= 1) items.Add(KeyText(runFirst, runLast) + "连续箱梁(多跨)");
    return items;
}

bool ReadGirderKey(const CString& entry, int* first, int* last) {
    const char* t = entry;
    const int n = entry.GetLength();
    int comma = -1, close = -1;
    for (int i = 2; i < n; ++i) {
        if (t[i] == ',') comma = i;
        if (t[i] == ')') close = i;
    }
    if (comma < 0 || close < 0) return false;
    int a = 0, b = 0;
    if (!KeyNumber(std::string(t + 1, t + comma), &a)) return false;
    if (close > comma && !KeyNumber(std::string(t + comma + 1, t + close), &b)) return false;
    *first = a;
    *last = b;
    return true;
}

void ChooseBoxGirder(CDaoDatabase* db, int* first, int* last) {
    std::vector<std::pair<CString, CString>> spanTypes;
    if (!ReadFirstColumns(db, kBoxGirder, &spanTypes)) return;
    CString chosen;
    if (ChooseEntry(kBoxGirder, BoxGirderEntries(spanTypes), &chosen)) ReadChosenKey(chosen, first, last);
}

void ChooseBoxRebarGirder(CDaoDatabase* db, int* first, int* last) {
    ChooseByFirstColumn(db, kBoxRebar, nullptr, first, last);
}

void ChooseBoxTendonGirder(CDaoDatabase* db, int* first, int* last) {
    ChooseByFirstColumn(db, kBoxTendon, nullptr, first, last);
}

void ChooseDiaphragm(CDaoDatabase* db, CString* chosen, int* first, int* last) {
    ChooseByFirstColumn(db, kDiaphragm, chosen, first, last);
}
