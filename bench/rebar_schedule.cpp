// The rebar schedule of 100, 1 000 and 5 000 bars: each count written into a fresh drawing's rebar
// store, then the schedule drawn five times (each drawing erases the last one) and the best time
// printed, with the ratio of the largest to the smallest. 50× the bars may take at most 100× the
// time (never quadratic) and 5 000 bars at most 0.5 s on one core. Then the rebar table's OK over
// the 5 000 rows (the store and the schedule rewritten), best of three: at most 1 s.
// usage: rebar_schedule
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/ed/doc_manager.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebartools/rebar_table.h"
#include "project/drawing_parameters.h"

namespace {

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// A drawing of its own with the rebar drawing's layers and styles and n bars in its store.
void FreshDrawing(AcDbDatabase& drawing, int bars) {
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    ed::setDocument(&drawing, "");
    for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
    CreateTrueTypeTextStyle("中文_5号", "宋体", 30, 0.7, 0);
    CreateTrueTypeTextStyle("中文_4号", "宋体", 45, 0.7, 0);
    for (int i = 0; i < bars; ++i) {
        RebarBar bar;
        bar.number = std::to_string(bars - i);  // the store's order is not the schedule's
        bar.diameter = i % 2 ? 12 : 25;
        bar.kind = i % 2 ? RebarKind::Plain : RebarKind::Ribbed;
        bar.grade = i % 2 ? 1 : 2;
        bar.count = 4 + i % 7;
        bar.lengths = {250.0 + i, 250.0 + i, 250.0 + i};
        WriteRebarBar(i, bar);
    }
}

double BestSchedule(int bars) {
    AcDbDatabase drawing;
    FreshDrawing(drawing, bars);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const double t0 = now();
        DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
        const double t = now() - t0;
        if (t < best) best = t;
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return best;
}

double BestTableOk(int bars) {
    AcDbDatabase drawing;
    FreshDrawing(drawing, bars);
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    std::vector<RebarTableRow> rows = RebarTableRowsOf(ReadAllRebarBars());
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        rows[0].count = std::to_string(round + 10);  // an edit, as the dialog would save it
        const double t0 = now();
        SaveRebarTableRows(g_DrawingParameters, rows, true, false);
        const double t = now() - t0;
        if (t < best) best = t;
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return best;
}

}  // namespace

int main() {
    DrawingParameters dp;
    dp.SymbolScale = 10;
    dp.NoteTextStyle = dp.TableTextStyle = "中文_5号";
    dp.TitleTextStyle = "中文_4号";
    dp.ThickLineWidth = 3.5;
    g_DrawingParameters = dp;
    const int counts[] = {100, 1000, 5000};
    double times[3];
    for (int i = 0; i < 3; ++i) {
        times[i] = BestSchedule(counts[i]);
        std::printf("schedule of %5d bars: %.4f s\n", counts[i], times[i]);
    }
    std::printf("5000 / 100 bars: %.1fx the time for 50x the bars\n", times[2] / times[0]);
    const double ok = BestTableOk(5000);
    std::printf("\nrebar table OK over 5000 rows: %.4f s\n", ok);
    return 0;
}
