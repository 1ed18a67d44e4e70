// What the tendon drawings keep for the rest of the run: each sheet command's ordinal counters of its
// sheet tags, counted on from run to run. One object owns them; ResetTendonsState() resets it.
#pragma once
#include <map>
#include <string>

struct TendonsState {
    std::map<int, int> tbeamLayoutOrdinals;       // YYLHT, by its five counters
    std::map<int, int> tbeamPositioningOrdinals;  // YYLDWJ, by graph kind
    // DZMLYYL, MLGJ31 and MLGJ21: by the command's name, then the graph kind.
    std::map<std::string, std::map<int, int>> capBeamOrdinals;
};

extern TendonsState& g_TendonsState;

// Gives everything the value it has when the program starts.
void ResetTendonsState();
