// The pier and abutment commands of the general drawing: DTLM, DTPM and DTCM draw the elevation,
// plan and side view of the first pier the current drawing names; ElevTbl and DimTbl the control-
// elevation and dimension tables of all the piers it names. EditPA edits a pier picked in the
// layout drawing through the pier library and draws it again in the layout plan and elevation.
#pragma once
#include <vector>

#include "platform/mfc/cstring.h"
#include "project/drawing_context.h"

// The piers a substructure general drawing names in its brackets, "桥墩一般构造图(3号)" or
// "(3,4,5号)". The first pier: the number after the first "(" (the whole name when there is
// none), cut before the first "," or else before the ")"; *singlePier is 1 when the name holds no ","
// (the elevation then shows its elevations as texts), else 0. The number is read up to its first
// non-digit, so the character that ends the list ("号") is never read as part of it.
int FirstPierOfDrawingName(const CString& drawingName, int* singlePier);
// Every pier of the list, in its order: one entry for each ","-separated piece (0 when a piece
// holds no number).
std::vector<int> PiersOfDrawingName(const CString& drawingName);

// Whether every pier a general drawing's name lists can be drawn on its sheet: each has its row of
// [下构布置信息表], each is of the sheet's kind (a pier on the pier drawing, an abutment, whose cap
// is a 台帽, on the abutment drawing), each of its members has its row in the table its type names,
// for several they are of one kind (MixedKindsRefusal) and their sizes make one dimension table, and
// each pier loads whole (every member read and checked, its foundation too). When one cannot, the refusal names the pier, the table and what to
// change ("数据错误：2号墩台：[圆形截面柱式墩身信息表]中没有该墩台的行…"); nothing is drawn or written,
// but the body heights the loads work out, which a HeldBodyHeights of the caller holds.
bool PiersOfDrawingNameDrawable(CDaoDatabase* project, const CString& drawingName, bool abutments);
// Whether a general drawing's name is an abutment drawing's ("桥台一般构造图(0,5号)"), whose
// piers are abutments; else a pier drawing's. ElevTbl and DimTbl hold their piers as its sheet does.
bool IsAbutmentDrawing(const CString& drawingName);

// Looks the pier's row up in the open project's [下构布置信息表]; false (and "当前项目无指定墩台记录。")
// only when the table cannot be read: a pier without a row is left to the views, which say so.
bool LookUpPierRecord(CDaoDatabase* project, int pier);

// What the name of a pier group picked in the layout drawing tells (the name read upper-cased):
//   isPier       it begins "PA_" and, for a bridge of two different halves, ends "_L" or "_R"
//   pier         the number between the first and the second "_" (PA_3_V_R: 3)
//   kind         by the letter after the second "_": 1 plan "H", 2 elevation "V", 3 side "S", else -1
//   companion    the other layout view of the pier: every "H" of the name made "V" (plan), every
//                "V" made "H" (elevation)
//   otherHalf    for two different halves: the group's half is not the half the project holds
//   side         0 for a one-piece deck ("整体式"); else -1 for "_L", +1 for "_R" at the end
//   numberGroup  the pier's number marks: the name + "_NUMBER" for a one-piece deck, else the name
//                less its last two characters + "_NUMBER"
struct PierGroup {
    bool isPier = false;
    int pier = 0;
    int kind = -1;
    CString companion;
    bool otherHalf = false;
    int side = 0;
    CString numberGroup;
};
PierGroup ReadPierGroup(const CString& groupName, const CString& transectType, const CString& leftOrRight);

// The two tables of the piers the named drawing lists, each with a copy of the drawing parameters:
// the dimension table (piers of other kinds refused naming the first that differs and the drawings
// that draw them, MixedKindsRefusal; "您所选择的墩台数据不完整!" / "数据错误" when the piers' data do not
// make one otherwise) and the control-elevation table.
void DrawPierSizeTableOf(const DrawingContext& context, const CString& drawingName);
void DrawPierElevationTableOf(const DrawingContext& context, const CString& drawingName);

void DTLM();
void DTPM();
void DTCM();
void ElevTbl();
void DimTbl();
void EditPA();
