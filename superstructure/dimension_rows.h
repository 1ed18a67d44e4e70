// The T-beam and hollow-slab dimension tables as row types of their records: the middle and the
// edge beam ([中梁尺寸信息表], [边梁尺寸信息表]) of TBeamDimensions, the middle and the edge slab
// ([中板尺寸信息表], [边板尺寸信息表]) of SlabDimensions, each row keyed by its type text.
#pragma once
#include "project/project_rows.h"
#include "superstructure/slab_dimensions.h"
#include "superstructure/tbeam_dimensions.h"

struct MiddleBeamRow : TBeamDimensions {
    static constexpr const char* kTable = "中梁尺寸信息表";
    static std::span<const rows::Column<MiddleBeamRow>> Columns();
};

struct EdgeBeamRow : TBeamDimensions {
    static constexpr const char* kTable = "边梁尺寸信息表";
    static std::span<const rows::Column<EdgeBeamRow>> Columns();
};

struct MiddleSlabRow : SlabDimensions {
    static constexpr const char* kTable = "中板尺寸信息表";
    static std::span<const rows::Column<MiddleSlabRow>> Columns();
};

struct EdgeSlabRow : SlabDimensions {
    static constexpr const char* kTable = "边板尺寸信息表";
    static std::span<const rows::Column<EdgeSlabRow>> Columns();
};
