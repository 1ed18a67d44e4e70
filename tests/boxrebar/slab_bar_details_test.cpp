// The slab bars' details before the numbering: the combination groups cut into lapped pieces, the
// shapes bent families take from their templates, which template each mark takes, and the records
// the stage leaves in the store.
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_details.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/rebar_store_clearing.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/captured_output.h"
#include "tests/common/opened_object.h"

namespace {

// Checks the slab bars' lengths, shapes and marks twice: first through the free functions, against
// hand-computed numbers, then through a drawer working on the rebar store. The stage tests share
// one order: fill a girder and its table by hand, store the bars by mark, draw, then read the
// store, the reference polylines and the group on the sheet again. The store and the drawing
// database are the shared state, so a test that draws more than once clears both before each pass.
// A bar's first length is the sum over its bars on the way in and the length of one bar on the way
// out.
double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// A piece's length is its part of the girder, scaled by K = (V - S) / (T - S), plus its laps. S is
// what the pier pieces take, and these keep their length, so the span pieces absorb the whole
// difference between the bar's length V and the clear length T.
TEST(CombinationPieces, PiecesOfEveryLengthAddUpToTheBarAndItsLaps) {
    struct Case {
        const char* what;
        std::vector<double> spans;
        // c is the cover and g the groove allowance, both taken off at each end of the girder; a
        // and b are the pier piece's reaches to either side of its pier, and lap is added wherever
        // a span piece meets a pier piece.
        double c, g, a, b, lap;
        std::vector<double> expected;  // for V = 8000
    } cases[] = {
        // T = 6000 - 2*4 - 2*8 = 5976, S = 2a = 1000, K = 7000/4976
        {"two spans: one pier piece 2a", {3000, 3000}, 4, 8, 500, 0, 64,
         {(3000 - 12 - 500) * 7000 / 4976.0 + 64, 1000, (3000 - 12 - 500) * 7000 / 4976.0 + 64}},
        // T = 9000 - 8 = 8992, S = 2(b + a) = 2700, K = 5300/6292
        {"three spans: both pier pieces b + a", {3000, 3000, 3000}, 4, 0, 750, 600, 64,
         {(3000 - 4 - 750) * 5300 / 6292.0 + 64, 1350, (3000 - 1200) * 5300 / 6292.0 + 128, 1350,
          (3000 - 4 - 750) * 5300 / 6292.0 + 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For two spans T is 5976 and K is 7000/4976, so an end piece is 2488 * K + 64 = 3564. The
        // three pieces 3564, 1000 and 3564 make 8128, which is V plus two laps of 64.
        const double T = Sum(c.spans) - 2 * c.c - 2 * c.g;
        const std::vector<double> pieces = CombinationPieces(c.spans, c.c, c.g, c.a, c.b, c.lap, 8000, T);
        ASSERT_EQ(c.expected.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(c.expected[i], pieces[i], 1e-9) << i;
        // Each pier has a lap on both of its sides, hence 2 * (spans - 1) laps: 128 for two spans,
        // 256 for three. The sum must hold for longer and shorter bars too, since the maximum and
        // minimum lengths are cut with the same T as the nominal one.
        for (const double V : {8000.0, 8100.0, 7900.0})
            EXPECT_NEAR(V + 2 * (c.spans.size() - 1) * c.lap,
                        Sum(CombinationPieces(c.spans, c.c, c.g, c.a, c.b, c.lap, V, T)), 1e-9);
    }
    // Four spans: the middle pier piece is 2b, the outer ones b + a.
    const std::vector<double> four = CombinationPieces({3000, 3000, 3000, 3000}, 4, 0, 700, 500, 64, 11000, 11992);
    // n spans give 2n - 1 pieces, span and pier pieces in turn, so the pier pieces sit at the odd
    // indexes. The count is asserted fatally because the next lines index into the vector.
    ASSERT_EQ(7u, four.size());
    EXPECT_EQ(1200, four[1]);
    EXPECT_EQ(1000, four[3]);
    EXPECT_EQ(1200, four[5]);
    // No piece where the pier pieces take the whole girder, nor without a pier.
    EXPECT_TRUE(CombinationPieces({3000, 3000}, 0, 0, 3000, 0, 64, 6000, 6000).empty());
    // One span has no pier, so there is nothing to lap and the bar stays whole.
    EXPECT_TRUE(CombinationPieces({3000}, 0, 0, 500, 0, 64, 3000, 3000).empty());
    // The lap: 40 diameters at grade 20 and above, 35 below.
    EXPECT_DOUBLE_EQ(64, CombinationLap(20, 16));
    // The diameter is in millimetres and the lap in centimetres: 35 * 16 = 560 mm gives 56,
    // against 40 * 16 = 640 mm and 64 at the higher grade.
    EXPECT_DOUBLE_EQ(56, CombinationLap(15, 16));
}

std::vector<AcGePoint3d> Pts(std::initializer_list<std::pair<double, double>> xy) {
    std::vector<AcGePoint3d> out;
    for (const auto& [x, y] : xy) out.emplace_back(x, y, 0);
    return out;
}

// Every rule widens the template to the run L and differs in what it holds fixed. R2 goes from 200
// to 260 by moving each end 30; a bent R3r goes from 300 to 600 by doubling both arms about the
// bend, 100 to 200 and 200 to 400; R3s adds 50 to each arm and follows its slope of 1 in 10, so
// the ends rise from 10 to 15.
TEST(StretchBarShape, RulesOfTheBentFamilies) {
    struct Case {
        const char* what;
        ShapeRule rule;
        std::vector<AcGePoint3d> tmpl;
        // The run along x from the first vertex to the last, not the length along the bends: the
        // R3s case asks for 300 and gets x from -50 to 250, though its sloping arms are longer
        // than that together.
        double L;
        std::vector<AcGePoint3d> expected;
    } cases[] = {
        {"R2 both ends moved alike", ShapeRule::R2, Pts({{0, 0}, {200, 10}}), 260, Pts({{-30, 0}, {230, 10}})},
        {"R2 of a right-to-left template keeps the run L", ShapeRule::R2, Pts({{200, 10}, {0, 0}}), 260,
         Pts({{230, 10}, {-30, 0}})},
        {"R2 takes the first two vertices of more", ShapeRule::R2, Pts({{0, 0}, {100, 0}, {150, 50}}), 140,
         Pts({{-20, 0}, {120, 0}})},
        {"R3r the bend keeps its place", ShapeRule::R3r, Pts({{0, 0}, {100, -20}, {300, -20}}), 600,
         Pts({{-100, 0}, {100, -20}, {500, -20}})},
        {"R3r straight: both ends moved alike", ShapeRule::R3r, Pts({{0, 0}, {0, 0}, {300, -20}}), 400,
         Pts({{-50, 0}, {0, 0}, {350, -20}})},
        {"R3r straight right-to-left (the right cantilever's 6b)", ShapeRule::R3r, Pts({{500, 0}, {500, 0}, {200, -20}}),
         400, Pts({{550, 0}, {500, 0}, {150, -20}})},
        {"R3r bent right-to-left: the bend keeps its side", ShapeRule::R3r, Pts({{300, 0}, {200, -20}, {0, -20}}), 600,
         Pts({{400, 0}, {200, -20}, {-200, -20}})},
        {"R3s the crown stays, the arms along their slopes", ShapeRule::R3s, Pts({{0, 10}, {100, 0}, {200, 10}}), 300,
         Pts({{-50, 15}, {100, 0}, {250, 15}})},
        {"R5 the legs keep their heights about the middle", ShapeRule::R5,
         Pts({{0, -20}, {0, 0}, {500, 10}, {1000, 0}, {1000, -20}}), 1200,
         Pts({{-100, -20}, {-100, 0}, {500, 10}, {1100, 0}, {1100, -20}})},
        {"R1 from the first vertex towards -x", ShapeRule::R1, Pts({{100, 5}, {0, 7}}), 300, Pts({{100, 5}, {-200, 7}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<AcGePoint3d> q = StretchBarShape(c.rule, c.tmpl, c.L);
        // Compared vertex by vertex in the template's own order, so a shape drawn from right to
        // left must come back from right to left.
        ASSERT_EQ(c.expected.size(), q.size());
        for (std::size_t i = 0; i < q.size(); ++i) {
            EXPECT_NEAR(c.expected[i].x, q[i].x, 1e-9) << i;
            EXPECT_NEAR(c.expected[i].y, q[i].y, 1e-9) << i;
        }
    }
    // Templates the rules do not fit give nothing.
    EXPECT_TRUE(StretchBarShape(ShapeRule::R5, Pts({{0, 0}, {1, 0}, {2, 0}}), 10).empty());
    // R3r measures its arms from the middle vertex, which two points do not have.
    EXPECT_TRUE(StretchBarShape(ShapeRule::R3r, Pts({{0, 0}, {1, 0}}), 10).empty());
    // A fourth vertex is refused here, whereas R2 above accepts extra vertices and drops them.
    EXPECT_TRUE(StretchBarShape(ShapeRule::R3s, Pts({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 10).empty());
    EXPECT_TRUE(StretchBarShape(ShapeRule::R2, Pts({{0, 0}}), 10).empty());
}

// mark -> (template, slot) or (shaped, slot) of one family, as the stage handles them.
std::map<std::string, std::pair<SlabDetailMark::Role, int>> Family(const std::vector<SlabDetailMark>& marks, int family) {
    // Keyed by mark, so a mark listed twice would be counted once: the sizes checked below are
    // numbers of distinct marks.
    std::map<std::string, std::pair<SlabDetailMark::Role, int>> out;
    for (const SlabDetailMark& m : marks)
        if (m.family == family) out[m.mark] = {m.role, m.slot};
    return out;
}

// A Template mark supplies the shape of its slot and the Shaped marks with the same slot of that
// family follow it. Letters run on through the family, templates before the marks they shape, so
// one more cell or a joint shifts or extends the lettering; the expected maps pin that down.
TEST(SlabDetailMarks, WhichTemplateEachMarkTakes) {
    using R = SlabDetailMark::Role;
    const auto T = R::Template, S = R::Shaped;
    {
        SCOPED_TRACE("top family 7, one span, two cells: runs of four per cell");
        const auto f = Family(TopSlabDetailMarks(1, 2, false, true), 7);
        // Two cells give two templates, so the shaped marks start at c: four for slot 0, c to f,
        // then four for slot 1, g to j.
        std::map<std::string, std::pair<R, int>> expected = {
            {"7a", {T, 0}}, {"7b", {T, 1}}, {"7c", {S, 0}}, {"7d", {S, 0}}, {"7e", {S, 0}},
            {"7f", {S, 0}}, {"7g", {S, 1}}, {"7h", {S, 1}}, {"7i", {S, 1}}, {"7j", {S, 1}}};
        EXPECT_EQ(expected, f);
        SCOPED_TRACE("and of two boxes: the joint's template and its two marks");
        // The joint is appended after the cells' marks and takes the next free slot, 2, so the
        // letters already given do not move.
        expected["7k"] = {T, 2};
        expected["7l"] = {S, 2};
        expected["7m"] = {S, 2};
        EXPECT_EQ(expected, Family(TopSlabDetailMarks(1, 2, true, true), 7));
    }
    {
        SCOPED_TRACE("top family 8 of two boxes: left and right alternate, the joint's four marks after");
        const auto f = Family(TopSlabDetailMarks(1, 2, true, true), 8);
        // The 26 marks use up a to z: four templates, sixteen shaped marks for the two cells, then
        // two templates and four shaped marks for the joint.
        ASSERT_EQ(26u, f.size());
        for (const char* m : {"8a", "8b", "8c", "8d", "8u", "8v"}) EXPECT_EQ(T, f.at(m).first) << m;
        // Within a cell the letters alternate between its two slots, so e, g, i, k follow slot 0
        // and f, h, j, l slot 1; the second cell repeats this with slots 2 and 3.
        const std::map<int, std::vector<const char*>> bySlot = {
            {0, {"8e", "8g", "8i", "8k"}}, {1, {"8f", "8h", "8j", "8l"}}, {2, {"8m", "8o", "8q", "8s"}},
            {3, {"8n", "8p", "8r", "8t"}}, {4, {"8w", "8y"}},             {5, {"8x", "8z"}}};
        for (const auto& [slot, marks] : bySlot)
            for (const char* m : marks) EXPECT_EQ(std::make_pair(S, slot), f.at(m)) << m;
        EXPECT_EQ(std::make_pair(T, 4), f.at("8u"));
        EXPECT_EQ(std::make_pair(T, 5), f.at("8v"));
    }
    {
        SCOPED_TRACE("top families 1 to 6");
        // The last argument is false when the girder has combination groups: family 1 then yields
        // no mark, because those bars are cut into pieces instead of being averaged. With true it
        // yields one.
        const std::vector<SlabDetailMark> withGroups = TopSlabDetailMarks(1, 1, false, false);
        EXPECT_TRUE(Family(withGroups, 1).empty());
        EXPECT_EQ(1u, Family(TopSlabDetailMarks(1, 1, false, true), 1).size());
        EXPECT_EQ((std::map<std::string, std::pair<R, int>>{{"4a", {R::Straight, 0}}, {"4b", {R::Straight, 0}}, {"4c", {R::Straight, 0}},
                                                             {"4d", {R::Straight, 0}}, {"4e", {R::Straight, 0}}}),
                  Family(TopSlabDetailMarks(1, 3, true, true), 4));
        // 6e follows slot 1, the slot of 6b, which is why the stage test further down stores 6b as
        // the template for its 6e bars.
        const auto six = Family(withGroups, 6);
        EXPECT_EQ(std::make_pair(T, 1), six.at("6b"));
        EXPECT_EQ(std::make_pair(S, 0), six.at("6d"));
        EXPECT_EQ(std::make_pair(S, 1), six.at("6e"));
    }
    {
        SCOPED_TRACE("bottom family 5, one span, one cell: runs of four per template");
        const auto f = Family(BottomSlabDetailMarks(1, 1, false, true, false), 5);
        ASSERT_EQ(10u, f.size());
        EXPECT_EQ(std::make_pair(T, 0), f.at("5a"));
        EXPECT_EQ(std::make_pair(T, 1), f.at("5b"));
        for (const char* m : {"5c", "5d", "5e", "5f"}) EXPECT_EQ(std::make_pair(S, 0), f.at(m)) << m;
        for (const char* m : {"5g", "5h", "5i", "5j"}) EXPECT_EQ(std::make_pair(S, 1), f.at(m)) << m;
    }
    {
        SCOPED_TRACE("bottom family 2: through the girder one mark per cell, else per span");
        // Two spans of three cells: the last flag merges the spans, leaving 3 marks where there
        // would be 2 * 3 = 6.
        EXPECT_EQ(3u, Family(BottomSlabDetailMarks(2, 3, false, true, true), 2).size());
        EXPECT_EQ(6u, Family(BottomSlabDetailMarks(2, 3, false, true, false), 2).size());
        const auto three = Family(BottomSlabDetailMarks(1, 2, true, true, false), 3);
        EXPECT_EQ(std::make_pair(S, 1), three.at("3f"));
    }
}

// Sets up the stage without a project: girder, table and stored bars are written by hand, so every
// expected length can be worked out from the numbers in the test itself.
class SlabDetailStage : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        // The layers the stage draws on, made before any drawing; the first holds the reference
        // polylines, whose state the last test checks.
        for (const char* layer : {"Travenna", "钢筋", "注释", "点划线"}) CreateLayer(layer, "Continuous", 1);
        h_ = AnnotationTextHeight(g_DrawingParameters);
    }
    // A continuous girder of the spans' lengths (cm) from stake 100, one cell.
    std::unique_ptr<CBoxGirderRebarDrawer> Girder(const std::vector<double>& spans) {
        // The project is null, so the spans are pushed in below rather than loaded.
        auto d = std::make_unique<CBoxGirderRebarDrawer>(nullptr, 1, static_cast<int>(spans.size()), 1, g_DrawingParameters);
        // The marks collected for an earlier girder are dropped, so a test that builds several
        // does not add them up.
        drawnMarks = {};
        double stake = 100;
        for (const double L : spans) {
            BoxSectionRecord r;
            r.SpanPosition = "中跨";
            r.BoxLength = L;
            r.GirderStartStake = stake;
            // Lengths are in centimetres and stakes in metres: 3000 becomes 30, so two such spans
            // run from 100 to 130 and from 130 to 160.
            r.GirderEndStake = stake + L / 100;
            r.TransectType = "单箱单室";
            r.BoxNumber = 1;
            d->Spans.push_back(r);
            stake += L / 100;
        }
        BoxRebarTable& t = d->RebarTable;
        t.ConcreteGrade = 50;
        t.TopUpperLongMainKind = t.TopUpperLongLapKind = "螺纹钢筋";
        // Main and lap diameters differ on purpose: the pieces' diameters then show which of the
        // two each piece took.
        t.TopUpperLongMainDia = 16, t.TopUpperLongLapDia = 12;
        t.TopUpperCover = 4;
        // The width is what shortens the bar, 15 at each end; the depth merely decides whether the
        // groove counts.
        t.GrooveDepth = 8, t.GrooveWidth = 15;
        t.BottomLowerLongMainKind = t.BottomLowerLongLapKind = "螺纹钢筋";
        t.BottomLowerLongMainDia = t.BottomLowerLongLapDia = 16;
        t.BottomLowerCover = 4;
        return d;
    }
    // A bar of the store, with the polyline through the points as all three references.
    static void Stored(const char* number, std::vector<AcGePoint3d> shape, long count, std::array<double, 3> lengths,
                       int diameter = 16) {
        // One polyline serves as all three references, so three different runs read back later
        // must come from the stage.
        const AcDbObjectId line = AddPolylineRange(shape.data(), static_cast<int>(shape.size()), nullptr, 0, 1);
        RebarBar bar;
        bar.number = number;
        bar.diameter = diameter;
        bar.kind = RebarKind::Ribbed;
        bar.grade = 2;
        bar.count = count;
        bar.shape = -1;
        // In the order sum, longest, shortest: {60000, 6010, 5990} with a count of 10 stands for
        // bars averaging 6000.
        bar.lengths = lengths;
        RegisterRebarDetail(number, bar, line, line, line, false);
    }
    static std::map<std::string, RebarBar> Store() {
        std::map<std::string, RebarBar> out;
        for (const RebarBar& b : ReadAllRebarBars()) out[b.number] = b;
        return out;
    }
    // The lengths of the mark's three reference polylines (first to last vertex along x).
    static std::array<double, 3> ReferenceRuns(const char* number) {
        char *a = nullptr, *b = nullptr, *c = nullptr;
        // A run is an absolute value, so -1 cannot be mistaken for one and marks a reference that
        // was not found.
        std::array<double, 3> out{-1, -1, -1};
        if (!ReadRebarDetailReference(number, &a, &b, &c)) return out;
        char* handles[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            AcDbObjectId id;
            WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(handles[i]));
            if (Opened<AcDbPolyline> p(id); p) {
                AcGePoint3d s, e;
                p->getPointAt(0, s);
                p->getPointAt(p->numVerts() - 1, e);
                // Absolute because a shape may be drawn from right to left, as the right
                // cantilever's are.
                out[static_cast<std::size_t>(i)] = std::fabs(e.x - s.x);
            }
        }
        // The three strings belong to the caller and are released once the handles have been
        // resolved.
        std::free(a), std::free(b), std::free(c);
        return out;
    }
    // The x of the dash-dot pier and end lines of the combination group whose lines stand at y.
    std::vector<double> PierLinesAt(double y) const {
        std::vector<double> xs;
        // The lines are found by their middle, since they stand centred on the bar's y. Drawing
        // order is kept: the girder's two end lines come first, then the piers from the left, and
        // the tests index by that.
        for (const DrawnPolyline& p : GroupPolylines("P_ComSteel"))
            if (p.layer == "点划线" && std::fabs((p.points[0].y + p.points[1].y) / 2 - y) < 1e-6) xs.push_back(p.points[0].x);
        return xs;
    }
    double h_ = 0;
    DrawnMarks drawnMarks;  // the pieces' numbers the numbering rewrites
};

TEST_F(SlabDetailStage, CombinationGroupsBecomeNumberedPieces) {
    auto d = Girder({3000, 3000});
    d->RebarTable.TopUpperLongComboCount = 3;
    // One "a,b" pair per group, split by slashes and matched by position: A has 500, B 400 and C
    // 300.
    d->RebarTable.TopUpperLongComboInfo = "500,0/400,0/300,0";
    // A's 10 bars summed; B has no record (its group text is still consumed); C's 4 bars.
    Stored("A", {{0, 0, 0}, {5000, 0, 0}}, 10, {60000, 6010, 5990});
    Stored("C", {{0, 0, 0}, {5000, 0, 0}}, 4, {24000, 6000, 6000});
    d->DrawTopSlabCombinedBarDetails(drawnMarks, "P");
    const auto store = Store();
    EXPECT_FALSE(store.count("A"));
    EXPECT_FALSE(store.count("C"));
    for (const char* n : {"A1", "A2", "A3", "C1", "C2", "C3"}) ASSERT_TRUE(store.count(n)) << n;
    EXPECT_FALSE(store.count("B1"));
    // Groove 15 counted (depth 8 > 0): T = 6000 - 8 - 30 = 5962; lap 64.
    const double K = (6000 - 1000) / (5962.0 - 1000);
    EXPECT_NEAR((3000 - 4 - 15 - 500) * K + 64, store.at("A1").lengths[0], 1e-9);
    EXPECT_EQ(1000, store.at("A2").lengths[0]);
    // Twice C's own 300. Had B's pair not been used up, C would have taken 400 and given 800.
    EXPECT_EQ(600, store.at("C2").lengths[0]);
    // Span pieces of the lap bar, the pier piece of the group's bar; every piece counts the group's bars.
    EXPECT_EQ(12, store.at("A1").diameter);
    EXPECT_EQ(16, store.at("A2").diameter);
    EXPECT_EQ(10, store.at("A3").count);
    EXPECT_EQ(4, store.at("C1").count);
    // The pieces' maximum and minimum from the group's longest and shortest bar.
    EXPECT_NEAR((3000 - 519) * (6010 - 1000) / 4962.0 + 64, store.at("A1").lengths[1], 1e-9);
    // The references carry the nominal, longest and shortest piece: 2564, 2569 and 2559, the last
    // from 2481 * 4990 / 4962 + 64.
    const std::array<double, 3> runs = ReferenceRuns("A3");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(store.at("A3").lengths[i], runs[i], 1e-6) << i;
    // A at P, C one place lower (B drew nothing): the girder's end lines and the pier line in the
    // middle of the 2a pier piece.
    const double x0 = 0 + 4 + 15 + store.at("A1").lengths[0] - 64;
    EXPECT_EQ((std::vector<double>{0, 2 * 4 + 2 * 15 + 6000, x0 + 500}), PierLinesAt(0));
    EXPECT_EQ(3u, PierLinesAt(-10 * h_).size());
    const std::vector<std::string> texts = GroupTexts("P_ComSteel");
    for (const char* t : {"A组合(10组)", "C组合(4组)", "A1", "A2", "A3", "C3"})
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), t)) << t;
    // Three pieces each for A and C; B adds no number.
    EXPECT_EQ(6, drawnMarks.rebar.length());
}

TEST_F(SlabDetailStage, GrooveOnlyOnTheTopWithDepthAndPierLinesOfThreeSpans) {
    struct Case {
        const char* what;
        bool top;
        double grooveDepth;
        double g;
    } cases[] = {{"top with a groove", true, 8, 15}, {"top without depth", true, 0, 0}, {"bottom never", false, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one database, so the previous case's pieces and lines must go before the
        // next are counted.
        ClearRebarStore();
        EraseNamedGroup("P_ComSteel");
        auto d = Girder({3000, 3000, 3000});
        d->RebarTable.GrooveDepth = c.grooveDepth;
        (c.top ? d->RebarTable.TopUpperLongComboCount : d->RebarTable.BottomLowerLongComboCount) = 1;
        (c.top ? d->RebarTable.TopUpperLongComboInfo : d->RebarTable.BottomLowerLongComboInfo) = "750,600";
        Stored("A", {{0, 0, 0}, {5000, 0, 0}}, 1, {9000, 9000, 9000});
        if (c.top)
            d->DrawTopSlabCombinedBarDetails(drawnMarks, "P");
        else
            d->DrawBottomSlabCombinedBarDetails(drawnMarks, "P");
        const auto store = Store();
        // With the groove T is 8962 and A1 is 2231 * 6300 / 6262 + 64, about 2308.5; without it T
        // is 8992 and A1 about 2312.9.
        const double T = 9000 - 8 - 2 * c.g, K = (9000 - 2700) / (T - 2700);
        EXPECT_NEAR((3000 - 4 - c.g - 750) * K + 64, store.at("A1").lengths[0], 1e-9);
        EXPECT_EQ(1350, store.at("A2").lengths[0]);
        EXPECT_EQ(1350, store.at("A4").lengths[0]);
        // The pier lines stand a from the end spans' side of their pieces.
        const double x1 = 4 + c.g + store.at("A1").lengths[0] - 64;
        // Each step along the bar is a piece less the lap it shares with the next.
        const double x3 = x1 + 1350 - 64 + store.at("A3").lengths[0] - 64;
        const std::vector<double> lines = PierLinesAt(0);
        ASSERT_EQ(4u, lines.size());
        EXPECT_NEAR(x1 + 750, lines[2], 1e-9);
        // The second pier piece mirrors the first: b = 600 lies before its pier and a = 750 after
        // it, so measuring 750 from the wrong end would miss by 150.
        EXPECT_NEAR(x3 + 1350 - 750, lines[3], 1e-9);
    }
}

// With T equal to S nothing is left for the span pieces and K would divide by zero, so the bar
// stays in the store under its own mark and a message says so.
TEST_F(SlabDetailStage, AGroupFillingTheGirderIsToldAndKept) {
    auto d = Girder({3000, 3000});
    // Without the groove T is 6000 - 8 = 5992, exactly twice the 2996 given below.
    d->RebarTable.GrooveDepth = 0;
    d->RebarTable.TopUpperLongComboCount = 1;
    d->RebarTable.TopUpperLongComboInfo = "2996,0";  // S = 5992 = T
    Stored("A", {{0, 0, 0}, {5000, 0, 0}}, 2, {12000, 6000, 6000});
    TranscriptCapture transcript;
    d->DrawTopSlabCombinedBarDetails(drawnMarks, "P");
    EXPECT_TRUE(Store().count("A"));
    EXPECT_FALSE(Store().count("A1"));
    EXPECT_NE(std::string::npos, transcript.cp936().find("该组未拆分"));
}

TEST_F(SlabDetailStage, FamiliesBecomeOneTypicalBarWithThreeReferences) {
    auto d = Girder({3000});
    // A straight mark of three merged bars; "1a" kept while there are combination groups.
    Stored("2a", {{0, 0, 0}, {1000, 0, 0}}, 3, {3030, 1020, 1000}, 12);
    Stored("1a", {{0, 0, 0}, {1000, 0, 0}}, 2, {2000, 1000, 1000});
    // A count without any stored group bar is enough to keep 1a out of the averaging.
    d->RebarTable.TopUpperLongComboCount = 1;
    // The right cantilever's template drawn from its outer end inwards, and two bars of 6e.
    Stored("6b", {{500, 0, 0}, {500, 0, 0}, {200, -20, 0}}, 1, {300.7, 300.7, 300.7}, 12);
    Stored("6e", {{0, 0, 0}, {400, 0, 0}}, 2, {800, 410, 390}, 12);
    // A family 7 template of four vertices has no rule: its marks stay.
    Stored("7a", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1, {3, 3, 3}, 12);
    // The four bars' total of 400 is the telltale: had the stage handled 7b, its first length
    // would have become 100.
    Stored("7b", {{0, 0, 0}, {100, 0, 0}}, 4, {400, 100, 100}, 12);
    d->DrawTopSlabCombinedBarDetails(drawnMarks, "P");
    const auto store = Store();
    const RebarBar& a = store.at("2a");
    // The stored sum divided by the count, 3030 / 3; the longest and shortest pass through
    // unchanged.
    EXPECT_EQ(1010, a.lengths[0]);
    EXPECT_EQ(1020, a.lengths[1]);
    EXPECT_EQ(1000, a.lengths[2]);
    EXPECT_EQ(3, a.count);
    EXPECT_EQ((std::array<double, 3>{1010, 1020, 1000}), ReferenceRuns("2a"));
    // Still the sum of two bars, so 1a was not touched.
    EXPECT_EQ(2000, store.at("1a").lengths[0]);
    // 6e: the run 400 from the template's outer end inward, as long as the bar.
    EXPECT_EQ((std::array<double, 3>{400, 410, 390}), ReferenceRuns("6e"));
    // Its length along the stretched shape: 50 beyond the outer end, then the arm down to 150.
    EXPECT_NEAR(50 + std::hypot(350, 20), store.at("6e").lengths[0], 1e-9);
    EXPECT_EQ(2, store.at("6e").count);
    // Still the sum, not the mean of 100.
    EXPECT_EQ(400, store.at("7b").lengths[0]);
    // The reference layer ends off, frozen and locked.
    Opened<AcDbLayerTableRecord> layer(WorkingDatabase()->recordId(WorkingDatabase()->layerTableId(), "Travenna"));
    ASSERT_TRUE(layer);
    // The reference polylines remain in the drawing for later reading by handle, yet must neither
    // show nor be edited by hand.
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_TRUE(layer->isLocked());
}

}  // namespace
