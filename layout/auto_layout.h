// The automatic layout run (_autoDrawBridgeLayout): without questions it clears the old sheet, runs
// LM, PM and FactTbl with fixed answers, chooses the cross-sections from the span and pier types,
// draws each at one fixed point with an automatic title, and arranges everything on a framed sheet.
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_context.h"

void autoDrawBridgeLayout();
// True while the automatic run draws: its elements ask the user nothing (the answers it hands the
// commands it runs would answer any question of theirs).
extern bool& g_AutoLayoutRunning;

// The part types of one support, as its row of [下构布置信息表] holds them.
struct PierTypeNames {
    CString BentCapType, BodyType, ConnectType, FoundationType;
    bool operator==(const PierTypeNames&) const = default;
};

// One section of the run: the span (= the cut's number, from 1) and the side looked at.
struct AutoSection {
    int span = 0;
    const char* direction = "";
    bool operator==(const AutoSection& o) const;
};

// The sections for the span types (span 1 first) and the supports' types (support 0 first, one
// more than the spans): the first span looking left, the last looking right, and every span between
// whose type and support differ from the last span's and from every earlier one's.
std::vector<AutoSection> ChooseAutoSections(const std::vector<CString>& spanTypes,
                                            const std::vector<PierTypeNames>& piers);

// The title number and text of the k-th section drawn (from 0): "Ⅰ" and "Ⅰ—Ⅰ" on to "Ⅻ"; from the
// thirteenth on the number in digits.
CString AutoSectionNumber(int k);
CString AutoSectionTitle(int k);

// One section at the cut from upper to lower, without questions: the support and the halves as HDM
// finds them (looking left, the support before), the title given, the context's section scale made
// equal to the overall one when it does not enlarge, drawn at base. True when it made the section
// scale so: the run writes it into the drawing's row of the project once it has drawn the sheet.
bool DrawAutoCrossSection(DrawingContext& context, AcGePoint3d upper, AcGePoint3d lower, const CString& number,
                          const CString& title, const CString& direction, const CString& content, AcGePoint3d base);
