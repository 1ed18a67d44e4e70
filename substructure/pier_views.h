// The pier or abutment drawn whole: the views of its parts stacked under one named group, in the
// bridge layout drawing (elevation at its stake and cap-top elevation, plan at the route point of
// its stake turned with the route and the skew, the bridge cross-sections) and in the pier general
// drawing (elevation, plan and side view at the origin); and the control-point elevations of all
// its parts for the control-elevation table.
#pragma once
#include <vector>
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "substructure/pier_abutment_assembly.h"

// Group operations on a loaded assembly. Each erases every group whose name contains its own
// ("PA_%d_V" also takes "PA_%d_V_L", "PA_%d_V_R" and the side view's "PA_%d_V_Number") and draws
// the parts cap, body, connection, foundation, each hanging from the bottom point of the one above.
// side: -1 the left half bridge ("_L"), 1 the right ("_R"), 0 the whole bridge.
void DrawPierInCrossSection(PierAbutmentAssembly& pier, int a, int b, double scale, int side);  // "PA_%d_%d_%d_S"
void DrawPierElevationGroup(PierAbutmentAssembly& pier);                                       // "PA_%d_V"
void DrawLayoutPlanGroup(PierAbutmentAssembly& pier, double rotation, int side);               // "PA_%d_H"
void DrawPierPlanGroup(PierAbutmentAssembly& pier);                                            // "PA_%d_H"
void DrawLayoutElevationGroup(PierAbutmentAssembly& pier, int side);                           // "PA_%d_V"
void DrawPierSideGroup(PierAbutmentAssembly& pier);                                            // "PA_%d_S"

// The control-point elevations of all parts of a loaded assembly, cap first, each part's in its
// own order; numbered H1, H2, ... as the general elevation labels them.
std::vector<double> CollectControlElevations(PierAbutmentAssembly& pier);

// Per-pier drivers: each builds its own assembly, draws and drops it; a pier that does not load is
// not drawn (its message has been shown).
// The support's cap top in the layout elevation: its stake and elevation (m), the design elevation
// at the stake carried across the crossfall to the cap's centre, less DeckToCapTop. false, saying
// nothing, when its rows cannot be read (a null stake or DeckToCapTop among them) or the profile gives
// no elevation there.
bool LayoutElevationCapTop(CDaoDatabase* db, int pier, double* stake, double* elevation);
// In the layout elevation; originX, originY: the elevation origin (SECSX, SECSY).
void DrawPierInLayoutElevation(CDaoDatabase* db, int pier, double originX, double originY, DrawingParameters dp,
                               int side);
// In the layout plan; pierCount: the rows of [下构布置信息表]; lateralOffset (m): the pier's offset
// square to the route from its centre line.
void DrawPierInLayoutPlan(CDaoDatabase* db, int pier, int pierCount, DrawingParameters dp, int side,
                          double lateralOffset);
// The same for an assembly already loaded (one assembly serving every pier in turn): placed by the
// route point and direction at its stake, lateralOffset / |sin skew| along its axis into the half
// drawn, and turned with the route and the skew. 1 when drawn; 0 for a stake off the route or a
// support along the route (0 or 180 degrees, said on the command line).
int DrawLoadedPierInLayoutPlan(PierAbutmentAssembly& assembly, int pierCount, int side, double lateralOffset);
// The three views of the pier general drawing, at the origin. drawElevationTexts 0 labels the
// control points "H%d" (the control-elevation table gives the values); basePointOut receives the
// elevation's base point when the pier was drawn.
void DrawPierElevationView(CDaoDatabase* db, int pier, DrawingParameters dp, int drawElevationTexts,
                           AcGePoint3d* basePointOut);
void DrawPierPlanView(CDaoDatabase* db, int pier, DrawingParameters dp, AcGePoint3d reference);
void DrawPierSideView(CDaoDatabase* db, int pier, DrawingParameters dp, AcGePoint3d reference);
