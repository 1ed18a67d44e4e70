// Named groups: every view, table, title or element is held together as a group of the drawing's
// group dictionary under a name built from the element and its number ("Box_%d_%d_V", "Note_%d",
// "Breadth", ...). A redraw erases the group, the sheet services turn it into a block of the same
// name, the editing tools select it. Names compare exactly; "contains" is a case-sensitive
// substring test. Names handed out as char* are new copies freed with free().
#pragma once
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"
#include "platform/mfc/collections.h"

class AcDbEntity;

// Finds or creates the group, appends the entity and makes the group unselectable. 0 for a null name
// or id, else 1.
int AddToNamedGroup(AcDbObjectId id, const char* group);
// 1 when the working drawing's group dictionary has the name; 0 otherwise and for a null name.
int GroupExists(const char* group);
// The name the format (one "%d") gives for the first n = 0, 1, 2, ... that names no group yet.
std::string FirstFreeGroupName(const char* format);
// Erases the group's entities, the group, and the block definition of the same name.
void EraseNamedGroup(const char* group);
void EraseGroupsMatching(const char* part);
int IsNamedGroupEmpty(const char* group);
int SelectNamedGroup(const char* group, ads_name ss);
// The name of the group holding the entity, or null.
char* GetEntityGroupName(char** outName, ads_name entity);
int ListGroupNames(CStringArray* names);
int HasEmptyGroup();
int HasGroupContaining(const char* part);
void SetGroupDimensionText(const char* group, const char* text);
// The size a dimension shows, kept on it as extended data "SizeField" (a text such as "body.H"):
// tagged once when drawn, so that a table standing for several members can relabel it.
void TagDimensionSize(AcDbEntity* dimension, const char* size);
// Every dimension of every group tagged with the size shows the text in place of its value.
void SetSizeDimensionsText(const char* size, const char* text);
void SetGroupsDimensionText(const char* part, const char* text);
void SetNamedGroupColor(const char* group, int colorIndex);

// The group names of the working database in the dictionary's own order.
std::vector<std::string> GroupNames();
// The ids of the group's entities (empty for a missing group).
AcDbObjectIdArray GroupEntityIds(const char* group);
