// Number circles (callouts) of a finished view set apart. A view whose bars lie close together at
// the sheet's scale gets its circles drawn over each other, and "13" over "15" reads as neither.
// A callout is a circle (or a ring of two half circles) with a text at its centre; the lines,
// polylines and leaders that end on it or inside it are its leaders. Circles that overlap are
// pushed apart along the line between their centres (side by side where they share a centre),
// each by half, until no two overlap; each takes its text and its leaders' ends with it, so a leader
// still runs from its bar to its circle. Circles that overlap nothing stay where they are, and so
// do circles without a text (a bar seen end-on).
#pragma once

void SpreadGroupCallouts(const char* group);
