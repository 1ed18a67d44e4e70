// Cap-beam tendon texts and what is computed from them: numbers, elevation lines, section lines in
// both formats, ordinates at the sections, curve elements, elongations and the tables' cells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/number_text.h"
#include "tendons/cap_tendon_tables.h"
#include "tendons/cap_tendon_types.h"
#include "tendons/tendon_detail.h"

namespace {

CapBeamTendonType Type(std::vector<double> X, std::vector<double> Y, std::vector<double> R, int number = 1) {
    CapBeamTendonType t;
    t.number = number;
    t.X = std::move(X);
    t.Y = std::move(Y);
    t.R = std::move(R);
    return t;
}

std::vector<std::string> Cells(const CStringArray& cells) {
    std::vector<std::string> out;
    for (int i = 0; i < cells.GetSize(); ++i) out.push_back(static_cast<LPCTSTR>(cells[i]));
    return out;
}

TEST(CapTendonText, LeadingNumbers) {
    struct Case {
        const char* piece;
        std::optional<double> value;
    } cases[] = {
        {"250", 250},    {"  -30", -30}, {"12.5cm", 12.5}, {"", 0},        {"abc", 0},   {".5", 0.5},
        {"+7", 7},       {"1e3", 1000},  {"2e", 2},        {"-", 0},       {"3.", 3},    {"1e999", std::nullopt},
        {"-1e11", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingTendonNumber(c.piece), c.value) << c.piece;
}

TEST(CapTendonText, ElevationLinesGiveTheTypesAndTheirPoints) {
    const ParsedTendonTypes one = ParseTendonElevationText("0,80,0/250,40,800/500,40,0");
    ASSERT_EQ(one.types.size(), 1u);
    EXPECT_EQ(one.lines, 1);
    const CapBeamTendonType& t = one.types[0];
    EXPECT_EQ(t.number, 1);
    EXPECT_EQ(t.X, (std::vector<double>{0, 250, 500}));
    EXPECT_EQ(t.Y, (std::vector<double>{80, 40, 40}));
    EXPECT_EQ(t.R, (std::vector<double>{0, 800, 0}));
    EXPECT_TRUE(one.refused.empty());

    // A point short of its numbers reads 0 for them; a line of one point is one point.
    const ParsedTendonTypes two = ParseTendonElevationText("0,10/100\r\n5,6,7");
    ASSERT_EQ(two.types.size(), 2u);
    EXPECT_EQ(two.types[0].Y, (std::vector<double>{10, 0}));
    EXPECT_EQ(two.types[0].R, (std::vector<double>{0, 0}));
    EXPECT_EQ(two.types[1].number, 2);
    EXPECT_EQ(two.types[1].Points(), 1);
}

TEST(CapTendonText, LinesTheDrawingCannotTakeAreLeftOutAndSaid) {
    struct Case {
        const char* text;
        std::vector<int> numbers;  // the types kept
        int lines;
        std::vector<std::string> said;
    } cases[] = {
        {"0,1,0/9,1,0\r\n", {1}, 2, {"\n第2号钢束的立面没有导线点，未绘制。"}},
        {"\r\n0,1,0/9,1,0", {2}, 2, {"\n第1号钢束的立面没有导线点，未绘制。"}},
        {"0,1e400,0/9,1,0", {}, 1, {"\n第1号钢束的立面数值无效，未绘制。"}},
        {"   ", {}, 1, {"\n第1号钢束的立面没有导线点，未绘制。"}},
        // Points and radii that make no tendon are read as given: the sheet refuses them
        // (CapTendonBendRefusal).
        {"9,1,0/0,1,0", {1}, 1, {}},
        {"0,0,0/200,100,302/500,-50,302/700,50,0", {1}, 1, {}},
    };
    for (const Case& c : cases) {
        const ParsedTendonTypes parsed = ParseTendonElevationText(c.text);
        std::vector<int> numbers;
        for (const CapBeamTendonType& t : parsed.types) numbers.push_back(t.number);
        EXPECT_EQ(numbers, c.numbers) << c.text;
        EXPECT_EQ(parsed.lines, c.lines) << c.text;
        EXPECT_EQ(parsed.refused, c.said) << c.text;
    }
}

// A type whose points and radii make no tendon is refused naming the row, the type's point and its
// value, with the values that mend it. The elevation draws circular fillets reaching R·tan(Δ/2) along
// their legs, and every ordinate the sheet takes is that line's: turning by ±26.57° on R 302 they
// reach 151 and 151, which fit the 335.41 between them (on the 300 of x between the points, as the
// fillets' reach along x, |k2 − k1|·R/2 = 151 + 151, would not), 168 + 168 on R 336 run back; on a
// 45° turn R 362 reaches 149.95 of the first leg's 150, R 363 150.36.
TEST(CapTendonText, TypesThatMakeNoTendonAreRefusedNamingThePoint) {
    const struct {
        const char* text;
        const char* refusal;  // none: drawn
    } cases[] = {
        {"0,0,0/200,100,302/500,-50,302/700,50,0", nullptr},
        {"0,0,0/150,0,362/300,150,0", nullptr},
        {"0,1,0/0,5,0/9,1,0\r\n0,1,0/9,1,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第2点的X为0，与钢束立面中N1第1点的X同为0，两点在同一竖线上，"
         "钢束无从折弯，不能用于绘图。请将钢束立面中N1第2点的X改为大于0且小于9的值，使X逐点增大。"},
        {"9,1,0/0,1,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第2点的X为0，小于钢束立面中N1第1点的X（9），钢束在此折返，"
         "不能用于绘图。请将钢束立面中N1第2点的X改为大于9的值，使X逐点增大。"},
        {"0,1,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1的点数为1，一条钢束须至少两个导线点，不能用于绘图。"
         "请补足导线点，使其至少两个且X逐点增大。"},
        {"0,1,0/9,1,0\r\n0,0,0/200,100,336/500,-50,336/700,50,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N2第2点的R为336，该点圆弧切线长为168，与钢束立面中N2第3点的"
         "圆弧切线长168之和超过两点间的导线长335.41，圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为334，不能用于绘图。"
         "请将钢束立面中N2第2点的R改为335；另将钢束立面中N2第3点的R改为335。"},
        {"0,0,0/150,0,363/300,150,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第2点的R为363，该点圆弧切线长为150.36，超过到钢束立面中N1第1点的"
         "导线长150，圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为362，不能用于绘图。请将钢束立面中N1第2点的R改为362。"},
        // Two types whose fillets overrun: both asked for in the one refusal.
        {"0,0,0/200,100,336/500,-50,336/700,50,0\r\n0,0,0/150,0,363/300,150,0",
         "数据错误：1号墩帽梁：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第2点的R为336，该点圆弧切线长为168，与钢束立面中N1第3点的"
         "圆弧切线长168之和超过两点间的导线长335.41，圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为334，不能用于绘图。"
         "请将钢束立面中N1第2点的R改为335；另将钢束立面中N1第3点的R改为335、钢束立面中N2第2点的R改为362。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Refusal> refusal =
            CapTendonBendRefusal("1号墩帽梁", "双柱墩帽梁钢筋布置信息表", "钢束立面", ParseTendonElevationText(c.text).types);
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
        if (refusal) {
            EXPECT_EQ(std::string(refusal->said), c.refusal);
        }
    }
}

TEST(CapTendonText, SectionLinesInBothFormats) {
    using F = TendonSectionFormat;
    struct Case {
        const char* text;
        F format;
        int types;
        std::vector<std::optional<std::vector<double>>> offsets;  // per type
        std::vector<int> strands;                                 // per placed type
    } cases[] = {
        {"2*19@-30,30", F::List, 1, {std::vector<double>{-30, 30}}, {19}},
        // One offset missing: the last separator's rest is read again.
        {"3*19@-30,0", F::List, 1, {std::vector<double>{-30, 0, 0}}, {19}},
        // The n-th offset runs to the end of the line.
        {"2*7@-50,50,60", F::List, 1, {std::vector<double>{-50, 50}}, {7}},
        {"2*7@-50,50\r\n\r\n1*7@0", F::List, 3,
         {std::vector<double>{-50, 50}, std::nullopt, std::vector<double>{0}}, {7, 7}},
        // A text of fewer lines than types leaves the rest without placement.
        {"1*7@0", F::List, 2, {std::vector<double>{0}, std::nullopt}, {7}},
        {"3,12@40", F::Spacing, 1, {std::vector<double>{-40, 0, 40}}, {12}},
        {"1,12@40", F::Spacing, 1, {std::vector<double>{0}}, {12}},
        {"2,7@50", F::Spacing, 1, {std::vector<double>{-25, 25}}, {7}},
        {"0,7@50", F::Spacing, 1, {std::vector<double>{}}, {7}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> said;
        const auto placements = ParseTendonSectionText(c.text, c.format, c.types, &said);
        ASSERT_EQ(placements.size(), c.offsets.size()) << c.text;
        std::size_t placed = 0;
        for (std::size_t j = 0; j < placements.size(); ++j) {
            EXPECT_EQ(placements[j].has_value(), c.offsets[j].has_value()) << c.text << " type " << j + 1;
            if (!placements[j] || !c.offsets[j]) continue;
            EXPECT_EQ(placements[j]->offsets, *c.offsets[j]) << c.text;
            EXPECT_EQ(placements[j]->count, static_cast<int>(c.offsets[j]->size())) << c.text;
            EXPECT_EQ(placements[j]->strands, c.strands[placed++]) << c.text;
        }
        EXPECT_TRUE(said.empty()) << c.text;
    }
}

TEST(CapTendonText, SectionCountsBeyondReasonAreRefused) {
    // A count no section holds would make a list of a million offsets; below 0 none at all.
    // A count or strands that is no number is no placement either (text in the field).
    for (const char* text : {"1000000*7@0", "-2*7@0", "2*-7@0", "2*7@1e999", "x'; DROP TABLE [一般信息表]; --",
                             "2*x@0", "*7@-25,25"}) {
        std::vector<std::string> said;
        const auto placements = ParseTendonSectionText(text, TendonSectionFormat::List, 1, &said);
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_FALSE(placements[0]) << text;
        EXPECT_EQ(said, (std::vector<std::string>{"\n第1号钢束的横断面布置无效，未绘制。"})) << text;
    }
}

TEST(CapTendonText, OrdinatesAtTheSections) {
    using K = TendonSectionKind;
    const CapBeamTendonType straight = Type({0, 1000}, {100, 50}, {0, 0});
    const CapBeamTendonType sharp = Type({0, 400, 1000}, {100, 20, 80}, {0, 0, 0});
    const CapBeamTendonType shifted = Type({50, 500, 950}, {70, 30, 70}, {0, 2000, 0});
    const CapBeamTendonType axis = Type({-400, 0, 400}, {40, 20, 40}, {0, 0, 0});
    const CapBeamTendonType single = Type({0}, {60}, {0});
    struct Case {
        const char* what;
        const CapBeamTendonType& type;
        K kind;
        double a, s;
        std::optional<double> y;
    } cases[] = {
        {"two points: linear", straight, K::Support, 300, 400, 85},
        {"two points at mid-span", straight, K::MidSpan, 300, 400, 75},
        {"a sharp corner stays sharp", sharp, K::Support, 400, 0, 20},
        {"beside the sharp corner", sharp, K::MidSpan, 400, 200, 30},
        {"the beam end takes the first Y whatever its X", shifted, K::BeamEnd, 300, 400, 70},
        {"the single column's axis", axis, K::ColumnAxis, 0, 0, 20},
        {"a section beyond the type", straight, K::MidSpan, 900, 400, std::nullopt},
        {"a single point has no ordinate inside", single, K::Support, 0, 0, std::nullopt},
        {"a single point's beam end", single, K::BeamEnd, 0, 0, 60},
    };
    for (const Case& c : cases) {
        const std::optional<double> y = TendonOrdinateAtSection(c.type, c.kind, c.a, c.s);
        ASSERT_EQ(y.has_value(), c.y.has_value()) << c.what;
        if (y) {
            EXPECT_NEAR(*y, *c.y, 1e-9) << c.what;
        }
    }
    // On a fillet the ordinate leaves the corner: above the low point of a sag, by the circle's
    // external distance R (sec(Δ/2) − 1) where the legs fall and rise alike (Δ/2 = atan(40/450)).
    const std::optional<double> onFillet = TendonOrdinateAtSection(shifted, K::MidSpan, 300, 400);
    ASSERT_TRUE(onFillet);
    EXPECT_NEAR(*onFillet, 30 + 2000 * (std::hypot(1, 40.0 / 450) - 1), 1e-9);
    // Every ordinate lies on the line the elevation draws (the fillets laid by their tangents):
    // the T cap's N1 lowered 10 at mid-span, its fillets 149.4 and 160 on a leg of 310.5, fits.
    const CapBeamTendonType low = Type({0, 275, 575, 875, 1150}, {95, 125, 45, 125, 95}, {0, 800, 600, 800, 0});
    EXPECT_TRUE(CapTendonBendsFit(low));
    const std::optional<double> bottom = TendonOrdinateAt(low, 575);
    ASSERT_TRUE(bottom);
    EXPECT_NEAR(*bottom, 45 + 600 * (std::hypot(1, 80.0 / 300) - 1), 1e-9);
    const TendonPolygon drawn = FilletTendonPolygon(5, std::vector<AcGePoint3d>{{0, 95, 0}, {275, 125, 0}, {575, 45, 0}, {875, 125, 0}, {1150, 95, 0}}.data(),
                                                    low.R.data());
    for (std::size_t k = 0; k < drawn.points.size(); ++k) {
        const std::optional<double> y = TendonOrdinateAt(low, drawn.points[k].x);
        ASSERT_TRUE(y) << k;
        EXPECT_NEAR(*y, drawn.points[k].y, 1e-9) << k;
    }
}

TEST(CapTendonCurveElements, TurnsTangentsAndTheirSum) {
    const double deg = 57.29577951307855;
    struct Case {
        const char* what;
        CapBeamTendonType type;
        std::vector<double> turns, tangents, externals;
        double theta;
    } cases[] = {
        {"one point: zeros", Type({0}, {50}, {0}), {0}, {0}, {0}, 0},
        {"a straight line", Type({0, 800}, {60, 60}, {0, 0}), {0, 0}, {0, 0}, {0, 0}, 0},
        // k1 = -0.16, k2 = 0: the fillet's tangent R·tan(δ/2) (63.596, where the small-angle form
        // |k2 − k1|·R/2 would give 64) and E = R/cos(δ/2) − R.
        {"a fillet", Type({0, 250, 500}, {80, 40, 40}, {0, 800, 0}), {0, std::atan(0.16) * deg, 0},
         {0, 800 * std::tan(std::atan(0.16) / 2), 0}, {0, 800 / std::cos(std::atan(0.16) / 2) - 800, 0},
         std::atan(0.16)},
        {"R 0: no tangent, the turn counts", Type({0, 100, 200}, {0, 10, 10}, {0, 0, 0}),
         {0, -std::atan(0.1) * deg, 0}, {0, 0, 0}, {0, 0, 0}, std::atan(0.1)},
        {"up then down: opposite signs, θ adds both",
         Type({0, 100, 200, 300}, {0, 0, 10, 10}, {0, 500, 500, 0}),
         {0, std::atan(0.1) * deg, -std::atan(0.1) * deg, 0},
         {0, 500 * std::tan(std::atan(0.1) / 2), 500 * std::tan(std::atan(0.1) / 2), 0},
         {0, 500 / std::cos(std::atan(0.1) / 2) - 500, 500 / std::cos(std::atan(0.1) / 2) - 500, 0},
         2 * std::atan(0.1)},
    };
    for (const Case& c : cases) {
        const TendonCurveElements e = ComputeCurveElements(c.type);
        ASSERT_EQ(e.points.size(), c.turns.size()) << c.what;
        for (std::size_t k = 0; k < e.points.size(); ++k) {
            EXPECT_EQ(e.points[k].point, static_cast<int>(k) + 1) << c.what;
            EXPECT_NEAR(e.points[k].turn, c.turns[k], 1e-9) << c.what << " P" << k + 1;
            EXPECT_NEAR(e.points[k].tangent, c.tangents[k], 1e-9) << c.what << " P" << k + 1;
            EXPECT_NEAR(e.points[k].external, c.externals[k], 1e-9) << c.what << " P" << k + 1;
        }
        EXPECT_NEAR(e.theta, c.theta, 1e-12) << c.what;
    }
}

TEST(CapTendonElongation, FrictionLossOverHalfTheTendon) {
    const CapTendonMaterial m{15.2, 140, 1.101, 1395, 195000, 0.25, 100};
    CapBeamTendonType t = Type({0, 600}, {60, 60}, {0, 0});
    t.strands = 7;
    t.detailLength = 800;  // x = (400 − 100)·0.01 = 3 m
    const double x = 3, u = 0.003 * x;
    EXPECT_NEAR(ComputeOneEndElongation(t, 0, m), (1 - std::exp(-u)) / u * x * 1395 / 195000 * 1000, 1e-9);
    // With the friction of the turns.
    const double theta = 0.2, uf = 0.003 * x + 0.25 * theta;
    EXPECT_NEAR(ComputeOneEndElongation(t, theta, m), (1 - std::exp(-uf)) / uf * x * 1395 / 195000 * 1000, 1e-9);
    // Twice the working length, straight: u = 0, the limit instead of 0 / 0.
    t.detailLength = 200;
    EXPECT_EQ(ComputeOneEndElongation(t, 0, m), 0);
    t.detailLength = 800;
    // No strands (a type without its mid-span placement): the stress still stands for P / A.
    t.strands = 0;
    EXPECT_TRUE(std::isfinite(ComputeOneEndElongation(t, 0, m)));
    EXPECT_NEAR(TendonControlForce(t, m), 0, 0);
    t.strands = 7;
    EXPECT_NEAR(TendonControlForce(t, m), 7 * 1395 * 140 * 0.001, 1e-9);
}

// Stressed from both ends, each end's friction acts over the turns between its anchor and
// mid-length: a turn beyond mid-length is the other end's, one standing on it is shared.
TEST(CapTendonElongation, EachEndTakesTheTurnsUpToMidLength) {
    struct Case {
        const char* what;
        CapBeamTendonType type;
        double start, end;  // radians
    } cases[] = {
        {"straight", Type({0, 1000}, {60, 60}, {0, 0}), 0, 0},
        // The inverted-T cap's N1: up over the columns, down to mid-span and up again, filleted.
        {"filleted, symmetric", Type({0, 275, 575, 875, 1150}, {140, 160, 80, 160, 140}, {0, 600, 600, 600, 0}),
         std::fabs(std::atan(20.0 / 275) - std::atan(-80.0 / 300)) + std::fabs(2 * std::atan(80.0 / 300)) / 2,
         std::fabs(std::atan(20.0 / 275) - std::atan(-80.0 / 300)) + std::fabs(2 * std::atan(80.0 / 300)) / 2},
        {"sharp corner at mid-length", Type({0, 500, 1000}, {100, 50, 100}, {0, 0, 0}), std::atan(0.1), std::atan(0.1)},
        {"all turns on one side", Type({0, 200, 1000}, {100, 50, 50}, {0, 300, 0}), std::atan(0.25), 0},
    };
    for (const Case& c : cases) {
        const TendonEndTurns turns = ComputeEndTurns(c.type);
        EXPECT_NEAR(turns.start, c.start, 1e-9) << c.what;
        EXPECT_NEAR(turns.end, c.end, 1e-9) << c.what;
        EXPECT_NEAR(turns.start + turns.end, ComputeCurveElements(c.type).theta, 1e-9) << c.what;
    }

    // The printed figure: the inverted-T cap's N1 (Ld 1361.4 cm, x = 5.807 m) reads 38.3 mm, where the
    // turns of the whole tendon over half its length gave 35.6; a tendon turning on one side only
    // prints each end's figure.
    const CapTendonMaterial m{15.2, 140, 1.101, 1395, 195000, 0.25, 100};
    CapBeamTendonType n1 = cases[1].type;
    n1.strands = 7, n1.detailLength = 1361.4;
    EXPECT_EQ(std::string(OneEndElongationText(n1, m)), "38.3");
    CapBeamTendonType oneSided = cases[3].type;
    oneSided.strands = 7, oneSided.detailLength = 1200;
    const std::string text = static_cast<LPCTSTR>(OneEndElongationText(oneSided, m));
    const double x = 5, u = 0.003 * x + 0.25 * std::atan(0.25), free = 0.003 * x;
    const double turned = (1 - std::exp(-u)) / u * x * 1395 / 195000 * 1000,
                 straight = (1 - std::exp(-free)) / free * x * 1395 / 195000 * 1000;
    EXPECT_EQ(text, std::string(FormatNumber("%.1f", turned)) + "/" + std::string(FormatNumber("%.1f", straight)));
}

TEST(CapTendonElongation, ZeroExponentTakesTheLimit) {
    // u = 0 with x ≠ 0: a θ of exactly −0.003x/μ cancels the wobble; the limit x·σ/Ep·1000 is left.
    const CapTendonMaterial m{15.2, 140, 1.101, 1395, 195000, 0.25, 100};
    CapBeamTendonType t = Type({0, 600}, {60, 60}, {0, 0});
    t.strands = 7;
    t.detailLength = 800;
    const double theta = -0.003 * 3 / 0.25;
    EXPECT_NEAR(ComputeOneEndElongation(t, theta, m), 3 * 1395.0 / 195000 * 1000, 1e-9);
}

TEST(CapTendonTables, CellsPerPointAndPerType) {
    std::vector<CapBeamTendonType> types = {Type({0, 250, 500}, {80, 40, 40}, {0, 800, 0}, 1),
                                            Type({0, 500}, {60, 60}, {0, 0}, 3)};
    types[0].tendons = 2, types[0].strands = 7, types[0].detailLength = 712.34;
    types[1].tendons = 1, types[1].strands = 5, types[1].detailLength = 700;
    std::vector<TendonCurveElements> elements = {ComputeCurveElements(types[0]), ComputeCurveElements(types[1])};

    CStringArray curve;
    CurveElementCells(elements, "到梁端距离X(m)", "到梁底距离Y(m)", curve);
    const std::vector<std::string> c = Cells(curve);
    ASSERT_EQ(c.size(), 8u * (1 + 5));  // a row per control point of every type, and the header
    EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + 8),
              (std::vector<std::string>{"钢束编号", "导线点编号", "到梁端距离X(m)", "到梁底距离Y(m)", "半径(m)",
                                        "外距(m)", "切线长(m)", "转角(°)"}));
    EXPECT_EQ(std::vector<std::string>(c.begin() + 16, c.begin() + 24),
              (std::vector<std::string>{"N1", "P2", "2.500", "0.400", "8.000", "0.025", "0.636", "9.09028"}));
    EXPECT_EQ(std::vector<std::string>(c.begin() + 32, c.begin() + 40),
              (std::vector<std::string>{"N3", "P1", "0.000", "0.600", "0.000", "0.000", "0.000", "0.00000"}));

    CStringArray quantities;
    QuantityCells(types, 1.101, quantities);
    const std::vector<std::string> q = Cells(quantities);
    ASSERT_EQ(q.size(), 6u * 3);
    // 2 × 7 × 712.34 cm = 99.7 m, × 1.101 kg/m.
    EXPECT_EQ(std::vector<std::string>(q.begin() + 6, q.begin() + 12),
              (std::vector<std::string>{"N1", "712.3", "2", "7", "99.7", "109.8"}));

    const CapTendonMaterial m{15.2, 140, 1.101, 1395, 195000, 0.25, 100};
    CStringArray forces;
    ForceCells(types, m, forces);
    const std::vector<std::string> f = Cells(forces);
    ASSERT_EQ(f.size(), 3u * 3);
    EXPECT_EQ(f[0], "钢束编号");
    EXPECT_EQ(f[3], "N1");
    EXPECT_EQ(f[4], "1367.1");  // 7 × 1395 × 140 / 1000
    EXPECT_EQ(f[6], "N3");
    EXPECT_EQ(f[7], "976.5");
}

// A signed sheet carries no placeholder: what the project does not hold is said to be the designer's,
// the working length is the row's.
TEST(CapTendonTables, NotesWithoutPlaceholders) {
    struct Case {
        double workingLength;
        const char* said;
    } cases[] = {{100, "两端各留有1米长的工作长度"}, {70, "两端各留有0.7米长的工作长度"}};
    for (const Case& c : cases) {
        const std::string notes = CapTendonNotesText(c.workingLength);
        SCOPED_TRACE(notes);
        EXPECT_NE(notes.find(c.said), std::string::npos);
        for (const char* placeholder : {"XX", "...", "：。"}) EXPECT_EQ(notes.find(placeholder), std::string::npos);
        EXPECT_NE(notes.find("混凝土强度等级由设计者注明"), std::string::npos);
        EXPECT_NE(notes.find("张拉顺序由设计者注明"), std::string::npos);
    }
}

}  // namespace
