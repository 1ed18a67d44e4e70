// The queue of expressions waiting for the end of the command.
#include "platform/ed/queued_expr.h"
#include "platform/db/resbuf.h"

namespace {
std::vector<std::string>& queue() {
    static std::vector<std::string> q;
    return q;
}
}  // namespace

int ads_queueexpr(const char* expr) {
    if (!expr) return RTERROR;
    queue().push_back(expr);
    return RTNORM;
}

namespace ed {
std::vector<std::string> takeQueuedExpressions() {
    std::vector<std::string> q;
    q.swap(queue());
    return q;
}
}  // namespace ed
