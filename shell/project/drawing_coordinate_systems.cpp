// The one record of the current drawing's coordinate frames.
#include "shell/project/drawing_coordinate_systems.h"

DrawingCoordinateSystems g_DrawingCoordinateSystems;
