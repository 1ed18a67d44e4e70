// The rebar table's rows against the rebar store.
#include "rebartools/rebar_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "rebar/bar_number.h"
#include "rebar/detail_texts.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"

const char* const kRebarKindTexts[2] = {"光圆钢筋", "螺纹钢筋"};
const char* const kRebarGradeTexts[5] = {"Ⅰ级钢筋", "Ⅱ级钢筋", "Ⅲ级钢筋", "Ⅳ级钢筋", "Ⅴ级钢筋"};

namespace {

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A cell that must hold a number: empty, or a whole (real) number with nothing after it.
bool IsNumberCell(const std::string& text, bool whole) {
    if (text.empty()) return true;
    const char* start = text.c_str();
    char* end = nullptr;
    if (whole) std::strtol(start, &end, 10);
    else std::strtod(start, &end);
    while (end && *end == ' ') ++end;
    return end != start && end && *end == '\0';
}

}  // namespace

namespace {

// The steel grades in the order the grade lists and texts give them.
constexpr int kGrades[5] = {1, 2, 3, 4, 5};

}  // namespace

int GradePlace(int grade) {
    for (int place = 0; place < 5; ++place)
        if (kGrades[place] == grade) return place;
    return 1;
}

int GradeAt(int place) { return kGrades[place >= 0 && place < 5 ? place : 1]; }

std::vector<RebarTableRow> RebarTableRowsOf(const std::vector<RebarBar>& bars) {
    std::vector<RebarTableRow> rows;
    rows.reserve(bars.size());
    for (const RebarBar& bar : bars) {
        RebarTableRow row;
        row.number = bar.number;
        row.kind = kRebarKindTexts[bar.kind == RebarKind::Plain ? 0 : 1];
        row.grade = kRebarGradeTexts[GradePlace(bar.grade)];
        row.diameter = std::to_string(bar.diameter);
        row.length = Format("%.1lf", bar.lengths[0]);
        row.count = std::to_string(bar.count);
        rows.push_back(row);
    }
    return rows;
}

std::string RebarTableProblem(const std::vector<RebarTableRow>& rows) {
    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RebarTableRow& row = rows[i];
        if (row.number.empty()) return "第一列数据必须赋值！";
        if (!seen.insert(row.number).second) return "钢筋编号有重复！";
        if (const std::optional<Refusal> refusal = BarNumberRefusal(row.number))
            return static_cast<LPCTSTR>(refusal->said);
        const struct {
            const std::string& text;
            int column;
            bool whole;
        } numbers[] = {{row.diameter, 4, true}, {row.length, 5, false}, {row.count, 6, true}};
        for (const auto& cell : numbers) {
            if (IsNumberCell(cell.text, cell.whole)) continue;
            char message[160];
            std::snprintf(message, sizeof message, "第%d行第%d列的\"%s\"不是数字！", static_cast<int>(i + 1), cell.column,
                          cell.text.c_str());
            return message;
        }
    }
    return "";
}

RebarBar RebarOfTableRow(const RebarTableRow& row, const RebarBar* stored) {
    RebarBar bar;
    if (stored) {
        bar = *stored;
    } else {
        bar.shape = 0;
        bar.startHook = bar.endHook = kNoHook;
        bar.lengthReduction = 1;
    }
    bar.number = row.number;
    bar.kind = row.kind == kRebarKindTexts[0] ? RebarKind::Plain : RebarKind::Ribbed;
    bar.grade = 2;
    for (int g = 0; g < 5; ++g)
        if (row.grade == kRebarGradeTexts[g]) bar.grade = GradeAt(g);
    bar.diameter = std::atoi(row.diameter.c_str());
    bar.count = std::atol(row.count.c_str());
    const double v = std::strtod(row.length.c_str(), nullptr);
    bar.lengths = {v, v, v};
    // A bar whose length varies along its set keeps its range, moved by the change of its length.
    if (stored && stored->lengths[1] != stored->lengths[2] && v > 0) {
        if (v == stored->lengths[0]) {
            bar.lengths = stored->lengths;
        } else {
            const double delta = v - stored->lengths[0];
            bar.lengths = {v, stored->lengths[1] + delta, std::max(0.0, stored->lengths[2] + delta)};
        }
    }
    return bar;
}

namespace {

// The leader of a label standing alone in its group: its first two straight pieces, P1-P2 and
// P2-P3. False when the group holds no such label.
bool LabelLeaderOf(const std::string& group, AcGePoint3d* p1, AcGePoint3d* p2, AcGePoint3d* p3) {
    std::vector<AcGePoint3d> ends;
    for (AcDbObjectId id : GroupEntityIds(group.c_str())) {
        OpenedObject<AcDbPolyline> piece(id, AcDb::kForRead);
        if (!piece || piece->numVerts() != 2 || piece->isClosed()) continue;
        AcGePoint3d a, b;
        piece->getPointAt(0, a);
        piece->getPointAt(1, b);
        ends.push_back(a);
        ends.push_back(b);
        if (ends.size() == 4) break;
    }
    if (ends.size() < 4) return false;
    *p1 = ends[0];
    *p2 = ends[1];
    *p3 = ends[3];
    return true;
}

}  // namespace

void SaveRebarTableRows(const DrawingParameters& style, const std::vector<RebarTableRow>& rows, bool refreshSchedule,
                        bool refreshLabels) {
    std::map<std::string, RebarBar> stored;
    for (RebarBar& bar : ReadAllRebarBars()) {
        RemoveRebarBar(bar.number);
        stored.emplace(bar.number, std::move(bar));
    }
    std::vector<RebarBar> saved;
    saved.reserve(rows.size());
    int ordinal = 1;
    for (const RebarTableRow& row : rows) {
        const auto old = stored.find(row.number);
        saved.push_back(RebarOfTableRow(row, old == stored.end() ? nullptr : &old->second));
        WriteRebarBar(ordinal++, saved.back());
    }
    if (refreshSchedule) RefreshRebarSchedule(style);
    if (!refreshLabels) return;
    // The labels that stand alone are drawn again where they are. A bar whose last label is the one
    // inside its detail block gets no second label over it: its detail is drawn again to show it.
    for (const RebarBar& bar : saved) {
        AcGePoint3d p1, p2, p3;
        const std::string group = "STEEL_" + bar.number + "_STYLETEXT";
        if (!LabelLeaderOf(group, &p1, &p2, &p3)) continue;
        EraseNamedGroup(group.c_str());
        DrawRebarDetailLabel(style, p1, p2, p3, bar, group.c_str());
    }
    acutPrintf("\n 钢筋大样标注已经更新");
}
