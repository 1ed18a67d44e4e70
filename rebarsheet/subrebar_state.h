// What the substructure rebar drawings keep for the rest of the run: each command's ordinals of the
// sheet's graph kinds (kind -> last ordinal), counted on from run to run. One object owns them.
#pragma once
#include <map>
#include <string>

struct SubrebarState {
    std::map<int, int> pileOrdinals;            // PileHT
    std::map<int, int> circularColumnOrdinals;  // CircleBody
    std::map<int, int> rectColumnOrdinals;      // RectBody
    std::map<int, int> solidPierOrdinals;       // SolidBody
    std::map<int, int> ribAbutmentOrdinals;     // LeBan
    std::map<std::string, std::map<int, int>> memberOrdinals;  // XLGJ, CT1GJ, KDJC1GJ, ... by command
};

extern std::map<int, int>& g_PileRebarOrdinals;
extern std::map<int, int>& g_CircularColumnRebarOrdinals;
extern std::map<int, int>& g_RectColumnRebarOrdinals;
extern std::map<int, int>& g_SolidPierRebarOrdinals;
extern std::map<int, int>& g_RibAbutmentRebarOrdinals;
extern std::map<std::string, std::map<int, int>>& g_MemberRebarOrdinals;

// Gives everything the value it has when the program starts.
void ResetSubrebarState();
