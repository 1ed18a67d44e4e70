// Horizontal dimensions side by side along one dimension line whose texts never run into each other:
// the spacing chains of the slab views hold runs of many metres beside gaps of a few centimetres.
// Each text is placed clear of the row's texts before it (PlaceDimensionTexts).
#pragma once
#include <vector>
#include "draw/dimension_text_placement.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

class DimensionRow {
public:
    // Extension lines from y, the dimension line through linePoint, the dimension style by name (the
    // parameters' notes height for its texts where it gives none).
    DimensionRow(const DrawingParameters& parameters, double y, AcGePoint3d linePoint, const char* style,
                 const char* group);
    // From x1 to x2 (left to right along the row), with the text or, when null, the measured length.
    void Add(double x1, double x2, const char* text);

private:
    double y_;
    AcGePoint3d line_;
    CString style_;
    const char* group_;
    DimensionTextMetrics metrics_;
    std::vector<TextBox> texts_;
};
