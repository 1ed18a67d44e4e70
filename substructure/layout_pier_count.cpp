/*
 * Holds the layout pier count's starting value, -1 for unknown.
 */
#include "substructure/layout_pier_count.h"

int g_LayoutPierCount = -1;
