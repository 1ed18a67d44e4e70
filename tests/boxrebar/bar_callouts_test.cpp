// The box-girder views' bar marks (one bar's callout, a row led to a joint, the boxed group
// letters) with h = 6, and the bar fitting to a section (a 200 x 100 outline with a 100 x 60 cell)
// and to a stake line in plan.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "draw/dimension_text_placement.h"
#include "drafting/annotation_symbols.h"
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/leader.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "project/drawing_parameters.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

void ExpectPoint(AcGePoint3d expected, AcGePoint3d actual, double tol = 1e-9) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
}

class BarMarks : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        OpenGirder(TestGirder{});
        CreateTrueTypeTextStyle("h6", "宋体", 6, 0.8, 0.0);
        g_DrawingParameters.NoteTextStyle = "h6";
        drawer = std::make_unique<CBoxGirderRebarDrawer>(g_ProjectDatabase, 1, 3, 1, g_DrawingParameters);
    }
    std::vector<std::vector<AcGePoint3d>> Leaders(const char* group) {
        std::vector<std::vector<AcGePoint3d>> out;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbLeader> l(id, AcDb::kForRead); l)
                out.push_back({l->vertexAt(0), l->vertexAt(l->numVertices() - 1)});
        return out;
    }
    // The centre and radius of the group's one circle (a ring polyline or a circle).
    bool Circle(const char* group, AcGePoint3d* centre, double* radius) {
        for (AcDbObjectId id : GroupEntityIds(group)) {
            if (OpenedObject<AcDbCircle> c(id, AcDb::kForRead); c) {
                *centre = c->center();
                *radius = c->radius();
                return true;
            }
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->isClosed() && p->numVerts() == 2) {
                AcGePoint3d a, b;
                p->getPointAt(0, a);
                p->getPointAt(1, b);
                *centre = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
                *radius = a.distanceTo(b) / 2;
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<CBoxGirderRebarDrawer> drawer;
    DrawnMarks drawnMarks;
};

TEST_F(BarMarks, CalloutLeaderAndCircleBeyondIt) {
    AcDbObjectId id = drawer->DrawBoxRebarCallout("5a", AcGePoint3d(100, 50, 0), 2, 30, drawnMarks, "g");
    auto leaders = Leaders("g");
    ASSERT_EQ(1u, leaders.size());
    // The leader's arrowhead is at the bar.
    ExpectPoint({100, 50, 0}, leaders[0][0]);
    ExpectPoint({100, 80, 0}, leaders[0][1]);
    AcGePoint3d c;
    double r = 0;
    ASSERT_TRUE(Circle("g", &c, &r));
    ExpectPoint({100, 86, 0}, c);
    EXPECT_NEAR(6, r, 1e-9);
    ASSERT_EQ(1, drawnMarks.rebar.length());
    EXPECT_EQ(id, drawnMarks.rebar[0]);
    EXPECT_TRUE(drawer->DrawBoxRebarCallout("5a", AcGePoint3d(0, 0, 0), 5, 30, drawnMarks, "h").isNull());
    EXPECT_EQ(1, drawnMarks.rebar.length());
}

TEST_F(BarMarks, RowLedToTheJointOnTheGuide) {
    AcDbPolyline guide;
    guide.addVertexAt(0, AcGePoint2d(35, -50));
    guide.addVertexAt(1, AcGePoint2d(35, 50));
    drawer->DrawRebarLeader("6a", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, &guide, drawnMarks, "row");
    auto leaders = Leaders("row");
    ASSERT_EQ(3u, leaders.size());
    for (size_t i = 0; i < 3; ++i) {
        ExpectPoint({10.0 * i, 0, 0}, leaders[i][0]);
        ExpectPoint({35, 0, 0}, leaders[i][1]);
    }
    AcGePoint3d c;
    double r = 0;
    ASSERT_TRUE(Circle("row", &c, &r));
    ExpectPoint({41, 0, 0}, c);
    // One bar: led square to the guide.
    drawer->DrawRebarLeader("6b", {{0, 10, 0}}, &guide, drawnMarks, "one");
    ASSERT_EQ(1u, Leaders("one").size());
    ExpectPoint({35, 10, 0}, Leaders("one")[0][1]);
    // A guide parallel to the row: nothing, and no mark recorded.
    AcDbPolyline parallel;
    parallel.addVertexAt(0, AcGePoint2d(0, -20));
    parallel.addVertexAt(1, AcGePoint2d(100, -20));
    EXPECT_TRUE(drawer->DrawRebarLeader("6c", {{0, 0, 0}, {10, 0, 0}}, &parallel, drawnMarks, "none").isNull());
    EXPECT_EQ(0, GroupEntityIds("none").length());
    EXPECT_EQ(2, drawnMarks.rebar.length());
    // One bar beside a guide along the plan's x (a longitudinal bar's leader line): led square to it.
    drawer->DrawRebarLeader("6d", {{40, 0, 0}}, &parallel, drawnMarks, "lone");
    ASSERT_EQ(1u, Leaders("lone").size());
    ExpectPoint({40, -20, 0}, Leaders("lone")[0][1]);
}

TEST_F(BarMarks, SectionLettersCycleInTheirBoxes) {
    struct Case {
        int letters;
        std::vector<std::string> labels;
    } cases[] = {{2, {"A", "B", "A", "B", "A"}}, {1, {"A", "A", "A", "A", "A"}}, {3, {"A", "B", "C", "A", "B"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EraseNamedGroup("lab");
        drawer->DrawSectionMarkLabels({{{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}}, "A", c.letters, -20, 8,
                                      g_DrawingParameters, "lab");
        EXPECT_EQ(c.labels, GroupTexts("lab"));
    }
    int boxes = 0;
    for (AcDbObjectId id : GroupEntityIds("lab"))
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(2, b);
            EXPECT_NEAR(8, b.x - a.x, 1e-9);
            EXPECT_NEAR(-12, b.y - a.y, 1e-9);
            EXPECT_NEAR(-20, (a.y + b.y) / 2, 1e-9);
            EXPECT_EQ("标注", std::string(p->layer()));
            ++boxes;
        }
    EXPECT_EQ(5, boxes);
    EXPECT_EQ("0", CurrentLayer());
}

// Bars closer together than a letter at the notes height (h = 6) is wide: one label for the rows, over
// a bracket spanning them, clear of what the view holds (a slab's 77 bars at 15 cm took letters
// 18 cm high on a sheet whose notes are 240 cm high).
TEST_F(BarMarks, RowsTooCloseForTheirLettersGetOneLabelAtTheNotesHeight) {
    auto row = [](double from, int bars, double spacing) {
        std::vector<AcGePoint3d> r;
        for (int i = 0; i < bars; ++i) r.push_back({from + i * spacing, 0, 0});
        return r;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<AcGePoint3d>> rows;
        int letters;
        bool circleThere;  // a number circle drawn where the label would stand
        std::string label;
        double left, right;  // the bracket's ends
    } cases[] = {
        {"alternating letters of one row", {row(0, 9, 2)}, 2, false, "A、B交替", 0, 16},
        {"two rows of one letter: one label over both", {row(0, 5, 2), row(20, 5, 2)}, 1, false, "A", 0, 28},
        {"a circle where the label would stand: led to its bracket", {row(0, 9, 2)}, 2, true, "A、B交替", 0, 16},
        {"a lone bar", {row(40, 1, 2)}, 1, false, "A", 40, 40},
    };
    const double h = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("lab");
        const double middle = (c.left + c.right) / 2;
        if (c.circleThere) DrawNumberCircle(drawer->Style, AcGePoint3d(middle, 20, 0), "7", "lab", "注释");
        drawer->DrawSectionMarkLabels(c.rows, "A", c.letters, 20, 2, g_DrawingParameters, "lab");
        std::vector<std::string> texts = GroupTexts("lab");
        if (c.circleThere) texts.erase(std::find(texts.begin(), texts.end(), "7"));
        ASSERT_EQ(std::vector<std::string>{c.label}, texts);
        TextBox label, circle;
        for (AcDbObjectId id : GroupEntityIds("lab")) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
            AcDbExtents x;
            if (!e || e->getGeomExtents(x) != Acad::eOk) continue;
            const TextBox b{x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y};
            if (const auto* t = AcDbText::cast(e.get()); t && c.label == t->textString()) {
                EXPECT_NEAR(h, t->height(), 1e-9);
                label = b;
            } else if (AcDbCircle::cast(e.get()) || (AcDbPolyline::cast(e.get()) && AcDbPolyline::cast(e.get())->numVerts() == 2 &&
                                                      AcDbPolyline::cast(e.get())->isClosed())) {
                circle = b;
            }
        }
        if (c.circleThere)
            EXPECT_FALSE(TextBoxesMeet(label, circle, 0));
        else
            EXPECT_NEAR(middle, (label.left + label.right) / 2, 1e-9) << "over the rows' middle";
        // The bracket (or a lone bar's tick) between the bars and the label, spanning the rows; a
        // leader from its middle where the label stands elsewhere.
        bool bracket = false;
        int leaders = 0;
        bool leadThroughCircle = false;
        for (AcDbObjectId id : GroupEntityIds("lab")) {
            OpenedObject<AcDbPolyline> p(id, AcDb::kForRead);
            if (!p || p->isClosed() || std::string(p->layer()) != "标注") continue;
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(p->numVerts() - 1, b);
            if (std::fabs(a.x - c.left) < 1e-9 && std::fabs(b.x - c.right) < 1e-9 && a.y > 0 && a.y < label.bottom)
                bracket = true;
            else if (p->numVerts() == 2 && std::fabs(a.y - b.y) + std::fabs(a.x - b.x) > 1e-9 && a.x >= c.left - 1e-9 &&
                     a.x <= c.right + 1e-9 && a.y < label.bottom)
                ++leaders, leadThroughCircle = leadThroughCircle || SegmentMeetsTextBox(a, b, circle, 0);
        }
        EXPECT_TRUE(bracket);
        EXPECT_FALSE(leadThroughCircle) << "the label is led round the circle, not through it";
        EXPECT_EQ(leaders, c.circleThere ? 1 : 0);
    }
}

class SectionFit : public BarMarks {
protected:
    void SetUp() override {
        BarMarks::SetUp();
        // Clockwise from the left top corner, closed by repeating it.
        section.outline = {{0, 100, 0}, {200, 100, 0}, {200, 0, 0}, {0, 0, 0}, {0, 100, 0}};
        section.cells = {{{50, 80, 0}, {150, 80, 0}, {150, 20, 0}, {50, 20, 0}, {50, 80, 0}}};
    }
    size_t Entities() { return ModelSpace().size(); }
    SectionFaces section;
};

TEST_F(SectionFit, BarsEndTwoCentimetresInsideTheConcrete) {
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> bar, fitted;
    } cases[] = {
        {"across the top slab", {{-50, 90, 0}, {250, 90, 0}}, {{2, 90, 0}, {198, 90, 0}}},
        {"through the cell: each crossing moves the end then nearer", {{-50, 50, 0}, {250, 50, 0}}, {{48, 50, 0}, {152, 50, 0}}},
        {"a bent bar keeps its middle", {{-50, 90, 0}, {100, 95, 0}, {250, 90, 0}}, {{2, 90 + 52.0 / 30, 0}, {100, 95, 0}, {198, 95 - 98.0 / 30, 0}}},
        {"a tie moves the first end", {{100, 48, 0}, {100, 148, 0}}, {{100, 98, 0}, {100, 148, 0}}},
    };
    const size_t before = Entities();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AcGePoint3d> points = c.bar;
        FindSectionIntersections(section, points);
        ASSERT_EQ(c.fitted.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) ExpectPoint(c.fitted[i], points[i], 1e-6);
    }
    EXPECT_EQ(before, Entities()) << "nothing is left in the drawing";
    EXPECT_FALSE(GroupExists("temp"));
}

TEST_F(SectionFit, RepeatedOutlinePointsFitTheSame) {
    // A haunch without length repeats a corner.
    section.outline = {{0, 100, 0}, {200, 100, 0}, {200, 100, 0}, {200, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 100, 0}};
    std::vector<AcGePoint3d> points = {{-50, 90, 0}, {250, 90, 0}};
    FindSectionIntersections(section, points);
    ExpectPoint({2, 90, 0}, points[0], 1e-6);
    ExpectPoint({198, 90, 0}, points[1], 1e-6);
}

TEST_F(SectionFit, BottomBarsReachTheFaceAlongTheirLine) {
    // Each point goes to the crossing nearest to it: a short bar in the middle reaches both faces.
    std::vector<AcGePoint3d> shortBar = {{90, 10, 0}, {110, 10, 0}};
    FindBottomSectionIntersections(section, shortBar);
    ExpectPoint({2, 10, 0}, shortBar[0], 1e-6);
    ExpectPoint({198, 10, 0}, shortBar[1], 1e-6);
    // A bar whose line misses the face keeps its points (not moved to the origin).
    std::vector<AcGePoint3d> outside = {{300, 300, 0}, {310, 300, 0}};
    FindBottomSectionIntersections(section, outside);
    ExpectPoint({300, 300, 0}, outside[0]);
    ExpectPoint({310, 300, 0}, outside[1]);
}

TEST_F(BarMarks, StakeLineMeetsThePlanBar) {
    const double stake = 130;
    AcGePoint3d R;
    double a = 0;
    ASSERT_TRUE(StakeToPoint(g_ProjectDatabase, stake, &R));
    ASSERT_TRUE(StakeToAzimuth(g_ProjectDatabase, stake, &a));
    // Across the route, 50 to its right: the square stake line meets the bar there.
    const AcGeVector3d along(std::cos(a), std::sin(a), 0), right(std::sin(a), -std::cos(a), 0);
    const AcGePoint3d at = R + 50 * right;
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> bar;
        double bulge;
        bool meets;
    } cases[] = {
        {"a straight bar", {at - 100 * along, at + 100 * along}, 0, true},
        {"through a vertex", {at - 100 * along, at, at + 100 * along + 30 * right}, 0, true},
        {"an arc", {at - 100 * along, at + 100 * along}, 0.3, true},
        {"ahead of the stake", {at + 200 * along, at + 300 * along}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectId id = AddPolylineRange(c.bar.data(), static_cast<int>(c.bar.size()), nullptr, 0, 1);
        if (c.bulge != 0)
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForWrite); p) p->setBulgeAt(0, c.bulge);
        std::optional<AcGePoint3d> x = drawer->IntersectStakeLineWithPolyline(id, stake, AcGeMatrix3d(), 90.0);
        ASSERT_EQ(c.meets, x.has_value());
        if (!x) continue;
        // On the stake line: square to the route through R.
        EXPECT_NEAR(0, (*x - R).dotProduct(along), 1e-6);
        if (c.bulge == 0) ExpectPoint(at, *x, 1e-6);
    }
    EXPECT_FALSE(drawer->IntersectStakeLineWithPolyline(AcDbObjectId(), stake, AcGeMatrix3d(), 90.0));
}

}  // namespace
