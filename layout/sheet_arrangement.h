// The layout sheet (_BridgeLayoutArrange): the finished elements of the layout drawing gathered into
// sheet blocks (the elevation "Element", the plan "Plan", the design-factor table "Parameter" and one
// block per cross-section), tagged and arranged on the sheet, moved back so that the plan stays where
// it was drawn, their new base points stored, and the sheet frame drawn about them.
#pragma once

void BridgeLayoutArrange();

// The ordinal of the last cross-section tagged on the layout sheet: it lives as long as the program
// (a member of the layout's state object), so a second run goes on counting.
extern int& g_sectionOrdinal;
