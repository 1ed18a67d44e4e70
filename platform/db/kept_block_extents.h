// Block extents kept while views are arranged. Arranging a sheet asks the extents of each view's
// reference again after every move, and each answer walks every entity of the view's block. While a
// KeptBlockExtentsScope is open on a thread, a block's contents' extents (the box round its
// entities' extents, in block coordinates) are worked out once; a reference that moves, scales or
// mirrors its block without turning it carries that box instead, with the same result to the bit
// (the box's corners go through the same sums, and rounding keeps their order).
//
// The references may move while the scope is open; an object other than an entity of model or paper
// space that is opened for write, replaced or changed by a data list drops everything kept (a
// block's entity, a nested block, a text or dimension style, the block table).
#pragma once
#include <functional>
#include "platform/ge/extents.h"

class AcDbObject;
class AcDbBlockTableRecord;

namespace db {

class KeptBlockExtentsScope {
public:
    KeptBlockExtentsScope();
    ~KeptBlockExtentsScope();
    KeptBlockExtentsScope(const KeptBlockExtentsScope&) = delete;
    KeptBlockExtentsScope& operator=(const KeptBlockExtentsScope&) = delete;
};

// A block's contents' extents: the box and whether every entity's box was finite (only then may it
// stand for them).
struct BlockContentsExtents {
    AcDbExtents box;
    bool finite = true;
    bool beyondBounds = false;  // the block expands past the bounds of block expansion: no extents
};

// The kept contents' extents of the block, worked out by compute when not kept yet; null when no
// scope is open.
const BlockContentsExtents* keptBlockExtents(const AcDbBlockTableRecord* block,
                                             const std::function<BlockContentsExtents()>& compute);

// The object is about to change: unless it is an entity of model or paper space, what the open
// scope keeps is dropped.
void noteObjectChange(const AcDbObject& object);

}  // namespace db
