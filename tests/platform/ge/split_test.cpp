// Splitting at parameters: pieces in order along the curve, ends and repeats ignored, closed curves
// giving one piece per cut starting at the smallest, arcs staying arcs.
#include "tests/platform/ge/curve_test_support.h"

namespace {

using ge::Curve;
using namespace gets;

// Cuts curves at lists of parameters and checks the number of pieces, their end points in order
// and their total length. Ends are read by evaluating each piece at its own start and end
// parameter, so no particular range is assumed for a piece. Two further tests look between the
// ends, where arcs must keep their radius and a bulged segment its circle.
AcGePoint3d startOf(const Curve& c) { return *ge::pointAtParam(c, c.startParam()); }
AcGePoint3d endOf(const Curve& c) { return *ge::pointAtParam(c, c.endParam()); }

struct SplitCase {
    std::string name;
    Curve curve;
    // Distance along a line, angle in radians on an arc or circle, vertex index plus fraction on a
    // polyline: 1.5 on the open one is (10,5).
    std::vector<double> params;
    // Start and end of each piece, in order.
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> pieces;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// On a closed curve the last piece wraps past the start. Parameter 4 on the four-sided outline is
// its start again, so one piece runs from (0,0) round to (0,0).
const std::vector<SplitCase> kCases = {
    {"line at two points, unordered", line(0, 0, 10, 0), {7, 3}, {{{0, 0}, {3, 0}}, {{3, 0}, {7, 0}}, {{7, 0}, {10, 0}}}},
    {"line at its ends and twice the same", line(0, 0, 10, 0), {0, 4, 4, 10}, {{{0, 0}, {4, 0}}, {{4, 0}, {10, 0}}}},
    {"line outside its range", line(0, 0, 10, 0), {-1, 11}, {{{0, 0}, {10, 0}}}},
    {"arc", Curve::arc({0, 0}, 1, 0, kPi), {kPi / 2}, {{{1, 0}, {0, 1}}, {{0, 1}, {-1, 0}}}},
    {"circle at two points", Curve::circle({0, 0}, 1), {3 * kPi / 2, kPi / 2},
     {{{0, 1}, {0, -1}}, {{0, -1}, {0, 1}}}},
    {"open polyline inside pieces", pline({{0, 0}, {10, 0}, {10, 10}}), {1.5, 0.5},
     {{{0, 0}, {5, 0}}, {{5, 0}, {10, 5}}, {{10, 5}, {10, 10}}}},
    {"closed polyline", pline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), {3.5, 1.5},
     {{{10, 5}, {0, 5}}, {{0, 5}, {10, 5}}}},
    {"closed polyline at its start", pline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), {4}, {{{0, 0}, {0, 0}}}},
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesPiecesInOrder) {
    const auto& c = GetParam();
    auto pieces = ge::splitAtParams(c.curve, c.params);
    // Must stop the test here, since the loop indexes the expected pieces by the actual count.
    ASSERT_EQ(pieces.size(), c.pieces.size());
    double total = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [s, e] = c.pieces[i];
        EXPECT_TRUE(near(startOf(pieces[i]), {s.first, s.second, 0})) << "piece " << i << " starts at " << startOf(pieces[i]);
        EXPECT_TRUE(near(endOf(pieces[i]), {e.first, e.second, 0})) << "piece " << i << " ends at " << endOf(pieces[i]);
        // Compares only line against not line, because a cut circle yields arcs.
        EXPECT_EQ(pieces[i].kind == Curve::Kind::Line, c.curve.kind == Curve::Kind::Line);
        total += pieces[i].length();
    }
    // Catches what end points cannot: a whole loop and an empty piece both start and end at the
    // same point.
    EXPECT_NEAR(total, c.curve.length(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Split, ArcAndCirclePiecesStayArcs) {
    for (const Curve& c : {Curve::arc({0, 0}, 2, 0, kPi), Curve::circle({0, 0}, 2)})
        for (const Curve& piece : ge::splitAtParams(c, {kPi / 3, 2 * kPi / 3})) {
            EXPECT_EQ(piece.kind, Curve::Kind::Arc);
            EXPECT_DOUBLE_EQ(piece.radius, 2);
        }
}

TEST(Split, CutArcPieceKeepsItsCircle) {
    // A half circle below (0,0)–(10,0) cut at a quarter of its sweep: both parts on the same circle.
    Curve bulged = pline({{0, 0, 1}, {10, 0}});
    auto pieces = ge::splitAtParams(bulged, {0.5});
    ASSERT_EQ(pieces.size(), 2u);
    for (const Curve& piece : pieces) {
        // A bulge is the tangent of a quarter of the sweep: halving the half circle leaves π/2,
        // hence tan(π/8).
        EXPECT_NEAR(piece.bulges[0], std::tan(kPi / 8), 1e-12);
        // The chord's middle would be only about 3.54 from the centre.
        EXPECT_NEAR(ge::pointAtParam(piece, 0.5)->convert2d().distanceTo({5, 0}), 5, 1e-9);
    }
    EXPECT_TRUE(near(endOf(pieces[0]), {5, -5, 0}));
}

}  // namespace
