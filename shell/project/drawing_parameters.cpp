// The one instance of each per-drawing record.
#include "shell/project/drawing_parameters.h"

DrawingParameters g_DrawingParameters;
TitleBlock g_TitleBlock;
RebarDrawDefaults g_RebarDrawDefaults;
double g_ChineseTextWidthFactor = 1.0;
