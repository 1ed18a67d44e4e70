// How much larger than the elevation the sections are drawn: the parameters' TotalScale /
// LocalScale when that enlarges, otherwise asked for. The answer becomes the parameters' LocalScale.
#pragma once
#include "project/drawing_parameters.h"

enum class MagnificationAnswer {
    Kept,       // the scales enlarge: nothing asked, nothing changed
    Asked,      // asked; LocalScale = TotalScale / the magnification
    Cancelled,  // the question was cancelled: nothing changed
};

// A magnification of 0 or less makes no section and is asked again. Enter keeps the value offered;
// a cancel ends the question when cancelEnds, else it keeps the value offered as Enter does (when
// that value is above 0).
MagnificationAnswer SectionMagnification(DrawingParameters* parameters, double* magnification, bool cancelEnds);
