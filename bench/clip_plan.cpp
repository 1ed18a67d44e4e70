// CLIP of the demo's layout plan (out/layout-plan.dxf from scripts/demo.sh) to the rectangle round
// the bridge that examples/drafting_clip.scr draws: outside clipping, texts on the boundary kept.
// Prints the best of three rounds, each on the drawing read afresh.
// usage: clip_plan [out/layout-plan.dxf]
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "drafting/clip_context.h"
#include "platform/db/database.h"
#include "platform/ed/doc_manager.h"

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

size_t ModelSpaceCount(AcDbDatabase* db) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 0;
    size_t n = ms->entityIds().size();
    ms->close();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "out/layout-plan.dxf";
    const AcGePoint3d rectangle[5] = {{-300, -7900, 0}, {17300, -7900, 0}, {17300, -4400, 0}, {-300, -4400, 0}, {-300, -7900, 0}};
    double best = 1e9;
    size_t before = 0, after = 0;
    for (int round = 0; round < 3; ++round) {
        auto db = std::make_unique<AcDbDatabase>(false, true);
        if (db->readDxfFile(path) != Acad::eOk) {
            std::fprintf(stderr, "clip_plan: cannot read %s: %s\n", path.c_str(), db->lastError().c_str());
            return 2;
        }
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ed::setDocument(db.get(), path);
        before = ModelSpaceCount(db.get());
        double start = now();
        ClipDrawing(db.get(), rectangle, 5, 2, 1);
        double t = now() - start;
        if (t < best) best = t;
        after = ModelSpaceCount(db.get());
        ed::setDocument(nullptr, "");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    std::printf("clip_plan: %zu entities, %zu after the clip: best of three %.3f s\n", before, after, best);
    return 0;
}
