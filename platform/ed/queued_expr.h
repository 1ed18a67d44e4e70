// Expressions queued with ads_queueexpr: the host evaluates them after the running command ends,
// as if they had been typed at the command line.
#pragma once
#include <string>
#include <vector>

int ads_queueexpr(const char* expr);

namespace ed {
// Takes the queued expressions (code page 936), oldest first.
std::vector<std::string> takeQueuedExpressions();
}  // namespace ed
