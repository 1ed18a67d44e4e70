// The rows the layout drawing draws from, held to their rules before anything is drawn or written,
// each rule by its owner, the first that fails told once in the one form. What every element that
// places spans or supports draws from: the spans against their supports' stakes
// (superstructure/span_stakes.h), every support's skew across the route
// (substructure/pier_abutment_assembly.h), the girders against their spans
// (superstructure/girder_span_rule.h), the deck's widths against each other and the girders
// (superstructure/deck_width_rule.h), neighbouring supports' lines apart across
// the deck (layout/support_lines_rule.h), the route's elements joined end to start (route/alignment.h),
// the design line's turn points and curves (layout/design_profile.h).
// What the whole sheet draws besides (LM, PM, the automatic run): the joints at their supports
// (layout/expansion_joints.h) and the bridge centre (layout/bridge_centre.h). A run refused here has
// drawn and written nothing; a later element finds these rules kept and says only what is its own.
#pragma once
#include "platform/dao/dao.h"

// True where the project's rows keep the rules of every element; otherwise the first refusal told,
// false.
bool LayoutRowsFit(CDaoDatabase* project);
// LayoutRowsFit, then the rules of the whole sheet.
bool LayoutSheetRowsFit(CDaoDatabase* project);
