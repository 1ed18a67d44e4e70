// Route queries per second on the demo route, once reading the project's tables on every query and
// once inside an AlignmentCacheScope, as the query commands and the layout drawings run them:
// stake to point every 0.1 m from K12+000 to K12+700 through StakeToPoint, and the design and
// ground elevations every 0.1 m from K12+380 to K12+550 ([竖曲线资料表], [地形资料表], [一般信息表]).
#include <ctime>
#include <cstdio>
#include <string>

#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "route/alignment.h"
#include "route/profile.h"

namespace {

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

const int kQueries = 7000;

double Run(CDaoDatabase* db, double* sum) {
    const double t0 = now();
    for (int i = 0; i < kQueries; ++i) {
        AcGePoint3d p(0, 0, 0);
        StakeToPoint(db, 12000.0 + 0.1 * i, &p);
        *sum += p.x + p.y;
    }
    return now() - t0;
}

const int kElevationQueries = 1700;

double RunElevations(CDaoDatabase* db, double* sum) {
    const double t0 = now();
    for (int i = 0; i < kElevationQueries; ++i) {
        double design = 0, ground = 0;
        DesignElevationAtStake(db, 12380.0 + 0.1 * i, &design);
        GroundElevationAtStake(db, 12380.0 + 0.1 * i, &ground);
        *sum += design + ground;
    }
    return now() - t0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string source = argc > 1 ? argv[1] : "examples/demo-project.sql";
    const std::string kvt = argc > 2 ? argv[2] : "/tmp/travenna_route_bench.kvt";
    std::string error;
    if (!dao::makeProject(source, kvt, error)) {
        std::fprintf(stderr, "route_query: %s\n", error.c_str());
        return 2;
    }
    CDaoDatabase db;
    db.Open(kvt.c_str());
    double sum = 0;
    const double uncached = Run(&db, &sum);
    double cached = 0;
    {
        AlignmentCacheScope scope;
        cached = Run(&db, &sum);
    }
    double elevationSum = 0;
    const double elevationsUncached = RunElevations(&db, &elevationSum);
    double elevationsCached = 0;
    {
        AlignmentCacheScope scope;
        elevationsCached = RunElevations(&db, &elevationSum);
    }
    std::printf("%d stake-to-point queries on the demo route\n", kQueries);
    std::printf("reading the table each time: %10.0f queries/s\n", kQueries / uncached);
    std::printf("inside AlignmentCacheScope:  %10.0f queries/s (%.0fx)\n", kQueries / cached, uncached / cached);
    std::printf("(checksum %.3f)\n", sum);
    std::printf("%d design and ground elevation queries on the demo route\n", kElevationQueries);
    std::printf("reading the tables each time: %10.0f queries/s\n", kElevationQueries / elevationsUncached);
    std::printf("inside AlignmentCacheScope:   %10.0f queries/s (%.0fx)\n", kElevationQueries / elevationsCached,
                elevationsUncached / elevationsCached);
    std::printf("(checksum %.3f)\n", elevationSum);
    return 0;
}
