// The member general-drawing sheets: one member's general views for a registered drawing the user
// chooses, drawn at the origin and then tagged, lined up and arranged on the framed sheet.
//   BoxDraw    one box-girder span: plan and the two sections (no sheet)
//   TBeamDraw  one T-beam span: elevations, plans and sections of a middle and an edge beam
//   SlabDraw   one hollow-slab span: as TBeamDraw
//   QDDRAW     one pier: elevation, plan and side view, with the dimension and control-elevation
//              tables when the drawing stands for several piers
//   QTDRAW     one abutment: as QDDRAW
#pragma once
#include "project/drawing_context.h"

enum class MemberSheet { TBeam, Slab, Pier, Abutment };

// The kind (draw/graph_tags.h) a view's group takes on the member's sheet. Girders: "_V_"
// elevation, "_H_" plan, "_S_" section, else other. Piers and abutments: "PA" with "_V" elevation,
// with "_H" plan, with "_S" and no "Table" section; "Table" table; else other.
int MemberSheetGraphKind(MemberSheet sheet, const char* groupName);

// The sheet made of the views now in the drawing: each view group made a block with one reference,
// tagged with the next graph id and the next ordinal of its kind (the ordinals run on over every
// run of the same command while the system is loaded), the plans under their elevations and the
// sections beside them, all arranged at one scale and framed for the current drawing. Ends without
// a sheet when the elevation (or, for girders, the edge member's elevation) is missing.
void MakeMemberSheet(const DrawingContext& context, MemberSheet sheet);

void BoxDraw();
void TBeamDraw();
void SlabDraw();
void QDDRAW();
void QTDRAW();
