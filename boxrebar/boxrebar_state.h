// What the box-girder rebar drawings keep for the rest of the run: each sheet command's ordinal of
// the last view of each kind it tagged. Counted from the application's start, never reset between
// runs, so a second run of a command goes on counting. One object owns it.
#pragma once
#include <map>
#include <string>

struct BoxRebarState {
    // By the command's name, then the view kind.
    std::map<std::string, std::map<int, int>> sheetOrdinals;
};

extern BoxRebarState& g_BoxRebarState;

// Gives everything the value it has when the program starts.
void ResetBoxRebarState();
