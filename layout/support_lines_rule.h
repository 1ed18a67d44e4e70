// Every support's line crosses the deck from edge to edge at its skew (PierAbutAngle, 90 square),
// standing off its stake along the route by the deck's offset over the angle's tangent. Neighbouring
// supports' lines that meet on the deck leave a span no girder spans (a support at 0.9 degrees runs
// its line 380 m along a 12 m deck, across every other support, and the plan's deck edges past the
// route), so the layout refuses them before anything is drawn, naming the more skewed support and
// the skew that keeps its line clear of both neighbours. This is the one check of that rule.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/general_rows.h"

// The refusal where two neighbouring supports' lines meet on the deck, none where none do.
// `supports` in the order of their numbers, each with a skew strictly between 0 and 180 (the skew
// rule's); neighbours whose stakes do not rise are the span rule's and passed over; the deck's edges from `deck`: a one-piece deck's LeftBridgeWidth and RightBridgeWidth, the
// outer edges of two halves about their DividerWidth, or this project's half alone.
std::optional<Refusal> SupportLinesRefusal(const std::vector<SubstructureRow>& supports, const GeneralInfoRow& deck);

// Reads the supports (the first row of a number) and [一般信息表]; none where they cannot be read
// (their readers say so).
std::optional<Refusal> SupportLinesRefusal(CDaoDatabase* project);
