// The multi-row piles and the stepped and trapezoid spread footings: what they read and refuse,
// their control elevations, and the outlines that differ with the skews, counts and tapers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "draw/named_groups.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/foundations/multi_row_pile.h"
#include "substructure/foundations/stepped_footing.h"
#include "substructure/foundations/trapezoid_footing.h"
#include "tests/substructure/pier_rows.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class Footings : public SubstructureTest {
protected:
    template <class Part>
    std::unique_ptr<Part> Read(const std::string& rows, CapInterface cap = {}, PierPlacement p = SquarePier()) {
        OpenRows(rows);
        win::messageBoxLog().clear();
        auto part = std::make_unique<Part>(1, p);
        if (!part->ReadData(g_ProjectDatabase, cap)) return nullptr;
        part->SetDrawingStyle(g_DrawingParameters);
        part->SetLayoutMode(0);
        part->SetDrawDimensions(0);
        return part;
    }
    static std::vector<AcGePoint3d> Centres(const std::vector<Seen>& seen) {
        std::vector<AcGePoint3d> out;
        for (const Seen& s : seen)
            if (s.kind == "polyline" && s.points.size() == 3 && s.bulges[0] != 0)
                out.push_back(AcGePoint3d((s.points[0].x + s.points[1].x) / 2, (s.points[0].y + s.points[1].y) / 2, 0));
        return out;
    }
    static bool Has(const std::vector<AcGePoint3d>& points, double x, double y) {
        return std::any_of(points.begin(), points.end(),
                           [&](const AcGePoint3d& p) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; });
    }
    static std::vector<AcGePoint3d> Points(const std::vector<Seen>& seen) {
        std::vector<AcGePoint3d> out;
        for (const Seen& s : seen)
            if (s.kind == "polyline") out.insert(out.end(), s.points.begin(), s.points.end());
        return out;
    }
};

std::string UnderPileCap(const char* connect, const std::string& more) {
    return std::string(kPierRows) + "UPDATE [下构布置信息表] SET ConnectType='" + connect +
           "', FoundationType='多排桩基础' WHERE PierAbutNum=1;" + more;
}

const char* const kPiles = "INSERT INTO [多排桩基础信息表] VALUES (1, 3, 2, 150, 3000, 400, 300);";

TEST_F(Footings, MultiRowPilesStandOnlyUnderAPileCap) {
    struct Case {
        const char* what;
        std::string rows;
        const char* message;
    };
    const std::string cap1 = "INSERT INTO [①类承台信息表] VALUES (1, 1400, 800, 200, 90);";
    const Case cases[] = {
        {"no row", UnderPileCap("1类承台", cap1), "多排桩基础信息表中没有1号墩台的基础数据！"},
        {"piles of no length", UnderPileCap("1类承台", cap1 + "INSERT INTO [多排桩基础信息表] VALUES (1, 3, 2, 150, -3000, 400, 300);"),
         "多排桩基础信息表中1号墩台的L超出范围（-3000）。"},
        {"no piles in a row", UnderPileCap("1类承台", cap1 + "INSERT INTO [多排桩基础信息表] VALUES (1, 0, 2, 150, 3000, 400, 300);"),
         "桩基础数据错误！1号墩（0+0.000）：[多排桩基础信息表]的n（每排桩数）为0，须不小于1，不能用于绘图。请修改n。"},
        {"no rows", UnderPileCap("1类承台", cap1 + "INSERT INTO [多排桩基础信息表] VALUES (1, 3, NULL, 150, 3000, 400, 300);"),
         "桩基础数据错误！1号墩（0+0.000）：[多排桩基础信息表]的m（桩排数）为0，须不小于1，不能用于绘图。请修改m。"},
        {"piles of no diameter", UnderPileCap("1类承台", cap1 + "INSERT INTO [多排桩基础信息表] VALUES (1, 3, 2, 0, 3000, 400, 300);"),
         "桩基础数据错误！1号墩（0+0.000）：[多排桩基础信息表]的D（桩径）为0，须大于0，不能用于绘图。请修改D。"},
        {"no pile-cap row", UnderPileCap("1类承台", kPiles), "①类承台数据不完整！"},
        {"no type-2 pile-cap row", UnderPileCap("2类承台", kPiles), "②类承台数据不完整！"},
        {"the pile-cap table missing", UnderPileCap("1类承台", std::string(kPiles) + "DROP TABLE [①类承台信息表];"),
         "①类承台数据不完整！"},
        {"under a pile hat", UnderPileCap("桩帽", kPiles), "多排桩基础须设在承台之下！"},
        {"under a tie beam", UnderPileCap("系梁", kPiles), "多排桩基础须设在承台之下！"},
        {"a pile cap square to nothing", UnderPileCap("1类承台", kPiles + std::string("INSERT INTO [①类承台信息表] VALUES (1, 1400, 800, 200, 0);")),
         "承台斜角不能为零！"},
        {"under a type-1 pile cap", UnderPileCap("1类承台", kPiles + cap1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piles = Read<CMultiRowPileDrawer>(c.rows);
        const bool refused = *c.message != 0;
        EXPECT_EQ(piles == nullptr, refused);
        ASSERT_EQ(win::messageBoxLog().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
        }
    }
}

TEST_F(Footings, MultiRowPilesFollowTheCapsSkewAndThePiersInPlan) {
    struct Case {
        const char* what;
        double capSkew, pierSkew;  // degrees
    } cases[] = {{"square", 90, 90}, {"a skewed pile cap", 60, 90}, {"a skewed pier", 90, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PierPlacement p = SquarePier();
        p.SkewAngle = c.pierSkew * 0.017453292519944444;
        auto piles = Read<CMultiRowPileDrawer>(
            UnderPileCap("2类承台", kPiles + std::string("INSERT INTO [②类承台信息表] VALUES (1, 2, 300, 300, 20, 40, 120, 150, ") +
                                         std::to_string(c.capSkew) + ");"),
            {}, p);
        ASSERT_TRUE(piles);
        EraseNamedGroup("H");
        piles->DrawPlan(1, 0, "H");
        const std::vector<AcGePoint3d> centres = Centres(Drawn("H"));
        ASSERT_EQ(centres.size(), 6u);
        // Rows 300 apart along the cap's skew, piles 400 / sin α apart along x.
        const double th = c.capSkew * 0.017453292519944444, step = 400 / std::sin(p.SkewAngle);
        for (int row : {0, 1})
            for (int i : {0, 1, 2}) {
                const double along = -150 + 300 * row;
                EXPECT_TRUE(Has(centres, along * std::cos(th) + (i - 1) * step, along * std::sin(th))) << row << "," << i;
            }
    }
}

TEST_F(Footings, MultiRowPilesInElevationAndSide) {
    auto piles = Read<CMultiRowPileDrawer>(
        UnderPileCap("1类承台", "INSERT INTO [多排桩基础信息表] VALUES (1, 3, 1, 150, 3000, 400, 300);"
                                 "INSERT INTO [①类承台信息表] VALUES (1, 1400, 800, 200, 90);"));
    ASSERT_TRUE(piles);
    piles->SetTopElevation(4, 6);
    piles->SetDrawElevationTexts(0);
    piles->DrawElevation(1, 0, "V");
    const std::vector<std::string> texts = Texts(Drawn("V"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "H6"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "H7"), 1);
    ASSERT_EQ(piles->GetControlElevations().size(), 2u);
    EXPECT_NEAR(piles->GetControlElevations()[1], 4 - 30, 1e-9);
    // One row: the side view shows one pile, always dimensioned.
    piles->DrawSide(1, 0, 0, "S");
    EXPECT_EQ(OfKind(Drawn("S"), "dimension").size(), 2u);
    // In the layout elevation: whole, hidden, the tip marked and the number in its circle.
    piles->SetLayoutMode(1);
    piles->SetSideBasePoint(AcGePoint3d(0, 400, 0));
    piles->DrawSide(1, 0, 4, "PA_1_V");
    const std::vector<Seen> side = Drawn("PA_1_V");
    EXPECT_TRUE(Has(Points(side), -75, 400 - 3000));
    EXPECT_EQ(Texts(Drawn("PA_1_V_Number")), std::vector<std::string>{"1"});
}

// A type-1 pier cap 1000 × 180 (CapValues: length, width) above the footings.
CapInterface PierCap(double length, double width) {
    CapInterface cap;
    cap.CapKind = 1;
    cap.CapValues[0] = length;
    cap.CapValues[1] = width;
    return cap;
}

std::string Stepped(const std::string& values) { return "INSERT INTO [台阶状扩大基础信息表] VALUES (1, " + values + ");"; }
std::string Trapezoid(const std::string& values) { return "INSERT INTO [梯形扩大基础信息表] VALUES (1, " + values + ");"; }

TEST_F(Footings, SpreadFootingsRefuseWhatTheyCannotDraw) {
    CapInterface unknownEars;
    unknownEars.CapKind = 4;
    unknownEars.CapText = "无耳墙";
    unknownEars.CapValues[20] = 1.57;
    CapInterface flatEars = unknownEars;
    flatEars.CapText = "左有耳墙";
    flatEars.CapValues[20] = 0;
    struct Case {
        const char* what;
        bool stepped;
        std::string rows;
        CapInterface cap;
        const char* message;
    };
    const Case cases[] = {
        {"stepped: no row", true, "", {}, "没有基础数据！"},
        {"stepped: no footing", true, Stepped("0, 2, 600, 400, 100, 50, 50, 0, 90"), {}, "扩大基础数据错误！"},
        {"stepped: no step", true, Stepped("1, NULL, 600, 400, 100, 50, 50, 0, 90"), {}, "扩大基础数据错误！"},
        {"stepped: skew 0", true, Stepped("1, 2, 600, 400, 100, 50, 50, 0, 0"), {}, "扩大基础斜角不能为零！"},
        {"stepped: an unknown ear-wall type", true, Stepped("1, 2, 600, 400, 100, 50, 50, 0, 90"), unknownEars,
         "耳墙类型错误！"},
        {"stepped: an abutment cap square to nothing", true, Stepped("1, 2, 600, 400, 100, 50, 50, 0, 90"), flatEars,
         "帽梁与路线前进方向夹角不能等于零！"},
        {"trapezoid: no row", false, "", {}, "没有基础数据！"},
        {"trapezoid: no footing", false, Trapezoid("0, 400, 600, 200, 400, 200, 100, 0, 90"), {}, "扩大基础数据错误！"},
        {"trapezoid: skew 0", false, Trapezoid("1, 400, 600, 200, 400, 200, 100, 0, NULL"), {}, "扩大基础斜角不能为零！"},
        {"trapezoid: an unknown ear-wall type", false, Trapezoid("1, 400, 600, 200, 400, 200, 100, 0, 90"), unknownEars,
         "耳墙类型错误！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool read = c.stepped ? Read<CSteppedFootingDrawer>(c.rows, c.cap) != nullptr
                                    : Read<CTrapezoidFootingDrawer>(c.rows, c.cap) != nullptr;
        EXPECT_FALSE(read);
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].text, c.message);
    }
}

TEST_F(Footings, TheCapOutlineAboveAFootingIsTheCapItself) {
    CapInterface ears;
    ears.CapKind = 4;
    ears.CapText = "右有耳墙";
    ears.CapValues[0] = 1200;  // A
    ears.CapValues[1] = 170;   // B
    ears.CapValues[15] = 100;  // u
    ears.CapValues[16] = 40;   // w
    ears.CapValues[18] = 50;   // e
    ears.CapValues[20] = 1.5707963267948966;
    struct Case {
        const char* what;
        CapInterface cap;
        double x1, x2, y;  // corners 0 and 1; corner 3 for the ear wall
    } cases[] = {
        {"a pier cap 1000 × 180", PierCap(1000, 180), 500, -500, 90},
        // The ear wall starts u + e from the cap's right end.
        {"an abutment cap with the right ear wall", ears, 600, -600, -85},
        {"no cap above", CapInterface{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto footing = Read<CSteppedFootingDrawer>(Stepped("1, 2, 600, 400, 100, 50, 50, 0, 90"), c.cap);
        ASSERT_TRUE(footing);
        const CapFootprint& o = footing->CapOutline;
        if (c.cap.CapKind == 4) {
            ExpectPoint(o[0], 600, -85);
            ExpectPoint(o[2], -600, 85);
            ExpectPoint(o[3], -600 + 1200 - 100 - 50, 85);
            ExpectPoint(o[4], 450, 125);
        } else {
            ExpectPoint(o[0], c.x1, c.y);
            ExpectPoint(o[1], c.x2, c.y);
        }
    }
}

TEST_F(Footings, SteppedFootingsSideBySide) {
    // Two footings 1200 apart, two steps of 100 set back 50 and 40, under a cap 1000 × 180.
    auto footing = Read<CSteppedFootingDrawer>(Stepped("2, 2, 600, 400, 100, 50, 40, 1200, 90"), PierCap(1000, 180));
    ASSERT_TRUE(footing);
    footing->SetDrawDimensions(1);
    footing->SetTopElevation(5, 4);
    footing->DrawElevation(1, 0, "V");
    const std::vector<Seen> elevation = Drawn("V");
    const std::vector<AcGePoint3d> points = Points(elevation);
    for (double cx : {-600.0, 600.0}) {
        EXPECT_TRUE(Has(points, cx - 300, -200)) << cx;  // the bottom step's lower corners
        EXPECT_TRUE(Has(points, cx + 250, 0)) << cx;    // the top step's upper corner
    }
    // Marks at the left footing, dimensions at the right one.
    for (const Seen& s : OfKind(elevation, "dimension")) EXPECT_GT(s.points[0].x, 0);
    const std::vector<std::string> texts = Texts(elevation);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5.000"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3.000"), texts.end());

    // The general plan: edges under the cap hidden, beside it continuous.
    footing->SetTopPoint(AcGePoint3d(0, 0, 0));
    footing->DrawPlan(1, 0, "H");
    size_t hidden = 0, shown = 0;
    for (const Seen& s : Drawn("H"))
        if (s.kind == "polyline") (CString(s.linetype.c_str()).CompareNoCase("Acad_iso02w100") == 0 ? hidden : shown)++;
    EXPECT_GT(hidden, 0u);
    EXPECT_GT(shown, 0u);
}

TEST_F(Footings, ASingleStepIsOneClosedRectangle) {
    auto footing = Read<CSteppedFootingDrawer>(Stepped("1, 1, 600, 400, 100, 50, 40, 0, 90"));
    ASSERT_TRUE(footing);
    footing->SetDrawDimensions(1);
    footing->DrawSide(1, 0, 0, "S");
    const std::vector<Seen> side = Drawn("S");
    const std::vector<Seen> lines = OfKind(side, "polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].closed);
    // The set-backs are dimensioned at the top of that one step all the same.
    EXPECT_EQ(OfKind(side, "dimension").size(), 4u);
}

TEST_F(Footings, TrapezoidFootingsShowTheirTapers) {
    struct Case {
        const char* what;
        std::string values;   // m, a, b, a', b', H, h1, p, θ
        size_t planLines;     // in plan: base 4 edges + the top's
        bool elevationEdge, sideEdge;  // the slab's top edge T2–T5
        size_t elevationDimensions;
    };
    const Case cases[] = {
        {"a plain block", "1, 600, 600, 400, 400, 200, 200, 0, 90", 8, false, false, 4},
        {"tapering both ways", "1, 400, 600, 200, 400, 200, 100, 0, 90", 12, true, true, 4},
        {"tapering along x only", "1, 400, 600, 400, 400, 200, 100, 0, 90", 6, false, true, 4},
        {"no top face", "1, 0, 600, 200, 400, 200, 100, 0, 90", 4, true, true, 3},
        {"no base slab", "1, 400, 600, 200, 400, 200, 0, 0, 90", 12, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto footing = Read<CTrapezoidFootingDrawer>(Trapezoid(c.values));
        ASSERT_TRUE(footing);
        for (const char* g : {"H", "V", "S"}) EraseNamedGroup(g);
        footing->DrawPlan(1, 0, "H");
        EXPECT_EQ(OfKind(Drawn("H"), "polyline").size(), c.planLines);
        footing->SetDrawDimensions(1);
        footing->SetTopElevation(5, 1);
        footing->DrawElevation(1, 0, "V");
        const std::vector<Seen> elevation = Drawn("V");
        size_t edges = 0;
        for (const Seen& s : OfKind(elevation, "polyline")) edges += s.layer == "桥梁" && !s.closed;
        EXPECT_EQ(edges, c.elevationEdge ? 1u : 0u);
        EXPECT_EQ(OfKind(elevation, "dimension").size(), c.elevationDimensions);
        footing->DrawSide(1, 0, 0, "S");
        edges = 0;
        for (const Seen& s : OfKind(Drawn("S"), "polyline")) edges += !s.closed;
        EXPECT_EQ(edges, c.sideEdge ? 1u : 0u);
    }
    // Two footings: the layout plan draws both, turned, hidden.
    auto two = Read<CTrapezoidFootingDrawer>(Trapezoid("2, 400, 600, 200, 400, 200, 100, 1000, 90"));
    ASSERT_TRUE(two);
    two->SetLayoutMode(1);
    two->DrawPlan(1, 1.5707963267948966, "L");
    const std::vector<Seen> layout = Drawn("L");
    EXPECT_EQ(OfKind(layout, "polyline").size(), 2u * (2 + 4));
    for (const Seen& s : layout) EXPECT_EQ(s.layer, "虚线");
    EXPECT_TRUE(Has(Points(layout), -200, 500 + 300));  // the right footing's base corner turned
}

}  // namespace
