// Decision tables of the views drawn per half bridge (the substructure in the elevation and the
// plan, the bridge cross-sections): for the bridge's section type, the drawing's half-bridge choice,
// which half the open project holds and, where it matters, the half LM chose, the calls to make in
// order, each with its project, its side and the offset of the half it is placed by. The tables
// are data; the first row that matches gives the calls, and no row draws nothing.
#pragma once
#include <span>
#include <vector>

#include "layout/element_pattern.h"

// The offset a call is placed by: none (the route, or the base point picked), or the left or the
// right half's centre.
enum class HalfOffset { None, Left, Right };

struct HalfCall {
    ElementDatabase database = ElementDatabase::Project;
    int side = 0;  // -1 the left half bridge, 0 the whole bridge, +1 the right half bridge
    HalfOffset offset = HalfOffset::None;
    bool operator==(const HalfCall&) const = default;
};

struct HalfCallRow {
    const char* transectType;  // [一般信息表].TransectType, exactly
    const char* halfBridge;    // the drawing's half-bridge choice; null: any
    int drawProjectHalf;       // g_DrawProjectHalf; -1: any
    const char* leftOrRight;   // the project's [一般信息表].LeftOrRight; null: any
    HalfCall calls[2];
    int count;
};

inline constexpr const char* kWholeDeck = "整体式";
inline constexpr const char* kSplitAlike = "分离式(左右半桥相同)";
inline constexpr const char* kSplitDifferent = "分离式(左右半桥不同)";

std::vector<HalfCall> MatchHalfCalls(std::span<const HalfCallRow> table, const CString& transectType,
                                     const CString& halfBridge, const CString& leftOrRight, int drawProjectHalf);

// The halves of a bridge cross-section (data), drawn by the layout's sections and measured by the
// room at each support: a one-piece deck is drawn whole at the base point; a bridge of two halves
// drawn whole gets both halves, each offset to its centre line; one half is drawn at the base point.
// The project's LeftOrRight tells which project holds which half.
std::span<const HalfCallRow> SectionHalfTable();

// The project a call reads: the open one given, or the other half's, opened first when it is not open
// (the user picks its file). Null when the user cancelled that file (said on the command line):
// the call is then left out rather than read through no project.
CDaoDatabase* HalfCallDatabase(const HalfCall& call, CDaoDatabase* project);
