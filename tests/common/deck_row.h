// A [一般信息表] row holding only what lays the deck across the route, for the rules that read it
// alone: the deck's kind (TransectType), the halves' widths (LeftBridgeWidth, RightBridgeWidth, m),
// the divider between them (m), the halves' centre lines from the route (Dist1, Dist2, m) and the half
// the project holds (LeftOrRight). The defaults are the demo's deck: one 12 m deck.
#pragma once
#include "project/general_rows.h"

inline GeneralInfoRow DeckRow(const char* transect = "整体式", double left = 6, double right = 6,
                              double divider = 0, double dist1 = 0, double dist2 = 0, const char* side = "全桥") {
    GeneralInfoRow deck;
    deck.TransectType = transect;
    deck.LeftOrRight = side;
    deck.LeftBridgeWidth = left;
    deck.RightBridgeWidth = right;
    deck.DividerWidth = divider;
    deck.Dist1 = dist1;
    deck.Dist2 = dist2;
    return deck;
}
