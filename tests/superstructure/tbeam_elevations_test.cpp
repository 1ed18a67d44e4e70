// The T-beam half elevations: the flange-tip line round the diaphragms for even, odd, single and no
// diaphragms, the change of section with equal and unequal bottom widths, a bottom-flange line that
// a diaphragm inside the transition leaves out, and the thin outlines of the tendon drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

using ElevationTest = TBeamTest;

// The flange-tip line is the first inner line to start at the beam end on yF = 134.
DrawnPolyline FlangeTipLine(const std::vector<DrawnPolyline>& lines) {
    for (const DrawnPolyline& p : lines)
        if (p.points[0].x == 0 && p.points[0].y == 134) return p;
    return {};
}

// Horizontal lines at a height: their x ranges.
std::vector<std::pair<double, double>> LinesAt(const std::vector<DrawnPolyline>& lines, double y) {
    std::vector<std::pair<double, double>> found;
    for (const DrawnPolyline& p : lines)
        if (p.points.size() == 2 && p.points[0].y == y && p.points[1].y == y)
            found.emplace_back(p.points[0].x, p.points[1].x);
    return found;
}

bool HasLine(const std::vector<std::pair<double, double>>& lines, double from, double to) {
    for (auto [a, b] : lines)
        if (std::fabs(a - from) < 1e-6 && std::fabs(b - to) < 1e-6) return true;
    return false;
}

TEST_F(ElevationTest, TheFlangeTipLineRunsRoundTheDiaphragmsOfTheHalf) {
    // yF = 150 - 16, yB = yF - 120; a diaphragm is 18 wide at yF, 16 at yB.
    struct Case {
        const char* what;
        short count;
        std::vector<std::pair<double, double>> points;
    };
    const Case cases[] = {
        // Spacing 1926 / 3 = 642: diaphragms at 35 and 677 in the half, none at mid-span.
        {"four", 4,
         {{0, 134}, {26, 134}, {27, 14}, {43, 14}, {44, 134}, {668, 134}, {669, 14}, {685, 14}, {686, 134},
          {998, 134}}},
        // Spacing 481.5: at 35 and 516.5, and the left half of the one at mid-span.
        {"five", 5,
         {{0, 134}, {26, 134}, {27, 14}, {43, 14}, {44, 134}, {507.5, 134}, {508.5, 14}, {524.5, 14}, {525.5, 134},
          {989, 134}, {990, 14}, {998, 14}}},
        // One diaphragm stands at DistToDiaphragm; none at mid-span.
        {"one", 1, {{0, 134}, {26, 134}, {27, 14}, {43, 14}, {44, 134}, {998, 134}}},
        {"none", 0, {{0, 134}, {998, 134}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("V");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.DiaphragmNum = c.count;
        beam.DrawMiddleBeamElevation("V", g_DrawingParameters);
        const DrawnPolyline tip = FlangeTipLine(OnLayer("V", "桥梁"));
        ASSERT_EQ(tip.points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) ExpectPoint(tip.points[i], c.points[i].first, c.points[i].second);
    }
}

TEST_F(ElevationTest, DiaphragmWidthsAreDimensionedPastTheFirst) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.DrawMiddleBeamElevation("V", g_DrawingParameters);
    int tops = 0, halves = 0;
    for (const DrawnDimension& d : GroupDimensions("V")) {
        if (d.line.y != 150 + 3) continue;  // the diaphragm widths' row above the beam
        if (d.second.x - d.first.x == 18) ++tops;
        if (d.second.x - d.first.x == 9) ++halves;
    }
    EXPECT_EQ(tops, 1) << "the diaphragm at 516.5; the one at 35 is placed by its distance";
    EXPECT_EQ(halves, 1) << "the half of the mid-span diaphragm";
}

TEST_F(ElevationTest, TheChangeOfSectionFollowsTheBottomWidths) {
    // Verticals at 150 and 250 from under the flange root (125); the transition lines between them.
    struct Case {
        const char* what;
        double bottomWidth2;
        std::vector<std::vector<std::pair<double, double>>> lines;
    };
    const Case cases[] = {
        {"BW1 = BW2: the verticals stop at the bottom flange, one line rises beside the level toe", 50,
         {{{150, 125}, {150, 10}}, {{250, 125}, {250, 35}}, {{150, 10}, {250, 35}}, {{150, 10}, {250, 10}}}},
        {"BW1 != BW2: the verticals reach the bottom, the lines run from the end heights", 60,
         {{{150, 125}, {150, 0}}, {{250, 125}, {250, 0}}, {{150, 10}, {250, 10}}, {{150, 35}, {250, 35}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool edge : {false, true}) {
            EraseNamedGroup("V");
            TBeamDimensions beam = edge ? DemoEdgeBeam() : DemoMiddleBeam();
            beam.BottomWidth2 = c.bottomWidth2;
            if (edge) {
                beam.DrawEdgeBeamElevation("V", g_DrawingParameters);
            } else {
                beam.DrawMiddleBeamElevation("V", g_DrawingParameters);
            }
            const std::vector<DrawnPolyline> lines = OnLayer("V", "桥梁");
            for (const auto& line : c.lines) {
                bool found = false;
                for (const DrawnPolyline& p : lines)
                    found = found || (p.points.size() == 2 && p.points[0].isEqualTo(AcGePoint3d(line[0].first, line[0].second, 0)) &&
                                      p.points[1].isEqualTo(AcGePoint3d(line[1].first, line[1].second, 0)));
                EXPECT_TRUE(found) << (edge ? "edge " : "middle ") << line[0].first << "," << line[0].second << " - "
                                   << line[1].first << "," << line[1].second;
            }
        }
    }
}

// The bottom-flange line at y0 + ToeHeight1 of the gap after the end diaphragm starts where the
// mid-span section begins; with the second diaphragm inside the transition its end lies left of
// its start and it is left out.
TEST_F(ElevationTest, ABottomFlangeLineEndingBeforeItStartsIsLeftOut) {
    // The second diaphragm's left face at the toe height, 124 below yF: 516.5 - 9 + 124/120.
    const double face = 516.5 - 9 + 124.0 / 120;
    struct Case {
        double distToChangeSect;
        bool drawn;
    };
    for (const Case& c : {Case{150, true}, Case{450, false}}) {
        SCOPED_TRACE(c.distToChangeSect);
        EraseNamedGroup("V");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.DistToChangeSect = c.distToChangeSect;
        beam.DrawMiddleBeamElevation("V", g_DrawingParameters);
        const auto toeLines = LinesAt(OnLayer("V", "桥梁"), 10);
        EXPECT_EQ(HasLine(toeLines, c.distToChangeSect + 100, face), c.drawn);
        bool endsAtFace = false;
        for (auto [a, b] : toeLines) endsAtFace = endsAtFace || std::fabs(b - face) < 1e-6;
        EXPECT_EQ(endsAtFace, c.drawn);
    }
}

TEST_F(ElevationTest, TheGeneralElevationHasItsTitleAndFourteenDimensions) {
    TBeamDimensions beam = DemoEdgeBeam();
    beam.DrawEdgeBeamElevation("V", g_DrawingParameters);
    const std::vector<DrawnDimension> dims = GroupDimensions("V");
    EXPECT_EQ(dims.size(), 14u) << "the edge beam's diaphragms are hidden and not dimensioned";
    EXPECT_EQ(dims[0].text, "1996.0/2");
    EXPECT_EQ(dims[0].line.y, -18);
    const std::vector<std::string> texts = GroupTexts("V");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "边梁立面"), texts.end());
    EXPECT_EQ(OnLayer("V", "虚线").size(), 3u) << "the two diaphragms of the half and the half at mid-span";
}

// Without the notes text style the rows of dimensions keep their spacing from the current style.
TEST_F(ElevationTest, AMissingNotesStyleTakesTheCurrentStylesHeight) {
    g_DrawingParameters.NoteTextStyle = "没有的样式";
    TBeamDimensions beam = DemoMiddleBeam();
    beam.DrawMiddleBeamElevation("V", g_DrawingParameters);
    const std::vector<DrawnDimension> dims = GroupDimensions("V");
    ASSERT_FALSE(dims.empty());
    EXPECT_GT(dims.back().line.x, 998) << "the overall height stands right of the symmetry line";
    for (const DrawnDimension& d : dims) {
        if (d.text == "1996.0/2") {
            EXPECT_LT(d.line.y, 0) << "the half length stands under the beam";
        }
    }
}

TEST_F(ElevationTest, AnOutlineIsDrawnThinIntoAGroupItEmptiesFirst) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.DrawMiddleBeamElevationOutline("OutLine_V", g_DrawingParameters);
    const size_t once = GroupEntityIds("OutLine_V").length();
    beam.DrawMiddleBeamElevationOutline("OutLine_V", g_DrawingParameters);
    EXPECT_EQ(GroupEntityIds("OutLine_V").length(), once);
    const std::vector<DrawnDimension> dims = GroupDimensions("OutLine_V");
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(dims[0].text, "1996.0/2");
    EXPECT_EQ(dims[0].line.y, -12) << "4 text heights under the beam";
    EXPECT_TRUE(GroupTexts("OutLine_V").size() == 2u) << "the two notes, no title";
    const std::vector<DrawnPolyline> solid = OnLayer("OutLine_V", "桥梁");
    ASSERT_EQ(solid.size(), 1u) << "only the beam's outline stays solid";
    EXPECT_EQ(solid[0].width, 0) << "the drawing's own width";
    EXPECT_FALSE(OnLayer("OutLine_V", "虚线").empty());
}

// An edge beam whose end section has no bulb (BW2 = WW2) but a thicker end web (WW1 != WW2): the
// outline shows the end-zone lines, the general elevation does not.
TEST_F(ElevationTest, TheEdgeOutlineShowsTheThickerEndWebAlone) {
    TBeamDimensions beam = DemoEdgeBeam();
    beam.BottomWidth2 = 20;
    beam.DrawEdgeBeamElevation("V", g_DrawingParameters);
    beam.DrawEdgeBeamElevationOutline("OutLine_V", g_DrawingParameters);
    EXPECT_FALSE(HasLine(LinesAt(OnLayer("V", "桥梁"), 35), 0, 150));
    EXPECT_TRUE(HasLine(LinesAt(OnLayer("OutLine_V", "虚线"), 35), 0, 150));
    EXPECT_TRUE(HasLine(LinesAt(OnLayer("OutLine_V", "虚线"), 10), 0, 150));
}

}  // namespace
