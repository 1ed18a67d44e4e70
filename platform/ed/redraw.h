// acedRedraw: there is no screen, so a redraw is only recorded (for tests and the transcript-free
// log of what a command asked of the view).
#pragma once
#include <vector>
#include "platform/db/resbuf.h"

// Redraws the entity, or the whole view when ent is null, in the mode (1 redraw, 2 undraw, 3
// highlight, 4 unhighlight). RTNORM, RTERROR for a mode outside 1 to 4.
int acedRedraw(const ads_name ent, int mode);

namespace ed {
// The redraws asked for since the start (the whole view counted as a null entity), oldest first.
struct RedrawRequest {
    bool wholeView = true;
    int mode = 1;
};
const std::vector<RedrawRequest>& redrawLog();
void clearRedrawLog();
}  // namespace ed
