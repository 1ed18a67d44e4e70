// The top slab's bars in the cross-sections and in the elevation, on test girders: the bars each
// section draws and registers, what the registering section leaves for the later ones, the marks of
// the later sections, the longitudinal rows, the transverse bars' layout and stakes along the
// girder, and dimension texts that stand clear of the views' marks and texts.
#include <algorithm>
#include <cmath>
#include <set>

#include "draw/dimension_styles.h"
#include "draw/dimension_text_placement.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

class TopSlabRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    // The girder with its rebar row (the construction bars per side and the combinations as given),
    // loaded and read.
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "", int combos = 0) {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), combos, combos ? "100,100/100,100" : "") + kTopSlabBarColumns + extra);
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 1, g_DrawingParameters);
        EXPECT_EQ(1, drawer->LoadBoxStructure(1.0));
        EXPECT_EQ(1, drawer->ReadBoxRebarTable());
        return drawer;
    }
    static std::string Group(int last, int position) {
        return "Box_1_" + std::to_string(last) + "_S_1_" + std::to_string(position);
    }
    // The transverse bars of a section: its open polylines on 钢筋 of more than a dot's two points.
    std::vector<DrawnPolyline> Bars(const std::string& group) const {
        std::vector<DrawnPolyline> bars;
        for (const DrawnPolyline& p : GroupPolylines(group.c_str()))
            if (p.layer == "钢筋" && !p.closed) bars.push_back(p);
        return bars;
    }
    // The dots (closed rings of two half circles on 钢筋), by their centres.
    std::vector<AcGePoint3d> Dots(const std::string& group) const {
        std::vector<AcGePoint3d> dots;
        for (const DrawnPolyline& p : GroupPolylines(group.c_str()))
            if (p.layer == "钢筋" && p.closed && p.points.size() == 3)
                dots.push_back(AcGePoint3d((p.points[0].x + p.points[1].x) / 2, (p.points[0].y + p.points[1].y) / 2, 0));
        return dots;
    }
    static std::set<std::string> Registered() {
        std::set<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.insert(b.number);
        return out;
    }
    int Count(const std::vector<std::string>& texts, const std::string& text) const {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

TEST_F(TopSlabRebar, RegisteringSectionBarsByKindOfSection) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        std::set<std::string> registered;
        std::vector<std::size_t> lowerBarPoints;  // of each cell's lower transverse bar
    } cases[] = {
        {"one cell: its lower bar bends under the crown", "单箱单室", 1, {"5a", "6a", "6b", "7a", "8a", "8b"}, {3}},
        {"two cells: straight lower bars", "单箱多室", 2, {"5a", "6a", "6b", "7a", "7b", "8a", "8b", "8c", "8d"}, {2, 2}},
        {"three boxes: the joints' bars after the cells'", "多箱单室", 3,
         {"5a", "6a", "6b", "7a", "7b", "7c", "7p", "7q", "8a", "8b", "8c", "8d", "8e", "8f", "8ae", "8af", "8ag", "8ah"},
         {2, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.transectType = c.type;
        g.boxNumber = c.boxes;
        if (std::string(c.type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 100;
        auto drawer = Load(g);
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(c.registered, Registered());
        ASSERT_EQ(c.lowerBarPoints.size(), views.bars.top.cellLowerLengths.size());
        // Each cell's lower bar: the registered record's shape.
        std::vector<std::size_t> points;
        for (const DrawnPolyline& bar : Bars(Group(1, 0)))
            if (bar.points.size() == 3 && std::fabs(bar.points[1].x) < 1e-6) points.push_back(3);
        if (c.lowerBarPoints == std::vector<std::size_t>{3}) {
            EXPECT_EQ(1u, points.size());
        }
        EXPECT_EQ(c.lowerBarPoints.size(), views.bars.top.upperCellDots.size());
        EXPECT_EQ(c.lowerBarPoints.size(), views.bars.top.lowerCellDots.size());
        // The sections drawn again into the same record: it holds the new registering section's bars,
        // not those of both.
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(c.lowerBarPoints.size(), views.bars.top.cellLowerLengths.size());
        EXPECT_EQ(c.lowerBarPoints.size(), views.bars.top.upperCellDots.size());
    }
}

TEST_F(TopSlabRebar, LaterSectionsRepeatTheBarsUnderTheirOwnMarks) {
    struct Case {
        const char* what;
        double skew;
        std::vector<const char*> marks;
    } cases[] = {
        {"square: the cantilever bars keep their marks", 90, {"5b", "6a", "6b", "7d", "8g", "8h", "9a"}},
        {"skewed: the cantilever bars are marked apart", 60, {"5b", "6c", "6e", "7d", "8g", "8h", "9a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.pierAngles = {c.skew, 90, 90, 90};
        auto drawer = Load(g);
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        const std::vector<std::string> support = GroupTexts(Group(3, -1).c_str());
        for (const char* mark : c.marks) EXPECT_EQ(1, Count(support, mark)) << mark;
        // Nothing of the later section is registered.
        EXPECT_EQ((std::set<std::string>{"5a", "6a", "6b", "7a", "8a", "8b"}), Registered());
        // The support's narrower cell keeps the mid-span bar's length about its centre.
        ASSERT_EQ(1u, views.bars.top.cellLowerLengthsAtSupport.size());
        EXPECT_NEAR(views.bars.top.cellLowerLengths[0], views.bars.top.cellLowerLengthsAtSupport[0], 1e-6);
        // Every stored lower dot is drawn again on the support's thicker ceiling.
        const std::size_t lower = views.bars.top.lowerCellDots[0].size();
        std::size_t under = 0;
        for (const AcGePoint3d& p : Dots(Group(3, -1)))
            for (const AcGePoint3d& q : views.bars.top.lowerCellDots[0])
                if (std::fabs(p.x - q.x) < 1e-6 && p.y < q.y - 1) ++under;
        EXPECT_EQ(lower, under) << Dots(Group(3, -1)).size();
    }
}

// A haunch of no width (its height given or not) is none. Before, a haunch left 0 wide but 20 high
// drew a bar up the web's face that the sheet never detailed.
TEST_F(TopSlabRebar, CellsWithoutTopHaunchesKeepNoHaunchBar) {
    for (const double height : {0.0, 20.0}) {
        SCOPED_TRACE(height);
        TestGirder g;
        g.chamfers[0] = 0;
        g.chamfers[1] = height;
        auto drawer = Load(g);
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(std::vector<double>{0}, views.bars.top.leftHaunchLengths);
        EXPECT_EQ(std::vector<double>{0}, views.bars.top.rightHaunchCentres);
        EXPECT_EQ((std::set<std::string>{"5a", "6a", "6b", "7a"}), Registered());
    }
}

TEST_F(TopSlabRebar, ACantileverWithoutUndersideDrawsNoBar) {
    TestGirder g;
    g.suspend1 = g.suspend2 = 0;
    g.h1 = g.h2 = g.h3 = 55;
    auto drawer = Load(g);
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    EXPECT_TRUE(Bars(Group(3, 0)).empty());
    EXPECT_TRUE(Dots(Group(3, 0)).empty());
    EXPECT_TRUE(Registered().empty());
}

TEST_F(TopSlabRebar, UpperRowsByConstructionBarsAndCombinations) {
    struct Case {
        const char* what;
        int perSide;
        int combos;
        int mainMarks, constructionMarks, letters;
    } cases[] = {
        {"no construction bars", 0, 0, 3, 0, 0},
        {"two a side", 2, 0, 3, 2, 0},
        // A lone bar makes no row: it is led on its own. Before, it was left unmarked.
        {"one a side", 1, 0, 3, 2, 0},
        {"every cantilever bar a construction bar", 100, 0, 1, 2, 0},
        {"combined main bars get their letters", 2, 2, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        auto drawer = Load(g, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向构造钢筋单侧根数] = " +
                                  std::to_string(c.perSide) + ";\n",
                           c.combos);
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        const std::vector<std::string> texts = GroupTexts(Group(3, 0).c_str());
        EXPECT_EQ(c.mainMarks, Count(texts, "1a"));
        EXPECT_EQ(c.constructionMarks, Count(texts, "2a") + Count(texts, "2b"));
        EXPECT_EQ(c.letters > 0, Count(texts, "A") > 0 && Count(texts, "B") > 0);
    }
}

TEST_F(TopSlabRebar, CantileverLowerDotsGoOnToTheWebJunction) {
    // Webs leaning out: the upper bars stop where the web's face meets their level, 18 cm outside
    // the junction; the lower layer goes on at the spacing to the junction.
    TestGirder g;
    g.bottomWidth = 500;
    auto drawer = Load(g);
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    const BoxPointList& outline = views.lastSection.outline;
    const AcGePoint3d junction = outline[outline.size() - 4];
    const double top = outline[0].y;
    int upper = 0, lower = 0;
    for (const AcGePoint3d& p : Dots(Group(3, 0))) {
        if (p.x > junction.x + 1e-6) continue;
        (p.y > top - 10 ? upper : lower) += 1;
    }
    EXPECT_EQ(19, upper);
    EXPECT_EQ(20, lower);
}

// A cantilever part of no width is a step in its underside, not a line to lay bars along; a web
// leaning out past the deck's edge ends the upper row at the edge's cover. Before, the dots of the
// lower layer ran along the step out of the section, and the upper row past the edge.
TEST_F(TopSlabRebar, CantileverPartsOfNoWidthKeepTheDotsInside) {
    const struct {
        const char* what;
        double suspend1, suspend2;
    } cases[] = {{"no tip part", 0, 50}, {"no root part", 250, 0}, {"a root part only a little wide", 250, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.suspend1 = c.suspend1;
        g.suspend2 = c.suspend2;
        auto drawer = Load(g);
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        for (const AcGePoint3d& p : Dots(Group(3, 0))) EXPECT_TRUE(InsideOutline(views.lastSection.outline, p)) << p.x << ", " << p.y;
    }
}

// A support section's haunch much steeper than the mid-span one's: the lower dots laid out over the
// mid-span haunch keep to the support's haunch without running down its line carried on. Before,
// they stood metres under the section.
TEST_F(TopSlabRebar, ASteeperHaunchAtTheSupportKeepsTheDotsInTheSection) {
    TestGirder g;
    auto drawer = Load(g, "UPDATE [单箱单室箱梁横断面信息表] SET [CavityTopWidth] = 0.6 WHERE [Position] LIKE '%_支点';\n");
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    const std::vector<AcGePoint3d> dots = Dots(Group(3, -1));
    ASSERT_FALSE(dots.empty());
    const BoxPointList& outline = views.lastSection.outline;
    double low = outline[0].y, high = outline[0].y;
    for (const AcGePoint3d& p : outline) low = std::min(low, p.y), high = std::max(high, p.y);
    for (const AcGePoint3d& p : dots) {
        EXPECT_GT(p.y, low) << p.x << ", " << p.y;
        EXPECT_LT(p.y, high) << p.x << ", " << p.y;
    }
}

// Webs leaning far out (no tip part to the cantilevers) under a slab and webs thicker at the support:
// the lower dots laid out in the mid-span cell stand in the support's web, no lower than the haunch's
// end where its line carried on leaves the web's outer face. Before, they stood outside the section.
// A web leaning out further still (a deck twice the usual width over the same bottom) leaves the
// haunch's end height outside too: the dots stand where they were laid out, in the thicker slab.
TEST_F(TopSlabRebar, DotsInAThickerWebLeaningOutStayInIt) {
    const struct {
        const char* what;
        double suspend1, topWidth;
    } cases[] = {{"no tip part", 0, 1200}, {"a deck twice as wide", 250, 2400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.suspend1 = c.suspend1;
        g.topWidth = c.topWidth;
        auto drawer = Load(g, "UPDATE [单箱单室箱梁横断面信息表] SET [TopDeckPly] = 45, [WebPly] = 70 "
                              "WHERE [Position] LIKE '%_支点';\n");
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        const std::vector<AcGePoint3d> dots = Dots(Group(3, -1));
        ASSERT_FALSE(dots.empty());
        for (const AcGePoint3d& p : dots) EXPECT_TRUE(InsideOutline(views.lastSection.outline, p)) << p.x << ", " << p.y;
    }
}

class TopSlabElevation : public TopSlabRebar {
protected:
    std::vector<double> Stakes(const TestGirder& g) {
        auto drawer = Load(g);
        GirderSheetViews views;
        drawer->DrawBoxSectionViews(false, views);
        drawer->DrawBoxElevationView(false, views);
        return views.stakes.top;
    }
};

TEST_F(TopSlabElevation, EveryPierKeepsOneBarAndTheStakesAscend) {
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

TEST_F(TopSlabElevation, ASimpleSpanCentresItsBars) {
    struct Case {
        const char* what;
        double length;  // cm; the girder centred in a span 4 cm longer
        std::vector<double> innerGaps;  // the gaps next to the span's middle, cm
    } cases[] = {
        {"even count: the two innermost bars one spacing apart", 1000, {15}},
        {"odd count: the middle bar one spacing from each neighbour", 1015, {15, 15}},
        {"one bar: at the middle", 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {(c.length + 4) / 100};
        g.boxLengths = {c.length};
        g.diaphragm = 10, g.a = 5, g.webChange = 5;
        const std::vector<double> stakes = Stakes(g);
        const double start = g.startStake + 0.04 / 2, middle = start + c.length / 200;
        if (c.innerGaps.empty()) {
            ASSERT_EQ(1u, stakes.size());
            EXPECT_NEAR(middle, stakes[0], 1e-9);
            continue;
        }
        // Both ends keep the groove, the cover and half the remainder.
        const double A = c.length - 2 * 4.5 - 2 * 8, r = A - std::floor(A / 15) * 15;
        EXPECT_NEAR(start + 0.125, stakes.front(), 1e-9);
        EXPECT_NEAR(start + 0.125 + (15 + r / 2) / 100, stakes[1], 1e-9);
        const std::size_t mid = stakes.size() / 2;
        if (c.innerGaps.size() == 1) {
            EXPECT_NEAR(0.15, stakes[mid] - stakes[mid - 1], 1e-9);
        } else {
            EXPECT_NEAR(0.15, stakes[mid] - stakes[mid - 1], 1e-9);
            EXPECT_NEAR(0.15, stakes[mid + 1] - stakes[mid], 1e-9);
            EXPECT_NEAR(middle, stakes[mid], 1e-9);
        }
    }
}

// A groove of no depth or of no width is none: the first transverse bar stands the cover from the
// girder's end, as the details have it. Before, a groove of width 8 and no depth still moved it 8 in.
TEST_F(TopSlabElevation, AGrooveOfNoDepthOrNoWidthMovesNoBar) {
    const struct {
        double depth, width, first;  // cm; the first bar from the girder's end, m
    } cases[] = {{6, 8, 0.125}, {0, 8, 0.045}, {6, 0, 0.045}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + " x " + std::to_string(c.width));
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {10.04};
        g.boxLengths = {1000};
        g.diaphragm = 10, g.a = 5, g.webChange = 5;
        auto drawer = Load(g, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET "
                              "[顶板边跨梁端伸缩缝预留槽深度] = " + std::to_string(c.depth) +
                                  ", [顶板边跨梁端伸缩缝预留槽宽度] = " + std::to_string(c.width) + ";\n");
        GirderSheetViews views;
        drawer->DrawBoxSectionViews(false, views);
        drawer->DrawBoxElevationView(false, views);
        ASSERT_FALSE(views.stakes.top.empty());
        EXPECT_NEAR(g.startStake + 0.02 + c.first, views.stakes.top.front(), 1e-9);
    }
}

TEST_F(TopSlabElevation, HaunchBarsOnlyWhereTheSlabThickens) {
    TestGirder g;
    g.structureType = "简支等截面箱梁桥";
    g.spanLengths = {30};
    g.boxLengths = {2996};
    std::vector<double> stakes = Stakes(g);
    EXPECT_TRUE(Registered().count("9a") && Registered().count("9b"));

    g.b = 0;
    g.topPly[1] = g.topPly[0];
    stakes = Stakes(g);
    EXPECT_FALSE(Registered().count("9a") || Registered().count("9b"));
}

TEST_F(TopSlabElevation, NoDimensionTextMeetsAMarkOrAnotherText) {
    // A girder whose sections and slab are small beside the texts: the
    // outline's chains crowd at the supports and the girder's ends, the marks hang over the spacing
    // rows.
    TestGirder g;
    g.positions = {"左边跨", "右边跨"};
    g.spanLengths = {30, 30};
    g.boxLengths = {2996, 2996};
    // The demo sheet's scale: texts 180 high.
    CreateShxTextStyle("中文_4号", "FSDB_E", "FSDB", 180, 0.7, 0);
    CreateDimStyle("中文_4号", "中文_4号");
    g_DrawingParameters.NoteTextStyle = g_DrawingParameters.DimTextStyle = "中文_4号";
    Stakes(g);
    struct Box {
        TextBox box;
        bool dimension;
        std::string text;
    };
    for (const std::string& group : GroupNames()) {
        if (group.rfind("Box_", 0) != 0) continue;
        SCOPED_TRACE(group);
        std::vector<Box> boxes;
        const AcDbObjectIdArray ids = GroupEntityIds(group.c_str());
        for (int i = 0; i < ids.length(); ++i) {
            Opened<AcDbEntity> e(ids[i]);
            AcDbExtents x;
            auto add = [&](const AcDbEntity& shown, bool dimension, const std::string& text) {
                AcDbExtents ext;
                if (shown.getGeomExtents(ext) == Acad::eOk)
                    boxes.push_back({{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y}, dimension, text});
            };
            if (const auto* d = AcDbDimension::cast(e.get())) {
                for (const auto& part : d->buildGeometry())
                    if (AcDbText::cast(part.get())) add(*part, true, d->formattedText());
            } else if (const auto* t = AcDbText::cast(e.get())) {
                add(*t, false, t->textString());
            } else if (AcDbCircle::cast(e.get())) {
                add(*e.get(), false, "a mark");
            } else if (const auto* p = AcDbPolyline::cast(e.get()); p && e->layer() != "钢筋" && p->numVerts() == 3 &&
                                                                   p->isClosed() && p->hasBulges()) {
                add(*p, false, "a mark");
            }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                if (i == j || !boxes[i].dimension || (j < i && boxes[j].dimension)) continue;
                EXPECT_FALSE(TextBoxesMeet(boxes[i].box, boxes[j].box, 0)) << boxes[i].text << " meets " << boxes[j].text;
            }
        }
    }
}

}  // namespace
