// The extents of blocks kept by the open scope, dropped when an object they may rest on changes.
#include "platform/db/kept_block_extents.h"
#include <memory>
#include <unordered_map>
#include "platform/db/entity.h"
#include "platform/db/symbol_tables.h"

namespace db {
namespace {

struct Kept {
    int scopes = 0;
    std::unordered_map<const AcDbBlockTableRecord*, BlockContentsExtents> blocks;
};

thread_local Kept g_kept;

}  // namespace

KeptBlockExtentsScope::KeptBlockExtentsScope() { ++g_kept.scopes; }

KeptBlockExtentsScope::~KeptBlockExtentsScope() {
    if (--g_kept.scopes == 0) g_kept.blocks.clear();
}

const BlockContentsExtents* keptBlockExtents(const AcDbBlockTableRecord* block,
                                             const std::function<BlockContentsExtents()>& compute) {
    if (g_kept.scopes == 0 || !block) return nullptr;
    if (auto it = g_kept.blocks.find(block); it != g_kept.blocks.end()) return &it->second;
    BlockContentsExtents e = compute();
    return &g_kept.blocks.emplace(block, e).first->second;
}

void noteObjectChange(const AcDbObject& object) {
    if (g_kept.scopes == 0 || g_kept.blocks.empty()) return;
    const AcDbObjectId owner = object.ownerId();
    const auto* space = owner.isNull() || !owner.stub()->object ? nullptr
                                                                 : AcDbBlockTableRecord::cast(owner.stub()->object.get());
    if (space && space->isLayout() && AcDbEntity::cast(&object)) return;
    g_kept.blocks.clear();
}

}  // namespace db
