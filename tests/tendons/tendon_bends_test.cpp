// The rule that a bend table makes a tendon: its points in a row along x, every fillet fitting on its
// legs beside its neighbours', by its tangent length and by its reach along x; the point a refusal
// names, the largest radius there and the radii that mend the table.
#include "tendons/tendon_bends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/number_text.h"

namespace {

using Kind = BendTableFlaw::Kind;

struct Table {
    std::vector<AcGePoint3d> points;
    std::vector<double> radii;
};

Table Bends(std::vector<std::vector<double>> rows) {
    Table t;
    for (const std::vector<double>& r : rows) t.points.emplace_back(r[0], r[1], 0), t.radii.push_back(r[2]);
    return t;
}

// The demo's first box tendon (m): down to 0.25 at 15 and 45, up to 1.5 at 30.
Table Wave(double r) { return Bends({{0, 0.9, 0}, {15, 0.25, r}, {30, 1.5, r}, {45, 0.25, r}, {89.92, 0.9, 0}}); }

TEST(TendonBends, TheFirstFlawOfATableAndThePointItNames) {
    const struct {
        const char* what;
        Table table;
        std::optional<Kind> kind;
        int point;
        bool alongX = true;  // false: laid by its tangents alone, as the T-beam's bend
    } cases[] = {
        {"fillets that fit", Wave(20), std::nullopt, 0},
        {"sharp corners", Wave(0), std::nullopt, 0},
        {"a straight run through a point", Bends({{0, 0, 0}, {5, 1, 1e6}, {10, 2, 0}}), std::nullopt, 0},
        {"one point", Bends({{0, 0, 0}}), Kind::FewPoints, 0},
        {"no point", Table{}, Kind::FewPoints, 0},
        {"two points at one x", Bends({{0, 0, 0}, {5, 1, 0}, {5, 2, 0}, {10, 0, 0}}), Kind::XNotRising, 2},
        {"a table doubling back", Bends({{0, 0, 0}, {15, 1, 0}, {10, 2, 0}, {30, 0, 0}}), Kind::XNotRising, 2},
        {"a radius below 0", Bends({{0, 0, 0}, {5, 1, -2}, {10, 0, 0}}), Kind::NegativeRadius, 1},
        // R 200 m: point 3's tangent alone (16.66) overruns its 15 m legs.
        {"R 200 on 15 m legs", Wave(200), Kind::FilletsOverlap, 2},
        {"steep legs laid by their tangents alone", Bends({{0, 0, 0}, {150, 150, 151}, {300, 0, 0}}), std::nullopt, 0, false},
        // Point 2's tangent (12.66) fits its legs alone but not beside point 3's at R 20 (1.67).
        {"two fillets on one leg", Bends({{0, 0.9, 0}, {15, 0.25, 200}, {30, 1.5, 20}, {45, 0.25, 20}, {89.92, 0.9, 0}}),
         std::nullopt, 0},
        {"two fillets overrunning one leg", Bends({{0, 0.9, 0}, {15, 0.25, 200}, {30, 1.5, 160}, {45, 0.25, 0}, {89.92, 0.9, 0}}),
         Kind::FilletsOverlap, 1},
        // A fillet beside an end point has the whole leg and no more.
        {"a fillet past the end point", Bends({{0, 0, 0}, {10, 5, 50}, {12, 0, 0}}), Kind::FilletsOverlap, 1},
        // Steep legs: the reach along x (|Δk|·R/2 = 151 over 150) binds before the tangent
        // (R·tan 45° = 151 on legs of 212).
        {"steep legs, reach along x", Bends({{0, 0, 0}, {150, 150, 151}, {300, 0, 0}}), Kind::FilletsOverlap, 1},
        {"steep legs that fit", Bends({{0, 0, 0}, {150, 150, 150}, {300, 0, 0}}), std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<BendTableFlaw> fault = BendTableFlawOf(c.table.points, c.table.radii, 0.1, c.alongX);
        if (c.alongX) {
            EXPECT_EQ(TendonBendsFit(c.table.points, c.table.radii), !fault);
        }
        ASSERT_EQ(fault.has_value(), c.kind.has_value());
        if (!fault) continue;
        EXPECT_EQ(fault->kind, *c.kind);
        EXPECT_EQ(fault->point, c.point);
        // The radii it asks for make a tendon of the same points.
        if (fault->kind == Kind::FilletsOverlap || fault->kind == Kind::NegativeRadius) {
            EXPECT_TRUE(TendonBendsFit(c.table.points, fault->fitting));
            for (std::size_t k = 0; k < fault->fitting.size(); ++k) EXPECT_LE(fault->fitting[k], std::fabs(c.table.radii[k]) + 1e-9);
        }
    }
}

TEST(TendonBends, TheLargestRadiusBesideItsNeighboursFits) {
    // Point 2 beside point 3 at R 20 (tangent 1.67 m on the 15 m leg): R·0.0633 ≤ 15 − 1.67.
    Table t = Bends({{0, 0.9, 0}, {15, 0.25, 300}, {30, 1.5, 20}, {45, 0.25, 20}, {89.92, 0.9, 0}});
    const std::optional<BendTableFlaw> fault = BendTableFlawOf(t.points, t.radii, 0.1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->point, 1);
    ASSERT_TRUE(fault->largest);
    t.radii[1] = *fault->largest;
    EXPECT_TRUE(TendonBendsFit(t.points, t.radii));
    t.radii[1] = *fault->largest + 0.2;
    EXPECT_FALSE(TendonBendsFit(t.points, t.radii));
    // Beside a fillet that takes the whole leg they share, none fits.
    const Table crowded = Bends({{0, 0, 0}, {10, 1, 100}, {20, 0, 100}, {30, 1, 100}, {40, 0, 0}});
    const std::optional<BendTableFlaw> none = BendTableFlawOf(crowded.points, crowded.radii, 0.1);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->largest);
}

TEST(TendonBends, TheRefusalNamesThePointItsValueAndEveryChange) {
    const TendonBendNames names{[](int k) { return FormatNumber("导线点%d", k + 1); }, "导线点数", "的半径R", "的X坐标", 1};
    const auto words = [&](const Table& t) {
        const TendonBendWords w = BendTableFlawWords(*BendTableFlawOf(t.points, t.radii, 0.1), t.points, t.radii, names);
        return std::string(w.field) + "=" + std::string(TableSizeText(w.value)) + "|" + std::string(w.why) + "|" +
               std::string(w.change);
    };
    // Along x, as the views evaluate the fillets: 200·|Δk|/2 = 16.667 and 12.667 on 15; point 3 beside
    // point 2 and point 4 (9.78) keeps 15 − 12.667 = 2.333, R 28; each radius shrunk by its legs'
    // factors (15 / 29.333 on the legs of point 3, 15 / 26.446 on the next).
    EXPECT_EQ(words(Wave(200)),
              "导线点3的半径R=200|该点圆弧沿X的长度为16.667，与导线点2的圆弧沿X的长度12.667之和超过两点间的X距离15，"
              "圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为28|"
              "请将导线点2的半径R改为102.2；另将导线点3的半径R改为102.2、导线点4的半径R改为113.4");
    EXPECT_EQ(words(Bends({{0, 0, 0}, {15, 1, 0}, {10, 2, 0}, {30, 0, 0}})),
              "导线点3的X坐标=10|小于导线点2的X坐标（15），钢束在此折返|请将导线点3的X坐标改为大于15且小于30的值，使X逐点增大");
    EXPECT_EQ(words(Bends({{0, 0, 0}, {5, 1, 0}, {5, 2, 0}})),
              "导线点3的X坐标=5|与导线点2的X坐标同为5，两点在同一竖线上，钢束无从折弯|请将导线点3的X坐标改为大于5的值，使X逐点增大");
    EXPECT_EQ(words(Bends({{0, 0, 0}})), "导线点数=1|一条钢束须至少两个导线点|请补足导线点，使其至少两个且X逐点增大");
    EXPECT_EQ(words(Bends({{0, 0, 0}, {5, 1, -2}, {10, 0, 0}})),
              "导线点2的半径R=-2|半径小于0（0为不设圆弧的折角）|请将导线点2的半径R改为2");
}

}  // namespace
