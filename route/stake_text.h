// A stake as the drawings write it: the route's mark, the kilometre, "+", the metres to the
// millimetre ("K12+345.678").
#pragma once
#include "platform/mfc/cstring.h"

// Carries to the next kilometre only within 0.0001 m below it; a stake a little farther below
// keeps its kilometre and shows "+1000.000".
CString FormatStakeText(const char* lineMark, double stake);
