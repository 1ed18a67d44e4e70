// The girder height H a variable-depth girder's cross-section is drawn with (a constant-depth
// girder's is its BoxHeight). section: 0 the mid-span section, any other value the support.
#pragma once
#include "boxgirder/box_girder_span_data.h"

// BoxCenterHeight at mid-span, BoxEndHeight at the support.
double SimpleVariableSectionHeight(const BoxGirderSpanData& girder, int section);
// By the span's Position in its continuous unit:
//   Position             mid-span          support
//   "左边跨"             BoxEndHeightL     BoxEndHeightR
//   "中跨"               BoxCenterHeight   BoxEndHeightL
//   any other (右边跨)   BoxEndHeightR     BoxEndHeightL
double ContinuousVariableSectionHeight(const BoxGirderSpanData& girder, int section);
