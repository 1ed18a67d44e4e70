// The leader note: a line from a point to an elbow, a horizontal shoulder pointing away from the
// point, one text centred above the shoulder and one below it, on layer 注释, in the notes text of the
// parameters given.
#pragma once
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

void DrawLeaderNote(const DrawingParameters& style, AcGePoint3d point, AcGePoint3d elbow, const char* upperText,
                    const char* lowerText, const char* group);
