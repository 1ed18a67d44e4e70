// The picks of the editing commands: the drawn model to edit and the opposite corner of a rectangle.
#pragma once
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

// Asks for a drawn model until one is picked (1, with the name of its group, null when in none) or
// the request is cancelled (0, null name). The name is freed with free().
int PickEntityToEdit(char** groupName);
// 1 when a corner was given.
int GetCornerInput(AcGePoint3d base, ads_point corner, const char* prompt);
