// Moving entities onto one layer.
#pragma once

// Puts the selected entities (all of them with `all`) on the layer; on the frame layer "图框" they
// also take the layer's colour and linetype. The count, or the selection's failure code.
int PutEntitiesOnLayer(const char* layer, int all);
