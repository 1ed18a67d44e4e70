// The deck's width and the girders under it are one figure. [一般信息表] gives the deck: a one-piece
// deck ("整体式") LeftBridgeWidth to the left of the route and RightBridgeWidth to its right; a bridge of
// two halves a half LeftBridgeWidth (RightBridgeWidth) wide on each side of a DividerWidth, each half's
// centre line Dist1 (Dist2) from the route (metres). The plan draws the halves' edges from the widths
// and the divider; the layout sections place the halves by Dist1 and Dist2, and stand the barriers on
// the deck's edges; the girders of every span ([T梁布置信息表] with the edge beams' outer flanges,
// [空心板布置信息表], a box's TopWidth) span the deck from edge to edge. Where these disagree, one view
// shows a gap the other does not and girders stand past the barriers, so the layout is refused before
// anything is drawn, naming the fields that must agree and a value that makes them. This is the one
// check of that rule.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/general_rows.h"

// The girders of a span across the deck: their width (cm) and how its rows give it, with the change
// that makes them as wide as the deck.
struct SpanDeckGirders {
    int span = 0;
    double width = 0;  // cm, edge to edge
    // "[T梁布置信息表]第1孔的TBeamsEverySpan 5、TransverseDist 240，[边梁尺寸信息表]中T20边梁的TopWidth1 120"
    CString rows;
    // The layout row's count and spacing (precast girders), the spacing advised where the deck differs:
    // the count stays, the spacing takes up the difference. A box's width is its TopWidth alone.
    const char* layoutTable = nullptr;  // "T梁布置信息表"; null for a box
    const char* spacingColumn = nullptr;
    int count = 0;                      // girders across, edge girders included
    double spacing = 0;                 // cm
    double fixedWidth = 0;              // what the count and spacing do not give (the edge flanges)
    CString boxRow;                     // a box: "[单箱单室箱梁横断面信息表]中Position为3_跨中的行"
};

// The refusal of a deck whose widths disagree, empty where they agree: a width the sections draw not
// above 0 (a one-piece deck's LeftBridgeWidth or RightBridgeWidth below 0, or both 0), a divider
// below 0; a half's Dist1 or Dist2 that is not the middle of its half; the girders of a span not as
// wide as the deck (each half of a bridge of two halves). Widths agree to half a centimetre.
std::optional<Refusal> DeckWidthRefusal(const GeneralInfoRow& deck, const std::vector<SpanDeckGirders>& spans);

// The girders of every span as the layout sections lay them, nothing said: a span whose rows cannot
// be read, or whose count or spacing lays no section, is left out (its section says why).
std::vector<SpanDeckGirders> ReadSpanDeckGirders(CDaoDatabase* db);

// Reads [一般信息表] and the spans' girders and tells the refusal once in a message box (a refusal of
// the command), giving false; true where they agree (or where [一般信息表] cannot be read: its readers
// say so).
bool DeckWidthsAgree(CDaoDatabase* db);
