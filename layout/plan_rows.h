// The rows the layout plan's deck elements read beside the supports, the span division
// (layout/span_rows.h) and the general row: the expansion joints ([伸缩缝信息表]). Stakes are metres.
#pragma once
#include "project/project_rows.h"

struct ExpansionJointRow {
    static constexpr const char* kTable = "伸缩缝信息表";
    static std::span<const rows::Column<ExpansionJointRow>> Columns();
    double JointStake = 0;
};

