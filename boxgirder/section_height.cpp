/*
 * Picks which member of the span record holds the height: a two-way choice for a simple span, a
 * lookup in an ordered table for a continuous one.
 */
#include "boxgirder/section_height.h"

namespace {

using D = BoxGirderSpanData;

struct HeightsAtPosition {
    const char* position;  // null: any other position
    double D::*midSpan;
    double D::*support;
};

// Rows are tried from the top and the first match wins, so the null row must stay last.
const HeightsAtPosition kContinuousHeights[] = {
    {"左边跨", &D::BoxEndHeightL, &D::BoxEndHeightR},
    {"中跨", &D::BoxCenterHeight, &D::BoxEndHeightL},
    {nullptr, &D::BoxEndHeightR, &D::BoxEndHeightL},
};

}  // namespace

double SimpleVariableSectionHeight(const BoxGirderSpanData& girder, int section) {
    return section == 0 ? girder.BoxCenterHeight : girder.BoxEndHeight;
}

double ContinuousVariableSectionHeight(const BoxGirderSpanData& girder, int section) {
    for (const HeightsAtPosition& row : kContinuousHeights)
        if (!row.position || girder.Position == row.position) return girder.*(section == 0 ? row.midSpan : row.support);
    return 0;  // not reached: the last row takes every position
}
