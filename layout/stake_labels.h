// The stake texts of the layout elevation and the design-factor table. Each follows a rule of its
// own, kept as drawn (the drawings' texts depend on them); none is the stake text of the route
// queries (FormatStakeText, "K12+045.500").
#pragma once
#include "draw/number_text.h"
#include "platform/mfc/cstring.h"

// A borehole's stake: the route mark, the kilometre, "+", the metres with three integer digits and
// trailing zeros cut: "K12+045.5", "K12+000", "K12+345.678".
CString BoreholeStakeLabel(const char* lineMark, double stake);
// The bridge centre's stake: the metres as they come, three decimals: "K12+45.500", "K12+5.250".
CString BridgeCentreStakeLabel(const char* lineMark, double stake);
// A crossing road's stake: "K", the kilometre, "+" and the metres with two decimals, the stake
// rounded to the centimetre first, so 999.996 reads K1+0.00 and 12345.678 reads K12+345.68.
CString CrossingRoadStakeLabel(double stake);
// A stake in the design-factor table: "+" and the metres as a borehole's ("+345.6", "+005",
// "+000.25"); the kilometre is written apart (FactorTableKilometreText: "K12").
CString FactorTableStakeText(double stake);
CString FactorTableKilometreText(const char* lineMark, double stake);

// A "%.3f" text with its trailing zeros cut: "000" takes the point with it, "00" and "0" go alone
// (2.500 gives 2.5, 3.000 gives 3, 0.125 stays). The text may carry a prefix ("R=3000.000" gives
// "R=3000").
CString TrimmedNumberText(CString text);
// "%.3f" of the value, trimmed: TableSizeText (draw/number_text.h).
