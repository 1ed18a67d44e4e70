// LineWidth, TextHeight and CHTextStyle: the values they list, the entities they change or replace
// and how, the values their dialogs refuse, and a text style gone before it is applied.
#include <cmath>
#include <string>
#include <vector>
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/text_styles.h"
#include "commands/drafting/width_height_commands.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Turns degrees into radians, the unit in which arcs take their angles and std::tan its argument.
constexpr double kDegree = 3.14159265358979323846 / 180;
const char* const kAllEntities = "@window -1000,-1000 1000,1000\n\n";

// Draws entities whose width, height, layer, linetype and colour are known, so a test can tell
// what a command changed, what it replaced and what it left alone.
class WidthHeightTools : public SymbolTest {
protected:
    // The layer and the linetype must be in the drawing before StructureLine names them, as an
    // entity can only be given ones that exist.
    void SetUp() override {
        SymbolTest::SetUp();
        CreateLayer("结构", "CONTINUOUS", 2);
        LoadLinetype("DASHED");
    }
    AcDbObjectId Add(AcDbEntity* e) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        return id;
    }
    AcDbObjectId Polyline(double y, double width) {
        auto* p = new AcDbPolyline;
        p->addVertexAt(0, AcGePoint2d(0, y));
        p->addVertexAt(1, AcGePoint2d(100, y));
        p->setConstantWidth(width);
        return Add(p);
    }
    // A line on 结构, dashed, green.
    AcDbObjectId StructureLine(double y) {
        // The layer, linetype and colour are all set on purpose to something other than the
        // defaults. A polyline that replaces this line without taking them over would give itself
        // away.
        auto* l = new AcDbLine({0, y, 0}, {100, y, 0});
        l->setLayer("结构");
        l->setLinetype("DASHED");
        l->setColorIndex(3);
        return Add(l);
    }
    AcDbObjectId Text(AcGePoint3d at, const char* s, double height) {
        return Add(new AcDbText(at, s, AcDbObjectId(), height));
    }
    AcDbObjectId MText(AcGePoint3d at, const char* s, double height) {
        auto* t = new AcDbMText;
        t->setLocation(at);
        t->setContents(s);
        t->setTextHeight(height);
        return Add(t);
    }
    // The polylines of model space, in drawing order.
    std::vector<DrawnPolyline> Polylines() const { return ModelSpaceEntities().polylines; }
    // Tells a replaced entity from a changed one: a replaced entity loses its id, a changed one
    // keeps it.
    bool Alive(AcDbObjectId id) const {
        Opened<AcDbEntity> e(id);
        return e && !e->isErased();
    }
};

// A value is left out when it lies within 0.001 of one already listed. 0.0004 falls to 0.000 and
// 0.5009 to 0.500, while 0.502 is 0.002 away and gets its own entry. The entries keep the order in
// which they were found and have three decimals.
TEST(WidthList, EachWidthOnceWithinAThousandth) {
    std::vector<std::string> values;
    for (double w : {0.5, 0.0, 0.0004, 0.5009, 0.502, 12.25}) AppendDistinctValue(&values, w);
    EXPECT_EQ(std::vector<std::string>({"0.500", "0.000", "0.502", "12.250"}), values);
}

// The second argument is the width to look for and the third the new one. Lines, arcs and circles
// count as 0 wide, and -1 accepts any width. The result is a new polyline that the caller owns, or
// null when the entity does not match or has no such shape.
TEST_F(WidthHeightTools, ArcsAndCirclesBecomePolylinesOfTheirShape) {
    AcDbArc arc({0, 0, 0}, 10, 350 * kDegree, 10 * kDegree);
    std::unique_ptr<AcDbPolyline> fromArc(WidePolylineFor(&arc, 0, 0.3));
    ASSERT_TRUE(fromArc);
    ASSERT_EQ(2u, fromArc->numVerts());
    // A bulge is the tangent of a quarter of the sweep. From 350 to 10 degrees the sweep must be
    // taken as 20 and not as -340, which gives tan 5°, about 0.087. The start is then 10 degrees
    // below the x axis.
    EXPECT_NEAR(std::tan(20 * kDegree / 4), fromArc->getBulgeAt(0), 1e-12) << "the sweep across 0°";
    AcGePoint2d start;
    fromArc->getPointAt(0, start);
    EXPECT_NEAR(10 * std::cos(-10 * kDegree), start.x, 1e-9);
    EXPECT_NEAR(10 * std::sin(-10 * kDegree), start.y, 1e-9);

    AcDbCircle circle({5, 5, 0}, {0, 0, 1}, 2);
    std::unique_ptr<AcDbPolyline> fromCircle(WidePolylineFor(&circle, -1, 0.3));
    ASSERT_TRUE(fromCircle);
    // Two half circles, from (7, 5) over (3, 5) and back to (7, 5), each with a bulge of 1. The
    // polyline stays open and repeats its first point, so the third vertex starts no segment and
    // has a bulge of 0.
    ASSERT_EQ(3u, fromCircle->numVerts());
    EXPECT_FALSE(fromCircle->isClosed());
    const double x[] = {7, 3, 7}, bulge[] = {1, 1, 0};
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        AcGePoint2d v;
        fromCircle->getPointAt(i, v);
        EXPECT_DOUBLE_EQ(x[i], v.x);
        EXPECT_DOUBLE_EQ(5, v.y);
        EXPECT_DOUBLE_EQ(bulge[i], fromCircle->getBulgeAt(i));
    }
    double width = 0;
    fromCircle->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(0.3, width);

    AcDbLine line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(nullptr, WidePolylineFor(&line, 0.5, 0.3)) << "a line has no width of 0.5";
    AcDbText text({0, 0, 0}, "a");
    EXPECT_EQ(nullptr, WidePolylineFor(&text, -1, 0.3));
}

// In the dialog 1112 picks the width to change and 1101 gives the new one. A line cannot carry a
// width, so it is erased and a polyline is drawn in its place, while the polyline 0.5 wide does
// not match and keeps its id.
TEST_F(WidthHeightTools, LineWidthChangesTheChosenWidthOnly) {
    AcDbObjectId wide = Polyline(0, 0.5);
    AcDbObjectId line = StructureLine(50);
    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    Answers(std::string(kAllEntities) + "@dialog 1112=0.000 1101=0.3 OK\n");
    LineWidth();
    EXPECT_FALSE(Alive(line));
    EXPECT_TRUE(Alive(wide));
    EXPECT_TRUE(Alive(text));
    std::vector<DrawnPolyline> polylines = Polylines();
    ASSERT_EQ(2u, polylines.size());
    EXPECT_DOUBLE_EQ(0.5, polylines[0].width);
    // The replacement is added at the end of model space, after the untouched polyline. It is
    // therefore the second one here and also what back() returns below.
    const DrawnPolyline& replaced = polylines[1];
    ASSERT_EQ(2u, replaced.vertices.size());
    EXPECT_TRUE(replaced.vertices[0].isEqualTo(AcGePoint3d(0, 50, 0)));
    EXPECT_TRUE(replaced.vertices[1].isEqualTo(AcGePoint3d(100, 50, 0)));
    EXPECT_DOUBLE_EQ(0.3, replaced.width);
    EXPECT_EQ("结构", replaced.layer);
    // Opened again as an entity, since the linetype and colour are read from the polyline itself.
    Opened<AcDbPolyline> p(ModelSpace().back());
    EXPECT_EQ("DASHED", p->linetype());
    EXPECT_EQ(3, p->colorIndex());
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(WidthHeightTools, LineWidthListsOnlyTheWidthsFound) {
    Polyline(0, 0.5);
    StructureLine(50);
    Text({0, 100, 0}, "N1", 25);
    // Two entries, 0.000 and 0.500: a third cannot be chosen, and the dialog is given up.
    Answers(std::string(kAllEntities) + "@dialog 1112:select=2 1101=0.3 OK\n");
    LineWidth();
    std::vector<DrawnPolyline> polylines = Polylines();
    ASSERT_EQ(1u, polylines.size());
    EXPECT_DOUBLE_EQ(0.5, polylines[0].width);
    // Now 0.500 is chosen, and the polyline takes the new width in place. The line counts as 0.000
    // and must not be turned into a polyline.
    Answers(std::string(kAllEntities) + "@dialog 1112=0.500 1101=0.3 OK\n");
    LineWidth();
    polylines = Polylines();
    ASSERT_EQ(1u, polylines.size()) << "the line stays a line";
    EXPECT_DOUBLE_EQ(0.3, polylines[0].width);
}

// 1095 takes the entities of all widths. The two polylines are changed and the line, arc and
// circle replaced, which makes five polylines; with the text there are six entities, so none of
// the replaced ones is left.
TEST_F(WidthHeightTools, AllEntitiesTakeTheNewWidth) {
    Polyline(0, 0.5);
    Polyline(10, 0.2);
    StructureLine(50);
    Add(new AcDbArc({0, 200, 0}, 30, 0, 90 * kDegree));
    Add(new AcDbCircle({0, -200, 0}, {0, 0, 1}, 30));
    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    Answers(std::string(kAllEntities) + "@dialog 1095:check 1101=0 OK\n");
    LineWidth();
    std::vector<DrawnPolyline> polylines = Polylines();
    ASSERT_EQ(5u, polylines.size());
    for (const DrawnPolyline& p : polylines) EXPECT_DOUBLE_EQ(0, p.width);
    EXPECT_EQ(6u, ModelSpace().size());
    EXPECT_TRUE(Alive(text));
}

// The two limits differ at zero: a width of 0 is accepted and a height of 0 refused. A refusal
// shows its message and brings the dialog back, so each script goes on with a second dialog
// answer.
TEST_F(WidthHeightTools, TheDialogsRefuseWhatAWidthOrHeightCannotBe) {
    AcDbObjectId wide = Polyline(0, 0.5);
    Answers(std::string(kAllEntities) + "@dialog 1101=-0.1 OK\n@msgbox OK\n@dialog 1101=0 OK\n");
    LineWidth();
    EXPECT_EQ(std::vector<std::string>({"更新后实体线宽必须大于或等于零！"}), MessageBoxes());
    // Starts at 1 so that a read which fills in nothing cannot pass for the expected 0.
    double width = 1;
    Opened<AcDbPolyline>(wide)->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(0, width) << "0 is a width";

    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    Answers(std::string(kAllEntities) + "@dialog 1140=0 OK\n@msgbox OK\n@dialog CANCEL\n");
    TextHeight();
    EXPECT_EQ("更新后文本字高必须大于零！", MessageBoxes().back());
    EXPECT_DOUBLE_EQ(25, Opened<AcDbText>(text)->height());
}

// Here 1140 takes the new height. Single and multiline texts are listed together, so the choice
// 30.000 reaches the multiline text alone, and 1095 then changes both, whatever their height.
TEST_F(WidthHeightTools, TextHeightListsTheTextsOnly) {
    StructureLine(50);
    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    AcDbObjectId mtext = MText({0, 200, 0}, "附注", 30);
    // The line lists nothing: the list holds 25.000 and 30.000 only.
    Answers(std::string(kAllEntities) + "@dialog 1112:select=2 1140=40 OK\n");
    TextHeight();
    EXPECT_DOUBLE_EQ(25, Opened<AcDbText>(text)->height());
    Answers(std::string(kAllEntities) + "@dialog 1112=30.000 1140=40 OK\n");
    TextHeight();
    EXPECT_DOUBLE_EQ(25, Opened<AcDbText>(text)->height());
    EXPECT_DOUBLE_EQ(40, Opened<AcDbMText>(mtext)->textHeight());
    Answers(std::string(kAllEntities) + "@dialog 1095:check 1140=12 OK\n");
    TextHeight();
    EXPECT_DOUBLE_EQ(12, Opened<AcDbText>(text)->height());
    EXPECT_DOUBLE_EQ(12, Opened<AcDbMText>(mtext)->textHeight());
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(WidthHeightTools, CHTextStyleGivesTheStyleAndOptionallyItsHeight) {
    // The style has a height of 60, different from both texts, so the heights show whether it was
    // taken over.
    CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 60, 0.7, 0);
    AcDbObjectId style;
    ASSERT_TRUE(GetTextStyleId("中文_3号", &style));
    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    AcDbObjectId mtext = MText({0, 200, 0}, "附注", 30);
    AcDbObjectId line = StructureLine(50);
    // Without 1095 only the style changes. With it, in the second run, both texts also take the
    // style's height of 60.
    Answers(std::string(kAllEntities) + "@dialog 1112=中文_3号 OK\n");
    CHTextStyle();
    EXPECT_EQ(style, Opened<AcDbText>(text)->textStyle());
    EXPECT_EQ(style, Opened<AcDbMText>(mtext)->textStyle());
    EXPECT_DOUBLE_EQ(25, Opened<AcDbText>(text)->height()) << "the height kept";
    Answers(std::string(kAllEntities) + "@dialog 1112=中文_3号 1095:check OK\n");
    CHTextStyle();
    EXPECT_DOUBLE_EQ(60, Opened<AcDbText>(text)->height());
    EXPECT_DOUBLE_EQ(60, Opened<AcDbMText>(mtext)->textHeight());
    EXPECT_TRUE(Alive(line));

    // A style gone between the choice and its use.
    EXPECT_EQ(0, ChangeTextStyle({text, mtext}, "中文_9号", true));
    EXPECT_EQ("文本风格名不存在！", MessageBoxes().back());
    EXPECT_EQ(style, Opened<AcDbText>(text)->textStyle());
    EXPECT_DOUBLE_EQ(60, Opened<AcDbText>(text)->height());
}

// Covers a cancelled selection, an empty one and a cancelled dialog, each for all three commands.
// The nine runs share the same entities, so a change made by any of them would still show in the
// later checks.
TEST_F(WidthHeightTools, CancelsChangeNothing) {
    AcDbObjectId wide = Polyline(0, 0.5);
    AcDbObjectId line = StructureLine(50);
    AcDbObjectId text = Text({0, 100, 0}, "N1", 25);
    const std::string answers[] = {"@cancel\n", "\n", std::string(kAllEntities) + "@dialog CANCEL\n"};
    for (const std::string& a : answers) {
        for (void (*command)() : {LineWidth, TextHeight, CHTextStyle}) {
            SCOPED_TRACE(a);
            Answers(a);
            command();
            // LineWidth would have replaced this line, so that it still exists shows the command
            // stopped in time.
            EXPECT_TRUE(Alive(line));
            double width = 0;
            Opened<AcDbPolyline>(wide)->getConstantWidth(width);
            EXPECT_DOUBLE_EQ(0.5, width);
            EXPECT_DOUBLE_EQ(25, Opened<AcDbText>(text)->height());
            EXPECT_EQ("其它", CurrentLayer());
        }
    }
}

}  // namespace
