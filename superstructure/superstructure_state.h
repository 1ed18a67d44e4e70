// What the superstructure drawings keep for the rest of the run: the ordinal of the last view of
// each kind tagged on a member's sheets. One object owns it; g_MemberSheetOrdinals is its member.
#pragma once
#include <map>
#include <utility>

struct SuperstructureState {
    // By the member sheet (MemberSheet as a number) and the view kind.
    std::map<std::pair<int, int>, int> memberSheetOrdinals;  // g_MemberSheetOrdinals
};

extern std::map<std::pair<int, int>, int>& g_MemberSheetOrdinals;

// Gives everything the value it has when the program starts.
void ResetSuperstructureState();
