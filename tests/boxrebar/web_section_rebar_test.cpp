// The webs' bars in the cross-sections: the marks and order of the webs of each section kind, the
// stirrup round its skeleton, the bent bars passing through each section, the support's extra side
// bars and widened stirrups, the boxed letters, the dimension texts, the later section's height,
// and the rows the web drawing refuses.
#include <algorithm>
#include <cmath>
#include <set>

#include "boxrebar/web_bent_bars.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/dimension.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

constexpr const char* kTwoBentBars = "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/";

class WebSectionRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "",
                                                int mode = 3) {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") + WebBarColumns(2, kTwoBentBars) + extra);
        auto drawer =
            std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), mode, g_DrawingParameters);
        EXPECT_EQ(1, drawer->LoadBoxStructure(1.0));
        return drawer;
    }
    static TestGirder OneSpan(const char* type = "单箱单室", int boxes = 1) {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.transectType = type;
        g.boxNumber = boxes;
        return g;
    }
    static std::string Mid() { return "Box_1_1_S_1_0"; }
    static std::string Support() { return "Box_1_1_S_1_-1"; }
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    static std::set<std::string> Registered() {
        std::set<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.insert(b.number);
        return out;
    }
    // The bars seen end-on (closed rings of two half circles on 钢筋), by their centres.
    std::vector<AcGePoint3d> Dots(const std::string& group) const {
        std::vector<AcGePoint3d> dots;
        for (const DrawnPolyline& p : GroupPolylines(group.c_str()))
            if (p.layer == "钢筋" && p.closed && p.points.size() == 3)
                dots.push_back(AcGePoint3d((p.points[0].x + p.points[1].x) / 2, (p.points[0].y + p.points[1].y) / 2, 0));
        return dots;
    }
    // The stirrups (five vertices, the last on the first), in drawing order.
    std::vector<DrawnPolyline> Stirrups(const std::string& group) const {
        std::vector<DrawnPolyline> out;
        for (const DrawnPolyline& p : GroupPolylines(group.c_str()))
            if (p.layer == "钢筋" && !p.closed && p.points.size() == 5 && p.points[0].distanceTo(p.points[4]) < 1e-9)
                out.push_back(p);
        return out;
    }
    std::vector<std::string> DimensionTexts(const std::string& group) const {
        std::vector<std::string> texts;
        for (AcDbObjectId id : GroupEntityIds(group.c_str()))
            if (Opened<AcDbDimension> d(id); d) texts.push_back(d->dimensionText() ? d->dimensionText() : "");
        return texts;
    }
    // The dots on the upright through p above (up) or below it, by their distance from p.
    static std::vector<double> DotsAlong(const std::vector<AcGePoint3d>& dots, AcGePoint3d p, bool up) {
        std::vector<double> out;
        for (const AcGePoint3d& d : dots)
            if (std::fabs(d.x - p.x) < 1e-6 && (up ? d.y > p.y + 1e-6 : d.y < p.y - 1e-6)) out.push_back(std::fabs(d.y - p.y));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(WebSectionRebar, WebsAreMarkedFromTheLeftWhateverTheirDrawingOrder) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        std::vector<std::string> faceMarks;  // in drawing order
        std::set<std::string> stirrups;
        std::vector<std::string> rows;
        std::size_t rightmostRecorded;  // the web drawn at that place of the record is the rightmost
    } cases[] = {
        {"one cell", "单箱单室", 1, {"4a", "4b", "4c", "4d"}, {"2a", "2b"}, {"A1", "B1", "A2", "B2"}, 1},
        {"three cells: the right outer web drawn second", "单箱多室", 3,
         {"4a", "4b", "4g", "4h", "4c", "4d", "4e", "4f"}, {"2a", "2b", "2c", "2d"},
         {"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}, 1},
        {"two boxes", "多箱单室", 2, {"4a", "4b", "4c", "4d", "4e", "4f", "4g", "4h"}, {"2a", "2b", "2c", "2d"},
         {"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan(c.type, c.boxes);
        if (std::string(c.type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 275;
        auto drawer = Load(g);
        ASSERT_EQ(1, drawer->ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        EXPECT_EQ(c.faceMarks, views.bars.webs.faceMarks);
        EXPECT_EQ(c.stirrups, Registered());
        const std::vector<std::string> mid = GroupTexts(Mid().c_str()), support = GroupTexts(Support().c_str());
        for (const std::string& mark : c.faceMarks) EXPECT_EQ(1, Count(mid, mark)) << mark;
        for (const std::string& mark : c.stirrups) {
            EXPECT_EQ(1, Count(mid, mark)) << mark;
            EXPECT_EQ(1, Count(support, mark)) << mark;
        }
        for (const std::string& mark : c.rows) {
            EXPECT_EQ(1, Count(mid, mark)) << mark;
            EXPECT_EQ(1, Count(support, mark)) << mark;
        }
        const std::size_t webs = c.rows.size() / 2;
        ASSERT_EQ(4 * webs, views.bars.webs.corners.size());
        double rightmost = -1e300;
        for (const AcGePoint3d& p : views.bars.webs.corners) rightmost = std::max(rightmost, p.x);
        EXPECT_DOUBLE_EQ(rightmost, views.bars.webs.corners[4 * c.rightmostRecorded + 1].x);
        // One stirrup per web in each section, the mid-span's round the recorded corners.
        const std::vector<DrawnPolyline> stirrups = Stirrups(Mid());
        ASSERT_EQ(webs, stirrups.size());
        EXPECT_EQ(webs, Stirrups(Support()).size() - (views.bars.webs.supportGroups.empty() ? 0 : webs));
        for (std::size_t w = 0; w < webs; ++w) {
            const AcGePoint3d TL = views.bars.webs.corners[4 * w], BR = views.bars.webs.corners[4 * w + 3];
            EXPECT_LT(stirrups[w].points[0].x, TL.x);
            EXPECT_GT(stirrups[w].points[2].x, BR.x);
        }
        // The faces' counts add up to the side bars, and the later section draws them all again.
        int total = 0;
        for (int n : views.bars.webs.faceCounts) total += n;
        EXPECT_EQ(static_cast<std::size_t>(total), views.bars.webs.sideBars.size());
    }
}

TEST_F(WebSectionRebar, StirrupSidesStandHalfTheirBarsOutsideTheCorners) {
    // A skeleton 30 wide and 100 high; each leg's line is (dCorner + dStirrup) / 2 outside its
    // corner bars at their height.
    struct Case {
        const char* what;
        double dTop, dBottom, dStirrup;
    } cases[] = {
        {"equal top and bottom bars: legs upright", 2.0, 2.0, 1.2},
        {"a larger bottom bar: the legs splay", 2.0, 3.0, 1.0},
    };
    auto drawer = Load(OneSpan());
    SetCurrentLayer("钢筋");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcGePoint3d corners[4] = {{0, 100, 0}, {30, 100, 0}, {30, 0, 0}, {0, 0, 0}};
        EraseNamedGroup("S");
        ASSERT_FALSE(drawer->DrawWebStirrup(corners, c.dTop, c.dBottom, c.dStirrup, "S").isNull());
        const std::vector<DrawnPolyline> s = Stirrups("S");
        ASSERT_EQ(1u, s.size());
        EXPECT_DOUBLE_EQ(c.dStirrup, s[0].width);
        const double a = (c.dTop + c.dStirrup) / 2, b = (c.dBottom + c.dStirrup) / 2;
        const AcGePoint3d *v = s[0].points.data();
        // The top side a above the top row, the bottom side b below the bottom row.
        EXPECT_NEAR(100 + a, v[0].y, 1e-9);
        EXPECT_NEAR(100 + a, v[1].y, 1e-9);
        EXPECT_NEAR(-b, v[2].y, 1e-9);
        EXPECT_NEAR(-b, v[3].y, 1e-9);
        // Each leg at the top row's height a outside, at the bottom row's b outside.
        auto xAt = [](AcGePoint3d p, AcGePoint3d q, double y) { return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y); };
        EXPECT_NEAR(30 + a, xAt(v[1], v[2], 100), 1e-9);
        EXPECT_NEAR(30 + b, xAt(v[1], v[2], 0), 1e-9);
        EXPECT_NEAR(-a, xAt(v[0], v[3], 100), 1e-9);
        EXPECT_NEAR(-b, xAt(v[0], v[3], 0), 1e-9);
    }
}

// The side bars stand inside the stirrups, their centres the side cover from their face as the
// skeleton's bars have it (the notes say the cover is measured to the longitudinal bars' centres).
TEST_F(WebSectionRebar, SideBarsStandInsideTheStirrupsAtTheSideCover) {
    auto drawer = Load(OneSpan());
    ASSERT_EQ(1, drawer->ReadBoxRebarTable());
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    const double Ds = 1.3, Dw = 1.3;  // ribbed 12 mm stirrups and side bars
    // The mid-span webs' faces (the fixture's 600 wide box, webs 45 thick, about x = 0) and the
    // stirrups' upright legs.
    const std::vector<double> faces = {-300, -255, 255, 300};
    std::vector<double> legs;
    for (const DrawnPolyline& stirrup : Stirrups(Mid()))
        for (std::size_t k = 0; k + 1 < stirrup.points.size(); ++k)
            if (std::fabs(stirrup.points[k].x - stirrup.points[k + 1].x) < 1e-9) legs.push_back(stirrup.points[k].x);
    ASSERT_EQ(4u, legs.size());
    auto nearest = [](const std::vector<double>& xs, double x) {
        return *std::min_element(xs.begin(), xs.end(), [&](double a, double b) { return std::fabs(a - x) < std::fabs(b - x); });
    };
    ASSERT_FALSE(views.bars.webs.sideBars.empty());
    for (const AcGePoint3d& p : views.bars.webs.sideBars) {
        SCOPED_TRACE(p.x);
        const double face = nearest(faces, p.x), leg = nearest(legs, p.x);
        EXPECT_NEAR(4.5, std::fabs(p.x - face), 1e-6);
        // The leg lies between the face and the bar, the bar clear of it.
        EXPECT_LT(std::fabs(leg - face), std::fabs(p.x - face));
        EXPECT_GE(std::fabs(p.x - leg), (Ds + Dw) / 2 - 1e-9);
    }
}

// A section shows the bent bars that pass through it where the skeleton's elevation has them, each
// web's row led to its mark: over three spans, a 28 over the piers only (pieces C1A, C1B), a 25 in
// the spans only (a piece a span, D1A to D1C) and a 22 along the whole girder (E1), low in the spans
// and high over the piers; none reaches the end bearings.
TEST_F(WebSectionRebar, SectionsShowTheBentBarsPassingThroughThemMarked) {
    // Plain bars of 28, 25 and 22 mm over plain bottom bars of 28: outer diameters 2.8, 2.5, 2.2;
    // top bars ribbed 16 (1.75).
    const std::string bent = "光圆钢筋,28,150,300,300,F,T/光圆钢筋,25,250,400,400,T,F/光圆钢筋,22,300,450,450,T/";
    auto drawer = Load(TestGirder{}, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板下层纵向受力钢筋类型] = '光圆钢筋', "
                                     "[底板下层纵向受力钢筋直径] = 28, [腹板骨架中弯起钢筋根数] = 3, [腹板骨架中弯起钢筋信息] = '" +
                                         bent + "';\n",
                       9);
    ASSERT_EQ(1, drawer->ReadBoxRebarTable());
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    const AcGePoint3d TL = views.bars.webs.corners[0], BL = views.bars.webs.corners[2];
    const double standOn = (2.8 + 2.5) / 2, hangUnder = (1.75 + 2.2) / 2;
    struct Case {
        const char* group;
        std::vector<double> standing, hanging;  // from the left web's first bottom and top bar
        std::vector<std::string> marks, absent;
    } cases[] = {
        {"Box_1_3_S_1_-1", {}, {}, {}, {"C1A", "D1A", "E1", "E2"}},
        {"Box_1_3_S_1_0", {standOn, standOn + 2.35}, {}, {"D1A", "D2A", "E1", "E2"}, {"C1A", "D1B"}},
        {"Box_1_3_S_1_1", {}, {hangUnder, hangUnder + 2.5}, {"C1A", "C2A", "E1", "E2"}, {"C1B", "D1A", "D1B"}},
        {"Box_1_3_S_2_0", {standOn, standOn + 2.35}, {}, {"D1B", "D2B", "E1"}, {"D1A", "C1A", "C1B"}},
        {"Box_1_3_S_2_1", {}, {hangUnder, hangUnder + 2.5}, {"C1B", "C2B", "E1"}, {"C1A", "D1B", "D1C"}},
        {"Box_1_3_S_3_0", {standOn, standOn + 2.35}, {}, {"D1C", "D2C", "E1"}, {"C1B"}},
        {"Box_1_3_S_3_1", {}, {}, {}, {"C1B", "D1C", "E1", "E2"}},
    };
    // The bars within 10 cm of the row: the skeleton's side bars stand farther on the same line.
    auto near = [](std::vector<double> d) {
        d.erase(std::remove_if(d.begin(), d.end(), [](double x) { return x > 10; }), d.end());
        return d;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const std::vector<AcGePoint3d> dots = Dots(c.group);
        const std::vector<double> standing = near(DotsAlong(dots, BL, true)), hanging = near(DotsAlong(dots, TL, false));
        ASSERT_EQ(c.standing.size(), standing.size());
        for (std::size_t i = 0; i < standing.size(); ++i) EXPECT_NEAR(c.standing[i], standing[i], 1e-9);
        ASSERT_EQ(c.hanging.size(), hanging.size());
        for (std::size_t i = 0; i < hanging.size(); ++i) EXPECT_NEAR(c.hanging[i], hanging[i], 1e-9);
        const std::vector<std::string> texts = GroupTexts(c.group);
        for (const std::string& mark : c.marks) EXPECT_EQ(1, Count(texts, mark)) << mark;
        for (const std::string& mark : c.absent) EXPECT_EQ(0, Count(texts, mark)) << mark;
    }
}

TEST_F(WebSectionRebar, TheSupportAddsSideBarsAndWidenedStirrupsOnlyWhereTheWebsThicken) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double webAtSupport, centreAtSupport;
        std::vector<std::string> extra;   // at the support
        std::vector<std::string> absent;  // there
    } cases[] = {
        {"one cell thickening", "单箱单室", 1, 70, 50, {"5a", "5b", "3a", "3c"}, {"4a", "4b"}},
        {"one cell of constant webs", "单箱单室", 1, 45, 30, {"4a", "4b", "4c", "4d"}, {"5a", "3a"}},
        {"three cells, only the middle webs thicken", "单箱多室", 3, 45, 50, {"5a", "5b", "5c", "5d", "3c", "3e"},
         {"3a", "3g"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan(c.type, c.boxes);
        g.webPly[1] = c.webAtSupport;
        g.centerWebPly[1] = c.centreAtSupport;
        auto drawer = Load(g);
        ASSERT_EQ(1, drawer->ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        const std::vector<std::string> support = GroupTexts(Support().c_str());
        for (const std::string& mark : c.extra) EXPECT_EQ(1, Count(support, mark)) << mark;
        for (const std::string& mark : c.absent) EXPECT_EQ(0, Count(support, mark)) << mark;
        // Neither is a record: only the first section's stirrups are.
        for (const std::string& mark : Registered()) EXPECT_EQ('2', mark[0]) << mark;
    }
}

TEST_F(WebSectionRebar, MiddleWebsOfAMultiCellBoxWithInclinedOuterWebsAreLabelledB) {
    struct Case {
        const char* what;
        double bottomWidth;
        int a, b;  // boxed labels: one a web, its three bars closer together than a letter is wide
    } cases[] = {
        {"upright outer webs: every row A", 600, 4, 0},
        {"inclined outer webs: the middle webs' rows B", 540, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan("单箱多室", 3);
        g.bottomWidth = c.bottomWidth;
        auto drawer = Load(g);
        ASSERT_EQ(1, drawer->ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        for (const std::string& group : {Mid(), Support()}) {
            const std::vector<std::string> texts = GroupTexts(group.c_str());
            EXPECT_EQ(c.a, Count(texts, "A")) << group;
            EXPECT_EQ(c.b, Count(texts, "B")) << group;
        }
    }
}

TEST_F(WebSectionRebar, DimensionTextsCountTheSpacesAndShowTheSpacing) {
    // Webs 45 thick: a side cover of 3.75 leaves 37.5 for the row, 7.5 leaves 30.
    struct Case {
        const char* what;
        double cover;
        int bars;
        const char* rowText;
    } cases[] = {
        {"3×12.5", 3.75, 4, "3×12.5"},
        {"a whole spacing loses its decimal", 7.5, 4, "3×10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan();
        g.webPly[1] = 45;
        auto drawer = Load(g, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板侧面保护层厚度] = " +
                                  std::to_string(c.cover) + ", [腹板纵向骨架钢筋片数] = " + std::to_string(c.bars) + ";\n");
        ASSERT_EQ(1, drawer->ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        const std::vector<std::string> texts = DimensionTexts(Mid());
        // Top and bottom row of both webs.
        EXPECT_EQ(4, Count(texts, c.rowText));
        // The side bars' chains, one an outer face: its spaces of 15 from its lowest bar to its highest.
        ASSERT_EQ(4u, views.bars.webs.faceCounts.size());
        EXPECT_EQ(views.bars.webs.faceCounts.front(), views.bars.webs.faceCounts.back());
        EXPECT_EQ(2, Count(texts, std::to_string(views.bars.webs.faceCounts.front() - 1) + "×15"));
    }
}

TEST_F(WebSectionRebar, AnyNumberOfSideBarsIsDimensioned) {
    // Side bars every 1.5 cm: about 270 on the four faces.
    auto drawer = Load(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板侧面构造钢筋间距] = 1.5;\n");
    ASSERT_EQ(1, drawer->ReadBoxRebarTable());
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    EXPECT_GT(views.bars.webs.sideBars.size(), 200u);
    const std::vector<std::string> texts = DimensionTexts(Mid());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("×1.5") != std::string::npos; }));
}

// A spacing past a face's height leaves it one side bar, marked as a face of several is: in the
// mid-span section every face's, at the support the thickened webs' moved bars.
TEST_F(WebSectionRebar, AFaceOfOneSideBarIsMarkedAsAnyOther) {
    auto drawer = Load(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板侧面构造钢筋间距] = 150;\n");
    ASSERT_EQ(1, drawer->ReadBoxRebarTable());
    GirderSheetViews views;
    ASSERT_EQ(1, drawer->DrawBoxSectionViews(false, views));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), views.bars.webs.faceCounts);
    const std::vector<std::string> mid = GroupTexts(Mid().c_str()), support = GroupTexts(Support().c_str());
    for (const char* mark : {"4a", "4b", "4c", "4d"}) EXPECT_EQ(1, Count(mid, mark)) << mark;
    for (const char* mark : {"5a", "5b"}) EXPECT_EQ(1, Count(support, mark)) << mark;
}

TEST_F(WebSectionRebar, ALaterSectionDrawsTheRecordsAtItsOwnHeight) {
    // The first section at the sections' base point y = 0, the support section 1000 lower: the
    // offset is the base's y less this view's.
    auto drawer = Load(OneSpan());
    ASSERT_EQ(1, drawer->ReadBoxRebarTable());
    const AcGePoint3d base(0, 0, 0);
    SectionBars sectionBars;
    DrawnMarks drawnMarks;
    drawer->DrawBoxSection(1, base, base, 0, "First", true, sectionBars, drawnMarks);
    drawer->DrawBoxSection(1, AcGePoint3d(0, -1000, 0), base, -1, "Later", false, sectionBars, drawnMarks);
    const std::vector<AcGePoint3d> first = Dots("First"), later = Dots("Later");
    ASSERT_FALSE(later.empty());
    // The outer faces' side bars are drawn where they were; those of the cell faces, which the webs'
    // thickening moves, stand at the thickened faces only.
    std::size_t next = 0;
    for (std::size_t f = 0; f < sectionBars.webs.faceCounts.size(); ++f)
        for (int i = 0; i < sectionBars.webs.faceCounts[f]; ++i) {
            const AcGePoint3d p = sectionBars.webs.sideBars[next++];
            const bool drawn = std::any_of(later.begin(), later.end(), [&](const AcGePoint3d& d) {
                return d.distanceTo(p - AcGeVector3d(0, 1000, 0)) < 1e-6;
            });
            EXPECT_EQ(!sectionBars.webs.faceMoves[f], drawn) << f << ": " << p.x << "," << p.y;
        }
    for (const BoxPointList& moved : sectionBars.webs.supportGroups)
        for (const AcGePoint3d& p : moved)
            EXPECT_TRUE(std::any_of(later.begin(), later.end(), [&](const AcGePoint3d& d) {
                return d.distanceTo(p - AcGeVector3d(0, 1000, 0)) < 1e-6;
            })) << p.x << "," << p.y;
    double lowest = 1e300;
    for (const AcGePoint3d& p : later) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, -900);
    EXPECT_GT(lowest, -1000);
}

TEST_F(WebSectionRebar, RowsTheWebsCannotBeLaidOutFromAreRefused) {
    struct Case {
        const char* what;
        const char* update;
        int mode;
        int read;
    } cases[] = {
        {"one skeleton bar across a web", "[腹板纵向骨架钢筋片数] = 1", 3, 0},
        {"no side-bar spacing", "[腹板侧面构造钢筋间距] = 0", 3, 0},
        {"no mid-span stirrup spacing", "[腹板跨中箍筋间距] = NULL", 3, 0},
        {"the slab drawings do not need the webs' values", "[腹板纵向骨架钢筋片数] = 1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawer = Load(OneSpan(), std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET ") + c.update + ";\n", c.mode);
        TakeMessages();
        EXPECT_EQ(c.read, drawer->ReadBoxRebarTable());
        EXPECT_EQ(c.read == 0 ? 1u : 0u, TakeMessages().size());
    }
}

TEST(WebBentBars, FlagsGiveTheSpanAndSupportPartsAndTheEndBendOnlyWithSpanParts) {
    const std::vector<BentBarSpec> specs =
        ParseBentBarSpecs("螺纹钢筋,28,150,300,310,T/螺纹钢筋,25,250,400,410,F,T/光圆钢筋,22,1,2,3,C,F/x,12,1,2,3,F,F/", 5);
    ASSERT_EQ(4u, specs.size());
    struct Expect {
        bool mid, support;
        double end;
    } expected[] = {{true, true, 150}, {false, true, 0}, {true, false, 1}, {false, false, 0}};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].mid, specs[i].ShowAtMidSpan);
        EXPECT_EQ(expected[i].support, specs[i].ShowAtSupport);
        EXPECT_DOUBLE_EQ(expected[i].end, specs[i].endDistance);
    }
    EXPECT_DOUBLE_EQ(3.0, specs[0].outerDiameter);  // ribbed 28
    EXPECT_DOUBLE_EQ(2.2, specs[2].outerDiameter);  // plain 22
    EXPECT_DOUBLE_EQ(1.2, specs[3].outerDiameter);  // an unknown kind is plain
    EXPECT_DOUBLE_EQ(410, specs[1].middleDistance);
}

}  // namespace
