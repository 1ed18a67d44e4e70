// The demo's box girder (spans 3 to 5) drawn as its outline drawing: the sections, the elevation and
// the top- and bottom-slab plans along the curved route, each round a new drawing object that loads
// the girder from the project. Prints the best of five rounds; every round draws the same groups
// again, erasing the last round's.
// usage: box_outlines [DEMO.sql [OUT.kvt]]
#include <cstdio>
#include <ctime>
#include <string>

#include "boxrebar/box_sheet_commands.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/db/database.h"
#include "platform/ed/doc_manager.h"
#include "project/drawing_parameters.h"

namespace {

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The outline drawing's own steps (DRAWBOXLINES), without its chooser and sheet.
bool DrawOutlines(CDaoDatabase* db) { return DrawBoxGirderViews(db, g_DrawingParameters, BoxSheet::Lines, 3, 5); }

}  // namespace

int main(int argc, char** argv) {
    const std::string source = argc > 1 ? argv[1] : "examples/demo-project.sql";
    const std::string kvt = argc > 2 ? argv[2] : "/tmp/travenna_box_bench.kvt";
    std::string error;
    if (!dao::makeProject(source, kvt, error)) {
        std::fprintf(stderr, "box_outlines: %s\n", error.c_str());
        return 2;
    }
    auto* db = new CDaoDatabase;
    db->Open(kvt.c_str());
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    ed::setDocument(&drawing, "");
    for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
    for (const TextStyleRow& row : TextStyleTable) CreateTrueTypeTextStyle(row.name, "宋体", row.height * 10, 0.7, 0);
    g_DrawingParameters.NoteTextStyle = "中文_6号";
    g_DrawingParameters.RemarkTextStyle = "中文_5号";

    double best = 1e9, first = 0;
    for (int round = 0; round < 5; ++round) {
        const double t0 = now();
        if (!DrawOutlines(db)) {
            std::fprintf(stderr, "box_outlines: the demo girder was not drawn\n");
            return 1;
        }
        const double t = now() - t0;
        if (round == 0) first = t;
        if (t < best) best = t;
    }
    std::printf("\nthe demo box girder's outline drawing (sections, elevation, two plans): %.4f s (best of 5)\n", best);
    std::printf("first round: %.4f s\n", first);
    std::printf("(%zu groups)\n", GroupNames().size());
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
    return 0;
}
