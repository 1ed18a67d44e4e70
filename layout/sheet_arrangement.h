// The layout sheet (_BridgeLayoutArrange): the finished elements of the layout drawing gathered into
// sheet blocks (the elevation "Element", the plan "Plan", the design-factor table "Parameter" and one
// block per cross-section), tagged and arranged on the sheet, moved back so that the plan stays where
// it was drawn, their new base points stored, and the sheet frame drawn about them.
#pragma once

void BridgeLayoutArrange();

// The section ordinal lives as long as the program; tests that count start it again from 0.
void ResetSectionOrdinalForTests();
