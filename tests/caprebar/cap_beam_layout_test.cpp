// The cap beam's bars from its row: what a row without the top part leaves out, the rows no drawing
// can take, the bent bars' points and tails (bends left out, the chamfer), the short diagonal bars,
// the stirrup stations and zones, the stirrup types by leg count and category, the horizontal
// distribution bars at chamfer height, the concrete.
#include "caprebar/cap_beam_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "platform/text/encoding.h"
#include "rebar/cut_length.h"

namespace {

// The demo's pier cap: 1150 × 180 × 150, chamfers 100 × 50, two columns 120 wide at 600 (a 275),
// square; covers 5; cages ABBA of ribbed 28, A with a bent 25 over both columns.
CapBeamRebarRecord Cap() {
    CapBeamRebarRecord r;
    r.Name = "1号墩帽梁";
    r.L = 1150, r.W = 180, r.H = 150;
    r.ChamferLength = 100, r.ChamferHeight = 50;
    r.BlockThickness = 30, r.BlockHeight = 20, r.BlockLeft = r.BlockRight = 25;
    r.ColumnSpacing = 600, r.ColumnAlong = 120, r.ColumnAcross = 120, r.FirstColumn = 275, r.Skew = 90;
    r.TopCover = r.BottomCover = r.SideCover = 5;
    r.LowestSideBar = 20, r.SideBarPitch = 35;
    r.TopMainDiameter = r.BottomMainDiameter = 28;
    r.SideBarDiameter = r.StirrupDiameter = 12;
    r.SpanPitch = 20, r.CantileverPitch = 15, r.DensePitch = 10, r.ColumnTopPitch = 10;
    r.ColumnCount = 2, r.SideBars = 4, r.Legs = 4, r.EdgeOuterDense = 3, r.EdgeInnerDense = 3, r.InnerDense = 3;
    r.ColumnShape = "圆形";
    r.Cages = "ABBA";
    r.SideBarGrade = "Ⅰ级", r.StirrupGrade = "Ⅱ级", r.TopBarGrade = "Ⅰ级", r.TopStirrupGrade = "Ⅰ级";
    r.BentA = "25@-60,60,-60,60/2,2";
    r.BentB = "25@-75,75,-75,75/2,2";
    return r;
}

CapBeamRebarLayout Layout(const CapBeamRebarRecord& r) {
    const CapBeamLayoutResult result = ComputeCapBeamLayout(r);
    EXPECT_FALSE(result.refusal) << (result.refusal ? text::toUtf8(static_cast<LPCTSTR>(result.refusal->said + result.refusal->why)) : "");
    return result.layout ? *result.layout : CapBeamRebarLayout();
}

double Out(double d) { return GetRebarOuterDiameter(d, 1) * 0.1; }

TEST(CapBeamLayout, WithoutTheTopPartEveryTopValueIsNought) {
    for (double width : {0.0, 0.0001, 40.0}) {
        SCOPED_TRACE(width);
        CapBeamRebarRecord r = Cap();
        r.StepWidth = width;
        r.StepDepth = width == 40 ? 0.0001 : 20;
        r.Block2Height = r.Block2Thickness = 10;
        r.TopBarPitch = r.TopBarDiameter = r.TopStirrupDiameter = 12;
        r.TopLegs = 3;
        const CapBeamRebarLayout c = Layout(r);
        EXPECT_FALSE(c.hasTop);
        EXPECT_EQ(c.row.StepWidth + c.row.StepDepth + c.row.Block2Height + c.row.Block2Thickness + c.row.TopBarPitch, 0);
        EXPECT_EQ(c.row.TopLegs, 0);
        EXPECT_EQ(c.DtopBar + c.DtopStirrup, 0);
        EXPECT_TRUE(TopStirrups(c).boxes.empty());
        // The cage top is the beam top.
        EXPECT_EQ(TopMainBar(c.beam, ElevationCageFrame(c))[1].y, -5);
    }
}

TEST(CapBeamLayout, RowsNoDrawingCanTakeNameTheirColumn) {
    const struct {
        const char* column;
        void (*spoil)(CapBeamRebarRecord&);
    } cases[] = {
        {"骨架布置方式", [](CapBeamRebarRecord& r) { r.Cages = "A"; }},
        {"骨架布置方式", [](CapBeamRebarRecord& r) { r.Cages = "ABEA"; }},
        {"骨架布置方式", [](CapBeamRebarRecord& r) { r.Cages = "NULL"; }},
        {"箍筋肢数", [](CapBeamRebarRecord& r) { r.Legs = 1; }},
        {"梁顶箍筋肢数", [](CapBeamRebarRecord& r) { r.StepWidth = 60, r.StepDepth = 20, r.TopBarPitch = 10, r.TopLegs = 1; }},
        {"梁顶分布钢筋间距", [](CapBeamRebarRecord& r) { r.StepWidth = 60, r.StepDepth = 20, r.TopLegs = 2; }},
        {"柱顶箍筋间距", [](CapBeamRebarRecord& r) { r.ColumnTopPitch = 0; }},
        {"箍筋加密间距", [](CapBeamRebarRecord& r) { r.DensePitch = -10; }},
        {"悬臂箍筋间距", [](CapBeamRebarRecord& r) { r.CantileverPitch = 0; }},
        {"跨中箍筋间距", [](CapBeamRebarRecord& r) { r.SpanPitch = 0; }},
        {"水平分布钢筋间距", [](CapBeamRebarRecord& r) { r.SideBarPitch = 0; }},
        {"水平分布钢筋根数", [](CapBeamRebarRecord& r) { r.SideBars = 0; }},
        {"立柱个数", [](CapBeamRebarRecord& r) { r.ColumnCount = 0; }},
        {"立柱间距", [](CapBeamRebarRecord& r) { r.ColumnSpacing = 0; }},
        {"立柱横桥向宽", [](CapBeamRebarRecord& r) { r.ColumnAcross = 0; }},
        {"桥墩斜度", [](CapBeamRebarRecord& r) { r.Skew = 0; }},
        {"桥墩斜度", [](CapBeamRebarRecord& r) { r.Skew = 180; }},
        {"抹角长度", [](CapBeamRebarRecord& r) { r.ChamferLength = -1; }},
        {"帽梁高度", [](CapBeamRebarRecord& r) { r.TopCover = 80, r.BottomCover = 70; }},
        {"骨架A弯起钢筋位置", [](CapBeamRebarRecord& r) { r.BentA = "25@-60,60/2,2"; }},
        {"骨架B短斜筋位置", [](CapBeamRebarRecord& r) { r.ShortB = "25@-30 2,3"; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        CapBeamRebarRecord r = Cap();
        k.spoil(r);
        const CapBeamLayoutResult result = ComputeCapBeamLayout(r);
        EXPECT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        // A cage text written for another number of columns is said in full, naming its column.
        if (!result.refusal->field) {
            EXPECT_NE(result.refusal->said.Find(k.column), -1) << text::toUtf8(static_cast<LPCTSTR>(result.refusal->said));
            continue;
        }
        ASSERT_TRUE(result.refusal);
        EXPECT_STREQ(result.refusal->field, k.column);
    }
    // The texts of a type no cage has are not read.
    CapBeamRebarRecord r = Cap();
    r.BentC = "nonsense";
    r.ShortD = "25@";
    const CapBeamRebarLayout c = Layout(r);
    EXPECT_EQ(c.types[2].cages + c.types[3].cages, 0);
    EXPECT_EQ(c.types[0].cages, 2);
    EXPECT_EQ(c.types[1].cages, 2);
}

TEST(CapBeamLayout, GradeCodesAndTheConcrete) {
    EXPECT_EQ(CapBeamGradeCode("Ⅰ级", 2), 1);
    EXPECT_EQ(CapBeamGradeCode("Ⅱ级", 1), 2);
    EXPECT_EQ(CapBeamGradeCode("Ⅲ级", 1), 1);  // another text keeps the code before it
    EXPECT_EQ(CapBeamGradeCode("NULL", 2), 2);
    CapBeamRebarRecord r = Cap();
    r.L = 1000, r.W = 200, r.H = 150, r.ChamferLength = 50, r.ChamferHeight = 50;
    r.FirstColumn = 200;
    EXPECT_NEAR(Layout(r).volume, 29.5, 1e-9);
}

TEST(CapBeamLayout, BentBarsTheirBendsAndTails) {
    const CapBeamRebarLayout c = Layout(Cap());
    const CageFrame f = ElevationCageFrame(c);
    const double d = Out(25), t10 = 10 * d, yT = -5 - (d + Out(28)) / 2;
    struct Case {
        const char* text;
        std::size_t points;
        double firstX, lastX;  // the tails' ends
    };
    // The chamfer is out of reach with the bends close to the columns (a - 100 + x large).
    const double drop = 140 - Out(28) - d;
    const Case cases[] = {
        {"25@-10,10,-10,10/2,2", 10, 265 - drop - t10, 885 + drop + t10},
        {"25@-10,10,-10,0/2,2", 8, 265 - drop - t10, 865 + t10},       // the last bend left out
        {"25@0,10,-10,10/2,2", 8, 285 - t10, 885 + drop + t10},         // the first
        {"25@-10,10,0,10/2,2", 6, 265 - drop - t10, 285 + drop + t10},  // a gap ends the bar
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        std::vector<BentBarLine> lines;
        ASSERT_TRUE(ParseBentBarText(k.text, 2, &lines));
        const std::vector<AcGePoint3d> p = BentBarPoints(c.beam, f, lines[0]);
        ASSERT_EQ(p.size(), k.points);
        EXPECT_NEAR(p.front().x, k.firstX, 1e-9);
        EXPECT_NEAR(p.back().x, k.lastX, 1e-9);
        // The tails lie level with their bends.
        EXPECT_EQ(p.front().y, p[1].y);
        EXPECT_EQ(p.back().y, p[p.size() - 2].y);
    }
    // All bends: the top runs at layer 2, the legs at 45°, the bottom run at the bottom layer.
    std::vector<BentBarLine> lines;
    ASSERT_TRUE(ParseBentBarText("25@-10,10,-10,10/2,2", 2, &lines));
    const std::vector<AcGePoint3d> p = BentBarPoints(c.beam, f, lines[0]);
    EXPECT_NEAR(p[2].y, yT, 1e-9);
    EXPECT_NEAR(p[2].x - p[1].x, p[2].y - p[1].y, 1e-9);
    EXPECT_NEAR(p[4].y, -150 + 5 + (d + Out(28)) / 2, 1e-9);
}

TEST(CapBeamLayout, ALegOverTheChamferFollowsItOnTheBottomMainBar) {
    const CapBeamRebarLayout c = Layout(Cap());
    const CageFrame f = ElevationCageFrame(c);
    std::vector<BentBarLine> lines;
    ASSERT_TRUE(ParseBentBarText("25@-60,60,-60,60/2,2", 2, &lines));
    const std::vector<AcGePoint3d> p = BentBarPoints(c.beam, f, lines[0]);
    ASSERT_EQ(p.size(), 10u);
    // The foot lies over the chamfer run, shifted onto N2; the tail rises along the chamfer
    // (tan θ = 50/100) and stops at N2's leg when that is nearer than ten diameters.
    EXPECT_LT(p[1].x, 100);
    const double slope = (p[0].y - p[1].y) / (p[1].x - p[0].x);
    EXPECT_NEAR(slope, 0.5, 1e-9);
    EXPECT_GE(p[0].x, f.q[0].x - 1e-9);
    EXPECT_LE(Distance2d(p[0], p[1]), 10 * Out(25) + 1e-9);
    // Mirrored at the right end.
    EXPECT_NEAR(p[9].x + p[0].x, 1150, 1e-6);
    EXPECT_NEAR(p[9].y, p[0].y, 1e-9);
    // A square end: no chamfer to follow, the leg ends level.
    CapBeamRebarRecord square = Cap();
    square.ChamferLength = square.ChamferHeight = 0;
    const CapBeamRebarLayout s = Layout(square);
    const CageFrame sf = ElevationCageFrame(s);
    EXPECT_EQ(sf.q[1].y, sf.q[2].y);
    EXPECT_EQ(sf.q[1].x, sf.q[2].x);
    const std::vector<AcGePoint3d> q = BentBarPoints(s.beam, sf, lines[0]);
    EXPECT_EQ(q[0].y, q[1].y);
}

TEST(CapBeamLayout, ShortDiagonalBars) {
    const CapBeamRebarLayout c = Layout(Cap());
    const CageFrame f = ElevationCageFrame(c);
    const double d = Out(25), t = 2.121 * d;
    const struct {
        double x;
        int column;
        std::size_t points;
    } cases[] = {{30, 0, 4}, {-30, 1, 4}, {0, 0, 7}, {0, 1, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << " at column " << k.column);
        const std::vector<AcGePoint3d> p = ShortBarPoints(c.beam, f, k.column, {25, k.x, 2, 3});
        ASSERT_EQ(p.size(), k.points);
        const double axis = 275 + 600 * k.column;
        if (k.points == 4) {
            EXPECT_NEAR(p[1].x, axis + k.x, 1e-9);
            EXPECT_NEAR(std::fabs(p[0].x - p[1].x), 10 * d, 1e-9);
            EXPECT_NEAR(std::fabs(p[2].x - p[1].x), p[1].y - p[2].y, 1e-9);
            EXPECT_EQ(p[2].x > p[1].x, k.x > 0);
        } else {
            EXPECT_NEAR(p[3].x, axis, 1e-9);
            EXPECT_NEAR(p[4].x - p[3].x, t, 1e-9);
            EXPECT_NEAR(p[3].x - p[2].x, t, 1e-9);
            EXPECT_NEAR(p[3].y - p[2].y, 3 * d - t, 1e-9);
            EXPECT_EQ(p[1].y, p[5].y);
        }
    }
}

TEST(CapBeamLayout, StirrupStationsZoneByZone) {
    CapBeamRebarRecord r = Cap();
    const CapBeamRebarLayout c = Layout(r);
    const StirrupCounts s = CountStirrups(c);
    EXPECT_EQ(s.up, 12);
    EXPECT_EQ(s.reach, 55);
    // The cantilevers from the dense zones' last stirrups at 275 - 55 - 30 to 5 inside the end.
    EXPECT_EQ(s.cl, (int)((275 - 55 - 30 - 5) / 15.0));
    const std::vector<StirrupStation> stations = StirrupStations(c);
    std::vector<double> over, dense;
    for (const StirrupStation& st : stations) {
        if (st.zone == StirrupZone::ColumnTop && st.index == 0) over.push_back(st.x - 275);
        if (st.zone == StirrupZone::OuterDense && st.index == 0) dense.push_back(st.x - 275);
    }
    // An even count stands centred, none on the axis; the dense zone runs on at its own pitch.
    ASSERT_EQ(over.size(), 12u);
    EXPECT_EQ(over.front(), -55);
    EXPECT_EQ(over.back(), 55);
    EXPECT_EQ(dense, (std::vector<double>{-65, -75, -85}));
    // The span's middle: from 360 and 790 at 20, ten from each end, the 30 left between them split.
    std::vector<double> middle;
    for (const StirrupStation& st : stations)
        if (st.zone == StirrupZone::SpanMiddle) middle.push_back(st.x);
    std::sort(middle.begin(), middle.end());
    ASSERT_EQ(middle.size(), 21u);
    EXPECT_EQ(middle[9], 560);
    EXPECT_EQ(middle[10], 575);
    EXPECT_EQ(middle[11], 590);

    // One column: no span, the cantilevers on both sides.
    r.ColumnCount = 1;
    r.FirstColumn = 575;
    r.BentA = "25@-60,60/2,2";
    r.BentB = "25@-75,75/2,2";
    const CapBeamRebarLayout one = Layout(r);
    for (const StirrupStation& st : StirrupStations(one)) {
        EXPECT_NE(st.zone, StirrupZone::SpanDense);
        EXPECT_NE(st.zone, StirrupZone::SpanMiddle);
    }
}

TEST(CapBeamLayout, ElevationStirrupsOverAChamferEndOnIt) {
    const CapBeamRebarLayout c = Layout(Cap());
    const CageFrame f = ElevationCageFrame(c);
    int cut = 0, full = 0;
    for (const StirrupStation& s : StirrupStations(c)) {
        const ElevationStirrup e = ElevationStirrupAt(c.beam, f, s);
        EXPECT_EQ(e.top.y, -5);
        (e.cut ? cut : full) += 1;
        EXPECT_TRUE(!e.cut || s.x < f.q[2].x || s.x > f.q[3].x);  // beyond N2's chamfer corners
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(full, cut);
}

struct TypesCase {
    const char* name;
    short legs;
    const char* cages;
    std::size_t types;
    bool tie;
};

TEST(CapBeamLayout, StirrupTypesByLegsAndCategories) {
    const TypesCase cases[] = {
        {"four legs: two equal boxes", 4, "ABBA", 1, false},
        {"five legs: two equal boxes and a tie", 5, "ABBBA", 1, true},
        {"six legs: the middle box differs", 6, "ABBA", 2, false},
    };
    for (const TypesCase& k : cases) {
        SCOPED_TRACE(k.name);
        CapBeamRebarRecord r = Cap();
        r.Legs = k.legs;
        r.Cages = k.cages;
        const CapBeamRebarLayout c = Layout(r);
        const SectionStirrups s = MainStirrups(c);
        EXPECT_EQ(s.boxes.size(), static_cast<std::size_t>(k.legs / 2));
        EXPECT_EQ(s.tie.has_value(), k.tie);
        PlanStirrupField field;
        field.counts[Normal] = 10;
        const std::vector<StirrupType> types = StirrupTypes(c, s.boxes, field, 12, 1);
        ASSERT_EQ(types.size(), k.types);
        if (k.types == 1) {
            EXPECT_EQ(types[0].count, 10 * (k.legs / 2));
        }
        EXPECT_EQ(types[0].shape[0].y - types[0].shape[4].y, 9);  // 12 mm horizontal bars: the overlap 9
    }
    // Equal to the last bit or two types: boxes 1e-9 apart are two.
    const CapBeamRebarLayout c = Layout(Cap());
    PlanStirrupField field;
    field.counts[Normal] = 4;
    const std::vector<StirrupBox> boxes = {{AcGePoint3d(0, 0, 0), 100, 140}, {AcGePoint3d(3, 0, 0), 100 + 1e-9, 140}};
    EXPECT_EQ(StirrupTypes(c, boxes, field, 12, 1).size(), 2u);
}

TEST(CapBeamLayout, PlanCategoriesSquareAndSkewed) {
    CapBeamRebarRecord r = Cap();
    const CapBeamRebarLayout square = Layout(r);
    const std::vector<StirrupStation> stations = StirrupStations(square);
    const PlanStirrupField f = PlanStirrups(square, stations);
    EXPECT_EQ(f.counts[Skewed] + f.counts[SkewedInChamfer], 0);
    EXPECT_GT(f.counts[InChamfer], 0);
    EXPECT_TRUE(f.leftEnd.empty() && f.rightEnd.empty());
    // Fewer than six cages: every callout half a cage spacing up its stirrup.
    const PlanStirrup& any = f.stirrups.front();
    EXPECT_NEAR(StirrupCalloutPoint(square, any).y - any.lower.y, square.sp / 2, 1e-9);

    r.Skew = 60;
    const CapBeamRebarLayout skew = Layout(r);
    const std::vector<StirrupStation> skewStations = StirrupStations(skew);
    const PlanStirrupField g = PlanStirrups(skew, skewStations);
    EXPECT_FALSE(g.leftEnd.empty());
    EXPECT_FALSE(g.rightEnd.empty());
    for (const PlanStirrup& s : g.leftEnd) {
        // Parallel to the end.
        EXPECT_NEAR((s.upper.y - s.lower.y) / (s.upper.x - s.lower.x), std::tan(60 * 0.017453292519944444), 1e-9);
    }
    EXPECT_GT(g.counts[Skewed] + g.counts[SkewedInChamfer], 0);
    // A turned stirrup's type is longer across the width by 1/sin θs.
    PlanStirrupField counts;
    counts.counts[Skewed] = 1;
    counts.counts[Normal] = 1;
    const std::vector<StirrupType> types = StirrupTypes(skew, MainStirrups(skew).boxes, counts, 12, 1);
    ASSERT_EQ(types.size(), 2u);
    const double normal = types[0].shape[2].x - types[0].shape[1].x, turned = types[1].shape[2].x - types[1].shape[1].x;
    EXPECT_NEAR(turned, normal / std::sin(60 * 0.017453292519944444), 1e-9);
}

// The rows at chamfer height shorter; the one record (its detail and schedule row) the mean length,
// whether the highest row runs the whole length or the chamfers shorten every row.
TEST(CapBeamLayout, HorizontalBarsAtChamferHeightAreShorter) {
    const CapBeamRebarLayout c = Layout(Cap());
    const SideBars s = HorizontalDistributionBars(c, ElevationCageFrame(c));
    ASSERT_EQ(s.bars.size(), 4u);
    const double first = Distance2d(s.bars[0][0], s.bars[0][1]), last = Distance2d(s.bars[3][0], s.bars[3][1]);
    EXPECT_LT(first, 1140);
    EXPECT_EQ(last, 1140);
    EXPECT_NEAR(s.average, (first + 3 * 1140) / 4, 1e-9);
    const struct {
        const char* what;
        int count;
        double pitch;
    } cases[] = {{"four rows, the highest whole", 4, 35}, {"one row at chamfer height", 1, 0}, {"four rows in the chamfers", 4, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const SideBars rows = HorizontalBars(ElevationCageFrame(c), 1150, k.count, 20, k.pitch);
        ASSERT_EQ(rows.bars.size(), static_cast<std::size_t>(k.count));
        EXPECT_NEAR(Distance2d(rows.record[0], rows.record[1]), rows.average, 1e-9);
        EXPECT_NEAR(rows.record[0].x + rows.record[1].x, 1150, 1e-9);
    }
}

}  // namespace
