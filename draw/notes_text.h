// A block of notes drawn as one multiline text, in a group of its own.
#pragma once
#include "platform/ge/point.h"

// One multiline text; a style missing from the drawing gives the current style, height -1 the
// style's size. A group name replaces the group of that name (its old entities are erased).
void DrawNotesMText(AcGePoint3d location, const char* contents, const char* textStyle, double width,
                    const char* group, double height);
