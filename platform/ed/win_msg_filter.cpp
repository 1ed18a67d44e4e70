// The registered window-message filters.
#include "platform/ed/win_msg_filter.h"
#include <algorithm>
#include <vector>

namespace {
std::vector<AcedFilterWinMsgFn>& filters() {
    static std::vector<AcedFilterWinMsgFn> f;
    return f;
}
}  // namespace

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn fn) {
    if (!fn || std::find(filters().begin(), filters().end(), fn) != filters().end()) return false;
    filters().push_back(fn);
    return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn fn) { return std::erase(filters(), fn) > 0; }

namespace ed {

bool deliverWinMsg(MSG* msg) {
    // A filter may remove itself while it runs: walk a copy.
    const std::vector<AcedFilterWinMsgFn> now = filters();
    for (AcedFilterWinMsgFn fn : now) {
        if (fn(msg)) return true;
    }
    return false;
}

}  // namespace ed
