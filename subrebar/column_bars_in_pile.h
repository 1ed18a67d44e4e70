// A column standing straight on its pile (no cap between them) carries its main bars down into the
// pile. There they must stand in the pile's concrete, inside its spiral with a bar's clear room about
// them. A column wider than its pile, or bars reaching past the pile's face, cannot go in as the sheets
// draw them: the member is refused. Bars on the spiral, outside it or closer to it than their own
// diameter can be built only as the designer settles: the sheets draw them and say so.
#pragma once
#include <string>

#include "platform/mfc/cstring.h"

struct ColumnBarsInPile {
    int pier = 0;
    double pileD = 0;        // cm
    double spiralInner = 0;  // the pile's spiral's inner face from its axis (its main bars' outer face), cm
    double columnD = 0;      // the column's width (a rectangular column's narrower side), cm
    double reach = 0;        // how far below the pile head the column's bars reach, cm
    double barsOuter = 0;    // the column's bars' outer face farthest from the axis over that reach, cm
    double barDiameter = 0;  // the column's main bar, cm
    std::string pileTables, columnTables;  // "[…]" or "[…]、[…]", as said
};

// The refusal's message ("数据错误：…，不能绘图。"), empty where the bars can go into the pile.
CString ColumnBarsInPileRefusal(const ColumnBarsInPile& bars);
// What is said after "第n号墩台" where the column's bars stand closer to the pile's spiral than their
// own diameter (on it or outside it included); empty where they have the room.
std::string ColumnBarsInPileWarning(const ColumnBarsInPile& bars);
