// A view too small to read at its sheet's scale (a girder's cross-section beside the girder's
// elevation) drawn larger in place: what it draws of the member (outlines, bars, hidden and centre
// lines) grows m times about the base point, bars as dots with it; what it writes (texts, number
// circles, titles, their leaders, dimensions) keeps the sheet's sizes and its distance from the
// member, each moving with what it marks:
//   - a text, a circle or a block reference moves with its middle;
//   - a point of a leader or a frame at a circle's rim or by a text moves with the circle or the text;
//   - any other point of the writing, and a dimension's points, within the member's extent (along x
//     and along y apart) grow with the member, beyond it keep their distance from its edge;
//   - a dimension shows what it measured before (the true length) and its text stands where its
//     style puts it; the view's dimension texts are then set apart again (ClearGroupDimensionTexts).
// A magnification of 1 or less changes nothing.
#pragma once
#include "platform/ge/point.h"

// The view is the named group; textHeight is the sheet's annotation text height (how near a leader's
// end stands to the text it belongs to).
void MagnifyViewGeometry(const char* group, const AcGePoint3d& base, double magnification, double textHeight);
