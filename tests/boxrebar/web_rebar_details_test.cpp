// The webs' bars turned into details: the per-web marks each section kind ends with, the chords'
// shapes with and without the groove, the bent bars cut into pieces, the stirrups' laps, the
// groove stirrups' leader texts, and the whole drawing run ending with final numbers only.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "boxrebar/web_skeleton_marks.h"
#include "boxrebar/working_bars.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

// A detail's three outlines (the average, the longest and the shortest bar), none missing.
std::array<std::vector<AcGePoint3d>, 3> Outlines(const std::string& mark) {
    char* handles[3] = {nullptr, nullptr, nullptr};
    std::array<std::vector<AcGePoint3d>, 3> out;
    if (ReadRebarDetailReference(mark.c_str(), &handles[0], &handles[1], &handles[2]))
        for (int i = 0; i < 3; ++i) {
            AcDbObjectId id;
            if (handles[i] && *handles[i]) WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(handles[i]));
            out[static_cast<std::size_t>(i)] = ShapeVertices(id);
        }
    for (char* h : handles) std::free(h);
    return out;
}

double Length(const std::vector<AcGePoint3d>& v) {
    double sum = 0;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) sum += v[k].distanceTo(v[k + 1]);
    return sum;
}

class WebRebarDetails : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna", "表格", "排图"})
            CreateLayer(layer, "Continuous", 1);
    }
    // The views of the web drawing up to the details, the numbering left out.
    std::unique_ptr<CBoxGirderRebarDrawer> Details(const TestGirder& g, const std::string& extra = "") {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") +
                          WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/") + extra);
        return DrawnToDetails(1, static_cast<int>(g.spanLengths.size()));
    }
    // The same on the open project's girder of those spans; `beforeDetails` sees the working records
    // the details start from.
    std::unique_ptr<CBoxGirderRebarDrawer> DrawnToDetails(int first, int last,
                                                          const std::function<void()>& beforeDetails = nullptr) {
        auto d = std::make_unique<CBoxGirderRebarDrawer>(project(), first, last, 3, g_DrawingParameters);
        EXPECT_EQ(1, d->LoadBoxStructure(1.0));
        EXPECT_EQ(1, d->ReadBoxRebarTable());
        views = {};
        EXPECT_EQ(1, d->DrawBoxSectionViews(false, views));
        EXPECT_EQ(1, d->DrawBoxElevationView(false, views));
        const double g0 = d->Spans.front().GirderStartStake - 15, g1 = d->Spans.back().GirderEndStake + 15;
        BoxPointList line;
        for (double s = g0; s <= g1; s += 1.0) {
            AcGePoint3d p;
            StakeToPoint(d->Database, s, &p);
            line.push_back(p);
        }
        const AcGePoint3d planBase(0, 0, 0);
        const AcGeMatrix3d transform = d->ComputePlanTransform(planBase);
        EraseNamedGroup("P");
        EraseNamedGroup("Q");
        d->DrawTopSlabPlan(line, transform, views, "P", 0, 1);
        d->DrawBottomSlabPlan(line, transform, views, "Q", 0, 0);
        if (beforeDetails) beforeDetails();
        views.bases.plan = planBase;
        d->DrawWebRebarDetails(views, "Q");
        return d;
    }
    struct GirderCase {
        const char* what;
        TestGirder g;
    };
    static std::vector<GirderCase> ThreeSpansAndOne() { return {{"three spans", TestGirder()}, {"one span", OneSpan()}}; }
    static TestGirder OneSpan(const char* type = "单箱单室", int boxes = 1) {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.transectType = type;
        g.boxNumber = boxes;
        return g;
    }
    static std::set<std::string> Numbers() {
        std::set<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.insert(b.number);
        return out;
    }
    static std::vector<std::string> Texts(const AcDbObjectIdArray& ids) {
        std::vector<std::string> out;
        for (int i = 0; i < ids.length(); ++i)
            if (Opened<AcDbText> t(ids[i]); t && !t->isErased() && t->textString()) out.push_back(t->textString());
        return out;
    }
    // The working numbers the details leave nothing of.
    static void ExpectNoWorkingNumbers(const std::set<std::string>& numbers) {
        for (const char* working : {"4ta", "At", "Bt1", "Bt2", "999", "998"}) EXPECT_FALSE(numbers.count(working)) << working;
    }
    GirderSheetViews views;  // what the views up to the details hand on
};

TEST_F(WebRebarDetails, EachWebEndsWithItsOwnMarks) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double bottomWidth;
        std::set<std::string> expected;
    } cases[] = {
        {"one cell: every bar from skeleton detail A", "单箱单室", 1, 600,
         {"4a", "4b", "4c", "4d", "A1", "A2", "B1", "B2", "C1", "C2", "E1", "E2", "E3", "E4", "F1", "F2"}},
        {"two cells, upright webs: no detail B, every web from A", "单箱多室", 2, 600,
         {"4a", "4f", "A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"}},
        {"two cells, inclined outer webs: the middle web from detail B", "单箱多室", 2, 540,
         {"4a", "4f", "A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan(c.type, c.boxes);
        g.bottomWidth = c.bottomWidth;
        Details(g);
        const std::set<std::string> numbers = Numbers();
        for (const std::string& mark : c.expected) EXPECT_TRUE(numbers.count(mark)) << mark;
        ExpectNoWorkingNumbers(numbers);
        // Every record is a detail with its reference.
        for (const std::string& number : numbers) EXPECT_FALSE(ReferenceOf(number).isNull()) << number;
    }
}

TEST_F(WebRebarDetails, BottomBarsTakeTheChordsShapeAtThePlansLength) {
    // With the groove the chord turns up round it at both ends (eight vertices); without it the
    // four-vertex chord's run takes the length and its last leg is carried along.
    struct Case {
        const char* what;
        double grooveDepth;
        std::size_t vertices;
    } cases[] = {{"a groove", 6, 8}, {"no groove", 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Details(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板边跨梁端伸缩缝预留槽深度] = " +
                               std::to_string(c.grooveDepth) + ";\n");
        const std::optional<RebarBar> b1 = ReadRebarBar("B1");
        ASSERT_TRUE(b1);
        const std::vector<AcGePoint3d> shape = ShapeVertices(ReferenceOf("B1"));
        ASSERT_EQ(c.vertices, shape.size());
        // The bottom run is the plan's average length (the bars' length over their count).
        const std::size_t run = c.vertices == 8 ? 3 : 1;
        EXPECT_GT(shape[run + 1].x - shape[run].x, 2996 - 60);
        EXPECT_LT(shape[run + 1].x - shape[run].x, 2996);
        // The last leg carried along, upright as drawn.
        EXPECT_NEAR(shape[c.vertices - 1].x, shape[c.vertices - 2].x, 1e-9);
    }
}

TEST_F(WebRebarDetails, PiecesOverTheSupportsBecomePiecesOfEveryWeb) {
    TestGirder g;  // three spans
    Details(g, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板骨架中弯起钢筋根数] = 1, "
               "[腹板骨架中弯起钢筋信息] = '螺纹钢筋,28,150,300,300,F,C/';\n");
    const std::set<std::string> numbers = Numbers();
    for (const char* mark : {"C1A", "C1B", "C2A", "C2B"}) EXPECT_TRUE(numbers.count(mark)) << mark;
    EXPECT_FALSE(numbers.count("C1"));
    EXPECT_FALSE(numbers.count("C1C"));
    // On the curved plan the webs' bars differ from the elevation's by the web's growth; a piece over
    // a support takes only its own length's share of it, over the support, its bottom tails as drawn
    // and alike at both ends (the whole girder's growth had gone into one piece's far tail).
    const std::optional<RebarBar> bottom = ReadRebarBar("B1");
    ASSERT_TRUE(bottom);
    for (const char* mark : {"C1A", "C1B", "C2A", "C2B"}) {
        SCOPED_TRACE(mark);
        const std::vector<AcGePoint3d> v = ShapeVertices(ReferenceOf(mark));
        ASSERT_EQ(v.size(), 6u);
        for (std::size_t k = 0; k + 1 < v.size(); ++k) EXPECT_GT(std::abs(v[k + 1].x - v[k].x), 1.0) << "piece " << k;
        EXPECT_NEAR(v[1].x - v[0].x, v[5].x - v[4].x, 1e-6) << "the tails";
        EXPECT_NEAR(v[2].x - v[1].x, v[4].x - v[3].x, 1e-6) << "the legs";
    }
}

// On a plan curve a web runs longer (outside) or shorter (inside) than the elevation, by what the
// route turns through along each stretch of it. Every piece of a bent bar, along the girder or over a
// support, its runs, tails and legs alike, takes the run of its own stretch of web as the plan lays
// the web (measured here on the route's points moved out to the web's chords: the mean offset for the
// detail's shape, the outermost and the innermost for its longest and shortest), keeping its rise;
// the two webs of a girder centred on the route grow alike and opposite; the schedule's lengths are
// the outlines' less the same bends.
TEST_F(WebRebarDetails, EveryPieceOfABentBarTakesItsOwnStretchOfWeb) {
    TestGirder right;
    right.radius = 600;
    TestGirder left = right;
    left.turn = "左偏";
    TestGirder sharp = right;
    sharp.radius = 150;
    struct Case {
        const char* what;
        std::optional<TestGirder> girder;  // none: the demo's girder of spans 3 to 5
        bool centred;                      // the girder's centre on the route's line
    } cases[] = {
        {"the demo girder, a spiral onto its right-hand curve", std::nullopt, true},
        {"a straight girder", TestGirder(), false},
        {"a right-hand curve, the girder 50 cm right of the route", right, false},
        {"a left-hand curve, the girder 50 cm right of the route", left, false},
        {"a sharp right-hand curve", sharp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The route read once for the thousands of stations sampled below, as the sheet reads it.
        AlignmentCacheScope alignment;
        // The skeleton detail's bent bars, as the elevation draws them.
        std::map<std::string, std::vector<AcGePoint3d>> drawn;
        auto keep = [&] {
            for (const char* mark : {"C1", "D1A", "D1B"}) drawn[mark] = ShapeVertices(ReferenceOf(mark));
        };
        std::unique_ptr<CBoxGirderRebarDrawer> d;
        if (c.girder) {
            OpenGirder(*c.girder, TestRebarRow(TestGirderKey(*c.girder), 0, "") +
                                      WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/"));
            d = DrawnToDetails(1, 3, keep);
        } else {
            ASSERT_TRUE(OpenDemoProject());
            d = DrawnToDetails(3, 5, keep);
        }
        ASSERT_EQ(views.chords.bottom.size(), 2u);
        const double g0 = d->Spans.front().GirderStartStake, x0 = views.bases.elevation.x;
        // The run in plan of the web `right` of the route between two stations of the elevation: the
        // route's points every 5 cm moved out square to it.
        auto planRun = [&](double right, double xa, double xb) {
            if (xb < xa) std::swap(xa, xb);
            const int steps = std::max(1, static_cast<int>(std::ceil((xb - xa) / 5)));
            double run = 0;
            AcGePoint3d before;
            for (int k = 0; k <= steps; ++k) {
                const double stake = g0 + (xa + (xb - xa) * k / steps - x0) / 100;
                AcGePoint3d p;
                double az = 0;
                StakeToPoint(d->Database, stake, &p);
                StakeToAzimuth(d->Database, stake, &az);
                const AcGePoint3d q(p.x + right * std::sin(az), p.y - right * std::cos(az), 0);
                if (k > 0) run += before.distanceTo(q);
                before = q;
            }
            return run;
        };
        double grown[3] = {};
        for (const auto& [letter, tail] : {std::pair{"C", ""}, {"D", "A"}, {"D", "B"}}) {
            const std::vector<AcGePoint3d>& elevation = drawn[std::string(letter) + "1" + tail];
            ASSERT_GE(elevation.size(), 6u) << letter << tail;
            for (int w = 1; w <= 2; ++w) {
                const std::string mark = letter + std::to_string(w) + tail;
                SCOPED_TRACE(mark);
                const std::vector<double>& offsets = views.chords.bottom[static_cast<std::size_t>(w - 1)];
                ASSERT_FALSE(offsets.empty());
                double mean = 0;
                for (double o : offsets) mean += o / static_cast<double>(offsets.size());
                const auto [lo, hi] = std::minmax_element(offsets.begin(), offsets.end());
                const std::array<std::vector<AcGePoint3d>, 3> detail = Outlines(mark);
                std::array<double, 3> lengths = {};
                for (std::size_t i = 0; i < 3; ++i) {
                    ASSERT_EQ(elevation.size(), detail[i].size());
                    lengths[i] = Length(detail[i]);
                }
                // The longest and the shortest outline stand at the outermost and the innermost chord.
                const bool outerIsHi = planRun(*hi, 0, 1000) >= planRun(*lo, 0, 1000);
                const double at[3] = {mean, outerIsHi ? *hi : *lo, outerIsHi ? *lo : *hi};
                for (std::size_t i = 0; i < 3; ++i)
                    for (std::size_t k = 0; k + 1 < elevation.size(); ++k) {
                        const double rise = elevation[k + 1].y - elevation[k].y;
                        const double expected = std::hypot(planRun(at[i], elevation[k].x, elevation[k + 1].x), rise);
                        EXPECT_NEAR(detail[i][k].distanceTo(detail[i][k + 1]), expected, 0.05)
                            << "outline " << i << " piece " << k;
                        EXPECT_NEAR(detail[i][k + 1].y - detail[i][k].y, rise, 1e-9) << "outline " << i << " piece " << k;
                    }
                grown[w] = lengths[0] - Length(elevation);
                if (!c.girder.has_value() || c.girder->radius == 0) continue;
                EXPECT_GT(std::fabs(grown[w]), 0.1);
                // The schedule's three lengths are the three outlines less the same bends.
                const std::optional<RebarBar> bar = ReadRebarBar(mark);
                ASSERT_TRUE(bar);
                const std::optional<double> cut = DetailCutLength(*bar);
                ASSERT_TRUE(cut);
                EXPECT_NEAR(bar->lengths[0], *cut, 0.01);
                for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR(bar->lengths[i] - bar->lengths[0], lengths[i] - lengths[0], 0.01) << i;
            }
            // A girder centred on the route: the webs' bars grow alike and opposite.
            if (c.centred) {
                EXPECT_NEAR(grown[1] + grown[2], 0, 0.1) << letter << tail;
            }
        }
    }
}

// A girder skewed at its start: in each web the start's line stands r cot 70° further along or back,
// and the bends laid out from it move with it. A bar along the girder grows by what its web's bottom
// chord grows; the bars over the square piers stay as the elevation draws them in both webs.
TEST_F(WebRebarDetails, BendsMoveWithTheSkewedSupportTheyAreLaidOutFrom) {
    TestGirder g;
    g.pierAngles = {70, 90, 90, 90};
    std::map<std::string, std::vector<AcGePoint3d>> drawn;
    OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") +
                      WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/"));
    DrawnToDetails(1, 3, [&] {
        for (const char* mark : {"Bt1", "C1", "D1A", "D1B"}) drawn[mark] = ShapeVertices(ReferenceOf(mark));
    });
    double chordGrowth[3] = {};
    for (int w = 1; w <= 2; ++w) {
        SCOPED_TRACE(w);
        chordGrowth[w] = Length(Outlines("B" + std::to_string(w))[0]) - Length(drawn["Bt1"]);
        EXPECT_GT(std::fabs(chordGrowth[w]), 50);
        EXPECT_NEAR(Length(Outlines("C" + std::to_string(w))[0]) - Length(drawn["C1"]), chordGrowth[w], 0.01);
        for (const char* tail : {"A", "B"})
            EXPECT_NEAR(Length(Outlines("D" + std::to_string(w) + tail)[0]), Length(drawn[std::string("D1") + tail]), 1e-6)
                << tail;
    }
    EXPECT_LT(chordGrowth[1] * chordGrowth[2], 0) << "one web's start stands further along, the other's back";
}

TEST_F(WebRebarDetails, StirrupsCloseWithALapOfTheirDiameter) {
    struct Case {
        int diameter;
        double lap;
    } cases[] = {{8, 5}, {10, 9}, {12, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        Details(OneSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板内箍筋直径] = " + std::to_string(c.diameter) + ";\n");
        for (const char* mark : {"2a", "2b"}) {
            const std::vector<AcGePoint3d> shape = ShapeVertices(ReferenceOf(mark));
            ASSERT_EQ(5u, shape.size()) << mark;
            // Both ends run the lap on past the closing corner, square to each other (the deck's
            // crossfall tilts the top a little).
            EXPECT_NEAR(c.lap * std::sqrt(2.0), shape[4].distanceTo(shape[0]), 0.2) << mark;
        }
    }
}

// Every bar is scheduled at its cut length: the length its detail shows (the stirrups' laps in it)
// less its bends' deductions, one convention for the chords, bent bars, diagonals and stirrups.
TEST_F(WebRebarDetails, EveryBarIsCutToItsDetailLessItsBends) {
    for (const GirderCase& c : ThreeSpansAndOne()) {
        SCOPED_TRACE(c.what);
        Details(c.g);
        for (const RebarBar& bar : ReadAllRebarBars()) {
            SCOPED_TRACE(bar.number);
            const std::optional<double> cut = DetailCutLength(bar);
            ASSERT_TRUE(cut);
            EXPECT_NEAR(bar.lengths[0], *cut, 0.05);
        }
        // A regular stirrup of Φ12: its four legs, the 9 cm laps at both ends, three bends of 1.5 off.
        const std::vector<AcGePoint3d> s = ShapeVertices(ReferenceOf("2a"));
        ASSERT_EQ(5u, s.size());
        double drawn = 0;
        for (std::size_t k = 0; k + 1 < s.size(); ++k) drawn += s[k].distanceTo(s[k + 1]);
        EXPECT_NEAR(ReadRebarBar("2a")->lengths[0], drawn - 3 * 1.5, 0.01);
    }
}

TEST_F(WebRebarDetails, GrooveStirrupLeadersShowTheirFamily) {
    auto d = Details(OneSpan());
    const std::vector<std::string> texts = Texts(views.marks.rebar);
    EXPECT_EQ(0, std::count(texts.begin(), texts.end(), "999"));
    EXPECT_EQ(0, std::count(texts.begin(), texts.end(), "998"));
    // Square ends: the plans' groove families at the start and the end.
    EXPECT_GE(std::count(texts.begin(), texts.end(), "2g"), 1);
    EXPECT_GE(std::count(texts.begin(), texts.end(), "2i"), 1);
}

TEST_F(WebRebarDetails, TheWholeRunEndsWithFinalNumbersOnly) {
    for (const GirderCase& c : ThreeSpansAndOne()) {
        SCOPED_TRACE(c.what);
        OpenGirder(c.g, TestRebarRow(TestGirderKey(c.g), 0, "") +
                            WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/"));
        CBoxGirderRebarDrawer d(project(), 1, static_cast<int>(c.g.spanLengths.size()), 3, g_DrawingParameters);
        ASSERT_EQ(1, d.LoadBoxStructure(1.0));
        ASSERT_EQ(1, d.ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, d.DrawBoxSectionViews(false, views));
        ASSERT_EQ(1, d.DrawBoxElevationView(false, views));
        ASSERT_EQ(1, d.DrawBoxPlanView(false, views));
        d.DrawBoxRebarDetails(views);
        const std::set<std::string> numbers = Numbers();
        ASSERT_FALSE(numbers.empty());
        for (const std::string& n : numbers)
            EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](unsigned char ch) { return std::isdigit(ch); })) << n;
        // Every mark text shows a number of the schedule, with "N" before the letter-led ones.
        for (const AcDbObjectIdArray* ids : {&views.marks.rebar, &views.marks.webDetails})
            for (const std::string& text : Texts(*ids)) {
                const std::string number = !text.empty() && text[0] == 'N' ? text.substr(1) : text;
                EXPECT_TRUE(numbers.count(number)) << text;
            }
    }
}

// A skeleton detail stands for the bars of every web that takes its shape: each of its bars shows
// the numbers of all those webs, one under the other from the left web, and says so in the notes;
// webs whose bars became one bar show it once.
TEST_F(WebRebarDetails, ASkeletonDetailMarksTheBarsOfEveryWebItStandsFor) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double bottomWidth;
        std::vector<double> pierAngles;
        bool severalNumbers;  // the webs' bars differ
    } cases[] = {
        {"one cell, square: the two webs' bars are one", "单箱单室", 1, 600, {}, false},
        {"one cell skewed at its start: the webs' bars differ", "单箱单室", 1, 600, {70, 90}, true},
        {"two cells, upright webs, skewed at the start: detail A for all three webs", "单箱多室", 2, 600, {70, 90}, true},
        {"two cells, inclined outer webs, skewed at the start: A for the outer, B for the middle web", "单箱多室", 2, 540,
         {70, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan(c.type, c.boxes);
        g.bottomWidth = c.bottomWidth;
        g.pierAngles = c.pierAngles;
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") + WebBarColumns(1, "螺纹钢筋,28,150,300,300,T/"));
        CBoxGirderRebarDrawer d(project(), 1, 1, 3, g_DrawingParameters);
        ASSERT_EQ(1, d.LoadBoxStructure(1.0));
        ASSERT_EQ(1, d.ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, d.DrawBoxSectionViews(false, views));
        ASSERT_EQ(1, d.DrawBoxElevationView(false, views));
        ASSERT_EQ(1, d.DrawBoxPlanView(false, views));
        d.DrawBoxRebarDetails(views);
        const std::vector<std::string> shown = Texts(views.marks.webDetails);
        // Every bent bar (the only Φ28) of every web is marked in a skeleton detail.
        int bentBars = 0;
        for (const RebarBar& bar : ReadAllRebarBars()) {
            if (bar.diameter != 28) continue;
            ++bentBars;
            EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "N" + bar.number)) << bar.number;
        }
        EXPECT_EQ(c.severalNumbers, bentBars > 1);
        // No stack shows a number twice; its rows stand 1.5 heights apart under the bar.
        bool stacked = false;
        const double h = AnnotationTextHeight(d.Style);
        for (const std::vector<AcDbObjectId>& stack : views.marks.stackedWebs) {
            std::vector<AcGePoint3d> at;
            std::set<std::string> numbers;
            for (const AcDbObjectId& id : stack)
                if (Opened<AcDbText> t(id); t && !t->isErased()) {
                    EXPECT_TRUE(numbers.insert(t->textString()).second) << t->textString();
                    at.push_back(t->alignmentPoint());
                }
            stacked = stacked || at.size() > 1;
            for (std::size_t k = 1; k < at.size(); ++k)
                EXPECT_NEAR(k == 1 ? 2.5 * h : 1.5 * h, at[k].distanceTo(at[k - 1]), 0.01);
        }
        EXPECT_EQ(c.severalNumbers, stacked);
        bool noted = false;
        for (AcDbObjectId id : GroupEntityIds("Corvane_Note"))
            if (Opened<AcDbMText> text(id); text)
                noted = noted || std::string(text->contents()).find("上下并列的编号依次为左起各腹板钢筋") != std::string::npos;
        EXPECT_EQ(c.severalNumbers, noted);
    }
}

TEST(WebMarkOf, AWebsMarkKeepsTheLettersAndMovesTheNumberToItsWeb) {
    struct Case {
        const char* mark;
        int kind, web, webs;
        const char* expected;
    } cases[] = {
        {"A1", 1, 2, 2, "A2"},     // a chord
        {"C1A", 1, 3, 3, "C3A"},   // a piece of a bent bar
        {"E3", 1, 2, 2, "E4"},     // the second diagonal of detail A
        {"E6", 2, 3, 4, "E7"},     // the second diagonal of detail B (2 + 4)
        {"G11", 1, 2, 2, "G12"},   // the sixth diagonal of detail A: web 1 has 1 + 5 × 2, web 2 the next
        {"4ta", 1, 2, 2, "4ta"},   // no number after the letters: itself
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, WebMarkOf(c.mark, c.kind, c.web, c.webs)) << c.mark;
}

}  // namespace
