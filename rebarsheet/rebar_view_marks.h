// The small marks every substructure rebar view repeats: dimensions with a given line position in
// the drawing's dimension text style, a bar's marker leader with its number circle, and the zigzag
// by which a spiral is drawn.
#pragma once
#include <string>
#include <vector>
#include "draw/dimension_builder.h"
#include "draw/dimension_text_placement.h"
#include "draw/number_text.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The main bars of piles and columns run this far (vertically) beyond the member into the cap or the
// footing, flared by the member's angle.
inline constexpr double kFlareHeight = 90;

// A group name of one number.
std::string FormatGroupName(const char* format, int number);
// The text of a chain of evenly spaced bars: the spaces and the spacing to the precision it has, a
// tenth ("%d×%.1lf", a dimension cuts a trailing ".0") or a hundredth ("40×19.75"), so that the
// chain adds up to what it measures.
CString RebarChainText(int spaces, double spacing);

// A horizontal dimension from a to b, its line through y; a vertical one, its line through x; in the
// text style named. A null text shows the measurement. Scale 1: the text as given.
void DimensionAcross(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineY, const char* text,
                     const char* group, const CString& textStyle);
void DimensionAlong(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineX, const char* text,
                    const char* group, const CString& textStyle);

// The dimensions of one view whose texts never run into each other: each chain's texts are placed
// clear of every text the view has placed before (PlaceDimensionTexts); all in the text style named,
// its texts the style's notes height where it gives none. A piece without a text of its own is given
// its length as its text, to the hundredth where it has one (ShownDimensionText).
class ClearDimensions {
public:
    ClearDimensions(const DrawingParameters& style, const char* group, const CString& textStyle);
    struct Dimension {
        AcGePoint3d a, b;
        const char* text;  // null: the measurement
    };
    // Horizontal dimensions, their line through y; vertical ones, their line through x.
    void Across(const std::vector<Dimension>& chain, double lineY);
    void Along(const std::vector<Dimension>& chain, double lineX);

private:
    void Place(const std::vector<Dimension>& chain, double line, bool vertical);
    const char* group_;
    CString textStyle_;
    DimensionTextMetrics metrics_;
    std::vector<TextBox> texts_;
};

// On layer 注释: a leader from `from` through `elbow` and on 2 h to the right, and the marker in a
// number circle h beyond its end.
void DrawMarkerLeader(const DrawingParameters& style, AcGePoint3d from, AcGePoint3d elbow, const char* marker,
                      const char* group);

// The points of a spiral seen from the side: point j at x = -halfWidth (even j) or +halfWidth (odd j),
// starting at y = start and moving by `direction` (-1 down, +1 up) half the first pitch a point while
// j < firstPoints, then half the second pitch.
std::vector<AcGePoint3d> SpiralZigzag(int count, double halfWidth, double start, int direction, double firstPoints,
                                      double firstPitch, double secondPitch);
