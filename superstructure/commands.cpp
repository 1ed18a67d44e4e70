/*
 * Ties the superstructure's command names to their functions in one constant table, handed out as
 * a span.
 */
#include "superstructure/commands.h"

#include "superstructure/main_girder_commands.h"
#include "superstructure/member_sheets.h"
#include "superstructure/pier_commands.h"

namespace {

const CommandRow kRows[] = {
    {"EditGD", EditGD},
    {"ZLLM", ZLLM},
    {"ZLPM", ZLPM},
    {"ZLHDM1", ZLHDM1},
    {"ZLHDM2", ZLHDM2},
    {"EditPA", EditPA},
    {"DTLM", DTLM},
    {"DTPM", DTPM},
    {"DTCM", DTCM},
    {"ElevTbl", ElevTbl},
    {"DimTbl", DimTbl},
    {"BoxDraw", BoxDraw},
    {"TBeamDraw", TBeamDraw},
    {"SlabDraw", SlabDraw},
    {"QDDRAW", QDDRAW},
    {"QTDRAW", QTDRAW},
};

}  // namespace

// The table has static storage, so the span stays valid after return.
std::span<const CommandRow> SuperstructureCommands() { return kRows; }
