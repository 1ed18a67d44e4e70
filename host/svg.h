// Model space drawn as SVG, the stand-in for the screen: lines, arcs, circles, polylines with their
// widths (dashed when their linetype is), texts sized to the box the program measures for them, with
// their rotation, solids, hatch lines, block references expanded, dimensions through their blocks,
// the edges of 3D solids seen from above, every other curve (splines, 2D and 3D polylines, leaders
// with their arrowheads) as the curve kernel sees it; y flipped to SVG's downward axis; colours by
// ACI index (the layer's colour for ByLayer).
#pragma once
#include <string>

class AcDbDatabase;

namespace host {
std::string modelSpaceSvg(AcDbDatabase& db);
}  // namespace host
