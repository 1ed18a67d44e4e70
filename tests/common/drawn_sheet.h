// A drawing the program wrote, as the reader of the sheet sees it once read back from its file: the
// named blocks the sheet made of its views, details, tables and notes, the groups left in model space
// and what model space holds outside every group, each with the entities in it, in its own
// coordinates. The tests that hold a whole sheet against itself read it so.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"

class AcDbDatabase;

struct SheetEntity {
    enum class Kind { Text, Circle, Polyline, Dimension, Other };
    Kind kind = Kind::Other;
    std::string layer;  // code page 936
    // A text's string (a multiline text's contents) and a dimension's as shown, code page 936.
    std::string text;
    // A text's alignment point (a multiline text's location) and height; a circle's centre and radius.
    AcGePoint3d at;
    double size = 0;
    // A polyline's vertices, bulges and constant width.
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    bool closed = false;
    double width = 0;
    // A dimension's measurement, and whether it shows that (no text set in its place).
    double measured = 0;
    bool showsMeasurement = false;

    // A closed polyline of half circles: a ring, a dot or a number circle; its centre and the radius
    // of its centre line.
    bool Round() const;
    AcGePoint3d Centre() const;
    double Radius() const;
};

struct SheetBlock {
    std::string name;  // the block's or group's; "" for model space outside the groups
    std::vector<SheetEntity> entities;
};

// The blocks but the anonymous ones, the sheet's frame ("Breadth") and the host's own ("CAD_…"),
// then the groups of model space that are no block, then model space outside every group.
std::vector<SheetBlock> ReadSheetBlocks(AcDbDatabase& db);
