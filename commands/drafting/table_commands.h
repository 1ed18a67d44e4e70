// Free tables by hand: Tbl draws a new table into a rectangle picked in the drawing from the grid of
// the 创建表格 dialog, as a block "Tbl_%d" tagged as a table for the sheet; EditTbl changes a picked
// table (cells, size, title, optionally its corners) and draws it again in place; RecallTbl lists
// the tables kept in the drawing ("TBL_%d" for n below the drawing's group count) and draws the
// chosen one again from what the drawing keeps. A table is drawn with its rows and columns in the
// proportions of the grid's row heights and column widths; its cells and extent are kept in the
// drawing under its name (draw/table.h).
#pragma once
#include "platform/ge/point.h"

// The table's rectangle from two corners picked in any order: the upper-left and the lower-right
// corner, both at z 0.
struct TableRectangle {
    AcGePoint3d upperLeft;
    AcGePoint3d lowerRight;
};
TableRectangle TableRectangleOf(AcGePoint3d first, AcGePoint3d second);

void Tbl();
void EditTbl();
void RecallTbl();
