// The T-beam half plans: when the diaphragm question is asked and what the answer makes of the
// diaphragms, the diaphragms and chains of an even and an odd count, the web width at the section
// change, the web dimension a plain end leaves out, the mid-span diaphragm of a skewed beam kept to
// the drawn half, and a pitch no beam end can have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/view_title.h"
#include "platform/db/entity.h"
#include "platform/ge/extents.h"
#include "platform/win/message_box.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

constexpr double kDegree = 0.017453292519944444;
constexpr double H = RouteDrawingTest::kNoteHeight;

using PlanTest = TBeamTest;

// The diaphragms drawn on 虚线: four-point outlines reaching DiaphragmWidth (120) from the axis.
std::vector<DrawnPolyline> Diaphragms(const std::vector<DrawnPolyline>& hidden) {
    std::vector<DrawnPolyline> found;
    for (const DrawnPolyline& p : hidden)
        if (p.points.size() == 4 && std::fabs(std::fabs(p.points[1].y) - 120) < 1e-9) found.push_back(p);
    return found;
}

int QuestionsAsked() {
    int asked = 0;
    for (const auto& box : win::messageBoxLog())
        if (box.caption == "确定横隔板设置方式") ++asked;
    return asked;
}

TEST_F(PlanTest, TheDiaphragmQuestionIsAskedOnlyForALargeSkew) {
    struct Case {
        double pitch;
        const char* answer;
        bool asked;
        int orthogonal;
    };
    const Case cases[] = {
        {90, "", false, 1}, {80, "", false, 0},          {110, "", false, 0},          {75, "", false, 0},
        {70, "@msgbox YES\n", true, 1}, {70, "@msgbox NO\n", true, 0}, {120, "@msgbox YES\n", true, 1},
        {120, "@msgbox NO\n", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.answer);
        win::messageBoxLog().clear();
        EraseNamedGroup("H");
        Answers(c.answer);
        TBeamDimensions beam = DemoMiddleBeam();
        beam.TBeamPitch = c.pitch;
        beam.OrthogonalDiaphragms = 7;
        beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
        EXPECT_EQ(QuestionsAsked(), c.asked ? 1 : 0);
        EXPECT_EQ(beam.OrthogonalDiaphragms, c.orthogonal);
        const double k = c.pitch == 90 ? 0 : 1 / std::tan(c.pitch * kDegree);
        for (const DrawnPolyline& d : Diaphragms(OnLayer("H", "虚线"))) {
            const double dx = d.points[1].x - d.points[0].x, dy = d.points[1].y - d.points[0].y;
            // Square to the beam the faces run across it; skew they run parallel to the ends.
            EXPECT_NEAR(dx, c.orthogonal ? 0 : -k * dy, 1e-9);
        }
    }
}

TEST_F(PlanTest, AnEvenCountHasNoMidSpanDiaphragmAnOddOneHalfOfIt) {
    struct Case {
        short count;
        size_t full;    // whole diaphragms, both sides of the axis
        size_t halves;  // the mid-span diaphragm's left halves
        std::vector<double> chain;
    };
    const Case cases[] = {
        {4, 4, 0, {35, 642}},
        {5, 4, 2, {35, 481.5}},
        // A single diaphragm stands at DistToDiaphragm: no spacing to dimension.
        {1, 2, 0, {35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EraseNamedGroup("H");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.DiaphragmNum = c.count;
        beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
        size_t full = 0, halves = 0;
        for (const DrawnPolyline& d : Diaphragms(OnLayer("H", "虚线"))) {
            if (d.points[3].isEqualTo(d.points[2])) {
                ++halves;
                EXPECT_NEAR(d.points[2].x, 998, 1e-9) << "it ends on the symmetry line";
            } else {
                ++full;
            }
        }
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(halves, c.halves);
        // Square: the chains run above (from C, at 80 + 3H) and below (from B, at -80 - 2H).
        for (double lineY : {80 + 3 * H, -80 - 2 * H}) {
            std::vector<double> chain;
            for (const DrawnDimension& d : GroupDimensions("H"))
                if (d.line.y == lineY) chain.push_back(d.second.x - d.first.x);
            ASSERT_EQ(chain.size(), c.chain.size());
            for (size_t i = 0; i < chain.size(); ++i) EXPECT_NEAR(chain[i], c.chain[i], 1e-9);
        }
    }
}

TEST_F(PlanTest, TheWebWidthAtADiaphragmFollowsTheSectionChange) {
    // Web 20 up to 150, 18 from 250, in between by the distance.
    struct Case {
        double station;
        double halfWeb;
    };
    for (const Case& c : {Case{150, 10}, Case{200, 9.5}, Case{250, 9}, Case{100, 10}, Case{300, 9}}) {
        SCOPED_TRACE(c.station);
        EraseNamedGroup("H");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.DiaphragmNum = 2;
        beam.DistToDiaphragm = c.station;
        beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
        const std::vector<DrawnPolyline> diaphragms = Diaphragms(OnLayer("H", "虚线"));
        ASSERT_EQ(diaphragms.size(), 2u);
        EXPECT_NEAR(diaphragms[0].points[0].y, c.halfWeb, 1e-9);
        EXPECT_NEAR(diaphragms[1].points[0].y, -c.halfWeb, 1e-9);
        EXPECT_NEAR(diaphragms[0].points[0].x, c.station - 9, 1e-9);
    }
}

TEST_F(PlanTest, AWebAsWideAsTheBulbIsNotDimensionedAgain) {
    struct Case {
        const char* what;
        double web1, web2;
        size_t atEnd, atMidSpan;
    };
    const Case cases[] = {
        {"bulbs", 18, 20, 2, 2},
        {"no bulb at the end", 18, 60, 1, 2},
        {"no bulb at mid-span", 50, 20, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("H");
        TBeamDimensions beam = DemoMiddleBeam();
        beam.WebWidth1 = c.web1;
        beam.WebWidth2 = c.web2;
        beam.DiaphragmNum = 0;
        beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
        size_t atEnd = 0, atMidSpan = 0;
        for (const DrawnDimension& d : GroupDimensions("H")) {
            if (d.line.x == -3 * H || d.line.x == -H) ++atEnd;
            if (d.line.x == 998 + 4 * H || d.line.x == 998 + 2 * H) ++atMidSpan;
        }
        EXPECT_EQ(atEnd, c.atEnd);
        EXPECT_EQ(atMidSpan, c.atMidSpan);
    }
}

TEST_F(PlanTest, WithoutDiaphragmsNothingIsAsked) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.DiaphragmNum = 0;
    beam.TBeamPitch = 60;
    beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
    EXPECT_EQ(QuestionsAsked(), 0);
    EXPECT_TRUE(Diaphragms(OnLayer("H", "虚线")).empty());
    EXPECT_EQ(GroupDimensions("H").size(), 9u) << "the end widths, the half length, the bulb and web at both sections, the bearing";
}

// Square to the beams, the mid-span diaphragm of a skewed beam leans across the skewed symmetry
// line; only what lies on the drawn half is shown, on the side the plan keeps. The middle beam is
// made orthogonal by the answer to its question, the edge beam by the flag handed to it.
TEST_F(PlanTest, TheSkewedMidSpanDiaphragmStaysOnTheDrawnHalf) {
    struct Case {
        double pitch;
        bool edge;
        int above, below;  // pieces of the mid-span diaphragm on each side of the axis
    };
    const Case cases[] = {
        {70, false, 1, 0},
        {120, false, 0, 1},
        {80, true, 1, 0},
        {100, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << (c.edge ? " edge" : " middle"));
        EraseNamedGroup("H");
        TBeamDimensions beam = c.edge ? DemoEdgeBeam() : DemoMiddleBeam();
        beam.TBeamPitch = c.pitch;
        if (c.edge) {
            beam.OrthogonalDiaphragms = 1;
            beam.DrawEdgeBeamPlan("H", 240, g_DrawingParameters);
        } else {
            Answers("@msgbox YES\n");
            beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
            ASSERT_EQ(beam.OrthogonalDiaphragms, 1);
        }
        const double k = 1 / std::tan(c.pitch * kDegree);
        int above = 0, below = 0;
        for (const DrawnPolyline& p : OnLayer("H", "虚线")) {
            // The mid-span diaphragm's pieces begin on the web face (9 from the axis).
            const bool midSpan = std::fabs(p.points[0].x - 998) < 100 && std::fabs(std::fabs(p.points[0].y) - 9) < 1e-9;
            if (!midSpan) continue;
            (p.points[0].y > 0 ? above : below) += 1;
            for (const AcGePoint3d& q : p.points) EXPECT_LE(q.x, 998 - q.y * k + 1e-9);
        }
        EXPECT_EQ(above, c.above);
        EXPECT_EQ(below, c.below);
    }
}

TEST_F(PlanTest, ThePlanRefusesAPitchNoBeamEndCanHave) {
    TBeamDimensions beam = DemoMiddleBeam();
    beam.TBeamPitch = 0;
    beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
    EXPECT_TRUE(IsNamedGroupEmpty("H"));
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{
                                  "数据错误：" + std::string(beam.TBeamType) +
                                  "：[中梁尺寸信息表]的TBeamPitch（梁端斜交角）为0，须大于0且小于180（度，90为正交），"
                                  "不能用于绘图。请修改TBeamPitch。"});
}

TEST_F(PlanTest, TheEdgeBeamHasDiaphragmsOnItsInnerSideOnly) {
    for (int orthogonal : {0, 1}) {
        SCOPED_TRACE(orthogonal);
        EraseNamedGroup("H");
        TBeamDimensions beam = DemoEdgeBeam();
        beam.OrthogonalDiaphragms = orthogonal;
        beam.DrawEdgeBeamPlan("H", 240, g_DrawingParameters);
        const std::vector<DrawnPolyline> diaphragms = Diaphragms(OnLayer("H", "虚线"));
        EXPECT_EQ(diaphragms.size(), 3u) << "two and the half at mid-span";
        for (const DrawnPolyline& d : diaphragms) EXPECT_GT(d.points[1].y, 0);
        EXPECT_EQ(QuestionsAsked(), 0);
        // The outline: the outer flange 120 below the axis, the inner one 80 above.
        const std::vector<DrawnPolyline> flange = OnLayer("H", "桥梁");
        ASSERT_FALSE(flange.empty());
        ExpectPoint(flange[0].points[1], 0, -120);
        ExpectPoint(flange[0].points[2], 0, 80);
    }
}

// The bearing-line dimension stands over the plan's top edge: the plan's title stands over it and
// over everything else of the view, its lower underline half a title height clear.
TEST_F(PlanTest, TheTitleStandsOverAllThePlanHolds) {
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "edge beam" : "middle beam");
        EraseNamedGroup("H");
        TBeamDimensions beam = edge ? DemoEdgeBeam() : DemoMiddleBeam();
        if (edge) {
            beam.DrawEdgeBeamPlan("H", 240, g_DrawingParameters);
        } else {
            beam.DrawMiddleBeamPlan("H", 240, g_DrawingParameters);
        }
        const std::vector<DrawnPolyline> underlines = OnLayer("H", "标题");
        ASSERT_EQ(underlines.size(), 2u);
        double top = -1e300;
        for (const AcDbObjectId& id : GroupEntityIds("H")) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
            AcDbExtents x;
            if (std::string(e->layer()) != "标题" && e->geometricExtents(x) == Acad::eOk) top = std::max(top, x.maxPoint().y);
        }
        const double h = TextStyleHeightOrDefault(g_DrawingParameters.TitleTextStyle);
        EXPECT_GE(underlines[1].points[0].y - top, 0.5 * h - 1e-9);
    }
}

}  // namespace
