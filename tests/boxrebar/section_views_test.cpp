// The section views: which sections a girder draws by mode and depths, into which groups and on
// which layers, and what a section leaves on the object.
#include <gtest/gtest.h>

#include <algorithm>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

class SectionViewsTest : public BoxRebarTest {
protected:
    std::vector<std::string> SectionGroups() const {
        std::vector<std::string> found;
        for (const std::string& name : GroupNames())
            if (name.rfind("Box_", 0) == 0) found.push_back(name);
        std::sort(found.begin(), found.end());
        return found;
    }
};

using GroupList = std::vector<std::string>;

TEST_F(SectionViewsTest, SectionsDrawnByModeAndDepths) {
    const struct {
        const char* name;
        int mode;
        double rightEndHeight;  // of the first span; 0 keeps 180
        GroupList groups;
    } cases[] = {
        {"equal depths: the first span's mid-span and left support", 0, 0,
         {"Box_1_3_S_1_-1", "Box_1_3_S_1_0"}},
        {"unequal end depths add the right support, and the later spans' right ends now differ", 0, 200,
         {"Box_1_3_S_1_-1", "Box_1_3_S_1_0", "Box_1_3_S_1_1", "Box_1_3_S_2_1", "Box_1_3_S_3_1"}},
        {"web rebar: two sections only", 3, 200, {"Box_1_3_S_1_-1", "Box_1_3_S_1_0"}},
        {"tendons: every section of every span", 4, 0,
         {"Box_1_3_S_1_-1", "Box_1_3_S_1_0", "Box_1_3_S_1_1", "Box_1_3_S_2_0", "Box_1_3_S_2_1", "Box_1_3_S_3_0",
          "Box_1_3_S_3_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& g : SectionGroups()) EraseNamedGroup(g.c_str());
        OpenGirder(TestGirder{});
        CBoxGirderRebarDrawer drawer(project(), 1, 3, c.mode, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        if (c.rightEndHeight) drawer.Spans[0].EndHeightR = c.rightEndHeight;
        SetCurrentLayer("标注");
        GirderSheetViews views;
        EXPECT_EQ(drawer.DrawBoxSectionViews(false, views), 1);
        EXPECT_EQ(SectionGroups(), c.groups);
        EXPECT_EQ(CurrentLayer(), "标注");
    }
}

TEST_F(SectionViewsTest, SectionViewsStartFromAnEmptyRebarStore) {
    // An earlier rebar drawing left two bars with their details, a detail without a bar and a label
    // position: the bars and their details go, the rest stays.
    const AcGePoint3d shape[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)};
    for (const char* number : {"N1", "N2"}) {
        RebarBar bar;
        bar.number = number;
        bar.diameter = 12;
        bar.count = 4;
        WriteRebarBar(1, bar);
        WriteRebarDetailShape(number, 2, shape);
    }
    WriteRebarDetailShape("N7", 2, shape);
    WriteDetailTextPosition("N1", shape[0], shape[1], shape[1]);

    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    auto numbers = [] {
        std::vector<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.push_back(b.number);
        return out;
    };
    GirderSheetViews views;
    ASSERT_EQ(drawer.DrawBoxSectionViews(false, views), 1);
    // Only the bars the new sections registered themselves.
    const std::vector<std::string> drawn = numbers();
    EXPECT_EQ(drawn.end(), std::find(drawn.begin(), drawn.end(), "N1"));
    EXPECT_EQ(drawn.end(), std::find(drawn.begin(), drawn.end(), "N2"));
    int count = -1;
    EXPECT_EQ(ReadRebarDetailShapeCount("N1", &count), 0);
    EXPECT_EQ(ReadRebarDetailShapeCount("N2", &count), 0);
    EXPECT_EQ(ReadRebarDetailShapeCount("N7", &count), 1);
    AcGePoint3d p1, p2, p3;
    EXPECT_EQ(ReadDetailTextPosition("N1", &p1, &p2, &p3), 1);

    // Nothing to clear: the next drawing's sections go ahead all the same.
    CBoxGirderRebarDrawer again(project(), 1, 3, 1, g_DrawingParameters);
    ASSERT_EQ(again.LoadBoxStructure(1.0), 1);
    EXPECT_EQ(again.DrawBoxSectionViews(false, views), 1);
    EXPECT_EQ(drawn, numbers());
}

TEST_F(SectionViewsTest, LaterSpanOfOtherDepthsGetsItsOwnSections) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    drawer.Spans[2].CenterHeight = 170;
    drawer.Spans[1].EndHeightR = 190;
    GirderSheetViews views;
    drawer.DrawBoxSectionViews(false, views);
    EXPECT_EQ(SectionGroups(), (GroupList{"Box_1_3_S_1_-1", "Box_1_3_S_1_0", "Box_1_3_S_2_1", "Box_1_3_S_3_0"}));
}

TEST_F(SectionViewsTest, SectionDrawsOutlineOnStructureAndCellsHidden) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    GirderSheetViews views;
    drawer.DrawBoxSectionViews(false, views);
    const std::vector<Drawn> drawn = ViewPolylines("Box_1_3_S_1_0");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].layer, "结构");
    EXPECT_TRUE(drawn[0].closed);
    EXPECT_EQ(drawn[0].points.size(), 12u);
    EXPECT_EQ(drawn[1].layer, "虚线");
    EXPECT_EQ(drawn[1].points.size(), 10u);
    // The last section drawn is the left support: its outline and cell are handed back, and the
    // section stands at the sections' base point, the origin, its bottom centre there as the
    // registering section's.
    EXPECT_EQ(views.lastSection.outline.size(), 12u);
    EXPECT_EQ(views.lastSection.cells.size(), 1u);
    EXPECT_TRUE(views.lastSection.outline == ViewPolylines("Box_1_3_S_1_-1").front().points);
    EXPECT_EQ(views.bases.section, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(views.lastSection.outline[1], AcGePoint3d(0, 180, 0));
    EXPECT_EQ(drawn[0].points[1], AcGePoint3d(0, 180, 0));
}

TEST_F(SectionViewsTest, SectionHandsBackTheFacesItDrawsFromTheLeft) {
    // The boxes of a multi-box section are built from the centre out: the faces list the boxes and the
    // cells from the left all the same, the outline and every cell as drawn.
    const struct {
        const char* type;
        int boxes;
        std::size_t outline, faceBoxes, cells;
    } cases[] = {{"单箱单室", 1, 12, 1, 1}, {"单箱多室", 3, 12, 1, 3}, {"多箱单室", 3, 24, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TestGirder g;
        g.transectType = c.type;
        g.boxNumber = c.boxes;
        if (std::string(c.type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 100;
        OpenGirder(g);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        const std::string group = "Faces" + std::to_string(c.boxes) + std::to_string(c.outline);
        SectionBars sectionBars;
        DrawnMarks drawnMarks;
        const AcGePoint3d origin(0, 0, 0);
        const SectionFaces faces =
            drawer.DrawBoxSection(1, origin, origin, 0, group.c_str(), true, sectionBars, drawnMarks).faces;
        const std::vector<Drawn> drawn = ViewPolylines(group.c_str());
        ASSERT_EQ(drawn.size(), 1 + c.cells);
        EXPECT_EQ(faces.outline.size(), c.outline);
        EXPECT_TRUE(faces.outline == drawn[0].points);
        ASSERT_EQ(faces.boxes.size(), c.faceBoxes);
        for (std::size_t k = 1; k < faces.boxes.size(); ++k)
            EXPECT_LT(faces.boxes[k - 1].rightBottom.x, faces.boxes[k].leftBottom.x) << k;
        ASSERT_EQ(faces.cells.size(), c.cells);
        for (std::size_t k = 0; k < faces.cells.size(); ++k) {
            if (k > 0) {
                EXPECT_LT(faces.cells[k - 1].front().x, faces.cells[k].front().x) << k;
            }
            EXPECT_EQ(1, std::count_if(drawn.begin() + 1, drawn.end(),
                                       [&](const Drawn& d) { return d.points == faces.cells[k]; }))
                << "cell " << k << " as drawn";
        }
    }
}

TEST_F(SectionViewsTest, SectionsTakeTheElevationsHeightWhenAligned) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 4, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    GirderSheetViews views;
    views.bases.elevation = AcGePoint3d(500, -800, 0);
    drawer.DrawBoxSectionViews(true, views);
    EXPECT_EQ(views.bases.section, AcGePoint3d(0, -800, 0));
    EXPECT_EQ(views.lastSection.outline[1].y, -800 + 180);
}

TEST_F(SectionViewsTest, CellWithoutCornersIsLeftOutAndSaidSo) {
    TestGirder g;
    g.height = 55;  // as deep as the cantilever root over vertical webs: a web face is one point
    g.topLeftSlope = g.topRightSlope = 0;
    g.topPly[1] = g.topPly[0] = 25;
    g.bottomPly[1] = g.bottomPly[0];
    g.b = g.d = 0;
    // No chamfer down the webs: the 8 cm the slabs leave stay the cell's, which the sheets hold to.
    g.chamfers[1] = g.chamfers[3] = 0;
    OpenGirder(g);
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ClearTranscript();
    SectionBars sectionBars;
    DrawnMarks drawnMarks;
    const DrawnBoxSection drawn =
        drawer.DrawBoxSection(1, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 0, "flat", true, sectionBars, drawnMarks);
    EXPECT_TRUE(Printed("箱梁横断面第1个箱室的边线平行,求不出角点,该箱室未画出。"));
    const std::vector<Drawn> lines = ViewPolylines("flat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(drawn.faces.cells.empty());
    EXPECT_EQ(drawn.faces.outline.size(), 12u);
    // The web face of one point is one vertex of the outline as drawn: no edge of no length hangs the
    // section's lowest corner under its soffit.
    EXPECT_EQ(lines[0].points.size(), 10u);
    for (std::size_t i = 1; i < lines[0].points.size(); ++i) EXPECT_NE(lines[0].points[i], lines[0].points[i - 1]) << i;
    EXPECT_TRUE(drawn.widths.topUpper.empty());
}

TEST_F(SectionViewsTest, UnloadedGirderDrawsNoSection) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    GirderSheetViews views;
    EXPECT_EQ(drawer.DrawBoxSectionViews(false, views), 0);
    EXPECT_TRUE(SectionGroups().empty());
}

}  // namespace
