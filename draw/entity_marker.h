// The entity marker: an interactive step marks the drawing's last entity before it draws, then
// collects everything drawn after the mark into a selection set and groups it.
#pragma once
#include "platform/db/resbuf.h"

// The last entity before an interactive drawing step (zeroed when the drawing was empty).
extern ads_name& g_EntityMarker;
// The entities created after the marker, as last collected. Both are members of the drawing
// services' state object (draw_state.h).
extern ads_name& g_NewEntitySet;

// 1 and the drawing's last entity, else 0 and a zeroed name.
int MarkLastEntity(ads_name marker);
// 1: a new set of every entity after the marker, in creation order; the marker moves to the last.
int SelectNewEntities(ads_name set);
// The same with the marker entity first.
int SelectNewEntitiesInclusive(ads_name set);
// Every entity of g_NewEntitySet into the group; 0 as soon as one fails, 1 otherwise.
int AddSelectionToGroup(const char* group);
int AddMarkedEntityToGroup(const char* group);
