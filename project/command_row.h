// A command a folder implements: its global name and its handler. Each folder that implements
// commands lists its rows in its commands.cpp; the application entry joins them with the
// registration table of every command (app/command_table.cpp).
#pragma once
#include "platform/rx/command_stack.h"

struct CommandRow {
    const char* name;
    AcRxFunctionPtr handler;
};
