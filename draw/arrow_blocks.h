// The arrow and leader heads of the dimension styles: the blocks "CAD_ARROW" (a half arrowhead of
// length 1 pointing at the origin along +x) and "CAD_LDR", made once per drawing, and the arrow
// symbol inserted on layer 标注.
#pragma once
#include "platform/ge/point.h"

class AcDbEntity;
struct DrawingParameters;

// 1 after creating the block with that origin holding the entity (a new one, in no database);
// 0 when a block of that name exists (the entity is then deleted) or the block cannot be made.
int CreateBlockFromEntity(AcDbEntity* entity, const char* name, AcGePoint3d origin);
void CreateArrowBlock();
void CreateLeaderBlock();
// Inserts "CAD_ARROW" at the point on layer 标注, 2 x the style's symbol scale in x and y, rotated by
// the angle in degrees.
void InsertArrowSymbol(const DrawingParameters& style, AcGePoint3d at, double rotationDegrees);
