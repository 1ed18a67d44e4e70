// Model space drawn as SVG, the stand-in for the screen: lines, arcs, circles, polylines with their
// widths (dashed when their linetype is), texts as wide as the CAD shape fonts draw them (in every
// renderer, with or without `textLength`) with their rotation and the fonts' bar-grade symbols,
// solids, hatch lines, block references expanded (every copy of an array, within the bounds of
// platform/db/block_expansion.h),
// dimensions through their blocks, the edges of 3D solids seen from above, every other curve
// (splines, 2D and 3D polylines, leaders with their arrowheads) as the curve kernel sees it; y flipped to SVG's downward axis, coordinates measured
// from a point of the drawing (the root's `data-origin`); colours by ACI index (the layer's colour
// for ByLayer). What lies on a frozen or switched-off layer is not drawn and does not size the page,
// nor is an entity kept as read from another program's file (platform/db/foreign_entity.h).
#pragma once
#include <string>
#include <vector>

class AcDbDatabase;

namespace host {
// The SVG in two parts, to be written one after the other: the root and its sheet, then the drawing;
// and why references were not drawn (their blocks past the bounds of block expansion), each once.
struct SvgPicture {
    std::string head, body;
    std::vector<std::string> notDrawn;
};
SvgPicture modelSpaceSvgParts(AcDbDatabase& db);
// The whole SVG (head and body).
std::string modelSpaceSvg(AcDbDatabase& db);
}  // namespace host
