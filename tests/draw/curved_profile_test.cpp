// Ordinates of filleted profiles: on the straights, on the fillets of sags and crests, at sharp and
// straight-through points, and where no ordinate can be had.
#include <gtest/gtest.h>
#include <vector>
#include "draw/curved_profile.h"
#include "tests/common/app_test.h"

namespace {

// Profiles held as the callers hold them: parallel arrays indexed by profile number - 1.
struct Profiles {
    std::vector<std::vector<double>> x, y, r;
    std::vector<int> counts;
    std::vector<double*> xs, ys, rs;
    int add(std::vector<double> px, std::vector<double> py, std::vector<double> pr) {
        x.push_back(std::move(px));
        y.push_back(std::move(py));
        r.push_back(std::move(pr));
        return static_cast<int>(x.size());
    }
    double at(int k, double value) {
        sync();
        return EvaluateCurvedProfile(k, value, counts.data(), xs.data(), ys.data(), rs.data());
    }
    int tryAt(int k, double value, double* out) {
        sync();
        return TryEvaluateCurvedProfile(k, value, counts.data(), xs.data(), ys.data(), rs.data(), out);
    }
    void sync() {
        counts.clear();
        xs.clear();
        ys.clear();
        rs.clear();
        for (std::size_t i = 0; i < x.size(); ++i) {
            counts.push_back(static_cast<int>(x[i].size()));
            xs.push_back(x[i].data());
            ys.push_back(y[i].data());
            rs.push_back(r[i].data());
        }
    }
};

struct OrdinateCase {
    const char* what;
    int profile;
    double x;
    double y;
};

// Message boxes are watched: an evaluation never stops on one.
class CurvedProfile : public AppTest {};

TEST_F(CurvedProfile, OrdinatesAlongTheProfiles) {
    Profiles p;
    const int line = p.add({0, 100}, {5, 25}, {0, 0});
    const int sag = p.add({0, 100, 200}, {10, 0, 10}, {0, 200, 0});  // fillet half-width 20
    const int crest = p.add({0, 100, 200}, {-10, 0, -10}, {0, 200, 0});
    const int sharp = p.add({0, 100, 200, 300}, {0, 50, 0, 20}, {0, 0, 0, 0});
    const int straight = p.add({0, 100, 300}, {0, 10, 30}, {0, 500, 0});
    const OrdinateCase cases[] = {
        {"first point", line, 0, 5},
        {"last point", line, 100, 25},
        {"between two points", line, 25, 10},
        {"sag: before the fillet", sag, 50, 5},
        {"sag: after the fillet", sag, 150, 5},
        {"sag: on the fillet at the corner", sag, 100, 0.9975124224177989},
        {"sag: on the fillet off the corner", sag, 90, 1.2476688680360155},
        {"crest: on the fillet at the corner", crest, 100, -0.9975124224177989},
        {"sharp corner", sharp, 100, 50},
        {"sharp corner: the straight after", sharp, 150, 25},
        {"sharp corner: the last straight", sharp, 250, 10},
        {"a point that does not bend the line", straight, 100, 10},
        {"beyond a point that does not bend the line", straight, 200, 20},
    };
    for (const OrdinateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(p.at(c.profile, c.x), c.y, 1e-9);
        double out = -1;
        EXPECT_EQ(p.tryAt(c.profile, c.x, &out), 1);
        EXPECT_NEAR(out, c.y, 1e-9);
    }
    // On a sag the fillet lies above the corner and below the chord of its tangent points.
    for (double x : {81.0, 95.0, 100.0, 110.0, 119.0}) {
        const double y = p.at(sag, x);
        EXPECT_GT(y, std::abs(x - 100) * 0.1);
        EXPECT_LT(y, 1.990074380419978);
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CurvedProfile, NoOrdinateOutsideTheProfileOrWhereTheFilletCannotBeMade) {
    Profiles p;
    const int line = p.add({0, 100}, {5, 25}, {0, 0});
    const int single = p.add({0}, {1}, {0});
    // The bend from level to a slope of 10 wants a fillet far wider than a radius of 0.1 allows.
    const int tight = p.add({0, 10, 11}, {0, 0, 10}, {0, 0.1, 0});
    const OrdinateCase cases[] = {
        {"just before the first point", line, -1e-9, 0},
        {"just after the last point", line, 100 + 1e-9, 0},
        {"a profile of one point", single, 0, 0},
        {"a fillet tighter than its radius", tight, 10, 0},
        {"no such profile", 0, 10, 0},
    };
    for (const OrdinateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.at(c.profile, c.x), kNoProfileValue);
        double out = 123;
        EXPECT_EQ(p.tryAt(c.profile, c.x, &out), 0);
        EXPECT_EQ(out, 123);
    }
    EXPECT_NEAR(p.at(tight, 9), 0, 1e-12);  // the straight before the fillet still answers
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
