// A folder of the running process's own under the system's temporary folder ($TMPDIR, else /tmp),
// made on first use with a name no other process shares and removed with what it holds when the
// process ends: targets that read files write each input there.
#pragma once
#include <string>

namespace fuzz {
const std::string& ownFolder();
}  // namespace fuzz
