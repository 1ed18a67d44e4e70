// Reading a hollow-slab type's dimensions: the middle and the edge table as row types of the record.
#include "superstructure/slab_dimensions.h"

#include <vector>

#include "superstructure/dimension_rows.h"
#include "superstructure/record_rows.h"

namespace {

using rows::kScaled;
using S = SlabDimensions;

// The columns of both tables in the tables' order; the edge table has its cantilever after the
// joint.
template <class R>
std::vector<rows::Column<R>> SlabColumns(std::initializer_list<rows::Column<R>> cantilever) {
    const std::initializer_list<rows::Column<R>> parts[] = {
        {
            RecordColumn<R>("SlabType", &S::SlabType),
            RecordColumn<R>("SlabLength", &S::SlabLength, kScaled),
            RecordColumn<R>("DistToBearing", &S::DistToBearing, kScaled),
            RecordColumn<R>("SlabPitch", &S::SlabPitch, kScaled),
            RecordColumn<R>("KeyHoleDiameter", &S::KeyHoleDiameter, kScaled),
            RecordColumn<R>("Height", &S::Height, kScaled),
            RecordColumn<R>("BottomWidth", &S::BottomWidth, kScaled),
            RecordColumn<R>("TopWidth", &S::TopWidth, kScaled),
            RecordColumn<R>("JointTopWidth", &S::JointTopWidth, kScaled),
            RecordColumn<R>("JointTopHeight", &S::JointTopHeight, kScaled),
            RecordColumn<R>("JointBotWidth", &S::JointBotWidth, kScaled),
            RecordColumn<R>("JointBotHeight", &S::JointBotHeight, kScaled),
            RecordColumn<R>("JointToeHeight", &S::JointToeHeight, kScaled),
        },
        cantilever,
        {
            RecordColumn<R>("CavityType", &S::CavityType),
            RecordColumn<R>("CavityNum", &S::CavityNum, rows::kAtMostMembers),
            RecordColumn<R>("CavityDist", &S::CavityDist, kScaled),
            RecordColumn<R>("CavityWidth", &S::CavityWidth, kScaled),
            RecordColumn<R>("CavityHeight", &S::CavityHeight, kScaled),
            RecordColumn<R>("CavityTopWidth", &S::CavityTopWidth, kScaled),
            RecordColumn<R>("CavityTopHeight", &S::CavityTopHeight, kScaled),
            RecordColumn<R>("CavityBotWidth", &S::CavityBotWidth, kScaled),
            RecordColumn<R>("CavityBotHeight", &S::CavityBotHeight, kScaled),
        },
    };
    std::vector<rows::Column<R>> columns;
    for (const auto& part : parts) columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

}  // namespace

std::span<const rows::Column<MiddleSlabRow>> MiddleSlabRow::Columns() {
    static const std::vector<rows::Column<MiddleSlabRow>> columns = SlabColumns<MiddleSlabRow>({});
    return columns;
}

std::span<const rows::Column<EdgeSlabRow>> EdgeSlabRow::Columns() {
    using R = EdgeSlabRow;
    static const std::vector<rows::Column<R>> columns = SlabColumns<R>({
        RecordColumn<R>("SuspendEndHeight", &S::SuspendEndHeight, kScaled),
        RecordColumn<R>("SuspendHeight", &S::SuspendHeight, kScaled),
        RecordColumn<R>("SuspendWidth", &S::SuspendWidth, kScaled),
    });
    return columns;
}

namespace {

// The type's row; the type text reaches the query only as a quoted literal.
template <class Row>
bool ReadSlab(CDaoDatabase* db, SlabDimensions& slab, double scale) {
    return static_cast<bool>(ReadIntoRecord<Row>(db, slab, RowQuery::Where(Row::kTable, "SlabType", slab.SlabType), scale));
}

}  // namespace

bool SlabDimensions::ReadMiddleSlabDims(CDaoDatabase* db, double scale) { return ReadSlab<MiddleSlabRow>(db, *this, scale); }

bool SlabDimensions::ReadEdgeSlabDims(CDaoDatabase* db, double scale) { return ReadSlab<EdgeSlabRow>(db, *this, scale); }
