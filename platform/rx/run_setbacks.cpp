// The run's refused commands and failed saves.
#include "platform/rx/run_setbacks.h"

namespace rx {
namespace {
RunSetbacks setbacks;
std::uint64_t lastRefusedRun = 0;
bool refusedOutsideCommands = false;
}  // namespace

void noteRefusal(std::uint64_t run, const std::string& command, const std::string& said) {
    if (run != 0) {
        if (run == lastRefusedRun) return;
        lastRefusedRun = run;
    } else {
        if (refusedOutsideCommands) return;
        refusedOutsideCommands = true;
    }
    setbacks.refused.push_back((command.empty() ? std::string("(no command)") : command) + (said.empty() ? "" : ": " + said));
}

void noteFailedSave(const std::string& who, const std::string& said) {
    setbacks.notSaved.push_back(who + (said.empty() ? "" : ": " + said));
}

const RunSetbacks& runSetbacks() { return setbacks; }

void clearRunSetbacks() {
    setbacks = RunSetbacks();
    lastRefusedRun = 0;
    refusedOutsideCommands = false;
}

}  // namespace rx
