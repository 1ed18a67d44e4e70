// What a block reaches when its references are expanded, worked out once per block of a walk.
#include "platform/db/block_expansion.h"
#include <algorithm>
#include "platform/db/block_reference.h"
#include "platform/db/dimension.h"
#include "platform/db/symbol_tables.h"

namespace db {

namespace {

const AcDbBlockTableRecord* recordOf(AcDbObjectId id) {
    return AcDbBlockTableRecord::cast(id.isNull() ? nullptr : id.stub()->object.get());
}

}  // namespace

std::string ExpansionRefusal::text() const {
    const std::string name = "block \"" + block + "\"";
    switch (why) {
    case Why::None: return "";
    case Why::HoldsItself: return name + " holds itself";
    case Why::TooDeep: return name + " nests blocks more than " + std::to_string(kDeepestNesting) + " deep";
    case Why::TooMany: return name + " expands to more than " + std::to_string(kMostExpandedEntities) + " entities";
    case Why::WalkFull:
        return name + " would take the references expanded past " + std::to_string(kMostExpandedEntities) +
               " entities";
    }
    return "";
}

namespace {

// What copies of a block expand to: each copy its block's entities, and every copy past the first
// one more (an array of an empty block is no free walk either). Saturates past the bound.
std::uint64_t copiesExpandTo(std::uint64_t copies, std::uint64_t entities) {
    const std::uint64_t most = kMostExpandedEntities + 1;
    if (copies <= 1) return std::min(entities, most);
    if (copies > most) return most;
    return std::min(copies * (std::min(entities, most) + 1) - 1, most);
}

}  // namespace

ExpansionRefusal BlockExpansion::admit(AcDbObjectId id, std::uint64_t copies) {
    ExpansionRefusal refusal;
    const AcDbBlockTableRecord* block = recordOf(id);
    if (!block) return refusal;  // nothing to expand
    const Reach r = reach(block, 1, refusal);
    if (refusal.why == ExpansionRefusal::Why::TooDeep) refusal.block = block->name();
    if (refusal) return refusal;
    const std::uint64_t entities = copiesExpandTo(copies, r.entities);
    if (r.depth > kDeepestNesting) return {ExpansionRefusal::Why::TooDeep, block->name()};
    if (entities > kMostExpandedEntities) return {ExpansionRefusal::Why::TooMany, block->name()};
    if (expanded_ + entities > kMostExpandedEntities) return {ExpansionRefusal::Why::WalkFull, block->name()};
    expanded_ += entities;
    return refusal;
}

BlockExpansion::Reach BlockExpansion::reach(const AcDbBlockTableRecord* block, int depth, ExpansionRefusal& refusal) {
    if (auto k = known_.find(block); k != known_.end()) return k->second;
    // Deeper than any reference may go: the walk down stops here, and the first block refuses.
    if (depth > kDeepestNesting) {
        refusal = {ExpansionRefusal::Why::TooDeep, ""};
        return {};
    }
    if (open_[block]) {
        refusal = {ExpansionRefusal::Why::HoldsItself, block->name()};
        return {};
    }
    open_[block] = true;
    Reach r{0, 1};
    for (AcDbObjectId id : block->entityIds()) {
        AcDbObject* o = id.stub()->object.get();
        AcDbObjectId inner;
        std::uint64_t copies = 1;
        if (auto* ref = AcDbBlockReference::cast(o)) inner = ref->blockTableRecord(), copies = ref->copyCount();
        else if (auto* dim = AcDbDimension::cast(o)) inner = dim->dimBlockId();
        r.entities = std::min(r.entities + 1, kMostExpandedEntities + 1);
        if (const AcDbBlockTableRecord* b = recordOf(inner)) {
            const Reach in = reach(b, depth + 1, refusal);
            if (refusal) break;
            r.entities = std::min(r.entities + copiesExpandTo(copies, in.entities), kMostExpandedEntities + 1);
            r.depth = std::max(r.depth, in.depth + 1);
        }
    }
    open_[block] = false;
    if (!refusal) known_[block] = r;
    return r;
}

}  // namespace db
