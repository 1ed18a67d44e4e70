// Blocks, model space and sheet blocks. A whole-sheet drawing draws each view at the origin into its
// own named group, turns each group into a block of the same name and inserts a reference to it on
// layer 排图 (the reference joins the group, so erasing the group removes reference, entities and
// block together). Entities on layer Travenna never go into a block; entities on layer 钢筋 are
// copied and the model-space original moves to Travenna (kept off, frozen and locked); every other
// copied entity is erased from model space. Before a view becomes its block, its number circles are
// set apart (SpreadGroupCallouts), then its dimension texts clear of each other and of its other
// texts and marks (ClearGroupDimensionTexts).
#pragma once
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"
#include "platform/ge/extents.h"
#include "platform/ge/point.h"

class AcDbEntity;

// Under a lock: adds the entity (a clone when it already belongs to a database) to the block,
// creating the block when missing; a reference to the block itself is refused.
bool AddEntityToBlock(const char* blockName, AcDbEntity* entity, bool showIcon);
// A new reference to the block at the position on layer 排图; the null id on failure.
AcDbObjectId InsertSheetBlock(const char* blockName, AcGePoint3d position);
bool SetBlockBasePoint(const char* blockName, AcGePoint3d basePoint);
// Every non-empty group copied into the block of its name. The host's status (0 on success).
int ConvertGroupsToBlocks();
int ConvertGroupToBlock(const char* group, AcGePoint3d basePoint);
int CollectGroupsIntoBlock(const char* part, const char* blockName, AcGePoint3d basePoint);
int InsertGroupBlocks();
int FindSheetReference(const char* blockName, AcDbObjectId* outId);
int EraseSheetReference(const char* blockName);
void EraseBlockDefinition(const char* blockName);
bool IsBlockReference(ads_name entity);
// The reference's block name (a new copy freed with free()) and insertion point.
int GetBlockReferenceInfo(char** outName, AcGePoint3d* outPosition, ads_name entity);
void CollectSheetReferenceIds(AcDbObjectIdArray* ids);
void GetSheetReferencesExtents(AcDbExtents* extents);
void GetEntitiesExtents(AcDbExtents* extents, AcDbObjectIdArray ids);
int EraseModelSpace();
void EraseLayerEntities(const char* layer);

