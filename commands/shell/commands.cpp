#include "commands/shell/commands.h"

#include "commands/shell/project_commands.h"
#include "commands/shell/project_info_commands.h"
#include "commands/shell/setup_commands.h"
#include "shell/project_connection.h"

namespace {

const CommandRow kRows[] = {
    {"PANum", PANum},
    {"SpanNum", SpanNum},
    {"DrawObj", DrawObj},
    {"Init", Init},
    {"InitSteel", InitSteel},
    {"SetPara", SetPara},
    {"TK", TK},
    {"Reset", Reset},
    {"LoadDB", LoadDB},
    {"LoadDBAuto", LoadDBAuto},
    {"CloseDB", CloseDB},
    {"Test", Test},
};

}  // namespace

std::span<const CommandRow> ShellCommands() { return kRows; }
