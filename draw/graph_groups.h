// Graph groups: the views of a sheet that travel together. Each group is a small grid of cells, one
// view reference per cell, built from the sheet tags: an untagged-for-alignment reference starts a
// group, a reference with "alignData" joins the group of the view it names, in that view's row or
// column, after being lined up with it. The arrangements then move, stretch and spread whole groups.
#pragma once
#include <vector>
#include "platform/db/object_id.h"

// One column of a group's grid; a null id marks an empty cell.
struct GraphPart {
    AcDbObjectIdArray ids;
    std::vector<int> graphIds;
    double height = 0;  // group top to the bottom of the lowest filled row, plus half a row gap
    double width = 0;   // content width plus one column gap; 0 for a column without references
};

struct GraphGroup {
    double height = 0;
    double width = 0;
    double columnGap = 0;  // the gaps last applied by StretchGraphGroup
    double rowGap = 0;
    int graphId = -1;  // the tags of the reference that started the group
    int kind = 8;
    int ordinal = 1000;
    double left = 0;
    double top = 0;
    int columns = 0;
    int rows = 0;
    std::vector<GraphPart> parts;  // columns from the left
};

using GraphGroupArray = std::vector<GraphGroup>;

// Totals over a row of groups: widths and columns summed, heights and rows at their largest.
double SumWidth(const GraphGroupArray& l);
double MaxHeight(const GraphGroupArray& l);
int SumColumns(const GraphGroupArray& l);
int MaxRows(const GraphGroupArray& l);

// A reference waiting to join the group of the view it names.
struct PendingAlignment {
    AcDbObjectId id;
    int kind = 8;
    int graphId = -1;
    int ordinal = 1000;
    int alignedTo = 0;
    int code = 0;
};

void CollectGraphGroups(const AcDbObjectIdArray& references, GraphGroupArray& groups, double gap);
// Groups ordered by kind, then ordinal (equal keys in input order). Moves references that join.
void BuildGraphGroups(const AcDbObjectIdArray& references, GraphGroupArray& groups, double columnGap,
                      double rowGap);
void LayOutGroupGrid(GraphGroup& group, double columnGap, double rowGap);
void PlaceColumnAtX(GraphPart& column, double x, double gap);
void StackGroupRows(GraphGroup& group, double rowGap);
void StretchGraphGroup(GraphGroup& group, double columnGap, double rowGap);
void ScaleGroupColumns(GraphGroup& group, double factor, double x0);
void ScaleGroupRows(GraphGroup& group, double factor, double y0);
// Moves every reference of the group by (dx, dy).
void MoveGraphGroup(const GraphGroup& group, double dx, double dy);
bool FindCellByGraphId(GraphGroup group, int graphId, int* column, int* row);
bool FindOtherCellInRow(GraphGroup group, int row, int skipColumn, AcDbObjectId* id);
bool FindOtherCellInColumn(GraphGroup group, int skipRow, int column, AcDbObjectId* id);
int PlaceInRow(GraphGroup& group, int row, AcDbObjectId id, int graphId);
