/*
 * Turns a polyline already in the drawing into a stored bar: the pick stays open for read while
 * the dialog's bar is measured along it, recorded and tied to it by handle.
 */
#include "rebartools/user_bar.h"

#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_context.h"
#include "rebar/cut_length.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"

void BAR_USER() {
    const DrawingContext context = CommandContext();
    acutPrintf("\n 用户自定义钢筋大样!");
    AcDbObject* picked = PickObject("\n选择自定义钢筋(必须为多义线):", AcDb::kForRead);
    if (!picked) return;
    // Closed on every way out, the dialog's Cancel included.
    OpenedObject<AcDbObject> object(picked);
    // Null for other entities, old-style 2D and 3D polylines included.
    const AcDbPolyline* polyline = AcDbPolyline::cast(picked);
    if (!polyline) {
        AfxMessageBox("钢筋必须为多义线!", MB_OK);
        return;
    }
    const int n = StoredBarCount();
    CRebarInfoDialog dialog;
    // This command draws nothing, so without a detail there is nothing to keep and it ends here.
    if (!AskRebarInfo(dialog, 4, -1, 1) || !dialog.m_detailPane) return;
    RebarBar bar = dialog.m_bar;
    // Sets the bar's lengths, so it has to run before the bar is recorded.
    ComputePolylineRebarLength(bar, polyline);
    RecordRebarBar(bar, n);
    WriteRebarDetailReference(bar.number.c_str(), HandleText(picked->objectId()).c_str(), nullptr, nullptr);
    RefreshRebarSchedule(context.parameters);
}
