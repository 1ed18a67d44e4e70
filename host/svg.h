// Model space drawn as SVG, the stand-in for the screen: lines, arcs, circles, polylines with their
// widths, texts with height and rotation, solids, hatch lines, block references expanded and
// dimensions through their blocks; y flipped to SVG's downward axis; colours by ACI index (the
// layer's colour for ByLayer).
#pragma once
#include <string>

class AcDbDatabase;

namespace host {
std::string modelSpaceSvg(AcDbDatabase& db);
}  // namespace host
