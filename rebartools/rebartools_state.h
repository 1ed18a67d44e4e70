// What the rebar tool set keeps for the rest of the run: the two sizes of the rebar information
// dialog (measured when it first opens), the last cursor point of each of its drags, which an
// unmoved cursor is compared with, and the last serial of the linear arrangements. One object owns them; ResetRebarToolsState gives the start values.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/geometry.h"

class CRebarCalculatorDialog;
class CRebarCoverEditDialog;

struct RebarToolsState {
    bool infoPaneMeasured = false;
    CRect infoFullRect;       // the rebar information dialog with its detail pane
    CRect infoCollapsedRect;  // the same cut at the top of the pane
    AcGePoint3d coverJigLastPoint{0, 0, 0};  // the cover drag's last sample
    AcGePoint3d labelJigLastPoint{0, 0, 0};  // the detail label drag's last sample
    AcGePoint3d leaderJigLastPoint{0, 0, 0};  // CLabelLeaderJig's
    AcGePoint3d ringJigLastPoint{0, 0, 0};    // CLabelLineJig's
    int rangeSerial = 0;  // the last serial given to an equal-length or between-edges arrangement
    // The diagonal-bar drags: the last sample of each kind of drag (one-way, symmetric, asymmetric,
    // arc, zigzag), the mouse as the last WM_MOUSEMOVE reported it (client pixels), and whether the
    // filter that watches it is registered.
    AcGePoint3d leanJigLastPoint[5] = {};
    int jigMouseX = 0, jigMouseY = 0;
    bool jigMouseFilterInstalled = false;
    CRebarCalculatorDialog* calculator = nullptr;  // g_RebarCalculatorDialog: the open calculator, or none
    CRebarCoverEditDialog* coverEditDialog = nullptr;  // g_CoverEditDialog: the open cover dialog, or none
};

RebarToolsState& RebarTools();
// Gives everything the value it has when the program starts (an open calculator or cover dialog is closed).
void ResetRebarToolsState();
