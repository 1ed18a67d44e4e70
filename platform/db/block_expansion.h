// Blocks inside blocks, as every walk that expands references meets them: the SVG picture, the
// extents of a reference and of the drawing, the shapes picks test, the clip. A file of a few
// kilobytes can nest a block ten-fold ten deep (10^9 lines), where no drawing of a bridge expands
// to more than some thousands of entities three blocks deep. A reference is expanded only when its
// block nests at most kDeepestNesting blocks deep, holds no block that holds itself, and expands
// (with the entities of every block it and they insert, a dimension's block too, an array's block
// once for each copy) to at most kMostExpandedEntities entities; a walk of many references expands at most that many in all. A
// reference refused is not expanded at all, and the walk names its block.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include "platform/db/object_id.h"

class AcDbBlockTableRecord;

namespace db {

inline constexpr int kDeepestNesting = 16;
inline constexpr std::uint64_t kMostExpandedEntities = 1'000'000;

// Why a reference is not expanded.
struct ExpansionRefusal {
    enum class Why { None, HoldsItself, TooDeep, TooMany, WalkFull };
    Why why = Why::None;
    std::string block;  // the block refused (for HoldsItself, the block that holds itself)
    explicit operator bool() const { return why != Why::None; }
    // "block \"B9\" expands to more than 1000000 entities", for the walk's report.
    std::string text() const;
};

// One walk of references: what their blocks reach is worked out once per block, and what the walk
// has expanded so far counted.
class BlockExpansion {
public:
    // Whether a reference to the block may be expanded now: nothing refused, and the block's
    // entities counted against the walk, once for each of the reference's copies (an array);
    // otherwise why not (nothing counted).
    ExpansionRefusal admit(AcDbObjectId block, std::uint64_t copies = 1);

private:
    struct Reach {
        std::uint64_t entities = 0;  // past kMostExpandedEntities: kMostExpandedEntities + 1
        int depth = 0;               // blocks deep, the block itself one
    };
    // What the block reaches; a refusal when it holds itself or nests too deep (then nothing of
    // the walk down to it is kept).
    Reach reach(const AcDbBlockTableRecord* block, int depth, ExpansionRefusal& refusal);

    std::unordered_map<const AcDbBlockTableRecord*, Reach> known_;
    std::unordered_map<const AcDbBlockTableRecord*, bool> open_;  // blocks on the way down
    std::uint64_t expanded_ = 0;
};

}  // namespace db
