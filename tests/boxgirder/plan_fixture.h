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
    static constexpr const char* kGroup = "SUBox_3_H";

protected:
    void SetUp() override;
    std::vector<PlanEntity> Entities(const char* group = kGroup) const;
    std::string Inventory(const char* group = kGroup) const;
    std::string CurrentLayer() const;
    static std::vector<PlanEntity> OfCode(const std::vector<PlanEntity>& all, char code);
};

// n copies of the text.
std::string Times(const std::string& text, int n);

#define EXPECT_NEAR_POINT(actual, ex, ey, tol)  \
    do {                                        \
        const AcGePoint3d p_ = (actual);        \
        EXPECT_NEAR(p_.x, (ex), tol) << "x";    \
        EXPECT_NEAR(p_.y, (ey), tol) << "y";    \
    } while (0)
