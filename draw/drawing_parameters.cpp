// The one instance of the current drawing's settings.
#include "draw/drawing_parameters.h"

DrawingParameters g_DrawingParameters;
