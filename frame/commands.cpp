/*
 * Binds the name of each command to the function that runs it and hands the table out as a view.
 */
#include "frame/commands.h"

#include "frame/draw_tool_bar.h"
#include "frame/menu_dialog_bar.h"

namespace {

const CommandRow kRows[] = {
    {"SmblTbr", SmblTbr},
    {"AsstTbr", AsstTbr},
    {"PlanTbr", PlanTbr},
    {"SetDlgBar", SetDlgBar},
    {"CloseDlgBar", CloseDlgBar},
    {"ChangeDlgBar", ChangeDlgBar},
};

}  // namespace

std::span<const CommandRow> FrameCommands() { return kRows; }
