// The bottom slab's plans on test girders along a straight route: the lower layer's main bars with
// their group letters, the transverse bars square to the route and parallel to a skewed girder end,
// box by box, counted and registered under their marks; the upper layer's construction and haunch
// bars and its transverse bars with their end zones.
#include <algorithm>
#include <cmath>
#include <map>

#include "draw/layers.h"
#include "boxrebar/slab_marks.h"
#include "draw/named_groups.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

const char* const kBottomBars =
    "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板下层纵向受力钢筋类型] = '螺纹钢筋', "
    "[底板下层纵向受力钢筋直径] = 16, [底板上层纵向构造钢筋类型] = '螺纹钢筋', [底板上层纵向构造钢筋直径] = 12, "
    "[底板横向构造钢筋类型] = '螺纹钢筋', [底板横向构造钢筋直径] = 12, [底板横向梗腋钢筋类型] = '螺纹钢筋', "
    "[底板横向梗腋钢筋直径] = 12, [底板纵向梗腋钢筋类型] = '螺纹钢筋', [底板纵向梗腋钢筋直径] = 12, "
    "[底板下层纵向钢筋组合数] = 0;\n";

class BottomSlabPlan : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    // The girder's sections and elevation drawn (the plans read what they leave).
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "") {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") + kBottomBars + extra);
        auto d = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 2, g_DrawingParameters);
        views.marks = {};
        EXPECT_EQ(1, d->LoadBoxStructure(1.0));
        EXPECT_EQ(1, d->ReadBoxRebarTable());
        EXPECT_EQ(1, d->DrawBoxSectionViews(false, views));
        EXPECT_EQ(1, d->DrawBoxElevationView(false, views));
        return d;
    }
    // One layer's plan (0 lower, 1 upper) into "P", its design line a metre per point.
    void Plan(CBoxGirderRebarDrawer& d, int layer) {
        const double g0 = d.Spans.front().GirderStartStake - 15, g1 = d.Spans.back().GirderEndStake + 15;
        BoxPointList line;
        for (double s = g0; s <= g1; s += 1.0) {
            AcGePoint3d p;
            StakeToPoint(d.Database, s, &p);
            line.push_back(p);
        }
        EraseNamedGroup("P");
        const AcGeMatrix3d transform = d.ComputePlanTransform(AcGePoint3d(0, 0, 0));
        d.DrawBottomSlabPlan(line, transform, views, "P", layer, 1);
    }
    // What the sections and the elevation leave the plans.
    GirderSheetViews views;
    static std::map<std::string, long> Counts() {
        std::map<std::string, long> out;
        for (const RebarBar& b : ReadAllRebarBars()) out[b.number] = b.count;
        return out;
    }
    static long CountOf(const std::map<std::string, long>& counts, const std::string& mark) {
        const auto it = counts.find(mark);
        return it == counts.end() ? -1 : it->second;
    }
    static TestGirder Girder(const char* type, int boxes, double startSkew) {
        TestGirder g;
        g.transectType = type;
        g.boxNumber = boxes;
        g.pierAngles = {startSkew, 90, 90, 90};
        if (std::string(type) == "多箱单室") g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 100;
        return g;
    }
};

TEST_F(BottomSlabPlan, LowerTransverseBarsSquareAndParallelToASkewedStart) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double skew;
        std::vector<std::string> square, start, end;  // the marks of each box
    } cases[] = {
        {"square ends: no parallel bar, every station square", "单箱单室", 1, 90, {"3a"}, {"3b"}, {"3c"}},
        {"a skewed start", "单箱单室", 1, 60, {"3a"}, {"3b"}, {"3c"}},
        {"three boxes, a skewed start", "多箱单室", 3, 60, {"3a", "3b", "3c"}, {"3d", "3e", "3f"}, {"3g", "3h", "3i"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Load(Girder(c.type, c.boxes, c.skew));
        Plan(*d, 0);
        const std::map<std::string, long> counts = Counts();
        const long nS = static_cast<long>(views.stakes.bottom.size());
        for (std::size_t j = 0; j < c.square.size(); ++j) {
            const long square = CountOf(counts, c.square[j]), start = CountOf(counts, c.start[j]);
            ASSERT_GT(square, 0) << c.square[j];
            // The square end never gets a parallel bar, so its mark has no record.
            EXPECT_EQ(-1, CountOf(counts, c.end[j]));
            if (c.skew == 90) {
                EXPECT_EQ(-1, start);
                if (c.boxes == 1) {
                    EXPECT_EQ(nS, square);
                }
            } else {
                // Square bars reaching past the end line gave way; parallel bars replaced them and more
                // followed while they met the first square bar left.
                ASSERT_GT(start, 0) << c.start[j];
                if (c.boxes == 1) {
                    EXPECT_LT(square, nS);
                    EXPECT_GT(start, nS - square);
                }
            }
        }
        EXPECT_GT(CountOf(counts, "1a"), 0);
    }
}

TEST_F(BottomSlabPlan, LowerMainBarsTakeTheGroupsLettersInTurn) {
    auto d = Load(Girder("单箱单室", 1, 90), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板下层纵向钢筋组合数] = 2, "
                                           "[底板下层纵向钢筋组合信息] = '500,500/500,500';\n");
    Plan(*d, 0);
    const std::map<std::string, long> counts = Counts();
    EXPECT_EQ(-1, CountOf(counts, "1a"));
    const long a = CountOf(counts, "A"), b = CountOf(counts, "B");
    ASSERT_GT(b, 0);
    EXPECT_TRUE(a == b || a == b + 1) << a << " " << b;
    // The rows' bars in the section are the plan's bars.
    EXPECT_EQ(static_cast<long>(views.bars.bottom.lowerRows.at(0).size()), a + b);
}

// Every mark the views label has its record in the store once both plans are drawn: the plans
// count only what the sections and the elevation registered before them.
TEST_F(BottomSlabPlan, EveryLabelledMarkHasItsRecord) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        double skew;
        bool through;
    } cases[] = {
        {"one cell, square, span by span", "单箱单室", 1, 90, false},
        {"one cell, a skewed start, through the girder", "单箱单室", 1, 60, true},
        {"three cells, a skewed start", "单箱多室", 3, 60, false},
        {"three boxes, a skewed start, through the girder", "多箱单室", 3, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Load(Girder(c.type, c.boxes, c.skew),
                      std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板上层纵向构造钢筋是否通长布置] = ") +
                          (c.through ? "1" : "0") + ";\n");
        Plan(*d, 0);
        Plan(*d, 1);
        const std::map<std::string, long> counts = Counts();
        int labels = 0;
        for (int i = 0; i < views.marks.rebar.length(); ++i) {
            Opened<AcDbText> text(views.marks.rebar[i]);
            ASSERT_TRUE(text);
            const std::string mark = text->textString();
            EXPECT_NE(-1, CountOf(counts, mark)) << mark;
            ++labels;
        }
        EXPECT_GT(labels, 20);
        for (const auto& [mark, count] : counts) EXPECT_GT(count, 0) << mark;
    }
}

TEST_F(BottomSlabPlan, UpperConstructionBarsThroughTheGirderOrSpanBySpan) {
    struct Case {
        const char* what;
        const char* type;
        int boxes;
        int spans;
        bool through;
        std::vector<std::string> construction, haunch;
    } cases[] = {
        {"one span, one box", "单箱单室", 1, 1, true, {"2a"}, {"6a", "6b"}},
        {"three spans span by span", "单箱单室", 1, 3, false, {"2a", "2b", "2c"}, {"6a", "6b", "6c", "6d", "6e", "6f"}},
        {"three boxes through the girder", "多箱单室", 3, 3, true, {"2a", "2b", "2c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = Girder(c.type, c.boxes, 90);
        if (c.spans == 1) {
            g.structureType = "简支等截面箱梁桥";
            g.spanLengths = {30};
            g.boxLengths = {2996};
            g.pierAngles = {90, 90};
        }
        auto d = Load(g, std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板上层纵向构造钢筋是否通长布置] = ") +
                             (c.through ? "1" : "0") + ";\n");
        Plan(*d, 1);
        const std::map<std::string, long> counts = Counts();
        for (const std::string& mark : c.construction) EXPECT_GT(CountOf(counts, mark), 0) << mark;
        EXPECT_EQ(-1, CountOf(counts, FamilyMark('2', static_cast<int>(c.construction.size()))));
        // The haunch bars: one at every upper bar of the box, at both ends of every span.
        const long row = static_cast<long>(views.bars.bottom.upperRows.at(0).size());
        for (const std::string& mark : c.haunch) EXPECT_EQ(row, CountOf(counts, mark)) << mark;
        if (c.through && c.boxes == 3) {
            // Box 0 carries the last letter; each box's bars are the zone's, centred at the spacing.
            EXPECT_EQ(CountOf(counts, "2a"), CountOf(counts, "2c"));
        }
    }
}

TEST_F(BottomSlabPlan, UpperTransverseBarsSquareSkewedAndInTheEndZones) {
    struct Case {
        const char* what;
        double skew;
    } cases[] = {{"square ends", 90}, {"a skewed start", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = Girder("单箱单室", 1, c.skew);
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.pierAngles = {c.skew, 90};
        auto d = Load(g);
        Plan(*d, 1);
        const std::map<std::string, long> counts = Counts();
        const BoxSectionRecord& r = d->Spans.front();
        const double Zs = r.GirderStartStake + (r.WebChangeSect1 + r.DiaphragmWidthL) * 0.01;
        const double Ze = r.GirderEndStake - (r.WebChangeSect2 + r.DiaphragmWidthR) * 0.01;
        std::vector<double> zone;
        for (const double s : views.stakes.bottom)
            if (s > Zs && s < Ze) zone.push_back(s);
        ASSERT_FALSE(zone.empty());
        const long nT = static_cast<long>(zone.size());
        // The end zones: a spacing from the zone's outermost bar, at least one from the diaphragm.
        const long startZone = static_cast<long>(100 * (zone.front() - (r.GirderStartStake + r.DiaphragmWidthL * 0.01)) / 15 + 1e-9) - 1;
        const long endZone = static_cast<long>(100 * (r.GirderEndStake - r.DiaphragmWidthR * 0.01 - zone.back()) / 15 + 1e-9) - 1;
        EXPECT_EQ(startZone, CountOf(counts, "4d"));
        EXPECT_EQ(endZone, CountOf(counts, "4e"));
        EXPECT_EQ(-1, CountOf(counts, "4c"));
        if (c.skew == 90) {
            EXPECT_EQ(nT, CountOf(counts, "4a"));
            EXPECT_EQ(-1, CountOf(counts, "4b"));
            EXPECT_EQ(nT, CountOf(counts, "5a"));
        } else {
            const long square = CountOf(counts, "4a"), skewed = CountOf(counts, "4b");
            ASSERT_GT(skewed, 0);
            EXPECT_LT(square, nT);
            EXPECT_GE(skewed, nT - square);
            // The replaced square bars carry no haunch bars.
            EXPECT_EQ(square, CountOf(counts, "5a"));
        }
    }
}

// The elevation draws the upper layer's transverse bars the plan draws and counts, none within a
// spacing of a diaphragm's face where the plan's end zones stop: over one simple span and over three
// continuous spans with their piers' diaphragms.
TEST_F(BottomSlabPlan, TheElevationsUpperTransverseBarsAreThePlans) {
    TestGirder simple = Girder("单箱单室", 1, 90);
    simple.structureType = "简支等截面箱梁桥";
    simple.spanLengths = {30};
    simple.boxLengths = {2996};
    simple.pierAngles = {90, 90};
    const struct Case {
        const char* what;
        TestGirder g;
        const char* elevation;
    } cases[] = {{"one simple span", simple, "Box_1_1_V"}, {"three spans", Girder("单箱单室", 1, 90), "Box_1_3_V"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Load(c.g);
        Plan(*d, 1);
        long planned = 0;
        for (const auto& [mark, count] : Counts())
            if (mark[0] == '4') planned += count;
        // The elevation's dots over its lower row.
        std::vector<double> heights;
        for (const DrawnPolyline& p : GroupPolylines(c.elevation))
            if (p.layer == "钢筋" && p.closed && p.points.size() == 3) heights.push_back((p.points[0].y + p.points[1].y) / 2);
        ASSERT_FALSE(heights.empty());
        const double lower = *std::min_element(heights.begin(), heights.end());
        const long upper = std::count_if(heights.begin(), heights.end(), [&](double y) { return y > lower + 1; });
        EXPECT_GT(planned, 0);
        EXPECT_EQ(planned, upper);
    }
}

}  // namespace
