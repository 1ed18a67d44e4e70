// The rebar schedule from the rebar store, drawn as a table on the table and title layers.
#include "rebar/schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "draw/annotation_text.h"
#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "draw/table.h"
#include "platform/ed/print.h"
#include "platform/mfc/collections.h"
#include "rebar/bar_marks.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "project/host_commands.h"

namespace {

// Erasing, drawing and the refresh's existence check share this name, so a redraw replaces the
// table instead of adding a second one.
const char* const kScheduleGroup = "STEEL_TABLE";

// The format must take exactly one double; text beyond 63 bytes is cut off by snprintf.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

const RebarScheduleRow kRebarScheduleHeader = {"编号", "直径(mm)", "单根长(cm)", "根数", "总长(m)", "单位重(Kg/m)", "总重(Kg)"};

std::vector<RebarBar> SortedByBarNumber(std::vector<RebarBar> bars) {
    // Comparing integers puts 2 before 10, which string order would not. The sort is stable, so
    // "3" and "3a", both read as 3, stay in the order they came.
    std::stable_sort(bars.begin(), bars.end(), [](const RebarBar& a, const RebarBar& b) {
        return std::atoi(a.number.c_str()) < std::atoi(b.number.c_str());
    });
    return bars;
}

RebarScheduleRow RebarScheduleRowOf(const RebarBar& bar) {
    // The cells are positional and must follow the order of kRebarScheduleHeader.
    return {bar.number,
            RebarDiameterText(bar.grade, bar.diameter),
            Format(LengthVaries(bar) ? "平均%.1lf" : "%.1lf", bar.lengths[0]),
            std::to_string(bar.count),
            Format("%.2lf", TotalLength(bar)),
            Format("%.3lf", RebarSpecOf(bar).unitWeight),
            Format("%.1lf", Weight(bar))};
}

void DrawRebarSchedule(const DrawingParameters& style, AcGePoint3d topLeft, CString title) {
    DrawRebarSchedule(style, topLeft, title, ReadAllRebarBars());
}

void DrawRebarSchedule(const DrawingParameters& style, AcGePoint3d topLeft, CString title,
                       const std::vector<RebarBar>& bars) {
    // The rows are made and checked before anything is erased, so a call without bars leaves the
    // existing table alone.
    const std::vector<RebarScheduleRow> rows = ScheduleRows(bars);
    if (rows.empty()) {
        acutPrintf("\n数据库中没有钢筋大样记录！");
        SendCommandToAcad("\x03");
        return;
    }
    const int n = static_cast<int>(rows.size());
    CStringArray cells;
    // The size stays 0 so that Add appends from the first cell; the second figure is only the
    // growth step, 28 cells for three bars and the header.
    cells.SetSize(0, static_cast<long long>(n + 1) * kRebarScheduleColumns);
    for (const std::string& text : kRebarScheduleHeader) cells.Add(text.c_str());
    for (const RebarScheduleRow& row : rows)
        for (const std::string& text : row) cells.Add(text.c_str());

    EraseNamedGroup(kScheduleGroup);
    // The corner kept with the schedule: seven columns of six units at the notes height.
    AcGePoint3d corner;
    TableTextPosition(n + 1, kRebarScheduleColumns, 6, AnnotationTextHeight(style), topLeft, &corner);
    DrawTable(style, topLeft, n + 1, kRebarScheduleColumns, &cells, title, kScheduleGroup);
    // The count recorded is that of the bars, without the header row.
    WriteRebarTableCorner(topLeft, corner, n);
}

void RefreshRebarSchedule(const DrawingParameters& style) {
    AcGePoint3d topLeft, corner;
    int count = 0;
    // Only the top-left corner is used from the record; the opposite corner and the count are
    // worked out again by the redraw, since the bars may have changed.
    if (!ReadRebarTableCorner(&topLeft, &corner, &count)) return;
    // A schedule that was never drawn, or was erased, is not brought back.
    if (!GroupExists(kScheduleGroup)) return;
    DrawRebarSchedule(style, topLeft, "钢筋明细表");
    acutPrintf("\n 钢筋数量表已经更新!");
}

// Appends six cells, one fewer than RebarScheduleRowOf gives, as there is no unit weight; the
// order is that of the headings set by StartScheduleRows.
void AppendRebarScheduleRow(int number, double diameter, int grade, double length, int count, CStringArray* cells) {
    CString text;
    text.Format("%d", number);
    cells->Add(text);
    text.Format(grade == 2 ? "&%.0f" : "^%.0f", diameter);
    cells->Add(text);
    text.Format("%.1f", length);
    cells->Add(text);
    text.Format("%d", count);
    cells->Add(text);
    // Centimetres to metres: 4 bars of 250 cm give 4 × 250 × 0.01 = 10 m. The weight below uses
    // this unrounded length, not the printed one.
    const double metres = count * length * 0.01;
    text.Format("%.2f", metres);
    cells->Add(text);
    text.Format("%.1f", RebarSpecOfGrade(diameter, grade).unitWeight * metres);
    cells->Add(text);
}
