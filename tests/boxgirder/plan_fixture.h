// What the plan tests start from: the route's drawing (tests/common) with the plan's layers,
// a notes style of height 3 (H), an outline width, and a reading of what a plan put into its group:
// every entity with its layer, points, width and closure, and a short inventory in drawing order.
#pragma once
#include <string>
#include <vector>

#include "boxgirder/plan_view.h"
#include "platform/ge/point.h"
#include "tests/common/route_drawing_test.h"

// One entity of a plan's group as drawn.
struct PlanEntity {
    // Polylines by layer: 'b' 桥梁, 'd' 点划线, 'x' 虚线, upper case when closed. Dimensions on 标注:
    // 'h' horizontal, 'v' vertical, 'r' rotated with skew extension lines (a bearing distance).
    // '?' anything else.
    char code = '?';
    std::string layer;
    std::vector<AcGePoint3d> points;  // polylines: the vertices; dimensions: first, second, line point
    double width = 0;
    double oblique = 0;
};

class PlanTest : public RouteDrawingTest {
public:
    static constexpr double kOutlineWidth = 0.7;
    static constexpr double kH = kNoteHeight;
    static constexpr double kPlineWidth = 0.25;  // the drawing's PLINEWID, what width -1 draws
    static constexpr double kThinWidth = 0.18;   // thin lines, the widest a hidden line is drawn
    static constexpr const char* kGroup = "SUBox_3_H";

protected:
    void SetUp() override;
    std::vector<PlanEntity> Entities(const char* group = kGroup) const;
    std::string Inventory(const char* group = kGroup) const;
    std::string CurrentLayer() const;
    static std::vector<PlanEntity> OfCode(const std::vector<PlanEntity>& all, char code);
};

// The sample girders both plans are drawn for. A simply supported single box of one cell, square
// ends, of the given girder length: deck 1200 (cantilevers 250 + 50), bottom 600, webs 45 at
// mid-span and 70 at the supports, haunches 60 (top) and 30 (bottom) wide; diaphragms 150, web
// change 300, haunch lengths 60 (top) and 40 (bottom), bearings 50 in.
BoxPlanView SingleCellPlan(double boxLength);
// The single box made one of n cells: bottom 1000 with outer webs 50 and inner ones 40, deck 1600.
BoxPlanView MultiCellPlan(BoxPlanView single, int n);
// The single box made n boxes of 300 at 100 apart, webs 20, chamfers 15 (bottom) and 10 (top),
// joints 30 + 2 x 10, the deck as given, cantilevers 50 + 100.
BoxPlanView MultiBoxPlan(BoxPlanView single, int n, double deckWidth);

// n copies of the text.
std::string Times(const std::string& text, int n);

#define EXPECT_NEAR_POINT(actual, ex, ey, tol)  \
    do {                                        \
        const AcGePoint3d p_ = (actual);        \
        EXPECT_NEAR(p_.x, (ex), tol) << "x";    \
        EXPECT_NEAR(p_.y, (ey), tol) << "y";    \
    } while (0)
