// Arranging tagged views onto sheets: the rebar and general arrangement and the bridge layout's,
// on views built as block references, with the scale each settles on.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "draw/layout_arrangement.h"
#include "draw/sheet_arrangement.h"
#include "tests/common/app_test.h"
#include "sheet_views.h"

namespace {

using drawtest::ExtentsOf;
using drawtest::InsertBoxView;
using drawtest::Tag;

class SheetArrangement : public AppTest {
protected:
    // A view w x h built at the origin, tagged, its reference somewhere off the sheet.
    AcDbObjectId View(double w, double h, int kind, int ordinal) {
        const int id = ++lastId_;
        AcDbObjectId ref = InsertBoxView("V" + std::to_string(id), 0, 0, w, h, AcGePoint3d(3000, 2000, 0));
        Tag(ref, kind, id, ordinal);
        refs_.append(ref);
        return ref;
    }
    AcDbObjectIdArray refs_;
    int lastId_ = 0;
};

void ExpectTopLeft(AcDbObjectId id, double x, double y) {
    AcDbExtents e = ExtentsOf(id);
    EXPECT_NEAR(e.minPoint().x, x, 1e-6);
    EXPECT_NEAR(e.maxPoint().y, y, 1e-6);
}

TEST_F(SheetArrangement, ASingleElevationTakesTheTopLeftCorner) {
    AcDbObjectId elevation = View(500, 200, KindElevation, 1);
    EXPECT_NEAR(ArrangeGraphGroups(refs_), 1.4, 1e-9);
    // Spacing 14: half of it around the view.
    ExpectTopLeft(elevation, 7, -7);
    double w = 0, h = 0;
    ASSERT_TRUE(ReadDrawingArea(&w, &h));
    EXPECT_EQ(w, 375);
    EXPECT_EQ(h, 252);
}

TEST_F(SheetArrangement, WithoutMainViewsTheScaleComesFromTheArea) {
    AcDbObjectId table = View(300, 100, KindTable, 1);
    // sqrt(1.5 x 30000) / 252 = 0.842 -> 0.85.
    EXPECT_NEAR(ArrangeGraphGroups(refs_), 0.85, 1e-9);
    ExpectTopLeft(table, 4.25, -4.25);
}

TEST_F(SheetArrangement, MainViewsStandAtTheTopAndOthersBelowOrBeside) {
    AcDbObjectId second = View(300, 100, KindElevation, 2);
    AcDbObjectId first = View(300, 100, KindElevation, 1);
    AcDbObjectId plan = View(300, 80, KindPlan, 1);
    AcDbObjectId section = View(100, 100, KindSection, 1);
    ArrangeGraphGroups(refs_);
    // The spacing is the one of the first scale: half of it around each view.
    const double half = ExtentsOf(first).minPoint().x;
    EXPECT_GT(half, 0);
    ExpectTopLeft(first, half, -half);
    ExpectTopLeft(second, 300 + 3 * half, -half);
    EXPECT_NEAR(ExtentsOf(plan).maxPoint().y, ExtentsOf(first).minPoint().y - 2 * half, 1e-6);
    EXPECT_NEAR(ExtentsOf(plan).minPoint().x, half, 1e-6);
    // Every view on the sheet: x >= 0, y <= 0, no two overlapping.
    const AcDbObjectId all[] = {first, second, plan, section};
    for (AcDbObjectId a : all) {
        EXPECT_GE(ExtentsOf(a).minPoint().x, 0);
        EXPECT_LE(ExtentsOf(a).maxPoint().y, 0);
        for (AcDbObjectId b : all) {
            if (a == b) continue;
            AcDbExtents ea = ExtentsOf(a), eb = ExtentsOf(b);
            const bool apart = ea.maxPoint().x <= eb.minPoint().x || eb.maxPoint().x <= ea.minPoint().x ||
                               ea.maxPoint().y <= eb.minPoint().y || eb.maxPoint().y <= ea.minPoint().y;
            EXPECT_TRUE(apart);
        }
    }
}

TEST_F(SheetArrangement, ViewsBeyondOneAndAHalfSheetsGoOnFurtherSheets) {
    for (int general = 0; general < 2; ++general) {
        SCOPED_TRACE(general ? "general" : "rebar");
        AppTest::TearDown();
        AppTest::SetUp();
        refs_.clear();
        lastId_ = 0;
        View(100, 50, KindElevation, 1);
        AcDbObjectId sections[3];
        for (int i = 0; i < 3; ++i) sections[i] = View(300, 300, KindSection, i + 1);
        // Scales 0.21, then 0.28 from the width (spacing 2.8), then 0.81 and 1.3 from the largest
        // other view; the sheets are 375 x 1.3 wide and 45 x 1.3 apart.
        const double r = general ? ArrangeGeneralSheet(refs_) : ArrangeGraphGroups(refs_);
        EXPECT_NEAR(r, 1.3, 1e-9);
        const double g = 2.8, Ws = 375 * r, step = Ws + 45 * r;
        ExpectTopLeft(sections[0], 100 + g + g / 2, -g / 2);
        ExpectTopLeft(sections[1], step + g / 2, -g / 2);
        ExpectTopLeft(sections[2], 2 * step + g / 2, -g / 2);
        if (general) {
            ASSERT_EQ(MessageBoxes().size(), 1u);
            EXPECT_EQ(MessageBoxes()[0], "多张图纸");
        } else {
            EXPECT_TRUE(MessageBoxes().empty());
        }
    }
}

TEST_F(SheetArrangement, AGeneralDrawingNeedsAnElevationOrAPlan) {
    AcDbObjectId section = View(100, 100, KindSection, 1);
    EXPECT_EQ(ArrangeGeneralSheet(refs_), 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "未获得所需要的主要图形组信息");
    ExpectTopLeft(section, 3000, 2100);
    EXPECT_EQ(ArrangeGeneralSheet({}), 0);
}

TEST_F(SheetArrangement, MainViewsTooManyForTheNetHeightStillGetAFiniteScale) {
    // 26 rows of 10 sheet units of spacing leave no net height on the default sheet.
    AcDbObjectId first = View(50, 20, KindElevation, 1);
    AcDbObjectId below = first;
    for (int i = 2; i <= 26; ++i) {
        AcDbObjectId next = View(50, 20, KindElevation, i);
        Tag(next, KindElevation, lastId_, i, lastId_ - 1, AlignLeft);
        below = next;
    }
    const double r = ArrangeGraphGroups(refs_);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_GT(r, 0);
    AcDbExtents e = ExtentsOf(below);
    EXPECT_TRUE(std::isfinite(e.minPoint().y));
    EXPECT_LT(e.maxPoint().y, ExtentsOf(first).minPoint().y);
}

TEST_F(SheetArrangement, ArrangingAgainGivesTheSamePlaces) {
    View(400, 150, KindElevation, 1);
    View(400, 90, KindPlan, 1);
    View(120, 150, KindSection, 1);
    View(200, 60, KindTable, 1);
    const double r1 = ArrangeGraphGroups(refs_);
    std::vector<AcDbExtents> first;
    for (AcDbObjectId id : refs_) first.push_back(ExtentsOf(id));
    for (AcDbObjectId id : refs_) drawtest::MoveBy(id, 777, -333);
    EXPECT_EQ(ArrangeGraphGroups(refs_), r1);
    for (int i = 0; i < refs_.length(); ++i) {
        EXPECT_NEAR(ExtentsOf(refs_.at(i)).minPoint().x, first[i].minPoint().x, 1e-6);
        EXPECT_NEAR(ExtentsOf(refs_.at(i)).maxPoint().y, first[i].maxPoint().y, 1e-6);
    }
}

// Which sheet of an arrangement a view lies on, wholly: -1 when it lies on none.
int SheetOf(AcDbObjectId id, const ArrangedSheets& sheets, const SheetArea& area) {
    const double r = sheets.scale, Ws = area.width * r, Hs = area.height * r, eps = 1e-6;
    const AcDbExtents e = ExtentsOf(id);
    for (int i = 0; i < sheets.sheets; ++i) {
        const double left = i * (area.width + area.sheetGap) * r;
        if (e.minPoint().x >= left - eps && e.maxPoint().x <= left + Ws + eps && e.maxPoint().y <= eps &&
            e.minPoint().y >= -Hs - eps)
            return i;
    }
    return -1;
}

// At a chosen scale the arrangement keeps it while the views fit, goes on further sheets of that
// scale, and rises above it only for what one sheet cannot hold or a sheet grown up to 1.5 times can.
TEST_F(SheetArrangement, AtAChosenScale) {
    struct Case {
        const char* name;
        bool general;
        double chosen;
        double elevationHeight;                         // 100 wide
        std::vector<std::pair<double, double>> others;  // sections w x h
        double scale;
        int sheets;
    };
    const Case cases[] = {
        {"fits one sheet", false, 2, 50, {{300, 300}}, 2, 1},
        // The second section goes beside the first on a sheet 1.2 times the area: 450 wide.
        {"fits a grown sheet", false, 1, 50, {{200, 200}, {200, 200}}, 1.2, 1},
        {"more than 1.5 times", false, 1.3, 50, {{300, 300}, {300, 300}, {300, 300}}, 1.3, 3},
        {"more than 1.5 times, general", true, 1.3, 50, {{300, 300}, {300, 300}, {300, 300}}, 1.3, 3},
        // 400 / (252 - 10) -> 1.7, a sheet 428.4 high for the view 417 high with its spacing.
        {"an elevation higher than the sheet", false, 1, 400, {}, 1.7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppTest::TearDown();
        AppTest::SetUp();
        // Names go on counting: a block of an earlier case's name would keep its outline.
        refs_.clear();
        View(100, c.elevationHeight, KindElevation, 1);
        for (size_t i = 0; i < c.others.size(); ++i)
            View(c.others[i].first, c.others[i].second, KindSection, static_cast<int>(i) + 1);
        SheetArea area;
        area.sheetGap = 95;
        area.chosenScale = c.chosen;
        const ArrangedSheets arranged = c.general ? ArrangeGeneralSheet(refs_, area) : ArrangeGraphGroups(refs_, area);
        EXPECT_NEAR(arranged.scale, c.scale, 1e-9);
        EXPECT_EQ(arranged.sheets, c.sheets);
        for (AcDbObjectId id : refs_) EXPECT_GE(SheetOf(id, arranged, area), 0);
        // The drawing's own area is not asked for.
        double w = 0, h = 0;
        EXPECT_FALSE(ReadDrawingArea(&w, &h));
    }
}

TEST_F(SheetArrangement, AnotherAreaIsFilledAsTheDefaultOne) {
    // An A1 sheet's area at 1:100: the elevation keeps the chosen scale and its spacing.
    AcDbObjectId elevation = View(5000, 2000, KindElevation, 1);
    AcDbObjectId table = View(3000, 1500, KindTable, 1);
    SheetArea area{791, 538, 95, 10};
    const ArrangedSheets arranged = ArrangeGraphGroups(refs_, area);
    EXPECT_NEAR(arranged.scale, 10, 1e-9);
    EXPECT_EQ(arranged.sheets, 1);
    ExpectTopLeft(elevation, 50, -50);
    EXPECT_EQ(SheetOf(table, arranged, area), 0);
}

// ---- the bridge layout ----

class LayoutArrangement : public SheetArrangement {};

TEST_F(LayoutArrangement, AWideMainStackIsOnlyStacked) {
    AcDbObjectId element = View(800, 100, KindElevation, 1);
    AcDbObjectId plan = View(800, 60, KindPlan, 1);
    AcDbObjectId parameter = View(300, 40, KindFactorTable, 1);
    EXPECT_NEAR(ArrangeLayoutSheet(refs_), 0.91, 1e-9);
    ExpectTopLeft(element, 4.55, -4.55);
    ExpectTopLeft(plan, 4.55, -109.1 - 4.55);
    ExpectTopLeft(parameter, 4.55, -109.1 - 69.1 - 4.55);
    double ratio = 0;
    ASSERT_TRUE(ReadMaxRatio(&ratio));
    EXPECT_EQ(ratio, 2.0);
}

TEST_F(LayoutArrangement, ANarrowArrangementSpreadsItsColumns) {
    AcDbObjectId element = View(100, 100, KindElevation, 1);
    AcDbObjectId pier = View(30, 100, KindSection, 1);
    // r = 0.42, g = 4.2: stack 104.2 x 104.2, pier 34.2 wide; a = 138.4 / 104.2 <= 375 / 252.
    EXPECT_NEAR(ArrangeLayoutSheet(refs_), 0.42, 1e-9);
    const double f = (104.2 / 138.4) * (375.0 / 252.0);
    EXPECT_NEAR((ExtentsOf(element).minPoint().x + ExtentsOf(element).maxPoint().x) / 2, 52.1 * f, 1e-6);
    EXPECT_NEAR((ExtentsOf(pier).minPoint().x + ExtentsOf(pier).maxPoint().x) / 2, (104.2 + 17.1) * f, 1e-6);
    EXPECT_NEAR(ExtentsOf(pier).maxPoint().y, -2.1, 1e-6);
}

TEST_F(LayoutArrangement, AWideArrangementTakesItsScaleFromItsWidthAndSpreadsItsRows) {
    AcDbObjectId element = View(100, 100, KindElevation, 1);
    View(50, 100, KindSection, 1);
    // r = 0.42; total 158.4 x 104.2 is wider than the sheet: r = 158.4 / 375 -> 0.43.
    EXPECT_NEAR(ArrangeLayoutSheet(refs_), 0.43, 1e-9);
    const double f = 0.43 * 252 / 104.2;
    EXPECT_NEAR((ExtentsOf(element).minPoint().y + ExtentsOf(element).maxPoint().y) / 2, -52.1 * f, 1e-6);
}

TEST_F(LayoutArrangement, SideViewsTooWideForOneSheetGoOnASecond) {
    AcDbObjectId element = View(400, 200, KindElevation, 1);
    AcDbObjectId piers[3];
    for (int i = 0; i < 3; ++i) piers[i] = View(150, 200, KindSection, i + 1);
    const double r = ArrangeLayoutSheet(refs_);
    EXPECT_NEAR(r, 1.7, 1e-9);
    const double secondSheet = 375 * r + 45 * r;
    for (AcDbObjectId pier : piers) {
        EXPECT_GE(ExtentsOf(pier).minPoint().x, secondSheet);
        EXPECT_LE(ExtentsOf(pier).maxPoint().x, secondSheet + 375 * r);
    }
    EXPECT_LT(ExtentsOf(element).maxPoint().x, 375 * r);
    // The stack's row is spread to the sheet height about its top.
    EXPECT_NEAR((ExtentsOf(element).minPoint().y + ExtentsOf(element).maxPoint().y) / 2,
                -104.15 * (252 * r / 208.3), 1e-6);
}

TEST_F(LayoutArrangement, WithoutElementAndPlanNothingIsArranged) {
    AcDbObjectId pier = View(100, 100, KindSection, 1);
    EXPECT_EQ(ArrangeLayoutSheet(refs_), 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "未获得所需要的主要图形组信息");
    ExpectTopLeft(pier, 3000, 2100);
}

}  // namespace
