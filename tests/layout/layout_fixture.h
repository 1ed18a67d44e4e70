// What the layout elements' tests start from: the route's drawing (the application as it starts, a
// fresh drawing, the transcript and message boxes captured, projects built from rows of SQL) with
// the layers the layout draws on, a symbol size w of 10 and a note height th of 3, the elevation
// origin at (0, 0), the open project's half drawn (g_DrawProjectHalf 1, as the program starts) and
// the site library's stand-in in place. What a group holds is read back as plain records.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "tests/common/route_drawing_test.h"

namespace layouttest {

// One entity of a group as the tests look at it.
struct Seen {
    std::string kind;   // "polyline", "text", "circle", "hatch", "dimension", "spline" or the class name
    std::string layer;
    // Polyline vertices; a text's alignment point; a circle's centre; a linear dimension's two
    // extension-line points and its dimension-line point; a spline's fit points.
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;       // of the polyline's pieces
    bool closed = false;
    double width = 0;                 // the polyline's constant width
    std::string text;                 // a text's string, a dimension's given text
    double height = 0, rotation = 0, widthFactor = 0;
    double radius = 0;                // a circle's
    double measurement = 0;           // a dimension's
};

// The general row and the bridge layout drawing's row: the rows every layout project has.
extern const char* const kBaseRows;

// The demo project's rows (examples/demo-project.sql), code page 936, for a project built from them
// and more rows.
std::string DemoRows();

// What a SET of [一般信息表] gives the demo for a deck of two halves its girders span (12 m each, 1 m
// apart, each half's centre line where the plan puts it), after the TransectType it sets.
extern const char* const kDemoHalves;

}  // namespace layouttest

class LayoutTest : public RouteDrawingTest {
public:
    static constexpr double kSymbol = 10.0;  // w, the symbol size

protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a project of kBaseRows and the rows given (code page 936).
    void OpenLayoutProject(const std::string& rowsCp936);
    std::vector<layouttest::Seen> Group(const char* group) const;
    std::vector<layouttest::Seen> Group(const char* group, const char* kind) const;
    // The texts of the group, in drawing order.
    std::vector<std::string> GroupTexts(const char* group) const;
    // The base point of the group in the layout state table of the database; (-1, -1) when none.
    static AcGePoint3d StoredBasePoint(CDaoDatabase* db, const char* group);
};
