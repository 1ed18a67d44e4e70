// Dimensions (filled in below).
#pragma once
class AcDbDatabase;
namespace db {
// Rebuilds the anonymous "*D" block of every live dimension from its current style (before a save).
void updateDimensionBlocks(AcDbDatabase& db);
}
