// The cross-section's parts: the deck edges, both barriers by their outline tables at a
// magnification, the width dimensions, the pavement line, the crossfalls the barriers see, and the
// pier alone under the base point.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/section_parts.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "project/registry_settings.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

struct UV {
    double u, v;
};

class SectionPartsTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"桥梁", "注释", "标注", "标题", "结构"}) CreateLayer(layer, "Continuous", 2);
        g_DrawingParameters.ThickLineWidth = 0.7;
        g_DrawingParameters.NoteTextStyle = "注释文字";
        WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
    }
    void OpenBarriers(const char* fence, const std::string& more = "") {
        OpenLayoutProject(std::string("INSERT INTO [防撞护栏信息表] VALUES ('") + fence +
                          "');\nINSERT INTO [桥面铺装信息表] VALUES (10.0, 8.0, 6.0);\n" + more);
    }
    // The group's polylines in drawing order.
    std::vector<Seen> Lines(const char* group) const { return Group(group, "polyline"); }
};

void ExpectPoint(AcGePoint3d expected, AcGePoint3d seen) {
    EXPECT_NEAR(expected.x, seen.x, 1e-6);
    EXPECT_NEAR(expected.y, seen.y, 1e-6);
}

// The radius of a two-vertex polyline's arc from its chord and bulge.
double ArcRadius(const Seen& arc) {
    const double chord = arc.points[0].distanceTo(arc.points[1]);
    const double theta = 4 * std::atan(std::fabs(arc.bulges[0]));
    return chord / (2 * std::sin(theta / 2));
}

TEST(SectionDeckTest, CrownAndEdges) {
    struct Case {
        const char* what;
        bool whole;
        int side;
        double L, R, m;
        double crownX;
        AcGePoint3d left, right;
    } cases[] = {
        // P = (0, 0), crossfalls 0.02 left and -0.02 right.
        {"whole, L 8, R 6, m 2: the crown 200 right of P", true, 0, 8, 6, 2, 200, {-1400, -32, 0}, {1400, -24, 0}},
        {"whole, L = R: the crown is P", true, 0, 6, 6, 1, 0, {-600, -12, 0}, {600, -12, 0}},
        {"the left half: W = L", false, -1, 8, 6, 2, 200, {-600, -16, 0}, {1000, -16, 0}},
        {"the right half: W = R", false, 1, 8, 6, 2, 200, {-400, -12, 0}, {800, -12, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionDeck deck = SectionDeckEdges(c.whole, c.side, c.L, c.R, AcGePoint3d(0, 0, 0), 0.02, -0.02, c.m);
        EXPECT_NEAR(c.crownX, deck.crownX, 1e-9);
        ExpectPoint(c.left, deck.leftEdge);
        ExpectPoint(c.right, deck.rightEdge);
    }
}

// Both combined barriers at m 5 on a whole deck of 6 + 6 m: every vertex from the outline table,
// laid inward from each edge, every radius five times its own (the base arcs included), the arcs
// bulging outward on both sides; then the three width dimensions.
TEST_F(SectionPartsTest, CombinedBarriersAtFiveTimes) {
    OpenBarriers("组合式护栏");
    const double m = 5;
    const AcGePoint3d P(1000, 500, 0);
    DrawSectionGuardRails(project(), 0, P, 0.02, -0.02, m, 2, 1, 3, g_DrawingParameters);
    const AcGePoint3d El(-2000, 440, 0), Er(4000, 440, 0);
    const std::vector<std::vector<UV>> outlines = {
        {{50, 8}, {50, 0}, {3, 0}, {3, 40}, {0, 40}, {0, 60}, {26, 60}, {33, 35.5}},
        {{33, 35.5}, {50, 8}},
        {{3, 60}, {3, 62}, {26, 62}, {26, 60}},
        {{16.5035, 92.6598}, {6, 62}},
        {{26.0616, 85.2402}, {24, 62}},
    };
    const double radii[] = {0, 60, 0, 50, 45};
    const std::vector<Seen> lines = Lines("Fence_3_1_Z");
    ASSERT_EQ(14u, lines.size());
    for (int hand = 0; hand < 2; ++hand) {
        const AcGePoint3d edge = hand == 0 ? El : Er;
        const double sign = hand == 0 ? 1 : -1;
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            SCOPED_TRACE(std::to_string(hand) + " piece " + std::to_string(k));
            const Seen& line = lines[hand * 7 + k];
            ASSERT_EQ(outlines[k].size(), line.points.size());
            for (std::size_t i = 0; i < outlines[k].size(); ++i)
                ExpectPoint(AcGePoint3d(edge.x + sign * outlines[k][i].u * m, edge.y + outlines[k][i].v * m, 0),
                            line.points[i]);
            if (radii[k] > 0) {
                EXPECT_NEAR(radii[k] * m, ArcRadius(line), 1e-6);
                EXPECT_EQ(sign > 0, line.bulges[0] > 0);
            }
            EXPECT_DOUBLE_EQ(g_DrawingParameters.ThinLineWidth, line.width);
        }
        // The rail tube: two rings about (21.2826, 88.95).
        for (int r = 0; r < 2; ++r) {
            const Seen& ring = lines[hand * 7 + 5 + r];
            ASSERT_GE(ring.points.size(), 2u);
            ExpectPoint(AcGePoint3d(edge.x + sign * 21.2826 * m, edge.y + 88.95 * m, 0),
                        AcGePoint3d((ring.points[0].x + ring.points[1].x) / 2, (ring.points[0].y + ring.points[1].y) / 2, 0));
            EXPECT_NEAR((r == 0 ? 6.05 : 5.65) * m, ring.points[0].distanceTo(ring.points[1]) / 2, 1e-6);
        }
    }
    const std::vector<Seen> dims = Group("Fence_3_1_Z", "dimension");
    ASSERT_EQ(3u, dims.size());
    const double h = kNoteHeight, y1 = El.y + 0.5 * h * m;
    const struct {
        double x1, x2, lineY;
        const char* text;
    } expected[] = {{El.x, 1000, y1 + h * m, "600"}, {1000, Er.x, y1 + h * m, "600"}, {El.x, Er.x, y1 + 2 * h * m, "1200"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(AcGePoint3d(expected[i].x1, y1, 0), dims[i].points[0]);
        ExpectPoint(AcGePoint3d(expected[i].x2, y1, 0), dims[i].points[1]);
        EXPECT_NEAR(expected[i].lineY, dims[i].points[2].y, 1e-6);
        EXPECT_EQ(expected[i].text, dims[i].text);
        EXPECT_EQ("标注", dims[i].layer);
    }
}

// The solid barrier on one half (the right one, W = 6 m about P): its outline from each edge, the
// base arc of radius 67.25, and one dimension of the half's width.
TEST_F(SectionPartsTest, SolidBarriersOnOneHalf) {
    OpenBarriers("实体式护栏", "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)';\n");
    DrawSectionGuardRails(project(), 1, AcGePoint3d(0, 0, 0), 0.0, 0.0, 1, 2, -1, 2, g_DrawingParameters);
    const std::vector<UV> outline = {{50, 10}, {50, 0}, {0, 0}, {0, 15}, {3, 15}, {3, 77}, {-1, 75}, {0, 95}, {25, 95}, {33, 45}};
    const std::vector<Seen> lines = Lines("Fence_2_-1_R");
    ASSERT_EQ(4u, lines.size());
    for (int hand = 0; hand < 2; ++hand) {
        const double edge = hand == 0 ? -300 : 300, sign = hand == 0 ? 1 : -1;
        ASSERT_EQ(outline.size(), lines[2 * hand].points.size());
        for (std::size_t i = 0; i < outline.size(); ++i)
            ExpectPoint(AcGePoint3d(edge + sign * outline[i].u, outline[i].v, 0), lines[2 * hand].points[i]);
        EXPECT_NEAR(67.25, ArcRadius(lines[2 * hand + 1]), 1e-6);
    }
    const std::vector<Seen> dims = Group("Fence_2_-1_R", "dimension");
    ASSERT_EQ(1u, dims.size());
    EXPECT_EQ("600", dims[0].text);
}

// A barrier type of neither kind keeps the dimensions; a barrier table that is empty or missing
// skips barriers and dimensions without a word, as the pavement does with its own table.
TEST_F(SectionPartsTest, OtherBarrierTypesAndMissingTables) {
    struct Case {
        const char* what;
        const char* rows;
        std::size_t dims, lines;
    } cases[] = {
        {"another FenceType", "INSERT INTO [防撞护栏信息表] VALUES ('波形梁护栏');\n", 3, 0},
        {"an empty barrier table", "", 0, 0},
        {"no barrier table", "DROP TABLE [防撞护栏信息表];\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayoutProject(c.rows);
        DrawSectionGuardRails(project(), 0, AcGePoint3d(0, 0, 0), 0.02, -0.02, 1, 1, 1, 1, g_DrawingParameters);
        EXPECT_EQ(c.dims, Group("Fence_1_1_Z", "dimension").size());
        EXPECT_EQ(c.lines, Lines("Fence_1_1_Z").size());
        DrawSectionPavement(project(), 0, AcGePoint3d(0, 0, 0), 0.02, -0.02, 1, 1, 1, 1, g_DrawingParameters);
        EXPECT_TRUE(IsNamedGroupEmpty("Pavement_1_1_Z"));
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// The pavement's top 50 cm inside each edge and at the crown, each at its thickness: a whole deck
// with its two crossfalls, one half with the one crossfall of its side.
TEST_F(SectionPartsTest, PavementLine) {
    OpenBarriers("组合式护栏");
    const double m = 2;
    DrawSectionPavement(project(), 0, AcGePoint3d(0, 0, 0), 0.02, -0.03, m, 1, 0, 4, g_DrawingParameters);
    std::vector<Seen> lines = Lines("Pavement_4_0_Z");
    ASSERT_EQ(1u, lines.size());
    ASSERT_EQ(3u, lines[0].points.size());
    // Edges at (-1200, -24) and (1200, -36).
    ExpectPoint(AcGePoint3d(-1100, -24 + 50 * 0.02 * m + 8 * m, 0), lines[0].points[0]);
    ExpectPoint(AcGePoint3d(0, 10 * m, 0), lines[0].points[1]);
    ExpectPoint(AcGePoint3d(1100, -36 + 50 * 0.03 * m + 6 * m, 0), lines[0].points[2]);
    EXPECT_EQ("桥梁", lines[0].layer);

    project()->execUtf8(text::toUtf8("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)';"));
    DrawSectionPavement(project(), -1, AcGePoint3d(0, 0, 0), 0.02, -0.03, 1, 1, 0, 4, g_DrawingParameters);
    lines = Lines("Pavement_4_0_L");
    ASSERT_EQ(1u, lines.size());
    // W = 6 about P, both edges on the left crossfall: (-300, -6) and (300, 6).
    ExpectPoint(AcGePoint3d(-250, -6 + 1 + 8, 0), lines[0].points[0]);
    ExpectPoint(AcGePoint3d(250, 6 - 1 + 6, 0), lines[0].points[2]);
}

class DemoSectionTest : public SectionPartsTest {
protected:
    void SetUp() override {
        SectionPartsTest::SetUp();
        OpenProjectOf(layouttest::DemoRows());
    }
    // The y of the deck edges under the two barriers: the second vertex of each base outline.
    std::pair<double, double> EdgeHeights(const char* group) const {
        const std::vector<Seen> lines = Lines(group);
        if (lines.size() < 14) return {0, 0};
        return {lines[0].points[1].y, lines[7].points[1].y};
    }
};

// With the route's crossfall at the cut (the demo's straight, crowned 2 % each way), the whole
// section lies on it, whatever the answer to the question and in the automatic run alike: the deck
// edges level under the barriers and below the pavement's crown. Without a crossfall at the cut the
// girders' own slope and the answer rule: one-way, the right edge rises above the left one. A
// cancel at the question draws nothing of the half.
TEST_F(DemoSectionTest, TheCrossfallTheBarriersSee) {
    const AcGePoint3d base(0, 10000, 0);
    for (const char* answer : {"0\n", "1\n"}) {
        SCOPED_TRACE(answer);
        Answers(answer);
        DrawSectionParts(project(), project(), 0, 12410, 1, 0, kSuperstructureOnly, "向左", 2, base, g_DrawingParameters);
        auto [left, right] = EdgeHeights("Fence_1_-1_Z");
        EXPECT_NEAR(left, right, 1e-6);
        const std::vector<Seen> pavement = Lines("Pavement_1_-1_Z");
        ASSERT_EQ(1u, pavement.size());
        EXPECT_GT(pavement[0].points[1].y, left);
    }
    EXPECT_TRUE(Printed("上部构造横断面为双向横坡(0)还是单向横坡(1):<0>"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_0_1_-1_S"));

    // The automatic twin asks nothing and lays the deck on the route's crown too.
    EraseNamedGroup("Fence_1_-1_Z");
    const std::string before = Transcript();
    DrawAutoSectionParts(project(), project(), 0, 12410, 1, 0, kSuperstructureOnly, "向左", 2, base, g_DrawingParameters);
    EXPECT_EQ(std::string::npos, Transcript().find("单向横坡", before.size()));
    auto [left, right] = EdgeHeights("Fence_1_-1_Z");
    EXPECT_NEAR(left, right, 1e-6);

    EraseNamedGroup("Fence_1_-1_Z");
    Answers("\x03\n");
    DrawSectionParts(project(), project(), 0, 12410, 1, 0, kBothStructures, "向左", 2, base, g_DrawingParameters);
    EXPECT_TRUE(IsNamedGroupEmpty("Fence_1_-1_Z"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_0_1_-1_S"));

    // No crossfall at the cut: the T-beams' own 2 %, one-way when the answer says so.
    OpenProjectOf(layouttest::DemoRows() + "DELETE FROM [桥面横坡资料表];\n");
    Answers("1\n");
    DrawSectionParts(project(), project(), 0, 12410, 1, 0, kSuperstructureOnly, "向左", 2, base, g_DrawingParameters);
    std::tie(left, right) = EdgeHeights("Fence_1_-1_Z");
    EXPECT_NEAR(right - left, 100 * 12 * 0.02 * 2, 1e-6);
}

// The highest point of the section's girders at x: the deck's top there (straight pieces that are
// not upright: an axis line stands above the deck).
double DeckTopAt(const std::vector<Seen>& girders, double x) {
    double top = -1e300;
    for (const Seen& line : girders)
        for (size_t i = 0; i + 1 < line.points.size(); ++i) {
            const AcGePoint3d a = line.points[i], b = line.points[i + 1];
            if (std::fabs(b.x - a.x) < 1e-9 || std::min(a.x, b.x) > x + 1e-9 || std::max(a.x, b.x) < x - 1e-9)
                continue;
            top = std::max(top, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
    return top;
}

// One crossfall per section, the route's at the cut, so the pavement lies on the girders: each of
// its three points, less the 10 cm pavement, on the deck top under it, within the step a T-beam deck
// makes at its level crown beam; on a crowned, a one-way and a superelevated deck, of T-beams and
// of the box girder, drawn by the automatic run at twice the elevation's size.
TEST_F(DemoSectionTest, ThePavementLiesOnTheFlangeTops) {
    const double m = 2;
    const struct {
        const char* what;
        const char* crossfall;  // the rows replacing the demo's crossfall table
        double stake;
        int span, pier;
        const char* direction;
        const char* pavementGroup;
        const char* girderGroup;
    } cases[] = {
        {"T-beams crowned 2 % each way", "(12380, 12560, 2.0, -2.0)", 12410, 1, 0, "向左", "Pavement_1_-1_Z",
         "TBeam_1_-1_S_0_Z"},
        {"T-beams one way, rising 2 % to the right", "(12380, 12560, 2.0, 2.0)", 12410, 1, 0, "向左",
         "Pavement_1_-1_Z", "TBeam_1_-1_S_0_Z"},
        {"T-beams superelevated 3 % to the right", "(12380, 12560, -3.0, -3.0)", 12410, 1, 0, "向左",
         "Pavement_1_-1_Z", "TBeam_1_-1_S_0_Z"},
        {"the box crowned 2 % each way", "(12380, 12560, 2.0, -2.0)", 12515, 5, 5, "向右", "Pavement_5_1_Z",
         "CUBox_5_1_S_Z_5"},
        {"the box superelevated 3 % to the right", "(12380, 12560, -3.0, -3.0)", 12515, 5, 5, "向右",
         "Pavement_5_1_Z", "CUBox_5_1_S_Z_5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No barriers: their feet would stand over the pavement's edge points.
        OpenProjectOf(layouttest::DemoRows() + "DELETE FROM [桥面横坡资料表];\nINSERT INTO [桥面横坡资料表] VALUES " +
                      c.crossfall + ";\nUPDATE [防撞护栏信息表] SET FenceType = '无';\n");
        DrawAutoSectionParts(project(), project(), 0, c.stake, c.span, c.pier, kSuperstructureOnly, c.direction, m,
                             AcGePoint3d(0, 10000, 0), g_DrawingParameters);
        const std::vector<Seen> pavement = Lines(c.pavementGroup);
        ASSERT_EQ(pavement.size(), 1u);
        ASSERT_EQ(pavement[0].points.size(), 3u);
        const std::vector<Seen> girders = Lines(c.girderGroup);
        ASSERT_FALSE(girders.empty());
        for (const AcGePoint3d& p : pavement[0].points)
            EXPECT_NEAR(p.y - 10 * m, DeckTopAt(girders, p.x), 2 * m) << "at x " << p.x;
    }
}

// Section Ⅱ—Ⅱ at pier 2, onto span 2's T-beams: the cap is set for the box beside them, 30 cm deeper,
// so each beam stands on a pedestal of its own on the cap, as wide as its underside, whose top keeps
// the 15 cm the box has at the crown under the beam: the crown beam's pedestal is the elevation's
// 30 cm, the lower beams' shorter. The pedestals are a part of their own.
TEST_F(DemoSectionTest, TheTBeamsOverPierTwoStandOnPedestals) {
    const double m = 2;
    const BearingRoom onPedestals = DrawAutoSectionParts(project(), project(), 0, 12440, 2, 2, kBothStructures, "向右", m,
                                                         AcGePoint3d(0, 10000, 0), g_DrawingParameters);
    const std::vector<Seen> beams = Lines("TBeam_2_1_S_2_Z");
    const std::vector<Seen> pedestals = Lines("Pedestal_2_1_Z");
    ASSERT_EQ(5u, pedestals.size());
    double capY = 0, tallest = 0;
    for (std::size_t i = 0; i < pedestals.size(); ++i) {
        SCOPED_TRACE(i);
        const Seen& p = pedestals[i];
        EXPECT_TRUE(p.closed);
        ASSERT_EQ(4u, p.points.size());
        const double left = p.points[0].x, right = p.points[1].x, bottom = p.points[0].y, top = p.points[2].y;
        if (i == 0) capY = bottom;
        EXPECT_NEAR(capY, bottom, 1e-6) << "on the level cap";
        EXPECT_NEAR(bottom, p.points[1].y, 1e-6);
        tallest = std::max(tallest, top - bottom);
        double soffit = 1e300;
        for (const Seen& line : beams)
            for (const AcGePoint3d& q : line.points)
                if (q.x > left - 1e-6 && q.x < right + 1e-6) soffit = std::min(soffit, q.y);
        EXPECT_NEAR(soffit - 15 * m, top, 1e-6);
    }
    EXPECT_NEAR(30 * m, tallest, 1e-6);
    // The pier's cap top line is where they stand.
    int onCap = 0;
    for (const Seen& line : Lines("PA_2_2_1_S"))
        for (const AcGePoint3d& q : line.points)
            if (std::fabs(q.y - capY) < 1e-6) ++onCap;
    EXPECT_GE(onCap, 2);
    EXPECT_EQ(5u, onPedestals.beams.size());
    EXPECT_FALSE(onPedestals.Short());
    // Over pier 1, between two spans of T-beams, there are none: its level cap under the crowned deck
    // leaves the crown beam 20 cm and the edge beams 10.4 cm, room enough for their bearings.
    const BearingRoom room = DrawAutoSectionParts(project(), project(), 0, 12420, 1, 1, kBothStructures, "向右", m,
                                                  AcGePoint3d(0, 10000, 0), g_DrawingParameters);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_1_1_S"));
    EXPECT_TRUE(IsNamedGroupEmpty("Pedestal_1_1_Z"));
    ASSERT_EQ(5u, room.beams.size());
    EXPECT_FALSE(room.Short());
    EXPECT_NEAR(10.4, room.beams.front().room, 1e-6);
    EXPECT_NEAR(20, room.beams[2].room, 1e-6);
    EXPECT_NEAR(10.4, room.beams.back().room, 1e-6);
}

// "仅绘下部构造": the pier alone, its cap top d·m below the base point, nothing asked.
TEST_F(DemoSectionTest, TheSubstructureAloneHangsBelowTheBasePoint) {
    const AcGePoint3d base(500, 10000, 0);
    const double m = 2;
    DrawSectionParts(project(), project(), 0, 12440, 2, 2, kSubstructureOnly, "向右", m, base, g_DrawingParameters);
    EXPECT_FALSE(Printed("单向横坡"));
    EXPECT_TRUE(IsNamedGroupEmpty("Fence_2_1_Z"));
    EXPECT_TRUE(IsNamedGroupEmpty("Pavement_2_1_Z"));
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_2_1_S_2_Z"));
    const std::vector<Seen> pier = Lines("PA_2_2_1_S");
    ASSERT_FALSE(pier.empty());
    // Pier 2's cap lies 185 cm below the deck, the design elevation on the pavement's 10 cm over the
    // base point: its top line there, only its 20 cm blocks above.
    const double capTop = base.y + 10 * m - 185 * m;
    int onTop = 0;
    for (const Seen& line : pier)
        for (const AcGePoint3d& p : line.points) {
            if (std::fabs(p.y - capTop) < 1e-6) ++onTop;
            EXPECT_LE(p.y, capTop + 20 * m + 1e-6);
        }
    EXPECT_GE(onTop, 2);
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
