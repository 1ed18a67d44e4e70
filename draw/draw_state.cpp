// The one state object of the drawing services and the names the code knows its members by.
#include "draw/draw_state.h"

#include <algorithm>
#include <iterator>
#include "draw/entity_marker.h"

namespace {
DrawState state;
}  // namespace

DrawState::DrawState() { std::copy(std::begin(kTextStyleTableAtStart), std::end(kTextStyleTableAtStart), textStyleTable); }

TextStyleRow (&TextStyleTable)[kTextStyleCount] = state.textStyleTable;
ads_name& g_EntityMarker = state.entityMarker;
ads_name& g_NewEntitySet = state.newEntitySet;
std::uint64_t& MissingLayerSaidIn() { return state.missingLayerSaidIn; }
double& HiddenLineWidthKept() { return state.hiddenLineWidth; }
std::map<std::pair<std::string, std::string>, AcGePoint3d>& BasePointsForRun() { return state.basePointsForRun; }

void ResetDrawState() { state = DrawState(); }
