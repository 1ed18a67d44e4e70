// The calls the shell makes into the menu window and the shared dialogs. Those live in the frame
// library, which is built on the shell, so the frame installs its functions here when it is linked
// in; a call left empty means the frame is not there: the caller does nothing or says so.
#pragma once
#include "platform/mfc/cstring.h"

struct FrameCalls {
    // The menu window (g_MainFrame).
    bool (*menuWindowExists)() = nullptr;
    // Destroys its window and forgets it.
    void (*destroyMenuWindow)() = nullptr;
    // Destroys it and makes a new one under the host's main window (its menu follows the project).
    void (*rebuildMenuWindow)() = nullptr;
    // The drawing-target choice of the menu window.
    void (*selectDrawingTarget)() = nullptr;
    // The drawing-control dialog for a drawing type; IDOK or IDCANCEL.
    int (*showDrawingControlDialog)(const CString& drawingType) = nullptr;
    // The drawing-range dialogs of the substructure and the superstructure.
    void (*showLowerRangeDialog)() = nullptr;
    void (*showUpperRangeDialog)() = nullptr;
    // The drafting settings dialogs of interactive rebar drawings and of the other drawings.
    void (*showRebarDrawingControlDialog)() = nullptr;
    void (*showGeneralDrawingControlDialog)() = nullptr;
    // Destroys the modeless symbol toolbox and rebar calculator when they are open.
    void (*destroyModelessWindows)() = nullptr;
};

FrameCalls& frameCalls();
