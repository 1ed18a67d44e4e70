// The number circles of a cap-beam section's bars in a column beside the section: one row a bar shape
// (a stirrup's full-height and shortened numbers side by side), each row at the height of the point
// it is led to from where that is free, else as little under it as clears the rows above; the rows
// placed from the highest point down, so that their leaders do not cross.
#pragma once
#include <initializer_list>
#include <vector>

#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

class SectionNumbers {
public:
    // The rows' first circles on x = `x`.
    SectionNumbers(double x, double h, const char* group) : x_(x), h_(h), group_(group) {}
    // A row of numbers led to from `anchor`, to be drawn.
    void Add(AcGePoint3d anchor, std::initializer_list<int> numbers) { rows_.push_back({anchor, numbers}); }
    // The rows' number circles in the style given.
    void Draw(const DrawingParameters& style) const;

private:
    struct Row {
        AcGePoint3d anchor;
        std::vector<int> numbers;
    };
    double x_, h_;
    const char* group_;
    std::vector<Row> rows_;
};
