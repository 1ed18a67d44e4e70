// Times drawing the 100 000 entities of bench/dxf_write.cpp (lines, polylines, texts and circles, a
// quarter each) as the SVG preview, beside saving them as DXF: the preview is written at least as
// fast per entity as the drawing.
// usage: svg_write [OUT.svg [OUT.dxf]]   (prints the best of three runs of each in seconds)
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include "host/svg.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace {

double Seconds(const timespec& t0, const timespec& t1) {
    return static_cast<double>(t1.tv_sec - t0.tv_sec) + static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    std::string svgOut = argc > 1 ? argv[1] : "/tmp/travenna_bench.svg";
    std::string dxfOut = argc > 2 ? argv[2] : "/tmp/travenna_bench.dxf";
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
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
    double svgBest = 1e9, dxfBest = 1e9;
    size_t bytes = 0;
    for (int run = 0; run < 3; ++run) {
        // clock_gettime, not <chrono>: the GBK execution character set cannot build <chrono>'s formatting.
        timespec t0{}, t1{}, t2{};
        clock_gettime(CLOCK_MONOTONIC, &t0);
        const host::SvgPicture svg = host::modelSpaceSvgParts(db);
        std::ofstream(svgOut, std::ios::binary) << svg.head << svg.body;
        clock_gettime(CLOCK_MONOTONIC, &t1);
        if (db.saveAs(dxfOut) != Acad::eOk) {
            std::fprintf(stderr, "%s\n", db.lastError().c_str());
            return 1;
        }
        clock_gettime(CLOCK_MONOTONIC, &t2);
        bytes = svg.head.size() + svg.body.size();
        if (Seconds(t0, t1) < svgBest) svgBest = Seconds(t0, t1);
        if (Seconds(t1, t2) < dxfBest) dxfBest = Seconds(t1, t2);
    }
    std::printf("travenna: 100000 entities as SVG in %.3f s (%.1f MB), as DXF in %.3f s: SVG/DXF %.2f\n", svgBest,
                static_cast<double>(bytes) / 1e6, dxfBest, svgBest / dxfBest);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
