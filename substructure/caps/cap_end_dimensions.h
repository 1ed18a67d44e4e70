// The dimensions at the two ends of a cap beam's elevation, drawn one way for every cap type (the
// layout's cross-sections and the pier general drawings show them). Each runs from the outline's own
// corners. The heights stand on rows beside their end, a row every 5 symbol sizes outwards: each on
// the first row where it meets no other height of that end, so a height that spans another (the
// cap's over its chamfer's) stands a row further out. A length stands 5 symbol sizes under the lower
// of its corners. Each text stands over the middle of its piece where that is clear, else beside it
// where no extension line runs through it; the longest are placed first.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

struct CapEndDimension {
    enum class Kind { LeftHeight, RightHeight, LengthUnder };
    Kind kind = Kind::LeftHeight;
    AcGePoint3d a, b;  // corners of the outline, as drawn
    CString text;
};

// The dimensions in the order given, leftEnd and rightEnd the drawn x of the cap's two ends.
void DrawCapEndDimensions(const std::vector<CapEndDimension>& dims, double leftEnd, double rightEnd,
                          const DrawingParameters& style, const char* group);
