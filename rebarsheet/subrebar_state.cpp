// The one state object of the substructure rebar drawings and the names the code knows its members by.
#include "rebarsheet/subrebar_state.h"

namespace {
SubrebarState state;
}  // namespace

std::map<int, int>& g_PileRebarOrdinals = state.pileOrdinals;
std::map<int, int>& g_CircularColumnRebarOrdinals = state.circularColumnOrdinals;
std::map<int, int>& g_RectColumnRebarOrdinals = state.rectColumnOrdinals;
std::map<int, int>& g_SolidPierRebarOrdinals = state.solidPierOrdinals;
std::map<int, int>& g_RibAbutmentRebarOrdinals = state.ribAbutmentOrdinals;
std::map<std::string, std::map<int, int>>& g_MemberRebarOrdinals = state.memberOrdinals;

void ResetSubrebarState() { state = SubrebarState(); }
