// The expansion joints in the layout plan: at each stake of [伸缩缝信息表] a line across the deck,
// skewed like the pier or abutment that stands at that stake, labelled "伸缩缝".
#pragma once
#include <optional>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The command: the joints of every half the drawing shows.
void Joint();
// The joints across the parts of the deck db holds, into "Joint_H", "Joint_H_L" and "Joint_H_R"; the
// first joint's centre point is stored as the base point of the last group drawn (none when db
// holds no part the drawing shows). 1 when drawn and stored; 0 when a table cannot be read or a
// joint stands at no support ("您的伸缩缝数据有误!"), before anything is erased.
int DrawExpansionJoints(CDaoDatabase* db, const DrawingParameters& dp);
// Why the joints cannot be drawn where their rows put them, in the one form after "您的伸缩缝数据有误!":
// a joint at no support's stake, or at a support along the route; none where they can (or where a
// table cannot be read: the joints' element says so).
std::optional<Refusal> ExpansionJointsRefusal(CDaoDatabase* db);
