// The webs' bars in the girder's elevation, drawn on hand-made elevations of the test girders: the
// stirrup zones of one and of three spans, the mid-span gap, the stirrups under the groove, the
// skeleton details by the webs' slope, the bent bars by their flags, the diagonals at the ends, the
// bars over the supports and the mirrored bars.
#include <algorithm>
#include <cmath>
#include <set>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/dimension.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

class WebElevationRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    // The girder's sections drawn (they leave the faces the elevation reads), then its elevation's
    // webs drawn on an outline of the spans side by side from x = 0, 180 deep, into "E".
    std::unique_ptr<CBoxGirderRebarDrawer> Draw(const TestGirder& g, const std::string& extra = "") {
        EraseNamedGroup("E");
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") +
                          WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/") + extra);
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 3, g_DrawingParameters);
        EXPECT_EQ(1, drawer->LoadBoxStructure(1.0));
        EXPECT_EQ(1, drawer->ReadBoxRebarTable());
        GirderSheetViews views;
        EXPECT_EQ(1, drawer->DrawBoxSectionViews(false, views));
        BoxPointList outline;
        double x = 0;
        for (const BoxSectionRecord& r : drawer->Spans) {
            const double L = r.BoxLength;
            outline.insert(outline.end(), {AcGePoint3d(x + L, 0, 0), AcGePoint3d(x, 0, 0), AcGePoint3d(x, 180, 0),
                                           AcGePoint3d(x + L, 180, 0)});
            x += L;
        }
        outline_ = outline;
        drawer->DrawWebElevationRebar(outline, views.lastSection, views.marks, "E");
        return drawer;
    }
    static TestGirder OneSpan(double boxLength = 2996) {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {(boxLength + 4) / 100};  // 2 cm at each end
        g.boxLengths = {boxLength};
        g.webPly[1] = 45;
        return g;
    }
    static TestGirder ThreeSpans() {
        TestGirder g;
        g.webPly[1] = 45;
        return g;
    }
    // The stirrups: upright bars on 钢筋 of the stirrup's width (ribbed 12: 1.3), by x.
    std::vector<DrawnPolyline> StirrupBars(const char* group) const {
        std::vector<DrawnPolyline> out;
        for (const DrawnPolyline& p : GroupPolylines(group))
            if (p.layer == "钢筋" && p.points.size() == 2 && std::fabs(p.points[0].x - p.points[1].x) < 1e-9 &&
                std::fabs(p.width - 1.3) < 1e-9)
                out.push_back(p);
        std::sort(out.begin(), out.end(), [](const DrawnPolyline& a, const DrawnPolyline& b) { return a.points[0].x < b.points[0].x; });
        return out;
    }
    std::vector<double> StirrupXs() const {
        std::vector<double> xs;
        for (const DrawnPolyline& p : StirrupBars("E")) xs.push_back(p.points[0].x);
        return xs;
    }
    static int Within(const std::vector<double>& xs, double a, double b) {
        return static_cast<int>(std::count_if(xs.begin(), xs.end(), [&](double x) { return x > a - 1e-6 && x < b + 1e-6; }));
    }
    static std::set<std::string> Registered(const std::string& prefix = "") {
        std::set<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars())
            if (b.number.rfind(prefix, 0) == 0) out.insert(b.number);
        return out;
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
    BoxPointList outline_;
};

TEST_F(WebElevationRebar, OneSpanHasOuterEndsAtBothEnds) {
    Draw(OneSpan());
    const std::vector<double> xs = StirrupXs();
    // From the cover on: the diaphragm zone of five at 10 (50 - 4.5 holds four spaces), then ten at
    // 10 in the end zone; the same from the other end.
    for (double x : {4.5, 14.5, 44.5, 54.5, 144.5, 2996 - 4.5, 2996 - 44.5, 2996 - 144.5})
        EXPECT_EQ(1, Within(xs, x, x)) << x;
    EXPECT_EQ(15, Within(xs, 0, 150));
    EXPECT_EQ(15, Within(xs, 2996 - 150, 2996));
    // Only the stirrups within the groove's 8 cm of an end are short, and each end's is a record.
    const std::vector<DrawnPolyline> bars = StirrupBars("E");
    const double full = bars[1].points[1].y - bars[1].points[0].y;
    EXPECT_LT(bars.front().points[1].y - bars.front().points[0].y, full);
    EXPECT_LT(bars.back().points[1].y - bars.back().points[0].y, full);
    EXPECT_NEAR(full, bars[bars.size() - 2].points[1].y - bars[bars.size() - 2].points[0].y, 1e-9);
    EXPECT_EQ(1, ReadRebarBar("999")->count);
    EXPECT_EQ(1, ReadRebarBar("998")->count);
    // No bars over inner supports.
    EXPECT_TRUE(Registered("G").empty());
}

TEST_F(WebElevationRebar, ThreeSpansCountTheirEndZonesByPlaceAndShareTheJointStirrup) {
    Draw(ThreeSpans());
    const std::vector<double> xs = StirrupXs();
    const double j1 = 2996, j2 = 5996, end = 8992;
    // One stirrup on each joint; beside it the right diaphragm zone of five and the left of six.
    EXPECT_EQ(1, Within(xs, j1, j1));
    EXPECT_EQ(11, Within(xs, j1 - 50, j1 + 50));
    EXPECT_EQ(11, Within(xs, j2 - 50, j2 + 50));
    // End zones at 10 beyond the diaphragm zones: outer 10, inner 8, the middle span 8 at each end.
    EXPECT_EQ(10, Within(xs, 54.5, 144.5));
    EXPECT_EQ(8, Within(xs, j1 - 130, j1 - 60));
    EXPECT_EQ(0, Within(xs, j1 - 139, j1 - 131));
    EXPECT_EQ(8, Within(xs, j1 + 60, j1 + 130));
    EXPECT_EQ(8, Within(xs, j2 - 130, j2 - 60));
    EXPECT_EQ(8, Within(xs, j2 + 60, j2 + 130));
    EXPECT_EQ(10, Within(xs, end - 144.5, end - 54.5));
    // The right-angle bars over the two piers.
    EXPECT_EQ(std::set<std::string>({"G1"}), Registered("G"));
    EXPECT_EQ(2, ReadRebarBar("G1")->count);
}

TEST_F(WebElevationRebar, TheMidSpanGapIsFilledFromBothSidesAndDimensioned) {
    // The end zones close at 144.5 and L - 144.5; the mid-span zone steps 20 from both sides while
    // 60 or more is left.
    struct Case {
        const char* what;
        double boxLength;
        int midStirrups;
        const char* gapText;
    } cases[] = {
        {"3 spacings left: filled", 2949, 2 * 66, "20"},
        {"2.5 spacings left: one in the middle", 2979, 2 * 66 + 1, "2×25"},
        {"1.5 spacings left: none", 2959, 2 * 66, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draw(OneSpan(c.boxLength));
        const std::vector<double> xs = StirrupXs();
        EXPECT_EQ(c.midStirrups, Within(xs, 144.5 + 1, c.boxLength - 144.5 - 1));
        EXPECT_EQ(1, Count(DimensionTexts("E"), c.gapText));
    }
}

TEST_F(WebElevationRebar, StirrupsWithinTheGroovesWidthAreShortEvenWithoutAGroove) {
    // No depth, 15 wide: the chords run square to the ends, the two stirrups within 15 cm stay short.
    // Top bars of 20 (2.2), bottom bars of 16 (1.75).
    Draw(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板边跨梁端伸缩缝预留槽深度] = 0, "
                    "[顶板边跨梁端伸缩缝预留槽宽度] = 15, [顶板上层纵向受力钢筋直径] = 20;\n");
    const std::vector<DrawnPolyline> bars = StirrupBars("E");
    ASSERT_GT(bars.size(), 4u);
    // The short top: top - cover + (stirrup + bottom bar) / 2, against top - cover + (stirrup + top bar) / 2.
    // (The test row's covers are 4.5.)
    const double shortTop = 180 - 4.5 + (1.3 + 1.75) / 2, fullTop = 180 - 4.5 + (1.3 + 2.2) / 2;
    for (std::size_t i : {std::size_t(0), std::size_t(1), bars.size() - 2, bars.size() - 1})
        EXPECT_NEAR(shortTop, bars[i].points[1].y, 1e-9) << i;
    EXPECT_NEAR(fullTop, bars[2].points[1].y, 1e-9);
    EXPECT_NEAR(fullTop, bars[bars.size() - 3].points[1].y, 1e-9);
    EXPECT_EQ(1, ReadRebarBar("999")->count);
    EXPECT_EQ(1, ReadRebarBar("998")->count);
}

TEST_F(WebElevationRebar, SkeletonDetailsFollowTheWebsSlope) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double bottomWidth;
        std::vector<std::string> titles;
        bool lengthened;
    } cases[] = {
        {"upright webs: A", "单箱单室", 1, 600, {"A骨架钢筋"}, false},
        {"inclined webs of one cell: A stretched to the slant", "单箱单室", 1, 540, {"A骨架钢筋"}, true},
        {"inclined outer webs of three cells: A and B", "单箱多室", 3, 540, {"A骨架钢筋", "B骨架钢筋"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan();
        g.transectType = c.type;
        g.boxNumber = c.boxes;
        g.bottomWidth = c.bottomWidth;
        Draw(g);
        std::vector<std::string> titles;
        for (const std::string& text : GroupTexts("E_GuJia"))
            if (text.find("骨架钢筋") != std::string::npos) titles.push_back(text);
        EXPECT_EQ(c.titles, titles);
        // Detail A's bottom chord runs 2.5 depths under the elevation's, lower still when stretched.
        const std::optional<RebarBar> bt1 = ReadRebarBar("Bt1");
        ASSERT_TRUE(bt1);
        const std::optional<RebarBar> at = ReadRebarBar("At");
        ASSERT_TRUE(at);
        EXPECT_EQ(c.titles.size() == 2, ReadRebarBar("Bt2").has_value());
        double lowest = 1e300;
        for (const DrawnPolyline& p : GroupPolylines("E_GuJia")) for (const AcGePoint3d& q : p.points) lowest = std::min(lowest, q.y);
        if (c.titles.size() == 1) {
            if (c.lengthened) EXPECT_LT(lowest, -2.5 * 180 + 4.5 - 1);
            else EXPECT_NEAR(-2.5 * 180 + 4.5, lowest, 1e-9);
        }
    }
}

TEST_F(WebElevationRebar, BentBarsFollowTheirFlags) {
    // Three spans: span parts and support parts as the flags give them.
    struct Case {
        const char* flags;
        std::set<std::string> marks;
    } cases[] = {
        {"C", {"C1"}},                      // both: one bar through the girder
        {"F", {"C1A", "C1B", "C1C"}},       // span parts only, one a span
        {"F,C", {"C1A", "C1B"}},            // support parts only, one over each pier
        {"C,F", {"C1A", "C1B", "C1C"}},     // span parts only
        {"F,F", {}},                        // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Draw(ThreeSpans(), std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板骨架中弯起钢筋根数] = 1, "
                                       "[腹板骨架中弯起钢筋信息] = '螺纹钢筋,28,150,300,300,") +
                               c.flags + "/';\n");
        EXPECT_EQ(c.marks, Registered("C"));
        for (const std::string& mark : c.marks) EXPECT_EQ(1, ReadRebarBar(mark)->count) << mark;
    }
}

TEST_F(WebElevationRebar, DiagonalsAtTheGirdersEndsAndTheirMirrorImages) {
    // One span, no bent bars: diagonals "C", the end bar "D"; each drawn again mirrored.
    struct Case {
        int outerCount;
        std::set<std::string> diagonals;
    } cases[] = {{3, {"C1", "C3"}}, {1, {}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outerCount);
        Draw(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板骨架中弯起钢筋根数] = 0, "
                        "[腹板骨架边跨外端斜筋根数] = " + std::to_string(c.outerCount) + ";\n");
        EXPECT_EQ(c.diagonals, Registered("C"));
        const std::optional<RebarBar> end = ReadRebarBar("D1");
        ASSERT_TRUE(end);
        // The bar and its mirror image: two of one length.
        EXPECT_EQ(2, end->count);
        EXPECT_NEAR(end->lengths[1], end->lengths[2], 1e-9);
    }
    BoxPointList mirrored = {AcGePoint3d(9, 9, 9)};
    CBoxGirderRebarDrawer::AppendMirroredPoints({AcGePoint3d(1, 2, 0), AcGePoint3d(4, 5, 0)}, 10, &mirrored);
    ASSERT_EQ(3u, mirrored.size());
    EXPECT_EQ(AcGePoint3d(19, 2, 0), mirrored[1]);
    EXPECT_EQ(AcGePoint3d(16, 5, 0), mirrored[2]);
}

TEST_F(WebElevationRebar, BarsOverTheSupportsTurnAQuarterCircleOfTheirKindsRadius) {
    struct Case {
        const char* kind;
        double radius;  // 3 bar diameters ribbed, 1.75 plain
    } cases[] = {{"螺纹钢筋", 6.0}, {"光圆钢筋", 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Draw(ThreeSpans(), std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板骨架斜筋类型] = '") + c.kind + "';\n");
        int found = 0;
        for (const DrawnPolyline& p : GroupPolylines("E")) {
            if (p.points.size() != 6 || p.bulges.size() != 6 || p.bulges[2] == 0) continue;
            ++found;
            EXPECT_NEAR(-(std::sqrt(2.0) - 1), p.bulges[2], 1e-12);
            EXPECT_NEAR(c.radius * std::sqrt(2.0), p.points[2].distanceTo(p.points[3]), 1e-9);
            // Centred on a joint, both legs at 45°.
            const double centre = (p.points[2].x + p.points[3].x) / 2;
            EXPECT_TRUE(std::fabs(centre - 2996) < 1e-9 || std::fabs(centre - 5996) < 1e-9) << centre;
            EXPECT_NEAR(p.points[2].y - p.points[1].y, p.points[2].x - p.points[1].x, 1e-9);
        }
        EXPECT_EQ(2, found);
    }
}

}  // namespace
