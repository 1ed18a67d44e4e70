// What the drawing services keep for the rest of the run: the text-style table as the font and
// text-height settings left it, and the entity marker of the interactive drawing steps. One object
// owns them; TextStyleTable, g_EntityMarker and g_NewEntitySet are its members.
#pragma once
#include "draw/text_style_table.h"
#include "platform/db/resbuf.h"

struct DrawState {
    DrawState();
    TextStyleRow textStyleTable[kTextStyleCount];  // TextStyleTable
    ads_name entityMarker = {0, 0};                // g_EntityMarker
    ads_name newEntitySet = {0, 0};                // g_NewEntitySet
};

// Gives everything the value it has when the program starts.
void ResetDrawState();
