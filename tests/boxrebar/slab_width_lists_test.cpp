// The slab width lists measured on the first section: their shapes by section type and what they sum
// to.
#include <gtest/gtest.h>

#include <numeric>

#include "boxrebar/section_shape.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

constexpr double kWidthTol = 1e-9;

BoxRebarTable Covers() {
    BoxRebarTable t;
    t.TopUpperCover = 4;
    t.BottomLowerCover = 5;
    t.BottomUpperCover = 6;
    return t;
}

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

SlabWidthLists Lists(const BoxSectionRecord& r) {
    return MeasureSlabWidthLists(r, 0, BuildBoxSectionShape(r, 0, AcGePoint3d(300, 40, 0)), Covers());
}

TEST(SlabWidthLists, SingleBoxWithVerticalWebs) {
    const SlabWidthLists l = Lists(TestSectionRecord("单箱单室", 1));
    const std::vector<double> bottom = {45, 600 - 2 * 45, 45};
    ASSERT_EQ(l.bottomLower.size(), 3u);
    ASSERT_EQ(l.bottomUpper.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(l.bottomLower[i], bottom[i], kWidthTol);
        EXPECT_NEAR(l.bottomUpper[i], bottom[i], kWidthTol);
    }
    // Lc, SW2, w, cell, w, SW2, Lc: the inner three span the bottom width, the whole the deck.
    ASSERT_EQ(l.topUpper.size(), 7u);
    EXPECT_NEAR(l.topUpper[1], 50, kWidthTol);
    EXPECT_NEAR(l.topUpper[2] + l.topUpper[3] + l.topUpper[4], 600, kWidthTol);
    EXPECT_NEAR(l.topUpper[0], 250, kWidthTol);
    EXPECT_NEAR(Sum(l.topUpper), 1200, kWidthTol);
    // SW1, SW2, w, cell, w, SW2, SW1 along the underside, the cell between its top chamfers' ends.
    const std::vector<double> lower = {250, 50, 45, 510, 45, 50, 250};
    ASSERT_EQ(l.topLower.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(l.topLower[i], lower[i], kWidthTol);
}

TEST(SlabWidthLists, ShapesBySectionType) {
    const struct {
        const char* type;
        int boxes;
        std::size_t top, bottom;
        double bottomWidth;  // what the bottom lists sum to (vertical webs)
    } cases[] = {
        {"单箱单室", 1, 7, 3, 600},
        {"多箱单室", 2, 11, 7, 2 * 200 + 150},
        {"多箱单室", 3, 15, 11, 3 * 200 + 2 * 150},
        {"单箱多室", 3, 11, 7, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.boxes));
        const SlabWidthLists l = Lists(TestSectionRecord(c.type, c.boxes));
        EXPECT_EQ(l.topUpper.size(), c.top);
        EXPECT_EQ(l.topLower.size(), c.top);
        EXPECT_EQ(l.bottomLower.size(), c.bottom);
        EXPECT_EQ(l.bottomUpper.size(), c.bottom);
        EXPECT_NEAR(Sum(l.topUpper), 1200, kWidthTol);
        EXPECT_NEAR(Sum(l.topLower), 1200, kWidthTol);
        EXPECT_NEAR(Sum(l.bottomLower), c.bottomWidth, 1e-6);
        EXPECT_NEAR(Sum(l.bottomUpper), c.bottomWidth, 1e-6);
    }
}

TEST(SlabWidthLists, LeaningWebsAreMeasuredAtEachLevel) {
    // Webs leaning out by 100 over the height: the bottom lists are wider at the upper level.
    BoxSectionRecord r = TestSectionRecord("单箱单室", 1);
    for (BoxSectionDims& s : r.Section) s.SuspendWidth1 = 150;
    const SlabWidthLists l = Lists(r);
    ASSERT_EQ(l.bottomLower.size(), 3u);
    EXPECT_GT(Sum(l.bottomUpper), Sum(l.bottomLower));
    EXPECT_NEAR(Sum(l.topUpper), 1200, kWidthTol);
}

class SlabWidthListsDrawnTest : public BoxRebarTest {};

TEST_F(SlabWidthListsDrawnTest, OnlyTheFirstSectionMeasures) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    SectionBars sectionBars;
    DrawnMarks drawnMarks;
    const SlabWidthLists later =
        drawer.DrawBoxSection(2, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 0, "later", false, sectionBars, drawnMarks)
            .widths;
    EXPECT_TRUE(later.topUpper.empty());
    EXPECT_TRUE(later.bottomUpper.empty());
    const SlabWidthLists first =
        drawer.DrawBoxSection(1, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 0, "first", true, sectionBars, drawnMarks)
            .widths;
    EXPECT_EQ(first.topUpper.size(), 7u);
    EXPECT_EQ(first.topLower.size(), 7u);
    EXPECT_EQ(first.bottomLower.size(), 3u);
    EXPECT_EQ(first.bottomUpper.size(), 3u);
}

}  // namespace
