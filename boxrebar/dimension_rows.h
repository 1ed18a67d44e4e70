// Horizontal dimensions side by side along one dimension line whose texts never run into each other:
// the spacing chains of the slab views hold runs of many metres beside gaps of a few centimetres. A
// text stands over the middle of its dimension where it touches no text of the row; else under the
// line, else beside the dimension (right, then left, over and then under the line), further out
// until it is clear.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

class DimensionRow {
public:
    // Extension lines from y, the dimension line through linePoint, the dimension style by name.
    DimensionRow(double y, AcGePoint3d linePoint, const char* style, const char* group);
    // From x1 to x2 (left to right along the row), with the text or, when null, the measured length.
    void Add(double x1, double x2, const char* text);

private:
    double y_;
    AcGePoint3d line_;
    CString style_;
    const char* group_;
    double textHeight_ = 0, gap_ = 0;
    bool textAbove_ = true;
    struct Box {
        double left, bottom, right, top;
    };
    std::vector<Box> texts_;
};
