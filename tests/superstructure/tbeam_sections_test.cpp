// The T-beam sections: the diaphragm stubs by position and count, the flange tilted by the crossfall
// while the bulb stays level, the dimensions a plain bulb or a one-piece flange leaves out, the
// titles of both positions at one place, the edge beam's flanges on either side of the deck, and
// the plain outlines of the tendon drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "platform/db/text.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

constexpr double h = RouteDrawingTest::kNoteHeight;

using SectionTest = TBeamTest;

// The section's outline among the group's lines; an empty one when there is none.
DrawnPolyline Outline(const std::vector<DrawnPolyline>& lines) {
    for (const DrawnPolyline& p : lines)
        if (p.closed && p.points.size() == 14) return p;
    return {};
}

int Stubs(const std::vector<DrawnPolyline>& lines) {
    int stubs = 0;
    for (const DrawnPolyline& p : lines) stubs += !p.closed && p.points.size() == 10;
    return stubs;
}

TEST_F(SectionTest, DiaphragmStubsStandWhereADiaphragmMeetsTheSection) {
    struct Case {
        short count;
        int position;
        int middle, edge;  // stubs of the general sections
    };
    const Case cases[] = {
        {4, 0, 0, 0},  // no diaphragm at mid-span
        {4, 1, 2, 1},  // the support section always meets the end diaphragms
        {5, 0, 2, 1},  // an odd count puts one at mid-span
        {5, 1, 2, 1},
        {0, 1, 0, 0},
        {1, 0, 0, 0},  // a single diaphragm stands near the end, not at mid-span
        {1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " diaphragms, position " << c.position);
        EraseNamedGroup("M");
        EraseNamedGroup("E");
        TBeamDimensions middle = DemoMiddleBeam(), edge = DemoEdgeBeam();
        middle.DiaphragmNum = edge.DiaphragmNum = c.count;
        middle.DrawMiddleBeamSection("M", 0.0, c.position, g_DrawingParameters);
        edge.DrawEdgeBeamSection("E", 0.0, c.position, g_DrawingParameters);
        EXPECT_EQ(Stubs(GroupPolylines("M")), c.middle);
        EXPECT_EQ(Stubs(GroupPolylines("E")), c.edge);
        EraseNamedGroup("D");
        middle.DrawMiddleBeamDeckSection("D", 0.02, c.position, g_DrawingParameters);
        EXPECT_EQ(Stubs(GroupPolylines("D")), c.middle);
    }
}

// A middle beam 160 wide across the flange on a 2 % crossfall: the right tip stands 1.6 above the
// axis point at the top and the left tip 1.6 below it; the bulb and the web stay plumb and level.
TEST_F(SectionTest, TheCrossfallTiltsOnlyTheFlange) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.SectionBasePoint = AcGePoint3d(100, 200, 0);
    beam.DrawMiddleBeamDeckSection("D", 0.02, 0, g_DrawingParameters);
    const DrawnPolyline outline = Outline(GroupPolylines("D"));
    ASSERT_EQ(outline.points.size(), 14u);
    const std::vector<AcGePoint3d>& p = outline.points;
    const double top = 200 + 150, axis = 100 + 25;
    ExpectPoint(p[7], axis + 80, top + 1.6);
    ExpectPoint(p[8], axis - 80, top - 1.6);
    ExpectPoint(p[6], axis + 80, top + 1.6 - 16);
    EXPECT_EQ(p[0].y, 200);
    EXPECT_EQ(p[1].y, 200);
    EXPECT_EQ(p[3].x, p[4].x) << "the web stands plumb";
    EXPECT_EQ(p[3].y, p[12].y) << "the bulb's top stays level";
    EXPECT_EQ(outline.layer, "桥梁");
    EXPECT_EQ(outline.width, kOutlineWidth);
}

TEST_F(SectionTest, APlainBulbIsNotDimensionedAgain) {
    struct Case {
        const char* what;
        double bottomWidth1;
        size_t bulbDimensions;  // 14 -> 13, 4 -> 3 and the two heights
    };
    for (const Case& c : {Case{"a bulb", 50, 4}, Case{"a plain web", 18, 0}}) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("M");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.BottomWidth1 = c.bottomWidth1;
        beam.DrawMiddleBeamSection("M", 0.0, 0, g_DrawingParameters);
        const double bulbTop = 10 + 25;
        size_t bulb = 0, web = 0;
        for (const DrawnDimension& d : GroupDimensions("M")) {
            const bool atBulbRow = d.line.y == bulbTop + h && d.rotation == 0;
            if (atBulbRow && std::fabs(std::fabs(d.second.x - d.first.x) - 18) < 1e-9) {
                ++web;
            } else if (atBulbRow || d.line.x == -h) {
                ++bulb;
            }
        }
        EXPECT_EQ(web, 1u);
        EXPECT_EQ(bulb, c.bulbDimensions);
    }
}

TEST_F(SectionTest, AOnePieceFlangeGetsOnlyItsTopWidth) {
    struct Case {
        const char* what;
        double flangeWidth;
        size_t rows;  // dimension rows above the flange
    };
    // At mid-span the web is 18: the middle flange reaches (160 - 18) / 2 = 71 beyond it.
    for (const Case& c : {Case{"tip part and haunch", 40, 2}, Case{"no tip part", 0, 1}, Case{"all tip", 71, 1}}) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("M");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.FlangeWidth = c.flangeWidth;
        beam.DrawMiddleBeamSection("M", 0.0, 0, g_DrawingParameters);
        std::vector<double> rows;
        for (const DrawnDimension& d : GroupDimensions("M"))
            if (d.rotation == 0 && d.line.y > 150 && std::find(rows.begin(), rows.end(), d.line.y) == rows.end())
                rows.push_back(d.line.y);
        EXPECT_EQ(rows.size(), c.rows);
    }
}

TEST_F(SectionTest, BothPositionsPutTheirTitleAtOnePlace) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.DrawMiddleBeamSection("S0", 0.0, 0, g_DrawingParameters);
    beam.DrawMiddleBeamSection("S1", 0.0, 1, g_DrawingParameters);
    auto title = [&](const char* group) {
        for (AcDbObjectId id : GroupEntityIds(group)) {
            Opened<AcDbText> text(id);
            if (text) return std::make_pair(std::string(text->textString()), text->alignmentPoint());
        }
        return std::make_pair(std::string(), AcGePoint3d());
    };
    const auto [midSpan, midSpanAt] = title("S0");
    const auto [support, supportAt] = title("S1");
    EXPECT_EQ(midSpan, "中梁横断面(跨中)");
    EXPECT_EQ(support, "中梁横断面(支点)");
    EXPECT_EQ(midSpanAt, supportAt);
    ExpectPoint(midSpanAt, 25, 150 + 10 * h);
}

// The deck's left edge beam turns its outer flange (120, tip part 80) to the left, the right one to
// the right; each has its stub on the inner side, reaching DiaphragmWidth from its axis.
TEST_F(SectionTest, AnEdgeBeamTurnsItsOuterFlangeAwayFromTheDeck) {
    struct Case {
        int side;
        double left, right;  // flange tips from the axis
        double stubEnd;      // x of the stub's end from the axis
    };
    for (const Case& c : {Case{-1, -120, 80, 120}, Case{+1, -80, 120, -120}}) {
        SCOPED_TRACE(c.side);
        EraseNamedGroup("D");
        TBeamDimensions beam = DemoEdgeBeam();
        beam.DrawEdgeBeamDeckSection(c.side, "D", 0.0, 1, g_DrawingParameters);
        const std::vector<DrawnPolyline> lines = GroupPolylines("D");
        const DrawnPolyline outline = Outline(lines);
        ASSERT_EQ(outline.points.size(), 14u);
        const double axis = 30;  // the support section's bulb is 60 wide
        EXPECT_EQ(outline.points[8].x - axis, c.left);
        EXPECT_EQ(outline.points[7].x - axis, c.right);
        ASSERT_EQ(Stubs(lines), 1);
        for (const DrawnPolyline& p : lines) {
            if (p.points.size() == 10) {
                EXPECT_EQ(p.points[1].x - axis, c.stubEnd);
            }
        }
    }
}

TEST_F(SectionTest, TheOutlineForTheTendonsIsPlainAndEmptiesItsGroup) {
    TBeamDimensions beam = DemoEdgeBeam();
    beam.DrawEdgeBeamSectionOutline("OutLine_S1", 0, g_DrawingParameters);
    beam.DrawEdgeBeamSectionOutline("OutLine_S1", 0, g_DrawingParameters);
    const std::vector<DrawnPolyline> lines = GroupPolylines("OutLine_S1");
    ASSERT_EQ(lines.size(), 2u) << "the outline and the axis; no stubs";
    EXPECT_EQ(lines[0].width, 0);
    const std::vector<DrawnDimension> dims = GroupDimensions("OutLine_S1");
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(std::fabs(dims[1].second.x - dims[1].first.x), 200) << "the whole top width";
    EXPECT_TRUE(GroupTexts("OutLine_S1").empty());
}

}  // namespace
