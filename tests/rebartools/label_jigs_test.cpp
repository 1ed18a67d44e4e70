// The drags of labels that point at several bars, read from what their previews draw: leaders that
// end on the label's circle (also from a bar under the circle's centre), leaders along the ring's
// radii from bars inside and outside the ring, and a cursor that has not moved redrawing nothing.
#include "rebartools/label_jigs.h"

#include <gtest/gtest.h>

#include "draw/annotation_text.h"
#include "platform/ed/editor_state.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

class LabelJigTest : public RebarDrawingTest {
protected:
    double Radius() const { return AnnotationTextHeight(g_DrawingParameters) * g_ChineseTextWidthFactor; }
    static std::vector<gi::Primitive> Of(gi::Primitive::Kind kind) {
        std::vector<gi::Primitive> found;
        for (const gi::Primitive& p : ed::editorState().dragPreview)
            if (p.kind == kind) found.push_back(p);
        return found;
    }
};

TEST_F(LabelJigTest, LeadersEndOnTheLabelCircle) {
    struct Case {
        const char* name;
        AcGePoint3d at;
    };
    const Case cases[] = {{"beside the bars", {15, 20, 0}}, {"on a bar", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcGePoint3dArray dots = {AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0)};
        CLabelLeaderJig jig(dots, "1", AnnotationTextStyle(g_DrawingParameters));
        Answers("@drag " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + "\n" + std::to_string(c.at.x) + "," +
                std::to_string(c.at.y));
        jig.DragLeader();
        EXPECT_EQ(jig.m_point, c.at);
        const std::vector<gi::Primitive> leaders = Of(gi::Primitive::Polyline), circles = Of(gi::Primitive::Circle);
        ASSERT_EQ(leaders.size(), 2u);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].center, c.at);
        EXPECT_DOUBLE_EQ(circles[0].radius, Radius());
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_EQ(leaders[i].points.size(), 2u);
            EXPECT_NEAR(leaders[i].points[0].distanceTo(c.at), Radius(), 1e-9);
            EXPECT_EQ(leaders[i].points[1], dots[i]);
        }
    }
}

TEST_F(LabelJigTest, RingLeadersRunAlongTheRadii) {
    const AcGePoint3dArray dots = {AcGePoint3d(10, 0, 0), AcGePoint3d(0, 50, 0)};
    CLabelLineJig jig(AcGePoint3d(0, 0, 0), dots, "2", AnnotationTextStyle(g_DrawingParameters));
    Answers("@drag 30,0\n@drag 30,0\n30,0");
    jig.DragRing();
    EXPECT_EQ(ed::editorState().dragUpdates, 1) << "an unmoved cursor redraws nothing";
    const std::vector<gi::Primitive> leaders = Of(gi::Primitive::Polyline), circles = Of(gi::Primitive::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].radius, 30) << "the ring through the cursor";
    EXPECT_EQ(circles[1].center, AcGePoint3d(30, 0, 0)) << "the label at the cursor";
    ASSERT_EQ(leaders.size(), 2u);
    // From the dot inside out to the ring; from the one outside in to it.
    EXPECT_NEAR(leaders[0].points[0].x, 30, 1e-9);
    EXPECT_NEAR(leaders[0].points[0].y, 0, 1e-9);
    EXPECT_NEAR(leaders[1].points[0].x, 0, 1e-9);
    EXPECT_NEAR(leaders[1].points[0].y, 30, 1e-9);
}

}  // namespace
