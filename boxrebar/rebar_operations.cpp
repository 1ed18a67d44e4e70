// The operations of the box-girder rebar drawing object that the later drawings fill: the web
// rebar. The views call them where they belong; until those drawings are built they draw nothing.
#include "boxrebar/box_girder_rebar_drawer.h"

void CBoxGirderRebarDrawer::DrawWebSectionRebar(const char*, bool, int) {}
void CBoxGirderRebarDrawer::DrawWebElevationRebar(const BoxPointList&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebUpperPlanRebar(AcDbPolyline*, AcGeMatrix3d, const PlanFaceLists&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebLowerPlanRebar(AcDbPolyline*, AcGeMatrix3d, const PlanFaceLists&, const char*) {}
void CBoxGirderRebarDrawer::DrawWebSkeletonDetails(const char*) {}
