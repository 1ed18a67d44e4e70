// The whole views of the layout drawing: LM draws every element of the elevation, PM every element
// of the plan, FactTbl the design-factor table at a picked point; each first takes away the sheet
// an earlier arrangement made. PrjStake tells the stake of a picked plan point.
#pragma once
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

void LM();
void PM();
void FactTbl();
void PrjStake();

// The number of the last support (PierAbutNum of the last row of [下构布置信息表]); false after
// "数据库中没有下构布置信息" when the table cannot be read or holds no row, or "获得跨号不对" when
// that number is -1.
bool ReadLastSupportNumber(CDaoDatabase* db, int* n);
// Erases the frame group "Breadth" and the arranged views "Element", "Plan" and "Parameter"
// (reference, then block definition).
void EraseArrangedViews();
// Erases the sections' blocks "_%d_-1_", "_%d_0_", "_%d_1_" of support i (reference, then block).
void EraseSectionBlocks(int i);
// The clean-up before a whole view: the arranged views, then the sections' blocks of supports 1 to
// the last one. False when the last support's number cannot be had (said).
bool ClearLayoutSheet(CDaoDatabase* project);

// The half LM draws (g_DrawProjectHalf) for the side chosen in "选择桥幅" (0 左幅桥, 1 右幅桥) and
// the half the open project holds ([一般信息表].LeftOrRight): 1 when they agree.
int DrawProjectHalfForSide(int side, const CString& leftOrRight);
