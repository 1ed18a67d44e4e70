#include "platform/ed/redraw.h"

namespace {
std::vector<ed::RedrawRequest> requests;
}  // namespace

int acedRedraw(const ads_name ent, int mode) {
    if (mode < 1 || mode > 4) return RTERROR;
    requests.push_back({ent == nullptr, mode});
    return RTNORM;
}

namespace ed {
const std::vector<RedrawRequest>& redrawLog() { return requests; }
void clearRedrawLog() { requests.clear(); }
}  // namespace ed
