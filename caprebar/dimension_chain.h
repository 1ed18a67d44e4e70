// A chain of dimensions along one line whose texts must not run into each other: the views of a cap
// beam put spacings of a few centimetres beside spacings of metres. Each text that would overlap
// one before it on its level moves out a level (away from the view), a text and a half apart.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

class DimensionChain {
public:
    // A horizontal chain whose line stands at y = line (vertical: x = line); outward +1 moves texts
    // up (right), -1 down (left); h the view's text height, its dimensions in the text style named.
    DimensionChain(bool vertical, double line, int outward, double h, const char* group, const CString& textStyle)
        : vertical_(vertical), line_(line), outward_(outward), h_(h), group_(group), textStyle_(textStyle) {}
    // A dimension from a to b; an empty text shows the measurement.
    void Add(AcGePoint3d a, AcGePoint3d b, const CString& text = CString());
    // Draws them all (a dimension of no length is left out); how much further out than one level
    // the texts reach (0 when they all stand on the line), for the next chain out to keep clear.
    double Draw() const;

private:
    struct Link {
        AcGePoint3d a, b;
        CString text;
    };
    bool vertical_;
    double line_;
    int outward_;
    double h_;
    const char* group_;
    CString textStyle_;
    std::vector<Link> links_;
};
