// Times writing a drawing of 100 000 entities (lines, polylines, texts and circles, a quarter
// each) to DXF, the same drawing bench/dxf_write_ezdxf.py writes with ezdxf.
// usage: dxf_write [OUT.dxf]   (prints the best of three runs in seconds)
#include <cstdio>
#include <ctime>
#include <string>
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/travenna_bench.dxf";
    AcDbDatabase db;
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < 25000; ++i) {
        double x = (i % 500) * 10.0, y = (i / 500) * 10.0;
        auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 7.5, y + 3.25, 0));
        ms->appendAcDbEntity(line);
        line->close();
        auto* pl = new AcDbPolyline;
        pl->addVertexAt(0, AcGePoint2d(x, y));
        pl->addVertexAt(1, AcGePoint2d(x + 5, y));
        pl->addVertexAt(2, AcGePoint2d(x + 5, y + 5), 0.5);
        pl->addVertexAt(3, AcGePoint2d(x, y + 5));
        pl->setClosed(true);
        pl->setConstantWidth(0.35);
        ms->appendAcDbEntity(pl);
        pl->close();
        auto* text = new AcDbText(AcGePoint3d(x, y, 0), ("N" + std::to_string(i)).c_str(), AcDbObjectId(), 2.5);
        ms->appendAcDbEntity(text);
        text->close();
        auto* c = new AcDbCircle(AcGePoint3d(x + 2, y + 2, 0), AcGeVector3d::kZAxis, 1.25);
        ms->appendAcDbEntity(c);
        c->close();
    }
    ms->close();
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        // clock_gettime, not <chrono>: the GBK execution character set cannot build <chrono>'s formatting.
        timespec t0{}, t1{};
        clock_gettime(CLOCK_MONOTONIC, &t0);
        if (db.saveAs(out) != Acad::eOk) {
            std::fprintf(stderr, "%s\n", db.lastError().c_str());
            return 1;
        }
        clock_gettime(CLOCK_MONOTONIC, &t1);
        double s = static_cast<double>(t1.tv_sec - t0.tv_sec) + static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
        if (s < best) best = s;
    }
    std::printf("travenna: 100000 entities written in %.3f s\n", best);
    return 0;
}
