// The bar label of the parametric rebar drawings' details: a leader from the anchor on the bar to an
// elbow and a shoulder, the count and diameter above the shoulder ("12&25": twelve bars of 25 mm of
// mark kind 2), the length below it, and the bar number in a circle beyond its end. Sized by the
// notes text height h.
#pragma once
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// On layer 注释, into the group ("N%d" of the number when the group is empty or null). The shoulder
// (elbow to end) is turned to the nearest axis direction, its length kept; a vertical shoulder
// turns the texts a quarter turn. Mark kind 2 prints "&" before the diameter, any other "^". The texts
// in the style's notes text style and height. The length of a label that stands for bars of several
// lengths (`averaged`) is their mean, "平均%.1lf".
void DrawRebarCountLabel(AcGePoint3d anchor, AcGePoint3d elbow, AcGePoint3d end, int number, int markKind,
                         double diameter, double length, int count, const DrawingParameters& style,
                         const char* group, bool averaged = false);
