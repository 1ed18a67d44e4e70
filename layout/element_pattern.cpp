// The element pattern's choice of project and group, and the other half's project opened on demand.
#include "layout/element_pattern.h"

#include "layout/half_bridge_calls.h"
#include "platform/ed/print.h"
#include "project/general_rows.h"
#include "project/vocabulary.h"
#include "shell/drawing_setup.h"
#include "layout/layout_rows_check.h"

ElementTarget ChooseElementTarget(const CString& transectType, const CString& halfBridge,
                                  const CString& leftOrRight, int drawProjectHalf) {
    // The empty braces give the defaults of ElementTarget, the open project and "_V".
    if (transectType != "分离式(左右半桥不同)" || halfBridge != "全桥") return {};
    // The suffix names the half being drawn, not the half that is open. With the left half open,
    // drawProjectHalf 1 gives the open project and "_L_V", and 0 gives the other half's project
    // and "_R_V".
    const bool projectIsLeft = leftOrRight == "左半桥";
    if (drawProjectHalf == 1) return {ElementDatabase::Project, projectIsLeft ? "_L_V" : "_R_V"};
    return {ElementDatabase::OtherHalf, projectIsLeft ? "_R_V" : "_L_V"};
}

CDaoDatabase* ChoosePerHalfProject(const DrawingContext& context, ElementTarget* target) {
    GeneralInfoRow info;
    // Only a failed read stops here, and it leaves the target untouched.
    if (ReadFirstRow(context.project, info).status == RowStatus::Failed) return nullptr;
    *target = ChooseElementTarget(info.TransectType, context.half, info.LeftOrRight, g_DrawProjectHalf);
    // The target is already filled when this returns null, so callers must test the pointer.
    return HalfCallDatabase(HalfCall{target->database}, context.project);
}

CString ElementGroup(const char* base, const ElementTarget& target) { return CString(base) + target.suffix; }

bool LayoutDrawingReady(CDaoDatabase* project) {
    if (!project) {
        acutPrintf("\n请先打开工程项目。");
        return false;
    }
    return DrawingSetUpWith(kLayoutDrawingLayers, kLayoutDrawingType);
}

// The order matters: the rows are read only once the project is known to be open.
bool LayoutSpansReady(CDaoDatabase* project) { return LayoutDrawingReady(project) && LayoutRowsFit(project); }

bool LayoutSheetReady(CDaoDatabase* project) { return LayoutDrawingReady(project) && LayoutSheetRowsFit(project); }
