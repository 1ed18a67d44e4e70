// The pattern every element of the layout drawing follows: which project an element is drawn from
// and which group it fills. A bridge of two separate halves that differ keeps each half in a
// project of its own; when the drawing shows the whole bridge ("全桥"), the elevation draws one half
// at a time (the half chosen in LM) into groups named for that half ("_L_V", "_R_V"); every other
// bridge, and every drawing of one half, draws from the open project into the plain groups ("_V").
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_context.h"

// 1: the per-half elevation elements draw the half the open project holds; 0: the other half, from
// g_HalfBridgeDatabase. Set only by LM; 1 when the program starts (a member of the layout's state
// object).
extern int& g_DrawProjectHalf;

enum class ElementDatabase { Project, OtherHalf };

struct ElementTarget {
    ElementDatabase database = ElementDatabase::Project;
    const char* suffix = "_V";  // of the elevation groups: "_V", "_L_V" or "_R_V"
};

// The choice for a per-half elevation element, from [一般信息表].TransectType and LeftOrRight, the
// drawing's half-bridge choice and g_DrawProjectHalf.
ElementTarget ChooseElementTarget(const CString& transectType, const CString& halfBridge,
                                  const CString& leftOrRight, int drawProjectHalf);

// The project a per-half element of the current drawing is drawn from (the context's project, or
// the other half's), with its target: the other half's is opened first when it is not open yet
// (the user picks its file). Null when [一般信息表] of the open project cannot be read (nothing said: the element's command ends), or when the user
// cancelled the other half's file (said on the command line): nothing is then read or drawn.
CDaoDatabase* ChoosePerHalfProject(const DrawingContext& context, ElementTarget* target);

// The element's group: the base name and the target's suffix ("GROUNDLINE" gives "GROUNDLINE_L_V").
CString ElementGroup(const char* base, const ElementTarget& target);

// The layout commands' first step, before they ask, draw or write anything: a project open and the
// current drawing set up by Init as the bridge layout drawing (its layers), else the command line
// says which is missing and what to do first. A drawing never set up has the default scales: what
// it drew and wrote back into the project (a section scale, the views' base points) would be wrong.
bool LayoutDrawingReady(CDaoDatabase* project);
// The first step of the layout commands that place spans or supports (LM, PM, SGLM, XGLM, XGPM, HDM,
// FactTbl, the automatic run): LayoutDrawingReady, then the project's rows held to every rule the
// layout's elements keep (layout/layout_rows_check.h), else the refusal told once and nothing drawn.
bool LayoutSpansReady(CDaoDatabase* project);
// The first step of the commands that draw the whole elevation, the whole plan or the sheet (LM, PM,
// the automatic run): LayoutSpansReady and the rules of the whole sheet (the joints, the bridge centre).
bool LayoutSheetReady(CDaoDatabase* project);
