// What the drawing services keep for the rest of the run: the text-style table as the font and
// text-height settings left it, the entity marker of the interactive drawing steps, the command
// that was told of a missing layer and the width a hidden line is drawn at most. One object owns
// them; TextStyleTable, g_EntityMarker and g_NewEntitySet are its members.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include "draw/text_style_table.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

struct DrawState {
    DrawState();
    TextStyleRow textStyleTable[kTextStyleCount];  // TextStyleTable
    ads_name entityMarker = {0, 0};                // g_EntityMarker
    ads_name newEntitySet = {0, 0};                // g_NewEntitySet
    // The command run in which a missing layer was last said (ed::commandRunNumber).
    std::uint64_t missingLayerSaidIn = 0;
    // The width a hidden line is drawn at most (the drawing parameters' thin lines): set when the
    // drawing's parameters are set (SetHiddenLineWidth).
    double hiddenLineWidth = 0;
    // The base points a project that cannot be written refused, by (state table, group): the run
    // places its views by them all the same (group_base_points.h).
    std::map<std::pair<std::string, std::string>, AcGePoint3d> basePointsForRun;
};

// The command run that was last told of a missing layer (SetCurrentLayer).
std::uint64_t& MissingLayerSaidIn();
// The width a hidden line is drawn at most (SetHiddenLineWidth, HiddenLineWidth).
double& HiddenLineWidthKept();
// The base points kept for the run (group_base_points.h).
std::map<std::pair<std::string, std::string>, AcGePoint3d>& BasePointsForRun();

// Gives everything the value it has when the program starts.
void ResetDrawState();
