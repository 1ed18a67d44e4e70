// Bar labels (钢筋编号): the bar number in a small circle, joined by leader or extension lines to
// the bars it names. Point bars are labelled side by side to one label line, as a star of leaders
// to one dragged circle, or by radial leaders to a dragged ring; a single bar by a leader with an
// arrowhead; a row of bars seen along their length by one line across them with an arrowhead at
// each crossing. Labels lie on 标注 in the notes style; the circle's radius is h × the Chinese
// width factor, h the notes height.
#pragma once
#include "platform/ge/array.h"
#include "platform/ge/point.h"

struct DrawingParameters;

// Extension lines from every centre (in the direction from the first centre towards E) to the label
// line through E and L, the label line along them and the circle touching its end. Nothing for no
// centre; one centre is for a single-bar label (a message). Grouped when the group is not null. The
// circle's size and text are the style's notes text, as in every label here.
void LabelDotsParallel(const DrawingParameters& style, const char* text, int count, const AcGePoint3d* centres,
                       AcGePoint3d E, AcGePoint3d L, const char* group);
// A star label of the number: the circle dragged into place, a leader from every centre to it.
void LabelDotsOnCurve(const DrawingParameters& style, const AcGePoint3d* centres, int count, int number);
// The label line through S and T, an arrowhead of the style's symbol scale at each distinct crossing,
// the circle at its end.
// Nothing without crossings.
void LabelLinearBarsParallel(const DrawingParameters& style, AcGePoint3d S, AcGePoint3d T,
                             AcGePoint3dArray crossings, const char* text, const char* group);

void LB_DP();
void LB_DS();
void LB_DC();
void LB_SG();
void LB_LP();
