// The one state object of the superstructure drawings and the names the code knows its members by.
#include "superstructure/superstructure_state.h"

namespace {
SuperstructureState state;
}  // namespace

std::map<std::pair<int, int>, int>& g_MemberSheetOrdinals = state.memberSheetOrdinals;

void ResetSuperstructureState() { state = SuperstructureState(); }
