// The six piers and abutments of the demo drawn as the layout drawing draws them: each in the layout
// elevation and the layout plan (each builds its own assembly and reads the project), and each in a
// cross-section, on one drawing, inside an AlignmentCacheScope as the layout run holds one. Prints
// the best of five rounds; every round draws the same groups again, erasing the last round's.
// usage: pier_views [DEMO.sql [OUT.kvt]]
#include <cstdio>
#include <ctime>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/db/database.h"
#include "platform/ed/doc_manager.h"
#include "route/alignment.h"
#include "project/drawing_parameters.h"
#include "substructure/pier_views.h"

namespace {

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

const int kPiers = 6;

void DrawAll(CDaoDatabase* db, const DrawingParameters& dp) {
    AlignmentCacheScope route;
    for (int pier = 0; pier < kPiers; ++pier) {
        DrawPierInLayoutElevation(db, pier, 0, 0, dp, 0);
        DrawPierInLayoutPlan(db, pier, kPiers, dp, 0, 0);
        PierAbutmentAssembly assembly(pier, db);
        assembly.SetAssemblyDrawingState(dp);
        assembly.SetAssemblyElevationBasePoint(AcGePoint3d(1240000 + pier * 2400, -3000, 0));
        if (assembly.IsAssemblyLoaded()) DrawPierInCrossSection(assembly, 1, 0, 1.0, 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string source = argc > 1 ? argv[1] : "examples/demo-project.sql";
    const std::string kvt = argc > 2 ? argv[2] : "/tmp/travenna_pier_bench.kvt";
    std::string error;
    if (!dao::makeProject(source, kvt, error)) {
        std::fprintf(stderr, "pier_views: %s\n", error.c_str());
        return 2;
    }
    CDaoDatabase db;
    db.Open(kvt.c_str());
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    ed::setDocument(&drawing, "");
    for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
    // The layout drawing's parameters at 1:200.
    DrawingParameters dp;
    dp.TotalScale = 200;
    dp.LocalScale = 100;
    dp.DrawingUnitMm = dp.DimensionUnitMm = 10;
    dp.SymbolScale = 20;
    dp.SolidLinetype = "continuous";
    dp.DashedLinetype = "Acad_iso02w100";
    dp.CenterLinetype = "Acad_iso10w100";
    dp.DimTextStyle = dp.NoteTextStyle = "中文_6号";
    dp.TitleTextStyle = "中文_4号";
    dp.TableTextStyle = dp.RemarkTextStyle = "中文_5号";
    dp.ThickLineWidth = 0.35 * dp.SymbolScale;
    dp.ThinLineWidth = 0.25 * dp.SymbolScale;
    g_DrawingParameters = dp;
    SetHiddenLineWidth(dp.ThinLineWidth);  // as the shell hands it on with the parameters

    double best = 1e9, first = 0;
    for (int round = 0; round < 5; ++round) {
        const double t0 = now();
        DrawAll(&db, dp);
        const double t = now() - t0;
        if (round == 0) first = t;
        if (t < best) best = t;
    }
    std::printf("%d demo piers in the layout elevation, plan and a cross-section: %.4f s (best of 5)\n", kPiers,
                best);
    // The first round also loads the linetypes and, on a project whose stored column heights are
    // stale, writes them back.
    std::printf("first round: %.4f s\n", first);
    std::printf("(%zu groups)\n", GroupNames().size());
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
