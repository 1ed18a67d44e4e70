#include "platform/db/dimension.h"
namespace db { void updateDimensionBlocks(AcDbDatabase&) {} }
