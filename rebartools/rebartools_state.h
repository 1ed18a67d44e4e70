// What the rebar tool set keeps for the rest of the run: the two sizes of the rebar information
// dialog (measured when it first opens), the last cursor point of each of its drags, which an
// unmoved cursor is compared with, and the last serial of the linear arrangements. One object owns them; ResetRebarToolsState gives the start values.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/geometry.h"

struct RebarToolsState {
    bool infoPaneMeasured = false;
    CRect infoFullRect;       // the rebar information dialog with its detail pane
    CRect infoCollapsedRect;  // the same cut at the top of the pane
    AcGePoint3d coverJigLastPoint{0, 0, 0};  // the cover drag's last sample
    AcGePoint3d labelJigLastPoint{0, 0, 0};  // the detail label drag's last sample
    AcGePoint3d leaderJigLastPoint{0, 0, 0};  // CLabelLeaderJig's
    AcGePoint3d ringJigLastPoint{0, 0, 0};    // CLabelLineJig's
    int rangeSerial = 0;  // the last serial given to an equal-length or between-edges arrangement
};

RebarToolsState& RebarTools();
// Gives everything the value it has when the program starts.
void ResetRebarToolsState();
