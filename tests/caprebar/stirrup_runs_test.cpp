// The stirrups along a cap beam: a column top's group centred on its axis, a span's middle filled
// from both ends with no space longer than its pitch, the dimension chain's pieces read off the
// positions; and for each cap beam of the demo, no space between two stirrups longer than the pitch
// of its zones, least of all across a column's face.
#include "caprebar/stirrup_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "caprebar/invt_cap_beam_layout.h"
#include "caprebar/t_cap_beam_layout.h"
#include "project/project_rows.h"
#include "project/project_database.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// The offsets run from -(count - 1) / 2 * pitch in steps of the pitch, so 12 stirrups at 10 start
// at -55 and 3 at 15 start at -15, with the middle one on the axis.
TEST(StirrupRuns, AColumnTopGroupIsCentredOnItsAxis) {
    const struct {
        int count;
        double pitch;
        std::vector<double> xs;
    } cases[] = {
        {12, 10, {-55, -45, -35, -25, -15, -5, 5, 15, 25, 35, 45, 55}},  // even: none on the axis
        {3, 15, {-15, 0, 15}},
        {1, 10, {0}},
        {0, 10, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count);
        // An axis away from zero shows that the positions follow it; taking 100 off again leaves
        // the offsets. The comparison is exact, which works because these values are whole numbers
        // that a double holds without rounding.
        std::vector<double> xs = ColumnTopStirrups(100, k.count, k.pitch);
        for (double& x : xs) x -= 100;
        EXPECT_EQ(xs, k.xs);
        // The reach is the offset of the last stirrup, 55 for 12 at 10. An empty group reaches 0,
        // and the condition also keeps back() off an empty vector.
        EXPECT_EQ(ColumnTopReach(k.count, k.pitch), k.xs.empty() ? 0 : k.xs.back());
    }
}

// The pitch is 20 throughout. Side -1 marks a stirrup counted from the start, 1 one counted from
// the end and 0 the one that halves a gap; the two ends themselves are not returned. From 0 to 70
// the runs give 20 and 50, and the 30 left between them is split at 35. From 0 to 90 they stop at
// 40 and 50, and the 10 between stays.
TEST(StirrupRuns, ASpansMiddleHasNoSpaceLongerThanItsPitch) {
    const struct {
        const char* what;
        double from, to;
        std::vector<double> xs;
        std::vector<int> sides;
    } cases[] = {
        {"the runs meet: one stirrup there", 0, 80, {20, 40, 60}, {-1, -1, 1}},
        {"a gap of less than a pitch stays", 0, 90, {20, 40, 50, 70}, {-1, -1, 1, 1}},
        {"a gap of a pitch and a half is split in two", 0, 70, {20, 35, 50}, {-1, 0, 1}},
        {"a region shorter than a pitch: none", 0, 15, {}, {}},
        {"nothing between the ends", 30, 30, {}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<double> xs;
        std::vector<int> sides;
        for (const MiddleStirrup& m : SpanMiddleStirrups(k.from, k.to, 20)) xs.push_back(m.x), sides.push_back(m.side);
        EXPECT_EQ(xs, k.xs);
        EXPECT_EQ(sides, k.sides);
    }
}

// The cases below differ only in position and zone, so the other two fields stay zero.
StirrupStation At(double x, StirrupZone zone) { return {x, zone, 0, 0}; }

// Each piece becomes text such as "0-20 2x10": from, to, number of spaces, pitch. %g keeps six
// significant digits, so rounding noise in a computed pitch does not upset the comparison.
std::vector<std::string> Pieces(const std::vector<StirrupStation>& stations) {
    std::vector<std::string> out;
    for (const StirrupChainPiece& p : StirrupChainPieces(stations)) {
        char text[64];
        std::snprintf(text, sizeof text, "%g-%g %dx%g", p.from, p.to, p.spaces, p.pitch);
        out.push_back(text);
    }
    return out;
}

TEST(StirrupRuns, TheChainDescribesThePositions) {
    using Z = StirrupZone;
    // A space between a column-top station and a dense one counts with the dense zone: 20 to 30
    // joins 30 to 40 in the first case. Within one zone a change of spacing also starts a new
    // piece, as 20, 15, 15, 20 does at mid-span.
    const struct {
        const char* what;
        std::vector<StirrupStation> stations;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a column top and a dense zone of one pitch stay two pieces, the space between them the dense zone's",
         {At(0, Z::ColumnTop), At(10, Z::ColumnTop), At(20, Z::ColumnTop), At(30, Z::SpanDense), At(40, Z::SpanDense)},
         {"0-20 2x10", "20-40 2x10"}},
        {"the cantilever's spaces from the dense zone on, in any order given",
         {At(50, Z::Cantilever), At(35, Z::Cantilever), At(20, Z::OuterDense), At(10, Z::OuterDense), At(0, Z::ColumnTop)},
         {"0-20 2x10", "20-50 2x15"}},
        {"a mid-span stirrup splitting a gap", {At(0, Z::SpanMiddle), At(20, Z::SpanMiddle), At(35, Z::SpanMiddle),
                                                At(50, Z::SpanMiddle), At(70, Z::SpanMiddle)},
         {"0-20 1x20", "20-50 2x15", "50-70 1x20"}},
        {"two stations at one place make no space", {At(0, Z::ColumnTop), At(0, Z::ColumnTop), At(10, Z::ColumnTop)},
         {"0-10 1x10"}},
        {"one station: no chain", {At(0, Z::ColumnTop)}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Pieces(k.stations), k.pieces);
    }
}

// A cap beam's stations with what the check needs of it: its column axes and widths along the beam,
// and the pitch of each zone.
struct Beam {
    const char* name;
    std::vector<StirrupStation> stations;
    std::vector<double> axes;
    double columnWidth;
    std::function<double(StirrupZone)> pitch;
};

// An empty table gives a default row, since front() needs an element. The check is an EXPECT
// because ASSERT can only be used in a function returning void.
template <class Row>
Row FirstRow() {
    std::vector<Row> rows;
    EXPECT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
    return rows.empty() ? Row() : rows.front();
}

// The lambda captures the whole record by value, so the pitches stay valid after the layout they
// came from has gone out of scope in DemoBeams.
template <class Record>
std::function<double(StirrupZone)> Pitches(const Record& r) {
    return [=](StirrupZone zone) {
        switch (zone) {
        case StirrupZone::ColumnTop: return r.ColumnTopPitch;
        case StirrupZone::OuterDense:
        case StirrupZone::SpanDense: return r.DensePitch;
        case StirrupZone::Cantilever: return r.CantileverPitch;
        case StirrupZone::SpanMiddle: return r.SpanPitch;
        }
        return 0.0;
    };
}

class StirrupRunsOnTheDemo : public SubstructureTest {
protected:
    // DemoBeams reads its rows from the project database, so the demo has to be open before a test
    // body runs.
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
    }
    // The demo's cap beams as their layouts lay the stirrups out (those the views draw).
    std::vector<Beam> DemoBeams() {
        std::vector<Beam> beams;
        const CapBeamLayoutResult cap = ComputeCapBeamLayout(FirstRow<CapBeamRebarRecord>());
        // A layout that was refused is reported here and skipped, so the other beams are still
        // checked; the count of three in the test then fails as well.
        EXPECT_TRUE(cap.layout);
        if (cap.layout) {
            const CapBeamRebarLayout& c = *cap.layout;
            beams.push_back({"multi-column", StirrupStations(c), {c.Axis(0), c.Axis(1)}, c.row.ColumnAcross, Pitches(c.row)});
        }
        const TCapBeamLayoutResult t = ComputeTCapBeamLayout(FirstRow<DoubleColumnCapBeamRecord>());
        EXPECT_TRUE(t.layout);
        if (t.layout) {
            const TCapBeamLayout& c = *t.layout;
            // Stations that OnTheBeam rejects are dropped first, or they would take part in the
            // spaces measured between neighbours.
            std::vector<StirrupStation> on;
            for (const StirrupStation& s : TStirrupStations(c))
                if (OnTheBeam(c, s)) on.push_back(s);
            beams.push_back({"T", on, {c.Axis(0), c.Axis(1)}, c.row.ColumnAcross, Pitches(c.row)});
        }
        const InvtCapBeamLayoutResult invt = ComputeInvtCapBeamLayout(FirstRow<InvertedTCapBeamRebarRecord>());
        EXPECT_TRUE(invt.layout);
        if (invt.layout) {
            const InvtCapBeamLayout& c = *invt.layout;
            beams.push_back({"inverted T", InvtStirrupStations(c), {c.Axis(0), c.Axis(1)}, c.row.E, Pitches(c.row)});
        }
        return beams;
    }
};

TEST_F(StirrupRunsOnTheDemo, NoSpaceLongerThanItsZonesPitchAndNoneAcrossAColumnFace) {
    const std::vector<Beam> beams = DemoBeams();
    EXPECT_EQ(beams.size(), 3u);
    for (const Beam& b : beams) {
        SCOPED_TRACE(b.name);
        std::vector<StirrupStation> s = b.stations;
        // Spaces are taken between neighbours and the group's ends from front and back, so both
        // checks below rely on this order.
        std::sort(s.begin(), s.end(), [](const StirrupStation& p, const StirrupStation& q) { return p.x < q.x; });
        ASSERT_GT(s.size(), 2u);
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const double space = s[i + 1].x - s[i].x;
            EXPECT_GT(space, 1e-6) << s[i].x;
            // Where two zones meet, the longer pitch governs: 15 is allowed between a dense zone
            // at 10 and a cantilever at 15. The 1e-9 absorbs rounding.
            EXPECT_LE(space, std::max(b.pitch(s[i].zone), b.pitch(s[i + 1].zone)) + 1e-9) << s[i].x;
        }
        for (double axis : b.axes) {
            // The group stands symmetric about the axis, and the faces lie inside a dense space.
            std::vector<double> over;
            // The window reaches a full column width either side of the axis, half a width beyond
            // each face, so a group running past the face is still taken in.
            for (const StirrupStation& st : s)
                if (st.zone == StirrupZone::ColumnTop && std::fabs(st.x - axis) < b.columnWidth) over.push_back(st.x - axis);
            ASSERT_FALSE(over.empty());
            EXPECT_NEAR(over.front(), -over.back(), 1e-9);
            for (double face : {axis - b.columnWidth / 2, axis + b.columnWidth / 2})
                for (std::size_t i = 0; i + 1 < s.size(); ++i)
                    if (s[i].x <= face && face <= s[i + 1].x) {
                        const double space = s[i + 1].x - s[i].x;
                        // This limit is tighter than the one above: whatever zones the two
                        // stirrups belong to, a cantilever or mid-span pitch does not excuse a
                        // longer space here. A stirrup exactly on the face has the spaces on both
                        // its sides checked.
                        EXPECT_LE(space, std::max(b.pitch(StirrupZone::ColumnTop), b.pitch(StirrupZone::OuterDense)) + 1e-9)
                            << "face " << face;
                    }
        }
    }
}

}  // namespace
