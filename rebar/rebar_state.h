// What the rebar library keeps for the rest of the run: the last cursor point of each of its jigs,
// shared by all drags of that jig, which an unmoved cursor is compared with. One object owns them;
// ResetRebarState gives the start values.
#pragma once
#include "platform/ge/point.h"

struct RebarState {
    AcGePoint3d polylineJigLastPoint{0, 0, 0};  // CRebarPolylineJig
    AcGePoint3d labelJigLastPoint{0, 0, 0};     // CRebarLabelJig
    AcGePoint3d detailJigLastPoint{0, 0, 0};    // the detail jigs
};

RebarState& RebarLibraryState();
// Gives everything the value it has when the program starts.
void ResetRebarState();
