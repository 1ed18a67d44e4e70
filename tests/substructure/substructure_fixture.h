// What the substructure tests start from: the application as it starts (tests/common: settings
// home, a fresh drawing, captured transcript and message boxes), a pier general drawing set up as
// the program sets one up (layers, text styles, dimension styles at 1:100), a project built from the
// schema and a few rows, and a reading of what was drawn.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/component_drawer.h"
#include "tests/common/app_test.h"

// One entity as the tests look at it.
struct Seen {
    std::string kind;    // "polyline", "text", "circle", "dimension", "diameter", "leader", ...
    std::string layer;   // code page 936
    std::string linetype;
    std::string text;    // a text's string or a dimension's text
    // polyline and leader vertices; text alignment point; dimension's two origins and line point
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    bool closed = false;
    double width = 0;    // polyline constant width
    double oblique = 0;  // rotated dimensions
};

// x and y of a point within 1e-6.
void ExpectPoint(AcGePoint3d p, double x, double y);

class SubstructureTest : public AppTest {
protected:
    void SetUp() override;
    // A project of the schema and these rows, opened as the project (a new file each call).
    void OpenRows(const std::string& rowsCp936);
    // The demo project followed by more SQL (rows, updates), opened as the project.
    void OpenDemo(const std::string& moreRowsCp936 = "");
    // Sets the drawing up as the named drawing of the family (registry DrawingName, DrawingType).
    void SetUpDrawing(const char* name, const char* family);
    // What model space holds, or one group, in drawing order.
    std::vector<Seen> Drawn(const char* group = nullptr) const;
    static std::vector<Seen> OfKind(const std::vector<Seen>& seen, const std::string& kind);
    static std::vector<std::string> Texts(const std::vector<Seen>& seen);
    // The texts and multiline texts of a block: a view, table or the notes once the sheet has made
    // it one.
    std::vector<std::string> BlockTexts(const char* block);
    // The entities of a block (a view the sheet arrangement has made one), as Drawn sees them.
    std::vector<Seen> BlockDrawn(const char* block);

private:
    int projects_ = 0;
};

// The placement of pier 1 square to the route, everything else zero but what the test sets.
PierPlacement SquarePier(double gradient = 0, double pierHeight = 0);
