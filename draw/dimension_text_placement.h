// Where the texts of a chain of dimensions stand so that they never run into each other nor into
// the other texts of their view. A chain of short covers beside long runs of bars gives texts wider
// than their dimension at the sheet's scale; a bar's mark can stand where a text would. Each text
// stands over the middle of its dimension where it is clear; a text wider than its piece else just
// beside it, over the line; else under the line; else, on a dimension longer than its text, along
// it within its ends (right, then left; over and then under the line), a text width further at
// each step; then the same a text height further from the line, twice (the texts of a chain of
// short pieces stagger); else just beside the dimension; else up to six rows out over its middle.
// A text never stands further beside its
// dimension than a text height and a half from its end (its middle): further out a reader reads it
// with the next dimension. The widest dimensions of a chain are placed first, so the runs keep
// their place and the covers move. Where no spot is clear the text stays over the middle.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The extent of a text on the sheet.
struct TextBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};
// Whether two boxes come closer than the margin to each other.
bool TextBoxesMeet(const TextBox& p, const TextBox& q, double margin);
// Whether the segment a - b passes within the margin of the box.
bool SegmentMeetsTextBox(AcGePoint3d a, AcGePoint3d b, const TextBox& box, double margin);

// What a dimension style makes of its texts: their height and their gap to the dimension line (both
// on the sheet, at the style's scale) and whether they stand over the line or are centred on it; and
// how far its extension lines run on past the line (a text over the line may meet them there).
struct DimensionTextMetrics {
    double height = 0, gap = 0;
    bool above = true;
    double extension = 0;
};
// The named dimension style's (the current one where the drawing has no such style); the
// annotation text height of the parameters given where the style gives none.
DimensionTextMetrics DimensionTextMetricsOf(const DrawingParameters& parameters, const char* style);

// The text a dimension of this length shows at scale 1: the given text, else the measurement to
// the hundredth (halves up), without trailing zeros.
std::string ShownDimensionText(double length, const char* text);
// A text's width at height 1, near enough to keep texts apart: digits and points narrow, a
// double-byte character (×) full.
double DimensionTextWidth(const std::string& text);

// One dimension of a chain: from s1 to s2 along its line, with the text it shows.
struct ChainDimension {
    double s1 = 0, s2 = 0;
    std::string shown;
};
// Where one text stands: over the middle (moved false: the dimension places it itself), else the
// point to give the dimension as its text position.
struct DimensionTextSpot {
    bool moved = false;
    AcGePoint3d textPoint;
};

// The texts of a chain whose dimension line runs through y = line (horizontal dimensions, s along
// x) or through x = line (vertical ones, s along y, the text reading upwards). keepClear holds the
// boxes the texts stay clear of; each placed text adds its own. alsoClear, when given, is a further
// test a spot must pass (lines that must not cross the text). The spots come in the chain's order;
// a dimension of no length takes no place.
std::vector<DimensionTextSpot> PlaceDimensionTexts(const std::vector<ChainDimension>& chain, double line, bool vertical,
                                                   const DimensionTextMetrics& metrics,
                                                   std::vector<TextBox>& keepClear,
                                                   const std::function<bool(const TextBox&)>& alsoClear = {});

// What a dimension drawn into a finished drawing keeps clear of: the boxes of its texts and circles
// and the straight pieces of its lines (an arc's by its chord, a dimension's as it shows them).
struct DrawingClutter {
    using Segment = std::pair<AcGePoint3d, AcGePoint3d>;
    std::vector<TextBox> texts;
    std::vector<Segment> lines;
};
// Model space's texts, circles, lines, polylines and dimensions whose extents reach into the window,
// but the group's (null: none left out).
DrawingClutter ClutterWithin(const TextBox& window, const char* exceptGroup);
// The entity's texts and line pieces added to the clutter.
void AddToClutter(AcDbObjectId id, DrawingClutter* clutter);

// One place for a horizontal dimension (a vertical one: x and y swapped): the points its extension
// lines start from and the y of its line.
struct DimensionPlace {
    AcGePoint3d from1, from2;
    double line = 0;
};
// Where a dimension drawn among the clutter goes: the first of the rows where its line and its
// extension lines cross no line of the clutter and run through none of its texts, and its text, over
// the middle or moved along the line by the placement above, is crossed by no line (of the clutter
// or of `own`, the outline of the dimension's own view, which its lines may run along) and meets no
// text. The row's index and the text's spot; rows.size() when every row meets something.
std::size_t FirstClearDimensionPlace(const std::vector<DimensionPlace>& rows, bool vertical, const std::string& shown,
                                   const DimensionTextMetrics& metrics, const DrawingClutter& clutter,
                                   const std::vector<DrawingClutter::Segment>& own, DimensionTextSpot* spot);

// The dimension texts of a finished view (a named group) kept clear of its other texts, its number
// circles and each other: a horizontal or vertical dimension whose text meets one of them walks as
// above, clear of all the others; the shortest dimensions move first. A text a centre line or
// another dimension's extension line crosses slides along its row to a spot that no line of the
// view crosses, or stays where no such spot is. Texts that meet nothing stay.
void ClearGroupDimensionTexts(const char* group);
