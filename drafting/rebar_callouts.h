// Rebar callouts: a row of bars that share one mark, each bar led to a common shoulder line that
// runs parallel to the row at a distance L, the shoulder ending at (or carrying) a number circle with
// the mark. The slab, web and diaphragm rebar drawings label their bar rows this way ("2a", "2b").
//
// The row's direction a runs from the first to the last bar; side 1 puts the shoulder right of that
// direction, side -1 left of it. h is the notes text height of the parameters given
// (draw/annotation_text.h), the circle's radius. Everything is drawn on layer 注释 into the group
// (when not null) with the drawing's polyline width; the layer current before is current again
// afterwards. Both return the id of the mark's text, or a null id when the row has fewer than two
// bars (nothing is drawn then).
#pragma once
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// Bars seen along their length or as a straight row: the shoulder is shifted by L along the row
// towards the circle's end (end 1 the last bar's, -1 the first bar's) and lengthened there by 0.2 h,
// and the circle touches it. Every leader is parallel to the first bar's.
AcDbObjectId DrawRebarCallout(const DrawingParameters& style, std::vector<AcGePoint3d> bars, const char* mark, double L,
                              int side, int end, const char* group);

// Bars seen in cross-section (dots): the shoulder is shortened by L at both ends, so the end leaders
// run at 45°, and the circle sits in a gap of the shoulder at the fraction t of its length. A middle
// bar's leader aims at the circle when its foot on the guide line (the shoulder before shortening)
// lies nearer the circle's centre than the bar lies from the guide line; otherwise it leans by 45°
// towards the circle, stopping on the circle when it would end inside it.
AcDbObjectId DrawDotRebarCallout(const DrawingParameters& style, std::vector<AcGePoint3d> bars, const char* mark,
                                 double L, int side, double t, const char* group);
