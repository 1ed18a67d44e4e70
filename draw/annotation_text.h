// The annotation (注释) text of the drafting symbols and the rebar labels and schedule: its style is
// the drawing's notes style, and its height h sizes every symbol, so a symbol keeps its size on paper
// at any drawing scale.
#pragma once
#include "project/drawing_parameters.h"

// The notes style's name in the drawing parameters given.
const char* AnnotationTextStyle(const DrawingParameters& style);
// h: the notes style's height. A drawing without that style (or with a style of no fixed height)
// takes the table height of "中文_6号" at the parameters' symbol scale, so a symbol still has a size.
double AnnotationTextHeight(const DrawingParameters& style);
