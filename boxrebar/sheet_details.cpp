// The last step of a box girder's slab or web rebar sheet, once its sections, elevation and plans
// are drawn: the bars the views registered become details (the slabs' combined bars, the webs' bars
// one detail a web), are numbered with every mark the views drew, and the details, schedule,
// material table and notes follow. The details stand by the bottom plan ("Box_f_l_H_BOTTOM").
#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/layers.h"

void CBoxGirderRebarDrawer::DrawBoxRebarDetails(GirderSheetViews& views) {
    if (Spans.empty() || Mode < 1 || Mode > 3) return;
    ScopedCurrentLayer keepLayer;
    CString group;
    group.Format("Box_%d_%d_H_BOTTOM", FirstSpan, LastSpan);
    switch (Mode) {
        case 1: DrawTopSlabCombinedBarDetails(views.marks, group); break;
        case 2: DrawBottomSlabCombinedBarDetails(views.marks, group); break;
        default: DrawWebRebarDetails(views, group); break;
    }
    NumberAndPlaceRebarDetails(views.marks);
}
