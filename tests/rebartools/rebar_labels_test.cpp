// The bar labels on a few point bars and bars: the parallel label's line and circle by where the
// label point lies, the row of linear bars with one arrowhead a crossing, the ring label with dots
// outside the ring, the single bar's arrowhead, and star and ring labels refusing a selection
// without point bars.
#include "rebartools/rebar_labels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

class RebarLabelTest : public RebarDrawingTest {
protected:
    double R() const { return AnnotationTextHeight(g_DrawingParameters) * g_ChineseTextWidthFactor; }
    // The two-point polylines drawn after `from` entities of model space, in order.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> Lines(size_t from) const {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
        const std::vector<AcDbObjectId> ids = ModelSpace();
        for (size_t i = from; i < ids.size(); ++i)
            if (OpenedObject<AcDbPolyline> p(ids[i], AcDb::kForRead); p && p->numVerts() == 2 && !p->isClosed()) {
                AcGePoint3d a, b;
                p->getPointAt(0, a);
                p->getPointAt(1, b);
                lines.emplace_back(a, b);
            }
        return lines;
    }
    // The centres and radii of the rings drawn after `from` (dots of two half circles, or circles).
    std::vector<std::pair<AcGePoint3d, double>> Rings(size_t from) const {
        std::vector<std::pair<AcGePoint3d, double>> rings;
        const std::vector<AcDbObjectId> ids = ModelSpace();
        for (size_t i = from; i < ids.size(); ++i)
            if (OpenedObject<AcDbPolyline> p(ids[i], AcDb::kForRead); p && p->numVerts() == 3 && p->isClosed()) {
                AcGePoint3d a, b;
                p->getPointAt(0, a);
                p->getPointAt(1, b);
                rings.emplace_back(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), a.distanceTo(b) / 2);
            } else if (OpenedObject<AcDbCircle> c(ids[i], AcDb::kForRead); c) {
                rings.emplace_back(c->center(), c->radius());
            }
        return rings;
    }
    std::vector<double> ArrowRotations(size_t from) const {
        std::vector<double> rotations;
        const std::vector<AcDbObjectId> ids = ModelSpace();
        for (size_t i = from; i < ids.size(); ++i)
            if (OpenedObject<AcDbBlockReference> b(ids[i], AcDb::kForRead); b) rotations.push_back(b->rotation());
        return rotations;
    }
    void Dots(std::initializer_list<AcGePoint3d> centres) {
        for (const AcGePoint3d& c : centres) AddRebarDot(c, 1, nullptr, 2);
    }
};

void ExpectLabelPoint(AcGePoint3d a, AcGePoint3d b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(RebarLabelTest, ParallelLabelLineRunsToTheLabelPointOrBetweenTheFeet) {
    struct Case {
        const char* name;
        const char* labelPoint;
        AcGePoint3d start, end;
        double circleSide;  // +1: the circle right of the line's end, -1: left
    };
    const Case cases[] = {
        {"beyond the feet", "40,30", {0, 30, 0}, {40, 30, 0}, 1},
        {"between the feet", "15,30", {20, 30, 0}, {0, 30, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dots({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
        const size_t before = ModelSpace().size();
        Answers(std::string("@crossing -2,-2 22,2\n\n3\n0,30\n") + c.labelPoint);
        LB_DP();
        const auto lines = Lines(before);
        ASSERT_EQ(lines.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            ExpectLabelPoint(lines[i].first, AcGePoint3d(10 * i, 0, 0));
            ExpectLabelPoint(lines[i].second, AcGePoint3d(10 * i, 30, 0));
        }
        ExpectLabelPoint(lines[3].first, c.start);
        ExpectLabelPoint(lines[3].second, c.end);
        const auto rings = Rings(before);
        ASSERT_EQ(rings.size(), 1u);
        ExpectLabelPoint(rings[0].first, AcGePoint3d(c.end.x + c.circleSide * R(), 30, 0));
        // The next case on a fresh drawing's worth of dots.
        for (AcDbObjectId id : ModelSpace())
            if (OpenedObject<AcDbEntity> e(id, AcDb::kForWrite); e) e->erase();
    }
}

TEST_F(RebarLabelTest, RowOfBarsGetsOneArrowheadACrossing) {
    AcDbObjectId ids[3];
    AppendToModelSpace(ids[0], [] {
        auto* p = new AcDbPolyline(3);  // a shared vertex at (0, 10): the line meets it once
        p->addVertexAt(0, AcGePoint2d(-50, 10));
        p->addVertexAt(1, AcGePoint2d(0, 10));
        p->addVertexAt(2, AcGePoint2d(50, 10));
        return p;
    }());
    for (int i = 1; i < 3; ++i) {
        auto* p = new AcDbPolyline(2);
        p->addVertexAt(0, AcGePoint2d(-50, 10 + 10 * i));
        p->addVertexAt(1, AcGePoint2d(50, 10 + 10 * i));
        AppendToModelSpace(ids[i], p);
    }
    const size_t before = ModelSpace().size();
    Answers("@crossing -1,5 1,35\n\n4\n0,0\n@drag 0,60\n0,60");
    LB_LP();
    const std::vector<double> rotations = ArrowRotations(before);
    ASSERT_EQ(rotations.size(), 3u);
    EXPECT_DOUBLE_EQ(rotations[0], rotations[1]);
    EXPECT_DOUBLE_EQ(rotations[1], rotations[2]);
    // Nothing crossed: nothing drawn.
    const size_t after = ModelSpace().size();
    Answers("@crossing -1,5 1,35\n\n4\n200,0\n@drag 200,60\n200,60");
    LB_LP();
    EXPECT_EQ(ModelSpace().size(), after);
}

TEST_F(RebarLabelTest, RingLeadersReachTheRingFromInsideAndOutside) {
    Dots({{-10, 0, 0}, {10, 0, 0}, {0, 40, 0}, {0, -40, 0}});
    const size_t before = ModelSpace().size();
    // The ring through (20, 0) about the dots' mean (0, 0); the label then at (60, 0).
    Answers("@crossing -12,-42 12,42\n\n5\n@drag 20,0\n20,0\n@drag 60,0\n60,0");
    LB_DC();
    const auto lines = Lines(before);
    ASSERT_EQ(lines.size(), 5u);
    ExpectLabelPoint(lines[0].second, AcGePoint3d(-20, 0, 0));  // out to the ring
    ExpectLabelPoint(lines[2].second, AcGePoint3d(0, 20, 0));   // in from outside
    ExpectLabelPoint(lines[4].first, AcGePoint3d(60 - R(), 0, 0));
    ExpectLabelPoint(lines[4].second, AcGePoint3d(20, 0, 0));
}

TEST_F(RebarLabelTest, SingleBarArrowTurnsAgainstItsLeader) {
    AcDbObjectId bar;
    auto* p = new AcDbPolyline(2);
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(100, 0));
    AppendToModelSpace(bar, p);
    const size_t before = ModelSpace().size();
    Answers("@pick 50,0\n6\n@drag 80,30\n80,30");
    LB_SG();
    const std::vector<double> rotations = ArrowRotations(before);
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_NEAR(rotations[0], 45 * 3.14159265358979 / 180 + 3.14159265358979, 1e-6);
}

TEST_F(RebarLabelTest, StarAndRingWantPointBars) {
    AcDbObjectId line;
    auto* p = new AcDbPolyline(2);
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(100, 0));
    AppendToModelSpace(line, p);
    for (void (*command)() : {LB_DS, LB_DC}) {
        Answers("@pick 50,0\n\n1");
        command();
    }
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[0], "您没有选中任何点钢筋!");
    EXPECT_EQ(ModelSpace().size(), 1u);
}

}  // namespace
