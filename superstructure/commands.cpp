#include "superstructure/commands.h"

#include "superstructure/main_girder_commands.h"

namespace {

const CommandRow kRows[] = {
    {"EditGD", EditGD},
    {"ZLLM", ZLLM},
    {"ZLPM", ZLPM},
    {"ZLHDM1", ZLHDM1},
    {"ZLHDM2", ZLHDM2},
};

}  // namespace

std::span<const CommandRow> SuperstructureCommands() { return kRows; }
