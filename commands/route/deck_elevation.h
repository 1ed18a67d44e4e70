// The deck elevation at a transverse offset from the design line, and the command DeckElev
// (计算桥面高程), which fills the project's deck elevation table [桥面高程信息表] for the calculation
// points of [桥面高程计算点信息表] and can draw it as control-elevation tables.
#pragma once
#include "platform/dao/dao.h"

// The design elevation at the stake less (|offset| - Dist3) times the crossfall of the offset's
// side (offset > 0 right of the route, metres). For a bridge of two different halves the half that
// holds the offset gives crossfall and profile; the other half's project is asked for when it is
// not open. A stake outside the crossfall sections takes the last crossfall found (g_LastCrossfall).
// 0 when [一般信息表] cannot be read. *complete (when given) is false where the crossfall table could
// not be read or the stake has no design elevation: the elevation is then not to be written.
double DeckElevationAtOffset(CDaoDatabase* project, double stake, double offset, bool* complete = nullptr);

// The command.
void DeckElev();
