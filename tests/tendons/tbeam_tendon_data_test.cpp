// The T-beam tendon rows: reading the type's table by position (units, rows left out, too few
// columns, no rows, no table, a type text with brackets, more than 100 rows), the half profile, the
// rows no shape can be made of, the quantities and the one-end elongation.
#include "tendons/tbeam_tendon_data.h"
#include "tendons/tbeam_tendon_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "project/project_database.h"
#include "tests/common/app_test.h"

namespace {

// Each test builds its input, a project database written as SQL or a tendon row filled in by hand,
// passes it to the tendon functions and compares the result with figures worked out separately.
// The reading tests go through an opened project and check status, message, rows and skipped
// lines. The other tests need no database: they start from one shared example row, change a field
// or two, and follow it from shape and refusals to quantities. Lengths along the beam are in cm
// and angles in radians once a row is read, while the table holds degrees and bend radii in
// metres.
constexpr double kDegree = 0.017453292519944444;

// The 19 columns of a tendon table.
const char* const kColumns =
    "([编号] INTEGER, [公称直径] DOUBLE, [公称面积] DOUBLE, [每束股数] INTEGER, [单位重] DOUBLE, [控制应力] DOUBLE,"
    " [弹性模量] DOUBLE, [摩阻系数] DOUBLE, [锚固点高] DOUBLE, [梁端横向位置] DOUBLE, [跨中高] DOUBLE,"
    " [跨中横向位置] DOUBLE, [锚固点距梁端] DOUBLE, [弯起角] DOUBLE, [竖弯半径] DOUBLE, [工作长度] DOUBLE,"
    " [平弯直线段] DOUBLE, [平弯半径] DOUBLE, [管道直径] DOUBLE)";
// Values for columns 2 to 19 only; a caller puts the tendon's number in front and adds the
// brackets.
const char* const kRow = "15.2, 140, 5, 1.101, 1395, 195000, 0.25, 120, 0, 20, 12, 30, 10, 30, 70, 400, 30, 55";

// Takes the full table name and ready-made bracketed tuples, so one call can insert many rows. A
// quote in the name is doubled, which lets a name such as T]梁" reach the database unchanged.
// Without values the table is created but stays empty.
std::string Table(const std::string& name, const std::string& values) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += "\"";
    std::string sql = "CREATE TABLE " + quoted + " " + kColumns + ";\n";
    if (!values.empty()) sql += "INSERT INTO " + quoted + " VALUES " + values + ";\n";
    return sql;
}

// The example tendon: θ 10°, R 30 m, stretch 20 cm up, anchor 30 cm from the end and 120 cm up.
TBeamTendonRow Example() {
    // Filled in the units a row has after reading: 30 m becomes 3000 and 10° becomes radians,
    // while the duct stays in mm. Row is left unset, so tests that check a message's row number
    // set it themselves.
    TBeamTendonRow row;
    row.Number = 7;
    row.StrandDiameter = 15.2;
    row.StrandArea = 140;
    row.StrandCount = 5;
    row.StrandMass = 1.101;
    row.ControlStress = 1395;
    row.Modulus = 195000;
    row.Friction = 0.25;
    row.AnchorHeight = 120;
    row.MidHeight = 20;
    row.AnchorDistance = 30;
    row.BendAngle = 10 * kDegree;
    row.BendRadius = 3000;
    row.WorkingLength = 70;
    row.DuctDiameter = 55;
    return row;
}

class TBeamTendonDataTest : public AppTest {};

TEST_F(TBeamTendonDataTest, ReadsTheTypesTableByPosition) {
    // The second tuple has NULL in its sixth column, the control stress; the first and third are
    // complete.
    OpenProjectOf(Table("T20中梁钢束信息表", std::string("(1, ") + kRow + "), (2, 15.2, 140, 5, 1.101, NULL, 195000," +
                                                 " 0.25, 70, 0, 15, -12, 0, 8, 20, 70, 400, 30, 55), (3, " + kRow + ")"));
    const TBeamTendonTable table = ReadTBeamTendons(g_ProjectDatabase, "T20中梁", kTBeamTendonPositioningColumns);
    ASSERT_EQ(table.status, TendonTableStatus::Read);
    ASSERT_EQ(table.rows.size(), 2u);
    const TBeamTendonRow& first = table.rows[0];
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.StrandCount, 5);
    // The table's 10, 30 and 30 are converted to radians and cm, but the plan straight of 400 and
    // the duct's 55 come through unchanged.
    EXPECT_DOUBLE_EQ(first.BendAngle, 10 * kDegree);
    EXPECT_DOUBLE_EQ(first.BendRadius, 3000);
    EXPECT_DOUBLE_EQ(first.PlanRadius, 3000);
    EXPECT_DOUBLE_EQ(first.PlanStraight, 400);
    EXPECT_DOUBLE_EQ(first.DuctDiameter, 55);
    EXPECT_DOUBLE_EQ(first.MidOffset, 12);
    EXPECT_EQ(first.Row, 1);
    // The row with a null stress is left out and named; the next keeps its place in the table.
    EXPECT_EQ(table.rows[1].Row, 3);
    ASSERT_EQ(table.skipped.size(), 1u);
    // The message counts rows and columns from 1 by their place in the table.
    EXPECT_NE(std::string(table.skipped[0]).find("数据错误：T20中梁：[T20中梁钢束信息表]的第2行第6列（控制应力）为空"),
              std::string::npos)
        << table.skipped[0];
}

TEST_F(TBeamTendonDataTest, TablesTheDrawingsCannotRead) {
    // Cutting kRow at its last comma leaves 17 values, which with the leading 1 fill the short
    // table's 18 columns.
    OpenProjectOf(Table("空表钢束信息表", "") +
                  "CREATE TABLE [短表钢束信息表] ([a] INTEGER, [b] DOUBLE, [c] DOUBLE, [d] INTEGER, [e] DOUBLE,"
                  " [f] DOUBLE, [g] DOUBLE, [h] DOUBLE, [i] DOUBLE, [j] DOUBLE, [k] DOUBLE, [l] DOUBLE, [m] DOUBLE,"
                  " [n] DOUBLE, [o] DOUBLE, [p] DOUBLE, [q] DOUBLE, [r] DOUBLE);\n"
                  "INSERT INTO [短表钢束信息表] VALUES (1, " + std::string(kRow).substr(0, std::string(kRow).rfind(',')) + ");\n" +
                  Table("T]梁\"钢束信息表", std::string("(4, ") + kRow + ")"));
    const struct {
        const char* type;
        int columns;
        TendonTableStatus status;
        const char* told;
    } cases[] = {
        {"空表", 19, TendonTableStatus::Empty, "空表钢束信息表中没有钢束数据"},
        {"短表", 19, TendonTableStatus::FewColumns, "短表钢束信息表只有18列"},
        {"短表", 18, TendonTableStatus::Read, ""},  // the layout drawing reads 18 columns
        {"没有", 19, TendonTableStatus::Missing, ""},
        {"T]梁\"", 19, TendonTableStatus::Read, ""},  // brackets and quotes stay in the name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The caller says how many columns it needs, so the same 18-column table is refused for 19
        // and read for 18.
        const TBeamTendonTable table = ReadTBeamTendons(g_ProjectDatabase, c.type, c.columns);
        EXPECT_EQ(table.status, c.status);
        EXPECT_NE(std::string(table.message).find(c.told), std::string::npos) << table.message;
        // Rows come back exactly when the status is Read.
        EXPECT_EQ(table.rows.empty(), c.status != TendonTableStatus::Read);
    }
}

TEST_F(TBeamTendonDataTest, MoreThanAHundredTendonsAreAllRead) {
    std::string values;
    for (int i = 1; i <= 130; ++i) values += (i > 1 ? ", (" : "(") + std::to_string(i) + ", " + kRow + ")";
    OpenProjectOf(Table("长钢束信息表", values));
    const TBeamTendonTable table = ReadTBeamTendons(g_ProjectDatabase, "长", kTBeamTendonLayoutColumns);
    ASSERT_EQ(table.rows.size(), 130u);
    EXPECT_EQ(table.rows.back().Number, 130);
}

TEST(TBeamTendonShape, TheExampleTendon) {
    // The base point is away from the origin, so a coordinate that ignored it would show up.
    const TBeamTendonShape s = DeriveTBeamTendonShape(Example(), AcGePoint3d(1000, 500, 0), 1996);
    // The leg falls 100 cm at 10°, so it meets the stretch at 30 + 100 / tan 10° = 597.13.
    EXPECT_NEAR(s.xv - 1000, 597.13, 0.005);
    // The tangent is R·tan(θ/2) = 3000·tan 5°. P1 lies that far back up the leg, at 597.13 −
    // 262.47·cos 10° = 338.65, and P2 that far along the stretch, at 859.59.
    EXPECT_NEAR(s.T, 262.47, 0.005);
    EXPECT_NEAR(s.P0.x - 1000, 30, 1e-9);
    EXPECT_NEAR(s.P0.y - 500, 120, 1e-9);
    EXPECT_NEAR(s.P1.x - 1000, 338.65, 0.005);
    EXPECT_NEAR(s.P1.y - 500, 65.58, 0.005);
    EXPECT_NEAR(s.P2.x - 1000, 859.59, 0.005);
    EXPECT_NEAR(s.P2.y - 500, 20.00, 1e-9);
    EXPECT_NEAR(s.P3.x - 1000, 998, 1e-9);
    // A polyline's bulge is the tangent of a quarter of the arc's angle, here 10° / 4.
    EXPECT_NEAR(s.bulge, std::tan(2.5 * kDegree), 1e-12);
    EXPECT_FALSE(TBeamTendonRowRefusal(Example(), "T20中梁"));
}

TEST(TBeamTendonShape, RowsNoShapeCanBeMadeOfAreNamed) {
    // The messages give values in the table's units: a radius of −100 cm reads as −1 and an angle
    // in radians as degrees.
    const struct {
        const char* what;
        void (*change)(TBeamTendonRow&);
        const char* said;
    } cases[] = {
        {"θ 0", [](TBeamTendonRow& r) { r.BendAngle = 0; }, "的弯起角为0，不在0°与90°之间，不能用于绘图。请将第1行（N7）的弯起角改为大于0°且小于90°的值。"},
        {"θ below 0", [](TBeamTendonRow& r) { r.BendAngle = -5 * kDegree; }, "的弯起角为-5，不在0°与90°之间"},
        {"θ 90°", [](TBeamTendonRow& r) { r.BendAngle = 90 * kDegree; }, "的弯起角为90，不在0°与90°之间"},
        {"anchor at the stretch's height", [](TBeamTendonRow& r) { r.AnchorHeight = 20; },
         "的锚固点高为20，不高于跨中高20，钢束须自锚点弯下，不能用于绘图。请将第1行（N7）的锚固点高改为大于20的值，或将跨中高改为小于20的值。"},
        {"anchor below the stretch", [](TBeamTendonRow& r) { r.AnchorHeight = 10; }, "的锚固点高为10，不高于跨中高20"},
        {"a modulus of 0", [](TBeamTendonRow& r) { r.Modulus = 0; }, "的弹性模量为0，须大于0，不能用于绘图。请将第1行（N7）的弹性模量改为钢绞线的弹性模量（如195000）。"},
        {"a duct of no diameter", [](TBeamTendonRow& r) { r.DuctDiameter = -55; },
         "的管道直径为-55，须大于0（mm），不能用于绘图。请将第1行（N7）的管道直径改为所用波纹管的直径（如55）。"},
        {"a radius below 0", [](TBeamTendonRow& r) { r.BendRadius = -100; }, "的竖弯半径为-1，小于0，不能用于绘图。请将第1行（N7）的竖弯半径改为1。"},
    };
    for (const auto& c : cases) {
        TBeamTendonRow row = Example();
        row.Row = 1;
        c.change(row);
        const std::optional<Refusal> refusal = TBeamTendonRowRefusal(row, "T20中梁");
        ASSERT_TRUE(refusal) << c.what;
        const std::string text(refusal->said);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(text.rfind("数据错误：T20中梁：[T20中梁钢束信息表]的第1行（N7）", 0), 0u) << c.what << ": " << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << c.what << ": " << text;
    }
}

// The bend between the anchor's leg (575.9 cm) and the stretch to mid-span (L/2 − 597.1) fits with a
// tangent of R·tan 5° at most the shorter; beyond that the sheets refuse the row, naming its bend
// radius and the largest that fits, or, where the leg meets the stretch past mid-span, its angle.
TEST(TBeamTendonShape, ABendThatDoesNotFitIsRefusedNamingTheRadiusThatDoes) {
    // The largest radius must satisfy both sides, whichever one the message names. For 1996 the
    // leg allows 575.9 / tan 5° = 65.8 m but the stretch, 998 − 597.1 = 400.9, only 45.8 m. For
    // 1600 the stretch is 202.9 and gives 23.19, cut down to 23.1 so that it still fits. For 1000
    // mid-span is at 500, short of 597.1, and the angle must exceed atan(100 / 470) = 12.01°.
    const struct {
        const char* what;
        double radius;
        std::optional<double> beamLength;
        const char* refusal;  // none: it fits
    } cases[] = {
        {"the demo-like bend", 3000, 1996, nullptr},
        {"the bend longer than the leg", 30000, 1996,
         "数据错误：T20中梁：[T20中梁钢束信息表]的第1行（N7）的竖弯半径为300，该点圆弧切线长为26.247，超过到锚固点的导线长"
         "5.759，圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为45.8，不能用于绘图。请将第1行（N7）的竖弯半径改为45.8。"},
        {"the bend past mid-span", 3000, 1600,
         "数据错误：T20中梁：[T20中梁钢束信息表]的第1行（N7）的竖弯半径为30，该点圆弧切线长为2.625，超过到跨中的导线长2.029，"
         "圆弧放不下，钢束将折返；其余各点半径不变时，该点半径最大为23.1，不能用于绘图。请将第1行（N7）的竖弯半径改为23.1。"},
        {"the positioning bars draw no stretch", 3000, std::nullopt, nullptr},
        {"the leg meets the stretch past mid-span", 3000, 1000,
         "数据错误：T20中梁：[T20中梁钢束信息表]的第1行（N7）的弯起角为10，锚固点（高120、距梁端30）以此角弯下，到跨中高20时已过跨中，"
         "任何竖弯半径都放不下，不能用于绘图。请将第1行（N7）的弯起角改为大于12.01°的值，并使竖弯半径放得下。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBeamTendonRow row = Example();
        row.Row = 1;
        row.BendRadius = c.radius;
        const std::optional<Refusal> refusal = TBeamTendonBendRefusal(row, c.beamLength, "T20中梁");
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
        if (refusal) {
            EXPECT_EQ(std::string(refusal->said), c.refusal);
        }
    }
}

TEST(TBeamTendonQuantities, LengthForceAndElongation) {
    const TBeamTendonRow row = Example();
    const TBeamTendonShape s = DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), 1996);
    const TBeamTendonQuantities q = DeriveTBeamTendonQuantities(row, s);
    // Worked from the shape test's rounded coordinates, in metres: about 3.134, 5.236 and 1.384.
    const double leg = std::hypot(338.65 - 30, 65.58 - 120) / 100, bend = 10 * kDegree * 30,
                 stretch = (998 - 859.59) / 100;
    EXPECT_NEAR(q.leg, leg, 1e-4);
    EXPECT_NEAR(q.bend, bend, 1e-9);
    EXPECT_NEAR(q.stretch, stretch, 1e-4);
    // In cm, both halves with a working length at each end: 2 × (975.4 + 70) = 2090.8. The
    // tolerance is wide because the rounding of the pieces is multiplied by 200.
    EXPECT_NEAR(q.length, 2 * (100 * (leg + bend + stretch) + 70), 0.02);
    // 976.5 kN; the factor 0.001 turns N into kN.
    EXPECT_NEAR(q.controlForce, 5 * 140 * 1395 * 0.001, 1e-9);
    EXPECT_NEAR(q.totalLength, 5 * q.length * 0.01, 1e-9);
    EXPECT_NEAR(q.totalMass, 5 * 1.101 * q.length * 0.01, 1e-9);
    // Stressed from the anchor: friction and wobble make it less than σ/E over the whole length.
    EXPECT_LT(q.elongation, 1000 * 1395.0 / 195000 * (leg + bend + stretch));
    // Elongation is in mm for one half of the tendon: without losses it would be 69.8, so the
    // result must lie between 62.8 and 69.8.
    EXPECT_GT(q.elongation, 0.9 * 1000 * 1395.0 / 195000 * (leg + bend + stretch));

    // The working length lengthens the tendon by twice its change and leaves the elongation alone.
    TBeamTendonRow longer = row;
    longer.WorkingLength = 100;
    // The same shape is passed again, so the working length is the only difference between the two
    // results.
    const TBeamTendonQuantities ql = DeriveTBeamTendonQuantities(longer, s);
    EXPECT_NEAR(ql.length - q.length, 60, 1e-9);
    EXPECT_DOUBLE_EQ(ql.elongation, q.elongation);

    // Without friction only the wobble loses stress: the three pieces elongate as one straight duct.
    TBeamTendonRow smooth = row;
    smooth.Friction = 0;
    const double x = leg + bend + stretch;
    // This is the integral of σ/E·e^(−k·s) over the whole length x. The pieces add up to it only
    // if each starts from the stress the one before left at its end.
    EXPECT_NEAR(DeriveTBeamTendonQuantities(smooth, s).elongation,
                1000 * 1395.0 / 195000 * (1 - std::exp(-kTendonWobble * x)) / kTendonWobble, 1e-3);
}

TEST(TBeamTendonQuantities, ASegmentWithoutWobbleOrTurnTakesTheLimit) {
    // With no loss the closed form (1 − e^(−x)) / x becomes 0 / 0, so the plain σ/E·length is
    // expected.
    EXPECT_DOUBLE_EQ(SegmentElongation(1395, 195000, 2.5, 0), 1395.0 / 195000 * 2.5);
    EXPECT_DOUBLE_EQ(SegmentElongation(1395, 195000, 0, 0), 0);
    // A tiny loss must join the limit smoothly, though the closed form then subtracts two nearly
    // equal numbers.
    EXPECT_NEAR(SegmentElongation(1395, 195000, 2.5, 1e-9), 1395.0 / 195000 * 2.5, 1e-9);
    // Three pieces of zero length must not give a NaN or an infinity.
    EXPECT_TRUE(std::isfinite(TBeamOneEndElongation(Example(), 0, 0, 0)));
}

}  // namespace
