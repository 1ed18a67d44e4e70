// The label previews' layout: the shoulder made horizontal or vertical, the circle and text anchors
// around it, the text height of the style (a null style: one unit), and the mark kinds a label
// takes (anything but 1 and 2 is a caret).
#include "rebar/label_preview.h"

#include <gtest/gtest.h>

#include "draw/text_styles.h"
#include "platform/db/gi.h"
#include "platform/ge/matrix.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Gives each test a text style two units high with width factor 0.7, so the sizes expected below
// (height 2, radius 2, anchors 1.5 off the shoulder) all follow from that one height.
class LabelPreviewTest : public RebarDrawingTest {
protected:
    void SetUp() override {
        RebarDrawingTest::SetUp();
        CreateShxTextStyle("两号字", "txt.shx", "", 2, 0.7, 0);
        // A label given a null style id does not fall back on this default: the "no style" case
        // below still expects height 1, not 2.
        g_RebarDrawDefaults.DetailTextStyle = "两号字";
        GetTextStyleId("两号字", &m_style);
    }
    AcDbObjectId m_style;
};

// Compares x and y only; a difference in z passes unnoticed.
void ExpectPoint(AcGePoint3d a, AcGePoint3d b) {
    EXPECT_NEAR(a.x, b.x, 1e-12);
    EXPECT_NEAR(a.y, b.y, 1e-12);
}

TEST_F(LabelPreviewTest, ShoulderTurnsToItsAxis) {
    struct Case {
        const char* name;
        AcGePoint3d p3;
        // With height 2 the circle's centre q lies one radius past the shoulder's end, 10 + 2 =
        // 12, and the text anchors m and n stand 0.75 · 2 = 1.5 to either side of the shoulder's
        // middle, 5.
        AcGePoint3d shoulderEnd, q, m, n;
        // In degrees, unlike the radians the drawn detail labels are checked in. It stays 90 for a
        // shoulder running down, so m, the upper text's side, is then on the left, at x = -1.5.
        double rotation;
    };
    const Case cases[] = {
        {"more across than up: horizontal", {10, 3, 0}, {10, 0, 0}, {12, 0, 0}, {5, 1.5, 0}, {5, -1.5, 0}, 0},
        {"to the left", {-10, 3, 0}, {-10, 0, 0}, {-12, 0, 0}, {-5, 1.5, 0}, {-5, -1.5, 0}, 0},
        {"more down than across: vertical", {-1, -8, 0}, {0, -8, 0}, {0, -10, 0}, {-1.5, -4, 0}, {1.5, -4, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SteelAttribute label(AcGePoint3d(-5, -5, 0), AcGePoint3d(0, 0, 0), c.p3, m_style, "12", 250, 1, 4, 12);
        EXPECT_EQ(label.m_h, 2);
        EXPECT_EQ(label.m_widthFactor, 0.7);
        EXPECT_EQ(label.m_radius, 2);
        ExpectPoint(label.m_p3, c.shoulderEnd);
        ExpectPoint(label.m_q, c.q);
        ExpectPoint(label.m_m, c.m);
        ExpectPoint(label.m_n, c.n);
        EXPECT_EQ(label.m_rotation, c.rotation);
    }
}

TEST_F(LabelPreviewTest, TextsStyleAndMarks) {
    struct Case {
        const char* name;
        bool styled;
        int markKind;
        const char* upper;
        double h, widthFactor;
    };
    const Case cases[] = {
        {"caret", true, 1, "4^12", 2, 0.7},
        {"ampersand", true, 2, "4&12", 2, 0.7},
        {"mark kind 0 is a caret", true, 0, "4^12", 2, 0.7},
        {"mark kind 3 is a caret", true, 3, "4^12", 2, 0.7},
        {"no style: one unit, whatever the styles hold", false, 2, "4&12", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId style = c.styled ? m_style : AcDbObjectId();
        const SteelAttribute text(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 6, 0), AcGePoint3d(18, 6, 0), style, "N3a",
                                  250, c.markKind, 4, 12);
        EXPECT_EQ(text.UpperText(), c.upper);
        EXPECT_EQ(text.LowerText(), "250.0");
        EXPECT_EQ(text.NumberText(), "N3a");
        EXPECT_EQ(text.m_h, c.h);
        EXPECT_EQ(text.m_widthFactor, c.widthFactor);
        // This constructor takes the bar number as an integer and the diameter as a double, yet
        // must give the same texts: 12.0 reads "12". The length is rounded to one decimal and
        // keeps its ".0", so 99.96 becomes "100.0", where SegmentLengthText gives "100".
        const CSteelAttribute number(g_DrawingParameters, AcGePoint3d(0, 0, 0), AcGePoint3d(6, 6, 0),
                                     AcGePoint3d(18, 6, 0), AcDbObjectId(), 3, 99.96, c.markKind, 4, 12.0);
        EXPECT_EQ(number.UpperText(), c.upper);
        EXPECT_EQ(number.LowerText(), "100.0");
        EXPECT_EQ(number.NumberText(), "3");
    }
}

TEST_F(LabelPreviewTest, DrawsItsTextsCentredOnTheirAnchors) {
    struct Case {
        const char* name;
        AcGePoint3d p3;
        AcGeVector3d direction;
        // The null style makes height and radius 1, so the circle's centre is (11, 0) or (0, 11).
        // The start of the text lies half its width back along the direction and half its height
        // below: (11 - 1, -0.5), or, reading upwards, where below is to the right, (0.5, 11 - 1).
        AcGePoint3d numberAt;  // "12" of two characters one unit high: 2 wide
    };
    const Case cases[] = {{"horizontal", {10, 0, 0}, {1, 0, 0}, {10, -0.5, 0}},
                          {"vertical", {0, 10, 0}, {0, 1, 0}, {0.5, 10, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SteelAttribute label(AcGePoint3d(-3, -3, 0), AcGePoint3d(0, 0, 0), c.p3, AcDbObjectId(), "12", 250, 2, 4, 12);
        const gi::Record drawn = gi::drawEntity(&label, true);
        std::vector<gi::Primitive> texts;
        int circles = 0, leaders = 0;
        // The texts are kept in drawing order, upper, lower, number, which the indices below rely
        // on.
        for (const gi::Primitive& p : drawn) {
            if (p.kind == gi::Primitive::Text) texts.push_back(p);
            circles += p.kind == gi::Primitive::Circle;
            leaders += p.kind == gi::Primitive::Polyline;
        }
        EXPECT_EQ(circles, 1);
        EXPECT_EQ(leaders, 2);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text, "4&12");
        EXPECT_EQ(texts[1].text, "250.0");
        EXPECT_EQ(texts[2].text, "12");
        EXPECT_EQ(texts[2].direction, c.direction);
        ExpectPoint(texts[2].position, c.numberAt);
    }
}

// The anchors are worked out on construction, so a move has to carry them along with the points: q
// goes from (12, 0) to (112, 50), m from (5, 1.5) to (105, 51.5).
TEST_F(LabelPreviewTest, MovesWithItsJig) {
    SteelAttribute label(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 3, 0), m_style, "1", 1, 1, 1, 12);
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(100, 50, 0));
    ASSERT_EQ(label.transformBy(move), Acad::eOk);
    ExpectPoint(label.m_q, AcGePoint3d(112, 50, 0));
    ExpectPoint(label.m_p3, AcGePoint3d(110, 50, 0));
    ExpectPoint(label.m_m, AcGePoint3d(105, 51.5, 0));
    // The normal is a direction, so a translation must leave it unchanged.
    EXPECT_EQ(label.m_normal, AcGeVector3d(0, 0, 1));
}

}  // namespace
