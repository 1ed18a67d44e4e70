// Where dimension texts stand so that they never run into each other nor into the view's other
// texts: the walk over the middle, just beside a text wider than its piece, under the line, along
// the dimension, rows further out, then just beside it (never further); the
// widest dimension of a chain first; vertical chains reading upwards; the shown texts; the metrics
// read from a dimension style; a finished view's dimension texts moved clear of its texts and marks,
// and off the lines that cross them.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/dimension_text_placement.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/text.h"
#include "tests/common/app_test.h"

namespace {

// Text height 2 with a gap of 1 (margin 0.6 between texts): over a horizontal line through y = 10
// a text stands on y = 11, under it on y = 7.
constexpr DimensionTextMetrics kOver{2, 1, true};
constexpr DimensionTextMetrics kCentred{2, 1, false};

struct Expected {
    bool moved;
    double x, y;  // the text point, when moved
};

struct PlacementCase {
    const char* name;
    DimensionTextMetrics metrics;
    double line;
    bool vertical;
    std::vector<TextBox> keep;  // the view's texts before the chain
    std::vector<ChainDimension> chain;
    std::vector<Expected> spots;
    bool clearAtEnd;  // no two boxes meet once the chain is placed
};

const PlacementCase kPlacementCases[] = {
    {"AloneOverItsMiddle", kOver, 10, false, {}, {{0, 100, "100"}}, {{false, 0, 0}}, true},
    {"ATextInTheWaySendsItUnderTheLine", kOver, 10, false, {{48, 11, 52, 13}}, {{0, 100, "100"}}, {{true, 50, 7}},
     true},
    // Width 4.5: a step of 4.5 + 0.6 along the dimension, right first, still within its ends.
    {"ALongDimensionSlidesItsTextAlongItself",
     kOver,
     10,
     false,
     {{48, 11, 52, 13}, {48, 7, 52, 9}},
     {{0, 100, "100"}},
     {{true, 55.1, 11}},
     true},
    {"TheSlideGoesLeftWhereTheRightIsTaken",
     kOver,
     10,
     false,
     {{48, 11, 52, 13}, {48, 7, 52, 9}, {52.5, 11, 60, 13}},
     {{0, 100, "100"}},
     {{true, 44.9, 11}},
     true},
    // The whole band over and under the line taken: a text height and a margin further out (2 + 0.6).
    {"ALongDimensionStacksItsTextBeforeGoingBeside",
     kOver,
     10,
     false,
     {{-10, 7, 110, 13}},
     {{0, 100, "100"}},
     {{true, 50, 13.6}},
     true},
    // A 2 cm dimension under its text of width 3: beside to the right, 1.5 + 0.6 beyond its end.
    {"OverAndUnderTakenGoesRightOverTheLine",
     kOver,
     10,
     false,
     {{49, 11, 51, 13}, {49, 7, 51, 9}},
     {{49, 51, "10"}},
     {{true, 53.1, 11}},
     true},
    {"TheRightTakenTooGoesLeft",
     kOver,
     10,
     false,
     {{49, 11, 51, 13}, {49, 7, 51, 9}, {53, 11, 57, 13}},
     {{49, 51, "10"}},
     {{true, 46.9, 11}},
     true},
    // Both sides over the line and the middle under it taken: a row further out, over its middle.
    {"BothSidesTakenStacksOverTheMiddle",
     kOver,
     10,
     false,
     {{49, 11, 51, 13}, {49, 7, 51, 9}, {53, 11, 57, 13}, {43, 11, 47, 13}},
     {{49, 51, "10"}},
     {{true, 50, 13.6}},
     true},
    // Everything within a row of the line taken: two rows out over its middle, never a step beside.
    {"BesideTakenGoesTwoRowsOut",
     kOver,
     10,
     false,
     {{40, 6, 54.5, 14}},
     {{49, 51, "10"}},
     {{true, 50, 16.2}},
     true},
    // Every row over the dimension taken: just beside it under the line, the last spot near it.
    {"RowsTakenGoesBesideUnderTheLine",
     kOver,
     10,
     false,
     {{49.2, 0, 50.8, 20}, {52, 11.5, 54, 12.5}, {46, 11.5, 48, 12.5}},
     {{49, 51, "10"}},
     {{true, 53.1, 7}},
     true},
    // Rows one and two and the spots beside taken: the third row out, over its middle.
    {"FarRowsBeforeNoSpot",
     kOver,
     10,
     false,
     {{-100, 10.5, 100, 18}, {-100, -30, 100, 9.5}},
     {{49, 51, "10"}},
     {{true, 50, 18.8}},
     true},
    // A text wider than a text height and a half never stands beside its dimension: "12.5" is 5.3
    // wide, beside it its middle would stand 3.25 beyond the end. Every row over and under taken.
    {"AWideTextNeverStandsFarBeside",
     kOver,
     10,
     false,
     {{-100, 10.5, 100, 40}, {-100, -30, 100, 9.5}},
     {{49, 51, "12.5"}},
     {{false, 0, 0}},
     false},
    // The 4 cm run is wider than the 3 cm cover: it keeps its middle, the cover's 12.5 moves under.
    {"TheWidestKeepsItsMiddleTheCoverMoves",
     kOver,
     10,
     false,
     {},
     {{0, 3, "12.5"}, {3, 7, "4"}},
     {{true, 1.5, 7}, {false, 0, 0}},
     true},
    // Texts wider than a text height and a half stagger: over, under, then a row further out.
    {"ChainOfShortCoversStaggers",
     kOver,
     10,
     false,
     {},
     {{0, 2, "12.5"}, {2, 4, "12.5"}, {4, 6, "12.5"}},
     {{false, 0, 0}, {true, 3, 7}, {true, 5, 13.6}},
     true},
    // The end cover of a chain goes outside the chain, on the side with room: "5 | 15" never reads
    // "55". Width 1.5 and 3: the 5 stands 0.75 + 0.6 left of the chain's start.
    {"AnEndCoverGoesOutsideTheChain",
     kOver,
     10,
     false,
     {},
     {{0, 1, "5"}, {1, 4, "15"}, {4, 44, "2×20"}},
     {{true, -1.35, 11}, {false, 0, 0}, {false, 0, 0}},
     true},
    // A vertical text reads upwards: over the line is left of it, its base 1 from the line.
    {"VerticalOverIsLeftOfTheLine", kOver, 20, true, {}, {{0, 100, "100"}}, {{false, 0, 0}}, true},
    {"VerticalUnderIsRightOfTheLine", kOver, 20, true, {{17, 48, 19, 52}}, {{0, 100, "100"}}, {{true, 23, 50}}, true},
    {"VerticalBesideGoesUp",
     kOver,
     20,
     true,
     {{17, 49, 19, 51}, {21, 49, 23, 51}},
     {{49, 51, "10"}},
     {{true, 19, 53.1}},
     true},
    // A centred text stands on its middle, on the line; under the line it would touch the text over
    // the middle, so it slides along the dimension.
    {"CentredTextsAnchorOnTheirMiddle",
     kCentred,
     10,
     false,
     {{48, 9, 52, 11}},
     {{0, 100, "100"}},
     {{true, 55.1, 10}},
     true},
    {"NoLengthTakesNoPlace", kOver, 10, false, {}, {{5, 5, "0"}, {0, 100, "100"}}, {{false, 0, 0}, {false, 0, 0}}, true},
    {"NoClearSpotStaysOverTheMiddle",
     kOver,
     10,
     false,
     {{-1000, -1000, 1000, 1000}},
     {{0, 10, "10"}},
     {{false, 0, 0}},
     false},
};

class DimensionTextPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DimensionTextPlacement, WalksToTheFirstClearSpot) {
    const PlacementCase& c = GetParam();
    std::vector<TextBox> boxes = c.keep;
    const std::vector<DimensionTextSpot> spots = PlaceDimensionTexts(c.chain, c.line, c.vertical, c.metrics, boxes);
    ASSERT_EQ(spots.size(), c.spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spots[i].moved, c.spots[i].moved);
        if (!c.spots[i].moved) continue;
        EXPECT_NEAR(spots[i].textPoint.x, c.spots[i].x, 1e-9);
        EXPECT_NEAR(spots[i].textPoint.y, c.spots[i].y, 1e-9);
    }
    // Every dimension of some length adds its text to the boxes.
    std::size_t placed = 0;
    for (const ChainDimension& d : c.chain) placed += d.s1 != d.s2;
    EXPECT_EQ(boxes.size(), c.keep.size() + placed);
    if (!c.clearAtEnd) return;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(TextBoxesMeet(boxes[i], boxes[j], 0)) << i << " " << j;
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionTextPlacement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DimensionTextPlacementBoxes, AMovedTextsBoxSurroundsItsPoint) {
    // The box added for a moved text is the one the text point stands in: over the line its base,
    // beside a vertical line its base on the right, reading upwards.
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        std::vector<TextBox> boxes = {vertical ? TextBox{17, 48, 19, 52} : TextBox{48, 11, 52, 13}};
        const auto spots = PlaceDimensionTexts({{0, 100, "100"}}, vertical ? 20 : 10, vertical, kOver, boxes);
        ASSERT_TRUE(spots[0].moved);
        const TextBox& b = boxes.back();
        const AcGePoint3d p = spots[0].textPoint;
        if (vertical) {
            EXPECT_DOUBLE_EQ(b.right, p.x);
            EXPECT_DOUBLE_EQ((b.bottom + b.top) / 2, p.y);
            EXPECT_DOUBLE_EQ(b.right - b.left, 2);
        } else {
            EXPECT_DOUBLE_EQ(b.bottom, p.y);
            EXPECT_DOUBLE_EQ((b.left + b.right) / 2, p.x);
            EXPECT_DOUBLE_EQ(b.top - b.bottom, 2);
        }
    }
}

TEST(ShownDimensionText, TheGivenTextElseTheMeasurementWithoutTrailingZeros) {
    struct Case {
        double length;
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{12.5, nullptr, "12.5"}, Case{100, nullptr, "100"}, Case{-3.25, nullptr, "3.25"},
                          Case{0.004, nullptr, "0"}, Case{7, "10×15", "10×15"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownDimensionText(c.length, c.text), c.shown);
    }
    // A double-byte character counts as one full width, digits three quarters, a point less.
    EXPECT_DOUBLE_EQ(DimensionTextWidth("10×15"), 4.0);
    EXPECT_DOUBLE_EQ(DimensionTextWidth("12.5"), 2.65);
}

class DimensionTextMetricsTest : public AppTest {};

TEST_F(DimensionTextMetricsTest, TheStylesTextHeightAndGap) {
    CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 60, 0.7, 0);
    CreateDimStyle("中文_5号", "中文_5号");
    const DimensionTextMetrics m = DimensionTextMetricsOf(g_DrawingParameters, "中文_5号");
    EXPECT_DOUBLE_EQ(m.height, 60);
    EXPECT_DOUBLE_EQ(m.gap, 30);
    EXPECT_TRUE(m.above);
}

// A view's dimensions drawn one by one, then made clear of the view's texts and marks at once.
class GroupDimensionTexts : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CreateLayer("标注", "CONTINUOUS", 1);
        CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 2.5, 0.7, 0);
        CreateDimStyle("中文_5号", "中文_5号");
    }
    static void Dim(bool vertical, double s1, double s2, double line, const char* text) {
        DimensionBuilder b;
        if (vertical) {
            b.SetAll(AcGePoint3d(0, s1, 0), AcGePoint3d(0, s2, 0), AcGePoint3d(line, s1, 0), text, "中文_5号", "V");
            b.CreateVertical(1.0);
        } else {
            b.SetAll(AcGePoint3d(s1, 0, 0), AcGePoint3d(s2, 0, 0), AcGePoint3d(s1, line, 0), text, "中文_5号", "V");
            b.CreateHorizontal(1.0);
        }
    }
    // The boxes of the group's texts and circles and of its dimensions' texts as drawn, with the
    // texts of the dimensions whose text was moved.
    static std::vector<TextBox> Boxes(std::vector<std::string>* moved) {
        std::vector<TextBox> out;
        const AcDbObjectIdArray ids = GroupEntityIds("V");
        for (int i = 0; i < ids.length(); ++i) {
            Opened<AcDbEntity> e(ids[i]);
            std::vector<std::unique_ptr<AcDbEntity>> parts;
            if (const auto* d = AcDbDimension::cast(e.get())) {
                parts = d->buildGeometry();
                if (!d->isUsingDefaultTextPosition()) moved->push_back(d->formattedText());
            }
            std::vector<const AcDbEntity*> shown = {e.get()};
            for (const auto& p : parts) shown.push_back(p.get());
            for (const AcDbEntity* s : shown) {
                AcDbExtents x;
                if ((AcDbText::cast(s) || AcDbCircle::cast(s)) && s->getGeomExtents(x) == Acad::eOk)
                    out.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
            }
        }
        return out;
    }
};

TEST_F(GroupDimensionTexts, TextsThatMeetMoveTheShortestFirst) {
    struct Dimension {
        bool vertical;
        double s1, s2, line;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Dimension> dims;
        std::vector<AcGePoint3d> marks;  // number circles of radius 2.5
        std::vector<std::string> moved;
    } cases[] = {
        {"clear texts stay", {{false, 0, 100, 10, "100"}, {false, 100, 103, 10, "3"}}, {}, {}},
        {"a mark over a run's text moves the text", {{false, 0, 100, 10, "100"}}, {{50, 13, 0}}, {"100"}},
        {"a cover beside a run: the cover moves", {{false, 0, 3, 10, "10×15"}, {false, 3, 9, 10, "6"}}, {}, {"10×15"}},
        {"a vertical chain", {{true, 0, 3, -10, "10×15"}, {true, 3, 9, -10, "6"}}, {}, {"10×15"}},
        {"a mark beside a vertical text", {{true, 0, 100, -10, "100"}}, {{-12, 50, 0}}, {"100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("V");
        for (const Dimension& d : c.dims) Dim(d.vertical, d.s1, d.s2, d.line, d.text);
        for (const AcGePoint3d& m : c.marks) AddRebarRing(m, 2.5, "V", 0);
        ClearGroupDimensionTexts("V");
        std::vector<std::string> moved;
        const std::vector<TextBox> boxes = Boxes(&moved);
        EXPECT_EQ(moved, c.moved);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(TextBoxesMeet(boxes[i], boxes[j], 0)) << i << " " << j;
    }
}

// A text a line crosses: a centre line, or another dimension's extension line.
TEST_F(GroupDimensionTexts, ATextCrossedByALineSlidesAlongItsRowOrStays) {
    struct Line {
        AcGePoint3d p, q;
        const char* layer;
    };
    struct Case {
        const char* what;
        double s1, s2;  // the horizontal dimension, its line at y = 10
        const char* text;
        std::vector<Line> lines;
        bool vertical;  // a vertical dimension from (200, 12) to (200, 40), its line at x = -20
        bool slides;
    } cases[] = {
        {"a centre line through a run's text", 0, 100, "100", {{{50, -5, 0}, {50, 30, 0}, "点划线"}}, false, true},
        {"a centre line through a narrow piece's text: beside it",
         0, 3, "120", {{{1.5, -5, 0}, {1.5, 30, 0}, "点划线"}}, false, true},
        {"no room beside: the outline stands there", 0, 3, "120",
         {{{1.5, -5, 0}, {1.5, 30, 0}, "点划线"}, {{5, -5, 0}, {5, 30, 0}, "0"}, {{-2, -5, 0}, {-2, 30, 0}, "0"}},
         false, false},
        {"an extension line along the whole row", 0, 100, "100", {}, true, false},
    };
    // Where the text of the dimension showing this text stands.
    const auto TextOf = [](const std::string& text) {
        std::vector<TextBox> out;
        const AcDbObjectIdArray ids = GroupEntityIds("V");
        for (int i = 0; i < ids.length(); ++i) {
            Opened<AcDbEntity> e(ids[i]);
            const auto* d = AcDbDimension::cast(e.get());
            if (!d || d->formattedText() != text) continue;
            for (const auto& part : d->buildGeometry()) {
                AcDbExtents x;
                if (AcDbText::cast(part.get()) && part->getGeomExtents(x) == Acad::eOk)
                    out.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
            }
        }
        return out;
    };
    CreateLayer("点划线", "CONTINUOUS", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("V");
        Dim(false, c.s1, c.s2, 10, c.text);
        if (c.vertical) {
            DimensionBuilder b;
            b.SetAll(AcGePoint3d(200, 12, 0), AcGePoint3d(200, 40, 0), AcGePoint3d(-20, 12, 0), "28", "中文_5号", "V");
            b.CreateVertical(1.0);
        }
        for (const Line& l : c.lines) {
            ScopedCurrentLayer layer(l.layer);
            AddLinePolyline(l.p, l.q, "V", -1);
        }
        const std::vector<TextBox> before = TextOf(c.text);
        ASSERT_EQ(before.size(), 1u);
        ClearGroupDimensionTexts("V");
        const std::vector<TextBox> after = TextOf(c.text);
        ASSERT_EQ(after.size(), 1u);
        // It keeps its row either way.
        EXPECT_NEAR(after[0].bottom, before[0].bottom, 1e-6);
        const double centreBefore = (before[0].left + before[0].right) / 2, centreAfter = (after[0].left + after[0].right) / 2;
        if (c.slides) {
            EXPECT_GT(std::fabs(centreAfter - centreBefore), 1.0);
            for (const Line& l : c.lines)
                EXPECT_FALSE(after[0].left < l.p.x && l.p.x < after[0].right) << "a line at x = " << l.p.x;
        } else {
            EXPECT_NEAR(centreAfter, centreBefore, 1e-6);
        }
    }
}

}  // namespace
