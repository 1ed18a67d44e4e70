// The gravity U-abutment: what its cap drawer reads, refuses and hands on, its control elevations,
// its plan, elevation and side view with one or two side walls, the start abutment mirrored, the
// layout forms; and the body and footing parts that stand in for it in the assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "draw/named_groups.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/bodies/u_abutment_body.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/foundations/u_abutment_footings.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// Cap 1300 × 200 × 150, ledge 60, back wall 160 high and 40 thick, ledge 40 wide, blocks 30 × 20
// set 20 from the ends. Front wall 1200 long, 150 thick, 500 high, batters 10 (front) and 5 (rear);
// side walls 600 long, 120 thick, copings 150 × 40, tail 770 high, inner batter 5.
std::string CapRow(int pier, const std::string& c8c9 = "20, 20", double c1 = 1300) {
    // c8c9 is spliced in as two columns, the block setbacks at the two ends, and -1 there means
    // that end has no block. std::to_string keeps six decimals, so a c1 of 1199.999 reaches the
    // table still shorter than 1200.
    return "INSERT INTO [重力式U型桥台帽梁信息表] VALUES (" + std::to_string(pier) + ", " + std::to_string(c1) +
           ", 200, 150, 60, 160, 30, 20, " + c8c9 + ", 40, 40);";
}
// The columns after the pier number are b1 to b12, and the arrangement text closes the row.
// batters fills two of them at once, b4 (front) and b5 (rear), so the argument must hold exactly
// two numbers or the column count breaks.
std::string BodyRow(int pier, const char* walls, const std::string& batters = "10, 5", double b12 = 0) {
    return "INSERT INTO [U台台身信息表] VALUES (" + std::to_string(pier) + ", 1200, 150, 500, " + batters +
           ", 600, 120, 150, 770, 40, 5, " + std::to_string(b12) + ", '" + walls + "');";
}
std::string SteppedRow(int pier, int n = 2) {
    return "INSERT INTO [重力式U台台阶状基础信息表] VALUES (" + std::to_string(pier) + ", " + std::to_string(n) +
           ", 100, 50, 50, 100);";
}
std::string ToeRow(int pier) {
    return "INSERT INTO [重力式U台趾板式基础信息表] VALUES (" + std::to_string(pier) + ", 150, 50, 100, 150, 50, 50);";
}

// The foundation type is matched as text and decides which footing table is read. A type that is
// neither of these two reads no footing table, as the cases with other texts below rely on.
const char* const kStepped = "U台扩大基础(台阶形)";
const char* const kToe = "U台扩大基础(趾板式)";

// Read is the general way in, for rows that may be refused. Abutment is the short way for drawing
// tests: it stores a complete set of rows and expects the read to succeed. Points and Has then
// look for vertices wherever they occur, so tests need not depend on the order in which outlines
// are drawn.
class UAbutment : public SubstructureTest {
protected:
    // The abutment read from the rows; null when it refused.
    std::unique_ptr<CGravityUAbutmentDrawer> Read(const std::string& rows, int pier = 1, const char* footing = kStepped,
                                                  double gradient = 0, double skew = 1.5707963267948966) {
        OpenRows(rows);
        // Emptied just before the read, so a test can count the messages that this one read gives.
        win::messageBoxLog().clear();
        PierPlacement p = SquarePier(gradient, 1000);
        p.PierNumber = pier;
        p.SkewAngle = skew;
        p.FoundationType = footing;
        // The layout side view takes its levels from here: the test that expects 3.500 and 1.500
        // never calls SetTopElevation.
        p.CapTopElevation = 10;
        auto cap = std::make_unique<CGravityUAbutmentDrawer>(pier, p);
        // A refusal ends here, before any style or layout is set. Callers must test the pointer
        // before using it.
        if (!cap->ReadData(g_ProjectDatabase)) return nullptr;
        cap->SetDrawingStyle(g_DrawingParameters);
        cap->SetLayoutMode(0);
        return cap;
    }
    std::unique_ptr<CGravityUAbutmentDrawer> Abutment(const char* walls = "左右有侧墙", const char* footing = kStepped,
                                                      int pier = 1, double gradient = 0) {
        // Rows for both footing tables are stored whichever footing is asked for, so switching the
        // footing text alone switches the table that is read.
        auto cap = Read(CapRow(pier) + BodyRow(pier, walls) + SteppedRow(pier) + ToeRow(pier), pier, footing, gradient);
        EXPECT_TRUE(cap);
        return cap;
    }
    // Flattens the polylines into one list of vertices. Dimension and leader points are left out,
    // but so is the knowledge of which vertices are neighbours; a test about an edge has to walk
    // the polylines itself.
    static std::vector<AcGePoint3d> Points(const std::vector<Seen>& seen) {
        std::vector<AcGePoint3d> out;
        for (const Seen& s : seen)
            if (s.kind == "polyline") out.insert(out.end(), s.points.begin(), s.points.end());
        return out;
    }
    // Compares within 1e-6 because the expected places come from divisions such as 770 / 5.0 and
    // from rotations, which need not be exact in floating point.
    static bool Has(const std::vector<AcGePoint3d>& points, double x, double y) {
        return std::any_of(points.begin(), points.end(),
                           [&](const AcGePoint3d& p) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; });
    }
};

// The cases fix the order of the checks: cap row, skew, body row, cap length, footing. Each
// refused case passes the checks before its own and must give exactly one message, so the first
// failure has to end the read.
TEST_F(UAbutment, EachTableIsCheckedInTurnWithItsOwnMessage) {
    struct Case {
        const char* what;
        std::string rows;
        const char* footing;
        double skew;
        const char* message;  // "" when read
    };
    // The two missing-footing cases store the other kind's row instead, which proves that a row in
    // the wrong footing table does not satisfy the check.
    const std::string cap = CapRow(1), body = BodyRow(1, "左右有侧墙");
    const Case cases[] = {
        {"no cap row (the body's is not read either)", "", kStepped, 1.57, "没有1号墩台帽梁数据！"},
        {"skew 0", cap + body, kStepped, 0, "帽梁与路线前进方向夹角不能等于零！"},
        {"no body row", cap, kStepped, 1.57, "没有U台台身数据！"},
        {"cap shorter than the front wall", CapRow(1, "20, 20", 1199.999) + body, kStepped, 1.57,
         "帽梁长度不能小于前墙长度！"},
        {"stepped footing without its row", cap + body + ToeRow(1), kStepped, 1.57, "没有U台台阶状基础数据！"},
        {"toe slab without its row", cap + body + SteppedRow(1), kToe, 1.57, "没有U台趾板式基础数据！"},
        {"a negative step count", cap + body + SteppedRow(1, -1), kStepped, 1.57, "U台台阶状基础的台阶数不能小于零！"},
        {"the cap as long as the front wall", CapRow(1, "20, 20", 1200) + body + SteppedRow(1), kStepped, 1.57, ""},
        {"no footing kind reads no footing table", cap + body, "单排桩基础", 1.57, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = *c.message != 0;
        auto abutment = Read(c.rows, 1, c.footing, 0, c.skew);
        // Read gives null exactly when ReadData returned 0, so this compares the return value with
        // the expected refusal before the message is looked at.
        EXPECT_EQ(abutment == nullptr, refused);
        if (refused) {
            ASSERT_EQ(win::messageBoxLog().size(), 1u);
            EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
            EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");
        } else {
            EXPECT_TRUE(win::messageBoxLog().empty());
        }
    }
}

TEST_F(UAbutment, TheValuesAsReadAndHandedOn) {
    // A stored batter of 0 is a vertical face; the start abutment's top slope changes sign.
    for (int pier : {0, 1}) {
        SCOPED_TRACE(pier);
        // The -1 takes away the block at one end, the two zeros are the front and rear batters,
        // and the 2 is b12.
        auto cap = Read(CapRow(pier, "-1, 5") + BodyRow(pier, "左右有侧墙", "0, 0", 2) + SteppedRow(pier), pier);
        ASSERT_TRUE(cap);
        // The huge number lets the foot be worked out by the same division as for a sloping face:
        // 500 / 99999999 is about 0.000005, practically under the face, where dividing by the
        // stored 0 would fail.
        EXPECT_EQ(cap->b[4], 99999999);
        EXPECT_EQ(cap->b[5], 99999999);
        EXPECT_EQ(cap->b[11], 5);
        // Pier 0 is the start abutment, so its stored 2 is held as -2, while pier 1 keeps 2.
        EXPECT_EQ(cap->b[12], pier == 0 ? -2 : 2);
        // One block missing: the other keeps its sizes.
        EXPECT_EQ(cap->c[6], 30);
        EXPECT_EQ(cap->c[7], 20);
        CapInterface down;
        // The record is filled with 7 beforehand so that the zeros expected in places 13 to 21
        // must have been written by the call. A record that is reused may not keep values from an
        // earlier cap.
        down.CapValues.fill(7);
        int number = -1;
        cap->GetLowerInterface(&down, &number);
        EXPECT_EQ(number, pier);
        EXPECT_EQ(down.CapKind, 5);
        // The record counts from 0 while the drawer's c counts from 1, so place 0 holds c1 and
        // place 10 holds c11. The skew follows in place 11.
        EXPECT_EQ(down.CapValues[0], 1300);
        EXPECT_EQ(down.CapValues[10], 40);
        EXPECT_NEAR(down.CapValues[11], 1.5707963267948966, 1e-12);
        for (int i = 13; i < 22; ++i) EXPECT_EQ(down.CapValues[i], 0) << i;
    }
    // Without blocks at either end the block sizes mean nothing.
    auto none = Read(CapRow(1, "-1, -1") + BodyRow(1, "左右有侧墙") + SteppedRow(1));
    // Both setbacks are -1 here. The stored 30 and 20 are dropped only in this case; one remaining
    // block is enough to keep them, as the loop above shows.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->c[6], 0);
    EXPECT_EQ(none->c[7], 0);
}

TEST_F(UAbutment, FiveControlElevations) {
    struct Case {
        const char* what;
        const char* footing;
        std::string footingRow;
        double e3, e4;
    };
    // Sizes are in centimetres and elevations in metres. With two steps the footing's bottom is
    // 3.5 - 200/100 = 1.5, and the last elevation stands b9 + b10 = 350 above that, at 5.0. The
    // toe slab gives 3.5 - 1.5 = 2.0 and then 5.5. With no footing the last elevation is not
    // raised by the 350 but falls back to the foot as well.
    const Case cases[] = {
        {"two steps of 100", kStepped, "INSERT INTO [重力式U台台阶状基础信息表] VALUES (1, 2, 100, 50, 50, 100);", 1.5, 5.0},
        {"no step", kStepped, "INSERT INTO [重力式U台台阶状基础信息表] VALUES (1, 0, 100, 50, 50, 100);", 3.5, 7.0},
        {"a toe slab 150 thick", kToe, ToeRow(1), 2.0, 5.5},
        // Without a footing its top and bottom are the body's foot.
        {"no footing", "无", "", 3.5, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c3 150, b3 500, b9 300, b10 50.
        auto cap = Read("INSERT INTO [重力式U型桥台帽梁信息表] VALUES (1, 1300, 200, 150, 60, 160, 30, 20, 20, 20, 40, 40);"
                        "INSERT INTO [U台台身信息表] VALUES (1, 1200, 150, 500, 10, 5, 600, 120, 150, 300, 50, 5, 0, "
                        "'左右有侧墙');" +
                            c.footingRow,
                        1, c.footing);
        ASSERT_TRUE(cap);
        // The 3 passed as a mark number has no effect on the numbering: the five marks still run
        // from 1 to 5, as checked below.
        cap->SetTopElevation(10, 3);
        cap->ComputeLowerInterface();
        const std::vector<double> e(cap->GetControlElevations().begin(), cap->GetControlElevations().end());
        ASSERT_EQ(e.size(), 5u);
        // From the top at 10, the cap's 150 gives 8.5 and the front wall's 500 gives 3.5. These
        // three do not depend on the footing, so they are the same in each case.
        EXPECT_NEAR(e[0], 10, 1e-9);
        EXPECT_NEAR(e[1], 8.5, 1e-9);
        EXPECT_NEAR(e[2], 3.5, 1e-9);
        EXPECT_NEAR(e[3], c.e3, 1e-9);
        EXPECT_NEAR(e[4], c.e4, 1e-9);
        double bottom = 0;
        int last = 0;
        // The bottom handed on is the cap's soffit, the second elevation, and not the lowest level
        // of the abutment.
        cap->GetBottomElevation(&bottom, &last);
        EXPECT_NEAR(bottom, 8.5, 1e-9);
        EXPECT_EQ(last, 5);
        EXPECT_EQ(cap->FirstMarkIndex, 1);
    }
}

// The cap drawer draws the whole abutment, so this part has to leave the drawing alone and still
// pass base points and levels on.
TEST_F(UAbutment, TheBodyPartReadsItsRowAndOnlyPlacesThePartBelow) {
    OpenRows("");
    win::messageBoxLog().clear();
    CUAbutmentBodyDrawer missing(1, SquarePier());
    EXPECT_EQ(missing.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    ASSERT_EQ(win::messageBoxLog().size(), 1u);
    EXPECT_EQ(win::messageBoxLog()[0].text, "没有U台台身数据！");
    EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");

    OpenRows(BodyRow(1, "左有侧墙", "0, 5", -3));
    PierPlacement p = SquarePier();
    p.BodyOffsetX = 10;
    p.BodyOffsetY = 7;
    CUAbutmentBodyDrawer body(1, p);
    ASSERT_EQ(body.ReadData(g_ProjectDatabase, CapInterface{}), 1);
    // Kept as stored: no vertical batter, no change of sign.
    EXPECT_EQ(body.b[4], 0);
    EXPECT_EQ(body.b[12], -3);
    BodyInterface down;
    body.GetLowerInterface(&down, nullptr);
    // Place 2 holds b3, the front wall's height, since the record counts from 0 and b from 1.
    EXPECT_EQ(down.BodyValues[2], 500);
    EXPECT_EQ(down.BodyText, "左有侧墙");

    // Counted before the views are called, so the check is that they add nothing, whatever the
    // model space already holds.
    const auto before = ModelSpace().size();
    body.SetPlanBasePoint(AcGePoint3d(3, 4, 0));
    body.SetElevationBasePoint(AcGePoint3d(100, 200, 5));
    body.SetSideBasePoint(AcGePoint3d(-50, 60, 0));
    body.SetTopElevation(8, 2);
    body.DrawPlan(2, 0.5, "B");
    body.DrawElevation(2, 0, "B");
    body.DrawSide(2, 0, 0, "B");
    EXPECT_EQ(ModelSpace().size(), before);
    AcGePoint3d plan, elevation, side;
    body.GetBottomPoints(&plan, &elevation, &side);
    ExpectPoint(plan, 3, 4);
    // Both distances take the scale of 2: the body's offset of 10 is taken back out, giving x =
    // 80, and the height of 500 leads down to y = -800. The z of the base point passes through
    // unchanged.
    ExpectPoint(elevation, 100 - 2 * 10, 200 - 2 * 500);
    EXPECT_EQ(elevation.z, 5);
    ExpectPoint(side, -50 + 7, 60);
    body.ComputeLowerInterface();
    double bottom = 0;
    int last = -1;
    body.GetBottomElevation(&bottom, &last);
    // 8 - 500/100 = 3. The part has no control elevations of its own, so the last mark comes back
    // as 0, not as the 2 it was given; the -1 set beforehand shows that the call really wrote it.
    EXPECT_NEAR(bottom, 3, 1e-12);
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(body.GetControlElevations().empty());
}

// The footing is read and drawn by the cap drawer. These parts must therefore succeed with no row
// stored, and they keep a payload only to pass it on.
TEST_F(UAbutment, TheFootingPartsReadNothingDrawNothingAndCarryTheirPayload) {
    OpenRows("");  // no footing table holds a row
    struct Case {
        std::unique_ptr<CUAbutmentFootingPlaceholder> part;
        // words is how many leading values of the payload the part carries: 10 for the stepped
        // footing, 12 for the toe slab.
        int kind, words;
    };
    Case cases[2];
    cases[0] = {std::make_unique<CUAbutmentSteppedFootingDrawer>(1, SquarePier()), 5, 10};
    cases[1] = {std::make_unique<CUAbutmentToeSlabFootingDrawer>(1, SquarePier()), 6, 12};
    for (Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CUAbutmentFootingPlaceholder& part = *c.part;
        EXPECT_EQ(part.ReadData(g_ProjectDatabase, CapInterface{}), 1);
        FoundationInterface record;
        part.GetLowerInterface(&record, nullptr);
        EXPECT_EQ(record.FoundationKind, c.kind);
        for (double v : record.FoundationValues) EXPECT_EQ(v, 0);
        FoundationInterface in;
        in.FoundationValues.fill(3);
        part.SetUpperInterface(in);
        part.GetLowerInterface(&record, nullptr);
        // All the incoming places hold 3, so a 3 past the limit would show that too much was
        // copied. For the stepped footing places 0 to 9 keep the 3 and 10 to 15 must be 0.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(record.FoundationValues[i], i < c.words ? 3 : 0) << i;
        part.SetTopElevation(5, 4);
        part.ComputeLowerInterface();
        EXPECT_TRUE(part.GetControlElevations().empty());
        part.DrawPlan(1, 0, "F");
        part.DrawElevation(1, 0, "F");
        part.DrawSide(1, 0, 5, "F");
        EXPECT_TRUE(ModelSpace().empty());
    }
}

TEST_F(UAbutment, ThePlanSquareToTheRouteIsSymmetricWithItsFeetWhereTheBattersPutThem) {
    auto cap = Abutment();
    ASSERT_TRUE(cap);
    cap->SetDrawDimensions(0);
    cap->DrawPlan(1, 0, "H");
    const std::vector<Seen> seen = Drawn("H");
    const std::vector<AcGePoint3d> points = Points(seen);
    ASSERT_FALSE(points.empty());
    // Symmetry can be expected because there are walls at both ends, equal block setbacks, no
    // crossfall and a square skew. Changing one of these in the default rows would break this
    // check.
    for (const AcGePoint3d& p : points) EXPECT_TRUE(Has(points, -p.x, p.y)) << p.x << "," << p.y;
    // The front foot (M2–M1) b3/b4 in front of the front face, the rear foot b3/b5 behind the rear face.
    EXPECT_TRUE(Has(points, 600, -75 - 50));
    EXPECT_TRUE(Has(points, -600, -75 - 50));
    // The wall's inner face is at 600 - 120 = 480, and the batter moves its foot in by 770 / 5 =
    // 154, to x = 326. The tail lies 600 behind the front face at -75, so at y = 525.
    EXPECT_TRUE(Has(points, 600 - 120 - 770 / 5.0, 525));  // the right inner foot at the tail
    // Looks for an edge and not a single vertex: two neighbouring points at 75 + 500/5 = 175 on
    // the visible layer. Where the edge ends along x is left open.
    bool rearFoot = false;
    for (const Seen& s : seen)
        for (size_t i = 0; i + 1 < s.points.size(); ++i)
            rearFoot |= std::fabs(s.points[i].y - 175) < 1e-6 && std::fabs(s.points[i + 1].y - 175) < 1e-6 &&
                        s.layer == "桥梁";
    EXPECT_TRUE(rearFoot);
    // The walls' top edges are hidden; nothing else is.
    for (const Seen& s : seen) {
        if (s.kind != "polyline" || s.layer != "虚线") continue;
        // The permitted lines are the side walls' outer faces at 600, their inner faces at 600 -
        // 120 = 480, and the front wall's faces at 150/2 = 75.
        for (const AcGePoint3d& p : s.points) EXPECT_TRUE(std::fabs(std::fabs(p.x) - 600) < 1e-6 ||
                                                          std::fabs(std::fabs(p.x) - 480) < 1e-6 ||
                                                          std::fabs(std::fabs(p.y) - 75) < 1e-6);
    }
}

TEST_F(UAbutment, EachArrangementHasItsOpenEndAndItsDimensions) {
    struct Case {
        const char* walls;
        const char* footing;
        // With two walls a footing adds 7 dimensions (17 against 10); with one wall it adds 5 (14
        // against 9). A change to the footing's dimensions has to be carried into these counts.
        size_t dimensions;
        double openEnd;  // x of the open end; 0: none
    };
    const Case cases[] = {
        {"左右有侧墙", kStepped, 17, 0}, {"左右有侧墙", "无", 10, 0},  {"左右有侧墙", kToe, 17, 0},
        {"左有侧墙", kStepped, 14, 600}, {"右有侧墙", kStepped, 14, -600}, {"左有侧墙", "无", 9, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.walls) + " " + c.footing);
        auto cap = Abutment(c.walls, c.footing);
        ASSERT_TRUE(cap);
        // The cases all draw into the same group, so without erasing it the dimensions and
        // vertices of earlier cases would be counted again.
        EraseNamedGroup("H");
        cap->DrawPlan(1, 0, "H");
        const std::vector<Seen> seen = Drawn("H");
        EXPECT_EQ(OfKind(seen, "dimension").size(), c.dimensions);
        if (c.openEnd == 0) continue;
        // The cap, the front wall's open end and the footing all end on the open end's line.
        double far = 0;
        // Takes the furthest vertex on the open side. A cap 1300 long centred on the 1200 wall
        // would reach 650, so finding 600 shows that it stops at the open end.
        for (const AcGePoint3d& p : Points(seen)) far = c.openEnd > 0 ? std::max(far, p.x) : std::min(far, p.x);
        EXPECT_NEAR(far, c.openEnd, 1e-6);
        EXPECT_TRUE(Has(Points(seen), c.openEnd, -100));  // the cap's front corner
    }
}

TEST_F(UAbutment, AnUnknownArrangementIsRefusedByTheViewsThatNeedIt) {
    // The read accepts the unknown arrangement; it is the plan and the elevation that refuse it,
    // each with its own message.
    auto cap = Read(CapRow(1) + BodyRow(1, "无侧墙") + SteppedRow(1));
    ASSERT_TRUE(cap);
    for (int view = 0; view < 2; ++view) {
        SCOPED_TRACE(view);
        win::messageBoxLog().clear();
        if (view == 0)
            cap->DrawPlan(1, 0, "X");
        else
            cap->DrawElevation(1, 0, "X");
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].text, "耳墙类型错误！");
        EXPECT_EQ(win::messageBoxLog()[0].caption, "数据错误");
        // The refusal has to come before anything is drawn, or half a view would remain in the
        // group.
        EXPECT_TRUE(IsNamedGroupEmpty("X"));
    }
}

TEST_F(UAbutment, TheLayoutPlanIsHiddenTurnedAndUndimensioned) {
    auto cap = Abutment();
    ASSERT_TRUE(cap);
    cap->SetLayoutMode(1);
    cap->SetPlanBasePoint(AcGePoint3d(100, 50, 0));
    cap->DrawPlan(1, 1.5707963267948966, "H");
    const std::vector<Seen> seen = Drawn("H");
    EXPECT_TRUE(OfKind(seen, "dimension").empty());
    for (const Seen& s : seen) EXPECT_EQ(s.layer, "虚线");
    // The front foot's right end (600, -125) turned a quarter about P.
    EXPECT_TRUE(Has(Points(seen), 100 + 125, 50 + 600));
    AcGePoint3d plan;
    // The 225 is the middle of the side walls' length, between the front face at -75 and the tail
    // at 525. The turn takes (0, 225) to (-225, 0).
    cap->GetBottomPoints(&plan, nullptr, nullptr);
    // (a, v) = (0, 300·1 − 75) turned about P.
    ExpectPoint(plan, 100 - 225, 50);
}

TEST_F(UAbutment, TheElevationMarksTheControlPointsItHas) {
    struct Case {
        const char* footing;
        std::vector<std::string> marks;
    } cases[] = {{kStepped, {"H1", "H2", "H3", "H4"}}, {"无", {"H1", "H2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footing);
        auto cap = Abutment("左右有侧墙", c.footing);
        ASSERT_TRUE(cap);
        // With 0 the marks are written as H1, H2 and so on, which is what the filter below picks
        // out.
        cap->SetDrawElevationTexts(0);
        cap->SetTopElevation(10, 2);
        EraseNamedGroup("V");
        cap->DrawElevation(1, 0, "V");
        std::vector<std::string> marks;
        for (const std::string& t : Texts(Drawn("V")))
            if (t.size() == 2 && t[0] == 'H') marks.push_back(t);
        // The abutment has five control elevations, but this view marks four of them with a
        // footing and two without. The comparison covers their order as well.
        EXPECT_EQ(marks, c.marks);
    }
    // The layout's cross-sections: outlines only, scaled about E.
    SetUpDrawing("桥型布置图", "桥型布置图");
    auto cap = Abutment();
    cap->SetLayoutMode(1);
    cap->SetElevationBasePoint(AcGePoint3d(1000, 0, 0));
    EraseNamedGroup("V");
    cap->DrawElevation(0.5, 0, "V");
    const std::vector<Seen> seen = Drawn("V");
    EXPECT_TRUE(Texts(seen).empty());
    EXPECT_TRUE(OfKind(seen, "dimension").empty());
    // The body's foot, level at 650 below the cap top, ends on the front wall's ends.
    EXPECT_TRUE(Has(Points(seen), 1000 - 300, -325));
    EXPECT_TRUE(Has(Points(seen), 1000 + 300, -325));
}

TEST_F(UAbutment, TheSideViewTakesTheWallDrawnAndMirrorsTheStartAbutment) {
    // With a crossfall of 2 % the front wall is 500 − 12 high at the left end and 500 + 12 at the
    // right: the front face's foot lies H/b4 in front of it.
    struct Case {
        const char* walls;
        double H;
    } cases[] = {{"左右有侧墙", 488}, {"左有侧墙", 488}, {"右有侧墙", 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walls);
        auto cap = Abutment(c.walls, kStepped, 1, 2);
        ASSERT_TRUE(cap);
        EraseNamedGroup("S");
        cap->DrawSide(1, 0, 0, "S");
        // The wall's end is 600 from the centre, so 2 % changes the height by 12. For H = 488 the
        // foot is at x = -75 - 48.8 = -123.8 and y = -150 - 488 = -638; for H = 512 it is at
        // -126.2 and -662.
        EXPECT_TRUE(Has(Points(Drawn("S")), -75 - c.H / 10, -150 - c.H));
    }
    // The start abutment is the mirror image about x = Dx, its bottom point included (no view title
    // in the layout drawing).
    SetUpDrawing("桥型布置图", "桥型布置图");
    // Both arrays are indexed by the pier number itself, so entry 0 is the start abutment although
    // it is drawn second.
    std::vector<AcGePoint3d> sides[2];
    AcGePoint3d bottoms[2];
    for (int pier : {1, 0}) {
        auto cap = Abutment("左右有侧墙", kStepped, pier);
        ASSERT_TRUE(cap);
        cap->SetSideBasePoint(AcGePoint3d(100, 0, 0));
        const std::string group = "S" + std::to_string(pier);
        cap->DrawSide(1, 0, 0, group.c_str());
        sides[pier] = Points(Drawn(group.c_str()));
        cap->GetBottomPoints(nullptr, nullptr, &bottoms[pier]);
    }
    // Equal counts are needed because the loop below searches one way only and would not notice
    // extra vertices in the start abutment's view.
    ASSERT_EQ(sides[0].size(), sides[1].size());
    for (const AcGePoint3d& p : sides[1]) EXPECT_TRUE(Has(sides[0], 200 - p.x, p.y)) << p.x << "," << p.y;
    ExpectPoint(bottoms[0], 200 - bottoms[1].x, bottoms[1].y);
    // The bottom point lies midway between the front foot at -125 and the tail at 525, 200 from
    // the base point: x = 300, and -100 for the start abutment after mirroring about 100.
    EXPECT_NEAR(bottoms[1].x, 100 + ((-75 - 50) + (600 - 75)) / 2.0, 1e-9);
}

TEST_F(UAbutment, TheLayoutSideViewMarksTheFootingAndNumbersTheAbutment) {
    for (int pier : {0, 3}) {
        SCOPED_TRACE(pier);
        auto cap = Abutment("左右有侧墙", kStepped, pier);
        ASSERT_TRUE(cap);
        cap->SetLayoutMode(1);
        // Dimensions are switched on deliberately: it is the layout form that must leave them out,
        // whatever this setting says.
        cap->SetDrawDimensions(1);
        const std::string group = "PA_" + std::to_string(pier) + "_V";
        cap->DrawSide(1, 0, 0, group.c_str());
        const std::vector<Seen> seen = Drawn(group.c_str());
        EXPECT_TRUE(OfKind(seen, "dimension").empty());
        // The footing hidden, the rest visible; its top and bottom marked: 10 − 6.5 and 2 m lower.
        size_t hidden = 0;
        for (const Seen& s : seen) hidden += s.kind == "polyline" && s.layer == "虚线";
        EXPECT_EQ(hidden, 3u);
        const std::vector<std::string> texts = Texts(seen);
        // Levels are written with three decimals: 10 - (150 + 500)/100 is 3.500, and the two steps
        // of 100 below it give 1.500.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "3.500"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "1.500"), texts.end());
        // The abutment's number goes into a group of its own, named after the view's group with
        // _Number added, so it does not appear among the texts collected above.
        EXPECT_EQ(Texts(Drawn((group + "_Number").c_str())), std::vector<std::string>{std::to_string(pier)});
    }
}

}  // namespace
