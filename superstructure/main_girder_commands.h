// The main-girder commands: ZLLM, ZLPM, ZLHDM1 and ZLHDM2 draw one span's general elevation, plan,
// mid-span and support section through the span's superstructure drawer; EditGD edits the girder
// data of a girder picked in the layout drawing through the girder library and redraws that view.
#pragma once
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

// [上构布置明细表].StructureType of the span in the open project: 1, or 0 and "无指定跨主梁记录。".
int ReadSpanStructureKind(CDaoDatabase* project, int span, CString* structureType);

// The span a registered general drawing covers, from its name: the number after the first "(" (the
// whole name when it has none), cut before the first "," or else the first ")". 0 when there is
// none ("T梁一般构造图(1)" 1, "箱梁一般构造图(3,4,5)" 3).
int SpanFromDrawingName(const CString& drawingName);

// What the name of a picked girder group of the layout drawing tells (the name read upper-cased):
//   span      the number between the first and the second "_" (SSBOX_2_V_L: 2)
//   kind      by a word in the name: "SLAB", else "TBEAM", else "BOX"
//   otherHalf for a bridge of two different halves: the group's half ("_L", "_R" at its end) is not
//             the half the project holds (LeftOrRight "左半桥", "右半桥")
//   side      0 for a one-piece deck ("整体式"), else -1 for "_L", +1 for "_R" at the end
//   view      the last character of the name, or for two different halves the third from the end
//             (before "_L" or "_R"): 'V' elevation, 'H' plan, 'S' or '0' mid-span section, '1'
//             support section; anything else redraws nothing
enum class GirderKind { None, Slab, TBeam, Box };
struct GirderGroup {
    int span = 0;
    GirderKind kind = GirderKind::None;
    bool otherHalf = false;
    int side = 0;
    char view = 0;
};
GirderGroup ReadGirderGroup(const CString& groupName, const CString& transectType, const CString& leftOrRight);

void ZLLM();
void ZLPM();
void ZLHDM1();
void ZLHDM2();
void EditGD();
