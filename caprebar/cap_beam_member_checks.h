// The multi-column cap beam's rebar row held to the member it reinforces: the sizes it repeats from
// the tables the pier's general drawing draws the cap and its columns by, and its horizontal
// distribution bars reaching the cage between the bottom and the top main bars.
#pragma once
#include <vector>

#include "caprebar/cap_beam_layout.h"
#include "caprebar/cap_beam_rows.h"
#include "rebarsheet/member_rebar_frame.h"
#include "platform/dao/dao.h"
#include "rebarsheet/rebar_drawing_frame.h"

// The pier or abutment a row serves by the number its name opens with ("1号墩帽梁": 1); none without.
std::optional<int> CapBeamPierNumber(const CapBeamRebarRecord& row);

// Against the cap table of the support's BentCapType ([①类帽梁信息表]: length, width, height, end
// chamfer, stopper blocks; [桩柱式、肋板式桥台帽梁信息表]: a1, a2, a3) and the column table of its
// BodyType (count, spacing, width across and along the bridge); none for a row naming no support.
std::vector<RepeatedLayoutSize> CapBeamLayoutSizes(CDaoDatabase* project, const CapBeamRebarRecord& row);

// Distribution bars not a bar's room from each other and from the bottom and the top main bars (the
// top ones their cover under the top of the cage under any lowered strip) and the stacked bars of the
// outermost cages, which stand by the faces: every cap beam's rule (CapSideBarsRefusal) on this
// beam's row; none when they stand between.
std::optional<Refusal> CapBeamSideBarsRefusal(const CapBeamRebarLayout& layout);
// The gaps (BarGap) of two rows or more of distribution bars to the bottom and to the top main bars:
// said where wider than their spacing.
std::vector<BarGap> CapBeamSideBarGaps(const CapBeamRebarRecord& row);
