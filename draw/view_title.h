// View titles: a title text centred on a point, underlined by a wide line close under it and a
// hairline just below, as Chinese drafting practice draws the name of a view or a table caption.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

struct DrawingParameters;

// Draws the title on layer "标题" in the style's TitleTextStyle, centred on position, with both
// underlines n x h / 2 long (n the title's byte length, a Chinese character counting 2; h the
// title style's height), the wide one the style's ThinLineWidth, the hairline half the SymbolScale
// under it; the three entities go into the group when one is named. The current layer is kept.
void DrawViewTitle(const DrawingParameters& style, AcGePoint3d position, CString title, const char* group);

// The title of the view the group holds, drawn once the view is: as DrawViewTitle at position, or
// higher when something of the group reaches within half a title height under its lower underline,
// so that the title stands over all the view's outlines and annotations.
void DrawViewTitleOverView(const DrawingParameters& style, AcGePoint3d position, CString title, const char* group);

// The fixed height of a text style; when the style is missing (or has no fixed height) the height
// the drawing gives a text of that style: the current style's, else TEXTSIZE.
double TextStyleHeightOrDefault(const char* style);
