// What the superstructure tests start from: the route's drawing (the application as it starts, a
// fresh drawing, projects built from rows of SQL), with the layout drawing's girder layer "桥梁",
// an outline width, the elevation origin at (0, 0), and a way to look at the polylines a girder
// view put into its group.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "tests/common/route_drawing_test.h"

// One polyline as drawn: its vertices, bulges, closure and layer.
struct DrawnPolyline {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    bool closed = false;
    std::string layer;
    double width = 0;
};

class SuperstructureTest : public RouteDrawingTest {
public:
    static constexpr double kOutlineWidth = 0.7;

protected:
    void SetUp() override;
    // The polylines of the named group, in drawing order.
    std::vector<DrawnPolyline> GroupPolylines(const char* group) const;
    // The group names of the drawing.
    std::vector<std::string> Groups() const;
    // The state-table rows of the layout drawing in the project: group name, x, y.
    struct StateRow {
        std::string group;
        double x = 0, y = 0;
    };
    static std::vector<StateRow> LayoutStateRows(CDaoDatabase* db);
    // The demo project built in the test's folder and opened as the open project, with the
    // elevation origin putting stake 12400 at x = 0 and 90 m at y = 0. Null (and a failure
    // recorded) when the project cannot be built.
    CDaoDatabase* OpenDemoProjectAtOrigin();
    // The test output's folder "superstructure", where the demo drawings are written.
    static std::string DemoOutput();
};

// The radius of a bulged segment from a to b (infinite for a straight one).
double ArcRadius(AcGePoint3d a, AcGePoint3d b, double bulge);
