// The bottom slab's bars in the cross-sections and in the elevation, on test girders and on small
// hand-made sections: the bars each section draws and registers, the marks of the later sections,
// the longitudinal rows between a cell's webs with their labels and dimensions, and the transverse
// bars' layout, marks and stakes along the girder.
#include <algorithm>
#include <cmath>
#include <set>

#include "boxrebar/working_bars.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/dimension.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

// The bottom slab's bar families as the demo girder has them.
const char* const kBottomSlabBarColumns =
    "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板下层纵向受力钢筋类型] = '螺纹钢筋', "
    "[底板下层纵向受力钢筋直径] = 16, [底板上层纵向构造钢筋类型] = '螺纹钢筋', [底板上层纵向构造钢筋直径] = 12, "
    "[底板横向构造钢筋类型] = '螺纹钢筋', [底板横向构造钢筋直径] = 12, [底板横向梗腋钢筋类型] = '螺纹钢筋', "
    "[底板横向梗腋钢筋直径] = 12, [底板纵向梗腋钢筋类型] = '螺纹钢筋', [底板纵向梗腋钢筋直径] = 12, "
    "[底板下层纵向钢筋组合数] = 0;\n";

class BottomSlabRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "") {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") + kBottomSlabBarColumns + extra);
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 2, g_DrawingParameters);
        EXPECT_EQ(1, drawer->LoadBoxStructure(1.0));
        EXPECT_EQ(1, drawer->ReadBoxRebarTable());
        return drawer;
    }
    static TestGirder SimpleGirder(const char* type, int boxes, double skew = 90) {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.transectType = type;
        g.boxNumber = boxes;
        g.pierAngles = {skew, 90};
        if (std::string(type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 100;
        return g;
    }
    static std::string Group(int last, int span, int position) {
        return "Box_1_" + std::to_string(last) + "_S_" + std::to_string(span) + "_" + std::to_string(position);
    }
    static std::set<std::string> Registered() {
        std::set<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.insert(b.number);
        return out;
    }
    // The dots (closed rings of two half circles on 钢筋), by their centres.
    std::vector<AcGePoint3d> Dots(const std::string& group) const {
        std::vector<AcGePoint3d> dots;
        for (const DrawnPolyline& p : GroupPolylines(group.c_str()))
            if (p.layer == "钢筋" && p.closed && p.points.size() == 3)
                dots.push_back(AcGePoint3d((p.points[0].x + p.points[1].x) / 2, (p.points[0].y + p.points[1].y) / 2, 0));
        return dots;
    }
    std::vector<std::string> DimensionTexts(const char* group) const {
        std::vector<std::string> texts;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (Opened<AcDbDimension> d(id); d) texts.push_back(d->dimensionText() ? d->dimensionText() : "");
        return texts;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

TEST_F(BottomSlabRebar, SectionsRegisterOnceAndMarkTheLaterSectionsByTheSupport) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double skew;
        std::set<std::string> registered;
        std::vector<std::string> registeringMarks, supportMarks;
    } cases[] = {
        {"one cell, square", "单箱单室", 1, 90, {"3a", "4a", "5a", "5b"}, {"3a", "4a", "5a", "5b", "1a", "2a"},
         {"3a", "4a", "5a", "5b", "1a", "6a"}},
        {"one cell, skewed: the support's transverse bars as the plan's skewed ones", "单箱单室", 1, 60,
         {"3a", "4a", "5a", "5b"}, {"3a", "4a"}, {"3b", "4d", "5c", "5d"}},
        {"three cells: one bar across, the haunches cell by cell", "单箱多室", 3, 90,
         {"3a", "4a", "5a", "5b", "5c", "5d", "5e", "5f"}, {"3a", "4a", "5a", "5f", "2a", "2b", "2c"},
         {"3a", "4a", "5a", "5b", "5c", "5d", "5e", "5f", "6a", "6c", "6e"}},
        {"three cells, skewed: the haunch bars as those on the plan's skewed bars", "单箱多室", 3, 60,
         {"3a", "4a", "5a", "5b", "5c", "5d", "5e", "5f"}, {"3a", "4a"},
         {"3b", "4b", "5g", "5h", "5i", "5j", "5k", "5l", "6a", "6c", "6e"}},
        {"three boxes, skewed", "多箱单室", 3, 60,
         {"3a", "3b", "3c", "4a", "4b", "4c", "5a", "5b", "5c", "5d", "5e", "5f"},
         {"3a", "3b", "3c", "4a", "4b", "4c"}, {"3d", "3e", "3f", "4f", "4j", "4n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawer = Load(SimpleGirder(c.type, c.boxes, c.skew));
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(c.registered, Registered());
        const std::vector<std::string> mid = GroupTexts(Group(1, 1, 0).c_str());
        const std::vector<std::string> support = GroupTexts(Group(1, 1, -1).c_str());
        for (const std::string& mark : c.registeringMarks) EXPECT_EQ(1, Count(mid, mark)) << mark;
        for (const std::string& mark : c.supportMarks) EXPECT_EQ(1, Count(support, mark)) << mark;
        // One row per cell, and every stored dot drawn again in the support section.
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), views.bars.bottom.upperRows.size());
        EXPECT_EQ(Dots(Group(1, 1, 0)).size(), Dots(Group(1, 1, -1)).size());
        // Only mid-span sections leave the haunch bars' extents.
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), views.bars.bottom.leftHaunchWidths.size());
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), views.bars.bottom.rightHaunchCentres.size());
        // The sections drawn again into the same record: it holds the new registering section's bars,
        // not those of both.
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), views.bars.bottom.upperRows.size());
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), views.bars.bottom.leftHaunchWidths.size());
        EXPECT_EQ(Dots(Group(1, 1, 0)).size(), Dots(Group(1, 1, -1)).size());
    }
}

// A haunch bar's anchorage below the haunch ends in the lower mat, resting on the lower transverse
// bar (both ribbed 12: centres 1.3 apart), never in the cover under it.
// Webs leaning far (a bottom of 400 under roots 600 apart) and thicker at the support: the upper dots
// laid out in the mid-span cell stand in the support's web, no higher than the haunch's end where its
// line carried on leaves the web's outer face. (Webs flaring out under the deck, where they once stood
// outside the section, are refused with the box's widths.)
TEST_F(BottomSlabRebar, DotsInAThickerLeaningWebStayInIt) {
    TestGirder g;
    g.bottomWidth = 400;
    auto drawer = Load(g, "UPDATE [单箱单室箱梁横断面信息表] SET [WebPly] = 70 WHERE [Position] LIKE '%_支点';\n");
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    const std::vector<AcGePoint3d> dots = Dots(Group(3, 1, -1));
    ASSERT_FALSE(dots.empty());
    for (const AcGePoint3d& p : dots) EXPECT_TRUE(InsideOutline(views.lastSection.outline, p)) << p.x << ", " << p.y;
}

// In the elevation too: the longitudinal haunch bars at the bottom slab's thickening, anchored along
// the haunch's slope, end resting on the lower main bar, never in its cover or under the soffit.
TEST_F(BottomSlabRebar, ElevationHaunchBarsEndOnTheLowerMainBar) {
    auto drawer = Load(TestGirder{});
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    ASSERT_EQ(1, drawer->DrawBoxElevationView(false, views));
    const double cl = drawer->RebarTable.BottomLowerCover;
    int haunchBars = 0;
    for (const std::string& mark : Registered()) {
        if (mark[0] != '6') continue;
        const std::vector<AcGePoint3d> bar = ShapeVertices(ReferenceOf(mark));
        ASSERT_EQ(2u, bar.size()) << mark;
        ++haunchBars;
        // Each span's soffit at y 0 in the elevation's frame of the fixture: its low end on the
        // lower main bar (outer diameters 1.3 for the 12s), no lower.
        const double low = std::min(bar[0].y, bar[1].y) - views.bases.elevation.y;
        EXPECT_GE(low, cl + 1.3 - 1e-6) << mark;
    }
    EXPECT_GT(haunchBars, 0);
}

TEST_F(BottomSlabRebar, HaunchBarsEndInTheLowerMat) {
    const struct {
        const char* type;
        int boxes;
    } cases[] = {{"单箱单室", 1}, {"单箱多室", 3}, {"多箱单室", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto drawer = Load(SimpleGirder(c.type, c.boxes));
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        // The lower transverse bars ("3…", one a box), level in the fixture.
        std::vector<std::vector<AcGePoint3d>> lower;
        for (const std::string& mark : Registered())
            if (mark[0] == '3') lower.push_back(ShapeVertices(ReferenceOf(mark)));
        auto lowerBarUnder = [&](double x) {
            for (const std::vector<AcGePoint3d>& l : lower)
                if (l.size() == 2 && std::min(l[0].x, l[1].x) <= x && x <= std::max(l[0].x, l[1].x)) return l[0].y;
            return 1e300;
        };
        int bars = 0;
        for (const std::string& mark : Registered()) {
            if (mark[0] != '5') continue;
            const std::vector<AcGePoint3d> bar = ShapeVertices(ReferenceOf(mark));
            ASSERT_EQ(2u, bar.size()) << mark;
            const AcGePoint3d low = bar[0].y < bar[1].y ? bar[0] : bar[1];
            EXPECT_NEAR(lowerBarUnder(low.x) + 1.3, low.y, 1e-6) << mark;
            ++bars;
        }
        EXPECT_EQ(2 * c.boxes, bars);
    }
}

// One cell drawn by hand: the section's soffit at y = 0 from -100 to 200, the cell's floor at y = 22
// between haunches 18 high, its webs' inner faces given by their feet on the lower bar level; the
// sections' base point at the origin.
class HandMadeCell : public BottomSlabRebar {
protected:
    void SetUp() override {
        BottomSlabRebar::SetUp();
        CreateTrueTypeTextStyle("h6", "宋体", 6, 0.8, 0.0);
        g_DrawingParameters.NoteTextStyle = "h6";
        OpenGirder(TestGirder{});
        drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, 1, 2, g_DrawingParameters);
        drawer->Spans = {TestSectionRecord("单箱单室", 1)};
        drawer->Spans[0].PierAngleStart = 90;
        BoxRebarTable& t = drawer->RebarTable;
        t.BottomLongMainSpacing = 15, t.BottomLowerCover = 4.5, t.BottomUpperCover = 4.5;
        for (CString* kind : {&t.BottomLowerLongMainKind, &t.BottomUpperLongDistKind, &t.BottomTransDistKind,
                              &t.BottomTransHaunchKind})
            *kind = "螺纹钢筋";
        t.BottomLowerLongMainDia = 16, t.BottomUpperLongDistDia = 12, t.BottomTransDistDia = 12;
        t.BottomTransHaunchDia = 12;
        const AcGePoint3d tl(-100, 200, 0), tr(200, 200, 0), br(200, 0, 0), bl(-100, 0, 0);
        section.outline = {tl, tr, tr, tr, tr, tr, br, bl, tl, tl, tl, tl};
    }
    // Webs through (left, 4.5) and (right, 4.5) and the haunch tops at y = 40, the floor's corners
    // 20 inside them; `lean` moves the webs' tops outwards per unit of height.
    void Cell(double left, double right, double lean) {
        const double dy = 40 - 4.5;
        const AcGePoint3d lTop(left - lean * dy, 40, 0), rTop(right + lean * dy, 40, 0);
        const AcGePoint3d lWeb(lTop.x - lean * 60, 100, 0), rWeb(rTop.x + lean * 60, 100, 0);
        const AcGePoint3d lFloor(lTop.x + 20, 22, 0), rFloor(rTop.x - 20, 22, 0);
        const AcGePoint3d c0(lWeb.x, 150, 0), c1(rWeb.x, 150, 0);
        section.cells = {{c0, c1, rWeb, rTop, rFloor, lFloor, lTop, lWeb, c0}};
    }
    std::unique_ptr<CBoxGirderRebarDrawer> drawer;
    SectionFaces section;
    BottomSlabSectionBars registered;  // what the registering section leaves the later ones
    DrawnMarks drawnMarks;
};

TEST_F(HandMadeCell, LowerBarsCentredBetweenTheWebsAndUpperBarsOnToTheHaunchTops) {
    struct Case {
        const char* what;
        double left, right, lean;
        std::size_t lower;
        double margin;
        int extraLeft;  // upper bars left of the first lower bar
        const char* chain;  // "6×15.0", as the dimensions write it without its ".0"
    } cases[] = {
        {"103 wide: seven bars, 6.5 from the webs", 0, 103, 0, 7, 6.5, 0, "6×15"},
        {"90 wide: seven bars on the webs' lines", 0, 90, 0, 7, 0, 0, "6×15"},
        {"the first lower bar 40 right of the haunch top: two more upper bars", 34, 76, 34 / 35.5, 3, 6, 2, nullptr},
        {"50 right of it: three more", 44, 86, 44 / 35.5, 3, 6, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BottomSlabSectionBars registered;
        EraseNamedGroup("S");
        Cell(c.left, c.right, c.lean);
        drawer->DrawBottomSlabSectionRebar(section, 0, 0, registered, drawnMarks, "S", true, 0);
        ASSERT_EQ(1u, registered.lowerRows.size());
        const BoxPointList& lower = registered.lowerRows[0];
        ASSERT_EQ(c.lower, lower.size());
        EXPECT_NEAR(c.left + c.margin, lower.front().x, 1e-6);
        EXPECT_NEAR(c.right - c.margin, lower.back().x, 1e-6);
        EXPECT_NEAR(4.5, lower.front().y, 1e-6);
        const BoxPointList& upper = registered.upperRows[0];
        const int left = static_cast<int>(std::count_if(upper.begin(), upper.end(),
                                                        [&](const AcGePoint3d& p) { return p.x < lower.front().x - 1e-6; }));
        EXPECT_EQ(c.extraLeft, left);
        for (std::size_t k = 1; k < upper.size(); ++k) EXPECT_NEAR(15, upper[k].x - upper[k - 1].x, 1e-6);
        if (c.chain) {
            EXPECT_EQ(1, Count(DimensionTexts("S"), c.chain));
        }
        EXPECT_EQ(1, Count(GroupTexts("S"), "1a"));
    }
}

TEST_F(HandMadeCell, CombinationLettersInPlaceOfTheMainBarsMark) {
    drawer->RebarTable.BottomLowerLongComboCount = 3;
    Cell(0, 103, 0);
    drawer->DrawBottomSlabSectionRebar(section, 0, 0, registered, drawnMarks, "S", true, 0);
    std::vector<std::string> letters;
    for (const std::string& text : GroupTexts("S"))
        if (text.size() == 1) letters.push_back(text);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A"}), letters);
    EXPECT_EQ(0, Count(GroupTexts("S"), "1a"));
}

TEST_F(HandMadeCell, LaterSectionsDrawTheStoredRowsAtTheirOffset) {
    Cell(0, 103, 0);
    drawer->DrawBottomSlabSectionRebar(section, 0, 0, registered, drawnMarks, "S", true, 0);
    // A later section standing 20 below the sections' base point.
    drawer->DrawBottomSlabSectionRebar(section, 0, 20, registered, drawnMarks, "T", false, -1);
    const std::vector<AcGePoint3d> dots = Dots("T");
    for (const AcGePoint3d& p : registered.lowerRows[0])
        EXPECT_EQ(1, std::count_if(dots.begin(), dots.end(), [&](const AcGePoint3d& q) {
                      return std::fabs(q.x - p.x) < 1e-6 && std::fabs(q.y - (p.y - 20)) < 1e-6;
                  }));
    EXPECT_EQ(1, Count(GroupTexts("T"), "6a"));
    EXPECT_EQ(1u, registered.lowerRows.size()) << "a later section keeps nothing";
}

TEST_F(HandMadeCell, NoSpacingNoLongitudinalBars) {
    drawer->RebarTable.BottomLongMainSpacing = 0;
    Cell(0, 103, 0);
    drawer->DrawBottomSlabSectionRebar(section, 0, 0, registered, drawnMarks, "S", true, 0);
    EXPECT_TRUE(registered.lowerRows.empty());
    EXPECT_TRUE(Dots("S").empty());
    EXPECT_EQ(1, Count(GroupTexts("S"), "4a")) << "the transverse bars are drawn all the same";
}

class BottomSlabElevation : public BottomSlabRebar {
protected:
    // The sections and the elevation drawn; the stakes of the bottom slab's transverse bars, which
    // the elevation leaves the plans, in views.stakes.
    std::unique_ptr<CBoxGirderRebarDrawer> Draw(const TestGirder& g, const std::string& extra = "") {
        auto drawer = Load(g, extra);
        views = {};
        drawer->DrawBoxSectionViews(false, views);
        drawer->DrawBoxElevationView(false, views);
        return drawer;
    }
    std::vector<double> Stakes(const TestGirder& g) {
        Draw(g);
        return views.stakes.bottom;
    }
    GirderSheetViews views;
    static std::string ElevationGroup(int last) { return "Box_1_" + std::to_string(last) + "_V"; }
};

TEST_F(BottomSlabElevation, EveryPierKeepsOneBarAndTheStakesAscend) {
    struct Case {
        const char* what;
        std::vector<std::string> positions;
        std::vector<double> spans, boxes;
    } cases[] = {
        {"two spans: the common pier once", {"左边跨", "右边跨"}, {30, 30}, {2996, 2996}},
        {"three spans", {"左边跨", "中跨", "右边跨"}, {30, 30, 30}, {2996, 3000, 2996}},
        {"four spans: the middle pier by its own bar", {"左边跨", "中跨", "中跨", "右边跨"}, {30, 30, 30, 30},
         {2996, 3000, 3000, 2996}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.positions = c.positions;
        g.spanLengths = c.spans;
        g.boxLengths = c.boxes;
        const std::vector<double> stakes = Stakes(g);
        ASSERT_FALSE(stakes.empty());
        for (std::size_t i = 1; i < stakes.size(); ++i) {
            EXPECT_GT(stakes[i] - stakes[i - 1], 0.15 - 1e-9) << i;
            EXPECT_LT(stakes[i] - stakes[i - 1], 0.30) << i;
        }
        double pier = g.startStake;
        for (std::size_t i = 0; i + 1 < c.spans.size(); ++i) {
            pier += c.spans[i];
            EXPECT_EQ(1, std::count_if(stakes.begin(), stakes.end(), [&](double s) { return std::fabs(s - pier) < 1e-6; }))
                << "pier " << i + 1;
        }
    }
}

TEST_F(BottomSlabElevation, ASimpleSpanKeepsTheCoverAtItsEnds) {
    TestGirder g = SimpleGirder("单箱单室", 1);
    const std::vector<double> stakes = Stakes(g);
    // 2996 long, cover 4.5 and spacing 15: 199 spaces over 2987, 2 over, shared by the two end gaps.
    ASSERT_EQ(200u, stakes.size());
    const double start = g.startStake + 0.02;
    EXPECT_NEAR(start + 0.045, stakes.front(), 1e-9);
    EXPECT_NEAR(start + 0.045 + 0.16, stakes[1], 1e-9);
    EXPECT_NEAR(start + 29.96 - 0.045, stakes.back(), 1e-9);
}

TEST_F(BottomSlabElevation, HaunchBarsOnceForEveryBoxOnlyWhereTheSlabThickens) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double supportPly;
        std::set<std::string> haunchMarks;
        std::vector<std::string> shown;
    } cases[] = {
        {"one cell", "单箱单室", 1, 37, {"6a", "6b"}, {"6a", "6b"}},
        {"no thickening: no haunch bar", "单箱单室", 1, 22, {}, {}},
        {"three cells: the left bar shows the third mark, the right one all three", "单箱多室", 3, 37,
         {"6a", "6b", "6c", "6d", "6e", "6f"}, {"6e", "6b", "6d", "6f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = SimpleGirder(c.type, c.boxes);
        g.bottomPly[1] = c.supportPly;
        g.d = c.supportPly - g.bottomPly[0];
        auto drawer = Draw(g);
        std::set<std::string> haunch;
        for (const std::string& mark : Registered())
            if (mark[0] == '6') haunch.insert(mark);
        EXPECT_EQ(c.haunchMarks, haunch);
        const std::vector<std::string> texts = GroupTexts(ElevationGroup(1).c_str());
        int shown = 0;
        for (const std::string& text : texts) shown += text[0] == '6' ? 1 : 0;
        EXPECT_EQ(static_cast<int>(c.shown.size()), shown);
        for (const std::string& mark : c.shown) EXPECT_EQ(1, Count(texts, mark)) << mark;
    }
}

TEST_F(BottomSlabElevation, WebChangeMarksBySpanForAMultiCellBoxBySpanAndBoxOtherwise) {
    struct Case {
        const char* what;
        const char* type;
        std::vector<std::string> marks;
    } cases[] = {
        {"two cells", "单箱多室", {"4d", "4e", "4h", "4i", "4l", "4m"}},
        {"two boxes", "多箱单室", {"4e", "4f", "4m", "4n", "4u", "4v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.transectType = c.type;
        g.boxNumber = 2;
        if (std::string(c.type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 275;
        Draw(g);
        const std::vector<std::string> drawn = GroupTexts(ElevationGroup(3).c_str());
        for (const std::string& mark : c.marks) EXPECT_EQ(1, Count(drawn, mark)) << mark;
        EXPECT_GE(Count(drawn, "3a"), 6);
        EXPECT_GE(Count(drawn, "4a"), 6);
    }
}

}  // namespace
