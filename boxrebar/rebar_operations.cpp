// The operations of the box-girder rebar drawing object that the later drawings fill: the
// prestressing tendons, the bottom-slab plans and the web rebar. The
// views call them where they belong; until those drawings are built they draw nothing, and the tendon
// tables are not read (no tendon is known, which the tendon views then draw as no tendon at all).
#include "boxrebar/box_girder_rebar_drawer.h"

int CBoxGirderRebarDrawer::ReadBoxTendonTables() { return 1; }
void CBoxGirderRebarDrawer::DrawTendonSectionMarks(int, AcGePoint3d, int, const char*) {}
void CBoxGirderRebarDrawer::DrawTendonQuantityTable() {}
void CBoxGirderRebarDrawer::DrawTendonElevationDetails(const BoxPointList&, const char*) {}
void CBoxGirderRebarDrawer::DrawTendonPlanDetails(const char*) {}
void CBoxGirderRebarDrawer::DrawBottomSlabSectionRebar(const char*, bool, int) {}
void CBoxGirderRebarDrawer::DrawBottomSlabElevationRebar(const BoxPointList&, const char*) {}
void CBoxGirderRebarDrawer::DrawBottomSlabLowerPlanRebar(AcDbPolyline*, AcGeMatrix3d, const char*) {}
void CBoxGirderRebarDrawer::DrawBottomSlabUpperPlanRebar(AcDbPolyline*, AcGeMatrix3d, const char*) {}
void CBoxGirderRebarDrawer::DrawWebSectionRebar(const char*, bool, int) {}
void CBoxGirderRebarDrawer::DrawWebElevationRebar(const BoxPointList&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebUpperPlanRebar(AcDbPolyline*, AcGeMatrix3d, const PlanFaceLists&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebLowerPlanRebar(AcDbPolyline*, AcGeMatrix3d, const PlanFaceLists&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebSkeletonDetails(const char*) {}
