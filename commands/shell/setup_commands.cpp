// The set-up commands; the drawing-control dialogs are the menu window's shared dialogs.
#include "commands/shell/setup_commands.h"

#include <utility>
#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "frame/drafting_settings_dialogs.h"
#include "frame/drawing_control_dialog.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "project/vocabulary.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "project/drawing_context.h"
#include "project/drawing_row_for_run.h"
#include "project/host_commands.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/sheet_frame.h"
#include "draw/group_base_points.h"

namespace {

// On the project open as the command starts. The Init a drawing's load handed the host is the
// program's: unanswered, its dialog is cancelled.
int ShowDrawingControl(const CString& drawingType, bool handedAtLoad) {
    CDrawingControlDialog dialog(g_ProjectDatabase, drawingType, nullptr);
    dialog.m_cancelByDefault = handedAtLoad;
    return static_cast<int>(dialog.DoModal());
}

void Zoom() {
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTNONE);
    acedCommand(RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
}

// The frame's lower-left corner: picked, the one the project keeps for the frame offered; on a
// cancel, the one offered.
struct FrameCorner {
    AcGePoint3d at;
    bool cancelled = false;
};
FrameCorner PickFrameCorner() {
    AcGePoint3d stored(0, 0, 0);
    LoadGroupBasePoint(g_ProjectDatabase, kLayoutStateTable, "Breadth", &stored);
    double sum = stored.x + stored.y;
    AcGePoint3d offered = sum > 1e-20 && sum < 1e20 ? stored : AcGePoint3d(0, -1000, 0);
    CString prompt;
    prompt.Format("\n定位图幅左下角点<%lf,%lf>:", offered.x, offered.y);
    ads_point picked;
    const int got = acedGetPoint(nullptr, prompt, picked);
    if (got == RTNORM) return {AcGePoint3d(picked[0], picked[1], 0)};
    return {offered, got == RTCAN};
}

// The frame at the corner, turned into the sheet block "Breadth".
void PlaceSheetFrame(const FrameCorner& corner, const DrawingParameters& dp) {
    // A cancel draws the frame all the same: say where, so that a cancel nobody saw (the Ctrl+C a
    // new drawing's load types after its Init) is not taken for a frame placed by hand.
    if (corner.cancelled)
        acutPrintf("\n定位已取消，图框放在缺省的左下角点<%lf,%lf>；TK 可重新放置图框。\n", corner.at.x, corner.at.y);
    CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    DrawSheetFrame(g_ProjectDatabase, corner.at, name, dp);
    ConvertGroupToBlock("Breadth", corner.at);
    AddToNamedGroup(InsertSheetBlock("Breadth", corner.at), "Breadth");
    Zoom();
}

// After the dialog's OK the drawing is set up again from the row the dialog wrote, as its load sets
// it up; where no project took the row (none is open, or it refused the write), the dialog's
// values stand for the run.
SetUpParameters SetUpAfterDialog() {
    return g_ProjectDatabase && !g_DrawingRowForRun ? SetUpParameters::FromLayoutRow : SetUpParameters::AsSet;
}

void RunInitSteel(bool handedAtLoad) {
    if (!g_ProjectDatabase) {
        AfxMessageBox("若仅绘制交互式钢筋图，请打开任意工程项目。", MB_OK);
        return;
    }
    ModuleResourceScope resources;
    if (ShowDrawingControl(kInteractiveRebarDrawingType, handedAtLoad) != IDOK) return;
    // The file changes only when the user saves the drawing.
    LoadDrawingState(SetUpAfterDialog());
    EraseLayerEntities("图框");
    PlaceSheetFrame(PickFrameCorner(), CommandContext().parameters);  // the parameters the set-up left
    if (!ReadRebarDrawDefaults(&g_RebarDrawDefaults)) g_RebarDrawDefaults = DefaultRebarDrawDefaults();
}

}  // namespace

void Init() {
    ShowWindow(adsw_acadMainWnd(), SW_MAXIMIZE);
    const bool handedAtLoad = std::exchange(g_InitHandedAtLoad, false);
    CString type = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    if (type == kInteractiveRebarDrawingType) {
        RunInitSteel(handedAtLoad);
        return;
    }
    ModuleResourceScope resources;
    // The file changes only when the user saves the drawing.
    if (ShowDrawingControl(type, handedAtLoad) == IDOK) LoadDrawingState(SetUpAfterDialog());
}

void InitSteel() { RunInitSteel(std::exchange(g_InitHandedAtLoad, false)); }

void SetPara() {
    // The parameters are those of a drawing Init set up: any other has none to change.
    if (!DrawingSetUpByInit()) return;
    CString type = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    ModuleResourceScope resources;
    if (type == kInteractiveRebarDrawingType) {
        CRebarDrawingControlDialog dialog(nullptr);
        dialog.DoModal();
    } else {
        CGeneralDrawingControlDialog dialog(nullptr);
        dialog.DoModal();
    }
}

void TK() {
    // The corner is taken first, as a script gives it. A frame drawn into a drawing Init never set
    // up would stand on layer 0 at the default scales, and its place be written over the one the
    // project keeps for the drawing Init set up.
    const FrameCorner corner = PickFrameCorner();
    if (!DrawingSetUpByInit()) return;
    PlaceSheetFrame(corner, CommandContext().parameters);
}

void Reset() {
    if (!DrawingSetUpByInit()) return;
    ResetSheetFrame(ReadRegistryString(kCurrentDrawing, kDrawingNameValue), CommandContext().parameters);
    Zoom();
}
