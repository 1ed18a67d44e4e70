// One pier or abutment of the bridge, built from the project as up to four parts stacked from top to
// bottom: cap, body, connection and foundation. The assembly reads the pier's placement from
// [下构布置信息表] and [一般信息表], creates one component drawer per part from the type names of the
// pier's row, and lets the parts read their tables top-down, handing the cap's record to every part
// below it. The pier views and tables (pier_views.h, pier_size_table.h, pier_elevation_table.h) then
// draw it. Every command builds its assembly, uses it and drops it.
#pragma once
#include <memory>
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "substructure/component_drawer.h"

// The records the parts returned from GetLowerInterface; all zero until filled.
struct InterfaceBlock {
    CapInterface Cap;
    BodyInterface Body;
    ConnectInterface Connect;
    FoundationInterface Foundation;
};

// A pier or abutment stands across the route: its skew (PierAbutAngle, degrees) strictly between 0 and
// 180. Any other, which no pier can have (0 or 180 lays its axis along the route, -90 or 900 turn it
// past), is refused.
bool SkewCrossesRoute(double degrees);
// The pier's skew held to that rule, on its own sheets and before the layout draws any support: a
// skew outside it refused in the one form naming the support, the field, its value and the range, and
// false returned; the row unread, false after what its reader said.
bool PierStandsAcrossRoute(CDaoDatabase* db, int pier);
// The abutment's ribs held to the rule of RibsStandOnPileCap on a sheet that draws them alone (the
// rib rebar sheet), with the abutment drawings' words: the placement, cap, body and pile cap read as
// they read them, writing nothing; false after what the reading or the refusal said. True for a body
// of no ribs or ribs on no type-1 pile cap.
bool RibFeetOnPileCap(CDaoDatabase* db, int abutment);

class PierAbutmentAssembly {
public:
    // An assembly without a pier (CreateEmptyAssembly): one object that serves several piers in
    // turn through LoadAssembly.
    PierAbutmentAssembly();
    // The assembly of one pier: usable whether or not the pier could be read; IsAssemblyLoaded tells.
    PierAbutmentAssembly(int pierNumber, CDaoDatabase* db);
    PierAbutmentAssembly(const PierAbutmentAssembly&) = delete;
    PierAbutmentAssembly& operator=(const PierAbutmentAssembly&) = delete;

    // The same work for another pier: the parts held are released; DrawElevationTexts and Style
    // stay. The result of LoadAssemblyParts, or 0 when the placement could not be read.
    int LoadAssembly(int pierNumber, CDaoDatabase* db);
    // Placement from the pier's row and [一般信息表]; 1, or 0 after a message.
    int ReadPierPlacement();
    // The parts read their tables top-down; 1 when every existing part read its data, 0 at the
    // first that did not (the parts below it are not read).
    int LoadAssemblyParts();
    // The placement, the cap and the body alone, which is all a body's heights need: 1 when they
    // read (a part of no type the drawers know is none), 0 after what the first that did not said.
    // The connection and foundation are not read (the assembly is not loaded for views).
    int LoadThroughBody(int pierNumber, CDaoDatabase* db);
    // A rib body on a type-1 pile cap: 1 where the tallest rib's foot stands on the cap, else 0 after
    // the refusal naming m（前坡） (CRibAbutmentBodyDrawer::FootOffPileCap); 1 for any other body or
    // connection. The body and the connection read.
    int RibsStandOnPileCap() const;
    void SetAssemblyLoaded() { Loaded = true; }
    int IsAssemblyLoaded() const { return Loaded ? 1 : 0; }
    void SetAssemblySideBasePoint(AcGePoint3d p) { SideBasePoint = p; }
    // What the commands set before any view.
    void SetAssemblyDrawingState(const DrawingParameters& style) { Style = style; }
    void SetAssemblyPlanBasePoint(AcGePoint3d p) { PlanBasePoint = p; }
    void SetAssemblyElevationBasePoint(AcGePoint3d p) { ElevationBasePoint = p; }

    std::unique_ptr<CBentCapDrawer> Cap;
    std::unique_ptr<CPierBodyDrawer> Body;
    std::unique_ptr<CConnectDrawer> Connection;
    std::unique_ptr<CFoundationDrawer> Foundation;
    // The foundation's drawer could not read it (its reader said why): the views leave it out.
    bool FoundationUnread = false;
    bool Loaded = false;
    PierPlacement Placement;
    DrawingParameters Style;
    InterfaceBlock Interfaces;
    AcGePoint3d PlanBasePoint, ElevationBasePoint, SideBasePoint;
    int DrawElevationTexts = 1;
    CDaoDatabase* Database = nullptr;  // not owned

private:
    // Steps 2 to 5 of the construction, for a pier number and database already stored.
    int Build();
    void CreateParts();
};

// Which class draws each type name, per branch, in the order the names are compared; a name in no
// table gives no part in that position.
std::unique_ptr<CBentCapDrawer> CreateCapDrawer(const CString& type, int pier, const PierPlacement& placement);
std::unique_ptr<CPierBodyDrawer> CreateBodyDrawer(const CString& type, int pier, const PierPlacement& placement);
std::unique_ptr<CConnectDrawer> CreateConnectDrawer(const CString& type, int pier, const PierPlacement& placement);
std::unique_ptr<CFoundationDrawer> CreateFoundationDrawer(const CString& type, int pier,
                                                          const PierPlacement& placement);
