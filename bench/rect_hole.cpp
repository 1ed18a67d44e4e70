// Clearing a hole in a large drawing: 10,000 lines, 100 of them across a square hole of 10 m and the
// rest beside it, cleared by the polygon trimmer as RectHole does (the host's TRIM along the fences).
// Prints the best of three rounds, each on a fresh drawing.
// usage: rect_hole
#include <cstdio>
#include <ctime>
#include <memory>

#include "drafting/polygon_trim.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/ed/doc_manager.h"

namespace {

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void AddLine(AcGePoint3d a, AcGePoint3d b) {
    AcDbObjectId id;
    AppendToModelSpace(id, new AcDbLine(a, b));
}

}  // namespace

int main() {
    const AcGePoint3d hole[4] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    double best = 1e9;
    size_t left = 0;
    for (int round = 0; round < 3; ++round) {
        auto db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ed::setDocument(db.get(), "rect_hole.dxf");
        for (int i = 0; i < 100; ++i) AddLine({-200, 5.0 + 10 * i, 0}, {1200, 5.0 + 10 * i, 0});
        for (int i = 0; i < 9900; ++i) {
            double x = 2000 + (i % 99) * 30, y = (i / 99) * 30.0;
            AddLine({x, y, 0}, {x + 20, y + 10, 0});
        }
        double start = now();
        TrimInsidePolygon(hole, 4);
        double t = now() - start;
        if (t < best) best = t;
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead);
        left = ms->entityIds().size();
        ms->close();
        ed::setDocument(nullptr, "");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    std::printf("rect_hole: 10000 lines, 100 across the hole: best of three %.3f s, %zu entities left\n", best, left);
    return left == 10100 ? 0 : 1;
}
