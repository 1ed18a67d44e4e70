// The rebar details of the parametric member drawings: a bar moved to the origin with its hooks
// turned counter-clockwise from its outward direction, its label at the middle of the drawn points,
// its group named for it when left empty, its record (a plain bar stored as plain); the circular
// hoop with the diameters of the hoops it stands for around its dimension; the ring they are drawn
// with; the schedule row and the cut length of a bent bar.
#include "rebar/detail_placement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

using RebarDetailPlacement = RebarDrawingTest;

AcGePoint3dArray Points(std::initializer_list<std::pair<double, double>> xy) {
    AcGePoint3dArray points;
    for (const auto& [x, y] : xy) points.append(AcGePoint3d(x, y, 0));
    return points;
}

// A graded bar's detail placed by the drawing's own placer (in the width given, or the drawing's
// thick line width) into the group: 1 when placed; the points and the group as the detail left them.
int PlaceGraded(AcGePoint3dArray& points, int number, int grade, long count, double diameter, double length,
                std::string& group, double startHook, double endHook, double width = -1) {
    RebarBar bar = GradedBar(number, grade, diameter, count, length, std::vector<AcGePoint3d>(points.begin(), points.end()));
    bar.startHookAngle = startHook;
    bar.endHookAngle = endHook;
    PlacedDetail detail{group, {}, {}};
    const bool placed = width < 0 ? PlaceBarDetail(bar, g_DrawingParameters, detail)
                                  : PlaceBarDetailOfWidth(bar, g_DrawingParameters, width, detail);
    if (!placed) return 0;
    group = detail.group;
    for (std::size_t i = 0; i < detail.points.size(); ++i) points[static_cast<int>(i)] = detail.points[i];
    return 1;
}

// The vertices of the group's polylines, in drawing order.
std::vector<std::vector<AcGePoint3d>> Polylines(const char* group) {
    std::vector<std::vector<AcGePoint3d>> out;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        OpenedObject<AcDbPolyline> line(id, AcDb::kForRead);
        if (!line) continue;
        std::vector<AcGePoint3d> vertices;
        for (unsigned i = 0; i < line->numVerts(); ++i) {
            AcGePoint3d p;
            line->getPointAt(i, p);
            vertices.push_back(p);
        }
        out.push_back(vertices);
    }
    return out;
}

void ExpectVertices(const std::vector<AcGePoint3d>& seen, const std::vector<AcGePoint3d>& wanted) {
    ASSERT_EQ(seen.size(), wanted.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(seen[i].x, wanted[i].x, 1e-9);
        EXPECT_NEAR(seen[i].y, wanted[i].y, 1e-9);
    }
}

TEST_F(RebarDetailPlacement, TheBarMovesToTheOriginWithItsHooks) {
    struct Case {
        const char* name;
        AcGePoint3dArray points;
        double startHook, endHook;
        std::vector<AcGePoint3d> drawn;
        AcGePoint3d anchor;  // where the label's leader starts
    };
    const double D = 20;  // hook legs: 0.6 D = 12, a U 0.4 D = 8 across
    const Case cases[] = {
        {"straight, no hooks: the first point at the origin, the label at the middle",
         Points({{50, 20}, {150, 20}}), 0, 0, {{0, 0, 0}, {100, 0, 0}}, {50, 0, 0}},
        {"U-hooks left to right: below and back at the start, above and back at the end",
         Points({{0, 0}, {100, 0}}), 180, 180, {{12, -8, 0}, {0, -8, 0}, {0, 0, 0}, {100, 0, 0}, {100, 8, 0}, {88, 8, 0}},
         {6, -8, 0}},
        {"one 90° leg at each end, counter-clockwise from the outward direction", Points({{0, 0}, {100, 0}}), 90, 90,
         {{0, -12, 0}, {0, 0, 0}, {100, 0, 0}, {100, 12, 0}}, {0, -6, 0}},
        {"a start leg moves the anchor one place towards the start", Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}}),
         90, 0, {{0, -12, 0}, {0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}}, {50, 0, 0}},
        {"a U-hook two places", Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}}), 180, 0,
         {{12, -8, 0}, {0, -8, 0}, {0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}}, {0, -4, 0}},
        {"angles of 0, below 0 and above 180 add nothing", Points({{0, 0}, {0, 100}}), -30, 200,
         {{0, 0, 0}, {0, 100, 0}}, {0, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray points = c.points;
        std::string group = "DETAIL";
        EXPECT_EQ(PlaceGraded(points, 3, 2, 4, D, 250, group, c.startHook, c.endHook), 1);
        const auto lines = Polylines("DETAIL");
        ASSERT_GE(lines.size(), 3u);  // the bar, then the label's two leader lines
        ExpectVertices(lines[0], c.drawn);
        ExpectVertices({lines[1][0]}, {c.anchor});
        // The caller's points come back moved, without the hook points.
        std::vector<AcGePoint3d> moved;
        for (int i = 0; i < c.points.length(); ++i) moved.push_back(c.points[i] - c.points[0].asVector());
        ExpectVertices(std::vector<AcGePoint3d>(points.begin(), points.end()), moved);
    }
}

TEST_F(RebarDetailPlacement, AnEmptyGroupIsNamedForTheBarAndTheBarIsRecorded) {
    struct Case {
        int grade;
        int kind;
        const char* upper;
    };
    // A graded bar's diameter is whole millimetres, rounded: the label and the record agree.
    for (const Case& c : {Case{2, 1, "12&26"}, Case{1, 0, "12^26"}}) {
        SCOPED_TRACE(c.upper);
        AcGePoint3dArray points = Points({{0, 0}, {0, 500}});
        std::string group;
        ASSERT_EQ(PlaceGraded(points, 3, c.grade, 12, 25.6, 520.5, group, 0, 0), 1);
        EXPECT_EQ(group, "N3");
        const std::vector<std::string> texts = GroupTexts("N3");
        EXPECT_EQ(texts, (std::vector<std::string>{c.upper, "520.5", "3"}));
        const std::optional<RebarBar> bar = ReadRebarBar("3");
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->diameter, 26);
        EXPECT_EQ(static_cast<int>(bar->kind), c.kind);
        EXPECT_EQ(bar->grade, c.grade);
        EXPECT_EQ(bar->count, 12);
        EXPECT_EQ(bar->lengths, (std::array<double, 3>{520.5, 520.5, 520.5}));
        char *a = nullptr, *b = nullptr, *cc = nullptr;
        ASSERT_EQ(ReadRebarDetailReference("3", &a, &b, &cc), 1);
        EXPECT_STREQ(a, b);
        EXPECT_STREQ(a, cc);
        EXPECT_EQ(std::string(a), HandleText(GroupEntityIds("N3")[0]));
        free(a), free(b), free(cc);
    }
}

TEST_F(RebarDetailPlacement, TheCapBeamDetailTakesItsOwnWidth) {
    AcGePoint3dArray points = Points({{0, 0}, {100, 0}});
    std::string group;
    ASSERT_EQ(PlaceGraded(points, 7, 2, 2, 20, 300, group, 0, 0, 1.25), 1);
    OpenedObject<AcDbPolyline> bar(GroupEntityIds("N7")[0], AcDb::kForRead);
    ASSERT_TRUE(bar);
    double width = 0;
    bar->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 1.25);
    EXPECT_EQ(GroupTexts("N7")[1], "300.0");
}

// The dimension's own text and the single-line texts of a hoop detail.
struct HoopSeen {
    bool dimensioned = false;
    std::string dimensionText;
    std::vector<std::string> texts;
};
HoopSeen SeeHoop(const char* group) {
    HoopSeen seen;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        if (OpenedObject<AcDbDimension> d(id, AcDb::kForRead); d) {
            seen.dimensioned = true;
            seen.dimensionText = d->dimensionText();
        }
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) seen.texts.push_back(t->textString());
    }
    return seen;
}

TEST_F(RebarDetailPlacement, AHoopListsTheDiametersOfTheHoopsItStandsFor) {
    struct Case {
        const char* name;
        int count;
        double step;
        std::string dimensionText;
        std::vector<std::string> texts;  // the lists (above, below), then the label's
    };
    const Case cases[] = {
        {"three hoops 10 apart", 3, 10, " ", {"90.0", "100.0,110.0", "3^16", "320.0", "5"}},
        {"four", 4, 20, " ", {"70.0,90.0", "110.0,130.0", "4^16", "320.0", "5"}},
        {"no step: the dimension measures", 3, 0, "", {"3^16", "320.0", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebarBar hoop = GradedBar(5, 1, 16, c.count, 320);
        hoop.hoopRadius = 50;
        hoop.hoopStep = c.step;
        PlacedDetail detail{"HOOP", {}, {}};
        ASSERT_TRUE(PlaceBarDetail(hoop, g_DrawingParameters, detail));
        ASSERT_EQ(detail.points.size(), 1u);
        EXPECT_DOUBLE_EQ(detail.points[0].x, 50);
        EXPECT_DOUBLE_EQ(detail.points[0].y, 0);
        const HoopSeen seen = SeeHoop("HOOP");
        EXPECT_TRUE(seen.dimensioned);
        EXPECT_EQ(seen.dimensionText, c.dimensionText);
        EXPECT_EQ(seen.texts, c.texts);
        const auto lines = Polylines("HOOP");
        ASSERT_FALSE(lines.empty());
        // The ring from its rightmost point, its leftmost point at the origin.
        ExpectVertices(lines[0], {{100, 0, 0}, {0, 0, 0}, {100, 0, 0}});
        EXPECT_EQ(ReadRebarBar("5")->count, c.count);
    }
}

TEST_F(RebarDetailPlacement, RingsOfEveryWidth) {
    struct Case {
        double width;
        bool circle;
    };
    for (const Case& c : {Case{0, true}, Case{-1, false}, Case{3.5, false}}) {
        SCOPED_TRACE(c.width);
        const AcDbObjectId id = AddRebarRing(AcGePoint3d(10, 20, 0), 5, "RINGS", c.width);
        ASSERT_FALSE(id.isNull());
        if (c.circle) {
            OpenedObject<AcDbCircle> circle(id, AcDb::kForRead);
            ASSERT_TRUE(circle);
            EXPECT_DOUBLE_EQ(circle->radius(), 5);
        } else {
            OpenedObject<AcDbPolyline> ring(id, AcDb::kForRead);
            ASSERT_TRUE(ring);
            EXPECT_TRUE(ring->isClosed());
            EXPECT_EQ(ring->numVerts(), 3u);
        }
    }
    // A ring the group cannot take is no ring.
    EXPECT_TRUE(AddRebarRing(AcGePoint3d(0, 0, 0), 5, "", 3.5).isNull());
}

TEST(RebarScheduleRowOfADrawing, SixTextsOfTheBar) {
    CStringArray cells;
    AppendRebarScheduleRow(3, 25, 2, 1000, 4, &cells);
    AppendRebarScheduleRow(4, 12, 1, 250, 10, &cells);
    const std::vector<std::string> wanted = {"3", "&25", "1000.0", "4", "40.00", "154.0",
                                             "4", "^12", "250.0", "10", "25.00", "22.2"};
    ASSERT_EQ(cells.GetSize(), static_cast<int>(wanted.size()));
    for (int i = 0; i < cells.GetSize(); ++i) EXPECT_EQ(std::string(cells[i]), wanted[i]) << i;
}

TEST(BentBarCutLength, HooksAndBendsOfTheTable) {
    struct Case {
        const char* name;
        std::vector<AcGePoint3d> points;
        int startHook, endHook;
        double length;
        int bends45 = 0;  // bends that take the row's 45° deduction off the length
    };
    const double bend45 = FindRebarSpec(25, 1).bend45;
    ASSERT_GT(bend45, 0);
    const Case cases[] = {
        {"one right-angle bend and a 90° hook: 200 + 10.5 - 3.2", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, 90, 0, 207.3},
        // The ribbed row gives a U-hook nothing: 6.25 d of its own.
        {"a 180° hook the row has no allowance for: 200 + 15.625 - 3.2", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, 180,
         0, 212.425},
        {"an angle other than 90, 135, 180 adds nothing", {{0, 0, 0}, {100, 0, 0}}, 45, 100, 100},
        {"a 45° bend takes the 45° deduction", {{0, 0, 0}, {100, 0, 0}, {200, 100, 0}}, 0, 0, 100 + 100 * std::sqrt(2.0), 1},
        {"a turn below 30° and a full reversal take nothing", {{0, 0, 0}, {100, 0, 0}, {200, 10, 0}, {100, 0, 0}}, 0,
         0, 100 + 2 * std::sqrt(10100.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double wanted = c.length - c.bends45 * bend45;
        EXPECT_NEAR(ComputeBentBarCutLength(25, 1, c.points.data(), static_cast<int>(c.points.size()), c.startHook,
                                            c.endHook),
                    wanted, 1e-9);
    }
}

}  // namespace
